// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window driven through its real widgets.
#include "calculator/window/calculator_form.h"

#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "common/program_icon.h"
#include "support/recording_services.h"

// Drives the calculator window by mouse and key events and checks the texts, messages, opened
// pages and exit requests that result. Each test, and each row of a test with a _data function,
// starts from a new form wired to recording services, so nothing carries over from one to the
// next. Most tests put a text into the expression box, press a button and read the result field,
// the slots or the recorder. A test that provokes a message takes it from the recorder before it
// ends, because cleanup insists that none is left over.
class CalculatorFormTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each data row.
    void init();
    void cleanup();

    void showsTheWindowAsDesigned();
    // Qt Test pairs this with placesControls by the _data suffix: it fills the table first, then
    // runs the test once for each row.
    void placesControls_data();
    void placesControls();
    void chainsTheTabOrderFromTheOperationList();

    void insertsAtTheCaret_data();
    void insertsAtTheCaret();
    void leavesTheCaretBehindTheInsertion();
    void consecutiveInsertionsAndTypingFollowInOrder();
    void insertsTwoBlanksWithoutAListSelection();
    void singleClickOnTheListOnlySelects();
    void wrapsAnExpressionAtBlanks_data();
    void wrapsAnExpressionAtBlanks();

    void calculatesWithFifteenDigits();
    void enterCalculatesAsTheButtonDoes_data();
    void enterCalculatesAsTheButtonDoes();
    void escapeClearsTheExpression();
    void pastedLineBreaksAndTabsAreBlanks();
    void reportsAFailureWithoutIcon_data();
    void reportsAFailureWithoutIcon();
    void expressionCeKeepsTheResultAndSlots();
    void calculatesALongExpression_data();
    void calculatesALongExpression();
    void insertsIntoALongExpression();

    void recallsAStoredResult_data();
    void recallsAStoredResult();
    void exponentWithSignDoesNotComeBack();
    void storingAnEmptyResultEmptiesTheSlot();
    void storesATypedResultUnchanged();
    void slotPaintsATooLongTextShortened_data();
    void slotPaintsATooLongTextShortened();
    void frameCeClearsAllSlots();
    void noteFieldsAreNeverTouched();

    void helpOpensTheHtmlPageMaximised();
    void exitButtonEndsTheProgram();
    void mouseOverTheFreeSurfaceFocusesTheExpression();

private:
    // Searches the whole tree below the form, so controls inside Frame1 are found by name alone. A
    // wrong name or type aborts the run, so callers need no null check.
    template <typename Control>
    Control* control(const QString& name) const {
        auto* found = form_->findChild<Control*>(name);
        if (!found) qFatal("no control %s", qPrintable(name));
        return found;
    }
    QPlainTextEdit* expression() const { return control<QPlainTextEdit>("txtExpression"); }
    QLineEdit* result() const { return control<QLineEdit>("Text1"); }
    // Slots are numbered 1 to 6. Label7 is the caption of the result, so 7 would return a label
    // that is no slot.
    QLabel* slot(int number) const {
        return control<QLabel>(QStringLiteral("Label%1").arg(number));
    }
    QListWidget* operations() const { return control<QListWidget>("lstOp"); }
    // The match must be exact, since a search by part of the text would find "exp" as well when
    // asked for "e".
    QListWidgetItem* operation(const QString& text) const {
        const QList<QListWidgetItem*> items = operations()->findItems(text, Qt::MatchExactly);
        if (items.size() != 1) qFatal("no single operation %s", qPrintable(text));
        return items.front();
    }

    // Without a position, mouseClick hits the centre of the widget.
    void click(const QString& name) const {
        QTest::mouseClick(control<QWidget>(name), Qt::LeftButton);
    }
    // The start becomes the anchor and the end the caret, so a start above the end makes a
    // backward selection: 3 and 1 on "1234" select "23" with the caret at 1.
    void setExpression(const QString& text, int selectionStart, int selectionEnd) const {
        expression()->setPlainText(text);
        QTextCursor cursor = expression()->textCursor();
        cursor.setPosition(selectionStart);
        cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        // textCursor returns a copy, so the selection takes effect only once it is handed back.
        expression()->setTextCursor(cursor);
    }
    // Leaves the caret behind the last character with nothing selected, as after typing the text.
    void setExpression(const QString& text) const {
        setExpression(text, static_cast<int>(text.size()), static_cast<int>(text.size()));
    }
    void doubleClickOperation(const QString& text) const {
        QListWidgetItem* item = operation(text);
        // The list is only 30 pixels high, so most of its sixteen entries are out of sight until
        // scrolled to.
        operations()->scrollToItem(item);
        // What the desktop delivers: a click, then the double-click and its release.
        QWidget* viewport = operations()->viewport();
        // Taken after the scrolling, which moves the rectangle; it is in the coordinates of the
        // viewport, where the clicks go.
        const QPoint centre = operations()->visualItemRect(item).center();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre);
    }
    // Replaces the whole expression and presses the button. The text stays in the box with the
    // caret at its end, and messages stay in the recorder for the caller.
    void calculate(const QString& text) const {
        setExpression(text);
        click("cmdCalc");
    }

    // Declared before the form, which is built on its services: members are destroyed in reverse
    // order, so the form goes first.
    std::unique_ptr<testing_services::Recorder> recording_;
    std::unique_ptr<calculator::CalculatorForm> form_;
};

void CalculatorFormTest::init() {
    // Any warning fails the test, except the notes of the platform the tests run on.
    QTest::failOnWarning(
        QRegularExpression(QStringLiteral("^(?!QStandardPaths: |This plugin does not support )")));
    // The program folder given here is the one in which the help test expects the page.
    recording_ = std::make_unique<testing_services::Recorder>(QStringLiteral("/opt/numrik"));
    form_ = std::make_unique<calculator::CalculatorForm>(recording_->services);
    form_->show();
    // Mouse events and grabbed images need a window that is really on screen. A failure here makes
    // Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void CalculatorFormTest::cleanup() {
    // The form goes before the recorder whose services it was given.
    form_.reset();
    // Kept in a variable because QVERIFY leaves the function on failure; checking last means that
    // both objects are released either way.
    const bool noneLeft = testing_services::leftOverMessages(*recording_).empty();
    recording_.reset();
    QVERIFY(noneLeft);
}

void CalculatorFormTest::showsTheWindowAsDesigned() {
    QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form_->windowTitle(), QStringLiteral("Numrik"));
    // At 15 twips a pixel, 7545 / 15 = 503 and 3975 / 15 = 265.
    QCOMPARE(form_->size(), QSize(503, 265));  // 7545 x 3975 twips
    // Its own icon, the one its desktop entry shows, not Tarvik's nor none.
    const QImage icon = form_->windowIcon().pixmap(32, 32).toImage();
    // Two null images compare equal, so without this check a missing icon could pass the next
    // line.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon, common::numrikIcon().pixmap(32, 32).toImage());
    QVERIFY(icon != common::programIcon().pixmap(32, 32).toImage());

    QStringList items;
    for (int row = 0; row < operations()->count(); ++row) items << operations()->item(row)->text();
    QCOMPARE(items, QStringList({"(", ")", "+", "-", "*", "/", "^", "%", "Sin", "Cos", "Tan", "Atn",
                                 "exp", "log", "pi", "e"}));
    // The window opens with no operation chosen, which insertsTwoBlanksWithoutAListSelection
    // relies on.
    QVERIFY(operations()->selectedItems().isEmpty());

    QCOMPARE(control<QPushButton>("cmdOp")->text(), QStringLiteral("Выбор"));
    QCOMPARE(control<QPushButton>("cmdCalc")->text(), QStringLiteral("Расчет"));
    // The blank at the end belongs to the caption and is compared too.
    QCOMPARE(control<QPushButton>("Command3")->text(), QStringLiteral("выход "));
    QCOMPARE(control<QGroupBox>("Frame1")->title(), QStringLiteral("Запомнить результат"));
    QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("Результат:"));
    QVERIFY(expression()->toPlainText().isEmpty());
    QVERIFY(result()->text().isEmpty());
    for (int number = 1; number <= 6; ++number) QVERIFY(slot(number)->text().isEmpty());
}

void CalculatorFormTest::placesControls_data() {
    // Each row is named after its control.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // twips / 15
    QTest::addColumn<bool>("bold");
    // A row with 0 is checked against a size of 11 pixels instead of a point size.
    QTest::addColumn<qreal>("points");  // 0: the default font

    // clang-format off
    QTest::newRow("lstOp")          << "Form1"  << QRect(8, 8, 49, 30)     << false << 0.0;
    QTest::newRow("txtExpression")  << "Form1"  << QRect(64, 8, 433, 64)   << false << 0.0;
    QTest::newRow("Label7")         << "Form1"  << QRect(64, 80, 105, 25)  << true  << 12.0;
    QTest::newRow("Frame1")         << "Form1"  << QRect(0, 136, 497, 121) << true  << 8.25;
    // Positions count from the parent: c4 at (248, 24) in a frame at (0, 136) lies at (248, 160)
    // in the window.
    QTest::newRow("c4")             << "Frame1" << QRect(248, 24, 33, 17)  << true  << 8.25;
    QTest::newRow("Label3")         << "Frame1" << QRect(48, 56, 33, 17)   << false << 0.0;
    QTest::newRow("Text2(5)")       << "Frame1" << QRect(328, 56, 161, 19) << false << 0.0;
    QTest::newRow("Command4")       << "Frame1" << QRect(408, 88, 81, 25)  << true  << 9.75;
    // clang-format on
}

void CalculatorFormTest::placesControls() {
    // The row's name doubles as the object name to look up, so a misspelt row aborts in control.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    QFETCH(qreal, points);

    const QWidget* widget = control<QWidget>(name);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().bold(), bold);
    // A Qt font is sized either in points or in pixels and returns -1 for the other, so only one
    // of the two checks fits a row.
    if (points > 0) {
        QCOMPARE(widget->font().pointSizeF(), points);
    } else {
        QCOMPARE(widget->font().pixelSize(), 11);
    }
}

void CalculatorFormTest::chainsTheTabOrderFromTheOperationList() {
    // The list holds the focus when the window opens, which makes it the natural start of the walk
    // below.
    QCOMPARE(form_->focusWidget(), operations());

    const QStringList expected{"lstOp",    "txtExpression",
                               "cmdCalc",  "cmdOp",
                               "Text1",    "Command1",
                               "c2",       "c3",
                               "c4",       "c5",
                               "c6",       "c1",
                               "Command2", "Text2(0)",
                               "Text2(1)", "Text2(2)",
                               "Text2(3)", "Text2(4)",
                               "Text2(5)", "Command3",
                               "Command4"};
    QStringList chain;
    QWidget* widget = operations();
    // The focus chain is a ring, so the walk ends on coming back to the list. It tests the
    // condition last, as it starts on that very widget.
    do {
        // The ring also holds widgets that Tab does not stop at, such as labels; they are left out
        // of the comparison.
        if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != operations());
    QCOMPARE(chain, expected);
}

void CalculatorFormTest::insertsAtTheCaret_data() {
    QTest::addColumn<QString>("text");
    // These two are the anchor and the caret, in the order that setExpression takes them.
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("caret at the end")                << "2*"   << 2 << 2 << "Sin" << "2* Sin ";
    // The operation goes in between two blanks: "1", then " + ", then "2".
    QTest::newRow("caret in the middle")             << "12"   << 1 << 1 << "+"   << "1 + 2";
    QTest::newRow("caret at the start")              << "5"    << 0 << 0 << "("   << " ( 5";
    QTest::newRow("empty expression")                << ""     << 0 << 0 << "pi"  << " pi ";
    // The selected "23" is not replaced. The text goes in at the lower end of the selection,
    // position 1, although the caret stands at 3.
    QTest::newRow("selection follows the insertion") << "1234" << 1 << 3 << "*"   << "1 * 234";
    QTest::newRow("selection made backwards")        << "1234" << 3 << 1 << "*"   << "1 * 234";
    // The line break counts as one character, so position 2 is the start of the second line.
    QTest::newRow("second line")                     << "2\n3" << 2 << 2 << "^"   << "2\n ^ 3";
    // clang-format on
}

void CalculatorFormTest::insertsAtTheCaret() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, operation);
    QFETCH(QString, expected);

    // A double-click on the list and the "Выбор" button do the same.
    setExpression(text, selectionStart, selectionEnd);
    doubleClickOperation(operation);
    QCOMPARE(expression()->toPlainText(), expected);

    // Restores the text and the selection. The operation is still selected in the list from the
    // double-click, and that is what the button inserts.
    setExpression(text, selectionStart, selectionEnd);
    click("cmdOp");
    QCOMPARE(expression()->toPlainText(), expected);
}

void CalculatorFormTest::leavesTheCaretBehindTheInsertion() {
    setExpression("1234", 3, 1);  // a selection, made backwards
    doubleClickOperation("*");
    QCOMPARE(expression()->toPlainText(), QStringLiteral("1 * 234"));
    // The insertion began at 1 and is three characters long, so the caret ends at 1 + 3 = 4.
    QCOMPARE(expression()->textCursor().position(), 4);  // behind "1 * "
    QVERIFY(!expression()->textCursor().hasSelection());
}

void CalculatorFormTest::consecutiveInsertionsAndTypingFollowInOrder() {
    // Puts 3 into slot 2 first, for the click on the slot that ends the sequence.
    calculate("3");
    click("c2");
    setExpression("2*");
    doubleClickOperation("Sin");
    doubleClickOperation("(");
    doubleClickOperation("pi");
    expression()->setFocus();
    QTest::keyClicks(expression(), "/2)*");
    QTest::mouseClick(slot(2), Qt::LeftButton);
    // The pieces are "2*", " Sin ", " ( ", " pi ", the typed "/2)*" and " 3 ". Neighbouring
    // insertions each bring their blanks, hence the double ones.
    QCOMPARE(expression()->toPlainText(), QStringLiteral("2* Sin  (  pi /2)* 3 "));
    QCOMPARE(expression()->textCursor().position(), expression()->toPlainText().size());

    click("cmdCalc");
    QCOMPARE(result()->text(), QStringLiteral("6"));  // 2 · sin(pi/2) · 3
    QVERIFY(recording_->messages.shown.empty());
}

void CalculatorFormTest::insertsTwoBlanksWithoutAListSelection() {
    setExpression("12", 1, 1);
    click("cmdOp");
    // With nothing selected the operation is empty, but its two surrounding blanks still go in at
    // the caret.
    QCOMPARE(expression()->toPlainText(), QStringLiteral("1  2"));
}

// The counterpart of the double-click: one click makes the entry current and leaves the expression
// as it was.
void CalculatorFormTest::singleClickOnTheListOnlySelects() {
    setExpression("7");
    QListWidgetItem* plus = operation("+");
    QTest::mouseClick(operations()->viewport(), Qt::LeftButton, {},
                      operations()->visualItemRect(plus).center());
    QCOMPARE(operations()->currentItem(), plus);
    QCOMPARE(expression()->toPlainText(), QStringLiteral("7"));
}

void CalculatorFormTest::wrapsAnExpressionAtBlanks_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("empty box") << QString();
    // A long text without a blank wraps anywhere; the next text wraps at blanks again.
    QTest::newRow("after a long text without blanks") << QString(1 << 18, QLatin1Char('1'));
}

void CalculatorFormTest::wrapsAnExpressionAtBlanks() {
    QFETCH(QString, before);
    setExpression(before);
    // Lets the events that the long text has queued run before the next text replaces it.
    QCoreApplication::processEvents();

    // Eight characters forty times make 320, with blanks as the only places where a line should
    // break.
    const QString text = QStringLiteral("12345 + ").repeated(40);  // several lines of the box
    setExpression(text);
    QCoreApplication::processEvents();
    const QTextBlock block = expression()->document()->firstBlock();
    expression()->document()->documentLayout()->blockBoundingRect(block);  // lays it out
    const QTextLayout* layout = block.layout();
    // Makes sure that the loop has at least two line ends to look at; with a single line it would
    // check nothing.
    QVERIFY(layout->lineCount() > 2);
    // The last line is left out, as it ends with the text and not at a wrap.
    for (int index = 0; index + 1 < layout->lineCount(); ++index) {
        const QTextLine line = layout->lineAt(index);
        // The last character of a wrapped line must be a blank. Line positions count from the
        // block, which here is the whole text, as it has no line break.
        QCOMPARE(text.at(line.textStart() + line.textLength() - 1), QLatin1Char(' '));
    }
}

void CalculatorFormTest::calculatesWithFifteenDigits() {
    calculate("2/3");
    // The endless 0,666… is rounded at the fifteenth digit, so it ends in 7, and it is shown with
    // a decimal comma.
    QCOMPARE(result()->text(), QStringLiteral("0,666666666666667"));
    QCOMPARE(expression()->toPlainText(), QStringLiteral("2/3"));
    QVERIFY(recording_->messages.shown.empty());
    // The form keeps the last expression in postfix order, each item followed by a blank.
    QCOMPARE(form_->postfix(), QStringLiteral("2 3 / "));

    // Function and constant names count in capitals too, and a decimal comma is read: sin(pi/2) is
    // 1, and 1 + 2,5 is 3,5.
    calculate("SIN(PI/2) + 2,5");
    QCOMPARE(result()->text(), QStringLiteral("3,5"));
}

void CalculatorFormTest::reportsAFailureWithoutIcon_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString kNotANumber = QStringLiteral("Error: 1. Операнд не является числом");
    const QString kOverflow = QStringLiteral("Error: 3. Переполнение");
    const QString x40 = QString(40, QLatin1Char('x'));
    const QString ya40 = QString(40, QChar(u'я'));
    // Takes two UTF-16 units, which shows whether the cut at forty counts characters or units.
    const QString italicX = QString::fromUcs4(U"\U0001D465");  // outside the 16-bit range

    // clang-format off
    QTest::newRow("division by zero")   << "1/0"     << "Evaluate" << "Error: 2. Деление на ноль";
    QTest::newRow("not a number")       << "abc"     << "Evaluate" << kNotANumber + ": «abc»";
    // The message quotes the operand as it was lower-cased, not as it was typed.
    QTest::newRow("name lower-cased")   << "2*PI2"   << "Evaluate" << kNotANumber + ": «pi2»";
    QTest::newRow("negated word")       << "-abc"    << "Evaluate" << kNotANumber + ": «abc»";
    // There is no operand to quote, so the message ends without the «» part.
    QTest::newRow("empty expression")   << ""        << "Evaluate" << kNotANumber;
    // Forty characters are quoted whole. The next row has 41 and keeps the first 40 followed by
    // "…".
    QTest::newRow("forty characters")   << x40       << "Evaluate" << kNotANumber + ": «" + x40 + "»";
    QTest::newRow("forty-one")          << x40 + "y" << "Evaluate" << kNotANumber + ": «" + x40 + "…»";
    QTest::newRow("Cyrillic letters")   << ya40 + "яя" << "Evaluate"
                                        << kNotANumber + ": «" + ya40 + "…»";
    QTest::newRow("characters of two units") << italicX.repeated(41) << "Evaluate"
                                        << kNotANumber + ": «" + italicX.repeated(40) + "…»";
    // The largest double is about 1,8E308, so this literal, the 400 digits and the power below all
    // exceed it.
    QTest::newRow("literal beyond the range") << "1e309" << "Evaluate" << kOverflow;
    QTest::newRow("four hundred digits") << QString(400, QLatin1Char('7')) << "Evaluate" << kOverflow;
    QTest::newRow("power beyond the range")   << "10^309" << "Evaluate" << kOverflow;
    // The 201 opened sums each leave a 1 waiting, and the innermost 1 is the 202nd value, one more
    // than the stack holds.
    QTest::newRow("result stack full")
        << QStringLiteral("1+(").repeated(201) + "1" + QStringLiteral(")").repeated(201)
        << "PushResult" << "Error: 7. Стек результатов переполнен: более 201 значения";
    // One parenthesis more than the 1000 levels allowed. The title names the step that failed,
    // here and in the row above, instead of "Evaluate".
    QTest::newRow("nesting too deep") << QString(1001, QLatin1Char('(')) << "ParseFactor"
                                      << "Error: 8. Выражение вложено глубже 1000 уровней";
    // clang-format on
}

void CalculatorFormTest::reportsAFailureWithoutIcon() {
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, message);

    // A text that no calculation gives, so the "0" checked at the end must have been written by
    // this one.
    result()->setText("earlier");
    calculate(text);
    const auto taken = recording_->takeMessages();
    // Comes before front(), which must not be called on an empty list.
    QCOMPARE(taken.size(), std::size_t{1});
    const testing_services::ShownMessage& shown = taken.front();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.icon, platform::MessageIcon::None);
    QCOMPARE(result()->text(), QStringLiteral("0"));  // what Evaluate returned
}

void CalculatorFormTest::enterCalculatesAsTheButtonDoes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad key is sent with its own modifier, as a keyboard sends it, so a handler that
    // accepts Enter only without modifiers would fail here.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void CalculatorFormTest::enterCalculatesAsTheButtonDoes() {
    QFETCH(int, key);
    QFETCH(int, modifiers);

    expression()->setFocus();
    QTest::keyClicks(expression(), "2*pi");
    QTest::keyClick(expression(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(expression()->toPlainText(), QStringLiteral("2*pi"));  // no line break
    QCOMPARE(result()->text(), QStringLiteral("6,28318530717958"));
    QCOMPARE(form_->postfix(), QStringLiteral("2 pi * "));

    // and a failure is reported as the button reports it
    QTest::keyClicks(expression(), "/0");
    // The typing went on behind the text that stayed in the box, so this evaluates "2*pi/0".
    QTest::keyClick(expression(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const auto taken = recording_->takeMessages();
    QCOMPARE(taken.size(), std::size_t{1});
    QCOMPARE(taken.front().title, QStringLiteral("Evaluate"));
    QCOMPARE(taken.front().text, QStringLiteral("Error: 2. Деление на ноль"));
    QCOMPARE(result()->text(), QStringLiteral("0"));
}

void CalculatorFormTest::escapeClearsTheExpression() {
    calculate("6*7");
    click("c1");
    expression()->setFocus();
    // Lands behind the calculated text, so the box reads "6*7+1" when Escape is pressed.
    QTest::keyClicks(expression(), "+1");
    QTest::keyClick(expression(), Qt::Key_Escape);
    QVERIFY(expression()->toPlainText().isEmpty());
    // Escape empties the expression only; the result and the slot keep their 42.
    QCOMPARE(result()->text(), QStringLiteral("42"));
    QCOMPARE(slot(1)->text(), QStringLiteral("42"));
}

void CalculatorFormTest::pastedLineBreaksAndTabsAreBlanks() {
    // Mixes a bare line feed, a tab and a CR LF pair, as text copied from elsewhere may.
    QGuiApplication::clipboard()->setText(QStringLiteral("2*\npi +\t1,5\r\n*2"));
    expression()->setFocus();
    QTest::keyClick(expression(), Qt::Key_V, Qt::ControlModifier);
    // The box keeps the tab but turns CR LF into a single line break.
    QCOMPARE(expression()->toPlainText(), QStringLiteral("2*\npi +\t1,5\n*2"));
    click("cmdCalc");
    QCOMPARE(form_->postfix(), QStringLiteral("2 pi * 1,5 2 * + "));
    // 2 · pi is 6,28318530717958 and 1,5 · 2 is 3. The line break before "*2" does not end the
    // expression.
    QCOMPARE(result()->text(), QStringLiteral("9,28318530717958"));
    QVERIFY(recording_->messages.shown.empty());
}

void CalculatorFormTest::expressionCeKeepsTheResultAndSlots() {
    calculate("6*7");
    click("c1");
    click("Command1");
    // Only the expression is emptied by Command1, as by Escape.
    QVERIFY(expression()->toPlainText().isEmpty());
    QCOMPARE(result()->text(), QStringLiteral("42"));
    QCOMPARE(slot(1)->text(), QStringLiteral("42"));

    click("c2");  // the result stays storable
    QCOMPARE(slot(2)->text(), QStringLiteral("42"));
}

// A quarter of a megabyte, laid out in time growing with its length: wrapping it
// at blanks took seconds, a megabyte minutes.
void CalculatorFormTest::calculatesALongExpression_data() {
    QTest::addColumn<QString>("text");  // about 2^18 characters without a blank
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("messages");

    // 131072 ones with 131071 plus signs between them, 262143 characters in all.
    const QString ones = QStringList(1 << 17, QStringLiteral("1")).join(QLatin1Char('+'));
    // clang-format off
    QTest::newRow("sum of ones")  << ones                               << "131072" << 0;
    // Fails on the nesting limit with one message, however long the text is, and the result
    // becomes 0.
    QTest::newRow("parentheses")  << QString(1 << 18, QLatin1Char('(')) << "0"      << 1;
    // A number of 262144 digits is beyond the range of a double, so it gives one message as well.
    QTest::newRow("one number")   << QString(1 << 18, QLatin1Char('1')) << "0"      << 1;
    // clang-format on
}

void CalculatorFormTest::calculatesALongExpression() {
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, messages);

    calculate(text);
    QCOMPARE(result()->text(), value);
    // Taking the messages also empties the recorder for cleanup, which would otherwise fail the
    // two rows that provoke one.
    QCOMPARE(recording_->takeMessages().size(), static_cast<std::size_t>(messages));
}

void CalculatorFormTest::insertsIntoALongExpression() {
    calculate("2");
    click("c1");
    // Starts with a plus sign, so a number inserted at the front makes a valid sum.
    const QString ones = QStringLiteral("+1").repeated(1 << 17);
    setExpression(QStringLiteral("1+1"));  // a short text laid out first
    setExpression(ones, 0, 0);
    QTest::mouseClick(slot(1), Qt::LeftButton);
    // QVERIFY prints only the condition on failure, not the two texts of a quarter of a million
    // characters.
    QVERIFY(expression()->toPlainText() == QStringLiteral(" 2 ") + ones);
    QCOMPARE(expression()->textCursor().position(), 3);  // behind " 2 "

    click("cmdCalc");
    QCOMPARE(result()->text(), QStringLiteral("131074"));  // 2 + 2^17
    QVERIFY(recording_->messages.shown.empty());
}

void CalculatorFormTest::recallsAStoredResult_data() {
    QTest::addColumn<QString>("stored");  // the expression whose result is stored
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>(
        "before");  // the expression the slot is recalled into, caret at its end
    QTest::addColumn<QString>("recalled");
    QTest::addColumn<QString>("value");

    // clang-format off
    QTest::newRow("decimal comma")  << "5/2" << "2,5"               << ""   << " 2,5 "
                                    << "2,5";
    // A minus behind an operator is read as a sign: "2* -5 " gives -10.
    QTest::newRow("negative")       << "0-5" << "-5"                << "2*" << "2* -5 "
                                    << "-10";
    // The slot gives back the fifteen digits shown, not the full value: three times
    // 0,333333333333333 is 0,999999999999999 and not 1.
    QTest::newRow("fifteen digits") << "1/3" << "0,333333333333333" << "3*"
                                    << "3* 0,333333333333333 " << "0,999999999999999";
    // clang-format on
}

void CalculatorFormTest::recallsAStoredResult() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, before);
    QFETCH(QString, recalled);
    QFETCH(QString, value);

    // Runs the whole round for each slot, so a button wired to the wrong label fails at its own
    // number.
    for (int number = 1; number <= 6; ++number) {
        calculate(stored);
        QCOMPARE(result()->text(), shown);
        click(QStringLiteral("c%1").arg(number));
        QCOMPARE(slot(number)->text(), shown);

        setExpression(before);
        // Clicking a slot inserts its text at the caret between two blanks, as an operation from
        // the list goes in.
        QTest::mouseClick(slot(number), Qt::LeftButton);
        QCOMPARE(expression()->toPlainText(), recalled);
        click("cmdCalc");
        QCOMPARE(result()->text(), value);
    }
    QVERIFY(recording_->messages.shown.empty());
}

void CalculatorFormTest::exponentWithSignDoesNotComeBack() {
    calculate("1/100000");
    // A result this small is shown in exponent form, with a sign and two digits.
    QCOMPARE(result()->text(), QStringLiteral("1E-05"));
    click("c6");
    setExpression("");
    QTest::mouseClick(slot(6), Qt::LeftButton);
    QCOMPARE(expression()->toPlainText(), QStringLiteral(" 1E-05 "));

    click("cmdCalc");
    // The sign splits "1E-05" into "1e", "-" and "05"; "1e" is no number.
    QVERIFY(result()->text() != QStringLiteral("1E-05"));
    const auto taken = recording_->takeMessages();
    QCOMPARE(taken.size(), std::size_t{1});
    // Only the title is compared; the test does not fix the wording for this input.
    QCOMPARE(taken.front().title, QStringLiteral("Evaluate"));
}

void CalculatorFormTest::storingAnEmptyResultEmptiesTheSlot() {
    // The result field is still empty, so an empty text is stored, and recalling it inserts just
    // the two blanks.
    click("c3");  // before any calculation
    QVERIFY(slot(3)->text().isEmpty());
    setExpression("1");
    QTest::mouseClick(slot(3), Qt::LeftButton);
    QCOMPARE(expression()->toPlainText(), QStringLiteral("1  "));

    calculate("8");
    click("c3");
    // Slot 3 holds "8" by now. Storing the emptied field must overwrite it and not leave the old
    // value.
    result()->clear();
    click("c3");
    QVERIFY(slot(3)->text().isEmpty());
}

void CalculatorFormTest::storesATypedResultUnchanged() {
    // Blanks at both ends, tags and an ampersand would show any trimming or reading as markup.
    const QString typed = QStringLiteral(" <b>7</b> & x ");
    result()->setFocus();
    // No calculation has run, so what is stored must come from the field's present text.
    QTest::keyClicks(result(), typed);
    click("c5");
    QCOMPARE(slot(5)->text(), typed);

    setExpression("");
    QTest::mouseClick(slot(5), Qt::LeftButton);
    QCOMPARE(expression()->toPlainText(), QStringLiteral(" ") + typed + QStringLiteral(" "));
}

void CalculatorFormTest::slotPaintsATooLongTextShortened_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("fits");

    // clang-format off
    QTest::newRow("short")          << "6*7"     << "42"                   << true;
    // -1/70000 needs the exponent form and a sign, which together are too wide for the slot.
    QTest::newRow("exponent form")  << "-1/70000" << "-1,42857142857143E-05" << false;
    QTest::newRow("fifteen digits") << "1/3"     << "0,333333333333333"    << false;
    // clang-format on
}

// Painted as a framed label that holds the text shortened to end in "…" would be.
void CalculatorFormTest::slotPaintsATooLongTextShortened() {
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    QFETCH(bool, fits);

    calculate(expression);
    QCOMPARE(result()->text(), shown);
    click("c4");
    QLabel* memory = slot(4);
    QCOMPARE(memory->text(), shown);  // the caption stays the whole text
    // The tool tip offers the whole text only where the slot cannot show it.
    QCOMPARE(memory->toolTip(), fits ? QString() : shown);

    // A plain label with the same parent, size, font and frame serves as the model, so the two
    // images can differ only in the text painted.
    QLabel painted(memory->parentWidget());
    painted.setGeometry(memory->geometry());
    painted.setFont(memory->font());
    painted.setFrameStyle(memory->frameStyle());
    painted.setTextFormat(Qt::PlainText);
    // The width is that of the contents less half an "x", which is the indent a framed QLabel
    // gives its text by default.
    const QString shortened = memory->fontMetrics().elidedText(
        shown, Qt::ElideRight,
        memory->contentsRect().width() - memory->fontMetrics().horizontalAdvance(u'x') / 2);
    // elidedText returns a text that fits unchanged, so this checks the row's expectation against
    // the font in use.
    QCOMPARE(shortened == shown, fits);
    QVERIFY(fits || shortened.endsWith(QChar(u'…')));
    painted.setText(shortened);
    QCOMPARE(memory->grab().toImage(), painted.grab().toImage());

    setExpression("");
    QTest::mouseClick(memory, Qt::LeftButton);
    // Recalling inserts the whole text, not the shortened one. The "this->" is needed because the
    // fetched column hides the method of the same name.
    QCOMPARE(this->expression()->toPlainText(), QStringLiteral(" ") + shown + QStringLiteral(" "));

    click("Command2");
    // Emptying the slot must remove the tool tip too, or it would go on showing the old value.
    QVERIFY(memory->toolTip().isEmpty());
}

void CalculatorFormTest::frameCeClearsAllSlots() {
    calculate("9");
    // Storing does not use up the result, so one calculation fills all six slots.
    for (int number = 1; number <= 6; ++number) click(QStringLiteral("c%1").arg(number));
    click("Command2");
    for (int number = 1; number <= 6; ++number) QVERIFY(slot(number)->text().isEmpty());
    // Command2 empties the slots alone; the result and the expression stay.
    QCOMPARE(result()->text(), QStringLiteral("9"));
    QCOMPARE(expression()->toPlainText(), QStringLiteral("9"));
}

void CalculatorFormTest::noteFieldsAreNeverTouched() {
    QStringList notes;
    for (int index = 0; index < 6; ++index) {
        // Each note has its own number, so two fields that were swapped would show as well.
        notes << QStringLiteral("note %1: x=2,5").arg(index);
        auto* note = control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index));
        note->setFocus();
        QTest::keyClicks(note, notes.back());
    }

    calculate("1+1");
    // Goes through storing, recalling and both clearing buttons, so each of them gets the chance
    // to disturb a note.
    for (int number = 1; number <= 6; ++number) {
        click(QStringLiteral("c%1").arg(number));
        QTest::mouseClick(slot(number), Qt::LeftButton);
    }
    click("Command2");
    click("Command1");
    click("cmdCalc");
    // The expression that "CE" emptied is a failure of its own.
    const auto taken = recording_->takeMessages();
    QCOMPARE(taken.size(), std::size_t{1});
    QCOMPARE(taken.front().text, QStringLiteral("Error: 1. Операнд не является числом"));

    for (int index = 0; index < 6; ++index) {
        QCOMPARE(control<QLineEdit>(QStringLiteral("Text2(%1)").arg(index))->text(), notes[index]);
    }
}

void CalculatorFormTest::helpOpensTheHtmlPageMaximised() {
    click("Command4");
    QCOMPARE(recording_->shell.opened.size(), 1);
    // The path is the program folder given in init plus the page's name, in the separators of the
    // platform.
    QCOMPARE(recording_->shell.opened.front(),
             QDir::toNativeSeparators(QStringLiteral("/opt/numrik/Numrik.html")));
    QCOMPARE(recording_->shell.states.front(), platform::WindowState::Maximized);
    QVERIFY(recording_->messages.shown.empty());
    // Opening the help must not end the program.
    QCOMPARE(recording_->exits, 0);
}

void CalculatorFormTest::exitButtonEndsTheProgram() {
    click("Command3");
    // The exit request reaches the recorder, which counts it, so the test process itself goes on.
    QCOMPARE(recording_->exits, 1);
    QVERIFY(recording_->shell.opened.isEmpty());
    QVERIFY(recording_->messages.shown.empty());
}

void CalculatorFormTest::mouseOverTheFreeSurfaceFocusesTheExpression() {
    QApplication::setActiveWindow(form_.get());
    // QApplication::focusWidget returns a widget only while one of the program's windows is
    // active, so the checks below need this wait.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Puts the focus somewhere other than the expression, so that a change can be seen.
    operations()->setFocus();

    const auto moveTo = [this](QPoint position) {
        // Sent straight to the form with no button held, so the real pointer plays no part. The
        // event carries the position both in the form and on the screen.
        QMouseEvent move(QEvent::MouseMove, position, form_->mapToGlobal(position), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &move);
    };
    moveTo(control<QWidget>("Label7")->geometry().center());  // over a control: not the form's
    // The form receives this move as well, but it must see that the position belongs to a control
    // and leave the focus alone.
    QCOMPARE(QApplication::focusWidget(), operations());

    // Label7 begins at x = 64 and Frame1 at y = 136, so (3, 100) lies outside both.
    moveTo(QPoint(3, 100));  // left of "Результат:", under "Выбор"
    QCOMPARE(QApplication::focusWidget(), expression());
}

// Creates the QApplication and runs the test slots. The include below brings in the meta-object
// code that a Q_OBJECT class defined in a .cpp needs.
QTEST_MAIN(CalculatorFormTest)
#include "calculator_form_test.moc"
