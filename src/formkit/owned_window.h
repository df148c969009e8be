// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QString>
#include <QWidget>
#include <utility>

// The windows a form owns, made at the first use of their menu item.
namespace formkit {

// The window of that class that `owner` holds, nullptr until it was made.
template <class Window>
Window* ownedWindowOf(QWidget& owner) {
    return owner.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
}

// Makes the menu item open the window of that class: made by `make` (as a
// child of `owner`) at the first trigger, then shown and raised at each.
template <class Window, class Make>
void openOwnedWindowOn(QAction& item, QWidget& owner, Make make) {
    QObject::connect(&item, &QAction::triggered, &owner, [&owner, make = std::move(make)] {
        Window* window = ownedWindowOf<Window>(owner);
        if (window == nullptr) window = make();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace formkit
