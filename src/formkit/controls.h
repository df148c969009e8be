// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

// Controls with the events the forms are written against.
namespace formkit {

// An option button whose `selected` event is raised whenever it becomes
// selected, by the user or by code (setChecked(true)). A click on the button
// that is already selected changes nothing and raises nothing, so its handler
// does not run again over what the user typed since; clearing it raises nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);
signals:
    void selected();
};

// A single-selection list box whose `picked` event is raised once for each
// pick by the user: a left click on a row (the row that is already selected
// included), or Enter or Space on the highlighted row. The arrow keys, paging
// and type-ahead only move the highlight, so a keyboard user passes rows
// without taking their data. Only the left button changes the selection, and
// nothing clears it (a Ctrl+click keeps the row selected): `picked` always
// comes with a selected row. Setting the current row from code raises nothing;
// pick() is the user's selection, for tests and the batch tools.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);
    // Selects the row and raises `picked`; a row out of range does nothing.
    void pick(int row);
signals:
    void picked(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex& index, const QEvent* event = nullptr) const override;

private:
    // Raises `picked` for the current row when it is the selected one.
    void pickCurrentRow();

    bool pressedOnRow_ = false;
};

// An editable combo box whose `picked` event is raised once each time the user
// picks an item of its drop-down list, with the mouse or with the keyboard
// inside the open list (arrows, then Enter). Typing, Enter, Tab or leaving the
// edit field and setting the text from code raise nothing, even when the text
// matches an item, and so does a list closed without a pick (Escape, a click
// elsewhere), whatever is typed after it. The mouse wheel changes nothing; the
// arrow keys in the edit field open the list instead of stepping through it. A
// text typed in adds no item. pick() is the user's pick, for tests and the
// batch tools.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    // Shows the item's text and raises `picked`; an index out of range does nothing.
    void pick(int index);
    void hidePopup() override;
signals:
    void picked(int index);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list raises `activated` right after it closed, within the same key
    // or mouse event, when one of its items was picked. The edit field raises
    // it too, on a key or on losing the focus; whatever the user does in the
    // box or its field after the list closed (a key, a click, leaving it) ends
    // this state first, so a list closed without a pick leaves nothing behind.
    void endListPickOn(const QEvent& event);

    bool listJustClosed_ = false;
};

// A label with a click event, raised when the mouse button is released over it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace formkit
