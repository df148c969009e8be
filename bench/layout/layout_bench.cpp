// SPDX-License-Identifier: GPL-3.0-or-later
// The support layout of synthetic hauls on the typical design: the haul's
// length and the step as arguments, the peak resident memory of the process
// as a counter.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "fields/map_reader.h"
#include "layout/inputs.h"
#include "layout/piece_spans.h"
#include "layout/search.h"
#include "numeric/conversions.h"
#include "support/synthetic_haul.h"
#include "support/typical_design.h"

#if defined(__unix__)
#include <sys/resource.h>
#endif

namespace {

// The peak resident set of the process so far, in MB; 0 where it is not known.
double peakResidentMegabytes() {
#if defined(__unix__)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
#else
    return 0;
#endif
}

struct Variant {
    const char* wires = "1";
    const char* difference = "25";
};

void layOut(benchmark::State& state, const Variant& variant) {
    fields::MapReader forms = typical_design::forms();
    forms.texts["Form1.Combo3"] = variant.wires;
    layout::HaulTexts texts = synthetic_haul::haul(state.range(0) * 1000);
    texts.step = numeric::CurrencyToText(numeric::Currency::fromRaw(state.range(1) * 1000));
    texts.maxDifference = variant.difference;
    const layout::Haul haul = std::get<layout::Haul>(layout::readHaul(texts));
    const auto spans = std::get<std::vector<layout::PieceSpan>>(layout::allowedSpans(forms, haul));
    std::size_t supports = 0;
    for (auto _ : state) {
        auto outcome = layout::layOut(haul, spans);
        supports = std::get<layout::Layout>(outcome).supports.size();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["supports"] = static_cast<double>(supports);
    state.counters["peak_MB"] = peakResidentMegabytes();
}

// Arguments: the haul's length in km, the step in tenths of a metre.
void BM_Layout(benchmark::State& state) { layOut(state, {}); }
BENCHMARK(BM_Layout)
    ->ArgNames({"km", "step_dm"})
    ->Args({5, 10})
    ->Args({25, 10})
    ->Args({50, 10})
    ->Args({100, 10})
    ->Args({100, 20})
    ->Args({100, 50})
    ->Unit(benchmark::kMillisecond);

// Two contact wires: spans up to 75 m.
void BM_LayoutTwoWires(benchmark::State& state) { layOut(state, {.wires = "2"}); }
BENCHMARK(BM_LayoutTwoWires)
    ->ArgNames({"km", "step_dm"})
    ->Args({100, 10})
    ->Unit(benchmark::kMillisecond);

// Any difference between neighbouring spans allowed: the widest windows.
void BM_LayoutAnyDifference(benchmark::State& state) { layOut(state, {.difference = "100"}); }
BENCHMARK(BM_LayoutAnyDifference)
    ->ArgNames({"km", "step_dm"})
    ->Args({100, 10})
    ->Unit(benchmark::kMillisecond);

// Half a metre, below the steps the budget is set for: the cost of a finer grid.
void BM_LayoutFineStep(benchmark::State& state) { layOut(state, {}); }
BENCHMARK(BM_LayoutFineStep)
    ->ArgNames({"km", "step_dm"})
    ->Args({25, 5})
    ->Args({100, 5})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
