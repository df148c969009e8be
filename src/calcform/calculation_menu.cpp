// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/calculation_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "formkit/menu_bar.h"

namespace calcform {

namespace {

// Object names shared by the code that creates the menu and the lookups below; scripts may use
// them too, so renaming one changes what a lookup by name finds.
constexpr const char* kMenuName = "mnuCalculation";
constexpr const char* kTableItemName = "mnuTable";
constexpr const char* kLayoutItemName = "mnuLayout";

}  // namespace

// Call it once per form: each call adds another menu with the same object names, while the lookups
// below return a single match. The menu bar owns the menu.
QMenu& addCalculationMenu(QWidget& form) {
    QMenu* menu = formkit::attachMenuBar(form).addMenu(QStringLiteral("&Расчет"));
    menu->setObjectName(QLatin1String(kMenuName));
    QAction* table = menu->addAction(QStringLiteral("Таблица пролетов…"));
    table->setObjectName(QLatin1String(kTableItemName));
    QAction* layout = menu->addAction(QStringLiteral("Раскладка опор…"));
    layout->setObjectName(QLatin1String(kLayoutItemName));
    return *menu;
}

QMenu* calculationMenu(const QWidget& form) {
    return form.findChild<QMenu*>(QLatin1String(kMenuName));
}

// findChild searches all descendants, which is needed because the action belongs to the menu and
// not directly to the form.
QAction* tableMenuItem(const QWidget& form) {
    return form.findChild<QAction*>(QLatin1String(kTableItemName));
}

QAction* layoutMenuItem(const QWidget& form) {
    return form.findChild<QAction*>(QLatin1String(kLayoutItemName));
}

}  // namespace calcform
