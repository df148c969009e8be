// SPDX-License-Identifier: GPL-3.0-or-later
// The same expressions in a general-purpose parser, for comparison: set and evaluate.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <string>

#include "bench_cases.h"

namespace {

// Numrik's "%": operands rounded half to even, remainder with the sign of the dividend.
double remainder(double a, double b) {
    return static_cast<double>(static_cast<long long>(std::nearbyint(a)) %
                               static_cast<long long>(std::nearbyint(b)));
}

void Reference(benchmark::State& state, const BenchCase& bench) {
    mu::Parser parser;
    parser.DefineOprt("%", remainder, mu::prMUL_DIV, mu::oaLEFT);
    const std::string expression(bench.reference);
    double value = 0;
    try {
        for (auto _ : state) {
            parser.SetExpr(expression);
            value = parser.Eval();
            benchmark::DoNotOptimize(value);
        }
    } catch (const mu::Parser::exception_type& failure) {
        state.SkipWithError(failure.GetMsg().c_str());
        return;
    }
    if (std::abs(value - bench.value) > kAgreement) state.SkipWithError("unexpected value");
}

[[maybe_unused]] const bool registered = [] {
    for (const BenchCase& bench : kBenchCases) {
        benchmark::RegisterBenchmark(("Reference/" + std::string(bench.name)).c_str(), Reference,
                                     bench);
    }
    return true;
}();

}  // namespace
