// SPDX-License-Identifier: GPL-3.0-or-later
#include "formkit/controls.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>
#include <initializer_list>

using formkit::ClickLabel;
using formkit::ComboBox;
using formkit::ListBox;
using formkit::OptionButton;

// Drives the controls as a user would, on a shown window, and counts their events.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before and cleanup after each test function and each of its data rows, so
    // every one starts with new controls and an empty record.
    void init();
    void cleanup();

    void optionSelectedOncePerSelection();
    void optionClearedRaisesNothing();
    // Qt Test finds the rows of a test in the slot of the same name with _data appended, so the
    // two have to be renamed together.
    void optionClickedWhenSelectedRaisesNothing_data();
    void optionClickedWhenSelectedRaisesNothing();

    void listPickedOncePerMouseClick();
    void listOtherButtonsChangeNothing_data();
    void listOtherButtonsChangeNothing();
    void listCtrlClickKeepsTheSelectedRow();
    void listKeyboardMovesOnlyTheHighlight_data();
    void listKeyboardMovesOnlyTheHighlight();
    void listEnterOrSpacePicksTheFirstRowTabbedInto();
    void listWithoutRowsPicksNothing();
    void listDoubleClickIsOnePick();
    void listRowsSetByCodeRaiseNothing();
    void listPickIsTheUsersSelection();

    void comboTypedTextRaisesNothing_data();
    void comboTypedTextRaisesNothing();
    void comboKeepsTheTypedText_data();
    void comboKeepsTheTypedText();
    void comboWheelChangesNothing();
    void comboPickedByMouseInTheList_data();
    void comboPickedByMouseInTheList();
    void comboPickedByKeyboardInTheList_data();
    void comboPickedByKeyboardInTheList();
    void comboListClosedWithoutPickRaisesNothing();
    void comboTypingAfterListClosedWithoutPickRaisesNothing_data();
    void comboTypingAfterListClosedWithoutPickRaisesNothing();
    void comboArrowInTheFieldOpensTheList();
    void comboSetByCodeRaisesNothing();
    void comboPickIsTheUsersPick();

    void labelClickedOnReleaseInside();

private:
    QPoint rowCentre(int row) const;
    // What a handler of `picked` finds when it reads the list: the selected row's text.
    void recordSelectedTextOnPick() {
        // The list is the context of the connection, which therefore ends when the list is
        // destroyed. Reading the selection inside the handler shows that the row is already
        // selected when the signal comes. No selected row is recorded as an empty string, so it
        // still counts as an entry.
        connect(list_, &ListBox::picked, list_, [this] {
            const QList<QListWidgetItem*> rows = list_->selectedItems();
            textsAtPick_ << (rows.isEmpty() ? QString() : rows.first()->text());
        });
    }
    // Keys go where a user's keys go: to the window, which hands them to its
    // focus widget or to an open drop-down list.
    void typeAsUser(const QList<Qt::Key>& keys) {
        // The window needs to be active for this, so tests call activate first. windowHandle() is
        // there because init has shown the window.
        for (const Qt::Key key : keys) QTest::keyClick(window_->windowHandle(), key);
    }

    // On the indicator: the button is wider than its caption, and only the
    // indicator and the caption take clicks.
    static void clickOption(OptionButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }

    // A widget in an inactive window has no focus as far as hasFocus() goes, so tests that move or
    // check the focus start with this.
    void activate() {
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void typeIntoCombo(const QString& text) {
        combo_->lineEdit()->setFocus();
        // Without this the keys would be added to the text of the current item.
        combo_->lineEdit()->clear();
        QTest::keyClicks(combo_->lineEdit(), text);
    }
    void openComboList() {
        combo_->showPopup();
        // Keeps the event loop running until the list is shown, since clickInComboList takes
        // positions from it.
        QTRY_VERIFY(combo_->view()->isVisible());
    }
    void clickInComboList(int row) {
        QAbstractItemView* list = combo_->view();
        // visualRect counts from the viewport, so the click has to be sent to the viewport and not
        // to the view around it.
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Owns the controls below: the layout makes them its children, so the plain pointers are valid
    // only from init to cleanup.
    std::unique_ptr<QWidget> window_;
    ComboBox* combo_ = nullptr;
    OptionButton* first_ = nullptr;
    OptionButton* second_ = nullptr;
    ListBox* list_ = nullptr;
    ClickLabel* label_ = nullptr;
    // One entry for each pick once recordSelectedTextOnPick is connected, so its size also counts
    // the picks.
    QStringList textsAtPick_;
};

void ControlsTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    first_ = new OptionButton("прямая");
    second_ = new OptionButton("кривая");
    list_ = new ListBox;
    // Rows 1 and 3 have the same text. A test that has to tell them apart compares row numbers or
    // item pointers.
    list_->addItems({"+", "-", "*", "-"});
    label_ = new ClickLabel;
    label_->setText("Postfix");
    combo_ = new ComboBox;
    // The last item ends in a blank, so that a typed "7" begins an item without being equal to it.
    // The first item is current from the start.
    combo_->addItems({"1", "2", "3", "7 "});
    // The order of adding also gives the tab order, and one test relies on Tab leading from
    // second_ to list_.
    for (QWidget* control : std::initializer_list<QWidget*>{first_, second_, list_, label_, combo_})
        layout->addWidget(control);
    window_->show();
    // Clicks are aimed at positions such as rowCentre, which are settled only once the window is
    // laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ControlsTest::cleanup() {
    window_.reset();
    textsAtPick_.clear();
}

QPoint ControlsTest::rowCentre(int row) const {
    // In viewport coordinates, which is why clicks on rows go to list_->viewport().
    return list_->visualItemRect(list_->item(row)).center();
}

void ControlsTest::optionSelectedOncePerSelection() {
    QSignalSpy firstSelected(first_, &OptionButton::selected);
    QSignalSpy secondSelected(second_, &OptionButton::selected);

    // A selection made by code counts here too, unlike in the list and the combo box, where
    // setting a row or an item by code stays silent.
    first_->setChecked(true);
    QCOMPARE(firstSelected.count(), 1);
    first_->setChecked(true);  // already selected: no change, no event
    QCOMPARE(firstSelected.count(), 1);

    clickOption(second_);
    QCOMPARE(secondSelected.count(), 1);
    // Selecting one button clears the other, and the clearing must not add to the count of first_.
    QVERIFY(!first_->isChecked());
    QCOMPARE(firstSelected.count(), 1);

    // The space bar selects as a click does: the count of first_ goes from 1 to 2 and that of
    // second_ stays at 1.
    QTest::keyClick(first_, Qt::Key_Space);
    QCOMPARE(firstSelected.count(), 2);
    QCOMPARE(secondSelected.count(), 1);
}

void ControlsTest::optionClearedRaisesNothing() {
    second_->setChecked(true);
    // Created after second_ is selected, so that selection is not counted and 0 is the right
    // number below.
    QSignalSpy secondSelected(second_, &OptionButton::selected);
    first_->click();
    QVERIFY(!second_->isChecked());
    QCOMPARE(secondSelected.count(), 0);
}

void ControlsTest::optionClickedWhenSelectedRaisesNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("mouse") << 0;
    QTest::newRow("keyboard") << 1;
    QTest::newRow("click()") << 2;
}

// A click on the selected button changes nothing, so its handler does not run
// again over what the user has typed since.
void ControlsTest::optionClickedWhenSelectedRaisesNothing() {
    QFETCH(int, way);
    first_->setChecked(true);
    QSignalSpy selected(first_, &OptionButton::selected);
    // Two rounds, with a check after each: a button that toggled would be cleared by the first
    // click and selected again by the second.
    for (int clicks = 1; clicks <= 2; ++clicks) {
        if (way == 0)
            clickOption(first_);
        else if (way == 1)
            QTest::keyClick(first_, Qt::Key_Space);
        else
            first_->click();
        QVERIFY(first_->isChecked());
    }
    QCOMPARE(selected.count(), 0);
    // Leaving the button and coming back is a real selection. The count of 1 also shows that the
    // spy was listening while it stood at 0.
    clickOption(second_);
    clickOption(first_);
    QCOMPARE(selected.count(), 1);
}

void ControlsTest::listPickedOncePerMouseClick() {
    QSignalSpy picked(list_, &ListBox::picked);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 1);
    QCOMPARE(list_->currentRow(), 1);

    // Unlike an option button, the list reports a click on the row that is already selected as
    // another pick.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QCOMPARE(picked.count(), 2);
    QCOMPARE(picked.last().at(0).toInt(), 1);

    // A point 20 pixels under the last row. The check that no item lies there keeps the click from
    // hitting a row if the layout changes.
    const QPoint belowRows = list_->visualItemRect(list_->item(3)).bottomLeft() + QPoint(2, 20);
    QVERIFY(!list_->itemAt(belowRows));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, belowRows);
    QCOMPARE(picked.count(), 2);

    QTest::mouseClick(list_->viewport(), Qt::RightButton, {}, rowCentre(2));
    QCOMPARE(picked.count(), 2);
}

void ControlsTest::listOtherButtonsChangeNothing_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

// Only the left button selects, so the highlighted row is always the one whose
// data the fields hold.
void ControlsTest::listOtherButtonsChangeNothing() {
    QFETCH(Qt::MouseButton, button);
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    // Created after the left click, so the count starts at 0 with row 1 selected.
    QSignalSpy picked(list_, &ListBox::picked);
    QTest::mouseClick(list_->viewport(), button, {}, rowCentre(2));
    QTest::mouseDClick(list_->viewport(), button, {}, rowCentre(3));
    // A press on row 0 dragged to row 2 is tried as well, because a drag can move a selection in
    // ways that a plain click does not.
    QTest::mousePress(list_->viewport(), button, {}, rowCentre(0));
    QTest::mouseMove(list_->viewport(), rowCentre(2));
    QTest::mouseRelease(list_->viewport(), button, {}, rowCentre(2));
    QCOMPARE(picked.count(), 0);
    // Qt keeps the current row and the selection apart, so one could move without the other; both
    // have to stay on row 1.
    QCOMPARE(list_->currentRow(), 1);
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(1)});
}

// Qt lets a Ctrl+click clear the selected row of a single-selection list; a
// handler would then read an empty row.
void ControlsTest::listCtrlClickKeepsTheSelectedRow() {
    recordSelectedTextOnPick();
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(1));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(1));
    list_->setFocus();
    // Ctrl+Space is the keyboard's way to toggle the current row in Qt's item views, so it has to
    // keep the selection as well.
    QTest::keyClick(list_, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(1)});
    // Row 1 was picked three times: by the click, the Ctrl+click and Ctrl+Space. A cleared
    // selection would show as an empty string here.
    QCOMPARE(textsAtPick_, QStringList({"-", "-", "-"}));

    // On another row a Ctrl+click works like a plain one: the selection moves to row 2 and a
    // fourth entry, "*", is recorded.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(2));
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(2)});
    QCOMPARE(textsAtPick_.size(), 4);
    QCOMPARE(textsAtPick_.last(), "*");
}

void ControlsTest::listKeyboardMovesOnlyTheHighlight_data() {
    QTest::addColumn<QList<Qt::Key>>("moves");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<Qt::Key>("pickKey");
    // From row 0 ("+"), picked by a click.
    QTest::newRow("Down Down, Return")
        << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down} << 2 << Qt::Key_Return;
    // From row 0 the highlight goes to 1, 2 and back to 1.
    QTest::newRow("Down Down Up, Enter")
        << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 1 << Qt::Key_Enter;
    QTest::newRow("End, Space") << QList<Qt::Key>{Qt::Key_End} << 3 << Qt::Key_Space;
    QTest::newRow("End Home, Return")
        << QList<Qt::Key>{Qt::Key_End, Qt::Key_Home} << 0 << Qt::Key_Return;
    // All four rows fit into the list, so one page down ends on the last row.
    QTest::newRow("PageDown, Return") << QList<Qt::Key>{Qt::Key_PageDown} << 3 << Qt::Key_Return;
    // The rows read "+", "-", "*", "-", so typing "*" leads to row 2.
    QTest::newRow("type-ahead *, Return")
        << QList<Qt::Key>{Qt::Key_Asterisk} << 2 << Qt::Key_Return;
    // There is no row above, so the highlight stays on row 0, and the key picks that row again.
    QTest::newRow("Up on the first row, Space") << QList<Qt::Key>{Qt::Key_Up} << 0 << Qt::Key_Space;
}

// A keyboard user passes rows without taking their data, and picks the row
// the highlight stands on.
void ControlsTest::listKeyboardMovesOnlyTheHighlight() {
    QFETCH(QList<Qt::Key>, moves);
    QFETCH(int, highlighted);
    QFETCH(Qt::Key, pickKey);
    activate();
    recordSelectedTextOnPick();
    // Gives the keys their starting row and focuses the list. The click is a pick itself, so the
    // record begins with one entry.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(0));
    QCOMPARE(textsAtPick_, QStringList{"+"});
    QVERIFY(list_->hasFocus());

    typeAsUser(moves);
    // Still only the entry from the click, although the current row has moved on.
    QCOMPARE(textsAtPick_.size(), 1);
    QCOMPARE(list_->currentRow(), highlighted);

    typeAsUser({pickKey});
    QCOMPARE(textsAtPick_, QStringList({"+", list_->item(highlighted)->text()}));
    // Compared by item and not by text, since rows 1 and 3 read the same.
    QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(highlighted)});
    typeAsUser({pickKey});  // the same row again, as a click on it would
    QCOMPARE(textsAtPick_.size(), 3);
}

// Tabbing into a list with nothing selected highlights its first row; Enter
// or Space picks it.
void ControlsTest::listEnterOrSpacePicksTheFirstRowTabbedInto() {
    for (const Qt::Key pickKey : {Qt::Key_Return, Qt::Key_Space}) {
        // Gives each key a new window in which no row is selected yet. Qt Test has already called
        // init once for this test; assigning window_ destroys the earlier window with its
        // controls.
        init();
        activate();
        recordSelectedTextOnPick();
        second_->setFocus();
        typeAsUser({Qt::Key_Tab});
        QVERIFY(list_->hasFocus());
        // Focus alone selects nothing, so the pick has to select the highlighted row before it
        // reports it.
        QVERIFY(list_->selectedItems().isEmpty());
        typeAsUser({pickKey});
        QCOMPARE(textsAtPick_, QStringList{"+"});
        QCOMPARE(list_->selectedItems(), QList<QListWidgetItem*>{list_->item(0)});
        // Qt Test calls cleanup once more after the test, which does no harm on an empty window_
        // and an empty record.
        cleanup();
    }
}

void ControlsTest::listWithoutRowsPicksNothing() {
    activate();
    list_->clear();
    QSignalSpy picked(list_, &ListBox::picked);
    list_->setFocus();
    typeAsUser({Qt::Key_Down, Qt::Key_Return, Qt::Key_Space});
    // rowCentre needs a row, so the click goes to a fixed point in the empty list.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(picked.count(), 0);
}

// Sent through the window as the windowing system would, so that the
// second press becomes the double click.
void ControlsTest::listDoubleClickIsOnePick() {
    QSignalSpy picked(list_, &ListBox::picked);
    QSignalSpy doubleClicked(list_, &QListWidget::itemDoubleClicked);
    // The event is sent to the window, so the row's centre has to be converted from the viewport's
    // coordinates to the window's.
    const QPoint inWindow = list_->viewport()->mapTo(window_.get(), rowCentre(2));
    QTest::mouseDClick(window_->windowHandle(), Qt::LeftButton, {}, inWindow);
    // The press and the double click together make one pick, while Qt's own double-click signal
    // still arrives.
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(doubleClicked.count(), 1);
}

void ControlsTest::listRowsSetByCodeRaiseNothing() {
    QSignalSpy picked(list_, &ListBox::picked);
    // The row and the selection do change here, as they would by a pick, but without picked being
    // emitted.
    list_->setCurrentRow(0);
    list_->setCurrentRow(3);
    list_->clearSelection();
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::listPickIsTheUsersSelection() {
    QSignalSpy picked(list_, &ListBox::picked);
    // The way for code to act as the user: it selects the row, makes it current and emits picked.
    list_->pick(2);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(list_->currentRow(), 2);
    QVERIFY(list_->item(2)->isSelected());

    // Picking the same row again is reported again, as a second click would be.
    list_->pick(2);
    QCOMPARE(picked.count(), 2);

    // The four rows have the indexes 0 to 3. Both 4, just past the end, and -1 are ignored: no
    // signal, and row 2 stays current.
    list_->pick(4);
    list_->pick(-1);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(list_->currentRow(), 2);
}

// Qt's own combo box takes a typed text that matches an item for a choice when
// Enter is pressed in the field or the field is left.
void ControlsTest::comboTypedTextRaisesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
    // No key is pressed in this row; the test takes 0 as the sign to click the list instead.
    QTest::newRow("click elsewhere") << 0;
}

void ControlsTest::comboTypedTextRaisesNothing() {
    QFETCH(int, key);
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    // Equal to an item, so that a box that matched typed texts with its items would report a pick.
    typeIntoCombo("3");
    if (key == 0)
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, rowCentre(0));
    else
        QTest::keyClick(combo_->lineEdit(), Qt::Key(key));
    // Return and Enter are excepted from the focus check. Tab and the click must have taken the
    // focus away, or the row would not test leaving the field.
    QVERIFY(key == Qt::Key_Return || key == Qt::Key_Enter || !combo_->lineEdit()->hasFocus());
    QCOMPARE(combo_->currentText(), "3");
    QCOMPARE(picked.count(), 0);
}

// A typed text that begins an item stays as typed: "7" is not completed to the item "7 ".
void ControlsTest::comboKeepsTheTypedText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::newRow("prefix, Tab") << "7" << int(Qt::Key_Tab);
    QTest::newRow("prefix, Return") << "7" << int(Qt::Key_Return);
    QTest::newRow("no item, Tab") << "7," << int(Qt::Key_Tab);
}

void ControlsTest::comboKeepsTheTypedText() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    activate();
    typeIntoCombo(typed);
    // Qt's inline completion would add the rest of the item as selected text, so an empty
    // selection shows that nothing was completed while typing.
    QCOMPARE(combo_->lineEdit()->selectedText(), QString());
    QTest::keyClick(combo_->lineEdit(), Qt::Key(key));
    QCOMPARE(combo_->currentText(), typed);
}

void ControlsTest::comboWheelChangesNothing() {
    // The second item has neighbours on both sides, so a step in either direction would show.
    combo_->setCurrentIndex(1);
    QSignalSpy picked(combo_, &ComboBox::picked);
    // Also catches a change that is undone by a later wheel step, which the final index would
    // hide.
    QSignalSpy indexChanged(combo_, &QComboBox::currentIndexChanged);
    const QPoint centre = combo_->rect().center();
    // The edit field is a widget of its own and receives wheel events itself, so both are tried.
    for (QWidget* target : std::initializer_list<QWidget*>{combo_, combo_->lineEdit()}) {
        // One notch down and two up: a box that followed the wheel would go from index 1 to 2,
        // back to 1 and on to 0, and so not end where it began.
        for (const int delta : {-120, 120, 120}) {
            QWheelEvent wheel(centre, target->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &wheel);
        }
    }
    QCOMPARE(combo_->currentIndex(), 1);
    QCOMPARE(combo_->currentText(), "2");
    QCOMPARE(indexChanged.count(), 0);
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboPickedByMouseInTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("row");
    QTest::newRow("another item") << "" << 2;
    // Row 0 is current from the start, so picking it changes no index; picked must not depend on
    // such a change.
    QTest::newRow("the shown item") << "" << 0;
    // The pick has to put the item's text back in place of "abc".
    QTest::newRow("the shown item over a typed text") << "abc" << 0;
}

void ControlsTest::comboPickedByMouseInTheList() {
    QFETCH(QString, typed);
    QFETCH(int, row);
    activate();
    if (!typed.isEmpty()) typeIntoCombo(typed);
    // Created after the typing, so only the pick in the list is counted.
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    clickInComboList(row);
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), row);
    QCOMPARE(combo_->currentText(), combo_->itemText(row));
    QTest::qWait(10);  // nothing more once back in the event loop
    QCOMPARE(picked.count(), 1);
}

void ControlsTest::comboPickedByKeyboardInTheList_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void ControlsTest::comboPickedByKeyboardInTheList() {
    QFETCH(int, key);
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    // Two steps from row 0 lead to row 2, the item "3".
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    // Moving through the open list is not a pick yet; that takes Return or Enter.
    QCOMPARE(picked.count(), 0);
    QTest::keyClick(combo_->view(), Qt::Key(key));
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 2);
    QCOMPARE(combo_->currentText(), "3");
}

// A list closed without a pick leaves the field as it was, and a matching text
// typed right after is still only typed.
void ControlsTest::comboListClosedWithoutPickRaisesNothing() {
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();
    QTest::keyClick(combo_->view(), Qt::Key_Down);
    QTest::keyClick(combo_->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo_->view()->isVisible());
    // Equal to an item, so a box still waiting for a pick after Escape would take the Return below
    // for one.
    typeIntoCombo("2");
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Return);

    openComboList();
    // The second way to close the list without a pick, by code instead of a key.
    combo_->hidePopup();
    typeIntoCombo("3");
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Tab);
    QCOMPARE(picked.count(), 0);
    QCOMPARE(combo_->currentText(), "3");
}

void ControlsTest::comboTypingAfterListClosedWithoutPickRaisesNothing_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("click outside the list") << false;
}

// The keys of a user reach the box, not its edit field: Escape (or a click
// outside the list), Backspace, "3", Enter is typing, not a pick of "3".
void ControlsTest::comboTypingAfterListClosedWithoutPickRaisesNothing() {
    QFETCH(bool, byEscape);
    activate();
    // The focus goes to the box itself, because the keys at the end are sent there and have to
    // find their way to the edit field.
    combo_->setFocus();
    QSignalSpy picked(combo_, &ComboBox::picked);
    openComboList();

    if (byEscape) {
        typeAsUser({Qt::Key_Escape});
    } else {
        // The label serves as a spot outside the list. The click goes through the window, so the
        // point is given in the window's coordinates.
        const QPoint onTheLabel = label_->mapTo(window_.get(), label_->rect().center());
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, onTheLabel);
    }
    QTRY_VERIFY(!combo_->view()->isVisible());
    // The offscreen platform leaves the closed list the active window, so the
    // keys go straight to the box, the window's focus widget.
    QCOMPARE(window_->focusWidget(), combo_);
    // Puts the cursor behind the text without selecting it, so that Backspace removes the "1" and
    // "3" becomes the whole text.
    combo_->lineEdit()->end(false);
    // Return confirms the text and Tab leaves the field, the two moments when a matching text
    // could be taken for a pick.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_3, Qt::Key_Return, Qt::Key_Tab})
        QTest::keyClick(combo_, key);
    QCOMPARE(combo_->currentText(), "3");
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboArrowInTheFieldOpensTheList() {
    activate();
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->lineEdit()->setFocus();
    QTest::keyClick(combo_->lineEdit(), Qt::Key_Down);
    QTRY_VERIFY(combo_->view()->isVisible());
    // The arrow opened the list without also stepping to the next item.
    QCOMPARE(combo_->currentIndex(), 0);
    QTest::keyClick(combo_->view(), Qt::Key_Escape);
    QTRY_VERIFY(!combo_->view()->isVisible());
    QCOMPARE(combo_->currentText(), "1");
    QCOMPARE(picked.count(), 0);
}

void ControlsTest::comboSetByCodeRaisesNothing() {
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->setCurrentIndex(3);
    combo_->setEditText("2");
    combo_->setCurrentText("3");
    QCOMPARE(picked.count(), 0);
    QVERIFY(combo_->isEditable());
    // Texts set by code are not added as new items; the four from init remain.
    QCOMPARE(combo_->count(), 4);
}

void ControlsTest::comboPickIsTheUsersPick() {
    QSignalSpy picked(combo_, &ComboBox::picked);
    combo_->pick(3);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.last().at(0).toInt(), 3);
    QCOMPARE(combo_->currentText(), "7 ");

    // The index stays at 3 while the text differs, so the second pick has to restore the text even
    // though the index does not change.
    combo_->setEditText("abc");
    combo_->pick(3);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(combo_->currentText(), "7 ");

    // Both lie outside the indexes 0 to 3 and are ignored: no signal, and the current item stays.
    combo_->pick(4);
    combo_->pick(-1);
    QCOMPARE(picked.count(), 2);
    QCOMPARE(combo_->currentIndex(), 3);
}

void ControlsTest::labelClickedOnReleaseInside() {
    QSignalSpy clicked(label_, &ClickLabel::clicked);
    QTest::mouseClick(label_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // A press alone is no click yet; the count moves only with the release.
    QTest::mousePress(label_, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    // A release at a point outside the label calls the click off.
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(clicked.count(), 1);
}

// Supplies main with the application object that widgets need. The include below it is required
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
