// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/window/open_layout.h"

#include "formkit/owned_window.h"
#include "layout/window/layout_window.h"
#include "platform/services.h"

namespace layout {

// Keeps no window pointer of its own: opening and the staleness update both reach the window
// through its owner and the type LayoutWindow.
void openLayoutOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                  platform::Services& services) {
    // The factory captures references and runs at a later trigger, so `forms` and `services` must
    // still be alive then.
    formkit::openOwnedWindowOn<LayoutWindow>(item, owner, [&owner, &forms, &services] {
        return new LayoutWindow(forms, services.messages, &owner);
    });
}

void showLayoutStaleness(QWidget& owner) {
    if (LayoutWindow* window = layoutWindowOf(owner)) window->showStaleness();
}

LayoutWindow* layoutWindowOf(QWidget& owner) { return formkit::ownedWindowOf<LayoutWindow>(owner); }

}  // namespace layout
