// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the document sets each line of the text report.
namespace pdfreport {

enum class LineKind {
    Heading,         // the start of a section: data, calculation, check
    Formula,         // a formula or a result, in a monospace font
    Recommendation,  // the final recommendation, set apart
    Plain,           // the data and the explanations
    Gap,             // an empty line between paragraphs
};

// The kind of each line, by the report's own texts. A paragraph (lines up to
// the next empty one) takes the kind of its first line when that is a
// heading, since a heading may run over several records; every other line is
// classified alone.
std::vector<LineKind> lineKinds(const std::vector<std::string>& lines);

// The kind of one line seen alone.
LineKind lineKind(std::string_view line);

}  // namespace pdfreport
