// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/svg_canvas.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QStringList>

#include "layout/plan/plan_look.h"

namespace layout::plan {

namespace {

// Streams drawing calls straight into an XML writer that fills a byte array in memory. The
// constructor opens the root element and defines the hatch pattern, each shape then adds one
// element, and finish() closes what is open and returns the bytes. Coordinates and sizes are
// converted from the drawing's pixels to user units on the way out, and colours come from the
// shared table of looks. Since nothing is buffered as shapes, the order of calls is the order of
// painting.
QString colour(QRgb rgb) { return QColor(rgb).name(); }

}  // namespace

SvgCanvas::SvgCanvas(qreal unitPixels, const QRectF& box)
    : unitPixels_(unitPixels), buffer_(std::make_unique<QBuffer>(&bytes_)) {
    // The buffer must be open before the writer gets it, as the document's start is written at
    // once.
    buffer_->open(QIODevice::WriteOnly);
    xml_.setDevice(buffer_.get());
    xml_.setAutoFormatting(true);
    xml_.setAutoFormattingIndent(1);
    xml_.writeStartDocument();
    xml_.writeStartElement(QStringLiteral("svg"));
    xml_.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
    const QString viewBox = QStringList{number(box.left()), number(box.top()), number(box.width()),
                                        number(box.height())}
                                .join(u' ');
    xml_.writeAttribute(QStringLiteral("viewBox"), viewBox);
    xml_.writeAttribute(QStringLiteral("width"), number(box.width()));
    xml_.writeAttribute(QStringLiteral("height"), number(box.height()));
    xml_.writeAttribute(QStringLiteral("font-family"), QStringLiteral("DejaVu Sans, sans-serif"));
    // The zones' hatching, at the pitch the pages draw it.
    xml_.writeStartElement(QStringLiteral("defs"));
    xml_.writeStartElement(QStringLiteral("pattern"));
    xml_.writeAttribute(QStringLiteral("id"), QStringLiteral("hatch"));
    // Measures the tile in user units instead of fractions of the filled shape, so zones of
    // different sizes get the same hatching.
    xml_.writeAttribute(QStringLiteral("patternUnits"), QStringLiteral("userSpaceOnUse"));
    xml_.writeAttribute(QStringLiteral("width"), number(kHatchPitch));
    xml_.writeAttribute(QStringLiteral("height"), number(kHatchPitch));
    xml_.writeStartElement(QStringLiteral("path"));
    // One diagonal from the tile's lower left corner to its upper right; repeated tiles join it
    // into continuous lines. Both %1 markers take the same value.
    xml_.writeAttribute(QStringLiteral("d"),
                        QStringLiteral("M0,%1 L%1,0").arg(number(kHatchPitch)));
    xml_.writeAttribute(QStringLiteral("stroke"), colour(lookOf(Ink::Zone).stroke));
    xml_.writeAttribute(QStringLiteral("stroke-width"), number(0.6));
    // Closes path, pattern and defs in turn; the svg element stays open for the shapes.
    xml_.writeEndElement();
    xml_.writeEndElement();
    xml_.writeEndElement();
}

// Defined here, where QBuffer is a complete type, as the header only declares it and unique_ptr
// needs the full type to delete it.
SvgCanvas::~SvgCanvas() = default;

QString SvgCanvas::number(qreal pixels) const {
    // Four decimals, as places are kept; without trailing zeros.
    QString text = QString::number(pixels / unitPixels_, 'f', 4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
    if (text == QLatin1String("-0")) text = QStringLiteral("0");
    return text;
}

// Writes attributes, so it must be called right after the element is started and before any
// content or its end.
void SvgCanvas::paint(Ink ink, bool closed) {
    const Look& look = lookOf(ink);
    if (look.width > 0) {
        xml_.writeAttribute(QStringLiteral("stroke"), colour(look.stroke));
        xml_.writeAttribute(QStringLiteral("stroke-width"), number(look.width));
    }
    // A closed shape needs an explicit "none" when unfilled, because SVG fills shapes black by
    // default.
    if (closed)
        xml_.writeAttribute(QStringLiteral("fill"), !look.filled   ? QStringLiteral("none")
                                                    : look.hatched ? QStringLiteral("url(#hatch)")
                                                                   : colour(look.fill));
}

void SvgCanvas::line(QPointF from, QPointF to, Ink ink) {
    xml_.writeStartElement(QStringLiteral("line"));
    xml_.writeAttribute(QStringLiteral("x1"), number(from.x()));
    xml_.writeAttribute(QStringLiteral("y1"), number(from.y()));
    xml_.writeAttribute(QStringLiteral("x2"), number(to.x()));
    xml_.writeAttribute(QStringLiteral("y2"), number(to.y()));
    paint(ink, false);
    xml_.writeEndElement();
}

void SvgCanvas::rectangle(const QRectF& area, Ink ink) {
    // SVG does not allow negative sizes; a rectangle from x 10 with width -4 becomes one from x 6
    // with width 4.
    const QRectF normal = area.normalized();
    xml_.writeStartElement(QStringLiteral("rect"));
    xml_.writeAttribute(QStringLiteral("x"), number(normal.x()));
    xml_.writeAttribute(QStringLiteral("y"), number(normal.y()));
    xml_.writeAttribute(QStringLiteral("width"), number(normal.width()));
    xml_.writeAttribute(QStringLiteral("height"), number(normal.height()));
    paint(ink, true);
    xml_.writeEndElement();
}

void SvgCanvas::polygon(const QPointF* points, int count, Ink ink) {
    QStringList coordinates;
    for (int index = 0; index < count; ++index)
        coordinates << number(points[index].x()) + u',' + number(points[index].y());
    xml_.writeStartElement(QStringLiteral("polygon"));
    xml_.writeAttribute(QStringLiteral("points"), coordinates.join(u' '));
    paint(ink, true);
    xml_.writeEndElement();
}

void SvgCanvas::text(QPointF at, Anchor anchor, const QString& text, Ink ink) {
    const Look& look = lookOf(ink);
    xml_.writeStartElement(QStringLiteral("text"));
    xml_.writeAttribute(QStringLiteral("x"), number(at.x()));
    xml_.writeAttribute(QStringLiteral("y"), number(at.y()));
    xml_.writeAttribute(QStringLiteral("font-size"), number(look.fontSize));
    if (look.bold) xml_.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
    if (anchor != Anchor::Left)
        xml_.writeAttribute(QStringLiteral("text-anchor"), anchor == Anchor::Centre
                                                               ? QStringLiteral("middle")
                                                               : QStringLiteral("end"));
    // SVG paints glyphs with the fill, so the ink's stroke colour goes there.
    xml_.writeAttribute(QStringLiteral("fill"), colour(look.stroke));
    // The writer escapes characters such as < and &, so any caption can be passed as it is.
    xml_.writeCharacters(text);
    xml_.writeEndElement();
}

// The width is in the drawing's pixels, like the coordinates callers pass in, and is not divided
// by unitPixels_. It is measured with the local font, so a viewer that substitutes another may
// show a different width.
qreal SvgCanvas::textWidth(const QString& text, Ink ink) {
    return QFontMetricsF(fontOf(lookOf(ink))).horizontalAdvance(text);
}

void SvgCanvas::beginGroup(const QString& id) {
    xml_.writeStartElement(QStringLiteral("g"));
    xml_.writeAttribute(QStringLiteral("id"), id);
}

// Ends whichever element is innermost, so each call must pair with a beginGroup().
void SvgCanvas::endGroup() { xml_.writeEndElement(); }

// Call it once, after the last shape: it also ends groups left open, and the closed buffer takes
// no more output.
QByteArray SvgCanvas::finish() {
    xml_.writeEndDocument();
    buffer_->close();
    return bytes_;
}

}  // namespace layout::plan
