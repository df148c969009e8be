// SPDX-License-Identifier: GPL-3.0-or-later
// The marks at the fields, driven by real key presses into the real widgets of both forms:
// each set and cleared at the moment it must be, none of them touching a colour, a text, a
// tooltip, a message or a report.
#include "formkit/field_marks.h"

#include <QAction>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "calcform/calculation_form.h"
#include "calcform/report.h"
#include "formkit/controls.h"
#include "support/picks.h"
#include "support/recording_services.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"

namespace {

// Records each question and answers it as told.
class AskingMessages : public testing_services::RecordingMessages {
public:
    // Each entry is the title and the text joined by ": ", the form in which kReportQuestion is
    // written.
    QStringList asked;
    // No unless a test sets it otherwise, so an unexpected question never lets a report or a
    // dialog through.
    platform::Answer answer = platform::Answer::No;
    platform::Answer ask(const QString& title, const QString& text, platform::Choice) override {
        asked << title + ": " + text;
        return answer;
    }
};

const QString kReportQuestion =
    "сообщение: Результаты не пересчитаны после изменения данных. Записать отчет?";

// Written by Form2.Command2. The groups follow the buttons, because a result turns current again
// when its own button has run.
const char* const kPreliminaryResults[] = {"Form2.Text13", "Form2.Text14", "Form2.Text18",
                                           "Form2.Text19", "Form2.Text17"};
// Written by Form2.Command3.
const char* const kWithMessengerResults[] = {"Form2.Text21", "Form2.Text20", "Form2.Text22",
                                             "Form2.Text1"};
// Written by Form2.Command4. Text10 and Label11 belong to Command5 and are named directly in the
// tests.
const char* const kIceResults[] = {"Form2.Text3", "Form2.Text4", "Form2.Text5", "Form2.Text8",
                                   "Form2.Text9"};

}  // namespace

class FieldMarksTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aDesignInputIsMarkedAsTheUserTypes();
    void aCalculationInputIsMarkedAsTheUserTypes();
    void theMarkFollowsTheFieldsOwnTooltip();
    void resultsGoStaleWithTheirDataAndCurrentWithTheirButtons();
    void staleMarksNameTheButtonThatWroteThem_data();
    void staleMarksNameTheButtonThatWroteThem();
    void theStaleFrameKeepsClearOfTheRecommendation();
    void aChangedOptionMakesItsResultsStale();
    void theIceLoadsGoStaleWithTheIceWall();
    void aResultTypedOverIsMarkedTypedUntilItsButtonRuns();
    void tensionsOfTheOtherChoiceAreMarked();
    void theLimitWarningStandsBesideTheRecommendation();
    void theReportAsksWithStaleResultsOnly();
    void thePdfAsksBeforeItsDialog();

private:
    QWidget* control(const char* name) const { return tarvikControl(*program, name); }
    // Null when the control is not a line edit, so a combo box needs its own cast, as in the
    // tooltip test.
    QLineEdit* edit(const char* name) const { return qobject_cast<QLineEdit*>(control(name)); }
    formkit::FieldMark mark(const char* name) const { return formkit::markOf(*control(name)); }
    QString text(const char* name) const {
        return QString::fromStdString(program->forms().text(name));
    }
    void click(const char* name) const {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control(name)), Qt::LeftButton);
    }
    // Puts the caret at the end of the field and types there, as the user does.
    void typeAtEnd(const char* name, const QString& keys) const {
        QLineEdit* field = edit(name);
        field->setFocus();
        // End also drops a selection, so the keys are appended: "25" and "x" give "25x".
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, keys);
    }
    void replaceText(const char* name, const QString& keys) const {
        QLineEdit* field = edit(name);
        field->setFocus();
        // Selects the whole text, and the first key typed then replaces it. With empty keys the
        // text stays as it was, selected, and the caller has to delete it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, keys);
    }
    void pick(const char* list, const QString& row) const {
        testing_picks::pickRow(*qobject_cast<formkit::ListBox*>(control(list)), row);
    }
    void openCalculationForm() {
        pickTypicalDesignData(*program);
        click("Form1.Command4");
    }
    // Presses the buttons in the order their results build on each other, preliminary span, span
    // with the messenger, ice loads, check, so that no result is left stale at the end.
    void openAndComputeAll() {
        openCalculationForm();
        for (const char* button :
             {"Form2.Command2", "Form2.Command3", "Form2.Command4", "Form2.Command5"})
            click(button);
    }
    // A stale result shows in two ways, the mark and an italic font, and both must agree. The
    // control's name is the failure message, which tells which one of a group failed.
    void verifyStale(std::initializer_list<const char*> stale) const {
        for (const char* result : stale) {
            QVERIFY2(mark(result).stale, result);
            QVERIFY2(control(result)->font().italic(), result);
        }
    }
    // Current means more than not stale: the value is not typed over, the mark has no text and the
    // font is upright again.
    void verifyCurrent(std::initializer_list<const char*> current) const {
        for (const char* result : current) {
            QVERIFY2(!mark(result).stale && !mark(result).typed, result);
            QVERIFY2(mark(result).text.isEmpty(), result);
            QVERIFY2(!control(result)->font().italic(), result);
        }
    }

    // Messages and shell go into the services, and the services into the program. Members are
    // destroyed in reverse order, so these have to stay declared before the program that uses
    // them.
    AskingMessages messages;
    testing_services::RecordingShell shell;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<tarvik::TarvikProgram> program;
    QTemporaryDir folder;
};

void FieldMarksTest::init() {
    // Empties the record of messages and questions and sets the answer back to No, since one test
    // object serves all the tests.
    messages = {};
    shell.opened.clear();
    // Replacing the services here is possible because cleanup has already destroyed the program
    // that was built on the previous ones.
    services = std::make_unique<platform::Services>(
        messages, shell, [] {}, folder.path());
    program = std::make_unique<tarvik::TarvikProgram>(*services);
    program->show();
}

void FieldMarksTest::cleanup() {
    // The program goes first, so that a message shown while it closes is caught by the check below
    // as well.
    program.reset();
    QVERIFY(messages.shown.empty());  // a mark never opens a message box
}

void FieldMarksTest::aDesignInputIsMarkedAsTheUserTypes() {
    // A copy taken before anything is typed, for the colour comparison at the end.
    const QPalette before = edit("Form1.V")->palette();
    QVERIFY(mark("Form1.V").text.isEmpty());
    typeAtEnd("Form1.V", "x");
    QCOMPARE(text("Form1.V"), QStringLiteral("25x"));
    QCOMPARE(mark("Form1.V").text,
             "Не число в поле «Скорость ветра,м/с» (окно данных, скорость ветра): \"25x\"");
    QVERIFY(mark("Form1.V").warning);
    // Back to "25", a plausible speed: the mark must go with the same key press and not wait for
    // the field to lose focus.
    QTest::keyClick(edit("Form1.V"), Qt::Key_Backspace);
    QVERIFY(mark("Form1.V").text.isEmpty());
    // "25" becomes "250", a valid number above the limit of 60, so the text of the mark changes
    // from the format to the range.
    QTest::keyClick(edit("Form1.V"), Qt::Key_0);  // 250 m/s
    QCOMPARE(mark("Form1.V").text,
             QStringLiteral("Вне правдоподобного диапазона: больше 0 и не более 60 м/с"));
    // An emptied field is left to the check of "вычислить".
    replaceText("Form1.V", "");
    // replaceText with no keys has only selected the text; this key deletes it.
    QTest::keyClick(edit("Form1.V"), Qt::Key_Backspace);
    QVERIFY(mark("Form1.V").text.isEmpty());
    // The colours and the specified tooltip stay as they are.
    QCOMPARE(edit("Form1.V")->palette().color(QPalette::Base), before.color(QPalette::Base));
    // The mark is kept apart from the toolTip property, which stays empty even after marks have
    // come and gone.
    QCOMPARE(edit("Form1.V")->toolTip(), QString());
}

void FieldMarksTest::theMarkFollowsTheFieldsOwnTooltip() {
    auto* combo = qobject_cast<QComboBox*>(control("Form1.Combo1"));
    combo->lineEdit()->setFocus();
    QTest::keyClick(combo->lineEdit(), Qt::Key_End);
    QTest::keyClicks(combo->lineEdit(), "x");
    const QString mark = QStringLiteral(
        "Не число в поле «Поправочный коэффициент» (окно данных, скорость ветра): \"1,15x\"");
    // The keys went into the inner line edit, but the mark is held by the combo box.
    QCOMPARE(formkit::markOf(*combo).text, mark);
    QCOMPARE(combo->toolTip(), QStringLiteral("Незащищенные от ветра места"));
    // The mouse rests on the box's edit field: the tooltip shows both, the field's own first.
    const QPoint inside = combo->lineEdit()->rect().center();
    // Sending the event directly stands in for the mouse resting there and avoids waiting for the
    // tooltip delay.
    QHelpEvent rest(QEvent::ToolTip, inside, combo->lineEdit()->mapToGlobal(inside));
    QApplication::sendEvent(combo->lineEdit(), &rest);
    QCOMPARE(QToolTip::text(), "Незащищенные от ветра места\n" + mark);
    // The tooltip is shared by the whole application, so it is hidden before the next test reads
    // it.
    QToolTip::hideText();
}

void FieldMarksTest::aCalculationInputIsMarkedAsTheUserTypes() {
    openAndComputeAll();
    // The lower bound is excluded: 0 is already out of range.
    replaceText("Form2.Text2", "0");
    QCOMPARE(mark("Form2.Text2").text,
             QStringLiteral("Вне правдоподобного диапазона: больше 0 и не более 40 мм"));
    // The caret goes to the end, so "0" becomes "05", which reads as 5 and lies within 0 to 40.
    typeAtEnd("Form2.Text2", "5");  // "05"
    QVERIFY(mark("Form2.Text2").text.isEmpty());
    typeAtEnd("Form2.Text2", "mm");
    QVERIFY(mark("Form2.Text2")
                .text.startsWith("Не число в поле «расчетная величина стенки "
                                 "гололеда, мм»"));
}

void FieldMarksTest::resultsGoStaleWithTheirDataAndCurrentWithTheirButtons() {
    openAndComputeAll();
    verifyCurrent({"Form2.Text13", "Form2.Text22", "Form2.Text10", "Form2.Label11"});
    typeAtEnd("Form1.Text12", "5");  // bk доп 0,55: read by the first two steps
    // The helper takes an initializer_list, which an array does not convert to, so each name is
    // passed as a list of one.
    for (const char* result : kPreliminaryResults) verifyStale({result});
    for (const char* result : kWithMessengerResults) verifyStale({result});
    verifyStale({"Form2.Label11"});
    // The ice loads and the clearance span do not use this input, so they must stay current while
    // the recommendation goes stale.
    for (const char* result : kIceResults) verifyCurrent({result});
    verifyCurrent({"Form2.Text10"});
    QCOMPARE(mark("Form2.Text14").text, QStringLiteral("Результат не пересчитан после изменения "
                                                       "данных: нажмите «вычислить» снова"));
    // The same text again is no change.
    QTest::keyClick(edit("Form1.Text12"), Qt::Key_Backspace);
    // Staleness is judged against the data the results were computed from: restoring the old text
    // clears the marks without any button being pressed.
    for (const char* result : kPreliminaryResults) verifyCurrent({result});
    verifyCurrent({"Form2.Text22", "Form2.Label11"});

    typeAtEnd("Form1.Text12", "5");
    // From here each button clears the marks of its own results and no others, so the stale set
    // shrinks step by step: first the preliminary span, then the span with the messenger, and last
    // the recommendation.
    click("Form2.Command2");
    for (const char* result : kPreliminaryResults) verifyCurrent({result});
    verifyStale({"Form2.Text22", "Form2.Text1", "Form2.Label11"});
    click("Form2.Command3");
    verifyCurrent({"Form2.Text22", "Form2.Text1"});
    verifyStale({"Form2.Label11"});
    click("Form2.Command5");
    verifyCurrent({"Form2.Label11", "Form2.Text10"});
}

// Three of the calculation buttons carry the caption "вычислить" and the check carries "проверка",
// so the rows cover each group of results with the caption its mark must name.
void FieldMarksTest::staleMarksNameTheButtonThatWroteThem_data() {
    QTest::addColumn<QString>("field");  // typed into
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("button");
    QTest::newRow("preliminary") << "Form1.Text12"
                                 << "Form2.Text14"
                                 << "вычислить";
    QTest::newRow("with the messenger") << "Form1.Text12"
                                        << "Form2.Text22"
                                        << "вычислить";
    QTest::newRow("ice loads") << "Form2.Text2"
                               << "Form2.Text3"
                               << "вычислить";
    QTest::newRow("clearance span") << "Form2.Text2"
                                    << "Form2.Text10"
                                    << "проверка";
    QTest::newRow("recommendation") << "Form2.Text2"
                                    << "Form2.Label11"
                                    << "проверка";
}

void FieldMarksTest::staleMarksNameTheButtonThatWroteThem() {
    QFETCH(QString, field);
    QFETCH(QString, result);
    QFETCH(QString, button);
    openAndComputeAll();
    typeAtEnd(qPrintable(field), "5");
    const QString stale =
        "Результат не пересчитан после изменения данных: нажмите «" + button + "» снова";
    QCOMPARE(mark(qPrintable(result)).text, stale);
    // The tooltip shows it as the mouse rests on the result.
    QWidget* shown = control(qPrintable(result));
    const QPoint inside = shown->rect().center();
    QHelpEvent rest(QEvent::ToolTip, inside, shown->mapToGlobal(inside));
    QApplication::sendEvent(shown, &rest);
    // The end is compared and not the whole text, because a control's own tooltip, if it has one,
    // comes before the mark.
    QVERIFY2(QToolTip::text().endsWith(stale), qPrintable(QToolTip::text()));
    QToolTip::hideText();
}

// The recommendation's red letters stay inside the grey frame, clear of its right edge too.
void FieldMarksTest::theStaleFrameKeepsClearOfTheRecommendation() {
    openAndComputeAll();
    QWidget* label = control("Form2.Label11");
    // Lists the x of each column of the drawn label that holds at least one red pixel. Columns are
    // visited from left to right and the inner loop stops at the first hit, so the list is
    // ascending without repeats and first() and last() are the edges of the text.
    const auto redColumns = [label] {
        const QImage image = label->grab().toImage();
        QList<int> columns;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QColor pixel = image.pixelColor(x, y);
                // Grey has equal channels, so a pixel bright enough in red fails the green and
                // blue limits: 128, 128, 128 is not counted. This keeps the frame out of the
                // measurement.
                if (pixel.red() > 120 && pixel.green() < 90 && pixel.blue() < 90) {
                    columns << x;
                    break;
                }
            }
        }
        return columns;
    };
    // Proves that the red text is found at all before its position is judged.
    QVERIFY(!redColumns().isEmpty());
    typeAtEnd("Form2.Text2", "5");
    verifyStale({"Form2.Label11"});
    const QList<int> stale = redColumns();
    QVERIFY(!stale.isEmpty());
    constexpr int kFrameAndRoom = 4;  // the frame's two pixels inside the edge, and two more
    // Columns 0 to 3 must be free on the left. On the right the same four are kept: at a width of
    // 100 the last red column may be 95.
    QVERIFY2(stale.first() >= kFrameAndRoom, qPrintable(QString::number(stale.first())));
    QVERIFY2(stale.last() < label->width() - kFrameAndRoom,
             qPrintable(QStringLiteral("%1 of %2").arg(stale.last()).arg(label->width())));
    // Recomputed, the label shows its text where it stood before.
    click("Form2.Command4");
    click("Form2.Command5");
    verifyCurrent({"Form2.Label11"});
    QCOMPARE(qobject_cast<QLabel*>(label)->margin(), 0);
}

void FieldMarksTest::aChangedOptionMakesItsResultsStale() {
    openAndComputeAll();
    click("Form1.Option12");  // "пол": the span with the messenger, not the preliminary one
    for (const char* result : kPreliminaryResults) verifyCurrent({result});
    verifyStale({"Form2.Text21", "Form2.Text20", "Form2.Text22"});
    // Selecting the first option again restores the data the results were computed from, so their
    // marks vanish without a recalculation.
    click("Form1.Option11");
    verifyCurrent({"Form2.Text22"});
    click("Form1.Option8");  // "<1"
    // This option is read by both span calculations, so one result of each group is enough to show
    // it.
    verifyStale({"Form2.Text13", "Form2.Text22"});
}

void FieldMarksTest::theIceLoadsGoStaleWithTheIceWall() {
    openAndComputeAll();
    // "20" becomes "205", above the limit of 40, so the input gets a warning while the results get
    // stale marks.
    typeAtEnd("Form2.Text2", "5");  // 205 mm: stale and implausible at once
    for (const char* result : kIceResults) verifyStale({result});
    verifyStale({"Form2.Text10", "Form2.Label11"});
    for (const char* result : kPreliminaryResults) verifyCurrent({result});
    QVERIFY(mark("Form2.Text2").warning);
    // An implausible value warns but does not block: the button still computes with it and its
    // results become current.
    click("Form2.Command4");
    for (const char* result : kIceResults) verifyCurrent({result});
    // Command4 clears the ice loads alone; the clearance span waits for Command5.
    verifyStale({"Form2.Text10"});
    click("Form2.Command5");
    verifyCurrent({"Form2.Text10", "Form2.Label11"});
}

void FieldMarksTest::aResultTypedOverIsMarkedTypedUntilItsButtonRuns() {
    openAndComputeAll();
    typeAtEnd("Form2.Text9", "1");
    // Typed and stale exclude each other here: the user's value is not an outdated result, and its
    // mark says so.
    QVERIFY(mark("Form2.Text9").typed);
    QVERIFY(!mark("Form2.Text9").stale);
    QCOMPARE(mark("Form2.Text9").text,
             QStringLiteral("Значение введено вместо результата расчета"));
    // The check reads Text9, so typing there outdates the results of Command5 just as a changed
    // input would.
    verifyStale({"Form2.Text10", "Form2.Label11"});
    click("Form2.Command5");  // the check takes the typed B
    // Command5 reads this field without writing it, so the value is still the user's own and keeps
    // its mark.
    QVERIFY(mark("Form2.Text9").typed);
    verifyCurrent({"Form2.Text10"});
    // Now the calculation writes its own value over the typed one, and what the check made from
    // the typed value is stale again.
    click("Form2.Command4");
    verifyCurrent({"Form2.Text9"});
    verifyStale({"Form2.Text10"});
}

void FieldMarksTest::tensionsOfTheOtherChoiceAreMarked() {
    // The choice is made before the wire is picked, so both tensions start out matching it and
    // carry no mark.
    click("Form1.Option12");  // "пол"
    pick("Form1.List5", "-30");
    pick("Form1.List1", "М-120");
    QCOMPARE(text("Form1.Text6"), QStringLiteral("1600"));
    QVERIFY(mark("Form1.Text6").text.isEmpty() && mark("Form1.Text14").text.isEmpty());

    pick("Form1.List5", "-40");  // the row: Тв only
    // Text6 depends on the support option but not on this row, so the tension in Text14 alone is
    // outdated.
    QVERIFY(mark("Form1.Text6").text.isEmpty());
    QVERIFY(mark("Form1.Text14").stale);
    click("Form1.Option11");  // "комп": both, and their texts stay
    QCOMPARE(text("Form1.Text6"), QStringLiteral("1600"));
    // The mark names the earlier choice the number belongs to, "пол", and not the one selected
    // now.
    QCOMPARE(mark("Form1.Text6").text,
             QStringLiteral("Тяжение из каталога для прежнего выбора (подвеска «пол»); "
                            "выберите несущий трос снова, и оно заполнится для нынешнего"));
    QVERIFY(mark("Form1.Text6").stale && edit("Form1.Text6")->font().italic());

    replaceText("Form1.Text6", "1650");  // the user's own tension
    // A tension typed by the user is no longer a catalogue value, so it cannot belong to the wrong
    // choice. Text14 was not touched and keeps its mark.
    QVERIFY(mark("Form1.Text6").text.isEmpty());
    QVERIFY(mark("Form1.Text14").stale);
    // Picking the same wire again refills both fields for the present choice, also over the typed
    // 1650: Text6 becomes 1800, the value for "комп".
    pick("Form1.List1", "М-120");
    QVERIFY(mark("Form1.Text6").text.isEmpty() && mark("Form1.Text14").text.isEmpty());
    QCOMPARE(text("Form1.Text6"), QStringLiteral("1800"));
}

void FieldMarksTest::theLimitWarningStandsBesideTheRecommendation() {
    openCalculationForm();
    // Before the check has run there is no recommended span to compare with a limit.
    QCOMPARE(text("Form2.LimitWarning"), QString());
    for (const char* button :
         {"Form2.Command2", "Form2.Command3", "Form2.Command4", "Form2.Command5"})
        click(button);
    // The recommendation names the span; above 70 m with one wire the warning repeats it.
    const QString recommendation = text("Form2.Label11");
    QVERIFY(recommendation.startsWith("Выбрать "));
    // "Выбрать " is 8 characters long and the span ends before the first "м ". In "Выбрать 72,5м "
    // that is found at 12, so 12 - 8 = 4 characters give "72,5".
    const QString span = recommendation.mid(8, recommendation.indexOf("м ") - 8);
    const double metres = QString(span).replace(',', '.').toDouble();
    // The test needs a span above 70 with this data; otherwise there would be no warning to
    // compare.
    QVERIFY(metres > 70);
    QCOMPARE(text("Form2.LimitWarning"), "Пролет " + span + "м больше нормы 70м при 1-ом к/пр");
    // With two wires the limit is 75 m; the recommendation's own text stays.
    testing_picks::pickItem(*qobject_cast<formkit::ComboBox*>(control("Form1.Combo3")), "2");
    // The warning follows the number of wires at once, with no button pressed. A span between 70
    // and 75 loses it; a longer one gets the text for two wires.
    QCOMPARE(text("Form2.LimitWarning"),
             metres > 75 ? "Пролет " + span + "м больше нормы 75м при 2-х к/пр" : QString());
    QCOMPARE(text("Form2.Label11"), recommendation);
    // Above neither limit: the warning is empty.
    click("Form2.Option1");  // "станция": a smaller h1 доп gives a shorter clearance span
    click("Form2.Command4");
    click("Form2.Command5");
    const QString shorter = text("Form2.Label11");
    QVERIFY(shorter.mid(8, shorter.indexOf("м ") - 8).replace(',', '.').toDouble() <= 70);
    QCOMPARE(text("Form2.LimitWarning"), QString());
    // It sits in free space of its frame, over no other control.
    QWidget* warning = control("Form2.LimitWarning");
    // Geometry is relative to the parent, so it can be compared between direct children of the
    // same parent alone.
    for (QWidget* sibling :
         warning->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The warning is among those children and would intersect itself.
        if (sibling != warning)
            QVERIFY2(!sibling->geometry().intersects(warning->geometry()),
                     qPrintable(sibling->objectName()));
    }
}

void FieldMarksTest::theReportAsksWithStaleResultsOnly() {
    openAndComputeAll();
    click("Form2.Option4");
    click("Form2.Command6");
    // With everything current the report is written without a question and opened once.
    QVERIFY(messages.asked.isEmpty());
    QCOMPARE(shell.opened.size(), 1);

    // "1000" becomes "10000", which outdates the results without recomputing them.
    typeAtEnd("Form1.Text3", "0");
    click("Form2.Command6");
    QCOMPARE(messages.asked, QStringList{kReportQuestion});
    QCOMPARE(shell.opened.size(), 1);  // "Нет": nothing written, nothing opened

    messages.answer = platform::Answer::Yes;
    click("Form2.Command6");
    // The earlier No is not remembered: the question comes again at each attempt while results are
    // stale.
    QCOMPARE(messages.asked.size(), 2);
    QCOMPARE(shell.opened.size(), 2);
    QFile report(shell.opened.last());
    QVERIFY(report.open(QIODevice::ReadOnly));
    // The file must match the bytes built from the fields as they stand, so agreeing to the
    // question does not recompute anything first.
    QCOMPARE(report.readAll(), QByteArray::fromStdString(calcform::reportBytes(program->forms())));
}

void FieldMarksTest::thePdfAsksBeforeItsDialog() {
    openAndComputeAll();
    typeAtEnd("Form1.Text3", "0");
    auto* pdf = program->calculationForm()->findChild<QAction*>("mnuPdf");
    QVERIFY(pdf);
    // The default answer No matters here: the question must come before the dialog, which would
    // otherwise stop an unattended run.
    pdf->trigger();  // "Нет": no dialog comes up
    QCOMPARE(messages.asked, QStringList{kReportQuestion});
    auto* printing = program->calculationForm()->findChild<QAction*>("mnuPrint");
    // Printing shares the rule: it adds a second question, and No ends it as well.
    printing->trigger();
    QCOMPARE(messages.asked.size(), 2);
}

QTEST_MAIN(FieldMarksTest)
#include "field_marks_test.moc"
