// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/open_table.h"

#include <QAction>

#include "platform/report_folder.h"
#include "spantable/window/export_dialog.h"
#include "spantable/window/table_window.h"

namespace spantable {

void openTableOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                 platform::Services& services) {
    QObject::connect(&item, &QAction::triggered, &owner, [&owner, &forms, &services] {
        TableWindow* window = tableWindowOf(owner);
        if (window == nullptr) {
            window = new TableWindow(forms, services.messages, &owner, exportDialogIn([&services] {
                                         return platform::reportFolderOf(services);
                                     }));
            // The owner's keys (Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Shift+S) work from the table too.
            for (QAction* action : owner.actions()) {
                if (!action->shortcut().isEmpty()) window->addAction(action);
            }
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void showTableFreshness(QWidget& owner) {
    if (TableWindow* window = tableWindowOf(owner)) window->showFreshness();
}

TableWindow* tableWindowOf(QWidget& owner) {
    return owner.findChild<TableWindow*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace spantable
