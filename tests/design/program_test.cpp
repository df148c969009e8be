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
#include "support/picks.h"
#include "support/recording_services.h"

using testing_services::Recorder;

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
    template <typename T = QWidget>
    T* control(const char* qualifiedName) const {
        auto* found = qobject_cast<T*>(program->forms().control(qualifiedName));
        if (found == nullptr) qFatal("no control %s", qualifiedName);
        return found;
    }
    void click(const char* button) { control<QPushButton>(button)->click(); }
    void fillRequired();
    int calculationWindows() const;

    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<tarvik::TarvikProgram> program;
};

void ProgramTest::init() {
    testing_warnings::failOnOwnWarnings();
    recorder = std::make_unique<Recorder>();
    program = std::make_unique<tarvik::TarvikProgram>(recorder->services);
    program->show();
    QVERIFY(QTest::qWaitForWindowExposed(&program->designForm()));
}

void ProgramTest::cleanup() {
    program.reset();
    const auto left = recorder->takeMessages();
    for (const auto& message : left) qWarning() << "unexpected message" << message.text;
    QVERIFY(left.empty());
}

void ProgramTest::fillRequired() {
    testing_picks::pickRow(*control<formkit::ListBox>("Form1.List1"), "МФ-100");
    testing_picks::pickRow(*control<formkit::ListBox>("Form1.List1"), "М-120");
    testing_picks::pickRow(*control<formkit::ListBox>("Form1.List2"), "до 25м/с");
    testing_picks::pickRow(*control<formkit::ListBox>("Form1.List3"), "Cx=1,25");
    testing_picks::pickRow(*control<formkit::ListBox>("Form1.List4"), "Cx=1,25");
}

int ProgramTest::calculationWindows() const {
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"Form2") ++windows;
    }
    return windows;
}

void ProgramTest::calculationFormWaitsForFirstCalculate() {
    QCOMPARE(program->calculationForm(), nullptr);
    QCOMPARE(program->forms().form("Form2"), nullptr);
    QCOMPARE(calculationWindows(), 0);
}

void ProgramTest::calculateTwiceShowsOneNonModalWindow() {
    fillRequired();
    click("Form1.Command4");
    click("Form1.Command4");
    QCOMPARE(calculationWindows(), 1);
    QWidget* form2 = program->calculationForm();
    QVERIFY(form2 != nullptr);
    QCOMPARE(program->forms().form("Form2"), form2);
    QVERIFY(form2->isVisible());
    QVERIFY(form2->isWindow());
    QCOMPARE(form2->parentWidget(), nullptr);
    QCOMPARE(form2->windowModality(), Qt::NonModal);
    QVERIFY(!form2->windowIcon().isNull());
    QVERIFY(program->designForm().isVisible());
    QVERIFY(program->designForm().isEnabled());
}

void ProgramTest::backHidesAndCalculateShowsTheSameWindow() {
    fillRequired();
    click("Form1.Command4");
    QWidget* form2 = program->calculationForm();
    click("Form2.Command1");
    QVERIFY(!form2->isVisible());
    QVERIFY(program->designForm().isVisible());
    click("Form1.Command4");
    QCOMPARE(program->calculationForm(), form2);
    QVERIFY(form2->isVisible());
    QCOMPARE(calculationWindows(), 1);
}

void ProgramTest::refusedCalculateLeavesOpenFormOpen() {
    fillRequired();
    click("Form1.Command4");
    control<QLineEdit>("Form1.Text1")->clear();
    click("Form1.Command4");
    const auto messages = recorder->takeMessages();
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().text, QStringLiteral("не установленно одно из значений"));
    QVERIFY(program->calculationForm()->isVisible());
}

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
