// SPDX-License-Identifier: GPL-3.0-or-later
// Which results still match the data they were computed from.
#include "feedback/result_freshness.h"

#include <gtest/gtest.h>

#include "fields/map_reader.h"

namespace {

using feedback::ResultState;

// Checks how ResultFreshness tells an absent, a current, a stale and a typed result apart. run
// puts a step's writes into the forms and then reports the same writes together with those forms;
// state asks for the verdict on the forms as they are now. The tests therefore change texts or
// options between the two calls. Results are linked as well: one of a later step can go stale
// through a result of an earlier step.
class Freshness : public testing::Test {
protected:
    void SetUp() override {
        forms.texts = {{"Form1.Text12", "0,5"}, {"Form1.Text7", "0"}, {"Form2.Text2", "20"}};
        forms.selectedOptions = {"Form1.Option1", "Form1.Option7", "Form1.Option11"};
    }
    // A step "writes" its results as a form would, then is told that it ran.
    void run(span::Step step, const fields::Writes& writes) {
        // The writes go in first, because computed is handed the forms as they stand after the
        // step. In the other order it would see the texts from before it.
        forms.apply(writes);
        freshness.computed(step, writes, forms);
    }
    ResultState state(const char* result) const { return freshness.state(result, forms); }

    fields::MapReader forms;
    feedback::ResultFreshness freshness;
};

TEST_F(Freshness, AnEmptyResultIsNone) { EXPECT_EQ(state("Form2.Text14"), ResultState::None); }

TEST_F(Freshness, AResultGoesStaleWithItsInputAndBackWithTheSameText) {
    // A step's writes can hold more than texts; the enabling of a button is passed along and does
    // not disturb the verdict on the result.
    run(span::Step::Preliminary,
        {fields::setText("Form2.Text14", "78,0464"), fields::setEnabled("Form2.Command3", true)});
    EXPECT_EQ(state("Form2.Text14"), ResultState::Current);
    forms.texts["Form1.Text12"] = "0,55";
    EXPECT_EQ(state("Form2.Text14"), ResultState::Stale);
    EXPECT_TRUE(freshness.anyStale(forms));
    // No second run is needed. Nobody tells freshness about edits, so it has to find out by
    // comparing the texts at each question.
    forms.texts["Form1.Text12"] = "0,5";
    EXPECT_EQ(state("Form2.Text14"), ResultState::Current);
    EXPECT_FALSE(freshness.anyStale(forms));
}

TEST_F(Freshness, AnInputTheStepDoesNotReadChangesNothing) {
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    forms.texts["Form2.Text2"] = "25";  // the ice wall: read by the ice loads only
    EXPECT_EQ(state("Form2.Text14"), ResultState::Current);
}

TEST_F(Freshness, AnOptionItsFormulasUseMakesItStale) {
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    forms.selectedOptions = {"Form1.Option1", "Form1.Option7", "Form1.Option12"};
    EXPECT_EQ(state("Form2.Text14"), ResultState::Current);  // the suspension: not its choice
    // Form1.Option11 is back, so the only difference from the computed state is Form1.Option2 in
    // place of Form1.Option1.
    forms.selectedOptions = {"Form1.Option2", "Form1.Option7", "Form1.Option11"};
    EXPECT_EQ(state("Form2.Text14"), ResultState::Stale);
}

TEST_F(Freshness, AResultTypedOverIsTypedAndItsLaterResultsStale) {
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    run(span::Step::WithMessenger, {fields::setText("Form2.Text22", "79,1")});
    // Differs from the 78,0464 that the step wrote, so the field counts as typed. Form2.Text22 was
    // computed while the old value stood there and no longer matches.
    forms.texts["Form2.Text14"] = "80";
    EXPECT_EQ(state("Form2.Text14"), ResultState::Typed);
    EXPECT_EQ(state("Form2.Text22"), ResultState::Stale);
    // Its button runs again: both are current once the later one runs too.
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    EXPECT_EQ(state("Form2.Text14"), ResultState::Current);
    // Current without another WithMessenger run, since the preliminary step wrote the same 78,0464
    // that this result was computed from.
    EXPECT_EQ(state("Form2.Text22"), ResultState::Current);
}

TEST_F(Freshness, ALaterResultIsStaleWhileAnEarlierOneIs) {
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    run(span::Step::WithMessenger, {fields::setText("Form2.Text22", "79,1")});
    forms.selectedOptions = {"Form1.Option1", "Form1.Option8", "Form1.Option11"};  // "<1"
    // The texts of both results are untouched; the changed option alone outdates them.
    EXPECT_EQ(state("Form2.Text14"), ResultState::Stale);
    EXPECT_EQ(state("Form2.Text22"), ResultState::Stale);
}

TEST_F(Freshness, TheClearanceSpanDoesNotFollowTheSpanWithTheMessenger) {
    // set keeps the texts from SetUp, which assigning a new list would empty.
    forms.texts.set({{"Form2.Text8", "1"}, {"Form2.Text9", "2"}, {"Form2.Text22", "79,1"}});
    run(span::Step::Check,
        {fields::setText("Form2.Text10", "1"), fields::setText("Form2.Label11", "Выбрать 1м …")});
    // Both results come from the same step, but only the label depends on this text. What a result
    // reads is thus told apart within one step.
    forms.texts["Form2.Text22"] = "60";
    EXPECT_EQ(state("Form2.Text10"), ResultState::Current);
    EXPECT_EQ(state("Form2.Label11"), ResultState::Stale);
}

TEST_F(Freshness, AnEmptiedResultIsNoResult) {
    run(span::Step::Preliminary, {fields::setText("Form2.Text14", "78,0464")});
    forms.texts["Form1.Text12"] = "0,55";
    // The changed input would make a filled result stale. Being empty takes precedence, and
    // anyStale must not count the field either.
    forms.texts["Form2.Text14"] = "";  // a case opened: the results are emptied
    EXPECT_EQ(state("Form2.Text14"), ResultState::None);
    EXPECT_FALSE(freshness.anyStale(forms));
}

TEST_F(Freshness, AResultNeverComputedButFilledIsTyped) {
    // No run has written this control, so there is no computed text it could match.
    forms.texts["Form2.Text13"] = "0,5";
    EXPECT_EQ(state("Form2.Text13"), ResultState::Typed);
}

}  // namespace
