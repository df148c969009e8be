// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/table_in_report.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include "spantable/window/open_table.h"
#include "spantable/window/table_window.h"
#include "wording/span_table.h"

namespace tarvik {

namespace {

pdfreport::TextTable textTable(const spantable::Table& table,
                               const std::vector<std::vector<std::string>>& cells,
                               const QString& caption) {
    pdfreport::TextTable text{caption, {}, {}, {}};
    if (table.otherZigzagsInDesign)
        text.notes << QString::fromUtf8(wording::kProfileZigzagsNote.data(),
                                        wording::kProfileZigzagsNote.size());
    for (const spantable::Column& column : table.columns)
        text.header << QString::fromStdString(column.caption);
    text.rows.reserve(cells.size());
    for (const std::vector<std::string>& row : cells) {
        QStringList cells;
        for (const std::string& cell : row) cells << QString::fromStdString(cell);
        text.rows.push_back(std::move(cells));
    }
    return text;
}

// The chart as the window shows it, without the window's grey around it, as an SVG drawing:
// the PDF and the printout draw its strokes and texts at their own resolution, on white.
pdfreport::Drawing vectorChart(QChartView& view) {
    const QRectF drawn = view.chart()->sceneBoundingRect();
    QByteArray svg;
    {
        QBuffer buffer(&svg);
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(drawn.size().toSize());
        generator.setViewBox(QRectF(QPointF(0, 0), drawn.size()));
        // The chart measured its texts on the screen: the drawing sizes them alike.
        generator.setResolution(view.logicalDpiX());
        QPainter painter(&generator);
        view.scene()->render(&painter, QRectF(QPointF(0, 0), drawn.size()), drawn);
    }
    return {drawn.size(), [svg](QPainter& painter, const QRectF& area) {
                painter.fillRect(area, Qt::white);
                QSvgRenderer(svg).render(&painter, area);
            }};
}

}  // namespace

void addCurrentSpanTable(pdfreport::ReportDocument& document, QWidget& calculationForm,
                         const fields::Reader&) {
    spantable::TableWindow* window = spantable::tableWindowOf(calculationForm);
    if (window == nullptr || !window->computed() || window->stale()) return;
    document.table = textTable(window->table(), window->cellTexts(), window->windowTitle());
    document.chart = vectorChart(window->chartView());
}

}  // namespace tarvik
