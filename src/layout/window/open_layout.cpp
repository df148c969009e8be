// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/window/open_layout.h"

#include <QAction>

#include "layout/window/layout_window.h"
#include "platform/services.h"

namespace layout {

void openLayoutOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                  platform::Services& services) {
    QObject::connect(&item, &QAction::triggered, &owner, [&owner, &forms, &services] {
        LayoutWindow* window = layoutWindowOf(owner);
        if (window == nullptr) window = new LayoutWindow(forms, services.messages, &owner);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

LayoutWindow* layoutWindowOf(QWidget& owner) {
    return owner.findChild<LayoutWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace layout
