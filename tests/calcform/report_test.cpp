// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "calcform/windows1251.h"
#include "fields/map_reader.h"
#include "reference_reports.h"

namespace {

// Where two byte strings part, with a little of each, so that a failure shows the record.
std::string firstDifference(const std::string& actual, const std::string& expected) {
    // The scan stops at the first unequal byte or at the end of the shorter string, so "ab"
    // against "abc" gives offset 2.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    if (at == actual.size() && at == expected.size()) return "equal";
    const auto around = [at](const std::string& bytes) {
        // Shows 60 bytes from 40 before the difference: one at offset 100 prints bytes 60 to 119.
        // Below 40 the unsigned subtraction would wrap, so the excerpt starts at 0.
        const std::size_t from = at < 40 ? 0 : at - 40;
        return testing::PrintToString(bytes.substr(from, 60));
    };
    return "offset " + std::to_string(at) + "\n  actual:   " + around(actual) +
           "\n  expected: " + around(expected);
}

// The parameter is a case name that selects both the fields to read and the expected .txt bytes.
class ReferenceReport : public testing::TestWithParam<const char*> {};

TEST_P(ReferenceReport, MatchesByteForByte) {
    const std::string name = GetParam();
    const fields::MapReader forms = reference_reports::fields(name);
    const std::string expected = reference_reports::bytes(name + ".txt");
    const std::string actual = calcform::reportBytes(forms);
    // Comparing inside EXPECT_TRUE keeps the two whole reports out of a failure, and
    // firstDifference runs only when the check fails.
    EXPECT_TRUE(actual == expected) << firstDifference(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReferenceReport,
                         testing::Values("fresh",                      //
                                         "straight-compensated",       //
                                         "curve-semi-compensated",     //
                                         "curve-radius-zero",          //
                                         "curve-radius-zero-decimal",  //
                                         "no-options",                 //
                                         "outside-code-page"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest takes only letters, digits and underscores here, so
                             // "curve-radius-zero" becomes "curveradiuszero".
                             std::erase(name, '-');
                             return name;
                         });

class FreshReport : public testing::Test {
protected:
    // Runs before each test of the fixture, which therefore gets a report built anew from the same
    // fields.
    FreshReport() : report(calcform::reportBytes(reference_reports::fields("fresh"))) {}
    std::string report;
};

TEST_F(FreshReport, OpensWithRecordOneThenRecordTwo) {
    // "Данные для расчета Tarvik" CR LF CR LF, "компенсированная подвеска" CR CR LF
    const std::string expected =
        "\xC4\xE0\xED\xED\xFB\xE5 \xE4\xEB\xFF \xF0\xE0\xF1\xF7\xE5\xF2\xE0 Tarvik\r\n\r\n"
        "\xEA\xEE\xEC\xEF\xE5\xED\xF1\xE8\xF0\xEE\xE2\xE0\xED\xED\xE0\xFF "
        "\xEF\xEE\xE4\xE2\xE5\xF1\xEA\xE0\r\r\n";
    // For a report shorter than expected, substr returns less and the comparison fails instead of
    // throwing.
    EXPECT_EQ(report.substr(0, expected.size()), expected);
}

TEST_F(FreshReport, RecordSixtyFourEndsWithCrSixLfAndTheLineEnd) {
    const std::string record64 = calcform::toWindows1251(
        "при незначительных отличиях длин пролетов корректировка pe не нужна");
    const auto at = report.find(record64);
    // Without this stop, npos plus the record's length would wrap to a small offset and the next
    // check would read the wrong bytes.
    ASSERT_NE(at, std::string::npos);
    const std::string ending = "\r\n\n\n\n\n\n\r\n";  // CR, six LF, the line end
    EXPECT_EQ(report.substr(at + record64.size(), ending.size()), ending);
}

TEST_F(FreshReport, EndsWithAnEmptyRecommendation) {
    const std::string ending = "\r\n\xC8\xF2\xEE\xE3:\r\n\r\n";  // the record before, "Итог:"
    // A shorter report would wrap the subtraction below to a huge offset, at which substr throws.
    ASSERT_GE(report.size(), ending.size());
    EXPECT_EQ(report.substr(report.size() - ending.size()), ending);
}

// The report's Cyrillic records come from the sources' UTF-8 literals: a
// compiler that read them in another code page (MSVC without /utf-8) fails here
// and in the reference reports above.
TEST(Windows1251, TakesTheSourcesLiteralsAsUtf8) {
    // Checks the literal alone, before any conversion, so a failure here points at the compiler's
    // reading and not at toWindows1251.
    EXPECT_EQ(std::string_view("Итог:"), "\xD0\x98\xD1\x82\xD0\xBE\xD0\xB3:");
    EXPECT_EQ(calcform::toWindows1251("Итог:"), "\xC8\xF2\xEE\xE3:");
}

TEST(Windows1251, HoldsEveryCharacterOfTheCodePage) {
    EXPECT_EQ(calcform::toWindows1251(reference_reports::bytes("code-page.utf8")),
              reference_reports::bytes("code-page.txt"));
}

// One row of the conversion table. Literals such as "\x80" "A" are split because A is a
// hexadecimal digit and would otherwise join the escape.
struct Conversion {
    const char* name;
    const char* utf8;
    const char* expected;
};

class Windows1251Conversion : public testing::TestWithParam<Conversion> {};

TEST_P(Windows1251Conversion, WritesOneByteACharacter) {
    EXPECT_EQ(calcform::toWindows1251(GetParam().utf8), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, Windows1251Conversion, testing::Values(
    Conversion{"Ascii",                 "pk=Cx*B",          "pk=Cx*B"},
    Conversion{"CyrillicAndNumeroSign", "Ж ё №",            "\xC6 \xB8 \xB9"},
    Conversion{"CodePointOfHole98",     "\xC2\x98",         "?"},
    Conversion{"OutsideTheCodePage",    "Ω中",              "??"},
    Conversion{"AstralCharacterOnce",   "a\xF0\x9F\x98\x80" "b", "a?b"},
    Conversion{"StrayContinuation",     "\x80" "A",         "?A"},
    Conversion{"CutSequence",           "\xD0" "A",         "?A"},
    Conversion{"CutAtTheEnd",           "A\xE2\x82",        "A??"},
    Conversion{"Overlong",              "\xC0\xAF",         "??"},
    Conversion{"Surrogate",             "\xED\xA0\x80",     "???"},
    Conversion{"BeyondUnicode",         "\xF4\x90\x80\x80", "????"},
    Conversion{"InvalidLead",           "\xFF",             "?"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
