// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/form1.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "formkit/access.h"
#include "formkit/controls.h"
#include "platform/shell.h"
#include "support/own_warnings.h"
#include "support/picks.h"
#include "support/recording_services.h"

using testing_services::Recorder;

// Works the design window as a user would, by picking rows, clicking options and typing, and reads
// the outcome back through formkit::Forms under names such as "Form1.Text7". For each test init
// builds a new recorder, registry and window; messages, launched programs and exits are recorded
// there and not carried out. cleanup fails a test that leaves a message behind, so a test that
// expects one has to collect it with takeMessages.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadSelectsFirstOptions();
    void loadLeavesInitialFields_data();
    void loadLeavesInitialFields();
    void loadLeavesStates();
    void hiddenFieldsNeverShow();
    void windowHasFixedFrameAndCannotBeClosed();
    void controlsFitTheirContainers();
    void commandButtonsAreBold();

    void coefficientPickSetsSpeedRegionAndTooltip();
    void regionPickLooksUpSpeed_data();
    void regionPickLooksUpSpeed();
    void typedRegionChangesNothingUntilPicked();
    void typedRegionLeftOrEnteredRaisesNothing_data();
    void typedRegionLeftOrEnteredRaisesNothing();
    void wheelOverRegionChangesNothing();
    void regionPickedFromTheOpenList();
    void typedLetterReportsAndKeepsSpeed();
    void semiCompensatedMessengerTakesShare_data();
    void semiCompensatedMessengerTakesShare();
    void contactWireResetsWindTension();
    void newShareWaitsForNextMessenger();
    void curveThenStraight();
    void curveClickedAgainKeepsRadius();
    void zigzagFollowsLastChoice();
    void dragCoefficientRows_data();
    void dragCoefficientRows();
    void dragListShownFollowsOption();
    void insulatorsWriteHeight_data();
    void insulatorsWriteHeight();
    void constructiveHeightTooltip();
    void wireCountShownInSummary();
    void supportDeflections();

    void calculateOpensWhenComplete_data();
    void calculateOpensWhenComplete();
    void calculatorAndHelpLaunches();
    void exitButtonEndsProgram();

private:
    template <typename T = QWidget>
    T* control(const char* name) const {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        // A misspelt name stops the whole run with the name in the output; a null pointer would
        // crash later without it.
        if (found == nullptr) qFatal("no control %s", name);
        return found;
    }
    // Goes through the registry and not the widget, so the same call reads fields, labels, lists
    // and option captions.
    QString text(const char* name) const {
        return QString::fromStdString(forms->text(std::string("Form1.") + name));
    }
    bool selected(const char* name) const { return forms->selected(std::string("Form1.") + name); }
    // The user picks an item of a combo box's list.
    void pickItem(const char* combo, const QString& item) {
        testing_picks::pickItem(*control<formkit::ComboBox>(combo), item);
    }
    // Keyboard focus is given only within an active window, so tests of keys and focus call this
    // first.
    void activate() {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Several rows of the drag coefficient lists have the same text; occurrence counts them from
    // 0.
    void pickRow(const char* list, const QString& row, int occurrence = 0) {
        testing_picks::pickRow(*control<formkit::ListBox>(list), row, occurrence);
    }
    void select(const char* option) { control<formkit::OptionButton>(option)->click(); }
    // Replaces the text in one step, without key events.
    void type(const char* field, const QString& value) {
        control<QLineEdit>(field)->setText(value);
    }
    void fillRequired();

    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<formkit::Forms> forms;
    // Declared after the recorder and the registry it is built on, so it is destroyed before them.
    std::unique_ptr<design::Form1> form;
    // The window gets a callback in place of a real calculation form; this counts how often it
    // asked for one.
    int calculationFormShown = 0;
};

void Form1Test::init() {
    testing_warnings::failOnOwnWarnings();
    recorder = std::make_unique<Recorder>();
    forms = std::make_unique<formkit::Forms>();
    calculationFormShown = 0;
    form = std::make_unique<design::Form1>(*forms, recorder->services,
                                           [this] { ++calculationFormShown; });
    form->show();
    // Visibility and geometry are meaningful only once the window is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void Form1Test::cleanup() {
    // The window goes first, so a message it might raise while being destroyed is caught below as
    // well.
    form.reset();
    const auto left = recorder->takeMessages();
    for (const auto& message : left) qWarning() << "unexpected message" << message.text;
    QVERIFY(left.empty());
}

// ---- after the load ------------------------------------------------------

void Form1Test::loadSelectsFirstOptions() {
    // The first option of each of the seven groups. The second loop goes through the remaining
    // ones, so a group with two selected options would fail too.
    for (const char* option :
         {"Option1", "Option3", "Option7", "Option9", "Option11", "Option13", "Option15"}) {
        QVERIFY2(selected(option), option);
    }
    for (const char* option : {"Option2", "Option4", "Option5", "Option6", "Option8", "Option10",
                               "Option12", "Option14", "Option16"}) {
        QVERIFY2(!selected(option), option);
    }
}

// One row for each control, so a failure names the control. The lists read as empty because
// nothing is selected in them yet, and the blanks at the end of two captions belong to the text.
void Form1Test::loadLeavesInitialFields_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    const std::pair<const char*, const char*> rows[] = {
        {"Combo1", "1,15"},
        {"Combo2", "1"},
        {"V", "25"},
        {"Text12", "0,5"},
        {"Text7", "0"},
        {"Text11", "0,3"},
        {"Text16", "-0,3"},
        {"Text8", "0,16"},
        {"Text14", "0"},
        {"Text18", "0"},
        {"Text19", "Text19"},
        {"Combo3", "1"},
        {"Combo4", "1,8"},
        {"Label6", "К/Т, кгс"},
        {"Label20", ""},
        {"Label22", ""},
        {"Label23", ""},
        {"Label24", ""},
        {"Label25", ""},
        {"Text1", ""},
        {"Text2", ""},
        {"Text3", ""},
        {"Text4", ""},
        {"Text5", ""},
        {"Text6", ""},
        {"Text9", ""},
        {"Text10", ""},
        {"Text13", ""},
        {"Text15", ""},
        {"Text17", ""},
        {"List1", ""},
        {"List2", ""},
        {"List3", ""},
        {"List4", ""},
        {"List5", ""},
        {"Label1", "Поправочный коэффициент "},
        {"Option15", "windows "},
    };
    for (const auto& [control, expected] : rows) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(expected);
    }
}

void Form1Test::loadLeavesInitialFields() {
    QFETCH(QString, control);
    QFETCH(QString, expected);
    QCOMPARE(text(qPrintable(control)), expected);
}

void Form1Test::loadLeavesStates() {
    // These belong to choices not made at the start: Option2 enables Text7, Option12 enables
    // Text14 and List5.
    for (const char* name : {"Text7", "Text14", "List5", "Text17"}) {
        QVERIFY2(!control(name)->isEnabled(), name);
    }
    for (const char* name : {"Text1", "Text6", "V", "List1", "Combo2", "Command4"}) {
        QVERIFY2(control(name)->isEnabled(), name);
    }
    QVERIFY(control("List3")->isVisible());
    // The two lists share one place; Option13 is selected at first, so List3 is the one shown.
    QVERIFY(!control("List4")->isVisible());
    QCOMPARE(control("Combo1")->toolTip(), QStringLiteral("Незащищенные от ветра места"));
    QCOMPARE(control("Combo4")->toolTip(), QStringLiteral("При одном контактном проводе"));
    const std::pair<const char*, int> lists[] = {
        {"List1", 10}, {"List2", 4}, {"List3", 26}, {"List4", 26}, {"List5", 8}};
    for (const auto& [name, rows] : lists) {
        QCOMPARE(control<formkit::ListBox>(name)->count(), rows);
        // The rows are there but none is picked, which is why the fields they fill start empty.
        QVERIFY2(control<formkit::ListBox>(name)->selectedItems().isEmpty(), name);
    }
}

void Form1Test::hiddenFieldsNeverShow() {
    // List5 can be used only after Option12 has enabled it.
    select("Option12");
    pickRow("List5", "-40");
    pickRow("List1", "МФ-150");
    for (const char* name : {"Text18", "Text19"}) {
        QVERIFY2(!control(name)->isVisible(), name);
        // Besides being hidden, both fields lie below the bottom edge of the window, so they would
        // stay out of sight even if shown.
        QVERIFY2(control(name)->geometry().top() >= form->height(), name);
    }
    // Hidden fields still take their values from the picks; the start values were "0" and
    // "Text19".
    QCOMPARE(text("Text18"), QStringLiteral("0,7"));
    QCOMPARE(text("Text19"), QStringLiteral("15,5"));
}

void Form1Test::windowHasFixedFrameAndCannotBeClosed() {
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Tarvik"));
    QCOMPARE(form->size(), QSize(595, 491));
    // Equal limits leave no size to drag the window to.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!form->windowIcon().isNull());
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // close() returns false because the window refuses the close event. It stays visible and the
    // program does not count this as an exit.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(recorder->exits, 0);
    QCOMPARE(control("Frame1")->geometry(), QRect(8, 0, 577, 457));
    QCOMPARE(control("Frame9")->geometry(), QRect(120, 344, 441, 105));
}

// Every control lies inside its container, and none overlaps a sibling except
// the two drag coefficient lists (one shown at a time) and the Тв percentage,
// which lies over its list. Frames drawn edge to edge may share one line of pixels.
void Form1Test::controlsFitTheirContainers() {
    const QSet<QString> overlapping = {"List3", "List4", "List5", "Text17"};
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Unnamed widgets and those Qt names "qt_..." are inner parts of other controls.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")) continue;
        QWidget* parent = widget->parentWidget();
        // Only direct children of the window or of a frame are compared; the edit field inside a
        // combo box, for one, is left out.
        if (parent != form.get() && qobject_cast<QGroupBox*>(parent) == nullptr) continue;
        // The two hidden fields lie outside the window on purpose and would fail the next check.
        if (widget->objectName() == "Text18" || widget->objectName() == "Text19") continue;
        QVERIFY2(parent->rect().contains(widget->geometry()), qPrintable(widget->objectName()));
        for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (sibling == widget || sibling->objectName().isEmpty()) continue;
            // The exception holds only when both controls are in the set: List4 lying over some
            // other field would still be reported.
            if (overlapping.contains(widget->objectName()) &&
                overlapping.contains(sibling->objectName()))
                continue;
            // The shared area of the two rectangles, empty when they lie apart.
            const QRect common = widget->geometry().intersected(sibling->geometry());
            const bool frames =
                qobject_cast<QGroupBox*>(widget) && qobject_cast<QGroupBox*>(sibling);
            // Two frames drawn edge to edge share a strip one pixel wide or high; a shared area of
            // 2 by 2 pixels or more is an error.
            if (frames && (common.width() <= 1 || common.height() <= 1)) continue;
            QVERIFY2(common.isEmpty(),
                     qPrintable(widget->objectName() + " overlaps " + sibling->objectName()));
        }
    }
}

void Form1Test::commandButtonsAreBold() {
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        QVERIFY2(control(name)->font().bold(), name);
    }
    QVERIFY(!control("Label1")->font().bold());
    // QFontInfo tells the size of the font really used, which may differ from the one asked for.
    QVERIFY(QFontInfo(control("Command3")->font()).pixelSize() >
            QFontInfo(control("Command4")->font()).pixelSize());
}

// ---- wind ----------------------------------------------------------------

void Form1Test::coefficientPickSetsSpeedRegionAndTooltip() {
    // Region 5 with the initial coefficient 1,15 gives 41. Picking 1,25 then sets the region back
    // to 1, so V becomes the speed of region 1, 28, and not that of region 5.
    pickItem("Combo2", "5");
    QCOMPARE(text("V"), QStringLiteral("41"));
    pickItem("Combo1", "1,25");
    QCOMPARE(text("V"), QStringLiteral("28"));
    QCOMPARE(text("Combo2"), QStringLiteral("1"));
    QCOMPARE(control("Combo1")->toolTip(),
             QStringLiteral(
                 "Насыпи высотой более 5м,поймы рек и овраги где возможны значительные ветры"));
}

// The last two rows show how a typed coefficient is looked up: by its number, so "1,250" finds the
// speed of 1,25, while 1,3 matches no coefficient and gives 0.
void Form1Test::regionPickLooksUpSpeed_data() {
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("speed");
    // The blank belongs to the text of the list item, and the lookup must cope with it.
    QTest::newRow("k1,35 region 7 with its blank") << "1,35" << false << "7 "
                                                   << "58";
    QTest::newRow("k1,15 region 4") << "1,15" << false << "4"
                                    << "37";
    QTest::newRow("typed k1,3") << "1,3" << true << "2"
                                << "0";
    QTest::newRow("typed k1,250 reads as 1,25") << "1,250" << true << "3"
                                                << "36";
}

void Form1Test::regionPickLooksUpSpeed() {
    QFETCH(QString, coefficient);
    QFETCH(bool, typed);
    QFETCH(QString, region);
    QFETCH(QString, speed);
    if (typed) {
        // Typed text is no pick, so it does not set the region back as a picked coefficient does.
        control<QComboBox>("Combo1")->setEditText(coefficient);
    } else {
        pickItem("Combo1", coefficient);
    }
    pickItem("Combo2", region);
    QCOMPARE(text("V"), speed);
}

void Form1Test::typedRegionChangesNothingUntilPicked() {
    auto* region = control<QComboBox>("Combo2");
    region->lineEdit()->clear();
    QTest::keyClicks(region->lineEdit(), "3");
    // The field shows 3 while V still has the 25 of region 1; only the pick brings 33.
    QCOMPARE(text("Combo2"), QStringLiteral("3"));
    QCOMPARE(text("V"), QStringLiteral("25"));
    pickItem("Combo2", "3");
    QCOMPARE(text("V"), QStringLiteral("33"));
}

// Qt's own combo box takes a typed text that matches an item for a pick when
// the field is left or Enter is pressed in it.
void Form1Test::typedRegionLeftOrEnteredRaisesNothing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("clickElsewhere");
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
    QTest::newRow("click on another field") << 0 << true;
}

// Types a region that also exists in the list and leaves the field in the way the row says. V must
// stay at 25 in all four cases, since none of them is a pick by the user.
void Form1Test::typedRegionLeftOrEnteredRaisesNothing() {
    QFETCH(int, key);
    QFETCH(bool, clickElsewhere);
    activate();
    auto* region = control<QComboBox>("Combo2");
    region->lineEdit()->setFocus();
    region->lineEdit()->clear();
    QTest::keyClicks(region->lineEdit(), "6");
    if (key != 0) QTest::keyClick(region->lineEdit(), Qt::Key(key));
    if (clickElsewhere) QTest::mouseClick(control("Text1"), Qt::LeftButton);
    // Makes sure that Tab and the click really took the focus away, or the test would prove
    // nothing. Return and Enter may keep it.
    QVERIFY(!region->lineEdit()->hasFocus() || key == Qt::Key_Return || key == Qt::Key_Enter);
    QCOMPARE(text("Combo2"), QStringLiteral("6"));
    QCOMPARE(text("V"), QStringLiteral("25"));
}

void Form1Test::wheelOverRegionChangesNothing() {
    auto* region = control<QComboBox>("Combo2");
    const QPoint centre = region->rect().center();
    // One notch down, up and down again. A combo box that followed the wheel would end at index 1,
    // so the steps do not cancel out.
    for (const int delta : {-120, 120, -120}) {
        QWheelEvent wheel(centre, region->mapToGlobal(centre), {}, {0, delta}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the combo box, so the real mouse position has no part in it.
        QApplication::sendEvent(region, &wheel);
    }
    QCOMPARE(region->currentIndex(), 0);
    QCOMPARE(text("Combo2"), QStringLiteral("1"));
    QCOMPARE(text("V"), QStringLiteral("25"));
}

void Form1Test::regionPickedFromTheOpenList() {
    activate();
    auto* region = control<QComboBox>("Combo2");
    // The way of a real user: open the list, then click a row. The list opens and closes with a
    // delay on some platforms, so both states are waited for.
    region->showPopup();
    QAbstractItemView* list = region->view();
    QTRY_VERIFY(list->isVisible());
    // Rows count from 0, so 2 is the region "3".
    const QModelIndex third = list->model()->index(2, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(third).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(text("Combo2"), QStringLiteral("3"));
    QCOMPARE(text("V"), QStringLiteral("33"));
}

void Form1Test::typedLetterReportsAndKeepsSpeed() {
    // Moves the speed to 29 first, so that a kept value can be told from the initial 25.
    pickItem("Combo2", "2");
    control<QComboBox>("Combo1")->setEditText("к");
    // The lookup fails on the letter: one message comes and V keeps 29. With the coefficient 1,15
    // region 4 would have given 37.
    pickItem("Combo2", "4");
    const auto messages = recorder->takeMessages();
    QCOMPARE(messages.size(), 1u);
    QCOMPARE(messages.front().title, QStringLiteral("сообщение"));
    QCOMPARE(messages.front().text,
             QStringLiteral("Не число в поле «Поправочный коэффициент» (окно данных, скорость "
                            "ветра): \"к\""));
    QVERIFY(messages.front().icon == platform::MessageIcon::Information);
    QCOMPARE(text("V"), QStringLiteral("29"));
}

// ---- wires ---------------------------------------------------------------

void Form1Test::semiCompensatedMessengerTakesShare_data() {
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("messenger");
    QTest::addColumn<QString>("tension");
    QTest::addColumn<QString>("windTension");
    // 0,75 × 2000 and 0,7 × 1600
    QTest::newRow("М-120 copper -30") << "-30"
                                      << "М-120"
                                      << "1600"
                                      << "1500";
    QTest::newRow("ПБСМ1-70 bimetal -50.") << "-50."
                                           << "ПБСМ1-70"
                                           << "1280"
                                           << "1120";
}

// The messenger pick calculates the tension from the share picked before it, so List5 has to come
// first.
void Form1Test::semiCompensatedMessengerTakesShare() {
    QFETCH(QString, share);
    QFETCH(QString, messenger);
    QFETCH(QString, tension);
    QFETCH(QString, windTension);
    select("Option12");
    QVERIFY(control("List5")->isEnabled());
    QVERIFY(control("Text14")->isEnabled());
    QCOMPARE(text("Label6"), QStringLiteral("К/То, кгс"));
    QCOMPARE(text("Label20"), QStringLiteral("Тв, кгс/м"));
    pickRow("List5", share);
    // One pick fills the tension, its share in Text14 and the summary labels.
    pickRow("List1", messenger);
    QCOMPARE(text("Text6"), tension);
    QCOMPARE(text("Text14"), windTension);
    QCOMPARE(text("Label23"), QStringLiteral("+"));
    QCOMPARE(text("Label24"), messenger);

    // Going back to Option11 only disables the field. Its value stays until the next messenger is
    // picked, and that pick sets it to 0.
    select("Option11");
    QVERIFY(!control("Text14")->isEnabled());
    QCOMPARE(text("Text14"), windTension);
    pickRow("List1", messenger);
    QCOMPARE(text("Text14"), QStringLiteral("0"));
}

void Form1Test::contactWireResetsWindTension() {
    select("Option12");
    pickRow("List5", "-30");
    pickRow("List1", "М-120");
    QCOMPARE(text("Text14"), QStringLiteral("1500"));
    // A contact wire comes from the same list as the messengers. It fills its own fields and sets
    // Text14 to 0, while the messenger's tension of 1600 stays.
    pickRow("List1", "МФ-100");
    QCOMPARE(text("Text14"), QStringLiteral("0"));
    QCOMPARE(text("Text1"), QStringLiteral("11,8"));
    QCOMPARE(text("Label22"), QStringLiteral("МФ-100"));
    QCOMPARE(text("Text6"), QStringLiteral("1600"));
    // A heading row of the list, not a wire: picking it must leave the wire chosen before
    // untouched.
    pickRow("List1", "Несущие троса");
    QCOMPARE(text("Label22"), QStringLiteral("МФ-100"));
    QCOMPARE(text("Text1"), QStringLiteral("11,8"));
}

void Form1Test::newShareWaitsForNextMessenger() {
    select("Option12");
    pickRow("List5", "-30");
    QCOMPARE(text("Text17"), QStringLiteral("75%"));
    pickRow("List1", "М-120");
    // "-30" and "-30." are different rows, with the shares 75% and 80%.
    pickRow("List5", "-30.");
    QCOMPARE(text("Text17"), QStringLiteral("80%"));
    // Still 0,75 × 2000: a new share changes only the percentage shown.
    QCOMPARE(text("Text14"), QStringLiteral("1500"));
    pickRow("List1", "М-120");
    // Picking the messenger again applies the new share: 0,8 × 2000 = 1600.
    QCOMPARE(text("Text14"), QStringLiteral("1600"));
}

// ---- track, zigzags, insulators, drag coefficients ----------------------

void Form1Test::curveThenStraight() {
    // The focus check below needs an active window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The curve empties the radius and puts the cursor there, since 0 is no radius for a curve. It
    // also writes its own values into the three fields checked next: 0,3 becomes 0,4, 0,5 becomes
    // 0,45 and -0,3 becomes -0,4.
    select("Option2");
    QCOMPARE(text("Text7"), QString());
    QVERIFY(control("Text7")->isEnabled());
    QVERIFY(control("Text7")->hasFocus());
    QCOMPARE(text("Text11"), QStringLiteral("0,4"));
    QCOMPARE(text("Text12"), QStringLiteral("0,45"));
    QCOMPARE(text("Text16"), QStringLiteral("-0,4"));
    type("Text7", "600");
    // The typed 600 is not kept: the straight writes 0 and locks the field again.
    select("Option1");
    QCOMPARE(text("Text7"), QStringLiteral("0"));
    QVERIFY(!control("Text7")->isEnabled());
    QCOMPARE(text("Text12"), QStringLiteral("0,5"));
}

// Clicking the selected curve option once more must not count as a new choice, which would empty
// the radius and write Text16 as -0,4 again.
void Form1Test::curveClickedAgainKeepsRadius() {
    activate();
    select("Option2");
    type("Text7", "600");
    // Turns the sign of Text16, so that a second run of the curve's settings would be noticed.
    select("Option10");
    QCOMPARE(text("Text16"), QStringLiteral("0,4"));
    // Clicks near the left edge, where the round mark is; a radio button ignores clicks beside its
    // mark and text.
    QTest::mouseClick(control("Option2"), Qt::LeftButton, {},
                      QPoint(8, control("Option2")->height() / 2));
    // The same again through click(), as the mouse and the program reach the button in different
    // ways.
    select("Option2");
    QVERIFY(selected("Option2"));
    QCOMPARE(text("Text7"), QStringLiteral("600"));
    QVERIFY(control("Text7")->isEnabled());
    QCOMPARE(text("Text11"), QStringLiteral("0,4"));
    QCOMPARE(text("Text12"), QStringLiteral("0,45"));
    QCOMPARE(text("Text16"), QStringLiteral("0,4"));
}

void Form1Test::zigzagFollowsLastChoice() {
    select("Option2");
    select("Option10");
    QCOMPARE(text("Text16"), QStringLiteral("0,4"));
    select("Option1");
    // The track option writes Text16 by itself, although Option10 stays selected; the field shows
    // whatever was written last.
    QCOMPARE(text("Text16"), QStringLiteral("-0,3"));
    QVERIFY(selected("Option10"));
    select("Option9");
    QCOMPARE(text("Text16"), QStringLiteral("-0,3"));
}

// Rows with a number give it in its short form, so "Cx=0,70" writes "0,7". Descriptions and the
// title hold no coefficient and leave the field empty.
void Form1Test::dragCoefficientRows_data() {
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<QString>("value");
    QTest::newRow("first Cx=1,85") << "Cx=1,85" << 0 << "1,85";
    QTest::newRow("second Cx=1,85") << "Cx=1,85" << 1 << "1,85";
    QTest::newRow("Cx=0,70") << "Cx=0,70" << 0 << "0,7";
    QTest::newRow("description") << "Для 2-х контактных проводов МФ-100 при расстоянии" << 1 << "";
    QTest::newRow("title") << "Cx-аэродинамический коэффицент лобового сопротивления" << 0 << "";
}

void Form1Test::dragCoefficientRows() {
    QFETCH(QString, row);
    QFETCH(int, occurrence);
    QFETCH(QString, value);
    pickRow("List3", row, occurrence);
    QCOMPARE(text("Text15"), value);
    // List3 fills Text15 only; Text13 belongs to List4 and is still empty here.
    QCOMPARE(text("Text13"), QString());
    select("Option14");
    pickRow("List4", row, occurrence);
    QCOMPARE(text("Text13"), value);
}

void Form1Test::dragListShownFollowsOption() {
    select("Option14");
    QVERIFY(!control("List3")->isVisible());
    QVERIFY(control("List4")->isVisible());
    select("Option13");
    QVERIFY(control("List3")->isVisible());
    QVERIFY(!control("List4")->isVisible());
}

// The rows are named after the number of insulators; Option3 is left out because it is selected
// from the start.
void Form1Test::insulatorsWriteHeight_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("height");
    QTest::newRow("2") << "Option4"
                       << "0,56";
    QTest::newRow("3") << "Option5"
                       << "0,73";
    QTest::newRow("4") << "Option6"
                       << "0,9";
}

void Form1Test::insulatorsWriteHeight() {
    QFETCH(QString, option);
    QFETCH(QString, height);
    select(qPrintable(option));
    QCOMPARE(text("Text8"), height);
    QVERIFY(!selected("Option3"));
    // Back to the first option, which must write the initial 0,16 again.
    select("Option3");
    QCOMPARE(text("Text8"), QStringLiteral("0,16"));
}

void Form1Test::constructiveHeightTooltip() {
    pickItem("Combo4", "2");
    QCOMPARE(control("Combo4")->toolTip(), QStringLiteral("При двух контактных проводах"));
    // Typing the same number in another form leaves the tooltip as it was.
    control<QComboBox>("Combo4")->setEditText("2,0");
    QCOMPARE(control("Combo4")->toolTip(), QStringLiteral("При двух контактных проводах"));
}

void Form1Test::wireCountShownInSummary() {
    pickItem("Combo3", "2");
    QCOMPARE(text("Label25"), QStringLiteral("2"));
}

void Form1Test::supportDeflections() {
    // A single row fills two fields.
    pickRow("List2", "до 40м/с");
    QCOMPARE(text("Text9"), QStringLiteral("0,03"));
    QCOMPARE(text("Text10"), QStringLiteral("0,04"));
}

// ---- buttons -------------------------------------------------------------

void Form1Test::fillRequired() {
    pickRow("List1", "МФ-100");
    pickRow("List1", "М-120");
    pickRow("List2", "до 25м/с");
    pickRow("List3", "Cx=1,25");
    select("Option14");
    pickRow("List4", "Cx=1,25");
}

// The check looks for missing values, not for sensible ones: "abc" and an emptied V pass, an empty
// Text13 or Text2 does not. A radius of 0 is refused only on a curve, as the first row, a straight
// with 0, shows.
void Form1Test::calculateOpensWhenComplete_data() {
    QTest::addColumn<bool>("curve");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("opens");
    QTest::newRow("straight complete") << false << ""
                                       << "" << true;
    QTest::newRow("not a number passes") << false << "Text9"
                                         << "abc" << true;
    QTest::newRow("emptied V passes") << false << "V"
                                      << "" << true;
    QTest::newRow("empty Cx of messenger") << false << "Text13"
                                           << "" << false;
    QTest::newRow("empty weight") << false << "Text2"
                                  << "" << false;
    QTest::newRow("curve radius 0") << true << "Text7"
                                    << "0" << false;
    // No field is typed into: choosing the curve has already emptied the radius.
    QTest::newRow("curve radius empty") << true << ""
                                        << "" << false;
    QTest::newRow("curve radius set") << true << "Text7"
                                      << "800" << true;
}

void Form1Test::calculateOpensWhenComplete() {
    QFETCH(bool, curve);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, opens);
    fillRequired();
    // Must come before the typed value, because the curve option would empty a radius entered
    // earlier.
    if (curve) select("Option2");
    if (!field.isEmpty()) type(qPrintable(field), value);
    control<QPushButton>("Command4")->click();
    // Either the form is asked for once and no message comes, or one message comes and no form.
    QCOMPARE(calculationFormShown, opens ? 1 : 0);
    const auto messages = recorder->takeMessages();
    QCOMPARE(messages.size(), opens ? 0u : 1u);
    if (!opens) {
        QCOMPARE(messages.front().title, QStringLiteral("сообщение"));
        QCOMPARE(messages.front().text, QStringLiteral("не установленно одно из значений"));
        QVERIFY(messages.front().icon == platform::MessageIcon::Information);
    }
}

void Form1Test::calculatorAndHelpLaunches() {
    control<QPushButton>("Command2")->click();
    // Whether the system has a calculator depends on the machine, so the expectation is worked out
    // here: its path, or no launch at all.
    const auto system = platform::findSystemCalculator();
    QCOMPARE(recorder->shell.opened, system ? QStringList{*system} : QStringList{});
    // Emptied so that the next comparison holds only what the following two clicks opened.
    recorder->shell.opened.clear();

    // With Option16 the same button starts the calculator from the program's own folder.
    select("Option16");
    control<QPushButton>("Command2")->click();
    control<QPushButton>("Command3")->click();
    QCOMPARE(recorder->shell.opened,
             (QStringList{platform::programFile("/opt/tarvik", "Numrik"),
                          platform::inFolder("/opt/tarvik", "Tarvik.html")}));
    QCOMPARE(recorder->exits, 0);
}

void Form1Test::exitButtonEndsProgram() {
    control<QPushButton>("Command1")->click();
    // The button asks for the end through the services; the window itself starts nothing and shows
    // no message.
    QCOMPARE(recorder->exits, 1);
    QVERIFY(recorder->shell.opened.isEmpty());
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
