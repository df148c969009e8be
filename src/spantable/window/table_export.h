// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "spantable/table.h"

class QWidget;

// What the span table window writes: the table as CSV for a spreadsheet, the
// chart as a picture. Every file is written to a temporary file and renamed.
namespace spantable {

enum class ExportFormat { Csv, Png, Svg };

// By the file name's extension (case-insensitive); nothing for any other.
std::optional<ExportFormat> exportFormatOf(const QString& path);

// The file dialog's filters, one for each format ("Таблица CSV (*.csv)"), and
// the extension of one of them (empty for another text).
QStringList exportFilters();
QString suffixOfFilter(const QString& filter);

// UTF-8 with a byte-order mark, the header row first, ";" between cells and
// CRLF after each row: what a Russian spreadsheet opens as it is. Numbers keep
// their decimal comma. A table whose design holds other zigzags than its
// profile gives ends with a line saying so. `cells` are the table's rows as
// the grid shows them.
QByteArray csvOf(const Table& table, const std::vector<std::vector<std::string>>& cells);
// The rows in the same way, the first of them the header.
QByteArray csvOf(const std::vector<std::vector<std::string>>& rows);

// The widget drawn as a PNG image or an SVG drawing of its own size.
QByteArray pngOf(QWidget& chart);
QByteArray svgOf(QWidget& chart);

}  // namespace spantable
