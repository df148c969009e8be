#pragma once

class QWidget;

namespace platform {

// Removes the Close command from a window: the title bar shows no close
// button, and a close request from the window manager (Alt+F4 included) is
// ignored. The program ends only through its own exit button.
void removeCloseCommand(QWidget& window);

// A window of fixed size with neither minimise nor maximise button.
void makeFixedDialogFrame(QWidget& window);

}  // namespace platform
