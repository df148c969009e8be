// SPDX-License-Identifier: GPL-3.0-or-later
// The four span calculations on the typical design: from field texts to field texts, and on
// the typed design; beside them the floor, the chain's own powers and roundings alone.
#include <benchmark/benchmark.h>

#include <array>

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

// The floor of the chain on straight track: its own 9 powers, 5 square roots and 20 roundings
// to four places alone, with the operands the chain gives them for the typical design.
void BM_ChainPowersAndRoundings(benchmark::State& state) {
    constexpr std::array<double, 9> kSquared{
        25, 0.3, 0.49, 78.046383427431749, 0.6836, 2.048, 78.0464, 10, 22.2222};
    constexpr std::array<double, 5> kRoots{0.15009999999999998, 1522.8094915254235,
                                           4.6616129599999994, 1621.5117353539085, 7806.4373};
    // Not constant, so that no rounding is done at compile time.
    // clang-format off
    std::array<double, 20> roundings{
        0.1, 0.576171875, 0.68359375, 0, 0.38742741255621033, 78.046383427431749,
        0.79700464765348378, 2.1590768768156448, 0.050669802995320229, 131.67761033673742,
        3530.0718576092959, 0.035052113705059181, 80.53599779859708, 1.92168, 0.6303393,
        2.5520193, 22.222222222222221, 7682.9808457953277, 123.45654321, 77.242945181870425};
    // clang-format on
    for (auto _ : state) {
        benchmark::DoNotOptimize(roundings);
        double sum = 0;
        for (const double x : kSquared) sum += numeric::Power(x, 2);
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
