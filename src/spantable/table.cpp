// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/table.h"

#include <algorithm>
#include <optional>

#include "fields/field_table.h"
#include "numeric/conversions.h"
#include "spantable/deflections.h"
#include "spantable/limit.h"
#include "spantable/row_chain.h"
#include "spantable/track_profiles.h"

namespace spantable {

namespace {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

// Column captions, named as the forms name the quantities.
std::string captionOf(fields::ControlName control, std::string_view qualifier = {}) {
    // The result of findField is dereferenced directly, so a control passed here must be in the
    // field table. The caption constants below call this when they are initialized, before any
    // table is computed.
    return std::string(fields::findField(control)->caption) + std::string(qualifier);
}
const std::string kRadiusCaption = captionOf(form1::kRadius);
const std::string kWithoutMessengerCaption = captionOf(form2::kSpanWithout);
const std::string kWithMessengerCaption =
    captionOf(form2::kSpanWith, fields::findField(form2::kSpanWith)->qualifier);
const std::string kClearanceCaption =
    captionOf(form2::kClearanceSpan, " (по вертикальному габариту)");
constexpr std::string_view kRecommendedCaption = "Выбрать, м";
constexpr std::string_view kRecommendedAtSpeedCaption = "Выбрать при V ";
constexpr std::string_view kLimitCaption = "не более, м";
constexpr std::string_view kExceedsCaption = "больше нормы";
// A speed above the support deflection table's last row.
constexpr std::string_view kBeyondTableMark = "*";

// The limit in two forms: the cell to show and the value to compare with. The value is empty
// exactly when the cell holds NoSpanLimit.
struct LimitCell {
    Cell cell;
    std::optional<numeric::Currency> value;
};

LimitCell limitFor(const fields::Reader& forms) {
    if (const std::optional<numeric::Currency> limit = spanLimit(forms))
        return {numeric::CurrencyToText(*limit), limit};
    return {NoSpanLimit{}, std::nullopt};
}

// The number is written anew from its value, so the table shows the form CurrencyToText gives and
// not the characters typed.
std::string radiusCell(const Radius& radius) {
    return radius.straight ? std::string(kStraightWord) : numeric::CurrencyToText(radius.value);
}

// False when either the recommended span or the limit is missing, so a failed row is not marked as
// too long. The comparison is strict: 70 m against a limit of 70 m does not exceed it, 70.1 m
// does.
bool exceeds(const RowSpans& spans, const LimitCell& limit) {
    return spans.recommendedValue && limit.value && *spans.recommendedValue > *limit.value;
}

std::string exceedsCell(bool any) { return any ? std::string(kExceeds) : std::string(); }

// Gives one text for each radius, empty for a plausible one, so that an index here is also the
// index of the table row.
std::vector<std::string> radiusWarnings(const std::vector<Radius>& radii) {
    std::vector<std::string> warnings;
    warnings.reserve(radii.size());
    for (const Radius& radius : radii) warnings.push_back(warningOf(radius));
    return warnings;
}

// The mark stands right after the unit: 45 m/s lies above the last upper speed of 40, so the
// caption reads "Выбрать при V 45 м/с*, м".
std::string speedCaption(const Speed& speed) {
    const bool beyond = deflectionFor(speed.value).beyondTable;
    return std::string(kRecommendedAtSpeedCaption) + numeric::CurrencyToText(speed.value) + " м/с" +
           (beyond ? std::string(kBeyondTableMark) : std::string()) + ", м";
}

// For columns not tied to a speed: the speed text and the warning stay empty and the beyond-table
// flag is off.
Column column(ColumnKind kind, std::string_view caption) {
    return {kind, std::string(caption), {}, false, {}};
}

// Builds one row for each radius, with the wind speed and support deflections taken from the
// forms. The cells of a row are pushed in the order of the columns listed here, so a change to one
// list needs the same change in the other.
Table designSpeedTable(const fields::Reader& forms, const std::vector<Radius>& radii) {
    Table table;
    table.columns = {
        column(ColumnKind::Radius, kRadiusCaption),
        column(ColumnKind::WithoutMessenger, kWithoutMessengerCaption),
        column(ColumnKind::WithMessenger, kWithMessengerCaption),
        column(ColumnKind::Clearance, kClearanceCaption),
        column(ColumnKind::Recommended, kRecommendedCaption),
        column(ColumnKind::Limit, kLimitCaption),
        column(ColumnKind::Exceeds, kExceedsCaption),
    };
    const LimitCell limit = limitFor(forms);
    // One chain serves all the rows: the forms are read here, and each row then replaces only the
    // values that depend on the radius.
    RowChain row(forms, false);
    table.rows.reserve(radii.size());
    for (const Radius& radius : radii) {
        row.enterRadius(radius);
        RowSpans spans = row.pressTheFourButtons();
        const bool over = exceeds(spans, limit);
        table.rows.push_back({radiusCell(radius), std::move(spans.withoutMessenger),
                              std::move(spans.withMessenger), std::move(spans.clearance),
                              std::move(spans.recommended), limit.cell, exceedsCell(over)});
    }
    return table;
}

// Builds one row for each radius and one recommendation column for each speed, between the
// clearance and the limit; two speeds make six columns. Expects at least one speed, since the
// clearance cell is filled from the first speed's run.
Table speedsTable(const fields::Reader& forms, const std::vector<Radius>& radii,
                  const std::vector<Speed>& speeds) {
    Table table;
    table.columns = {column(ColumnKind::Radius, kRadiusCaption),
                     column(ColumnKind::Clearance, kClearanceCaption)};
    std::vector<DeflectionChoice> deflections;
    for (const Speed& speed : speeds) {
        // Chosen once for each speed and kept at the same index as the speed, so the rows below
        // need not search the deflection table again.
        deflections.push_back(deflectionFor(speed.value));
        table.columns.push_back({ColumnKind::Recommended, speedCaption(speed),
                                 numeric::CurrencyToText(speed.value),
                                 deflections.back().beyondTable, warningOf(speed)});
    }
    table.columns.push_back(column(ColumnKind::Limit, kLimitCaption));
    table.columns.push_back(column(ColumnKind::Exceeds, kExceedsCaption));

    const LimitCell limit = limitFor(forms);
    RowChain row(forms, true);
    table.rows.reserve(radii.size());
    for (const Radius& radius : radii) {
        // The empty text holds the place of the clearance cell, which is known only after the
        // first run below.
        std::vector<Cell> cells{radiusCell(radius), std::string()};
        bool over = false;
        // Set once for the row; the inner loop changes only the speed and its deflections.
        row.enterRadius(radius);
        for (std::size_t s = 0; s < speeds.size(); ++s) {
            row.enterSpeed(speeds[s], deflections[s]);
            RowSpans spans = row.pressTheFourButtons();
            // One speed is enough to mark the whole row: with a limit of 70, recommended spans of
            // 68 and 72 set the flag, and it stays set for the speeds that follow.
            over = over || exceeds(spans, limit);
            // The clearance does not depend on the wind; the first speed's run gives it.
            if (s == 0) cells[1] = std::move(spans.clearance);
            cells.push_back(std::move(spans.recommended));
        }
        cells.push_back(limit.cell);
        cells.push_back(exceedsCell(over));
        table.rows.push_back(std::move(cells));
    }
    return table;
}

}  // namespace

Table sweep(const fields::Reader& forms, const std::vector<Radius>& radii,
            const std::vector<Speed>& speeds) {
    // An empty list of speeds is valid and selects the table for the design's own speed, which
    // also keeps speedsTable from running without a speed.
    Table table =
        speeds.empty() ? designSpeedTable(forms, radii) : speedsTable(forms, radii, speeds);
    // Filled in here because both kinds of table need them.
    table.radiusWarnings = radiusWarnings(radii);
    table.otherZigzagsInDesign = zigzagsDifferFromProfile(forms);
    return table;
}

// Both lists are parsed before the forms are read, so a refused list costs no computation. When
// both are faulty, only the error of the radii is returned, since they are parsed first.
std::variant<Table, ListError> computeTable(const fields::Reader& forms, std::string_view radii,
                                            std::string_view speeds) {
    Parsed<Radius> parsedRadii = parseRadii(radii);
    if (auto* error = std::get_if<ListError>(&parsedRadii)) return *error;
    Parsed<Speed> parsedSpeeds = parseSpeeds(speeds);
    if (auto* error = std::get_if<ListError>(&parsedSpeeds)) return *error;
    return sweep(forms, std::get<std::vector<Radius>>(parsedRadii),
                 std::get<std::vector<Speed>>(parsedSpeeds));
}

}  // namespace spantable
