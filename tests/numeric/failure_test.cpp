// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeric/failure.h"

#include <gtest/gtest.h>

#include <string>

namespace numeric {
namespace {

// Builds failures through their factories and checks which fields come back: `inField` swaps the
// subject of a conversion failure but keeps its kind and text, while an arithmetic failure passes
// through it unchanged.
TEST(FailureFields, InFieldKeepsTheRest) {
    const Failure named = Failure::conversion("1e", "Text7").inField("Text8");
    EXPECT_EQ(named.kind(), FailureKind::Conversion);
    EXPECT_EQ(named.subject(), "Text8");
    EXPECT_EQ(named.text(), "1e");
}

TEST(FailureFields, InFieldLeavesAnArithmeticFailureAsItIs) {
    const Failure named =
        Failure::arithmetic(ArithmeticError::Overflow, "умножение").inField("Text13");
    EXPECT_EQ(named.kind(), FailureKind::Arithmetic);
    EXPECT_EQ(named.error(), ArithmeticError::Overflow);
    EXPECT_EQ(named.subject(), "умножение");
}

TEST(FailureFields, OutOfRangeIsAConversion) {
    const Failure failure = Failure::outOfRange("1e300", "Text7");
    EXPECT_EQ(failure.kind(), FailureKind::Conversion);
    EXPECT_TRUE(failure.outOfRange());
    // The same text gives false here: the factory called sets the flag, not the number's size.
    EXPECT_FALSE(Failure::conversion("1e300", "Text7").outOfRange());
}

}  // namespace
}  // namespace numeric
