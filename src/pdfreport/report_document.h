// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPainter;
class QRectF;

namespace pdfreport {

// A table of texts set after the report's lines: a caption, the column heads
// and the rows, each a list of cell texts; then lines said of the whole table.
struct TextTable {
    QString caption;
    QStringList header;
    std::vector<QStringList> rows;
    QStringList notes = {};
};

// A section of its own after the rest: its caption and a line under it, a
// table (its header on each of its pages) and drawings set in strips, a few
// to a landscape page. `drawStrip` draws strip `index` into `area` (in the
// painter's coordinates) with vector strokes.
struct PlanSection {
    QString caption;
    QString summary;
    TextTable table;
    int strips = 0;
    std::function<void(QPainter& painter, int index, const QRectF& area)> drawStrip;
};

// A drawing in vector strokes and text: `draw` fills `area` (in the painter's
// coordinates, of the aspect of `size`), white behind.
struct Drawing {
    QSizeF size;
    std::function<void(QPainter& painter, const QRectF& area)> draw;

    bool isNull() const noexcept { return !draw || size.isEmpty(); }
};

// What the PDF document and the printout hold: a title with the date and, when
// given, the case's name; the lines of the text report (UTF-8), each kept
// letter for letter and in order; then, when given, a table and a chart, and
// a section with its drawings.
struct ReportDocument {
    QString title;
    QString caseName;
    QDate date;
    std::vector<std::string> lines;
    std::optional<TextTable> table;
    Drawing chart;  // none when null
    std::optional<PlanSection> plan;
};

}  // namespace pdfreport
