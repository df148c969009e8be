// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/table_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>
#include <QWidget>
#include <array>

#include "wording/span_table.h"

namespace spantable {

namespace {

// Turns the span table and its chart into the bytes of an export file: CSV text, a PNG picture or
// an SVG drawing. The table of extensions links suffix, format and dialog filter, and the lookups
// by path and by filter both search it. Nothing here writes to disk; the bytes go back to the
// caller.
constexpr int kCssPixelsPerInch = 96;
// Marks the text as UTF-8, so that spreadsheet programs read the Cyrillic captions correctly.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

struct Extension {
    const char* suffix;
    ExportFormat format;
    const char* filter;  // as the file dialog offers it
};

// The order here is the order of filters in the dialog, so the first entry also gives the dialog
// its initial suffix.
constexpr std::array kExtensions{
    Extension{"csv", ExportFormat::Csv, "Таблица CSV (*.csv)"},
    Extension{"png", ExportFormat::Png, "Рисунок PNG (*.png)"},
    Extension{"svg", ExportFormat::Svg, "Рисунок SVG (*.svg)"},
};

// A cell with a quote or a line break is quoted, its quotes doubled.
QByteArray csvCell(const std::string& cell) {
    QByteArray bytes = QByteArray::fromStdString(cell);
    if (!bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r')) return bytes;
    // Inner quotes are doubled before the outer ones are added, or those would be doubled too: 5"
    // becomes "5""".
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

// `textOf` turns an element into its text, so that column heads, plain strings and the note share
// one way of writing a row.
template <typename Cells, typename TextOf>
void appendRow(QByteArray& csv, const Cells& cells, TextOf textOf) {
    bool first = true;
    for (const auto& cell : cells) {
        if (!first) csv += ';';
        csv += csvCell(textOf(cell));
        first = false;
    }
    csv += "\r\n";
}

}  // namespace

std::optional<ExportFormat> exportFormatOf(const QString& path) {
    // Only the part after the last dot counts: "a.b.CSV" gives "CSV", which matches csv as case is
    // ignored. A name without a dot gives an empty suffix and no format.
    const QString suffix = QFileInfo(path).suffix();
    for (const Extension& extension : kExtensions) {
        if (suffix.compare(QLatin1String(extension.suffix), Qt::CaseInsensitive) == 0)
            return extension.format;
    }
    return std::nullopt;
}

QStringList exportFilters() {
    QStringList filters;
    for (const Extension& extension : kExtensions) filters << QString::fromUtf8(extension.filter);
    return filters;
}

QString suffixOfFilter(const QString& filter) {
    for (const Extension& extension : kExtensions) {
        // The whole filter text must match, as exportFilters gives it; another text answers an
        // empty suffix.
        if (filter == QString::fromUtf8(extension.filter)) return QLatin1String(extension.suffix);
    }
    return {};
}

// Only the captions and the zigzag note come from `table`; the body is `cells` as given, so its
// columns must already be in the order of table.columns.
QByteArray csvOf(const Table& table, const std::vector<std::vector<std::string>>& cells) {
    QByteArray csv(kByteOrderMark);
    appendRow(csv, table.columns, [](const Column& column) { return column.caption; });
    for (const std::vector<std::string>& row : cells)
        appendRow(csv, row, [](const std::string& cell) { return cell; });
    if (table.otherZigzagsInDesign)
        appendRow(csv, std::array{wording::kProfileZigzagsNote},
                  [](std::string_view note) { return std::string(note); });
    return csv;
}

// The rows are written as they come, so a head must be passed as the first of them.
QByteArray csvOf(const std::vector<std::vector<std::string>>& rows) {
    QByteArray csv(kByteOrderMark);
    for (const std::vector<std::string>& row : rows)
        appendRow(csv, row, [](const std::string& cell) { return cell; });
    return csv;
}

QByteArray pngOf(QWidget& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name to tell it from. The picture shows the
    // widget at its current size.
    chart.grab().save(&buffer, "PNG");
    return bytes;
}

QByteArray svgOf(QWidget& chart) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(chart.size());
    generator.setResolution(kCssPixelsPerInch);  // so that a browser shows it at its pixel size
    // With the view box equal to the size, one drawing unit is one widget pixel.
    generator.setViewBox(QRect(QPoint(0, 0), chart.size()));
    generator.setTitle(chart.windowTitle());
    QPainter painter(&generator);
    chart.render(&painter);
    // The generator writes the document out when painting ends, so this must come before `bytes`
    // is returned.
    painter.end();
    return bytes;
}

}  // namespace spantable
