// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "cases/case_format.h"
#include "cases/tarvik_case.h"

namespace {

using cases::EntryKind;

// The fields a case of the two forms holds: every text of the design-data
// form, its hidden and display-only fields and the suspension summary, each
// option group by its first option, each list's selected row, and the
// calculation form's three inputs with its station/haul choice.
std::vector<cases::Field> formFields() {
    std::vector<cases::Field> fields;
    for (const char* text :
         {"Combo1", "Combo2", "V",      "Text12",  "Text17",  "Text18",  "Text1",
          "Text2",  "Text3",  "Text19", "Text4",   "Text5",   "Text6",   "Text14",
          "Text7",  "Text11", "Text16", "Combo3",  "Combo4",  "Text8",   "Text9",
          "Text10", "Text15", "Text13", "Label25", "Label22", "Label23", "Label24"})
        fields.push_back({std::string("Form1.") + text, EntryKind::Text});
    for (const char* list : {"List1", "List2", "List3", "List4", "List5"})
        fields.push_back({std::string("Form1.") + list, EntryKind::Row});
    // Adds one field for a whole group of options. Its key is the first option and all the names
    // are its permitted values: {3, 4, 5, 6} gives the key Form1.Option3 with Form1.Option3 to
    // Form1.Option6 to choose from. The list must not be empty, because the key is taken from its
    // front.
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
    // The form's name in front keeps this key, Form2.Option1, apart from Form1.Option1.
    group("Form2", {1, 2});
    return fields;
}

TEST(ExampleCase, HoldsEveryFieldOfTheForms) {
    // EXAMPLE_CASE is the path of the example, set by the build. Binary mode hands the reader the
    // bytes unchanged, line ends included.
    std::ifstream file(EXAMPLE_CASE, std::ios::binary);
    // Stops here if the file can't be opened, so that a wrong path doesn't show up as a refused
    // case.
    ASSERT_TRUE(file);
    const cases::ReadOutcome outcome = cases::readCase(file, formFields());
    // The message is built only if the check fails, which is when the outcome does hold a
    // ReadFailure to take the line from.
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome))
        << "line " << std::get<cases::ReadFailure>(outcome).line;
    const cases::Case& read = std::get<cases::Case>(outcome);
    EXPECT_TRUE(read.missing.empty());
    // Nothing missing and an equal count together mean one entry per field: 28 texts, 5 lists and
    // 6 groups of Form1, plus 3 texts and 1 group of Form2, 43 in all.
    EXPECT_EQ(read.entries.size(), formFields().size());
    // Entries keep the order of the file, so this and the next check pin its first and last
    // values. The number stays text, decimal comma included.
    EXPECT_EQ(read.entries.front(), (cases::Entry{"Form1.Combo1", EntryKind::Text, "1,25"}));
    EXPECT_EQ(read.entries.back(),
              (cases::Entry{"Form2.Option1", EntryKind::Option, "Form2.Option2"}));
}

}  // namespace

namespace {

// The fields that the program takes from the table of fields are the same
// as those the example was written for, whatever their order.
TEST(ExampleCase, HoldsTheFieldsOfTheTable) {
    std::vector<std::string> fromTable;
    for (const cases::Field& field : cases::tarvikCaseFields()) fromTable.push_back(field.key);
    std::vector<std::string> expected;
    for (const cases::Field& field : formFields()) expected.push_back(field.key);
    // Sorting both lists takes the order out of the comparison, while a key that is absent, extra
    // or repeated still makes them differ.
    std::ranges::sort(fromTable);
    std::ranges::sort(expected);
    EXPECT_EQ(fromTable, expected);

    std::ifstream file(EXAMPLE_CASE, std::ios::binary);
    // The comparison above looks at keys only. Reading the example with the program's own table
    // also shows that the kinds and options in it accept the example's values.
    const cases::ReadOutcome outcome = cases::readCase(file, cases::tarvikCaseFields());
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_TRUE(std::get<cases::Case>(outcome).missing.empty());
}

struct FailureCase {
    cases::ReadFailure failure;
    const char* message;
};

class FailureMessage : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureMessage, NamesTheFileAndTheLine) {
    EXPECT_EQ(cases::readFailureText(GetParam().failure, "/home/i/a.tvk"), GetParam().message);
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
                    "Form1.List1"}));

}  // namespace
