// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTableWidget;
class QTableWidgetItem;

// Cells and column heads of the span table marked as the forms mark a field
// whose value lies outside its plausible range: an orange frame, the warning
// as the tooltip.
namespace spantable {

// Marks the item (a cell or a column head) with the warning; an empty one clears it.
void putWarning(QTableWidgetItem& item, const QString& warning);

// The warning the item is marked with, empty for none.
QString warningOf(const QTableWidgetItem& item);

// Makes the grid draw the marks of its cells and column heads. Called once,
// before the grid's column heads are set.
void drawWarningsOn(QTableWidget& grid);

}  // namespace spantable
