#pragma once

#include <array>

#include "formkit/control_kind.h"
#include "formkit/layout.h"

// The controls of the design-data form as a designer would draw them: one row
// per control, in tab order, with its container and geometry in twips
// (15 twips = 1 pixel at 96 dpi) relative to that container.
namespace design {

using formkit::ControlKind;

enum class Look { Plain, Bold, LargeBold };

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window itself
    formkit::Twips geometry;
    const char* caption;  // caption, or the initial text of a text box or combo box
    Look look = Look::Plain;
    const char* toolTip = "";
};

inline constexpr int kFormWidthTwips = 8925;
inline constexpr int kFormHeightTwips = 7365;

extern const std::array<ControlSpec, 85> kForm1Controls;

}  // namespace design
