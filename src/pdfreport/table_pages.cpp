// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/table_pages.h"

#include <algorithm>

namespace pdfreport {

// Fills each page with as many whole rows as fit, then moves rows between the last two pages if
// the last is too short; no rows give no pages.
TablePages paginateTable(const std::vector<double>& rowHeights, double firstRoom, double pageRoom,
                         std::size_t keep) {
    TablePages result;
    const std::size_t count = rowHeights.size();
    if (count == 0) return result;
    // A table with fewer rows than `keep` needs room only for those it has.
    const std::size_t wanted = std::min(keep, count);
    double start = 0;
    for (std::size_t row = 0; row < wanted; ++row) start += rowHeights[row];
    result.startsOnNextPage = start > firstRoom;

    double room = result.startsOnNextPage ? pageRoom : firstRoom;
    for (std::size_t row = 0; row < count;) {
        TablePage page{row, row};
        double used = 0;
        // At least one row a page, so that a row taller than a page cannot stop the cutting.
        while (page.end < count && (page.end == page.first || used + rowHeights[page.end] <= room))
            used += rowHeights[page.end++];
        result.pages.push_back(page);
        row = page.end;
        room = pageRoom;
    }
    if (result.pages.size() > 1) {
        TablePage& last = result.pages.back();
        TablePage& before = result.pages[result.pages.size() - 2];
        // With `keep` 3, pages of 9 rows and 1 become 7 and 3; moving both bounds together leaves
        // no row lost or repeated.
        while (last.end - last.first < keep && before.end - before.first > keep) {
            --before.end;
            --last.first;
        }
    }
    return result;
}

}  // namespace pdfreport
