#include "calcform/station_haul.h"

#include <array>

namespace calcform {

namespace {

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
        if (allowance.location == location && allowance.wireCount == wireCount)
            return allowance.text;
    }
    return {};
}

fields::Writes onLocationSelected(Location location, const fields::Reader& forms) {
    const std::string_view text = heightAllowance(location, forms.text("Form1.Combo3"));
    if (text.empty()) return {};
    return {fields::setText("Form2.Text7", std::string(text))};
}

}  // namespace calcform
