// The four span calculations on one design, from field texts to field texts.
#include <benchmark/benchmark.h>

#include "fields/map_reader.h"
#include "span/span.h"

namespace {

// An МФ-100 contact wire under an М-120 messenger on straight track, with the ice inputs.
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

// One press of each button in turn, each step reading what the one before wrote.
void BM_Chain(benchmark::State& state) {
    fields::MapReader forms = design();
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
    fields::MapReader forms = design();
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

}  // namespace

BENCHMARK_MAIN();
