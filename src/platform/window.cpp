// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window.h"

#include <QEvent>
#include <QWidget>

#include "platform/native.h"

namespace platform {

namespace {

// Refuses every close request to its window. Ending the program goes through
// QCoreApplication::exit, which sends no close events.
class CloseRefuser : public QObject {
    Q_OBJECT  // findChild<CloseRefuser*> below needs its own meta-object
        public : using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close) return false;
        event->ignore();
        return true;
    }
};

// Without CustomizeWindowHint the window manager shows every decoration; with
// it only the hinted ones. The defaults are spelt out so that the two
// operations below can each take one decoration away, in either order.
Qt::WindowFlags customized(Qt::WindowFlags flags) {
    if (!flags.testFlag(Qt::CustomizeWindowHint))
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    return flags | Qt::Window;
}

// Changing the flags hides a shown window; it is shown again.
void setFlags(QWidget& window, Qt::WindowFlags flags) {
    const bool shown = window.isVisible();
    window.setWindowFlags(flags);
    if (shown) window.show();
}

}  // namespace

void removeCloseCommand(QWidget& window) {
    setFlags(window, customized(window.windowFlags()) & ~Qt::WindowCloseButtonHint);
    native::removeSystemMenuClose(window);
    if (!window.findChild<CloseRefuser*>(QString(), Qt::FindDirectChildrenOnly))
        window.installEventFilter(new CloseRefuser(&window));
}

void makeFixedDialogFrame(QWidget& window) {
    setFlags(window, (customized(window.windowFlags()) & ~Qt::WindowMinMaxButtonsHint) |
                         Qt::MSWindowsFixedSizeDialogHint);
    const bool sized = window.testAttribute(Qt::WA_Resized) || !window.sizeHint().isValid();
    window.setFixedSize(sized ? window.size() : window.sizeHint());
}

void showInFront(QWidget& window) {
    window.showNormal();
    window.raise();
    window.activateWindow();
}

}  // namespace platform

#include "window.moc"
