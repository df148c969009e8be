// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QWidget;

namespace formkit {
class Forms;
}
namespace platform {
struct Services;
}

namespace layout {

class LayoutWindow;

// Makes the menu item open the layout window: created at the first trigger
// as a window of `owner` and registered with `forms`, then shown and raised
// at each trigger.
void openLayoutOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                  platform::Services& services);

// After values were put in without their change events: the stale look of
// the layout window of `owner`, if it has one, follows them.
void showLayoutStaleness(QWidget& owner);

// The layout window of `owner`, nullptr until its menu item was first triggered.
LayoutWindow* layoutWindowOf(QWidget& owner);

}  // namespace layout
