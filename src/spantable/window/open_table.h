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
// trigger as a window of `owner` and registered with `forms`, then shown and
// raised at each trigger.
void openTableOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                 platform::Services& services);

// The span table window of `owner`, nullptr until its menu item was first triggered.
TableWindow* tableWindowOf(QWidget& owner);

}  // namespace spantable
