// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/deflections.h"

#include <array>

namespace spantable {

namespace {

// The upper wind speed of each row of design::kSupportDeflections, m/s, in its order.
constexpr std::array<int, 4> kUpperSpeeds{25, 30, 35, 40};
static_assert(kUpperSpeeds.size() == design::kSupportDeflections.size());

}  // namespace

DeflectionChoice deflectionFor(numeric::Currency speed) {
    for (std::size_t row = 0; row < kUpperSpeeds.size(); ++row) {
        if (speed <= numeric::Currency::fromWhole(kUpperSpeeds[row]))
            return {&design::kSupportDeflections[row], false};
    }
    return {&design::kSupportDeflections.back(), true};
}

}  // namespace spantable
