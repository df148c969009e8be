// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/window/memory_slot_label.h"

#include <QPainter>
#include <QStyle>

namespace calculator {

MemorySlotLabel::MemorySlotLabel(QWidget* parent) : formkit::ClickLabel(parent) {
    // A slot shows the stored text as it is, never as markup.
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void MemorySlotLabel::hold(const QString& text) {
    setText(text);
    setToolTip(fits(text) ? QString() : text);
}

QRect MemorySlotLabel::textRoom() const {
    // As QLabel lays out left-aligned plain text: a framed label without an indent of its own
    // indents it by half an "x" from the frame.
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0) {
        indentation = fontMetrics().horizontalAdvance(u'x') / 2 - margin();
    }
    if (indentation > 0) room.setLeft(room.left() + indentation);
    return room;
}

bool MemorySlotLabel::fits(const QString& text) const {
    return fontMetrics().horizontalAdvance(text) <= textRoom().width();
}

void MemorySlotLabel::paintEvent(QPaintEvent* event) {
    if (fits(text())) {
        ClickLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);  // the frame alone
    const QRect room = textRoom();
    QPainter painter(this);
    style()->drawItemText(&painter, room, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(),
                          fontMetrics().elidedText(text(), Qt::ElideRight, room.width()),
                          foregroundRole());
}

}  // namespace calculator
