// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "formkit/form_builder.h"

// The controls of the calculation form as a designer would draw them: one row
// per control, with its container, geometry and place in the tab order.
namespace calcform {

using formkit::ControlKind;
using formkit::ControlSpec;

inline constexpr int kFormWidthTwips = 9000;
inline constexpr int kFormHeightTwips = 7140;

extern const std::array<ControlSpec, 60> kForm2Controls;

}  // namespace calcform
