// The expression evaluator on any text: it reports what fails and never
// crashes, hangs or reads out of bounds.
#include <cstdint>
#include <string>

#include "calculator/expression_evaluator.h"

namespace {

struct Silent : CExpressionEvaluator::Reporter {
    void report(const std::string&, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Silent reporter;
    CExpressionEvaluator evaluator(reporter);
    evaluator.Expression(std::string(reinterpret_cast<const char*>(data), size));
    evaluator.Evaluate();
    return 0;
}
