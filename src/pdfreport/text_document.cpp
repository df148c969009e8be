// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdfreport/text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>

#include "pdfreport/document_fonts.h"
#include "pdfreport/line_kinds.h"

namespace pdfreport {

namespace {

// Builds a text document from the report's title and lines for one device and column width. The
// layout is prepared first; then a single Writer appends the title block and the lines in order,
// each line as its own paragraph. Writer measures formulas against the same device and width that
// the layout wraps to, so the font size it picks suits the final column.
constexpr qreal kBodyPoints = 10;
constexpr qreal kFormulaPoints = 9;
constexpr qreal kSmallestFormulaPoints = 6;
// A shrunk formula leaves a little room, so that rounding of the advances cannot wrap it.
constexpr qreal kFitRoom = 0.98;
constexpr qreal kHeadingPoints = 12;
constexpr qreal kTitlePoints = 16;
// QColor ignores the alpha of a plain QRgb, so this gives an opaque colour.
constexpr QRgb kRecommendationColour = 0xC00000;
// A point is 96 / 72 pixels here, so a space of 6 points becomes 8.
constexpr qreal kFormatDpi = 96;

QTextCharFormat charFormat(const QFont& font) {
    QTextCharFormat format;
    format.setFont(font);
    return format;
}

class Writer {
public:
    Writer(QTextDocument& text, QPaintDevice& device, qreal width)
        : cursor_(&text), device_(device), width_(width) {}

    void paragraph(const QString& line, const QTextCharFormat& format, qreal spaceBefore = 0,
                   qreal spaceAfter = 0) {
        QTextBlockFormat block;
        block.setTopMargin(fromPoints(spaceBefore));
        block.setBottomMargin(fromPoints(spaceAfter));
        // A new QTextDocument already holds one empty block. The first paragraph reuses it, as
        // inserting another would leave a blank line above the title.
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(format);
        } else {
            cursor_.insertBlock(block, format);
        }
        first_ = false;
        cursor_.insertText(line, format);
    }

    // A formula keeps to one line: its font shrinks (down to a limit) to fit the column.
    void formula(const QString& line) {
        QFont mono = documentFont(Face::Monospace, kFormulaPoints);
        // An advance of 600 in a column of 480 gives 9 * 480 / 600 * 0.98, about 7.06 points. In a
        // column of 200 the result would be 2.94, so the limit of 6 applies and the line may still
        // wrap.
        const qreal advance = QFontMetricsF(mono, &device_).horizontalAdvance(line);
        if (advance > width_)
            mono.setPointSizeF(
                std::max(kSmallestFormulaPoints, kFormulaPoints * width_ / advance * kFitRoom));
        paragraph(line, charFormat(mono));
    }

private:
    // Lengths in formats count pixels of a 96 dpi screen; the layout scales them to the device.
    static qreal fromPoints(qreal value) { return value * kFormatDpi / 72.0; }

    QTextCursor cursor_;
    QPaintDevice& device_;
    qreal width_;
    bool first_ = true;
};

void writeTitle(Writer& writer, const ReportDocument& document) {
    writer.paragraph(document.title,
                     charFormat(documentFont(Face::Proportional, kTitlePoints, true)), 0, 4);
    const QTextCharFormat small = charFormat(documentFont(Face::Proportional, kBodyPoints));
    if (!document.caseName.isEmpty())
        writer.paragraph(QStringLiteral("Вариант: ") + document.caseName, small);
    writer.paragraph(
        QStringLiteral("Дата: ") + document.date.toString(QStringLiteral("dd.MM.yyyy")), small, 0,
        10);
}

void writeLines(Writer& writer, const std::vector<std::string>& lines) {
    // Kinds are read by the same index as the lines, so there must be one for each line.
    const std::vector<LineKind> kinds = lineKinds(lines);
    const QTextCharFormat plain = charFormat(documentFont(Face::Proportional, kBodyPoints));
    const QTextCharFormat heading =
        charFormat(documentFont(Face::Proportional, kHeadingPoints, true));
    QTextCharFormat recommendation =
        charFormat(documentFont(Face::Proportional, kHeadingPoints, true));
    recommendation.setForeground(QColor(kRecommendationColour));
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const QString line = QString::fromStdString(lines[index]);
        switch (kinds[index]) {
            case LineKind::Heading:
                // A heading over several lines is one paragraph.
                writer.paragraph(line, heading,
                                 index > 0 && kinds[index - 1] == LineKind::Heading ? 0 : 6);
                break;
            case LineKind::Formula:
                writer.formula(line);
                break;
            case LineKind::Recommendation:
                writer.paragraph(line, recommendation, 6);
                break;
            case LineKind::Plain:
                writer.paragraph(line, plain);
                break;
            case LineKind::Gap:
                // An empty paragraph still takes the height of a line in the body font.
                writer.paragraph({}, plain);
                break;
        }
    }
}

}  // namespace

// The layout keeps a pointer to the device, so the device must outlive any layout work on the
// returned document.
std::unique_ptr<QTextDocument> textDocument(const ReportDocument& document, QPaintDevice& device,
                                            qreal width) {
    auto text = std::make_unique<QTextDocument>();
    text->documentLayout()->setPaintDevice(&device);
    // The default margin would make the column narrower than the width that formulas are fitted
    // to.
    text->setDocumentMargin(0);
    text->setTextWidth(width);
    Writer writer(*text, device, width);
    writeTitle(writer, document);
    writeLines(writer, document.lines);
    return text;
}

}  // namespace pdfreport
