// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/read_snapshot.h"

#include <gtest/gtest.h>

#include "fields/field_table.h"
#include "fields/map_reader.h"
#include "spantable/table.h"

namespace {

namespace form1 = fields::form1;

// The radius is there to be left unread by snapshotOfReads; the wind speed and the option are the
// two things it reads.
fields::MapReader someForms() {
    fields::MapReader forms;
    forms.texts = {{std::string(form1::kRadius), "0"}, {std::string(form1::kWindSpeed), "25"}};
    forms.selectedOptions = {std::string(form1::kSemiCompensated)};
    return forms;
}

// Reads one text and one option through the recorder, so the snapshot covers just these two. It is
// returned by value and used after the recorder is gone.
spantable::ReadSnapshot snapshotOfReads(const fields::Reader& forms) {
    const spantable::RecordingReader recording(forms);
    EXPECT_EQ(recording.text(form1::kWindSpeed), "25");
    EXPECT_TRUE(recording.selected(form1::kSemiCompensated));
    return recording.snapshot();
}

// stillHolds compares the recorded reads with the forms as they are when it is called.
TEST(ReadSnapshot, HoldsWhileTheFormsHoldWhatWasRead) {
    fields::MapReader forms = someForms();
    const spantable::ReadSnapshot snapshot = snapshotOfReads(forms);
    EXPECT_TRUE(snapshot.stillHolds(forms));
    // A field that was not read may change.
    forms.texts[std::string(form1::kRadius)] = "500";
    EXPECT_TRUE(snapshot.stillHolds(forms));
}

// "25,0" is the same number as "25", yet the snapshot fails: texts are compared as typed, not by
// value.
TEST(ReadSnapshot, FailsOnAChangedText) {
    fields::MapReader forms = someForms();
    const spantable::ReadSnapshot snapshot = snapshotOfReads(forms);
    forms.texts[std::string(form1::kWindSpeed)] = "25,0";
    EXPECT_FALSE(snapshot.stillHolds(forms));
}

// Clearing the set turns the option that was read as selected into one that is not.
TEST(ReadSnapshot, FailsOnAChangedOption) {
    fields::MapReader forms = someForms();
    const spantable::ReadSnapshot snapshot = snapshotOfReads(forms);
    forms.selectedOptions.clear();
    EXPECT_FALSE(snapshot.stillHolds(forms));
}

// The sweep reads the design's inputs through the reader it is given, results not.
TEST(ReadSnapshot, RecordsTheInputsOfASweepButNoResult) {
    fields::MapReader forms = someForms();
    const spantable::RecordingReader recording(forms);
    // The returned table is ignored; the call is made for the reads it leaves in the recorder, so
    // the snapshot has to be taken after it.
    spantable::computeTable(recording, "прямая 500", "");
    const spantable::ReadSnapshot snapshot = recording.snapshot();
    // Neither this field nor the ice wall is in someForms, so setting one changes what a reader
    // gets for it. The snapshot still holds, which shows that the sweep did not read this result
    // through the recorder.
    forms.texts[std::string(fields::form2::kSpanWith)] = "999";
    EXPECT_TRUE(snapshot.stillHolds(forms));
    // The changes add up in the same forms. As the snapshot held after the first one, the failure
    // now comes from the ice wall alone, and it shows that a field absent at the time of reading
    // is recorded too.
    forms.texts[std::string(fields::form2::kIceWall)] = "15";
    EXPECT_FALSE(snapshot.stillHolds(forms));
}

}  // namespace
