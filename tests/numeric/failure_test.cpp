// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace numeric {
namespace {

// Pins the exact Russian sentence a Failure gives its user, and the fields behind it. The table
// builds failures through the conversion and arithmetic factories, some renamed afterwards with
// inField, and compares both message() and what() with the expected text. Separate tests check
// that renaming leaves kind and text alone and that the listed arithmetic errors have distinct
// wordings.
struct MessageCase {
    const char* name;
    Failure failure;
    const char* message;
};

class FailureMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(FailureMessage, RussianSentence) {
    EXPECT_EQ(GetParam().failure.message(), GetParam().message);
    // The std::string makes this a comparison of characters; two plain character pointers would be
    // compared by address.
    EXPECT_EQ(std::string(GetParam().failure.what()), GetParam().message);
}

// A text of blanks is reported like an empty one. inField puts the field into a conversion
// message, but an arithmetic message goes on naming its operation: "умножение" stays although
// "Text13" was set.
INSTANTIATE_TEST_SUITE_P(
    Table, FailureMessage,
    testing::Values(
        MessageCase{"FieldWithText", Failure::conversion("1,2,3", "пролёт"),
                    "в поле «пролёт» нет числа: \"1,2,3\""},
        MessageCase{"EmptyField", Failure::conversion("", "пролёт"), "поле «пролёт» не заполнено"},
        MessageCase{"BlankField", Failure::conversion("  ", "пролёт"),
                    "поле «пролёт» не заполнено"},
        MessageCase{"TextWithoutField", Failure::conversion("abc"),
                    "текст \"abc\" не является числом"},
        MessageCase{"EmptyWithoutField", Failure::conversion(""), "число не задано"},
        MessageCase{"FieldNamedLater", Failure::conversion("x").inField("Text13"),
                    "в поле «Text13» нет числа: \"x\""},
        MessageCase{"Arithmetic", Failure::arithmetic(ArithmeticError::DivisionByZero, "деление"),
                    "ошибка вычисления: деление на ноль (деление)"},
        MessageCase{"ArithmeticKeepsOperation",
                    Failure::arithmetic(ArithmeticError::Overflow, "умножение").inField("Text13"),
                    "ошибка вычисления: переполнение (умножение)"},
        MessageCase{"ArithmeticWithoutOperation",
                    Failure::arithmetic(ArithmeticError::CurrencyRange, ""),
                    "ошибка вычисления: число вне допустимого диапазона"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailureFields, InFieldKeepsTheRest) {
    // The failure already has a subject, so this covers replacement: "Text7" gives way to "Text8",
    // while the cases above start without a field.
    const Failure named = Failure::conversion("1e", "Text7").inField("Text8");
    EXPECT_EQ(named.kind(), FailureKind::Conversion);
    EXPECT_EQ(named.subject(), "Text8");
    EXPECT_EQ(named.text(), "1e");
}

TEST(Describe, EveryErrorHasItsOwnWording) {
    // A set drops duplicates, so two errors sharing a wording would leave fewer than six entries.
    std::set<std::string> wordings;
    for (const ArithmeticError error :
         {ArithmeticError::DivisionByZero, ArithmeticError::NegativeBase,
          ArithmeticError::NonPositiveLogarithm, ArithmeticError::Overflow,
          ArithmeticError::InvalidOperation, ArithmeticError::CurrencyRange}) {
        const std::string wording = describe(error);
        EXPECT_FALSE(wording.empty());
        wordings.insert(wording);
    }
    // The count matches the list in the loop, which is written by hand: an enumerator added to
    // ArithmeticError is covered once it is added there and this number raised.
    EXPECT_EQ(wordings.size(), 6u);
}

}  // namespace
}  // namespace numeric
