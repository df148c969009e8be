// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../calcform/reference_reports.h"

namespace {

using Lines = std::vector<std::string>;

// Every byte of the code page's upper half, decoded, is the reference's UTF-8 text.
TEST(ReportLines, DecodeTheWholeCodePage) {
    const Lines lines = pdfreport::reportLines(reference_reports::bytes("code-page.txt"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], reference_reports::bytes("code-page.utf8"));
}

TEST(ReportLines, UnassignedByteBecomesAQuestionMark) {
    EXPECT_EQ(pdfreport::reportLines("a\x98z"), Lines{"a?z"});
}

struct Split {
    const char* name;
    std::string bytes;
    Lines lines;
    friend void PrintTo(const Split& split, std::ostream* out) { *out << split.name; }
};

class SplitLines : public testing::TestWithParam<Split> {};

TEST_P(SplitLines, AtCrLfWithoutTheRecordsControlCharacters) {
    EXPECT_EQ(pdfreport::reportLines(GetParam().bytes), GetParam().lines);
}

// "\xE0" is "а", "\xE1" is "б".
INSTANTIATE_TEST_SUITE_P(
    Records, SplitLines,
    testing::Values(
        Split{"EndsWithCr", "\xE0\r\r\n\xE1\r\r\n", {"а", "б"}},
        Split{"EndsWithCrLf", "\xE0\r\n\r\n\xE1\r\r\n", {"а", "", "б"}},
        Split{"SixLineFeedsAreOneGap", "\xE0\r\n\n\n\n\n\n\r\n\xE1\r\r\n", {"а", "", "б"}},
        Split{"EmptyRecord", "\r\r\n", {""}}, Split{"BlanksKept", " \xE0  \xE1 \r\r\n", {" а  б "}},
        Split{"NoBytes", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The reference report of a typical design: its 85 records less the skipped ones, with a
// gap after each record that ends in CR LF.
TEST(ReportLines, ReferenceReportKeepsItsRecordsInOrder) {
    const Lines lines =
        pdfreport::reportLines(reference_reports::bytes("straight-compensated.txt"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Данные для расчета Tarvik");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "компенсированная подвеска");
    EXPECT_TRUE(lines[lines.size() - 2].starts_with("Итог:")) << lines[lines.size() - 2];
    EXPECT_EQ(lines.back(), "");
}

}  // namespace
