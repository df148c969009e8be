// SPDX-License-Identifier: GPL-3.0-or-later
// The four span calculations on the typical design: from field texts to field texts, and on
// the typed design; beside them the floor, the chain's own powers and roundings alone.
#include <benchmark/benchmark.h>

#include <array>
#include <utility>

#include "fields/map_reader.h"
#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "span/chain.h"
#include "span/span.h"
#include "support/typical_design.h"

namespace {

// One press of each button in turn, each step reading what the one before wrote.
void BM_Chain(benchmark::State& state) {
    fields::MapReader forms = typical_design::forms();
    for (auto _ : state) {
        forms.apply(span::preliminary(forms).writes);
        forms.apply(span::withMessenger(forms).writes);
        forms.apply(span::iceLoads(forms).writes);
        fields::Outcome checked = span::check(forms);
        benchmark::DoNotOptimize(checked);
        forms.apply(checked.writes);
    }
}
BENCHMARK(BM_Chain);

template <fields::Outcome (*Operation)(const fields::Reader&)>
void BM_Operation(benchmark::State& state) {
    fields::MapReader forms = typical_design::forms();
    forms.apply(span::preliminary(forms).writes);
    forms.apply(span::withMessenger(forms).writes);
    forms.apply(span::iceLoads(forms).writes);
    for (auto _ : state) {
        fields::Outcome outcome = Operation(forms);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_Operation<span::preliminary>)->Name("BM_Preliminary");
BENCHMARK(BM_Operation<span::withMessenger>)->Name("BM_WithMessenger");
BENCHMARK(BM_Operation<span::iceLoads>)->Name("BM_IceLoads");
BENCHMARK(BM_Operation<span::check>)->Name("BM_Check");

// The whole chain on the typed design, as a sweep runs it.
void BM_TypedChain(benchmark::State& state) {
    span::Design design = typical_design::typed();
    for (auto _ : state) {
        benchmark::DoNotOptimize(design);
        span::ChainResults results = span::runChain(design);
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_TypedChain);

// The floor of the chain on straight track: its 13 powers, its 8 square roots and its 22
// roundings to four places, with the design's magnitudes.
void BM_ChainPowersAndRoundings(benchmark::State& state) {
    constexpr std::array<std::pair<double, double>, 13> kPowers{{
        {39.0625, 2},
        {0.1875, 2},
        {0.3, 2},
        {78.0464, 2},
        {2.048, 2},
        {0.6836, 2},
        {0.6836, 2},
        {2.048, 2},
        {78.0464, 2},
        {0.1875, 2},
        {0.3, 2},
        {10, 2},
        {27.5862, 2},
    }};
    constexpr std::array<double, 8> kRoots{{2.7, 0.56, 4.6, 4.6, 0.56, 4.6, 7192.0, 84.3}};
    std::array<double, 22> roundings{};
    for (std::size_t i = 0; i < roundings.size(); ++i) roundings[i] = 0.5762 * (i + 1) + 1e-7;
    for (auto _ : state) {
        double sum = 0;
        for (const auto& [base, exponent] : kPowers) sum += numeric::Power(base, exponent);
        for (const double x : kRoots) sum += numeric::SquareRoot(x);
        numeric::Currency rounded;
        for (const double x : roundings) rounded = rounded + numeric::DoubleToCurrency(x);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(rounded);
    }
}
BENCHMARK(BM_ChainPowersAndRoundings);

}  // namespace

BENCHMARK_MAIN();
