// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/open_table.h"

#include <QAction>

#include "formkit/owned_window.h"
#include "platform/report_folder.h"
#include "spantable/window/export_dialog.h"
#include "spantable/window/table_window.h"

namespace spantable {

// Ties the span table window to a menu item and finds it again through its owner. The lambda
// builds the window at the first trigger, long after this call, so owner, forms and services must
// outlive the menu item's use.
void openTableOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                 platform::Services& services) {
    formkit::openOwnedWindowOn<TableWindow>(item, owner, [&owner, &forms, &services] {
        auto* window = new TableWindow(
            forms, services.messages, &owner,
            exportDialogIn([&services] { return platform::reportFolderOf(services); }));
        // The owner's keys (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S) work from the table too.
        for (QAction* action : owner.actions()) {
            // The actions are shared, not copied, so a key runs the same command in both windows.
            // Those the owner gains after the window is built are not added.
            if (!action->shortcut().isEmpty()) window->addAction(action);
        }
        return window;
    });
}

// Does nothing while the owner has no table window.
void showTableFreshness(QWidget& owner) {
    if (TableWindow* window = tableWindowOf(owner)) window->showFreshness();
}

TableWindow* tableWindowOf(QWidget& owner) { return formkit::ownedWindowOf<TableWindow>(owner); }

}  // namespace spantable
