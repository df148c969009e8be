// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

// The captions and buttons of the windows that are laid out by Qt rather than
// from a designer's table: the classic font, plain for captions and bold for
// buttons, as the forms' controls have it.
namespace formkit {

// A caption of a UTF-8 text.
QLabel* plainCaption(std::string_view text, QWidget* parent);

// A button of a UTF-8 text, named `name` for the scripts and tests.
QPushButton* boldButton(std::string_view name, std::string_view text, QWidget* parent);

}  // namespace formkit
