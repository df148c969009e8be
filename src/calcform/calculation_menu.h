// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;
class QWidget;

namespace calcform {

// The menu "Расчет" in a form's menu bar (attached above its client area when
// the form has none yet): the calculation form's, and the design-data form's
// beside "Файл". Its items "Таблица пролетов…" (mnuTable) and "Раскладка
// опор…" (mnuLayout) do nothing by themselves: whoever owns the span table
// window and the layout window connects them.
QMenu& addCalculationMenu(QWidget& form);

// The menu "Расчет", for the items that other windows add; nullptr before it exists.
QMenu* calculationMenu(const QWidget& form);
// The item "Таблица пролетов…".
QAction* tableMenuItem(const QWidget& form);
// The item "Раскладка опор…".
QAction* layoutMenuItem(const QWidget& form);

}  // namespace calcform
