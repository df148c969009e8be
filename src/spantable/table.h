// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "fields/fields.h"
#include "spantable/cell.h"
#include "spantable/lists.h"

// The span table: the allowed span over a series of curve radii and, when
// given, wind speeds. Each row is what the two forms give when the engineer
// selects the track profile, types the radius (and the speed, picking its row
// of support deflections) and presses the calculation form's four buttons in
// turn; every other value is the design as the forms hold it.
namespace spantable {

enum class ColumnKind {
    Radius,
    WithoutMessenger,  // Form2.Text14
    WithMessenger,     // Form2.Text22
    Clearance,         // Form2.Text10
    Recommended,       // the smaller of the last two
    Limit,             // 70 m with one contact wire, 75 m with two
    Exceeds,           // "да" when a recommended span exceeds the limit
};

struct Column {
    ColumnKind kind;
    std::string caption;
    std::string speed;  // a recommended span's wind speed, m/s, in a table by speeds
    // A speed above the last row of support deflections, whose caption is marked "*".
    bool beyondDeflections = false;
    // The mark of a speed outside its plausible range; empty within it.
    std::string warning;
};

// Cells hold numbers as CurrencyToText writes them, "прямая" for straight
// track, or the reason why a value cannot be computed.
struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
    // For each row, the mark of its radius outside the plausible range; empty within it.
    std::vector<std::string> radiusWarnings;
    // The design-data form holds zigzags or a bk доп other than its track profile
    // gives, while every row takes those of its profile.
    bool otherZigzagsInDesign = false;
};

// The cell of the last column when a recommended span exceeds the limit.
inline constexpr std::string_view kExceeds = "да";

// Without speeds every row runs on the design's own wind speed and support
// deflections: radius, the three spans, the recommended span, the limit,
// "да". With speeds: radius, the span by the vertical clearance, one
// recommended span per speed, the limit, "да" for any speed.
Table sweep(const fields::Reader& forms, const std::vector<Radius>& radii,
            const std::vector<Speed>& speeds);

// Reads both lists and sweeps, or answers the message naming the first text
// of either list that refuses it (parseRadii, parseSpeeds).
std::variant<Table, ListError> computeTable(const fields::Reader& forms, std::string_view radii,
                                            std::string_view speeds);

}  // namespace spantable
