#pragma once

class QAction;
class QMenu;
class QWidget;

namespace calcform {

// The calculation form's menu bar, above its client area, with the menu
// "Расчет". Its item "Таблица пролетов…" (mnuTable) does nothing by itself:
// whoever owns the span table window connects it.
QMenu& addCalculationMenu(QWidget& form);

// The menu "Расчет", for the items that other windows add; nullptr before it exists.
QMenu* calculationMenu(const QWidget& form);
// The item "Таблица пролетов…".
QAction* tableMenuItem(const QWidget& form);

}  // namespace calcform
