#include "formkit/controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <utility>

namespace formkit {

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
    connect(this, &QAbstractButton::toggled, this, [this](bool on) {
        if (on) emit selected();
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

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (std::exchange(listJustClosed_, false)) emit picked(index);
    });
}

void ComboBox::pick(int index) {
    if (index < 0 || index >= count()) return;
    setCurrentIndex(index);
    setEditText(itemText(index));  // the same item again replaces a typed text too
    emit picked(index);
}

void ComboBox::hidePopup() {
    const bool listShown = view()->isVisible();
    QComboBox::hidePopup();
    if (listShown) listJustClosed_ = true;
}

void ComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

void ComboBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            showPopup();
            event->accept();
            return;
        default:
            QComboBox::keyPressEvent(event);
    }
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::FocusOut:
            case QEvent::MouseButtonPress:
            case QEvent::InputMethod:
                listJustClosed_ = false;
                break;
            default:
                break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace formkit
