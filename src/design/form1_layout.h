// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "formkit/form_builder.h"

// The controls of the design-data form as a designer would draw them: one row
// per control, in tab order, with its container and geometry.
namespace design {

using formkit::ControlKind;
using formkit::ControlSpec;

inline constexpr int kFormWidthTwips = 8925;
inline constexpr int kFormHeightTwips = 7365;

extern const std::array<ControlSpec, 85> kForm1Controls;

}  // namespace design
