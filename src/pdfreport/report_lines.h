// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text report as the lines a reader sees, for a document set from it.
namespace pdfreport {

// The lines of a report file's Windows-1251 bytes, in UTF-8 and in order. A
// line ends at CR LF; the CR and LF characters that a record writes before its
// line end are no letters and are dropped, so a record that ends with CR LF
// gives its line and then an empty one, which separates it from the next
// paragraph. A byte that the code page leaves unassigned becomes "?".
std::vector<std::string> reportLines(std::string_view windows1251);

}  // namespace pdfreport
