// SPDX-License-Identifier: GPL-3.0-or-later
// The span table over 10 000 curve radii, 200 m to 10 199 m in steps of 1 m,
// on the field texts of the typical design.
#include <benchmark/benchmark.h>

#include <string>

#include "fields/map_reader.h"
#include "spantable/table.h"
#include "support/typical_design.h"

namespace {

std::string radii() {
    std::string list;
    for (int radius = 200; radius < 10200; ++radius) list += std::to_string(radius) + ' ';
    return list;
}

void BM_TenThousandRadii(benchmark::State& state) {
    const fields::MapReader forms = typical_design::forms();
    const std::string list = radii();
    for (auto _ : state) {
        auto table = spantable::computeTable(forms, list, {});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_TenThousandRadii)->Unit(benchmark::kMillisecond);

// The table the window opens with: 13 radii at 7 wind speeds.
void BM_ThirteenRadiiSevenSpeeds(benchmark::State& state) {
    const fields::MapReader forms = typical_design::forms();
    for (auto _ : state) {
        auto table = spantable::computeTable(
            forms, "прямая 3000 2500 2000 1500 1200 1000 800 700 600 500 400 300",
            "22 25 28 30 35 40 45");
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_ThirteenRadiiSevenSpeeds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
