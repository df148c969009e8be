// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/table_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PaginationCase {
    std::string name;
    std::vector<double> rows;
    double firstRoom;
    double pageRoom;
    bool startsOnNextPage;
    std::vector<std::size_t> rowsPerPage;
};

std::vector<double> rowsOf(std::size_t count, double height = 1) {
    return std::vector<double>(count, height);
}

class Pagination : public testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, KeepsRowsWholeAndNoStubs) {
    const PaginationCase& sample = GetParam();
    const pdfreport::TablePages pages =
        pdfreport::paginateTable(sample.rows, sample.firstRoom, sample.pageRoom);
    EXPECT_EQ(pages.startsOnNextPage, sample.startsOnNextPage);
    std::vector<std::size_t> counts;
    std::size_t next = 0;
    for (const pdfreport::TablePage& page : pages.pages) {
        EXPECT_EQ(page.first, next);  // every row once, in order
        next = page.end;
        counts.push_back(page.end - page.first);
    }
    EXPECT_EQ(next, sample.rows.size());
    EXPECT_EQ(counts, sample.rowsPerPage);
}

// Room counted in rows of height 1; the expected cuts are worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Tables, Pagination,
    testing::Values(PaginationCase{"OnePage", rowsOf(5), 10, 40, false, {5}},
                    PaginationCase{"FillsPagesInTurn", rowsOf(90), 10, 40, false, {10, 40, 40}},
                    // 10 + 40 + 1: the last page takes two rows of the one before.
                    PaginationCase{"LastPageGetsThreeRows", rowsOf(51), 10, 40, false, {10, 38, 3}},
                    PaginationCase{"LastPageOfTwoGetsOne", rowsOf(52), 10, 40, false, {10, 39, 3}},
                    PaginationCase{"LastPageOfThreeKept", rowsOf(53), 10, 40, false, {10, 40, 3}},
                    // Two rows fit where the table would start: it starts on the next page.
                    PaginationCase{"StartsOnNextPage", rowsOf(30), 2.5, 40, true, {30}},
                    PaginationCase{"ThreeRowsFitAtTheStart", rowsOf(30), 3, 40, false, {3, 27}},
                    // A short table needs only its own rows to fit.
                    PaginationCase{"TwoRowsTableFits", rowsOf(2), 2, 40, false, {2}},
                    // The page before keeps three: the last gets what it can spare.
                    PaginationCase{"SmallPagesGiveWhatTheyCan", rowsOf(5), 4, 4, false, {3, 2}},
                    // Its first three rows do not fit at the start; the tall row gets a page alone.
                    PaginationCase{"TallRowOwnPage", {1, 50, 1, 1, 1}, 10, 40, true, {1, 1, 3}},
                    PaginationCase{
                        "RowsOfSeveralHeights", {2, 2, 2, 2, 1, 1, 1}, 6.5, 5, false, {3, 4}},
                    PaginationCase{"NoRows", {}, 10, 40, false, {}}),
    [](const testing::TestParamInfo<PaginationCase>& info) { return info.param.name; });

}  // namespace
