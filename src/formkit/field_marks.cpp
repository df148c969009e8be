// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/field_marks.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace formkit {

namespace {

// Marks a field by storing the mark in dynamic properties of the field itself and laying a
// coloured frame over it. showMark stores the new state, adjusts font and label margin, then shows
// or hides the frame; the frame reads the text back through markOf when a tool tip is due. An
// empty text means no mark.
const char* const kMarkProperty = "fieldMark";

// Drawn over the field and its inner edit, letting every mouse event through.
class MarkFrame : public QWidget {
public:
    // The field is the parent, so it deletes the frame along with itself.
    explicit MarkFrame(QWidget& field) : QWidget(&field) {
        setObjectName(QStringLiteral("markFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(field.rect());
        field.installEventFilter(this);
    }
    void setColour(const QColor& colour) {
        colour_ = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour_, 2));
        // The pen reaches one pixel to each side of its line. In a field of 100 by 20 the
        // rectangle starts at 1,1 and measures 98 by 18, so the whole stroke stays inside.
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
    // The field's own tooltip first, then the mark's text.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* field = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize) setGeometry(field->rect());
        if (event->type() != QEvent::ToolTip || !isVisible()) return false;
        const QString text = markOf(*field).text;
        const QString own = field->toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           own.isEmpty() ? text : own + QLatin1Char('\n') + text, field);
        // Stops the field from showing its own tool tip over the joined one.
        return true;
    }

private:
    QColor colour_;
};

// A label's text starts at its very edge, under the frame; while framed it keeps clear of
// the frame's two pixels and leaves room for the overhang of italic letters.
constexpr int kLabelRoom = 4;
const char* const kOwnMarginProperty = "fieldMarkOwnMargin";

void makeRoomInLabel(QWidget& field, bool framed) {
    auto* label = qobject_cast<QLabel*>(&field);
    if (label == nullptr) return;
    const QVariant own = label->property(kOwnMarginProperty);
    // The stored margin also tells that room was made, so a second mark adds none: margin 0
    // becomes 4, stays 4, and returns to 0 when the mark goes.
    if (framed && !own.isValid()) {
        label->setProperty(kOwnMarginProperty, label->margin());
        label->setMargin(label->margin() + kLabelRoom);
    } else if (!framed && own.isValid()) {
        label->setMargin(own.toInt());
        label->setProperty(kOwnMarginProperty, QVariant());
    }
}

void setItalic(QWidget& field, bool italic) {
    if (field.font().italic() == italic) return;
    QFont font = field.font();
    font.setItalic(italic);
    field.setFont(font);
}

}  // namespace

void showMark(QWidget& field, const FieldMark& mark) {
    // A field never marked reads as an empty text and three false flags.
    if (markOf(field) == mark) return;
    field.setProperty(kMarkProperty, QVariant::fromValue(mark.text));
    field.setProperty("fieldMarkWarning", mark.warning);
    field.setProperty("fieldMarkStale", mark.stale);
    field.setProperty("fieldMarkTyped", mark.typed);
    setItalic(field, mark.stale);
    makeRoomInLabel(field, !mark.text.isEmpty());
    // MarkFrame has no Q_OBJECT, so the object name is what tells it from other child widgets.
    auto* frame =
        field.findChild<MarkFrame*>(QStringLiteral("markFrame"), Qt::FindDirectChildrenOnly);
    if (mark.text.isEmpty()) {
        if (frame) frame->hide();
        return;
    }
    if (!frame) frame = new MarkFrame(field);
    frame->setColour(markColour(mark));
    frame->raise();
    frame->show();
}

QColor markColour(const FieldMark& mark) {
    // A warning outranks a typed value; staleness shows in the italics, not in the colour.
    if (mark.warning) return QColor(0xE0, 0x80, 0x00);
    if (mark.typed) return QColor(0x20, 0x60, 0xD0);
    return QColor(0x80, 0x80, 0x80);
}

FieldMark markOf(const QWidget& field) {
    return {field.property(kMarkProperty).toString(), field.property("fieldMarkWarning").toBool(),
            field.property("fieldMarkStale").toBool(), field.property("fieldMarkTyped").toBool()};
}

}  // namespace formkit
