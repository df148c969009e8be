// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cases/case_format.h"
#include "cases/tarvik_case.h"
#include "design/catalogues.h"
#include "fields/map_reader.h"
#include "wording/case_files.h"

namespace {

using cases::EntryKind;

// The member is a pointer to member, so one function serves the catalogues' different row types.
// The texts come out in table order.
template <typename Rows, typename Member>
std::vector<std::string> column(const Rows& rows, Member member) {
    std::vector<std::string> texts;
    // emplace_back builds a std::string in place, which also admits a member that converts to one
    // only explicitly, such as a std::string_view.
    for (const auto& row : rows) texts.emplace_back(row.*member);
    return texts;
}

// The fields with the rows the lists hold: the catalogues'.
std::vector<cases::Field> withCatalogueRows(std::vector<cases::Field> fields) {
    // The keys pair each list control with its rows. Form1.List3 and Form1.List4 show the same
    // drag rows, so a row text of one is also in the other.
    const std::pair<std::string_view, std::vector<std::string>> lists[] = {
        {"Form1.List1", column(design::kWires, &design::WireRow::name)},
        {"Form1.List2", column(design::kSupportDeflections, &design::SupportDeflection::row)},
        {"Form1.List3", column(design::kDragRows, &design::DragRow::row)},
        {"Form1.List4", column(design::kDragRows, &design::DragRow::row)},
        {"Form1.List5", column(design::kTensionFractions, &design::TensionFraction::row)},
    };
    // The fields come by value, so the caller's vector stays as it was. A field whose key is no
    // list here keeps the rows it came with.
    for (cases::Field& field : fields) {
        for (const auto& [list, rows] : lists) {
            if (field.key == list) field.rows = rows;
        }
    }
    return fields;
}

// The fields a case of the two forms holds: every text of the design-data
// form, its hidden and display-only fields and the suspension summary, each
// option group by its first option, each list's selected row, and the
// calculation form's three inputs with its station/haul choice.
std::vector<cases::Field> formFields() {
    // The order matters to the first test, which checks the first and the last entry: Form1.Combo1
    // is put in first and the Form2 option group last. In all there are 28 texts, 5 lists and 6
    // option groups of Form1, then 3 texts and 1 group of Form2, 43 fields.
    std::vector<cases::Field> fields;
    // The form's name is part of the key, as Text2, Text6 and Text7 occur on both forms.
    for (const char* text :
         {"Combo1", "Combo2", "V",      "Text12",  "Text17",  "Text18",  "Text1",
          "Text2",  "Text3",  "Text19", "Text4",   "Text5",   "Text6",   "Text14",
          "Text7",  "Text11", "Text16", "Combo3",  "Combo4",  "Text8",   "Text9",
          "Text10", "Text15", "Text13", "Label25", "Label22", "Label23", "Label24"})
        fields.push_back({std::string("Form1.") + text, EntryKind::Text});
    // The rows are left empty here. A reader that is to accept a row needs them, so both tests
    // that read the example pass their fields through withCatalogueRows first.
    for (const char* list : {"List1", "List2", "List3", "List4", "List5"})
        fields.push_back({std::string("Form1.") + list, EntryKind::Row});
    // One group becomes one field, keyed by its first option and carrying the names of its
    // options: {3, 4, 5, 6} gives the key Form1.Option3 and four names up to Form1.Option6. The
    // list must not be empty, since names.front() needs an element.
    const auto group = [&fields](const std::string& form, std::vector<int> options) {
        std::vector<std::string> names;
        for (const int option : options) names.push_back(form + ".Option" + std::to_string(option));
        fields.push_back({names.front(), EntryKind::Option, names});
    };
    group("Form1", {1, 2});
    group("Form1", {3, 4, 5, 6});
    group("Form1", {7, 8});
    group("Form1", {9, 10});
    group("Form1", {11, 12});
    group("Form1", {13, 14});
    for (const char* text : {"Text2", "Text6", "Text7"})
        fields.push_back({std::string("Form2.") + text, EntryKind::Text});
    group("Form2", {1, 2});
    return fields;
}

TEST(ExampleCase, HoldsEveryFieldOfTheForms) {
    // EXAMPLE_CASE is a path set by the build. Binary mode hands the reader the file's bytes
    // without any translation of line ends.
    std::ifstream file(EXAMPLE_CASE, std::ios::binary);
    ASSERT_TRUE(file);
    const cases::ReadOutcome outcome = cases::readCase(file, withCatalogueRows(formFields()));
    // The streamed text is evaluated only when the check fails, when the outcome holds a
    // ReadFailure and std::get can take its line. The ASSERT also ends the test before the
    // std::get below could throw.
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome))
        << "line " << std::get<cases::ReadFailure>(outcome).line;
    const cases::Case& read = std::get<cases::Case>(outcome);
    EXPECT_TRUE(read.missing.empty());
    // With nothing missing and as many entries as fields, 43, the example has no field left out or
    // given twice.
    EXPECT_EQ(read.entries.size(), formFields().size());
    EXPECT_EQ(read.entries.front(), (cases::Entry{"Form1.Combo1", EntryKind::Text, "1,25"}));
    // An option entry has the group's first option as its key and the selected option as its
    // value, so the two differ here: the second option of the group is the selected one.
    EXPECT_EQ(read.entries.back(),
              (cases::Entry{"Form2.Option1", EntryKind::Option, "Form2.Option2"}));
}

}  // namespace

namespace {

// The fields that the program takes from the table of fields are the same
// as those the example was written for, whatever their order, and the layout
// window's inputs, which a case of version 1 does not hold.
TEST(ExampleCase, HoldsTheFieldsOfTheTable) {
    std::vector<std::string> fromTable;
    for (const cases::Field& field : cases::tarvikCaseFields()) fromTable.push_back(field.key);
    std::vector<std::string> expected;
    for (const cases::Field& field : formFields()) expected.push_back(field.key);
    // These seven join the 43 keys of the forms, so the table is expected to have 50.
    for (const char* input :
         {"Track", "Zones", "Fixed", "Step", "MaxDifference", "MinSpan", "MaxSection"})
        expected.push_back(std::string("Layout.") + input);
    // Both sides are sorted, so order does not count, but a key that stands twice in one of them
    // still fails the comparison, which a set would hide.
    std::ranges::sort(fromTable);
    std::ranges::sort(expected);
    EXPECT_EQ(fromTable, expected);

    std::ifstream file(EXAMPLE_CASE, std::ios::binary);
    // The same file is now read with the program's own fields. It has no Layout values, so an
    // empty missing list also shows that their absence is not reported.
    const cases::ReadOutcome outcome =
        cases::readCase(file, withCatalogueRows(cases::tarvikCaseFields()));
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_TRUE(std::get<cases::Case>(outcome).missing.empty());
}

// Each text box and combo box takes what its control takes, no more; the
// summary captions are labels and the layout's lists boxes of many lines,
// without a limit.
TEST(ExampleCase, TextBoxesTakeWhatTheirControlsTake) {
    const std::vector<std::string> lists = {"Layout.Track", "Layout.Zones", "Layout.Fixed"};
    for (const cases::Field& field : cases::tarvikCaseFields()) {
        // Rows and options are chosen, not typed, so the length limit is checked for texts alone.
        if (field.kind != EntryKind::Text) continue;
        // Form1.Label25 is unlimited by its prefix and Layout.Track by the list above; Form1.V is
        // neither and must have 32767.
        const bool unlimited =
            field.key.starts_with("Form1.Label") || std::ranges::count(lists, field.key) > 0;
        // EXPECT lets the loop go on after a mismatch, and the key in the message tells which
        // field it was.
        EXPECT_EQ(field.maxLength, unlimited ? cases::unlimitedLength : 32767) << field.key;
    }
}

// A ReadFailure is filled in the order error, line, key and, for NotInList, the text that was not
// found. A row without that text leaves it at its default.
struct FailureCase {
    cases::ReadFailure failure;
    const char* message;
};

class FailureMessage : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureMessage, NamesTheFileAndTheLine) {
    // The path is the same for each row, so the expected messages can be compared whole.
    EXPECT_EQ(wording::caseNotOpened(GetParam().failure, "/home/i/a.tvk"), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailureMessage,
    testing::Values(
        FailureCase{{cases::ReadError::TooLarge, 0, ""},
                    "Расчет не открыт: «/home/i/a.tvk»: файл больше 1 МБ, это не файл расчета"},
        FailureCase{{cases::ReadError::NotACase, 1, ""},
                    "Расчет не открыт: «/home/i/a.tvk», строка 1: это не файл расчета Tarvik"},
        FailureCase{{cases::ReadError::UnknownKey, 7, "Form1.Text99"},
                    "Расчет не открыт: «/home/i/a.tvk», строка 7: неизвестное поле Form1.Text99"},
        FailureCase{{cases::ReadError::WrongKind, 3, "Form1.List1"},
                    "Расчет не открыт: «/home/i/a.tvk», строка 3: значение не подходит полю "
                    "Form1.List1"},
        FailureCase{{cases::ReadError::NotInList, 4, "Form1.List1", "XYZ-999"},
                    "Расчет не открыт: «/home/i/a.tvk», строка 4: в списке Form1.List1 нет "
                    "строки «XYZ-999»"},
        FailureCase{{cases::ReadError::NotInList, 4, "Form1.List1", std::string(41, 'X')},
                    "Расчет не открыт: «/home/i/a.tvk», строка 4: в списке Form1.List1 нет "
                    "строки «XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX…»"},
        FailureCase{{cases::ReadError::TooLong, 2, "Form1.V"},
                    "Расчет не открыт: «/home/i/a.tvk», строка 2: текст поля Form1.V длиннее "
                    "32767 символов"},
        FailureCase{{cases::ReadError::UnknownKey, 2, "Form1." + std::string(1 << 20, 'W')},
                    "Расчет не открыт: «/home/i/a.tvk», строка 2: неизвестное поле "
                    "Form1.WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW…"},
        FailureCase{{cases::ReadError::UnknownKey, 2, "Form1.Text" + std::string(30, '9')},
                    "Расчет не открыт: «/home/i/a.tvk», строка 2: неизвестное поле "
                    "Form1.Text999999999999999999999999999999"}));

// ---- the values a case does not hold ----

struct Missing {
    // This becomes part of the test's name, so it must be unique among the rows and made of
    // letters and digits.
    const char* name;
    std::vector<std::string> keys;
    std::vector<std::string> selected;  // options selected on the forms
    const char* names;  // in the message, between "нет значений: " and "."
};

class MissingValues : public testing::TestWithParam<Missing> {};

TEST_P(MissingValues, AreNamedByTheirCaptions) {
    fields::MapReader forms;
    // The reader stands in for the forms: the options put here count as selected, and captions
    // that depend on an option follow them.
    forms.selectedOptions = {GetParam().selected.begin(), GetParam().selected.end()};
    EXPECT_EQ(wording::caseFieldsMissing(GetParam().keys, "/home/i/a.tvk", forms),
              std::string("В расчете «/home/i/a.tvk» нет значений: ") + GetParam().names +
                  ". Они остались с начальными значениями.");
}

// Captions of one place are joined by commas and the place follows once in brackets; a semicolon
// starts the next place. Form1.Text17 and Form1.Text18 share one caption, which is said once.
// Lists, labels and option groups have no caption of their own and are described in words without
// quotation marks.
INSTANTIATE_TEST_SUITE_P(
    Captions, MissingValues,
    testing::Values(
        Missing{"OneField", {"Form1.Text7"}, {}, "«R кривой, м» (окно данных, общие данные)"},
        Missing{"TwoOfOnePlace",
                {"Form1.Text7", "Form1.Combo4"},
                {},
                "«R кривой, м», «конст.высота, м» (окно данных, общие данные)"},
        Missing{"TwoPlaces",
                {"Form1.Text7", "Form2.Text7"},
                {},
                "«R кривой, м» (окно данных, общие данные); «h1 доп, м» (окно расчета, "
                "проверка по габариту: данные)"},
        Missing{"SameCaptionInTwoPlaces",
                {"Form1.Text1", "Form1.Text4"},
                {},
                "«h, мм» (окно данных, контактные провода); «h, мм» (окно данных, несущие "
                "троса)"},
        Missing{"CaptionAsShownNow",
                {"Form1.Text3", "Form1.Text14"},
                {"Form1.Option12"},
                "«К/То, кгс» (окно данных, контактные провода); «Тв, кгс/м» (окно данных, "
                "несущие троса)"},
        Missing{"ZigzagsByTheirSides",
                {"Form1.Text11", "Form1.Text16"},
                {},
                "«зигзаг, м: левое поле», «зигзаг, м: правое поле» (окно данных, общие данные)"},
        Missing{"HiddenStoreSaidOnce",
                {"Form1.Text17", "Form1.Text18"},
                {},
                "«Тв в % при tmin» (окно данных, скорость ветра)"},
        Missing{"ListsLabelsAndOptions",
                {"Form1.Label22", "Form1.List1", "Form1.Option1", "Form2.Option1"},
                {},
                "сводка подвески: контактный провод, каталог проводов (окно данных, "
                "провода/троса/проволока); профиль пути (прямая, кривая) (окно данных, общие "
                "данные); станция или перегон (окно расчета, проверка по габариту: данные)"}),
    [](const testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

// Every value a case may miss has a name for the user: none is named by its
// control. Those since version 2 are never named missing.
TEST(MissingValues, NoneIsNamedByItsControl) {
    const fields::MapReader forms;
    for (const cases::Field& field : cases::tarvikCaseFields()) {
        if (field.sinceVersion2) continue;
        // Each key is asked about alone, so a failure points at one field, and the text printed
        // with it shows how it was named.
        const std::string text = wording::caseFieldsMissing({field.key}, "a.tvk", forms);
        EXPECT_EQ(text.find(field.key), std::string::npos) << text;
        // Empty brackets would mean a field whose place on the forms has no wording.
        EXPECT_EQ(text.find("()"), std::string::npos) << text;
    }
}

}  // namespace
