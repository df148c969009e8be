// SPDX-License-Identifier: GPL-3.0-or-later
// The span calculations from field texts to field texts. Every expected text below
// comes from derive_expected.py in this folder, an independent step-by-step
// emulation of the field arithmetic; the comment above each table names the
// section of its output.
#include "span/span.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "fields/map_reader.h"
#include "numeric/conversions.h"
#include "numeric/failure.h"
#include "span/chain.h"
#include "support/told.h"
#include "support/typical_design.h"

namespace fields {
// GoogleTest finds PrintTo through the namespace of the argument's type, so this one must be in
// fields and not in the unnamed namespace below. It makes a failed comparison of writes list
// controls and values.
void PrintTo(const Write& write, std::ostream* out) {
    *out << write.control << " ← \"" << write.value << '"';
}
}  // namespace fields

namespace {

using Texts = typical_design::Texts;
using Options = std::vector<std::string>;
using Operation = fields::Outcome (*)(const fields::Reader&);

// Each list takes one option from each of three groups: Option1 straight or Option2 curve, Option7
// for k = 1 or Option8 for the reduced wind, Option11 compensated or Option12 semi-compensated. An
// option that a list leaves out counts as not selected.
const Options kStraightK1Compensated{"Form1.Option1", "Form1.Option7", "Form1.Option11"};
const Options kStraightK1SemiCompensated{"Form1.Option1", "Form1.Option7", "Form1.Option12"};
const Options kCurveK1Compensated{"Form1.Option2", "Form1.Option7", "Form1.Option11"};
const Options kCurveK1SemiCompensated{"Form1.Option2", "Form1.Option7", "Form1.Option12"};
const Options kStraightReducedCompensated{"Form1.Option1", "Form1.Option8", "Form1.Option11"};
const Options kCurveReducedSemiCompensated{"Form1.Option2", "Form1.Option8", "Form1.Option12"};

const Texts& kDesign = typical_design::kTexts;

// The ice example: the same contact wire with K 1000, a 12,6 mm messenger with T 1450.
const Texts kIceDesign{
    {"Form2.Text2", "20"},     {"Form1.Text4", "12,6"}, {"Form1.Text1", "11,8"},
    {"Form1.Text19", "12,81"}, {"Form2.Text6", "10"},   {"Form2.Text7", "0,85"},
    {"Form1.Text3", "1000"},   {"Form1.Text6", "1450"}, {"Form1.Combo3", "1"},
};

// Builds the forms one test starts from. The overrides are stored after the design, so a control
// named in both keeps the override's text, and a row needs to list only what differs from its base
// design.
fields::MapReader formsWith(const Texts& design, const Texts& overrides, const Options& options) {
    fields::MapReader forms;
    for (const auto& [control, text] : design) forms.texts[control] = text;
    for (const auto& [control, text] : overrides) forms.texts[control] = text;
    forms.selectedOptions.insert(options.begin(), options.end());
    return forms;
}

// Keeps the order of the rows. Writes are compared as a sequence, so an expected table must list
// its controls in the order in which the operation writes them, not in the order of their numbers.
fields::Writes textWrites(const Texts& texts) {
    fields::Writes writes;
    for (const auto& [control, text] : texts) writes.push_back(fields::setText(control, text));
    return writes;
}

// The button is enabled by the last write, after the results the next step needs:
// span::preliminary enables Form2.Command3 and span::iceLoads enables Form2.Command5.
fields::Writes textWritesThenEnable(const Texts& texts, const char* button) {
    fields::Writes writes = textWrites(texts);
    writes.push_back(fields::setEnabled(button, true));
    return writes;
}

// ---- preliminary, then with the messenger ------------------------------------------------

struct ChainCase {
    // Used as the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    Texts overrides;
    Options options;
    // The choice between compensated and semi-compensated leaves these five unchanged, as the
    // first two rows show. A second wire multiplies the straight span by the root of 2, 78,0464 to
    // 110,3743. In eср = ho − 0,115×g×l^2/T the product 0,115×g×l^2 then grows from about 1434,6
    // to 4256,2, which turns the mean height from 1,003 to -0,5646: a negative height is a valid
    // result.
    Texts preliminary;    // Text13, Text14, Text18, Text19, Text17
    // Text21 joins the weight load and the messenger's wind load at right angles: (2,048^2 +
    // 0,6836^2)^0,5 = 2,1591, and in calm it is the weight load alone. The sign of Text20 decides
    // the direction of the correction: 0,0351 lengthens the span from 78,0464 to 80,536, while
    // -0,0009 shortens it to 77,9836.
    Texts withMessenger;  // Text1, Text21, Text20, Text22
};

// The row's name is enough in a failure report; without this GoogleTest would fall back to dumping
// the bytes of the struct.
void PrintTo(const ChainCase& row, std::ostream* out) { *out << row.name; }

class ChainTest : public testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, WritesTheDerivedTextsAndTheSecondPressRepeatsThem) {
    const ChainCase& row = GetParam();
    // A row on a curve has to bring its own radius in Form1.Text7, here 600, because the base
    // design's radius makes K/R fail. In calm only the curve has a result: there K/R keeps the
    // divisor above zero, while the straight track divides by the wind load alone.
    fields::MapReader forms = formsWith(kDesign, row.overrides, row.options);

    const fields::Outcome first = span::preliminary(forms);
    EXPECT_EQ(support::told(first, forms), std::nullopt);
    EXPECT_EQ(first.writes, textWritesThenEnable(row.preliminary, "Form2.Command3"));
    // From here the forms hold the step's own results. Pressing the button again must give the
    // same writes, so the step may not let its earlier output change its input.
    forms.apply(first.writes);
    EXPECT_EQ(span::preliminary(forms).writes, first.writes);

    // Runs on the applied writes of the first step, since it takes Text13, Text14, Text17, Text18
    // and Text19 from the fields. Without the apply above its guard would find them empty or
    // absent.
    const fields::Outcome second = span::withMessenger(forms);
    EXPECT_EQ(support::told(second, forms), std::nullopt);
    EXPECT_EQ(second.writes, textWrites(row.withMessenger));
    // The span goes out to Text1 and Text22 while Text14, where it was read, stays as it is. That
    // is why the repeated press starts from the same span and not from the corrected one.
    forms.apply(second.writes);
    EXPECT_EQ(span::withMessenger(forms).writes, second.writes);
}

// Output section "preliminary, then with the messenger".
INSTANTIATE_TEST_SUITE_P(
    Designs, ChainTest,
    testing::Values(
        ChainCase{"StraightK1OneWireCompensated",
                  {},
                  kStraightK1Compensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "78,0464"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,003"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "78,0464"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "0,0351"},
                   {"Form2.Text22", "80,536"}}},
        ChainCase{"StraightK1OneWireSemiCompensated",
                  {},
                  kStraightK1SemiCompensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "78,0464"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,003"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "78,0464"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "-0,0009"},
                   {"Form2.Text22", "77,9836"}}},
        ChainCase{"CurveK1OneWireCompensated",
                  {{"Form1.Text7", "600"}},
                  kCurveK1Compensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "53,0835"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,4313"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "53,0835"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "0,005"},
                   {"Form2.Text22", "53,142"}}},
        ChainCase{"CurveK1OneWireSemiCompensated",
                  {{"Form1.Text7", "600"}},
                  kCurveK1SemiCompensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "53,0835"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,4313"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "53,0835"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "-0,0113"},
                   {"Form2.Text22", "52,9496"}}},
        ChainCase{"StraightReducedWindCompensated",
                  {},
                  kStraightReducedCompensated,
                  {{"Form2.Text13", "0,52"},
                   {"Form2.Text14", "82,1541"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "0,9169"},
                   {"Form2.Text17", "0,6169"}},
                  {{"Form2.Text1", "82,1541"},
                   {"Form2.Text21", "2,1389"},
                   {"Form2.Text20", "0,0368"},
                   {"Form2.Text22", "85,2247"}}},
        ChainCase{"CurveReducedWindSemiCompensated",
                  {{"Form1.Text7", "600"}},
                  kCurveReducedSemiCompensated,
                  {{"Form2.Text13", "0,52"},
                   {"Form2.Text14", "53,761"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,4218"},
                   {"Form2.Text17", "0,6169"}},
                  {{"Form2.Text1", "53,761"},
                   {"Form2.Text21", "2,1389"},
                   {"Form2.Text20", "-0,0103"},
                   {"Form2.Text22", "53,6344"}}},
        ChainCase{"StraightTwoWiresCompensated",
                  {{"Form1.Combo3", "2"}},
                  kStraightK1Compensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "110,3743"},
                   {"Form2.Text18", "3,038"},
                   {"Form2.Text19", "-0,5646"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "110,3743"},
                   {"Form2.Text21", "3,114"},
                   {"Form2.Text20", "-0,1514"},
                   {"Form2.Text22", "98,2194"}}},
        ChainCase{"CurveTwoWiresSemiCompensated",
                  {{"Form1.Combo3", "2"}, {"Form1.Text7", "600"}},
                  kCurveK1SemiCompensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "56,8608"},
                   {"Form2.Text18", "3,038"},
                   {"Form2.Text19", "1,1725"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "56,8608"},
                   {"Form2.Text21", "3,114"},
                   {"Form2.Text20", "-0,0934"},
                   {"Form2.Text22", "56,1935"}}},
        ChainCase{"StraightZigzagsSameSide",
                  {{"Form1.Text16", "0,3"}, {"Form1.Text12", "0,7"}},
                  kStraightK1Compensated,
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "66,615"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,2194"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "66,615"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "0,0199"},
                   {"Form2.Text22", "67,7944"}}},
        ChainCase{"CurveCalm",
                  {{"Form1.V", "0"}, {"Form1.Text7", "600"}},
                  kCurveK1Compensated,
                  {{"Form2.Text13", "0"},
                   {"Form2.Text14", "61,5792"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,3038"},
                   {"Form2.Text17", "0"}},
                  {{"Form2.Text1", "61,5792"},
                   {"Form2.Text21", "2,048"},
                   {"Form2.Text20", "-0,0019"},
                   {"Form2.Text22", "61,5435"}}},
        // Without any option set: curve (only "прямая" selects straight), k = 1, compensated.
        ChainCase{"NoOptionSet",
                  {{"Form1.Text7", "600"}},
                  {},
                  {{"Form2.Text13", "0,5762"},
                   {"Form2.Text14", "53,0835"},
                   {"Form2.Text18", "2,048"},
                   {"Form2.Text19", "1,4313"},
                   {"Form2.Text17", "0,6836"}},
                  {{"Form2.Text1", "53,0835"},
                   {"Form2.Text21", "2,1591"},
                   {"Form2.Text20", "0,005"},
                   {"Form2.Text22", "53,142"}}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

// Output section "the span without the messenger typed over (70)".
TEST(WithMessengerTest, UsesAndCopiesASpanTypedOverByTheUser) {
    fields::MapReader forms = formsWith(kDesign, {}, kStraightK1Compensated);
    forms.apply(span::preliminary(forms).writes);
    // Replaces 78,0464 after the preliminary step, so the other preliminary fields still belong to
    // the old span. The step must take the span from the field and not calculate it again.
    forms.texts["Form2.Text14"] = "70";

    const fields::Outcome outcome = span::withMessenger(forms);

    EXPECT_EQ(support::told(outcome, forms), std::nullopt);
    // The typed 70 is copied to Text1 as it stands. It lowers the equivalent load from 0,0351 to
    // 0,0264 and through it the corrected span from 80,536 to 79,8963. The resulting load depends
    // on the two loads only and stays at 2,1591.
    EXPECT_EQ(outcome.writes, textWrites({{"Form2.Text1", "70"},
                                          {"Form2.Text21", "2,1591"},
                                          {"Form2.Text20", "0,0264"},
                                          {"Form2.Text22", "79,8963"}}));
}

// ---- ice loads, then the check -----------------------------------------------------------

struct IceCase {
    const char* name;
    Texts overrides;
    // Text8 is A = 4·c·n·K/T: 4×10×1×1000/1450 = 27,5862, and twice that with two wires. Text9 is
    // B, worked out with the total before rounding. In RoundedLoadsSumBelowTotal 8×(1450 +
    // 1000)×0,85/0,0505564335 is about 329532,74, and c×A = 275,862 brings it to 329808,601. The
    // rounded total 0,0506 would give about 329524,9.
    Texts iceLoads;  // Text3, Text4, Text5, Text8, Text9
    // The clearance span follows from A and B as (A^2×0,25 + B)^0,5 − A/2. For the first row that
    // is (190,25 + 7012,92)^0,5 − 13,7931 = 84,8715 − 13,7931 = 71,0784.
    Texts check;     // Text10, Label11, with 65 in Form2.Text22
};

void PrintTo(const IceCase& row, std::ostream* out) { *out << row.name; }

class IceTest : public testing::TestWithParam<IceCase> {};

TEST_P(IceTest, WritesTheDerivedLoadsAndTheCheckReadsThemBack) {
    const IceCase& row = GetParam();
    // No option is selected: the ice loads and the check must give their results without any
    // choice of track, wind or suspension.
    fields::MapReader forms = formsWith(kIceDesign, row.overrides, {});
    // Text22 is normally written by span::withMessenger, which this test does not run, yet the
    // check needs it. With 65 below the clearance span of each row, the smallest being 71,0784,
    // the label names 65 throughout.
    forms.texts["Form2.Text22"] = "65";

    const fields::Outcome loads = span::iceLoads(forms);
    EXPECT_EQ(support::told(loads, forms), std::nullopt);
    EXPECT_EQ(loads.writes, textWritesThenEnable(row.iceLoads, "Form2.Command5"));
    // The check reads A and B back from Text8 and Text9, so the loads must be applied before it
    // runs. It therefore works with the four decimals of the fields, not with the values inside
    // the ice step.
    forms.apply(loads.writes);
    EXPECT_EQ(span::iceLoads(forms).writes, loads.writes);

    const fields::Outcome checked = span::check(forms);
    EXPECT_EQ(support::told(checked, forms), std::nullopt);
    EXPECT_EQ(checked.writes, textWrites(row.check));
    // The check's writes are not applied here: two runs on the same forms must agree.
    EXPECT_EQ(span::check(forms).writes, checked.writes);
}

// Output sections "ice loads, then the check" and "walls whose two rounded loads do not
// add up to the rounded total".
INSTANTIATE_TEST_SUITE_P(
    Designs, IceTest,
    testing::Values(
        IceCase{"OneWire",
                {},
                {{"Form2.Text3", "1,8426"},
                 {"Form2.Text4", "0,6303"},
                 {"Form2.Text5", "2,4729"},
                 {"Form2.Text8", "27,5862"},
                 {"Form2.Text9", "7012,9152"}},
                {{"Form2.Text10", "71,0784"},
                 {"Form2.Label11", "Выбрать 65м но не более 75м при 2-х к/пр и 70м при 1-ом"}}},
        // The ice loads do not depend on the number of contact wires.
        IceCase{"TwoWiresOnAStation",
                {{"Form1.Combo3", "2"}, {"Form2.Text7", "0,9"}},
                {{"Form2.Text3", "1,8426"},
                 {"Form2.Text4", "0,6303"},
                 {"Form2.Text5", "2,4729"},
                 {"Form2.Text8", "55,1724"},
                 {"Form2.Text9", "10596,646"}},
                {{"Form2.Text10", "78,986"},
                 {"Form2.Label11", "Выбрать 65м но не более 75м при 2-х к/пр и 70м при 1-ом"}}},
        // 0,0343 + 0,0162 = 0,0505, but the total rounds from 0,0505564335.
        IceCase{"RoundedLoadsSumBelowTotal",
                {{"Form2.Text2", "0,9"}},
                {{"Form2.Text3", "0,0343"},
                 {"Form2.Text4", "0,0162"},
                 {"Form2.Text5", "0,0506"},
                 {"Form2.Text8", "27,5862"},
                 {"Form2.Text9", "329808,601"}},
                {{"Form2.Text10", "560,6622"},
                 {"Form2.Label11", "Выбрать 65м но не более 75м при 2-х к/пр и 70м при 1-ом"}}},
        // 0,0598 + 0,0277 = 0,0875, but the total rounds from 0,0874399725.
        IceCase{"RoundedLoadsSumAboveTotal",
                {{"Form2.Text2", "1,5"}},
                {{"Form2.Text3", "0,0598"},
                 {"Form2.Text4", "0,0277"},
                 {"Form2.Text5", "0,0874"},
                 {"Form2.Text8", "27,5862"},
                 {"Form2.Text9", "190806,5716"}},
                {{"Form2.Text10", "423,2387"},
                 {"Form2.Label11", "Выбрать 65м но не более 75м при 2-х к/пр и 70м при 1-ом"}}}),
    [](const testing::TestParamInfo<IceCase>& info) { return info.param.name; });

// ---- the check on its own ----------------------------------------------------------------

struct CheckCase {
    const char* name;
    const char* a;
    const char* b;
    // Compared as a number, not as text. By characters "100,5" would sort before "71,0784" and be
    // recommended; by value the clearance span is smaller.
    const char* withMessenger;   // Form2.Text22
    const char* clearance;       // Form2.Text10 expected
    // Names the smaller span in its normal spelling: 71,07840 typed by the user appears as
    // 71,0784. The 75 and 70 in the sentence are fixed words and limit nothing, so 78,986 is named
    // although it exceeds both.
    const char* recommendation;  // Form2.Label11 expected
};

void PrintTo(const CheckCase& row, std::ostream* out) { *out << row.name; }

class CheckTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckTest, NamesTheSmallerSpanByValue) {
    const CheckCase& row = GetParam();
    // These three fields are all the check needs; no design and no options are set. A and B are
    // taken as they stand, even when typed over: with B = 500 the result is (190,25 + 500)^0,5 −
    // 13,7931 = 12,4795.
    const fields::MapReader forms = formsWith(
        {{"Form2.Text8", row.a}, {"Form2.Text9", row.b}, {"Form2.Text22", row.withMessenger}}, {},
        {});

    const fields::Outcome outcome = span::check(forms);

    EXPECT_EQ(support::told(outcome, forms), std::nullopt);
    EXPECT_EQ(outcome.writes,
              textWrites({{"Form2.Text10", row.clearance}, {"Form2.Label11", row.recommendation}}));
}

// Output section "check". A and B of the ice example with one and with two wires.
INSTANTIATE_TEST_SUITE_P(
    Spans, CheckTest,
    testing::Values(CheckCase{"WithMessengerSmaller", "27,5862", "7012,9152", "65", "71,0784",
                              "Выбрать 65м но не более 75м при 2-х к/пр и 70м при 1-ом"},
                    CheckCase{"LongerTextLargerValue", "27,5862", "7012,9152", "100,5", "71,0784",
                              "Выбрать 71,0784м но не более 75м при 2-х к/пр и 70м при 1-ом"},
                    CheckCase{"EqualSpans", "27,5862", "7012,9152", "71,0784", "71,0784",
                              "Выбрать 71,0784м но не более 75м при 2-х к/пр и 70м при 1-ом"},
                    CheckCase{"EqualSpansWrittenDifferently", "27,5862", "7012,9152", "71,07840",
                              "71,0784",
                              "Выбрать 71,0784м но не более 75м при 2-х к/пр и 70м при 1-ом"},
                    CheckCase{"AboveBothLimits", "55,1724", "10596,646", "80", "78,986",
                              "Выбрать 78,986м но не более 75м при 2-х к/пр и 70м при 1-ом"},
                    CheckCase{"BTypedOverByTheUser", "27,5862", "500", "65", "12,4795",
                              "Выбрать 12,4795м но не более 75м при 2-х к/пр и 70м при 1-ом"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The check writes as it goes: the clearance span needs only A and B, so it is already among the
// writes when the empty Text22 stops the step. Reading all three fields first would lose that
// write.
TEST(CheckTest, WritesTheClearanceSpanBeforeItFailsToReadTheSpanWithTheMessenger) {
    const fields::MapReader forms = formsWith(
        {{"Form2.Text8", "27,5862"}, {"Form2.Text9", "7012,9152"}, {"Form2.Text22", ""}}, {}, {});

    const fields::Outcome outcome = span::check(forms);

    // One write only: the label needs both spans and is not reached. The outcome carries the
    // finished write and the failure together.
    EXPECT_EQ(outcome.writes, textWrites({{"Form2.Text10", "71,0784"}}));
    EXPECT_EQ(support::told(outcome, forms),
              "Поле «Tarvik, м (с учетом н/тр)» (окно расчета, определение Tarvik) не заполнено");
}

// ---- failures: nothing written, the reason named -----------------------------------------

// The design with the results of its own earlier steps (output section "preliminary, then
// with the messenger", first row, and the ice example's A and B), so that every operation
// runs on valid fields unless a row breaks one.
const Texts kDesignWithResults = [] {
    // Works on a copy, because kDesign refers to the shared texts of typical_design, which the
    // other tests use unchanged.
    Texts texts = kDesign;
    const Texts results{{"Form2.Text13", "0,5762"}, {"Form2.Text14", "78,0464"},
                        {"Form2.Text18", "2,048"},  {"Form2.Text19", "1,003"},
                        {"Form2.Text17", "0,6836"}, {"Form2.Text22", "80,536"},
                        {"Form2.Text8", "27,5862"}, {"Form2.Text9", "7012,9152"}};
    // Results go after the design, and formsWith stores texts in list order, so a result would win
    // over a design text of the same control. A row's overrides are stored later still and can
    // break either.
    texts.insert(texts.end(), results.begin(), results.end());
    return texts;
}();

struct FailureCase {
    const char* name;
    // The pointer's type picks the overload that reads field texts. span::preliminary,
    // span::withMessenger and span::iceLoads also exist for a typed Design, so their bare names
    // would be ambiguous without it.
    Operation operation;
    Texts overrides;
    Options options;
    // The whole text shown to the user, compared character for character. It names the formula for
    // a failed calculation, and the caption and place of the field for a failed reading.
    std::string message;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, WritesNothingAndSaysWhy) {
    const FailureCase& row = GetParam();
    const fields::MapReader forms = formsWith(kDesignWithResults, row.overrides, row.options);

    const fields::Outcome outcome = row.operation(forms);

    // Holds for rows that fail before the operation's first write. A check that fails on
    // Form2.Text22 does not belong in this table, since it has already written the clearance span.
    EXPECT_TRUE(outcome.writes.empty());
    EXPECT_EQ(support::told(outcome, forms), row.message);
}

// The two beginnings of a calculation failure. A row adds the formula that was being worked out,
// so the same cause in two steps can still be told apart.
const std::string kDivisionByZero = "Ошибка вычисления: деление на ноль при вычислении ";
const std::string kNegativeRoot =
    "Ошибка вычисления: отрицательное значение под корнем при вычислении ";
// The guard's message names no field, so it is the same whichever of the five results is empty.
const std::string kUnset = "не установленны значения";

// With k < 1 a calm fails although V×(5/V + 0,75) equals 5 + 0,75×V on paper, because 5/V is
// divided first. A negative b passes the root of r, where it is squared, and only the span's root
// stops it. A zigzag of 0,3 fails with the design's own reach but succeeds in
// StraightZigzagsSameSide, where Form1.Text12 is 0,7. Form1.Text15 is read before Form1.Text4, and
// the radius is read on a straight track too, though only a curve divides by it.
INSTANTIATE_TEST_SUITE_P(
    Preliminary, FailureTest,
    testing::Values(
        FailureCase{"MessengerTensionZero",
                    span::preliminary,
                    {{"Form1.Text6", "0"}},
                    kStraightK1Compensated,
                    kDivisionByZero + "eср = ho − 0,115×g×l^2/T (натяжение н/тр T)"},
        FailureCase{"CurveRadiusZero",
                    span::preliminary,
                    {},
                    kCurveK1Compensated,
                    kDivisionByZero + "K/R (радиус кривой)"},
        FailureCase{"ReducedWindCalm",
                    span::preliminary,
                    {{"Form1.V", "0"}},
                    kStraightReducedCompensated,
                    kDivisionByZero + "Ve = V×(5/V + 0,75) (скорость ветра при k<1)"},
        FailureCase{"StraightCalm",
                    span::preliminary,
                    {{"Form1.V", "0"}},
                    kStraightK1Compensated,
                    kDivisionByZero + "K/pk (ветровая нагрузка на к/пр)"},
        FailureCase{"ZigzagWiderThanTheReach",
                    span::preliminary,
                    {{"Form1.Text16", "0,3"}},
                    kStraightK1Compensated,
                    kNegativeRoot + "r = (b^2 − a1^2)^0,5, где b = bk доп − m − γк"},
        FailureCase{"NegativeReach",
                    span::preliminary,
                    {{"Form1.Text12", "-0,1"}, {"Form1.Text11", "0,05"}, {"Form1.Text16", "-0,05"}},
                    kStraightK1Compensated,
                    kNegativeRoot + "l = 2×(K/pk×s)^0,5 (пролет без учета н/тр)"},
        FailureCase{"EmptyWindSpeed",
                    span::preliminary,
                    {{"Form1.V", ""}},
                    kStraightK1Compensated,
                    "Поле «Скорость ветра,м/с» (окно данных, скорость ветра) не заполнено"},
        FailureCase{"WindSpeedNotANumber",
                    span::preliminary,
                    {{"Form1.V", "abc"}},
                    kStraightK1Compensated,
                    "Не число в поле «Скорость ветра,м/с» (окно данных, скорость ветра): "
                    "\"abc\""},
        FailureCase{"FirstFieldInReadingOrderNamed",
                    span::preliminary,
                    {{"Form1.Text4", "x"}, {"Form1.Text15", "y"}},
                    kStraightK1Compensated,
                    "Не число в поле «к/пр» (окно данных, аэродинамический коэффицент лобового "
                    "сопротивления): \"y\""},
        FailureCase{"RadiusReadOnStraightTrack",
                    span::preliminary,
                    {{"Form1.Text7", ""}},
                    kStraightK1Compensated,
                    "Поле «R кривой, м» (окно данных, общие данные) не заполнено"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The guard tests the five preliminary results for empty text before any number is read, so an
// empty Text17 wins over "abc" in the radius. A single space is not empty: it passes the guard and
// is then reported by the conversion as not filled in. The step works out K/R and the reach again
// from the data window, so a wrong radius or zigzag fails here even with good preliminary results.
// The tension in wind is read even when the suspension is compensated.
INSTANTIATE_TEST_SUITE_P(
    WithMessenger, FailureTest,
    testing::Values(
        FailureCase{"EmptyWindLoad",
                    span::withMessenger,
                    {{"Form2.Text13", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"EmptySpan",
                    span::withMessenger,
                    {{"Form2.Text14", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"EmptyWeightLoad",
                    span::withMessenger,
                    {{"Form2.Text18", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"EmptyMeanHeight",
                    span::withMessenger,
                    {{"Form2.Text19", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"EmptyMessengerLoad",
                    span::withMessenger,
                    {{"Form2.Text17", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"GuardBeforeAnyConversion",
                    span::withMessenger,
                    {{"Form1.Text7", "abc"}, {"Form2.Text17", ""}},
                    kStraightK1Compensated,
                    kUnset},
        FailureCase{"BlankSpanPassesTheGuard",
                    span::withMessenger,
                    {{"Form2.Text14", " "}},
                    kStraightK1Compensated,
                    "Поле «Tarvik без учета н/тр, м» (окно расчета, предварительный расчет) "
                    "не заполнено"},
        FailureCase{"TensionInWindReadWhenCompensated",
                    span::withMessenger,
                    {{"Form1.Text14", "abc"}},
                    kStraightK1Compensated,
                    "Не число в поле «Тв, кгс/м» (окно данных, несущие троса): \"abc\""},
        FailureCase{"SpanZero",
                    span::withMessenger,
                    {{"Form2.Text14", "0"}},
                    kStraightK1Compensated,
                    kDivisionByZero + "8·K·T·d/l^2 (пролет без учета н/тр l)"},
        FailureCase{
            "WireWeightZero",
            span::withMessenger,
            {{"Form1.Text2", "0"}},
            kStraightK1Compensated,
            kDivisionByZero + "10,6·eср·K·T/(n·gk·l^2) (вес контактных проводов, пролет l)"},
        FailureCase{"CurveRadiusZero",
                    span::withMessenger,
                    {},
                    kCurveK1Compensated,
                    kDivisionByZero + "K/R (радиус кривой)"},
        FailureCase{"ZigzagWiderThanTheReach",
                    span::withMessenger,
                    {{"Form1.Text16", "0,3"}},
                    kStraightK1Compensated,
                    kNegativeRoot + "r = (b^2 − a1^2)^0,5, где b = bk доп − m − γк"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A is worked out first, so a tension of 0 fails there. Without ice the loads are zero and B would
// divide by their sum. In NegativeUnderTheRoot 2^2×0,25 − 5 = −4 is under the root.
// ContactWireNotPicked has the control's own name in the field instead of the width that picking a
// wire fills in.
INSTANTIATE_TEST_SUITE_P(
    IceAndCheck, FailureTest,
    testing::Values(
        FailureCase{"MessengerTensionZero",
                    span::iceLoads,
                    {{"Form1.Text6", "0"}},
                    {},
                    kDivisionByZero + "A = 4·c·n·K/T (натяжение н/тр T)"},
        FailureCase{"NoIce",
                    span::iceLoads,
                    {{"Form2.Text2", "0"}},
                    {},
                    kDivisionByZero + "8·(T + n·K)·h1доп/(Gн + Gk) (полная нагрузка от гололеда)"},
        FailureCase{"ContactWireNotPicked",
                    span::iceLoads,
                    {{"Form1.Text19", "Text19"}},
                    {},
                    "Не число в поле «ширина сечения к/пр (заполняется выбором провода из "
                    "каталога)» (окно данных, контактные провода): \"Text19\""},
        FailureCase{"NegativeUnderTheRoot",
                    span::check,
                    {{"Form2.Text8", "2"}, {"Form2.Text9", "-5"}},
                    {},
                    kNegativeRoot + "(A^2×0,25 + B)^0,5 (коэф A и B)"},
        FailureCase{"EmptyA",
                    span::check,
                    {{"Form2.Text8", ""}},
                    {},
                    "Поле «коэф A» (окно расчета, проверка по габариту: проверить) не заполнено"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// ---- the design read for the typed core ----------------------------------------------------

TEST(ReadDesignTest, TheTypedChainGivesWhatTheButtonsWrite) {
    // Curve with semi-compensated suspension, so the typed way has to carry both selected options
    // over from the forms as well as the numbers.
    fields::MapReader forms = formsWith(kDesign, {}, kCurveK1SemiCompensated);
    // Set before readDesign: the base design's radius would stop both ways at K/R on this curve.
    forms.texts["Form1.Text7"] = "600";
    // Read while the forms hold inputs only. The typed chain thus cannot pick up a result written
    // by the buttons below.
    const span::ChainResults results = span::runChain(span::readDesign(forms));

    // Each step's writes are applied before the next runs, because the steps pass their results
    // through the fields. The check comes last: it needs A and B from the ice loads and Text22
    // from the step with the messenger.
    forms.apply(span::preliminary(forms).writes);
    forms.apply(span::withMessenger(forms).writes);
    forms.apply(span::iceLoads(forms).writes);
    forms.apply(span::check(forms).writes);
    // Typed values are turned into field text for the comparison. Agreement to the last decimal
    // shows that the typed chain rounds between its steps just as the passage through the fields
    // does.
    const auto text = [](numeric::Currency value) { return numeric::CurrencyToText(value); };
    EXPECT_EQ(text(results.preliminary.contactLoad), forms.text("Form2.Text13"));
    EXPECT_EQ(text(results.preliminary.spanWithout), forms.text("Form2.Text14"));
    EXPECT_EQ(text(results.preliminary.meanHeight), forms.text("Form2.Text19"));
    EXPECT_EQ(text(results.withMessenger.equivalentLoad), forms.text("Form2.Text20"));
    EXPECT_EQ(text(results.withMessenger.spanWith), forms.text("Form2.Text22"));
    EXPECT_EQ(text(results.ice.b), forms.text("Form2.Text9"));
    EXPECT_EQ(text(results.clearanceSpan), forms.text("Form2.Text10"));
}

TEST(ReadDesignTest, NamesTheFirstFieldThatHoldsNoNumber) {
    // Two fields are bad, one not a number and one empty. The expected subject is Form1.Text9, so
    // the order of reading decides which is named and changing it changes the message.
    const fields::MapReader forms =
        formsWith(kDesign, {{"Form1.Text9", "x"}, {"Form2.Text2", ""}}, kStraightK1Compensated);
    try {
        span::readDesign(forms);
        // Needed because a readDesign that accepted the text would otherwise let the test pass
        // without one comparison. FAIL returns from the test and throws no numeric::Failure, so
        // the handler below does not catch it.
        FAIL() << "no failure";
    } catch (const numeric::Failure& failure) {
        // The failure carries the control's name, not the caption that the messages of FailureTest
        // show.
        EXPECT_EQ(failure.subject(), "Form1.Text9");
    }
}

}  // namespace
