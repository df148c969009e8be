// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "fields/field_table.h"

// The values a design can have, one row per input that the user types or picks. A value
// outside its range is marked at the field and used all the same: the calculations accept
// every number. The bounds are field texts (decimal comma), shown in the mark as written.
namespace fields {

struct Bound {
    std::string_view value;  // empty: no bound on this side
    bool inclusive = true;
};

struct PlausibleRange {
    ControlName control;
    Bound low;
    Bound high;
    bool wholeNumber = false;
    // The range holds only while this option is selected (the radius on a curve).
    ControlName onlyWhile = {};
};

inline constexpr Bound kAboveZero{"0", false};
inline constexpr Bound kFromZero{"0", true};

// clang-format off
inline constexpr std::array<PlausibleRange, 24> kPlausibleRanges{{
    // control                     low          high            whole  only while
    {form1::kWindCoefficient,      {"1"},       {"1,5"}},
    {form1::kWindRegion,           {"1"},       {"7"},          true},
    {form1::kWindSpeed,            kAboveZero,  {"60"}},
    {form1::kAllowedDeflection,    kAboveZero,  {"1"}},  // and larger than both zigzags
    {form1::kContactHeight,        kAboveZero,  {"30"}},
    {form1::kContactWeight,        kAboveZero,  {"5"}},
    {form1::kContactTension,       kAboveZero,  {"3000"}},
    {form1::kMessengerDiameter,    kAboveZero,  {"40"}},
    {form1::kMessengerWeight,      kAboveZero,  {"5"}},
    {form1::kMessengerTension,     kAboveZero,  {"5000"}},
    {form1::kTensionInWind,        kFromZero,   {"5000"}},
    {form1::kRadius,               {"100"},     {"10000"},      false, form1::kCurve},
    {form1::kZigzag1,              kFromZero,   {"0,5"}},
    {form1::kZigzag2,              {"-0,5"},    {"0,5"}},
    {form1::kContactWires,         {"1"},       {"2"},          true},
    {form1::kStructuralHeight,     kAboveZero,  {"3"}},
    {form1::kInsulatorHeight,      kAboveZero,  {"2"}},
    {form1::kContactDeflection,    kFromZero,   {"0,1"}},
    {form1::kMessengerDeflection,  kFromZero,   {"0,1"}},
    {form1::kContactDrag,          kAboveZero,  {"3"}},
    {form1::kMessengerDrag,        kAboveZero,  {"3"}},
    {form2::kIceWall,              kAboveZero,  {"40"}},
    {form2::kDropperDistance,      kAboveZero,  {"30"}},
    {form2::kAllowedRise,          kAboveZero,  {"2"}},
}};
// clang-format on

// The range of a control, nullptr for one without a range.
constexpr const PlausibleRange* findRange(ControlName control) noexcept {
    for (const PlausibleRange& range : kPlausibleRanges) {
        if (range.control == control) return &range;
    }
    return nullptr;
}

}  // namespace fields
