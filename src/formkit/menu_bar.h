// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;
class QWidget;

namespace formkit {

// Attaches a menu bar above the client area of a form laid out in fixed
// geometry: the window grows by the bar's height and every control keeps its
// place relative to the client area, which now starts below the bar. A second
// call answers the bar already attached.
QMenuBar& attachMenuBar(QWidget& form);

// The top of the form's client area: the height of its menu bar, 0 without one.
int clientAreaTop(const QWidget& form);

}  // namespace formkit
