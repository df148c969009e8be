// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace calculator {

// Creates every control of the calculator form at its place, with its caption
// and font, as children of `form` (the memory slots and notes inside the
// frame), sizes the form's client area and chains the tab order. The form's
// code finds the controls by their object names.
void createControls(QWidget& form);

}  // namespace calculator
