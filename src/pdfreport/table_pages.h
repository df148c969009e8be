// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace pdfreport {

// The rows of a table on consecutive pages: [first, end) of each page.
struct TablePage {
    std::size_t first = 0;
    std::size_t end = 0;
};

struct TablePages {
    bool startsOnNextPage = false;  // too few of its rows fit where the table would start
    std::vector<TablePage> pages;
};

// Cuts rows of these heights into pages, none split: `firstRoom` is left
// for rows where the table starts, `pageRoom` on each later page (both after
// the header). The table starts on the next page unless `keep` of its rows
// fit where it starts; the last page is given rows of the one before until it
// holds `keep` (while that one keeps as many), so that no page holds a stub
// of the table. A row taller than a page still gets a page of its own.
TablePages paginateTable(const std::vector<double>& rowHeights, double firstRoom, double pageRoom,
                         std::size_t keep = 3);

}  // namespace pdfreport
