// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/station_haul.h"

#include <array>

#include "fields/field_table.h"

namespace calcform {

namespace form1 = fields::form1;
namespace form2 = fields::form2;

namespace {

// Looks up a fixed text by location and wire count and turns a match into a form write.
// onLocationSelected reads the wire count from Form1 and passes it to heightAllowance, which scans
// four rows. Each pair of keys occurs once, so the row order does not affect the answer.
struct Allowance {
    Location location;
    std::string_view wireCount;
    std::string_view text;
};

// clang-format off
constexpr std::array<Allowance, 4> kAllowances = {{
    {Location::Station, "1", "0,4"},
    {Location::Station, "2", "0,45"},
    {Location::Haul,    "1", "0,85"},
    {Location::Haul,    "2", "0,9"},
}};
// clang-format on

}  // namespace

std::string_view heightAllowance(Location location, std::string_view wireCount) noexcept {
    for (const Allowance& allowance : kAllowances) {
        // The count is compared as text, so "1" matches but "01" does not.
        if (allowance.location == location && allowance.wireCount == wireCount)
            return allowance.text;
    }
    return {};
}

fields::Writes onLocationSelected(Location location, const fields::Reader& forms) {
    const std::string_view text = heightAllowance(location, forms.text(form1::kContactWires));
    if (text.empty()) return {};
    return {fields::setText(form2::kAllowedRise, std::string(text))};
}

}  // namespace calcform
