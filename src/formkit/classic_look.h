// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The look of every window of both programs: the classic style (captions on the
// frame lines, compact boxes) and the forms' font for everything, menus, lists
// that drop down, tool tips and message boxes alike. Set once, after the
// application object and before the first window.
namespace formkit {

void useClassicLook();

}  // namespace formkit
