// SPDX-License-Identifier: GPL-3.0-or-later
// The warning beside the recommendation, and the tensions of the other choice.
#include <gtest/gtest.h>

#include "feedback/limit_warning.h"
#include "feedback/tension_marks.h"
#include "fields/map_reader.h"
#include "numeric/conversions.h"

namespace {

// Checks two kinds of advice: whether a span exceeds the norm for its number of wires, and whether
// a tension still belongs to the choice it was filled in for. The limit cases are plain pairs of
// texts with the exact message expected. The tension tests record a pick with messengerPicked in
// SetUp, then alter the live forms and let tensionWarning compare the two, so a change has to come
// after the pick is taken.
struct LimitCase {
    const char* span;
    const char* wires;
    const char* warning;
};

class LimitWarning : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitWarning, FollowsTheNumberOfWires) {
    const LimitCase& c = GetParam();
    // The wire count is passed on as text, so that "x" and the blanks around 1 reach the function
    // itself.
    EXPECT_EQ(feedback::limitWarning(numeric::TextToCurrency(c.span), c.wires), c.warning);
}

// The norm itself is still allowed: with one wire 70 passes and 70,0001, one step of a Currency's
// four decimals more, does not. With two wires 75 passes and 75,5 does not. A count of 3 or "x"
// has no norm, so even 90 gives no message.
INSTANTIATE_TEST_SUITE_P(
    Spans, LimitWarning,
    testing::Values(LimitCase{"70", "1", ""},
                    LimitCase{"70,0001", "1", "Пролет 70,0001м больше нормы 70м при 1-ом к/пр"},
                    LimitCase{"72", "2", ""}, LimitCase{"75", "2", ""},
                    LimitCase{"75,5", "2", "Пролет 75,5м больше нормы 75м при 2-х к/пр"},
                    LimitCase{"90", "3", ""}, LimitCase{"90", "x", ""},
                    LimitCase{"90", " 1 ", "Пролет 90м больше нормы 70м при 1-ом к/пр"}));

class Tensions : public testing::Test {
protected:
    void SetUp() override {
        forms.texts = {{"Form1.Option11", "комп"}, {"Form1.Option12", "пол"},
                       {"Form1.List5", "-30"},     {"Form1.Text6", "1600"},
                       {"Form1.Text14", "1500"},   {"Form1.List1", "М-120"},
                       {"Form1.Label24", "М-120"}};
        // The option captioned "пол" is the one the pick records, which is why later messages
        // quote it after the selection has moved.
        forms.selectedOptions = {"Form1.Option12"};
        // Taken last, once the texts and options are in place. The tests then change forms and
        // leave pick as it is.
        pick = feedback::messengerPicked(forms);
    }
    std::string warning(const char* control) const {
        return feedback::tensionWarning(control, pick, forms);
    }

    fields::MapReader forms;
    std::optional<feedback::MessengerPick> pick;
};

TEST_F(Tensions, AMessengerPickIsTold) {
    EXPECT_TRUE(feedback::isMessengerPick(forms));
    // In SetUp the list and Form1.Label24 hold the same text; changing the list alone ends the
    // messenger pick.
    forms.texts["Form1.List1"] = "МФ-100";
    EXPECT_FALSE(feedback::isMessengerPick(forms));
}

TEST_F(Tensions, UnmarkedWhileTheChoiceStands) {
    EXPECT_EQ(warning("Form1.Text6"), "");
    EXPECT_EQ(warning("Form1.Text14"), "");
    // Without a recorded pick there is no earlier choice to compare with.
    EXPECT_EQ(feedback::tensionWarning("Form1.Text6", std::nullopt, forms), "");
}

TEST_F(Tensions, TheOtherSuspensionTypeMarksBoth) {
    forms.selectedOptions = {"Form1.Option11"};
    EXPECT_EQ(warning("Form1.Text6"),
              "Тяжение из каталога для прежнего выбора (подвеска «пол»); выберите несущий "
              "трос снова, и оно заполнится для нынешнего");
    // This message names tmin as well, although Form1.List5 still holds -30: it quotes the whole
    // earlier choice the tension depends on, not just the part that changed.
    EXPECT_EQ(warning("Form1.Text14"),
              "Тяжение из каталога для прежнего выбора (подвеска «пол», tmin «-30»); выберите "
              "несущий трос снова, и оно заполнится для нынешнего");
}

TEST_F(Tensions, AnotherTemperatureRowMarksTensionInWindOnly) {
    forms.texts["Form1.List5"] = "-40";
    EXPECT_EQ(warning("Form1.Text6"), "");
    EXPECT_NE(warning("Form1.Text14"), "");
}

TEST_F(Tensions, ATypedTensionIsTheUsersOwn) {
    forms.selectedOptions = {"Form1.Option11"};
    // No longer the 1600 of the pick, so the text counts as typed. Form1.Text14 still holds its
    // 1500 and stays marked.
    forms.texts["Form1.Text6"] = "1800";
    EXPECT_EQ(warning("Form1.Text6"), "");
    EXPECT_NE(warning("Form1.Text14"), "");
}

}  // namespace
