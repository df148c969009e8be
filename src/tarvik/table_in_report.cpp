// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/table_in_report.h"

#include "spantable/window/open_table.h"
#include "spantable/window/table_window.h"

namespace tarvik {

namespace {

// Copies a span table into a report document as plain text, together with the picture of its
// chart. The window belonging to the calculation form supplies the table, its title as the
// caption, and the image. Nothing is written unless the data the table was computed from still
// holds for the forms.
pdfreport::TextTable textTable(const spantable::Table& table, const QString& caption) {
    pdfreport::TextTable text{caption, {}, {}};
    for (const spantable::Column& column : table.columns)
        text.header << QString::fromStdString(column.caption);
    text.rows.reserve(table.rows.size());
    for (const std::vector<std::string>& row : table.rows) {
        QStringList cells;
        for (const std::string& cell : row) cells << QString::fromStdString(cell);
        text.rows.push_back(std::move(cells));
    }
    return text;
}

}  // namespace

void addCurrentSpanTable(pdfreport::ReportDocument& document, QWidget& calculationForm,
                         const fields::Reader& forms) {
    spantable::TableWindow* window = spantable::tableWindowOf(calculationForm);
    // The tests run from left to right: no window, then no computation yet, then data changed
    // since. Each one guards the dereference in the next.
    if (window == nullptr || !window->computedFrom() || !window->computedFrom()->stillHolds(forms))
        return;
    document.table = textTable(window->table(), window->windowTitle());
    document.chart = window->chartImage();
}

}  // namespace tarvik
