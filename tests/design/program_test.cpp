// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/program.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "support/own_warnings.h"
#include "support/tarvik_fixture.h"

// Each test, and each data row of a test, gets its own program: init() builds it and cleanup()
// ends it, so no window or typed value passes from one to the next.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calculationFormWaitsForFirstCalculate();
    void calculateTwiceShowsOneNonModalWindow();
    void backHidesAndCalculateShowsTheSameWindow();
    void refusedCalculateLeavesOpenFormOpen();
    void menusOpenWithAltAndTheirLetter_data();
    void menusOpenWithAltAndTheirLetter();

private:
    int calculationWindows() const;

    std::unique_ptr<TarvikFixture> tarvik;
};

void ProgramTest::init() {
    testing_warnings::failOnOwnWarnings();
    tarvik = std::make_unique<TarvikFixture>();
    // The tests click on the design form, so it has to be on screen first. If this fails, QtTest
    // skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(&tarvik->program->designForm()));
}

void ProgramTest::cleanup() { endTarvik(tarvik); }

// Counts hidden windows too, since topLevelWidgets() lists them all. A second calculation form is
// therefore noticed even when it is not shown.
int ProgramTest::calculationWindows() const {
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2") ++windows;
    }
    return windows;
}

void ProgramTest::calculationFormWaitsForFirstCalculate() {
    // Asked in three ways: the program's own pointer, the registry of forms, and the windows that
    // Qt knows of.
    QCOMPARE(tarvik->program->calculationForm(), nullptr);
    QCOMPARE(tarvik->program->forms().form("Form2"), nullptr);
    QCOMPARE(calculationWindows(), 0);
}

void ProgramTest::calculateTwiceShowsOneNonModalWindow() {
    tarvik->pickDesignData();
    tarvik->click("Form1.Command4");
    // The second click comes while the form is already open and must reuse it.
    tarvik->click("Form1.Command4");
    QCOMPARE(calculationWindows(), 1);
    QWidget* form2 = tarvik->program->calculationForm();
    QVERIFY(form2 != nullptr);
    QCOMPARE(tarvik->program->forms().form("Form2"), form2);
    QVERIFY(form2->isVisible());
    QVERIFY(form2->isWindow());
    // Without a parent and without modality the form is a window of its own, and the design form
    // beside it stays usable.
    QCOMPARE(form2->parentWidget(), nullptr);
    QCOMPARE(form2->windowModality(), Qt::NonModal);
    QVERIFY(!form2->windowIcon().isNull());
    QVERIFY(tarvik->program->designForm().isVisible());
    QVERIFY(tarvik->program->designForm().isEnabled());
}

void ProgramTest::backHidesAndCalculateShowsTheSameWindow() {
    tarvik->pickDesignData();
    tarvik->click("Form1.Command4");
    QWidget* form2 = tarvik->program->calculationForm();
    // Command1 on Form2 goes back. It only hides the form, so the pointer taken above stays valid
    // for the checks below.
    tarvik->click("Form2.Command1");
    QVERIFY(!form2->isVisible());
    QVERIFY(tarvik->program->designForm().isVisible());
    tarvik->click("Form1.Command4");
    QCOMPARE(tarvik->program->calculationForm(), form2);
    QVERIFY(form2->isVisible());
    QCOMPARE(calculationWindows(), 1);
}

void ProgramTest::refusedCalculateLeavesOpenFormOpen() {
    tarvik->pickDesignData();
    tarvik->click("Form1.Command4");
    // One emptied value is enough for the refusal. The form opened by the first click must survive
    // it.
    tarvik->control<QLineEdit>("Form1.Text1")->clear();
    tarvik->click("Form1.Command4");
    const auto messages = tarvik->recorder.takeMessages();
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().text, QStringLiteral("не установленно одно из значений"));
    QVERIFY(tarvik->program->calculationForm()->isVisible());
}

// The ampersand marks the letter in the title. The letters are Cyrillic, so Р and О here are not
// the Latin keys that look like them.
void ProgramTest::menusOpenWithAltAndTheirLetter_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+Ф") << "Form1" << int{u'Ф'} << "&Файл";
    QTest::newRow("Alt+Р") << "Form2" << int{u'Р'} << "&Расчет";
    QTest::newRow("Alt+О") << "Form2" << int{u'О'} << "&Отчет";
}

// Each menu of a form opens from the keyboard, Alt with the letter underlined in its title.
void ProgramTest::menusOpenWithAltAndTheirLetter() {
    QFETCH(QString, form);
    QFETCH(int, letter);
    QFETCH(QString, menu);
    // Form2 does not exist before the first calculation, and form() would return null for it.
    if (form == u"Form2") {
        tarvik->pickDesignData();
        tarvik->openCalculationForm();
    }
    QWidget* window = tarvik->program->forms().form(form);
    // Shortcuts reach only the active window, so the keys wait for the activation.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A Cyrillic key with its text, as a Russian keyboard sends it.
    const auto key = static_cast<Qt::Key>(letter);
    // The key code is that of the capital while the text is small: Ф is sent with "ф".
    const QString text = QString(QChar(letter)).toLower();
    QTest::sendKeyEvent(QTest::Press, window, key, text, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window, key, text, Qt::AltModifier);
    // Polls, because the menu may open only after further events.
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(opened != nullptr);
    QCOMPARE(opened->title(), menu);
    // The title alone would not tell whose menu it is; the parent ties it to the menu bar of this
    // window.
    QCOMPARE(opened->parentWidget(), window->findChild<QMenuBar*>());
    // Closes the menu again, so that no open popup is left when cleanup() ends the program.
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
