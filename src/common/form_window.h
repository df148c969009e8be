// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QWidget;

namespace common {

// The window of one of Tarvik's forms: its object name ("Form1", "Form2"), the caption
// "Tarvik", the program icon, the client area of the original form (in twips) that it
// keeps, and a fixed dialog frame.
void setUpFormWindow(QWidget& form, std::string_view name, int widthTwips, int heightTwips);

}  // namespace common
