#pragma once

#include <array>

#include "formkit/control_kind.h"
#include "formkit/layout.h"

// The controls of the calculation form as a designer would draw them: one row
// per control, with its container and geometry in twips (15 twips = 1 pixel
// at 96 dpi) relative to that container, and its place in the tab order.
namespace calcform {

using formkit::ControlKind;

enum class Look { Plain, Bold, LargeBold };

enum class Ink { Default, Red };

inline constexpr int kNoTab = -1;

struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window itself
    formkit::Twips geometry;
    int tabIndex;  // kNoTab: never takes the focus
    Look look;
    Ink ink;
    const char* caption;  // caption, or the initial text of a text box
    const char* toolTip = "";
};

inline constexpr int kFormWidthTwips = 9000;
inline constexpr int kFormHeightTwips = 7140;

extern const std::array<ControlSpec, 59> kForm2Controls;

}  // namespace calcform
