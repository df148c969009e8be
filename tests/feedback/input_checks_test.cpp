// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a field's text: a text that is no number, a value outside its plausible
// range, an allowed deflection not larger than the zigzags. Expected texts by hand.
#include "feedback/input_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "fields/field_table.h"
#include "fields/map_reader.h"

namespace {

// Feeds feedback::inputWarning one text at a time in an otherwise plausible set of forms and
// compares the whole message it returns. A parameterised case puts its text into one control of
// the default forms, looks up that control's table entry and expects an exact string, where the
// empty string means no mark. The plain tests hold what one replaced text cannot show: a range
// that depends on a selected option, controls that are not typed, and a full set of values read
// together. Every test builds its own MapReader, so no text carries over.
struct Case {
    const char* name;
    const char* control;
    const char* text;
    const char* warning;
};

// The design's defaults, with straight track ("0" in the radius).
fields::MapReader defaults() {
    fields::MapReader forms;
    for (const fields::Field& field : fields::allFields())
        forms.texts[std::string(field.control)] = std::string(field.initialText);
    // Captions that the initial texts are overridden with. The one for Form1.Label3 is what the
    // messages about Form1.V show between « and ».
    forms.texts["Form1.Label8"] = "R кривой, м";
    forms.texts["Form1.Label3"] = "Скорость ветра,м/с";
    forms.texts["Form1.Label13"] = "к/провод, м";
    forms.texts["Form2.Label2"] = "расчетная величина стенки гололеда, мм";
    // With Form1.Option1 selected the radius has no range; the curve test below swaps in
    // Form1.Option2.
    forms.selectedOptions = {"Form1.Option1", "Form1.Option7", "Form1.Option11"};
    return forms;
}

// Adds no state. The plain tests below share the name but stay outside the parameterised suite,
// which gtest lists as Fields/InputWarning.
class InputWarning : public testing::TestWithParam<Case> {};

// The cases walk the edges of the ranges: for Form1.V both 0 and 60,01 are marked while 60 is not,
// whereas Form1.Text9 takes 0 and refuses -0,01. Blanks are reported as not filled in, but an
// empty text is not marked. Form1.Text12 has to exceed the zigzags: 0,3 against a1 = 0,3 and a2 =
// -0,3 is marked, 0,31 is not.
TEST_P(InputWarning, NamesWhatDoesNotFit) {
    const Case& c = GetParam();
    fields::MapReader forms = defaults();
    // Set after the defaults, so that it replaces this control's text and the others keep theirs.
    forms.texts[c.control] = c.text;
    // The lookup is dereferenced at once, so a case has to name a control that the field table
    // holds.
    EXPECT_EQ(feedback::inputWarning(*fields::findField(c.control), forms), c.warning);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fields, InputWarning, testing::Values(
    Case{"Empty",             "Form1.V",      "",      ""},
    Case{"Plausible",         "Form1.V",      "25",    ""},
    Case{"Letter",            "Form1.V",      "2x",
         "Не число в поле «Скорость ветра,м/с» (окно данных, скорость ветра): \"2x\""},
    Case{"Blanks",            "Form1.V",      "  ",
         "Поле «Скорость ветра,м/с» (окно данных, скорость ветра) не заполнено"},
    Case{"BeyondCurrency",    "Form1.V",      "1000000000000000",
         "Число вне допустимого диапазона в поле «Скорость ветра,м/с» (окно данных, скорость ветра): \"1000000000000000\""},
    Case{"Negative",          "Form1.V",      "-25",   "Вне правдоподобного диапазона: больше 0 и не более 60 м/с"},
    Case{"Zero",              "Form1.V",      "0",     "Вне правдоподобного диапазона: больше 0 и не более 60 м/с"},
    Case{"AtTheTop",          "Form1.V",      "60",    ""},
    Case{"AboveTheTop",       "Form1.V",      "60,01", "Вне правдоподобного диапазона: больше 0 и не более 60 м/с"},
    Case{"DeflectionAtZero",  "Form1.Text9",  "0",     ""},
    Case{"NegativeDeflection","Form1.Text9",  "-0,01", "Вне правдоподобного диапазона: от 0 до 0,1 м"},
    Case{"OneWire",           "Form1.Combo3", "1",     ""},
    Case{"ThreeWires",        "Form1.Combo3", "3",     "Вне правдоподобного диапазона: целое число от 1 до 2"},
    Case{"HalfAWire",         "Form1.Combo3", "1,5",   "Вне правдоподобного диапазона: целое число от 1 до 2"},
    Case{"StraightRadius",    "Form1.Text7",  "0",     ""},
    Case{"ThinIce",           "Form2.Text2",  "0",
         "Вне правдоподобного диапазона: больше 0 и не более 40 мм"},
    Case{"DeflectionTooSmall","Form1.Text12", "0,3",
         "Допустимое отклонение не больше зигзага: bk доп = 0,3, a1 = 0,3, a2 = -0,3 м"},
    Case{"DeflectionLarger",  "Form1.Text12", "0,31",  ""},
    Case{"ResultTypedOver",   "Form2.Text13", "abc",
         "Не число в поле «ветровая нагрузка на к/пр, кгс/м» (окно расчета, предварительный расчет): \"abc\""},
    Case{"ResultNoRange",     "Form2.Text13", "-5",    ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

TEST(InputWarning, RadiusHasItsRangeOnACurveOnly) {
    fields::MapReader forms = defaults();
    // 50 lies below the lower bound of 100, yet draws no mark while the track is straight.
    forms.texts["Form1.Text7"] = "50";
    const fields::Field& radius = *fields::findField("Form1.Text7");
    EXPECT_EQ(feedback::inputWarning(radius, forms), "");
    // Only the first option differs from the defaults and the text is still 50, so the new message
    // comes from the option alone.
    forms.selectedOptions = {"Form1.Option2", "Form1.Option7", "Form1.Option11"};
    EXPECT_EQ(feedback::inputWarning(radius, forms),
              "Вне правдоподобного диапазона: от 100 до 10000 м");
    // The lower bound belongs to the range.
    forms.texts["Form1.Text7"] = "100";
    EXPECT_EQ(feedback::inputWarning(radius, forms), "");
}

TEST(InputWarning, HiddenAndDisplayOnlyFieldsAreNeverMarked) {
    fields::MapReader forms = defaults();
    for (const char* control : {"Form1.Text18", "Form1.Text19", "Form1.Text17", "Form2.Label11"}) {
        // No number at all, so a field that was checked would be marked.
        forms.texts[control] = "x";
        EXPECT_FALSE(feedback::isTyped(*fields::findField(control))) << control;
        EXPECT_EQ(feedback::inputWarning(*fields::findField(control), forms), "") << control;
    }
}

TEST(InputWarning, TheDesignsOwnValuesAreAllPlausible) {
    // The catalogue values of the typical road (МФ-100 under М-120, Cx 1,25, до 25м/с).
    fields::MapReader forms = defaults();
    forms.texts["Form1.Text1"] = "11,8";
    forms.texts["Form1.Text2"] = "0,89";
    forms.texts["Form1.Text3"] = "1000";
    forms.texts["Form1.Text4"] = "14";
    forms.texts["Form1.Text5"] = "1,058";
    forms.texts["Form1.Text6"] = "1800";
    forms.texts["Form1.Text9"] = "0,01";
    forms.texts["Form1.Text10"] = "0,015";
    forms.texts["Form1.Text15"] = "1,25";
    forms.texts["Form1.Text13"] = "1,25";
    forms.texts["Form2.Text7"] = "0,85";
    // Covers the whole table, so fields left at their initial text have to pass too. The control's
    // name is added to tell which one failed.
    for (const fields::Field& field : fields::allFields())
        EXPECT_EQ(feedback::inputWarning(field, forms), "") << field.control;
}

}  // namespace
