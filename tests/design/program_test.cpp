// SPDX-License-Identifier: GPL-3.0-or-later
#include "tarvik/program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "calcform/calculation_form.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "support/own_warnings.h"
#include "support/tarvik_fixture.h"

// Runs the whole program through simulated clicks and checks the life of the calculation window:
// absent at first, created by Calculate, hidden by Back and shown again as the same object. QtTest
// calls init before and cleanup after each test slot, so every test starts with a new fixture and
// no calculation window left from the one before.
class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void calculationFormWaitsForFirstCalculate();
    void calculateTwiceShowsOneNonModalWindow();
    void backHidesAndCalculateShowsTheSameWindow();
    void refusedCalculateLeavesOpenFormOpen();

private:
    int calculationWindows() const;

    std::unique_ptr<TarvikFixture> tarvik;
};

void ProgramTest::init() {
    testing_warnings::failOnOwnWarnings();
    tarvik = std::make_unique<TarvikFixture>();
    // Waits until the design form is really on screen; if that fails in init, QtTest skips the
    // test slot.
    QVERIFY(QTest::qWaitForWindowExposed(&tarvik->program->designForm()));
}

void ProgramTest::cleanup() {
    endTarvik(tarvik);
}

// Hidden top-level widgets are counted as well, so a second window that was created but never
// shown would still raise the count.
int ProgramTest::calculationWindows() const {
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2") ++windows;
    }
    return windows;
}

void ProgramTest::calculationFormWaitsForFirstCalculate() {
    QCOMPARE(tarvik->program->calculationForm(), nullptr);
    QCOMPARE(tarvik->program->forms().form("Form2"), nullptr);
    QCOMPARE(calculationWindows(), 0);
}

void ProgramTest::calculateTwiceShowsOneNonModalWindow() {
    // Data has to be picked before the click, because Calculate refuses when a value is missing,
    // as the last test shows.
    tarvik->pickDesignData();
    tarvik->click("Form1.Command4");
    tarvik->click("Form1.Command4");
    QCOMPARE(calculationWindows(), 1);
    QWidget* form2 = tarvik->program->calculationForm();
    QVERIFY(form2 != nullptr);
    QCOMPARE(tarvik->program->forms().form("Form2"), form2);
    QVERIFY(form2->isVisible());
    QVERIFY(form2->isWindow());
    // No parent, together with the non-modal check, keeps the calculation form an independent
    // window beside a design form that stays usable.
    QCOMPARE(form2->parentWidget(), nullptr);
    QCOMPARE(form2->windowModality(), Qt::NonModal);
    QVERIFY(!form2->windowIcon().isNull());
    QVERIFY(tarvik->program->designForm().isVisible());
    QVERIFY(tarvik->program->designForm().isEnabled());
}

void ProgramTest::backHidesAndCalculateShowsTheSameWindow() {
    tarvik->pickDesignData();
    tarvik->click("Form1.Command4");
    // The pointer is kept across Back, so the later comparison proves that the window was hidden
    // and reused, not built anew.
    QWidget* form2 = tarvik->program->calculationForm();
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
    // Emptying one field after a successful Calculate makes the second click a refusal while the
    // calculation form is already open.
    tarvik->control<QLineEdit>("Form1.Text1")->clear();
    tarvik->click("Form1.Command4");
    const auto messages = tarvik->recorder.takeMessages();
    // Exactly one message is expected, so the earlier successful Calculate must not have produced
    // any.
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().text, QStringLiteral("не установленно одно из значений"));
    QVERIFY(tarvik->program->calculationForm()->isVisible());
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
