// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <span>

#include "formkit/control_kind.h"
#include "formkit/layout.h"

class QWidget;

// One table of controls per window, as a designer would draw them, and the one
// builder that makes a window's controls from it.
namespace formkit {

enum class Look { Plain, Bold, LargeBold };

enum class Ink { Default, Red };

// No place of its own in the tab order: the order of creation holds.
inline constexpr int kNoTab = -1;

// One control: its container and geometry in twips (15 twips = 1 pixel at 96 dpi)
// relative to that container, and its place in the tab order.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* container;  // nullptr: the window itself
    Twips geometry;
    int tabIndex;
    Look look;
    Ink ink;
    const char* caption;  // caption, or the initial text of a text box or combo box
    const char* toolTip = "";
};

// What a window adds to a control once it is made (a combo box's items, a picture).
using FinishControl = std::function<void(const ControlSpec&, QWidget&)>;

// Makes the controls of `table` in its order inside `window`, which takes the classic
// font: each in its container (an earlier row), placed, with its font, ink and tooltip;
// then chains the tab order of those with a tab index. Returns the first control of
// that chain (nullptr when none has a tab index).
QWidget* buildControls(QWidget& window, std::span<const ControlSpec> table,
                       const FinishControl& finish = {});

}  // namespace formkit
