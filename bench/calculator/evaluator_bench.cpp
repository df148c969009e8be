// Setting and evaluating typical expressions, conversion included.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "bench_cases.h"
#include "calculator/expression_evaluator.h"

namespace {

class SilentReporter : public CExpressionEvaluator::Reporter {
public:
    void report(const std::string&, const std::string&) override { ++failures; }
    int failures = 0;
};

void Numrik(benchmark::State& state, const BenchCase& bench) {
    SilentReporter reporter;
    CExpressionEvaluator evaluator(reporter);
    const std::string expression(bench.numrik);
    double value = 0;
    for (auto _ : state) {
        evaluator.Expression(expression);
        value = evaluator.Evaluate();
        benchmark::DoNotOptimize(value);
    }
    if (reporter.failures != 0 || std::abs(value - bench.value) > kAgreement) {
        state.SkipWithError("unexpected value");
    }
}

struct LongCase {
    const char* name;
    std::string piece;  // repeated to about a megabyte
    std::string tail;
};

// Megabyte expressions, evaluated or refused (the failures go to the silent reporter).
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
    SilentReporter reporter;
    CExpressionEvaluator evaluator(reporter);
    std::string expression;
    while (expression.size() < (1u << 20)) expression += bench.piece;
    expression += bench.tail;
    for (auto _ : state) {
        evaluator.Expression(expression);
        benchmark::DoNotOptimize(evaluator.Evaluate());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * expression.size()));
}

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
