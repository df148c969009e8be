// SPDX-License-Identifier: GPL-3.0-or-later
#include "calcform/calculation_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "formkit/menu_bar.h"
#include "platform/shell.h"
#include "support/own_warnings.h"
#include "support/tarvik_fixture.h"

// The calculation form opened from the real design-data form.
class CalculationFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadSetsTheInitialState_data();
    void loadSetsTheInitialState();
    void windowHasItsFixedFrame();
    void controlsKeepTheirLayout_data();
    void controlsKeepTheirLayout();
    void tabOrderFollowsTheTabIndexes();
    void reportAndHelpButtonsCarryTheirNotes();

    void locationWritesTheAllowance_data();
    void locationWritesTheAllowance();
    void allowanceFollowsTheWireCountOnlyAtTheNextChange();
    void backHidesAndKeepsEverything();
    void windowCannotBeClosed();

    void failedCalculationShowsAMessageAndWritesNothing();
    void calculationsEnableTheNextStepAndReadTheFieldsWhenPressed();
    void helpAndCalculatorOpenWhatTheDesignFormOpens();

private:
    std::unique_ptr<TarvikFixture> tarvik;
};

// QtTest runs this before each test function and again before each data row, so no row sees fields
// or messages left by another. The warning check is switched on first, to be in force while the
// program is built.
void CalculationFormTest::init() {
    testing_warnings::failOnOwnWarnings();
    tarvik = std::make_unique<TarvikFixture>();
}

// Runs after a failed row as well, so the program is ended even when a check returned early.
void CalculationFormTest::cleanup() { endTarvik(tarvik); }

// The allowances are texts, compared character by character, with a decimal comma.
void CalculationFormTest::loadSetsTheInitialState_data() {
    QTest::addColumn<QString>("wireCount");
    QTest::addColumn<QString>("allowance");
    QTest::newRow("one contact wire") << "1"
                                      << "0,85";
    QTest::newRow("two contact wires") << "2"
                                       << "0,9";
}

void CalculationFormTest::loadSetsTheInitialState() {
    QFETCH(QString, wireCount);
    QFETCH(QString, allowance);
    // The wire count comes before the form is opened, because loading is what writes the first
    // allowance into Text7.
    tarvik->pickWireCount(wireCount);
    tarvik->pickDesignData();
    tarvik->openCalculationForm();

    QVERIFY(tarvik->selected("Form2.Option2"));
    QVERIFY(!tarvik->selected("Form2.Option1"));
    QCOMPARE(tarvik->text("Form2.Text7"), allowance);
    // Command3 and Command5 wait for the results of Command2 and Command4; the buttons in the loop
    // below can be pressed from the start.
    QVERIFY(!tarvik->enabled("Form2.Command3"));
    QVERIFY(!tarvik->enabled("Form2.Command5"));
    for (const char* button : {"Form2.Command1", "Form2.Command2", "Form2.Command4",
                               "Form2.Command6", "Form2.Command7", "Form2.Command8"})
        QVERIFY2(tarvik->enabled(button), button);
    // Each pair has its own chosen option, so three options of the form are selected at once: 2, 3
    // and 15.
    QVERIFY(tarvik->selected("Form2.Option3") && !tarvik->selected("Form2.Option4"));
    QVERIFY(tarvik->selected("Form2.Option15") && !tarvik->selected("Form2.Option16"));
    QCOMPARE(tarvik->text("Form2.Text2"), QStringLiteral("20"));
    QCOMPARE(tarvik->text("Form2.Text6"), QStringLiteral("10"));
    // The message label and the result fields stay empty until a calculation writes them.
    QCOMPARE(tarvik->text("Form2.Label11"), QString());
    for (const char* result :
         {"Form2.Text13", "Form2.Text14", "Form2.Text17", "Form2.Text18", "Form2.Text19",
          "Form2.Text21", "Form2.Text20", "Form2.Text22", "Form2.Text1", "Form2.Text3",
          "Form2.Text4", "Form2.Text5", "Form2.Text8", "Form2.Text9", "Form2.Text10"})
        QVERIFY2(tarvik->text(result).isEmpty(), result);
}

// In pixels the client area is 9000 / 15 = 600 by 7140 / 15 = 476. The menu bar's height is taken
// off the form's size before comparing, so the expected size does not depend on how tall the bar
// is drawn.
void CalculationFormTest::windowHasItsFixedFrame() {
    tarvik->pickDesignData();
    calcform::CalculationForm& form = tarvik->openCalculationForm();
    QCOMPARE(form.objectName(), QStringLiteral("Form2"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Tarvik"));
    QVERIFY(form.isWindow());
    QVERIFY(!form.windowIcon().isNull());
    // The client area, 9000 × 7140 twips, below the menu bar.
    QCOMPARE(form.size() - QSize(0, formkit::clientAreaTop(form)), QSize(600, 476));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
}

// Captions are compared exactly, so the trailing spaces in some rows count. An empty caption is
// expected for the result field, the message label and the picture.
void CalculationFormTest::controlsKeepTheirLayout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("red");
    // Geometry in pixels: twips / 15, within the container.
    QTest::newRow("Frame1") << "Frame1" << QRect(8, 0, 585, 105) << "Предварительный расчет "
                            << true << false;
    QTest::newRow("Label15") << "Label15" << QRect(24, 16, 97, 33)
                             << "ветровая нагрузка на к/пр, кгс/м" << false << false;
    QTest::newRow("Command3") << "Command3" << QRect(24, 80, 105, 25) << "вычислить " << true
                              << false;
    QTest::newRow("Text22") << "Text22" << QRect(472, 32, 73, 19) << "" << false << true;
    QTest::newRow("Label11") << "Label11" << QRect(320, 8, 233, 33) << "" << true << true;
    QTest::newRow("Option1") << "Option1" << QRect(416, 48, 65, 13) << "станция" << false << false;
    QTest::newRow("Option15") << "Option15" << QRect(120, 440, 65, 17) << "windows " << false
                              << false;
    QTest::newRow("Command1") << "Command1" << QRect(536, 440, 57, 25) << "назад" << true << false;
    QTest::newRow("Image4") << "Image4" << QRect(128, 16, 21, 20) << "" << false << false;
}

// Looks the control up by name, then compares its place, caption, weight and colour with the row.
void CalculationFormTest::controlsKeepTheirLayout() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QFETCH(bool, red);
    tarvik->pickDesignData();
    QWidget* widget = tarvik->openCalculationForm().findChild<QWidget*>(control);
    QVERIFY(widget);
    // The form's own controls sit in its client area, below the menu bar.
    const bool onForm = widget->parentWidget()->isWindow();
    // A control directly on the form is moved up by the menu bar's height before comparing: with a
    // bar 20 pixels high, Option15 would really be at y = 460, and 460 - 20 gives the expected
    // 440. A control inside a frame is already measured from the frame, so nothing is taken off.
    const int top = onForm ? formkit::clientAreaTop(*widget->window()) : 0;
    QCOMPARE(widget->geometry().translated(0, -top), geometry);
    QCOMPARE(tarvik->text(qPrintable("Form2." + control)), caption);
    QCOMPARE(widget->font().bold(), bold);
    // A line edit draws its text with the Text role and a label with WindowText; asking for the
    // wrong role would compare a colour that is not on the screen.
    const QColor ink = widget->palette().color(
        qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText);
    // Both sides are booleans, so a row with `red` false accepts whatever other colour the style
    // uses.
    QCOMPARE(ink == QColor(255, 0, 0), red);
}

void CalculationFormTest::tabOrderFollowsTheTabIndexes() {
    tarvik->pickDesignData();
    calcform::CalculationForm& form = tarvik->openCalculationForm();
    // The application has no focus widget until one of its windows is active, and the loop below
    // sends its keys to that widget.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    tarvik->control("Form2.Command1")->setFocus();
    // Tab indexes 0, 3, 5, 7, 8, 10, 11 and 14: the labels between them take no focus.
    for (const char* next :
         {"Text13", "Text14", "Text18", "Text19", "Command2", "Text17", "Text22"}) {
        // The key goes to whichever widget has the focus now, so each step starts where the last
        // one ended. A wrong stop ends the test at once instead of shifting the later names.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void CalculationFormTest::reportAndHelpButtonsCarryTheirNotes() {
    tarvik->pickDesignData();
    calcform::CalculationForm& form = tarvik->openCalculationForm();
    QCOMPARE(tarvik->control("Form2.Command6")->toolTip(),
             QStringLiteral("сохраняется в папке Tarvik"));
    QCOMPARE(tarvik->control("Form2.Command7")->font().pointSize(), 12);
    QVERIFY(tarvik->control("Form2.Command7")->font().bold());
    for (const char* image : {"Image3", "Image4"}) {
        // findChild gives null for a missing name, so the pointer is tested before the pixmap is
        // read. The size checked is that of the picture itself, not of the label around it.
        const auto* label = form.findChild<QLabel*>(QString::fromLatin1(image));
        QVERIFY2(label && label->pixmap().size() == QSize(21, 20), image);
    }
}

// A second wire raises both allowances by 0,05: from 0,4 to 0,45 at a station and from 0,85 to 0,9
// on a haul.
void CalculationFormTest::locationWritesTheAllowance_data() {
    QTest::addColumn<QString>("wireCount");
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("haul");
    QTest::newRow("one contact wire") << "1"
                                      << "0,4"
                                      << "0,85";
    QTest::newRow("two contact wires") << "2"
                                       << "0,45"
                                       << "0,9";
}

void CalculationFormTest::locationWritesTheAllowance() {
    QFETCH(QString, wireCount);
    QFETCH(QString, station);
    QFETCH(QString, haul);
    tarvik->pickWireCount(wireCount);
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    // Option2 is the choice at load, so this click is a real change and writes the station's
    // allowance.
    tarvik->click("Form2.Option1");
    QCOMPARE(tarvik->text("Form2.Text7"), station);
    QVERIFY(!tarvik->selected("Form2.Option2"));
    tarvik->click("Form2.Option2");
    QCOMPARE(tarvik->text("Form2.Text7"), haul);
    // A typed value stays until the other location is chosen; a click on the chosen one
    // keeps it.
    tarvik->control<QLineEdit>("Form2.Text7")->setText("1,2");
    // Option2 is already chosen here, so nothing changes and the typed 1,2 survives.
    tarvik->click("Form2.Option2");
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("1,2"));
    // This click does change the location, and the typed value is overwritten.
    tarvik->click("Form2.Option1");
    QCOMPARE(tarvik->text("Form2.Text7"), station);
    // The other option pairs are groups of their own.
    QVERIFY(tarvik->selected("Form2.Option3") && tarvik->selected("Form2.Option15"));
}

// Follows Text7 through changes of the wire count: the count is read when the location changes,
// not when the count itself changes or the form is opened again.
void CalculationFormTest::allowanceFollowsTheWireCountOnlyAtTheNextChange() {
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,85"));
    tarvik->click("Form2.Command1");
    tarvik->pickWireCount("2");
    // The form was hidden, not destroyed, so opening it again does not repeat the initial filling:
    // Text7 still has the value for one wire though two are now picked.
    tarvik->openCalculationForm();
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,85"));
    tarvik->click("Form2.Option1");
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,45"));
    tarvik->click("Form2.Option2");
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,9"));
    // A text of Form1.Combo3 other than "1" and "2" leaves the allowance as it is.
    tarvik->control<QComboBox>("Form1.Combo3")->setCurrentText("3");
    // The location does change here, from Option2 to Option1. A count of 1 would give 0,4 and a
    // count of 2 would give 0,45; with 3 the earlier 0,9 remains.
    tarvik->click("Form2.Option1");
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,9"));
}

void CalculationFormTest::backHidesAndKeepsEverything() {
    tarvik->pickDesignData();
    calcform::CalculationForm& form = tarvik->openCalculationForm();
    // A calculation is run first so that there is a result to lose, and so that Command3 is
    // enabled; both are checked after the return.
    tarvik->click("Form2.Command2");
    tarvik->control<QLineEdit>("Form2.Text6")->setText("12");
    tarvik->click("Form2.Option1");
    tarvik->click("Form2.Option4");
    tarvik->click("Form2.Option16");
    const QString span = tarvik->text("Form2.Text14");

    tarvik->click("Form2.Command1");
    QVERIFY(!form.isVisible());
    QVERIFY(tarvik->program->designForm().isVisible());
    tarvik->openCalculationForm();
    // Comparing addresses shows that the same form came back, not a new one filled with equal
    // values.
    QCOMPARE(tarvik->program->calculationForm(), &form);
    QVERIFY(form.isVisible());
    QCOMPARE(tarvik->text("Form2.Text14"), span);
    QCOMPARE(tarvik->text("Form2.Text6"), QStringLiteral("12"));
    QCOMPARE(tarvik->text("Form2.Text7"), QStringLiteral("0,4"));
    QVERIFY(tarvik->selected("Form2.Option1"));
    QVERIFY(tarvik->selected("Form2.Option4"));
    QVERIFY(tarvik->selected("Form2.Option16"));
    // The buttons keep their states too: Command2 was pressed and Command4 was not, so just the
    // first of the two follow-up steps is available.
    QVERIFY(tarvik->enabled("Form2.Command3"));
    QVERIFY(!tarvik->enabled("Form2.Command5"));
}

void CalculationFormTest::windowCannotBeClosed() {
    tarvik->pickDesignData();
    calcform::CalculationForm& form = tarvik->openCalculationForm();
    // The window is first waited for, so that its being visible after close() means something.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // QWidget::close() returns false when the close event is refused.
    QVERIFY(!form.close());
    QVERIFY(form.isVisible());
}

// A field that holds no number stops the calculation. The user gets one message, the result fields
// stay empty and the next step stays disabled. The bad text is entered after the form is open,
// which works because the fields are read at the press.
void CalculationFormTest::failedCalculationShowsAMessageAndWritesNothing() {
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    tarvik->control<QLineEdit>("Form1.Text1")->setText("много");  // contact-wire height
    tarvik->click("Form2.Command2");
    const auto messages = tarvik->recorder.takeMessages();
    // QCOMPARE returns from the test when it fails, so front() below is not reached with an empty
    // list.
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().title, QStringLiteral("сообщение"));
    QCOMPARE(messages.front().icon, platform::MessageIcon::Information);
    // The wording is left open; what matters is that the message says something.
    QVERIFY(!messages.front().text.isEmpty());
    for (const char* result :
         {"Form2.Text13", "Form2.Text14", "Form2.Text17", "Form2.Text18", "Form2.Text19"})
        QVERIFY2(tarvik->text(result).isEmpty(), result);
    QVERIFY(!tarvik->enabled("Form2.Command3"));
}

// Walks the two chains of the form: Command2 enables Command3, and Command4 enables Command5.
void CalculationFormTest::calculationsEnableTheNextStepAndReadTheFieldsWhenPressed() {
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    tarvik->click("Form2.Command2");
    QVERIFY(!tarvik->text("Form2.Text14").isEmpty());
    QVERIFY(tarvik->enabled("Form2.Command3"));

    // What the user typed over a result is what the next step reads.
    tarvik->control<QLineEdit>("Form2.Text14")->setText("70");
    tarvik->click("Form2.Command3");
    // Command3 carries the typed 70 into Text1, which shows that it reads the field and not a
    // result remembered from Command2.
    QCOMPARE(tarvik->text("Form2.Text1"), QStringLiteral("70"));
    QVERIFY(!tarvik->text("Form2.Text22").isEmpty());

    // Finishing the first chain does not open the second: Command5 still waits for Command4.
    QVERIFY(!tarvik->enabled("Form2.Command5"));
    tarvik->click("Form2.Command4");
    QVERIFY(!tarvik->text("Form2.Text9").isEmpty());
    QVERIFY(tarvik->enabled("Form2.Command5"));
    tarvik->click("Form2.Command5");
    QVERIFY(!tarvik->text("Form2.Text10").isEmpty());
    QVERIFY(!tarvik->text("Form2.Label11").isEmpty());
}

void CalculationFormTest::helpAndCalculatorOpenWhatTheDesignFormOpens() {
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    // A reference, not a copy: the clear() calls below empty the recorder's own list, so each
    // comparison sees just the openings since the last one.
    QStringList& opened = tarvik->recorder.shell.opened;

    // The design form's help button sets the expectation, so the help file's path is not repeated
    // here.
    tarvik->click("Form1.Command3");
    tarvik->click("Form2.Command7");
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(1), opened.at(0));
    opened.clear();

    // Each form reads its own calculator choice.
    tarvik->click("Form1.Option15");
    // The two forms are given opposite choices, so reading the other form's option would open the
    // wrong calculator. The second round swaps them.
    tarvik->click("Form2.Option16");
    tarvik->click("Form2.Command8");
    QCOMPARE(opened, QStringList{platform::programFile("/opt/tarvik", "Numrik")});
    opened.clear();
    tarvik->click("Form1.Option16");
    tarvik->click("Form2.Option15");
    tarvik->click("Form2.Command8");
    // The machine running the test may have no system calculator; then the press is expected to
    // open nothing.
    const auto systemCalculator = platform::findSystemCalculator();
    QCOMPARE(opened, systemCalculator ? QStringList{*systemCalculator} : QStringList{});
}

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(CalculationFormTest)
#include "calculation_form_test.moc"
