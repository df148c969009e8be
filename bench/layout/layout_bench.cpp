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

// Arguments: the haul's length in km, the step in tenths of a metre.
void BM_Layout(benchmark::State& state) {
    const fields::MapReader forms = typical_design::forms();
    layout::HaulTexts texts = synthetic_haul::haul(state.range(0) * 1000);
    texts.step = numeric::CurrencyToText(numeric::Currency::fromRaw(state.range(1) * 1000));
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
BENCHMARK(BM_Layout)
    ->ArgNames({"km", "step_dm"})
    ->Args({5, 10})
    ->Args({25, 10})
    ->Args({50, 10})
    ->Args({100, 10})
    ->Args({100, 20})
    ->Args({100, 50})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
