// The span table over 10 000 curve radii, 200 m to 10 199 m in steps of 1 m,
// on the field texts of one design.
#include <benchmark/benchmark.h>

#include <string>

#include "fields/map_reader.h"
#include "spantable/table.h"

namespace {

// An МФ-100 contact wire under an М-120 messenger, with the ice inputs.
fields::MapReader design() {
    fields::MapReader forms;
    forms.texts = {
        {"Form1.Text15", "1,25"}, {"Form1.V", "25"},         {"Form1.Text1", "11,8"},
        {"Form1.Text3", "1000"},  {"Form1.Text11", "0,3"},   {"Form1.Text16", "-0,3"},
        {"Form1.Text12", "0,5"},  {"Form1.Text9", "0,01"},   {"Form1.Text7", "0"},
        {"Form1.Text2", "0,89"},  {"Form1.Text5", "1,058"},  {"Form1.Combo3", "1"},
        {"Form1.Text6", "1800"},  {"Form1.Combo4", "1,8"},   {"Form1.Text13", "1,25"},
        {"Form1.Text4", "14"},    {"Form1.Text8", "0,16"},   {"Form1.Text10", "0,015"},
        {"Form1.Text14", "1350"}, {"Form1.Text19", "12,81"}, {"Form2.Text2", "20"},
        {"Form2.Text6", "10"},    {"Form2.Text7", "0,85"},
    };
    forms.selectedOptions = {"Form1.Option1", "Form1.Option7", "Form1.Option11"};
    return forms;
}

std::string radii() {
    std::string list;
    for (int radius = 200; radius < 10200; ++radius) list += std::to_string(radius) + ' ';
    return list;
}

void BM_TenThousandRadii(benchmark::State& state) {
    const fields::MapReader forms = design();
    const std::string list = radii();
    for (auto _ : state) {
        auto table = spantable::computeTable(forms, list, {});
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_TenThousandRadii)->Unit(benchmark::kMillisecond);

// The table the window opens with: 13 radii at 7 wind speeds.
void BM_ThirteenRadiiSevenSpeeds(benchmark::State& state) {
    const fields::MapReader forms = design();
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
