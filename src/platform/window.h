// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace platform {

// Removes the Close command from a window: the title bar shows no close
// button, and a close request from the window manager (Alt+F4 included) is
// ignored. The program ends only through its own exit button.
void removeCloseCommand(QWidget& window);

// A window of fixed size with neither minimise nor maximise button. A window
// manager that draws those buttons all the same may still minimise it.
void makeFixedDialogFrame(QWidget& window);

// Shows the window in front of the others and makes it the active one; a
// window that the window manager has minimised comes back normal.
void showInFront(QWidget& window);

}  // namespace platform
