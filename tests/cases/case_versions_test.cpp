// SPDX-License-Identifier: GPL-3.0-or-later
// Cases of version 2, which hold the layout window's inputs, beside those of
// version 1, which a Tarvik without the layout wrote and still reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "cases/case_format.h"
#include "cases/tarvik_case.h"

namespace {

using cases::Entry;
using cases::EntryKind;
using cases::ReadError;
using cases::ReadFailure;

// Two text fields that differ in sinceVersion2 alone, so a difference in how the tests below see
// them comes from that flag. It is set by name after the braces, which spares the table the
// members in between.
std::vector<cases::Field> withLayoutTrack() {
    cases::Field track{"Layout.Track", EntryKind::Text};
    track.sinceVersion2 = true;
    return {{"Form1.Text7", EntryKind::Text}, track};
}

const std::vector<cases::Field> fields = withLayoutTrack();

struct Header {
    const char* line;
    std::optional<ReadError> error;
};

class CaseHeader : public testing::TestWithParam<Header> {};

TEST_P(CaseHeader, VersionsUpToTwoAreRead) {
    // The value line is good in both versions, so the header alone decides the outcome.
    const std::string bytes = std::string(GetParam().line) + "\nForm1.Text7 = \"850\"\n";
    const cases::ReadOutcome outcome = cases::readCase(bytes, fields);
    if (!GetParam().error) {
        ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(outcome));
    EXPECT_EQ(std::get<ReadFailure>(outcome), (ReadFailure{*GetParam().error, 1, {}}));
}

// The version is compared as a number: 10 is newer than 2 although it starts with 1. The row of
// twenty nines does not fit in 64 bits and must still count as newer instead of wrapping round or
// failing to parse. A leading zero, a trailing blank or no number at all makes the line no header,
// hence NotACase.
INSTANTIATE_TEST_SUITE_P(Lines, CaseHeader,
                         testing::Values(Header{"Tarvik design case 1", std::nullopt},
                                         Header{"Tarvik design case 2", std::nullopt},
                                         Header{"Tarvik design case 3", ReadError::NewerVersion},
                                         Header{"Tarvik design case 10", ReadError::NewerVersion},
                                         Header{"Tarvik design case 99999999999999999999",
                                                ReadError::NewerVersion},
                                         Header{"Tarvik design case 02", ReadError::NotACase},
                                         Header{"Tarvik design case 0", ReadError::NotACase},
                                         Header{"Tarvik design case 2 ", ReadError::NotACase},
                                         Header{"Tarvik design case", ReadError::NotACase}));

// Both fields are absent, but only Form1.Text7 is listed. A version 1 case could not have held
// Layout.Track, so its absence there tells the user nothing.
TEST(CaseVersions, AValueSinceVersionTwoIsNotNamedMissing) {
    const cases::ReadOutcome outcome = cases::readCase("Tarvik design case 1\n", fields);
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_EQ(std::get<cases::Case>(outcome).missing, std::vector<std::string>{"Form1.Text7"});
}

TEST(CaseVersions, VersionTwoKeepsAListOnOneLine) {
    const std::vector<Entry> entries = {
        {"Form1.Text7", EntryKind::Text, "850"},
        {"Layout.Track", EntryKind::Text, "0 500 прямая\n500\t900 850"}};
    // The second argument picks the header's version; without it the writer uses 1. The line break
    // and the tab inside the list are escaped, so the value still takes one line.
    const std::string bytes = cases::writeCase(entries, 2);
    EXPECT_EQ(bytes,
              "Tarvik design case 2\nForm1.Text7 = \"850\"\n"
              "Layout.Track = \"0 500 прямая\\n500\\t900 850\"\n");
    const cases::ReadOutcome outcome = cases::readCase(bytes, fields);
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_EQ(std::get<cases::Case>(outcome).entries, entries);
}

TEST(CaseVersions, NoSuchVersionIsTheCallersFault) {
    // No entries are passed, so the version is the only thing the writer can object to. 0 and
    // newestCaseVersion + 1 are the nearest values outside the range on either side.
    EXPECT_THROW(cases::writeCase({}, 0), std::invalid_argument);
    EXPECT_THROW(cases::writeCase({}, cases::newestCaseVersion + 1), std::invalid_argument);
}

// Tarvik's own case: the layout's inputs after both forms, written only when
// one of them differs from its initial text.
std::vector<Entry> withLayout(std::string_view control, std::string text) {
    std::vector<Entry> entries = {{"Form1.Text7", EntryKind::Text, "850"}};
    for (Entry entry : cases::initialLayoutEntries()) {
        // A name that matches no input, such as the empty one, leaves them all at their initial
        // texts.
        if (entry.key == control) entry.value = text;
        entries.push_back(std::move(entry));
    }
    return entries;
}

TEST(TarvikCase, InitialLayoutValuesWriteVersionOneWithoutThem) {
    EXPECT_EQ(cases::caseFile(withLayout("", "")), "Tarvik design case 1\nForm1.Text7 = \"850\"\n");
}

TEST(TarvikCase, AnyLayoutValueOfItsOwnWritesVersionTwoWithAllOfThem) {
    for (const char* control : {"Layout.Track", "Layout.Step", "Layout.MinSpan"}) {
        const std::string bytes = cases::caseFile(withLayout(control, "7"));
        // Comparing with the full list shows that one changed input brings the unchanged ones
        // along too. For this the text "7" must differ from the initial text of each of the three
        // controls.
        EXPECT_EQ(bytes, cases::writeCase(withLayout(control, "7"), 2)) << control;
        EXPECT_TRUE(bytes.starts_with("Tarvik design case 2\n"));
    }
    // Typed back to its initial text, the value is no longer the case's own.
    EXPECT_TRUE(
        cases::caseFile(withLayout("Layout.Step", "1")).starts_with("Tarvik design case 1\n"));
}

TEST(TarvikCase, LayoutInputsAreFieldsSinceVersionTwo) {
    const std::vector<cases::Field> all = cases::tarvikCaseFields();
    for (const Entry& input : cases::initialLayoutEntries()) {
        const auto field = std::ranges::find(all, input.key, &cases::Field::key);
        ASSERT_NE(field, all.end()) << input.key;
        EXPECT_TRUE(field->sinceVersion2);
        EXPECT_EQ(field->kind, EntryKind::Text);
    }
    // The loop shows that each layout input carries the flag; the equal count shows that no other
    // field does. A new field since version 2 that is not a layout input would fail here.
    EXPECT_EQ(std::ranges::count_if(all, &cases::Field::sinceVersion2),
              static_cast<std::ptrdiff_t>(cases::initialLayoutEntries().size()));
}

}  // namespace
