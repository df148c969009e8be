// The four span calculations on one design: from field texts to field texts, and on
// the typed design; beside them the floor, the chain's own powers and roundings alone.
#include <benchmark/benchmark.h>

#include <array>
#include <utility>

#include "fields/map_reader.h"
#include "numeric/checked.h"
#include "numeric/conversions.h"
#include "span/chain.h"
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

// The same design as values.
span::Design typedDesign() {
    const auto value = [](const char* text) { return numeric::TextToCurrency(text); };
    span::Design design;
    design.dragContact = value("1,25");
    design.windSpeed = value("25");
    design.contactHeight = value("11,8");
    design.contactTension = value("1000");
    design.zigzag1 = value("0,3");
    design.zigzag2 = value("-0,3");
    design.allowedDeflection = value("0,5");
    design.contactDeflection = value("0,01");
    design.contactWeight = value("0,89");
    design.messengerWeight = value("1,058");
    design.wires = value("1");
    design.messengerTension = value("1800");
    design.structuralHeight = value("1,8");
    design.dragMessenger = value("1,25");
    design.messengerDiameter = value("14");
    design.insulatorHeight = value("0,16");
    design.messengerDeflection = value("0,015");
    design.tensionInWind = value("1350");
    design.contactWidth = value("12,81");
    design.iceWall = value("20");
    design.dropperDistance = value("10");
    design.allowedRise = value("0,85");
    return design;
}

// The whole chain on the typed design, as a sweep runs it.
void BM_TypedChain(benchmark::State& state) {
    span::Design design = typedDesign();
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
