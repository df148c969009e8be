// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>
#include <memory>

#include "calcform/calculation_form.h"
#include "calcform/calculation_menu.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"
#include "x_tools.h"

namespace {

// Bits of the Motif window manager hints (flags, functions, decorations, ...).
constexpr quint64 kHintsFunctions = 1 << 0;
constexpr quint64 kHintsDecorations = 1 << 1;
constexpr quint64 kFunctionAll = 1 << 0;
constexpr quint64 kFunctionMinimise = 1 << 3;
constexpr quint64 kFunctionMaximise = 1 << 4;
constexpr quint64 kFunctionClose = 1 << 5;
constexpr quint64 kDecorationAll = 1 << 0;
constexpr quint64 kDecorationMinimise = 1 << 5;
constexpr quint64 kDecorationMaximise = 1 << 6;

// Counts the close requests that reach a window.
class CloseCounter : public QObject {
public:
    using QObject::QObject;
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++count;
        return false;
    }
};

QString normalHints(WId window) {
    return xtools::property(window, QStringLiteral("WM_NORMAL_HINTS"));
}

}  // namespace

// Tarvik's windows under openbox, which draws minimise, maximise and close on
// every window whatever the window asks for. The X server and the window
// manager are read with the X tools, and driven with xdotool as a user would.
class TarvikWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formsAskForNoMinimiseMaximiseOrClose();
    void closeRequestsOfTheWindowManagerAreIgnored();
    void calculationFormStartsOnBack();
    void minimisedCalculationFormComesBackWithTheNextCalculate();
    void minimisedDesignFormKeepsEveryValue();
    void calculationFormOpensBesideTheDesignForm();
    void spanTableFitsTheScreenWithItsFrame();

private:
    WId form1() const { return tarvik->program->designForm().winId(); }
    WId form2() const { return tarvik->program->calculationForm()->winId(); }
    [[nodiscard]] static bool xdotool(const QStringList& arguments) {
        if (xtools::run(QStringLiteral("xdotool"), arguments)) return true;
        qWarning() << "xdotool failed:" << arguments;
        return false;
    }
    // A click of the mouse on the X screen, where the server shows the control.
    [[nodiscard]] bool clickOnScreen(QWidget& control);
    // By a click on "вычислить"; true once the window manager shows the form active.
    [[nodiscard]] bool openCalculationForm();
    QStringList designValues() const;

    std::unique_ptr<TarvikFixture> tarvik;
};

void TarvikWindowsTest::init() {
    tarvik = std::make_unique<TarvikFixture>();
    QVERIFY(QTest::qWaitForWindowExposed(&tarvik->program->designForm()));
    QTRY_COMPARE(xtools::state(form1()), QStringLiteral("Normal"));
    QTRY_VERIFY(xtools::frame(form1()).isValid());
}

void TarvikWindowsTest::cleanup() { endTarvik(tarvik); }

bool TarvikWindowsTest::clickOnScreen(QWidget& control) {
    const QPoint onScreen = xtools::clientArea(control.window()->winId()).topLeft() +
                            control.mapTo(control.window(), control.rect().center());
    return xdotool(
        {"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "click", "1"});
}

// Waits for the program too: the activation it asked for when it showed the
// form must not reach the window manager after the test's next request.
bool TarvikWindowsTest::openCalculationForm() {
    tarvik->pickDesignData();
    return clickOnScreen(*tarvik->control("Form1.Command4")) && QTest::qWaitFor([this] {
               return tarvik->program->calculationForm() &&
                      xtools::state(form2()) == QStringLiteral("Normal") &&
                      xtools::frame(form2()).isValid() && xtools::activeWindow() == form2() &&
                      tarvik->program->calculationForm()->isActiveWindow();
           });
}

// Every text, selection and option state of the design-data form.
QStringList TarvikWindowsTest::designValues() const {
    // The controls that hold a value; frames, labels and the marks of the field feedback,
    // which come and go on their own timer, hold none.
    QStringList values;
    for (QWidget* control : tarvik->program->designForm().findChildren<QWidget*>()) {
        QString value;
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            value = edit->text();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            value = combo->currentText();
        else if (auto* list = qobject_cast<QListWidget*>(control))
            value = QString::number(list->currentRow());
        else if (auto* option = qobject_cast<QAbstractButton*>(control))
            value = option->isChecked() ? QStringLiteral("set") : QString();
        else
            continue;
        values << control->objectName() + u'=' + value;
    }
    return values;
}

void TarvikWindowsTest::formsAskForNoMinimiseMaximiseOrClose() {
    QVERIFY(openCalculationForm());
    for (QWidget* form : {static_cast<QWidget*>(&tarvik->program->designForm()),
                          static_cast<QWidget*>(tarvik->program->calculationForm())}) {
        const QList<quint64> motif =
            xtools::numbers(xtools::property(form->winId(), QStringLiteral("_MOTIF_WM_HINTS")));
        QCOMPARE(motif.size(), 5);
        QVERIFY(motif[0] & kHintsFunctions);
        for (const quint64 function :
             {kFunctionAll, kFunctionMinimise, kFunctionMaximise, kFunctionClose})
            QVERIFY2(!(motif[1] & function), qPrintable(QString::number(function)));
        if (motif[0] & kHintsDecorations) {
            for (const quint64 decoration :
                 {kDecorationAll, kDecorationMinimise, kDecorationMaximise})
                QVERIFY(!(motif[2] & decoration));
        }
        // A fixed size: the least and the largest size are the window's.
        const QString sizes = QStringLiteral("%1 by %2").arg(form->width()).arg(form->height());
        const QString hints = normalHints(form->winId());
        QVERIFY2(hints.contains(QStringLiteral("program specified minimum size: ") + sizes),
                 qPrintable(hints));
        QVERIFY2(hints.contains(QStringLiteral("program specified maximum size: ") + sizes),
                 qPrintable(hints));
        // What openbox grants all the same.
        qInfo() << form->objectName() << "allowed actions:"
                << xtools::property(form->winId(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"));
    }
}

// Alt+F4 is openbox's close request: the window is asked to close and stays.
void TarvikWindowsTest::closeRequestsOfTheWindowManagerAreIgnored() {
    QVERIFY(openCalculationForm());
    for (QWidget* form : {static_cast<QWidget*>(tarvik->program->calculationForm()),
                          static_cast<QWidget*>(&tarvik->program->designForm())}) {
        auto* requests = new CloseCounter(form);
        form->installEventFilter(requests);
        QVERIFY(xdotool({"windowactivate", "--sync", QString::number(form->winId())}));
        QTRY_COMPARE(xtools::activeWindow(), form->winId());
        // On a loaded machine the window manager may take the key before its focus has
        // settled on the form, and let it pass: press it again until a request arrives.
        for (int attempt = 0; attempt < 5; ++attempt) {
            QVERIFY(xdotool({"key", "--clearmodifiers", "alt+F4"}));
            if (QTest::qWaitFor([&] { return requests->count > 0; }, 2000)) break;
        }
        QVERIFY(requests->count > 0);
        QTest::qWait(200);  // time for a window that would close to go
        QVERIFY(form->isVisible());
        QCOMPARE(xtools::state(form->winId()), QStringLiteral("Normal"));
        QVERIFY(xtools::frame(form->winId()).isValid());
    }
    QCOMPARE(tarvik->recorder.exits, 0);
}

void TarvikWindowsTest::calculationFormStartsOnBack() {
    QVERIFY(openCalculationForm());
    QTRY_COMPARE(QApplication::focusWidget(), tarvik->control("Form2.Command1"));  // "назад"
}

void TarvikWindowsTest::minimisedCalculationFormComesBackWithTheNextCalculate() {
    QVERIFY(openCalculationForm());
    QWidget& calculation = *tarvik->program->calculationForm();
    tarvik->control<QLineEdit>("Form2.Text2")->setText("25");

    QVERIFY(xdotool({"windowminimize", "--sync", QString::number(form2())}));
    QTRY_COMPARE(xtools::state(form2()), QStringLiteral("Iconic"));
    QTRY_VERIFY(calculation.isMinimized());
    QVERIFY(xdotool({"windowactivate", "--sync", QString::number(form1())}));
    QTRY_COMPARE(xtools::activeWindow(), form1());

    QVERIFY(clickOnScreen(*tarvik->control("Form1.Command4")));
    QTRY_COMPARE(xtools::state(form2()), QStringLiteral("Normal"));
    QTRY_VERIFY(!xtools::property(form2(), QStringLiteral("_NET_WM_STATE"))
                     .contains(QStringLiteral("_NET_WM_STATE_HIDDEN")));
    QTRY_COMPARE(xtools::activeWindow(), form2());
    QTRY_COMPARE(xtools::topWindow(), form2());
    QTRY_VERIFY(calculation.isActiveWindow());
    QVERIFY(!calculation.isMinimized());
    QCOMPARE(tarvik->control<QLineEdit>("Form2.Text2")->text(), QStringLiteral("25"));
}

void TarvikWindowsTest::minimisedDesignFormKeepsEveryValue() {
    tarvik->pickDesignData();
    tarvik->control<QLineEdit>("Form1.Text7")->setText("1200");
    const QStringList before = designValues();

    QVERIFY(xdotool({"windowminimize", "--sync", QString::number(form1())}));
    QTRY_COMPARE(xtools::state(form1()), QStringLiteral("Iconic"));
    QVERIFY(xdotool({"windowactivate", "--sync", QString::number(form1())}));
    QTRY_COMPARE(xtools::state(form1()), QStringLiteral("Normal"));
    QTRY_VERIFY(!tarvik->program->designForm().isMinimized());
    QCOMPARE(designValues(), before);
}

// The design-data form starts centred; the calculation form opens beside it,
// the pair centred where the design-data form has no room on either side, in
// opposite corners where the screen is too narrow for both. Checked here from
// the frames the X server shows, against the screen this run was given.
void TarvikWindowsTest::calculationFormOpensBesideTheDesignForm() {
    const QList<quint64> workArea = xtools::numbers(xtools::rootProperty("_NET_WORKAREA"));
    QVERIFY(workArea.size() >= 4);
    const QRect area{int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])};
    const QRect designAtStart = xtools::frame(form1());
    // The client area is centred, so the frame stands higher by its title bar.
    QVERIFY(qAbs(designAtStart.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(designAtStart.center().y() - area.center().y()) <= 20);

    QVERIFY(openCalculationForm());
    const QRect design = xtools::frame(form1());
    const QRect calculation = xtools::frame(form2());
    qInfo() << "screen" << area << "design-data form" << design << "calculation form"
            << calculation;
    QVERIFY(area.contains(design));
    QVERIFY(area.contains(calculation));
    // The place was asked for before the window was first shown.
    QVERIFY(normalHints(form2()).contains(QStringLiteral("user specified location: %1, %2")
                                              .arg(calculation.left())
                                              .arg(calculation.top())));

    const int bothWide = design.width() + calculation.width();
    const int bothHigh = design.height() + calculation.height();
    if (designAtStart.right() + calculation.width() <= area.right()) {
        QCOMPARE(design, designAtStart);
        QCOMPARE(calculation.topLeft(), QPoint(design.right() + 1, design.top()));
    } else if (bothWide <= area.width()) {
        QCOMPARE(calculation.topLeft(), QPoint(design.right() + 1, design.top()));
        const int leftMargin = design.left() - area.left();
        const int rightMargin = area.right() - calculation.right();
        QVERIFY2(qAbs(leftMargin - rightMargin) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(leftMargin).arg(rightMargin)));
    } else {
        // The least overlap two frames inside the area can have.
        const QRect overlap = design.intersected(calculation);
        if (bothHigh <= area.height()) {
            QVERIFY(overlap.isEmpty());
        } else {
            QCOMPARE(overlap.width(), bothWide - area.width());
            QCOMPARE(overlap.height(), bothHigh - area.height());
        }
    }
}

// The span table window opens whole on the screen, its frame included, and
// keeps within it at its smallest size.
void TarvikWindowsTest::spanTableFitsTheScreenWithItsFrame() {
    const QList<quint64> workArea = xtools::numbers(xtools::rootProperty("_NET_WORKAREA"));
    QVERIFY(workArea.size() >= 4);
    const QRect area{int(workArea[0]), int(workArea[1]), int(workArea[2]), int(workArea[3])};
    QVERIFY(openCalculationForm());
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    QWidget* table = tarvik->program->forms().form(QStringLiteral("Table"));
    QVERIFY(table);
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QTRY_VERIFY(xtools::frame(table->winId()).isValid());
    const QRect frame = xtools::frame(table->winId());
    qInfo() << "screen" << area << "span table" << frame << "smallest" << table->minimumSize();
    QVERIFY(frame.width() <= area.width() && frame.height() <= area.height());
    QVERIFY(table->minimumSize().width() + (frame.width() - table->width()) <= area.width());
    QVERIFY(table->minimumSize().height() + (frame.height() - table->height()) <= area.height());
}

QTEST_MAIN(TarvikWindowsTest)
#include "tarvik_windows_test.moc"
