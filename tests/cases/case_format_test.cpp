// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases/case_format.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using cases::Entry;
using cases::EntryKind;
using cases::ReadError;
using cases::ReadFailure;

// A text box's limit, as the forms' text boxes have it.
constexpr std::size_t textBox = 32767;

// The form the reader is checked against in most tests of this file: one field of each kind, plus
// a second text. A field's braces hold its key, its kind, the option names of its group, the rows
// of its list and its text limit. Form1.Label22 leaves the limit out, which LabelHasNoLimit relies
// on. The order matters too, because the reader names missing keys in this order, not in that of
// the case.
const std::vector<cases::Field> fields = {
    {"Form1.Text7", EntryKind::Text, {}, {}, textBox},
    {"Form1.Label22", EntryKind::Text},
    {"Form1.List1", EntryKind::Row, {}, {"МФ-100", "М-120"}},
    {"Form1.Option1", EntryKind::Option, {"Form1.Option1", "Form1.Option2"}},
    {"Form2.Text2", EntryKind::Text, {}, {}, textBox},
};

// Reads bytes that the test expects to be good. ADD_FAILURE marks the test failed but lets it run
// on, so a refusal hands back an empty Case and the caller's comparisons then fail as well. The
// fatal FAIL() would not compile here, since it returns without a value.
cases::Case readOrFail(std::string_view bytes) {
    cases::ReadOutcome outcome = cases::readCase(bytes, fields);
    if (const auto* failure = std::get_if<ReadFailure>(&outcome)) {
        ADD_FAILURE() << "line " << failure->line << " refused";
        return {};
    }
    // Reached only when the outcome holds a Case. Moving the variant into std::get yields an
    // rvalue, so the entries are moved out rather than copied.
    return std::get<cases::Case>(std::move(outcome));
}

// ---- round trips: every text comes back exactly, on one line of its own ----

struct RoundTrip {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // The value in memory. A std::string rather than a C string, because the Nul row holds a zero
    // byte and must give its length of 3 explicitly.
    std::string text;
    std::string line;  // how the writer spells the text
};

// Both tests below run over the same table, so each text is tried as the content of a text field
// and as the selected row of a list.
class CaseRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(CaseRoundTrip, TextComesBackExactly) {
    const RoundTrip& row = GetParam();
    const std::vector<Entry> entries = {{"Form1.Text7", EntryKind::Text, row.text}};
    const std::string bytes = cases::writeCase(entries);
    // Comparing the bytes as well as the entries read back pins the spelling itself. A writer and
    // reader that changed their escapes together would still round-trip, but would no longer agree
    // with cases already saved.
    EXPECT_EQ(bytes, "Tarvik design case 1\nForm1.Text7 = " + row.line + "\n");
    const cases::Case read = readOrFail(bytes);
    EXPECT_EQ(read.entries, entries);
}

TEST_P(CaseRoundTrip, SelectedRowComesBackExactly) {
    const std::vector<Entry> entries = {{"Form1.List1", EntryKind::Row, GetParam().text}};
    const std::string bytes = cases::writeCase(entries);
    EXPECT_EQ(bytes, "Tarvik design case 1\nForm1.List1 = row " + GetParam().line + "\n");
    // A row is accepted only if the list holds it, so the table above would refuse nearly all of
    // these texts with NotInList. This list holds the row under test, and a second one so that
    // there is something to choose from.
    const std::vector<cases::Field> listOfThatRow = {
        {"Form1.List1", EntryKind::Row, {}, {"М-120", GetParam().text}}};
    const cases::ReadOutcome outcome = cases::readCase(bytes, listOfThatRow);
    // std::get throws on the wrong alternative, so the test has to stop here if the reader refused
    // the bytes.
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_EQ(std::get<cases::Case>(outcome).entries, entries);
}

INSTANTIATE_TEST_SUITE_P(
    AwkwardTexts, CaseRoundTrip,
    testing::Values(RoundTrip{"Number", "850", R"("850")"}, RoundTrip{"Empty", "", R"("")"},
                    RoundTrip{"LeadingAndTrailingBlanks", "  0,4 ", R"("  0,4 ")"},
                    RoundTrip{"OnlyBlanks", "   ", R"("   ")"},
                    RoundTrip{"Cyrillic", "кривая МФ-100", R"("кривая МФ-100")"},
                    RoundTrip{"NotANumber", "Text19", R"("Text19")"},
                    RoundTrip{"EqualsAndHash", "a = b # c", R"("a = b # c")"},
                    RoundTrip{"StartsWithHash", "#1", R"("#1")"},
                    RoundTrip{"Quotes", R"("x" y")", R"("\"x\" y\"")"},
                    RoundTrip{"Backslashes", R"(C:\n\)", R"("C:\\n\\")"},
                    RoundTrip{"EscapeLookalike", R"(\u0041)", R"("\\u0041")"},
                    RoundTrip{"LineBreaks", "a\nb\r\nc\rd", R"("a\nb\r\nc\rd")"},
                    RoundTrip{"Tab", "\t1\t", R"("\t1\t")"},
                    RoundTrip{"Nul", std::string("a\0b", 3), R"("a\u0000b")"},
                    RoundTrip{"OtherControls", "\x01\x1B\x1F\x7F", R"("\u0001\u001B\u001F\u007F")"},
                    RoundTrip{"C1ControlNextLine", "a\xC2\x85z", R"("a\u0085z")"},
                    RoundTrip{"LineAndParagraphSeparators", "\xE2\x80\xA8\xE2\x80\xA9",
                              R"("\u2028\u2029")"},
                    RoundTrip{"ByteOrderMark", "\xEF\xBB\xBFx", R"("\uFEFFx")"},
                    RoundTrip{"Percent", "75%", R"("75%")"},
                    RoundTrip{"OutsideTheBasicPlane", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
                    RoundTrip{"KeywordsInside", "row option", R"("row option")"}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// The entries are deliberately not in the order of the field table: the writer keeps the caller's
// order and the reader returns that of the case. An option is written as a bare control name,
// while a row is quoted like a text, so an empty row stays visible as "".
TEST(CaseWriter, WritesEachKindOnItsOwnLineInOrder) {
    const std::vector<Entry> entries = {
        {"Form1.Text7", EntryKind::Text, "850"},
        {"Form1.Option1", EntryKind::Option, "Form1.Option2"},
        {"Form1.List1", EntryKind::Row, ""},
        {"Form1.Label22", EntryKind::Text, "МФ-100"},
    };
    const std::string bytes = cases::writeCase(entries);
    EXPECT_EQ(bytes,
              "Tarvik design case 1\n"
              "Form1.Text7 = \"850\"\n"
              "Form1.Option1 = option Form1.Option2\n"
              "Form1.List1 = row \"\"\n"
              "Form1.Label22 = \"МФ-100\"\n");
    const cases::Case read = readOrFail(bytes);
    EXPECT_EQ(read.entries, entries);
    // A field without a line is no failure. The case is read and the key is only listed, here the
    // one field that was not written.
    EXPECT_EQ(read.missing, std::vector<std::string>{"Form2.Text2"});
}

// Keys and option names stand unquoted on their line, so a blank in them or an empty key would
// give a line the reader cannot split again. The last call passes a byte that never occurs in
// UTF-8, which the reader would refuse as NotUtf8. In each call the writer throws instead of
// producing such a case.
TEST(CaseWriter, RefusesWhatItCannotWriteOnOneLine) {
    EXPECT_THROW(cases::writeCase({{"Form1.Text 7", EntryKind::Text, ""}}), std::invalid_argument);
    EXPECT_THROW(cases::writeCase({{"", EntryKind::Text, ""}}), std::invalid_argument);
    EXPECT_THROW(cases::writeCase({{"Form1.Option1", EntryKind::Option, "x y"}}),
                 std::invalid_argument);
    EXPECT_THROW(cases::writeCase({{"Form1.Text7", EntryKind::Text, "\xFF"}}),
                 std::invalid_argument);
}

TEST(CaseReader, AnEmptyCaseMissesEveryField) {
    const cases::Case read = readOrFail("Tarvik design case 1\n");
    EXPECT_TRUE(read.entries.empty());
    EXPECT_EQ(read.missing, (std::vector<std::string>{"Form1.Text7", "Form1.Label22", "Form1.List1",
                                                      "Form1.Option1", "Form2.Text2"}));
}

// What a person may do to a file by hand and still have it read.
TEST(CaseReader, TakesHandWrittenLayout) {
    // Covers, in turn, a byte order mark before the header, mixed CRLF and LF endings, a comment,
    // empty and blank-only lines, blanks or tabs around the key, the '=' and the keyword,
    // lower-case hex digits in an escape, and a last line without a line break. The entries are
    // expected in the order of the lines, with Form2.Text2 ahead of Form1.Label22.
    const cases::Case read = readOrFail(
        "\xEF\xBB\xBFTarvik design case 1\r\n"
        "# a curve of 850 m\r\n"
        "\r\n"
        "   \t\n"
        "  Form1.Text7=\"850\"  \r\n"
        "Form1.Option1\t=\toption\tForm1.Option2\n"
        "Form1.List1 =   row   \"М-120\"\n"
        "Form2.Text2 = \"\\u00e9\\u0041\"\n"
        "Form1.Label22 = \"без перевода строки\"");
    EXPECT_EQ(read.entries, (std::vector<Entry>{
                                {"Form1.Text7", EntryKind::Text, "850"},
                                {"Form1.Option1", EntryKind::Option, "Form1.Option2"},
                                {"Form1.List1", EntryKind::Row, "М-120"},
                                {"Form2.Text2", EntryKind::Text, "éA"},
                                {"Form1.Label22", EntryKind::Text, "без перевода строки"},
                            }));
    EXPECT_TRUE(read.missing.empty());
}

// ---- what the controls take ----

// `count` times the UTF-8 character.
std::string repeated(std::string_view character, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += character;
    return text;
}

// One line that has to be accepted, with the entry it should give. The test puts the header before
// it and the line break after it.
struct Taken {
    const char* name;
    std::string line;
    Entry entry;
};

class CaseTaken : public testing::TestWithParam<Taken> {};

TEST_P(CaseTaken, AsTheControlTakesIt) {
    const cases::Case read = readOrFail("Tarvik design case 1\n" + GetParam().line + "\n");
    EXPECT_EQ(read.entries, std::vector<Entry>{GetParam().entry});
}

// The text limit counts UTF-16 code units, not bytes or characters. In PairsUpToTheLimit, 32767 /
// 2 gives 16383 characters of two units each, 32766 in all, and the Cyrillic letter brings it to
// exactly 32767, although the text takes 65534 bytes. NoRowSelected shows that an empty row is
// taken although the list has no such row. The last text is split into two literals because \xBF31
// would be parsed as one hex escape.
INSTANTIATE_TEST_SUITE_P(
    Limits, CaseTaken,
    testing::Values(
        Taken{"TextOfTheWholeLimit",
              "Form1.Text7 = \"" + std::string(textBox, '7') + "\"",
              {"Form1.Text7", EntryKind::Text, std::string(textBox, '7')}},
        // 32 766 code units of pairs and one of a Cyrillic letter.
        Taken{"PairsUpToTheLimit",
              "Form2.Text2 = \"" + repeated("\xF0\x9F\x98\x80", textBox / 2) + "ж\"",
              {"Form2.Text2", EntryKind::Text, repeated("\xF0\x9F\x98\x80", textBox / 2) + "ж"}},
        Taken{"LabelHasNoLimit",
              "Form1.Label22 = \"" + std::string(40000, 'x') + "\"",
              {"Form1.Label22", EntryKind::Text, std::string(40000, 'x')}},
        Taken{"NoRowSelected", "Form1.List1 = row \"\"", {"Form1.List1", EntryKind::Row, ""}},
        Taken{"SecondRow", "Form1.List1 = row \"М-120\"", {"Form1.List1", EntryKind::Row, "М-120"}},
        Taken{"ByteOrderMarkAtTheStartOfAText",
              "Form1.Text7 = \"\\uFEFF31\"",
              {"Form1.Text7", EntryKind::Text,
               "\xEF\xBB\xBF"
               "31"}}),
    [](const testing::TestParamInfo<Taken>& info) { return std::string(info.param.name); });

// ---- failures: what and on which line ----

struct Refusal {
    const char* name;
    // The whole content of the case, header included, unlike the single line of Taken.
    std::string bytes;
    // Error, line, key and refused value. Rows that give three members leave the value empty, so
    // the comparison also checks that no value is reported where none is expected.
    ReadFailure failure;
};

class CaseRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(CaseRefusal, NamesTheLine) {
    const cases::ReadOutcome outcome = cases::readCase(GetParam().bytes, fields);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(outcome));
    EXPECT_EQ(std::get<ReadFailure>(outcome), GetParam().failure);
}

const std::string header = "Tarvik design case 1\n";
const std::string text7 = "Form1.Text7 = \"1\"\n";

INSTANTIATE_TEST_SUITE_P(
    Failures, CaseRefusal,
    testing::Values(
        Refusal{"EmptyFile", "", {ReadError::NotACase, 1, ""}},
        Refusal{"Script", "set Form1.Text7 1\n", {ReadError::NotACase, 1, ""}},
        Refusal{"HeaderInCapitals", "TARVIK DESIGN CASE 1\n", {ReadError::NotACase, 1, ""}},
        Refusal{"HeaderWithTrailingBlank", "Tarvik design case 1 \n", {ReadError::NotACase, 1, ""}},
        Refusal{"VersionZero", "Tarvik design case 0\n", {ReadError::NotACase, 1, ""}},
        Refusal{"VersionLeadingZero", "Tarvik design case 01\n", {ReadError::NotACase, 1, ""}},
        Refusal{"VersionNotANumber", "Tarvik design case 2a\n", {ReadError::NotACase, 1, ""}},
        Refusal{"BinaryHeader", "\xFF\xFE\x00T", {ReadError::NotACase, 1, ""}},
        Refusal{"Version3", "Tarvik design case 3\n" + text7, {ReadError::NewerVersion, 1, ""}},
        Refusal{"HugeVersion",
                "Tarvik design case 123456789012345678901234567890\n",
                {ReadError::NewerVersion, 1, ""}},
        Refusal{"Latin1Text",
                header + text7 + "Form1.Label22 = \"\xEF\xE5\xF0\xE5\xE3\xEE\xED\"\n",
                {ReadError::NotUtf8, 3, ""}},
        Refusal{"OverlongSlash", header + "# \xC0\xAF\n", {ReadError::NotUtf8, 2, ""}},
        Refusal{"EncodedSurrogate",
                header + "Form1.Text7 = \"\xED\xA0\x80\"\n",
                {ReadError::NotUtf8, 2, ""}},
        Refusal{
            "CutSequenceAtTheEnd", header + "Form1.Text7 = \"\xD0", {ReadError::NotUtf8, 2, ""}},
        Refusal{"NoEquals", header + "Form1.Text7 \"1\"\n", {ReadError::UnreadableLine, 2, ""}},
        Refusal{"NoKey", header + "= \"1\"\n", {ReadError::UnreadableLine, 2, ""}},
        Refusal{"UnquotedText", header + "Form1.Text7 = 1\n", {ReadError::UnreadableLine, 2, ""}},
        Refusal{
            "NoClosingQuote", header + "Form1.Text7 = \"1\n", {ReadError::UnreadableLine, 2, ""}},
        Refusal{"TextAfterTheQuote",
                header + "Form1.Text7 = \"1\" 2\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"CommentAfterTheValue",
                header + "Form1.Text7 = \"1\" # r\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"UnknownEscape",
                header + "Form1.Text7 = \"\\x41\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"ShortCodeEscape",
                header + "Form1.Text7 = \"\\u41\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"SurrogateEscape",
                header + "Form1.Text7 = \"\\uD800\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"BackslashAtTheEnd",
                header + "Form1.Text7 = \"\\\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"RawTabInText",
                header + "Form1.Text7 = \"a\tb\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"RawCarriageReturnInText",
                header + "Form1.Text7 = \"a\rb\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"RowWithoutBlank",
                header + "Form1.List1 = row\"x\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"OptionWithoutName",
                header + "Form1.Option1 = option\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"UnknownKind",
                header + "Form1.List1 = item \"x\"\n",
                {ReadError::UnreadableLine, 2, ""}},
        Refusal{"UnknownKey",
                header + text7 + "Form1.Text99 = \"1\"\n",
                {ReadError::UnknownKey, 3, "Form1.Text99"}},
        Refusal{"KeyOfAnotherCase",
                header + "Form3.Text7 = \"1\"\n",
                {ReadError::UnknownKey, 2, "Form3.Text7"}},
        Refusal{"KeyInOtherCase",
                header + "form1.text7 = \"1\"\n",
                {ReadError::UnknownKey, 2, "form1.text7"}},
        Refusal{"DuplicateKey",
                header + text7 + "# again\n" + text7,
                {ReadError::DuplicateKey, 4, "Form1.Text7"}},
        Refusal{"TextForAList",
                header + "Form1.List1 = \"М-120\"\n",
                {ReadError::WrongKind, 2, "Form1.List1"}},
        Refusal{"RowForAText",
                header + "Form1.Text7 = row \"1\"\n",
                {ReadError::WrongKind, 2, "Form1.Text7"}},
        Refusal{"OptionOfAnotherGroup",
                header + "Form1.Option1 = option Form1.Option3\n",
                {ReadError::WrongKind, 2, "Form1.Option1"}},
        Refusal{"TextForAnOptionGroup",
                header + "Form1.Option1 = \"Form1.Option2\"\n",
                {ReadError::WrongKind, 2, "Form1.Option1"}},
        Refusal{"RowNotInTheList",
                header + "Form1.List1 = row \"XYZ-999\"\n",
                {ReadError::NotInList, 2, "Form1.List1", "XYZ-999"}},
        Refusal{"RowInOtherCase",
                header + "Form1.List1 = row \"м-120\"\n",
                {ReadError::NotInList, 2, "Form1.List1", "м-120"}},
        Refusal{"RowWithATrailingBlank",
                header + text7 + "Form1.List1 = row \"М-120 \"\n",
                {ReadError::NotInList, 3, "Form1.List1", "М-120 "}},
        Refusal{"TextOneOverTheLimit",
                header + "Form1.Text7 = \"" + std::string(textBox + 1, '7') + "\"\n",
                {ReadError::TooLong, 2, "Form1.Text7"}},
        Refusal{"EscapedTextOverTheLimit",
                header + "Form2.Text2 = \"" + repeated("\\t", textBox + 1) + "\"\n",
                {ReadError::TooLong, 2, "Form2.Text2"}},
        // 16 384 characters beyond U+FFFF take 32 768 code units.
        Refusal{
            "PairsOverTheLimit",
            header + "Form2.Text2 = \"" + repeated("\xF0\x9F\x98\x80", textBox / 2 + 1) + "\"\n",
            {ReadError::TooLong, 2, "Form2.Text2"}},
        Refusal{"FirstFailureWins",
                header + "Form1.Text99 = \"1\"\nbroken\n",
                {ReadError::UnknownKey, 2, "Form1.Text99"}},
        Refusal{"TooLarge",
                header + "# " + std::string(cases::maxCaseSize, 'x') + "\n",
                {ReadError::TooLarge, 0, ""}}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// ---- the size limit of a stream ----

// A stream of endless comment lines that counts what is taken from it.
class EndlessCase : public std::streambuf {
public:
    // What the reader has taken out of the stream.
    std::size_t consumed() const { return taken_ - static_cast<std::size_t>(egptr() - gptr()); }

protected:
    // Called when the buffer is used up, and never reports the end of the stream. The reader
    // therefore stops only by its own limit; one that read to the end first would not return.
    int_type underflow() override {
        // Only the first block starts with the header, which keeps the source a proper case in all
        // but its size. Every later byte is '#', so no further line break follows and the rest is
        // one growing comment.
        if (!started_) {
            std::copy(header.begin(), header.end(), buffer_);
            std::fill(buffer_ + header.size(), buffer_ + sizeof buffer_, '#');
            started_ = true;
        } else {
            std::fill(buffer_, buffer_ + sizeof buffer_, '#');
        }
        // Counts the block as handed over in full; consumed() then subtracts what still lies
        // unread in the buffer. After 4097 bytes, for example, taken_ is 8192 and 4095 bytes
        // remain, which gives 4097.
        taken_ += sizeof buffer_;
        setg(buffer_, buffer_, buffer_ + sizeof buffer_);
        // underflow() must return the current character without moving past it. to_int_type keeps
        // a character from being mistaken for the end-of-file value.
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    char buffer_[4096];
    bool started_ = false;
    std::size_t taken_ = 0;
};

TEST(CaseStream, ReadsNoMoreThanOneByteOverTheLimit) {
    EndlessCase source;
    std::istream in(&source);
    const cases::ReadOutcome outcome = cases::readCase(in, fields);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(outcome));
    EXPECT_EQ(std::get<ReadFailure>(outcome).error, ReadError::TooLarge);
    // The one byte over the limit is needed: after exactly maxCaseSize bytes the reader could not
    // tell a case that just fits from a longer one. Taking more than that would mean that the
    // limit does not bound what is read.
    EXPECT_EQ(source.consumed(), cases::maxCaseSize + 1);
}

TEST(CaseStream, ReadsACaseOfExactlyTheLimit) {
    std::string bytes = header + "# ";
    // The padding is worked out from what is already there, so the total is exactly maxCaseSize:
    // 21 bytes of header and 2 of "# " leave maxCaseSize - 23 to fill. The limit itself is still
    // allowed. Together with the test above this pins the boundary from both sides.
    bytes += std::string(cases::maxCaseSize - bytes.size(), 'x');
    std::istringstream in(bytes);
    EXPECT_TRUE(std::holds_alternative<cases::Case>(cases::readCase(in, fields)));
}

// The stream overload has to give the same entries as the one that takes the bytes directly.
TEST(CaseStream, ReadsAWrittenCase) {
    const std::vector<Entry> entries = {{"Form2.Text2", EntryKind::Text, "20"}};
    std::istringstream in(cases::writeCase(entries));
    const cases::ReadOutcome outcome = cases::readCase(in, fields);
    ASSERT_TRUE(std::holds_alternative<cases::Case>(outcome));
    EXPECT_EQ(std::get<cases::Case>(outcome).entries, entries);
}

}  // namespace
