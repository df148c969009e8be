// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/line_kinds.h"

#include <array>

namespace pdfreport {

namespace {

enum class Match { Exact, Prefix };

struct Rule {
    Match match;
    std::string_view text;
    LineKind kind;
};

// The report's texts that start a kind of line; the first rule that matches
// decides. The formulas are named by their left-hand side as the report
// writes it ("g = gн + gk" with its blanks); a result line such as "Tarvik=…"
// is set like the formula it comes from.
// clang-format off
constexpr std::array kRules = {
    Rule{Match::Exact,  "Данные для расчета Tarvik", LineKind::Heading},
    Rule{Match::Exact,  "Расчет Tarvik", LineKind::Heading},
    Rule{Match::Prefix, "Проверка полученной длины пролета", LineKind::Heading},
    Rule{Match::Prefix, "Итог:", LineKind::Recommendation},
    Rule{Match::Prefix, "pk=", LineKind::Formula},
    Rule{Match::Prefix, "pн=", LineKind::Formula},
    Rule{Match::Prefix, "Tarvik=", LineKind::Formula},
    Rule{Match::Prefix, "Tarvik1=", LineKind::Formula},
    Rule{Match::Prefix, "Tarvik пр=", LineKind::Formula},
    Rule{Match::Prefix, "g=", LineKind::Formula},
    Rule{Match::Prefix, "g = ", LineKind::Formula},
    Rule{Match::Prefix, "eср=", LineKind::Formula},
    Rule{Match::Prefix, "qн=", LineKind::Formula},
    Rule{Match::Prefix, "pe=", LineKind::Formula},
    Rule{Match::Prefix, "gн=", LineKind::Formula},
    Rule{Match::Prefix, "gk=", LineKind::Formula},
    Rule{Match::Prefix, "A=", LineKind::Formula},
    Rule{Match::Prefix, "B=", LineKind::Formula},
};
// clang-format on

bool matches(const Rule& rule, std::string_view line) {
    return rule.match == Match::Exact ? line == rule.text : line.starts_with(rule.text);
}

}  // namespace

LineKind lineKind(std::string_view line) {
    if (line.empty()) return LineKind::Gap;
    for (const Rule& rule : kRules) {
        if (matches(rule, line)) return rule.kind;
    }
    return LineKind::Plain;
}

std::vector<LineKind> lineKinds(const std::vector<std::string>& lines) {
    std::vector<LineKind> kinds;
    kinds.reserve(lines.size());
    bool inHeading = false;
    for (const std::string& line : lines) {
        LineKind kind = lineKind(line);
        if (kind == LineKind::Gap)
            inHeading = false;
        else if (inHeading)
            kind = LineKind::Heading;
        else
            inHeading = kind == LineKind::Heading;
        kinds.push_back(kind);
    }
    return kinds;
}

}  // namespace pdfreport
