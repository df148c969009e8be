#include "spantable/window/open_table.h"

#include <QAction>

#include "platform/services.h"
#include "spantable/window/table_window.h"

namespace spantable {

void openTableOn(QAction& item, QWidget& owner, formkit::Forms& forms,
                 platform::Services& services) {
    QObject::connect(&item, &QAction::triggered, &owner, [&owner, &forms, &services] {
        auto* window = owner.findChild<TableWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (window == nullptr) window = new TableWindow(forms, services.messages, &owner);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

}  // namespace spantable
