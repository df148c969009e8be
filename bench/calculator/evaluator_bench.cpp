// SPDX-License-Identifier: GPL-3.0-or-later
// Setting and evaluating typical expressions, conversion included.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench_cases.h"
#include "calculator/expression_evaluator.h"

namespace {

void Numrik(benchmark::State& state, const BenchCase& bench) {
    CExpressionEvaluator evaluator;
    const std::string expression(bench.numrik);
    CExpressionEvaluator::Outcome outcome;
    // The text is set again on each pass, so every iteration pays for conversion as well as
    // evaluation; the evaluator itself is built once, outside the timing.
    for (auto _ : state) {
        evaluator.Expression(expression);
        outcome = evaluator.Evaluate();
        benchmark::DoNotOptimize(outcome.value);
    }
    // Checked once, after the timed loop and on the last outcome, so the comparison costs no
    // measured time. A failure or a value off by more than kAgreement marks the run as an error.
    if (outcome.failure || std::abs(outcome.value - bench.value) > kAgreement) {
        state.SkipWithError("unexpected value");
    }
}

struct LongCase {
    const char* name;
    std::string piece;  // repeated to about a megabyte
    // Closes the repeated text where it needs a last operand: "1+1+" becomes "1+1+1".
    std::string tail;
};

// Megabyte expressions, evaluated or refused.
// clang-format off
const std::array kLongCases{
    LongCase{"LongSum",          "1+",   "1"},
    LongCase{"LongDigits",       "1",    ""},
    LongCase{"LongParentheses",  "(",    "1"},
    LongCase{"LongFunctions",    "sin ", "1"},
    LongCase{"LongIgnoredTerms", "1 ",   ""},
};
// clang-format on

void NumrikLong(benchmark::State& state, const LongCase& bench) {
    CExpressionEvaluator evaluator;
    // The text is built before timing starts. "1+" is repeated 524288 times to reach 1048576
    // bytes, and the tail makes it 1048577.
    std::string expression;
    while (expression.size() < (1u << 20)) expression += bench.piece;
    expression += bench.tail;
    for (auto _ : state) {
        evaluator.Expression(expression);
        // The value is not compared, since a refusal is an accepted result here too.
        benchmark::DoNotOptimize(evaluator.Evaluate().value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expression.size()));
}

// The initializer registers the benchmarks before main runs. It must stay below kLongCases, whose
// strings are built at start-up in order of definition.
[[maybe_unused]] const bool registered = [] {
    for (const BenchCase& bench : kBenchCases) {
        benchmark::RegisterBenchmark(("Numrik/" + std::string(bench.name)).c_str(), Numrik, bench);
    }
    for (const LongCase& bench : kLongCases) {
        benchmark::RegisterBenchmark(("Numrik/" + std::string(bench.name)).c_str(), NumrikLong,
                                     bench)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
