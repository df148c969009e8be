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

namespace spantable {

class TableWindow;

// Makes the menu item open the span table window: created at the first
// trigger as a window of `owner` and registered with `forms`, with the
// owner's actions that have keys, then shown and raised at each trigger.
void openTableOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                 platform::Services& services);

// After values were put in without their change events: the stale look of
// the span table window of `owner`, if it has one, follows them.
void showTableFreshness(QWidget& owner);

// The span table window of `owner`, nullptr until its menu item was first triggered.
TableWindow* tableWindowOf(QWidget& owner);

}  // namespace spantable
