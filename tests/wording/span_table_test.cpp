// SPDX-License-Identifier: GPL-3.0-or-later
// A span table's cell as every edge shows it: its text as it is, a missing
// value's reason in the short words of the table.
#include "wording/span_table.h"

#include <gtest/gtest.h>

#include <string>

#include "fields/map_reader.h"

namespace {

using numeric::ArithmeticError;
using numeric::Failure;

// One cell and the text expected for it. The rows cover the three kinds of content used here:
// ready text, spantable::NoSpanLimit and a Failure.
struct CellCase {
    const char* name;
    // Ready text is expected back unchanged, including the empty string, which must not be
    // replaced by a reason.
    spantable::Cell cell;
    bool semiCompensated;  // "пол" selected, "комп" otherwise
    std::string shown;
};

// Has to share a namespace with CellCase for GoogleTest to find it; it then reports a failing row
// by name.
void PrintTo(const CellCase& row, std::ostream* out) { *out << row.name; }

class CellWording : public testing::TestWithParam<CellCase> {};

// A Failure in a cell is expected in its brief form, without the window, the group or the rejected
// input: "x" in Form1.Text6 gives just «Не число в поле «К/То, кгс»».
TEST_P(CellWording, ShowsTheTableText) {
    const CellCase& row = GetParam();
    fields::MapReader forms;
    // The selection matters to cells that name a field whose caption depends on it, as the
    // Form1.Text6 row shows.
    forms.selectedOptions = {row.semiCompensated ? "Form1.Option12" : "Form1.Option11"};
    EXPECT_EQ(wording::cellText(row.cell, forms), row.shown);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CellWording, testing::Values(
    CellCase{"Number", std::string("62,5"), false, "62,5"},
    CellCase{"Straight", std::string("прямая"), false, "прямая"},
    CellCase{"Empty", std::string(), false, ""},
    CellCase{"NoLimit", spantable::NoSpanLimit{}, false, "к-во проводов не 1 и не 2"},
    CellCase{"BlankField", Failure::conversion("", "Form1.Text1"), false,
             "Поле «h, мм» не заполнено"},
    CellCase{"FieldNamedAsTheFormsHoldIt", Failure::conversion("x", "Form1.Text6"), true,
             "Не число в поле «К/То, кгс»"},
    CellCase{"Arithmetic",
             Failure::arithmetic(ArithmeticError::DivisionByZero, "K/R (радиус кривой)"), false,
             "деление на ноль"}),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(RowTexts, WordsEveryCellOfEveryRow) {
    // Just the rows are filled in, as they are what the expected texts below are compared with.
    spantable::Table table;
    // Two different kinds of cell in each row, so a result with rows and columns swapped, or with
    // one kind skipped, would not match.
    table.rows = {{std::string("300"), Failure::conversion("", "Form1.Text1")},
                  {std::string("прямая"), spantable::NoSpanLimit{}}};
    // No option is selected here, and the caption «h, мм» of Form1.Text1 is still expected to be
    // found.
    const fields::MapReader forms;
    const std::vector<std::vector<std::string>> expected{{"300", "Поле «h, мм» не заполнено"},
                                                         {"прямая", "к-во проводов не 1 и не 2"}};
    // Compares the nested vectors whole, so the number of rows, the number of cells in each and
    // their order are checked along with the words.
    EXPECT_EQ(wording::rowTexts(table, forms), expected);
}

}  // namespace
