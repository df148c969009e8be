// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

namespace pdfreport {

// A table of texts set after the report's lines: a caption, the column heads
// and the rows, each a list of cell texts.
struct TextTable {
    QString caption;
    QStringList header;
    std::vector<QStringList> rows;
};

// What the PDF document and the printout hold: a title with the date and, when
// given, the case's name; the lines of the text report (UTF-8), each kept
// letter for letter and in order; then, when given, a table and a chart.
struct ReportDocument {
    QString title;
    QString caseName;
    QDate date;
    std::vector<std::string> lines;
    std::optional<TextTable> table;
    QImage chart;  // none when null
};

}  // namespace pdfreport
