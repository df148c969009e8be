#include "formkit/controls.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace formkit {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) emit selected();
    });
    // A click on the selected button toggles nothing; it still counts as a
    // selection by the user. `pressed` comes before the state changes.
    connect(this, &QAbstractButton::pressed, this, [this] { checkedWhenPressed_ = isChecked(); });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (checkedWhenPressed_ && isChecked()) emit selected();
    });
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBox::pick(int row) {
    if (row < 0 || row >= count()) return;
    setCurrentRow(row);
    emit picked(row);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    pressedOnRow_ = event->button() == Qt::LeftButton && itemAt(event->position().toPoint());
    QListWidget::mousePressEvent(event);
}

// A press and its release are one selection, wherever the mouse went between
// them. The second click of a double click arrives as a double-click event
// without a press, so it selects nothing new.
void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    const bool picking = pressedOnRow_ && event->button() == Qt::LeftButton;
    pressedOnRow_ = false;
    if (picking && currentRow() >= 0) emit picked(currentRow());
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0) emit picked(currentRow());
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace formkit
