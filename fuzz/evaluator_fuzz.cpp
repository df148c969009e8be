// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator on any text: it answers with a value or a failure
// and never crashes, hangs or reads out of bounds.
#include <cstdint>
#include <string>

#include "calculator/expression_evaluator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CExpressionEvaluator evaluator;
    evaluator.Expression(std::string(reinterpret_cast<const char*>(data), size));
    evaluator.Evaluate();
    return 0;
}
