// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <initializer_list>
#include <memory>

#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"

// Tarvik's two forms driven by keys and mouse clicks as a user drives them.
class UserInputTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and once per row for a
    // data-driven one, so no pick or typed text carries over between tests.
    void init();
    void cleanup();

    void wireListKeysTakeOnlyThePickedWires();
    void dragListKeysPassDescriptionRows();
    void ctrlClickOnThePickedMessengerKeepsItsTensions();
    // Qt Test finds this table by its name, the test's own name plus "_data", so the two must be
    // renamed together.
    void otherButtonsLeaveTheWireAsPicked_data();
    void otherButtonsLeaveTheWireAsPicked();
    void regionTypedAfterTheListWasClosedKeepsTheSpeed();
    void calculationFormStartsOnBack();
    void minimisedCalculationFormComesBackInFront();

private:
    void activate(QWidget& window) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The row counts from zero. visualItemRect is in the viewport's coordinates, so the click goes
    // to the viewport and not to the list box itself.
    void clickRow(const char* list, int row, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = {}) {
        auto* box = tarvik->control<formkit::ListBox>(list);
        // Without this, a row below the visible part has its rectangle outside the viewport and
        // the click would miss it.
        box->scrollToItem(box->item(row));  // as the user scrolls to it
        QTest::mouseClick(box->viewport(), button, modifiers,
                          box->visualItemRect(box->item(row)).center());
    }
    void click(const char* button) {
        QTest::mouseClick(tarvik->control<QPushButton>(button), Qt::LeftButton);
    }
    // Through the window, which hands the keys to its focus widget.
    static void press(QWidget& window, std::initializer_list<Qt::Key> keys) {
        for (const Qt::Key key : keys) QTest::keyClick(window.windowHandle(), key);
    }
    void openCalculationForm();

    // Built in init and handed to endTarvik in cleanup; the helpers above dereference it, so they
    // work between those two calls alone.
    std::unique_ptr<TarvikFixture> tarvik;
};

void UserInputTest::init() {
    tarvik = std::make_unique<TarvikFixture>();
    // The window has to be on screen before it can become the active one, so exposure is awaited
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&tarvik->program->designForm()));
    activate(tarvik->program->designForm());
}

void UserInputTest::cleanup() { endTarvik(tarvik); }

// Picks enough design data for Command4 to open the calculation form, then waits until that form
// is on screen. The two clicks in List1 fill different fields: row 2 gives the contact wire and
// row 7 the messenger. The form need not be active yet on return, so tests that rely on its focus
// wait for that themselves.
void UserInputTest::openCalculationForm() {
    clickRow("Form1.List1", 2);  // МФ-100
    clickRow("Form1.List1", 7);  // М-120
    clickRow("Form1.List2", 0);
    clickRow("Form1.List3", 7);  // Cx=1,25
    tarvik->control<QAbstractButton>("Form1.Option14")->click();
    clickRow("Form1.List4", 7);
    click("Form1.Command4");
    QVERIFY(tarvik->program->calculationForm() != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(tarvik->program->calculationForm()));
}

// Arrowing from МФ-100 down to М-120 passes МФ-150 and БрФ-100: the contact
// wire stays МФ-100, and М-120 is the messenger once Enter picks it.
void UserInputTest::wireListKeysTakeOnlyThePickedWires() {
    QWidget& form1 = tarvik->program->designForm();
    // The mouse click both picks the row and gives the list the keyboard focus, which the keys
    // sent through the window depend on.
    clickRow("Form1.List1", 2);
    // Five steps down from row 2 end on row 7, М-120.
    press(form1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    // The current row has moved while the fields below still hold the first pick: moving and
    // picking are separate steps in this list.
    QCOMPARE(tarvik->control<formkit::ListBox>("Form1.List1")->currentItem()->text(), "М-120");
    QCOMPARE(tarvik->text("Form1.Text3"), "1000");
    QCOMPARE(tarvik->text("Form1.Label22"), "МФ-100");
    QCOMPARE(tarvik->text("Form1.Text4"), "");

    // Enter picks the current row. The contact wire's values must survive it, so they are compared
    // again together with the messenger's.
    press(form1, {Qt::Key_Return});
    QCOMPARE(tarvik->text("Form1.Text1"), "11,8");
    QCOMPARE(tarvik->text("Form1.Text2"), "0,89");
    QCOMPARE(tarvik->text("Form1.Text3"), "1000");
    QCOMPARE(tarvik->text("Form1.Label22"), "МФ-100");
    QCOMPARE(tarvik->text("Form1.Text4"), "14");
    QCOMPARE(tarvik->text("Form1.Text5"), "1,058");
    // 1800 belongs to the support choice the program starts with; after Option12 the same wire
    // gives 1600, as the Ctrl+click test shows.
    QCOMPARE(tarvik->text("Form1.Text6"), "1800");
    QCOMPARE(tarvik->text("Form1.Label24"), "М-120");
}

// "Cx=1,25" is followed by two description rows and "Cx=1,30".
void UserInputTest::dragListKeysPassDescriptionRows() {
    QWidget& form1 = tarvik->program->designForm();
    clickRow("Form1.List3", 7);
    QCOMPARE(tarvik->text("Form1.Text15"), "1,25");
    press(form1, {Qt::Key_Down});
    QCOMPARE(tarvik->text("Form1.Text15"), "1,25");
    press(form1, {Qt::Key_Space});  // a description row picked changes nothing
    QCOMPARE(tarvik->text("Form1.Text15"), "1,25");
    // One step was made above and two follow here: 7 + 1 + 2 = row 10, past the descriptions in
    // rows 8 and 9.
    press(form1, {Qt::Key_Down, Qt::Key_Down});
    QCOMPARE(tarvik->control<formkit::ListBox>("Form1.List3")->currentItem()->text(), "Cx=1,30");
    QCOMPARE(tarvik->text("Form1.Text15"), "1,25");
    press(form1, {Qt::Key_Return});
    // The row reads "1,30" but the field gets "1,3", without the trailing zero.
    QCOMPARE(tarvik->text("Form1.Text15"), "1,3");
}

// A Ctrl+click once cleared the selection, and the wire handler then read an
// empty row and wrote "0" into Тв.
void UserInputTest::ctrlClickOnThePickedMessengerKeepsItsTensions() {
    // The option and the List5 row come before the wire, because the tensions are filled from them
    // at the moment the wire is picked. Changing them afterwards leaves the old numbers in the
    // fields.
    tarvik->control<QAbstractButton>("Form1.Option12")->click();  // "пол"
    clickRow("Form1.List5", 1);                                   // "-30": 75 %
    clickRow("Form1.List1", 7);                                   // М-120
    QCOMPARE(tarvik->text("Form1.Text6"), "1600");
    QCOMPARE(tarvik->text("Form1.Text14"), "1500");
    // The same row as before, this time with Ctrl held: neither the tensions nor the selected row
    // may change.
    clickRow("Form1.List1", 7, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(tarvik->text("Form1.Text6"), "1600");
    QCOMPARE(tarvik->text("Form1.Text14"), "1500");
    QCOMPARE(tarvik->text("Form1.List1"), "М-120");
}

void UserInputTest::otherButtonsLeaveTheWireAsPicked_data() {
    // The column name must match the variable in QFETCH, which looks the value up by it.
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void UserInputTest::otherButtonsLeaveTheWireAsPicked() {
    QFETCH(Qt::MouseButton, button);
    clickRow("Form1.List1", 2);  // МФ-100
    // Row 4 is a different wire, so a button wrongly taken as a pick would show both in the list's
    // text and in the tension.
    clickRow("Form1.List1", 4, button);
    QCOMPARE(tarvik->text("Form1.List1"), "МФ-100");
    QCOMPARE(tarvik->text("Form1.Text3"), "1000");
}

// Escape, Backspace, "4", Enter in "Ветровой район" is typing: V stays.
void UserInputTest::regionTypedAfterTheListWasClosedKeepsTheSpeed() {
    QWidget& form1 = tarvik->program->designForm();
    auto* region = tarvik->control<formkit::ComboBox>("Form1.Combo2");
    QTest::mouseClick(region->lineEdit(), Qt::LeftButton);
    // The click lands on the edit field, yet the focus belongs to the combo box, because an
    // editable QComboBox is the focus proxy of its line edit.
    QCOMPARE(QApplication::focusWidget(), region);
    press(form1, {Qt::Key_Down});
    // The popup may open and close with a delay, so its state is polled instead of being read
    // once.
    QTRY_VERIFY(region->view()->isVisible());
    press(form1, {Qt::Key_Escape});
    QTRY_VERIFY(!region->view()->isVisible());
    // The offscreen platform leaves the closed list the active window, so the
    // keys go straight to the box, the form's focus widget.
    QCOMPARE(form1.focusWidget(), region);
    // Moves the caret to the end without selecting, so that Backspace deletes one character and
    // "4" is then the whole text.
    region->lineEdit()->end(false);
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_4, Qt::Key_Return})
        QTest::keyClick(region, key);
    QCOMPARE(tarvik->text("Form1.Combo2"), "4");
    // 25 is the speed the form starts with; picking a region from the list may write V, typing one
    // may not.
    QCOMPARE(tarvik->text("Form1.V"), "25");
}

void UserInputTest::calculationFormStartsOnBack() {
    openCalculationForm();
    QWidget& form2 = *tarvik->program->calculationForm();
    // QApplication::focusWidget() tells about the active window, so activation has to be awaited
    // before the focus is compared.
    QTRY_VERIFY(form2.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), tarvik->control("Form2.Command1"));
    press(form2, {Qt::Key_Tab});
    QCOMPARE(QApplication::focusWidget(), tarvik->control("Form2.Text13"));
    // Backtab returns from Text13 to Command1, and Space then presses it, which hides the form.
    press(form2, {Qt::Key_Backtab, Qt::Key_Space});
    QVERIFY(!form2.isVisible());
}

void UserInputTest::minimisedCalculationFormComesBackInFront() {
    openCalculationForm();
    QWidget& form2 = *tarvik->program->calculationForm();
    // A value typed into this form shows at the end whether the same form came back with its data
    // or a fresh one took its place.
    tarvik->control<QLineEdit>("Form2.Text2")->setText("25");
    form2.setWindowState(Qt::WindowMinimized);  // as the window manager's button does
    // The design form is made active first, so that the calculation form has to regain activation
    // through Command4.
    activate(tarvik->program->designForm());
    click("Form1.Command4");
    QVERIFY(form2.isVisible());
    // A minimised window still counts as visible in Qt, so isVisible alone would not prove that it
    // was restored.
    QVERIFY(!form2.isMinimized());
    QTRY_VERIFY(form2.isActiveWindow());
    QCOMPARE(tarvik->text("Form2.Text2"), "25");
}

QTEST_MAIN(UserInputTest)
#include "user_input_test.moc"
