// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/controls.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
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
    setUniformItemSizes(true);
}

void ListBox::pick(int row) {
    if (row < 0 || row >= count()) return;
    setCurrentRow(row);
    pickCurrentRow();
}

void ListBox::pickCurrentRow() {
    if (const QListWidgetItem* row = currentItem(); row && row->isSelected())
        emit picked(currentRow());
}

// The right and middle buttons leave the list as it is.
void ListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressedOnRow_ = itemAt(event->position().toPoint()) != nullptr;
    QListWidget::mousePressEvent(event);
}

// A press and its release are one selection, wherever the mouse went between
// them. The second click of a double click arrives as a double-click event
// without a press, so it selects nothing new.
void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    QListWidget::mouseReleaseEvent(event);
    if (std::exchange(pressedOnRow_, false)) pickCurrentRow();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QListWidget::mouseDoubleClickEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (QListWidgetItem* row = currentItem()) {
                row->setSelected(true);
                pickCurrentRow();
            }
            event->accept();
            return;
        default:
            QListWidget::keyPressEvent(event);
    }
}

// Qt's single selection lets a Ctrl+click or Ctrl+Space clear the selected row.
QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

namespace {

// Held by a combo box's edit field only while the box takes it: an edit field that
// brings a completer of its own gets none from the box, and then it drops this one.
QCompleter& completerOfNone() {
    static QPointer<QCompleter> none;
    if (!none) none = new QCompleter(QCoreApplication::instance());
    return *none;
}

}  // namespace

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    // A typed text stays as typed: the items complete nothing ("1" stays "1", not "1,6").
    auto* edit = new QLineEdit(this);
    edit->setCompleter(&completerOfNone());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    edit->installEventFilter(this);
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

void ComboBox::endListPickOn(const QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
        case QEvent::FocusOut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::InputMethod:
            listJustClosed_ = false;
            break;
        default:
            break;
    }
}

// The keys and the focus come to the box, which hands them to its field
// directly; the mouse goes to the field itself.
bool ComboBox::event(QEvent* event) {
    endListPickOn(*event);
    return QComboBox::event(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit()) endListPickOn(*event);
    return QComboBox::eventFilter(watched, event);
}

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace formkit
