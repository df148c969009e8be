// SPDX-License-Identifier: GPL-3.0-or-later
// The layout window driven as the engineer drives it: the menu items, the
// track typed and pasted from a spreadsheet, "разложить", the grid and the
// summary, the stale mark, the export and the case that keeps the inputs.
#include "layout/window/layout_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <memory>

#include "calcform/calculation_menu.h"
#include "support/answering_messages.h"
#include "support/picks.h"
#include "support/recording_services.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"

namespace {

// A straight haul of 291 m with one contact wire, whose allowed span is the
// limit of 70 m (the span table's straight row recommends more): the fewest
// supports are 6 (5 spans, since 4 · 70 < 291); the smallest largest
// difference is 1 m (291 is no multiple of 5), so four spans of 58 m and one
// of 59 m; the fewest squared differences put the 59 m span at an end, and
// the earliest supports at the last one. The section's middle, 145,5 m, is
// nearest the support at 174 m.
const QStringList kStraightHaul = {
    QStringLiteral("1;ПК0+00,00;0;58;прямая;70;%1;анкерная;"),
    QStringLiteral("2;ПК0+58,00;58;58;прямая;70;%2;;"),
    QStringLiteral("3;ПК1+16,00;116;58;прямая;70;%1;;"),
    QStringLiteral("4;ПК1+74,00;174;58;прямая;70;%2;средняя;"),
    QStringLiteral("5;ПК2+32,00;232;59;прямая;70;%1;;"),
    QStringLiteral("6;ПК2+91,00;291;;прямая;;%2;анкерная;"),
};
// The mean is 291 / 5 = 58,2 m. Equal spans within the limit of 70 m also take 5, hence 6 supports
// in the brackets.
const QString kStraightSummary = QStringLiteral(
    "опор 6 (при равных пролетах по участкам — 6), пролетов 5, анкерных участков 1, средний "
    "пролет 58,2 м");

// Replaces a field's text through key events, so that whatever the field does on typing takes
// place. Returns what the field then holds, which lets a caller see whether a character was
// refused.
QString typedKeysOf(QWidget& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Delete);
    // The char that QTest::keyClick takes cannot hold a Cyrillic letter, so each character is sent
    // as the text of a key event without a key code. A line end goes as the Return key.
    for (const QChar character : text) {
        if (character == u'\n')
            QTest::keyClick(&field, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    return formkit::controlText(field);
}

// A row of kStraightHaul with the zigzags a1 and a2 in their places.
QString withZigzags(QString row, const QString& a1, const QString& a2) {
    // Not QString::arg(), which fills the lowest marker it finds: a row that holds only %2 would
    // then be given a1.
    return row.replace(QStringLiteral("%1"), a1).replace(QStringLiteral("%2"), a2);
}

// Joins the cells with ";" so that the rows compare directly with kStraightHaul. A cell without an
// item reads as empty.
QStringList gridRows(const QTableWidget& grid) {
    QStringList rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.columnCount(); ++c)
            cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
        rows << cells.join(u';');
    }
    return rows;
}

}  // namespace

class LayoutWindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after every test function, and for each row of a
    // test with data.
    void init();
    void cleanup();

    void menuItemsOpenTheWindowOnceAndItFitsTheScreen();
    void designFormsItemCalculatesFirst();
    void typedTrackIsLaidOutWithTheFewestSupports();
    void trackPastedFromASpreadsheetIsRead();
    // A slot whose name ends in _data fills the table for the test of the same name, which then
    // runs once per row.
    void badInputIsNamedAndTheLastLayoutStaysStale_data();
    void badInputIsNamedAndTheLastLayoutStaysStale();
    void aChangedValueMarksTheLayoutStaleUntilTypedBack();
    void anOpenedCaseMarksTheLayoutStaleAtOnce();
    void exportWritesTheGridAndTheSummary();
    void exportBeforeAnyLayoutWritesNothing();
    void exportFailuresWarn_data();
    void exportFailuresWarn();
    void exportButtonWritesTheChosenFile();
    void exportOfAStaleLayoutAsksFirst();
    void caseKeepsTheInputsWhetherOrNotTheWindowWasOpened();
    void aLongSearchShowsProgressAndCanBeCancelled();
    void fileShortcutsWorkFromTheWindow();

private:
    // Finds a control by its form and its own name joined with a dot, as "Layout.Track". It looks
    // in the current program, so a pointer got earlier is dead once `program` is replaced.
    template <typename T = QWidget>
    T* control(const char* name) const {
        return tarvikControl<T>(*program, name);
    }
    void pickDesignAndCalculate();
    layout::LayoutWindow& openLayout();
    void type(const char* field, const QString& text) { typedKeysOf(*control(field), text); }
    void layOut() { QTest::mouseClick(control("Layout.Calculate"), Qt::LeftButton); }
    QString straightZigzag(int alternation) const;
    // Hands over the messages and empties the list in one step, so that cleanup() sees only what a
    // test did not expect.
    std::vector<testing_services::ShownMessage> takeMessages() {
        return std::exchange(messages.shown, {});
    }

    testing_services::AnsweringMessages messages{platform::Answer::No};
    testing_services::RecordingShell shell;
    std::unique_ptr<platform::Services> services;
    // Declared after the services and the messages because members are destroyed in reverse order:
    // the program goes before what it was built on.
    std::unique_ptr<tarvik::TarvikProgram> program;
    std::unique_ptr<QTemporaryDir> folder;
};

// One test object serves all the tests, so what the last one left in the message lists is cleared
// before a new program starts.
void LayoutWindowTest::init() {
    folder = std::make_unique<QTemporaryDir>();
    messages.shown.clear();
    messages.answers.clear();
    messages.questions.clear();
    services = std::make_unique<platform::Services>(
        platform::Services{messages, shell, [] {}, QStringLiteral("/opt/tarvik")});
    program = std::make_unique<tarvik::TarvikProgram>(*services);
    program->show();
}

void LayoutWindowTest::cleanup() {
    // The program is ended first, so that a message it shows while closing is counted too.
    program.reset();
    const auto left = takeMessages();
    // The texts are printed before the check fails, since the check alone would not say which
    // message was left.
    for (const auto& message : left) qWarning() << "unexpected message" << message.text;
    QVERIFY(left.empty());
}

// The layout is opened from the calculation form, so most tests begin by filling in the design and
// pressing the button that brings up that form.
void LayoutWindowTest::pickDesignAndCalculate() {
    pickTypicalDesignData(*program);
    control<QAbstractButton>("Form1.Command4")->click();
    QVERIFY(program->calculationForm());
}

// Opens the window by its menu item, as a user would, so the calculation form must exist already.
layout::LayoutWindow& LayoutWindowTest::openLayout() {
    calcform::layoutMenuItem(*program->calculationForm())->trigger();
    auto* window =
        qobject_cast<layout::LayoutWindow*>(program->forms().form(QStringLiteral("Layout")));
    // The function returns a reference and has nothing to return without a window; QVERIFY, which
    // returns no value, cannot be used here either.
    if (window == nullptr) qFatal("the layout window did not open");
    return *window;
}

// The zigzags alternate from support to support, a1 at the first.
QString LayoutWindowTest::straightZigzag(int alternation) const {
    // Column 6 holds the zigzag. The grid must already have rows, so this is called only after a
    // layout.
    const auto* grid = control<QTableWidget>("Layout.Supports");
    return grid->item(alternation, 6)->text();
}

void LayoutWindowTest::menuItemsOpenTheWindowOnceAndItFitsTheScreen() {
    pickDesignAndCalculate();
    QMenu* menu = calcform::calculationMenu(*program->calculationForm());
    QAction* item = calcform::layoutMenuItem(*program->calculationForm());
    QVERIFY(item && menu->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("Раскладка опор…"));
    // The item stands directly below the one for the span table.
    QCOMPARE(menu->actions().indexOf(item),
             menu->actions().indexOf(calcform::tableMenuItem(*program->calculationForm())) + 1);

    layout::LayoutWindow& window = openLayout();
    QVERIFY(window.isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Раскладка опор"));
    QCOMPARE(window.objectName(), QStringLiteral("Layout"));
    QVERIFY(window.frameGeometry().width() <= 1024);
    QVERIFY(window.frameGeometry().height() <= 768 - 40);  // a taskbar's room
    // These are the values of a new program. The case test below relies on them: as long as they
    // are unchanged, nothing of the layout is written to a case.
    QCOMPARE(formkit::controlText(*control("Layout.Calculate")), QStringLiteral("разложить"));
    QCOMPARE(formkit::controlText(*control("Layout.Step")), QStringLiteral("1"));
    QCOMPARE(formkit::controlText(*control("Layout.MaxDifference")), QStringLiteral("25"));
    QCOMPARE(formkit::controlText(*control("Layout.MinSpan")), QString());
    QCOMPARE(formkit::controlText(*control("Layout.MaxSection")), QStringLiteral("1600"));
    // The grid is the splitter's first pane, so that a plan can go under it.
    QCOMPARE(window.splitter().widget(0), control("Layout.Supports"));
    QCOMPARE(control<QTableWidget>("Layout.Supports")->horizontalHeaderItem(8)->text(),
             QStringLiteral("примечание"));
    // Opening again has to show the same window object, not make a second one.
    window.hide();
    QCOMPARE(&openLayout(), &window);
    QVERIFY(window.isVisible());
}

void LayoutWindowTest::designFormsItemCalculatesFirst() {
    QAction* item = calcform::layoutMenuItem(program->designForm());
    QVERIFY(item);
    item->trigger();  // no design data: "вычислить" refuses, and no window opens
    // Taking the messages is part of the check and also keeps cleanup() from failing on the
    // refusal.
    QVERIFY(!takeMessages().empty());
    QVERIFY(!program->forms().form(QStringLiteral("Layout")));
    pickTypicalDesignData(*program);
    // The same item now calculates and opens both windows, with no button pressed in between.
    item->trigger();
    QVERIFY(program->calculationForm() && program->calculationForm()->isVisible());
    QVERIFY(program->forms().form(QStringLiteral("Layout"))->isVisible());
}

void LayoutWindowTest::typedTrackIsLaidOutWithTheFewestSupports() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    // Comparing the typed text first separates a field that drops keys from a layout that is
    // wrong.
    QCOMPARE(typedKeysOf(*control("Layout.Track"), QStringLiteral("0 ПК2+91 прямая")),
             QStringLiteral("0 ПК2+91 прямая"));
    layOut();
    QVERIFY(window.layout());
    // The two zigzags are read from the grid and only have to differ. Filled into the expected
    // rows, they then check that the other four supports alternate.
    const QString a1 = straightZigzag(0);
    const QString a2 = straightZigzag(1);
    QVERIFY(a1 != a2);
    QStringList expected;
    // The whole grid is compared, so a change in any column or in the ranking of layouts shows
    // here.
    for (const QString& row : kStraightHaul) expected << withZigzags(row, a1, a2);
    QCOMPARE(gridRows(*control<QTableWidget>("Layout.Supports")), expected);
    QCOMPARE(formkit::controlText(*control("Layout.Summary")), kStraightSummary);
    QVERIFY(!window.isStale());
    QVERIFY(!control("Layout.StaleNote")->isVisible());
}

void LayoutWindowTest::trackPastedFromASpreadsheetIsRead() {
    pickDesignAndCalculate();
    openLayout();
    // Two cells of places and one of the kind, with a CR LF line end, as a
    // spreadsheet copies them.
    QApplication::clipboard()->setText(QStringLiteral("0\t200\tпрямая\r\n200\t291\tпрямая\r\n"));
    auto* track = control<QPlainTextEdit>("Layout.Track");
    track->setFocus();
    QTest::keyClick(track, Qt::Key_V, Qt::ControlModifier);
    // The tabs have to survive the paste, as they are what separates the cells.
    QVERIFY(track->toPlainText().startsWith(QStringLiteral("0\t200\tпрямая")));
    // The zone lies between the supports at 58 and 116 m, so it shuts out none of them and the
    // layout stays that of the plain haul.
    type("Layout.Zones", QStringLiteral("100 110 переезд"));
    layOut();
    const auto* grid = control<QTableWidget>("Layout.Supports");
    QCOMPARE(grid->rowCount(), 6);
    // The zone ends at no support, and its name is noted nowhere.
    for (int r = 0; r < grid->rowCount(); ++r) QCOMPARE(grid->item(r, 8)->text(), QString());
    // Two pieces of one kind give the same summary as one: 200 m takes 3 spans of at most 70 m and
    // 91 m takes 2, which is again 5 spans and 6 supports.
    QCOMPARE(formkit::controlText(*control("Layout.Summary")), kStraightSummary);
}

void LayoutWindowTest::badInputIsNamedAndTheLastLayoutStaysStale_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The first line is valid, so the message has to count lines from 1 and quote the faulty one.
    QTest::newRow("end before start")
        << "Layout.Track"
        << "0 200 прямая\n291 200 1000"
        << "Раскладка не рассчитана. План пути, строка 2: начало не меньше конца: \"291 200 1000\"";
    QTest::newRow("a step that is no number")
        << "Layout.Step"
        << "шаг"
        << "Раскладка не рассчитана. «шаг, м»: не число: \"шаг\"";
    // No support may stand inside the zone and its 80 m are more than a span of 70, so the layout
    // gets as far as the zone's start and no further.
    QTest::newRow("a zone wider than the span")
        << "Layout.Zones"
        << "100 180 мост"
        << "Раскладки нет: допустимая раскладка от начала перегона доходит до ПК1+00; "
           "дальше зона «мост» ПК1+00–ПК1+80 длиннее допустимого пролета 70 м";
    // On a grid of 1 m the start at 99,5 m is widened to 99, the last place a support can stand.
    // The message gives that place as reached but names the zone by the ends that were typed.
    QTest::newRow("a zone of a picket with decimals")
        << "Layout.Zones"
        << "ПК0+99,5 ПК1+80 мост"
        << "Раскладки нет: допустимая раскладка от начала перегона доходит до ПК0+99; "
           "дальше зона «мост» ПК0+99,5–ПК1+80 длиннее допустимого пролета 70 м";
    // Every span would need at least 80 m and at most 70, so not even the first fits and the place
    // reached is the start itself.
    QTest::newRow("a minimum span above the allowed span")
        << "Layout.MinSpan"
        << "80"
        << "Раскладки нет: допустимая раскладка от начала перегона доходит до ПК0+00; "
           "дальше не пускает правило «пролет не менее, м»";
}

void LayoutWindowTest::badInputIsNamedAndTheLastLayoutStaysStale() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    // A good layout comes first, so that the failed one has something to leave in place.
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    layOut();
    const QStringList before = gridRows(*control<QTableWidget>("Layout.Supports"));
    // Only one field is changed, and the others keep the values of the good layout. That way the
    // message can come from this field alone.
    type(field.toUtf8().constData(), text);
    layOut();
    const auto shown = takeMessages();
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown[0].title, QStringLiteral("сообщение"));
    QCOMPARE(shown[0].text, message);
    // The old rows stay in the grid after the failure, and the stale mark says that they no longer
    // match the inputs.
    QCOMPARE(gridRows(*control<QTableWidget>("Layout.Supports")), before);
    QVERIFY(window.isStale());
    QVERIFY(control("Layout.StaleNote")->isVisible());
}

void LayoutWindowTest::aChangedValueMarksTheLayoutStaleUntilTypedBack() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    layOut();
    QVERIFY(!window.isStale());
    // Typing is enough to mark the layout stale; "разложить" is not pressed again in this test.
    type("Layout.MaxSection", QStringLiteral("1500"));
    QVERIFY(window.isStale());
    QVERIFY(control("Layout.StaleNote")->isVisible());
    QVERIFY(control<QTableWidget>("Layout.Supports")->font().italic());
    // The mark goes when the old value is back, so it rests on comparing the inputs with those of
    // the layout, not on whether something was edited.
    type("Layout.MaxSection", QStringLiteral("1600"));
    QVERIFY(!window.isStale());
    QVERIFY(!control("Layout.StaleNote")->isVisible());

    // A value of the design the spans were computed from.
    const QString wind = formkit::controlText(*control("Form1.V"));
    // The field is on another form, so the layout window has to follow the design data as well as
    // its own fields.
    typedKeysOf(*control("Form1.V"), QStringLiteral("40"));
    QVERIFY(window.isStale());
    QVERIFY(control("Layout.StaleNote")->isVisible());
    typedKeysOf(*control("Form1.V"), wind);
    QVERIFY(!window.isStale());
    QVERIFY(!control("Layout.StaleNote")->isVisible());
}

// Opening a case restores values without their change events; the mark
// follows all the same, without the window being activated.
void LayoutWindowTest::anOpenedCaseMarksTheLayoutStaleAtOnce() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    layOut();
    const QString same = folder->filePath(QStringLiteral("same.tvk"));
    // This case is saved while the layout is fresh, so it holds exactly the inputs the layout was
    // made from.
    QVERIFY(program->cases().saveTo(same));
    const QString wind = formkit::controlText(*control("Form1.V"));
    typedKeysOf(*control("Form1.V"), QStringLiteral("40"));
    const QString windier = folder->filePath(QStringLiteral("windier.tvk"));
    QVERIFY(program->cases().saveTo(windier));
    // With the wind typed back the layout is fresh again, so the mark checked further down can
    // only come from opening the case.
    typedKeysOf(*control("Form1.V"), wind);
    // isVisibleTo() asks whether the note would show if the window did, so the answer does not
    // depend on the window being on the screen.
    QVERIFY(!control("Layout.StaleNote")->isVisibleTo(&window));

    // The wind was changed after the last save, so opening another case first asks about saving.
    messages.answers = {platform::Answer::DontSave};  // "Сохранить изменения?"
    program->cases().open(windier);
    QVERIFY(window.isStale());
    QVERIFY(control("Layout.StaleNote")->isVisibleTo(&window));
    // Nothing was edited since the case was opened, so no answer is set for a question. The values
    // match the layout again and the mark clears without a new calculation.
    program->cases().open(same);
    QVERIFY(!window.isStale());
    QVERIFY(!control("Layout.StaleNote")->isVisibleTo(&window));
}

void LayoutWindowTest::exportWritesTheGridAndTheSummary() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    // A support stands at 116 m anyway, so fixing one there leaves the layout as it was and only
    // adds the name to the notes.
    type("Layout.Fixed", QStringLiteral("116 опора связи"));
    layOut();
    const QString path = folder->filePath(QStringLiteral("раскладка.csv"));
    QVERIFY(window.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file begins with the three bytes of the UTF-8 byte order mark, and its lines end in CR
    // LF.
    QVERIFY(
        bytes.startsWith("\xEF\xBB\xBF№;пикет;место, м;пролет, м;путь;допустимый, м;"
                         "зигзаг, м;анкеровка;примечание\r\n"));
    // The mark is cut off before splitting. The last line ends in CR LF too, which leaves one
    // empty string at the end of the list.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 1 + 6 + 1 + 1);  // header, supports, summary, the end
    QCOMPARE(lines[3], withZigzags(kStraightHaul[2], straightZigzag(0), straightZigzag(1)) +
                           QStringLiteral("опора связи"));
    QCOMPARE(lines[7], kStraightSummary);
    QCOMPARE(lines[8], QString());
    // No temporary file may be left beside the finished one.
    QVERIFY(!QFile::exists(path + QStringLiteral(".tmp")));
}

void LayoutWindowTest::exportBeforeAnyLayoutWritesNothing() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    const QString path = folder->filePath(QStringLiteral("раскладка.csv"));
    // An export without a layout returns false, says why in one message and does not create the
    // file.
    QVERIFY(!window.exportTo(path));
    const auto shown = takeMessages();
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown[0].text, QStringLiteral("Раскладка не рассчитана"));
    QVERIFY(!QFile::exists(path));
}

void LayoutWindowTest::exportFailuresWarn_data() {
    // The file is given relative to the test's folder, and %1 in the message stands for the full
    // path.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such folder") << "missing/раскладка.csv"
                                    << "Файл %1 не записан: папка не найдена";
    // The extension decides what is written, so one that is not among the three is refused.
    QTest::newRow("another extension")
        << "раскладка.txt"
        << "Файл %1 не записан: выберите расширение .csv, .png или .svg";
}

// A failed export is named with the warning icon, as the span table's is, and leaves no file.
void LayoutWindowTest::exportFailuresWarn() {
    QFETCH(QString, file);
    QFETCH(QString, message);
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    layOut();
    const QString path = folder->filePath(file);
    QVERIFY(!window.exportTo(path));
    const auto shown = takeMessages();
    QCOMPARE(shown.size(), 1u);
    QCOMPARE(shown[0].text, message.arg(path));
    QCOMPARE(shown[0].icon, platform::MessageIcon::Warning);
    // Checked for both rows: neither a missing folder nor a wrong extension may leave a file at
    // the path.
    QVERIFY(!QFile::exists(path));
}

void LayoutWindowTest::exportButtonWritesTheChosenFile() {
    pickDesignAndCalculate();
    const QString path = folder->filePath(QStringLiteral("выбран.csv"));
    int asked = 0;
    // The window is built directly here, so that the last argument can take the place of the file
    // dialog: it counts the calls and returns the path at once.
    layout::LayoutWindow window(program->forms(), messages, nullptr, [&](QWidget&) {
        ++asked;
        return path;
    });
    window.show();
    // This window is not the one the program opens, so its controls are found as its children, by
    // their own names without "Layout.".
    auto* track = window.findChild<QPlainTextEdit*>(QStringLiteral("Track"));
    typedKeysOf(*track, QStringLiteral("0 291 прямая"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Calculate")), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Export")), Qt::LeftButton);
    QCOMPARE(asked, 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The summary is the last line of the file, so finding it at the end shows that the export was
    // written to its end.
    QVERIFY(file.readAll().endsWith((kStraightSummary + QStringLiteral("\r\n")).toUtf8()));
}

void LayoutWindowTest::exportOfAStaleLayoutAsksFirst() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    layOut();
    // Changing the step without a new calculation is what makes the layout stale.
    type("Layout.Step", QStringLiteral("2"));
    const QString path = folder->filePath(QStringLiteral("раскладка.csv"));
    // The answers are used in order: the first export is declined and writes nothing, the second
    // is accepted.
    messages.answers = {platform::Answer::No, platform::Answer::Yes};
    QVERIFY(!window.exportTo(path));
    QVERIFY(!QFile::exists(path));
    QVERIFY(window.exportTo(path));
    QVERIFY(QFile::exists(path));
    const QString question =
        QStringLiteral("Раскладка не пересчитана после изменения данных. Экспортировать?");
    // The question comes up for both exports, so an answer holds for one export only.
    QCOMPARE(messages.questions, (QStringList{question, question}));
}

void LayoutWindowTest::caseKeepsTheInputsWhetherOrNotTheWindowWasOpened() {
    pickDesignAndCalculate();
    const QString initial = folder->filePath(QStringLiteral("initial.tvk"));
    // Saved before the layout window was ever opened, as the measure for the next file.
    QVERIFY(program->cases().saveTo(initial));
    openLayout();
    const QString withoutLayout = folder->filePath(QStringLiteral("without.tvk"));
    QVERIFY(program->cases().saveTo(withoutLayout));
    QFile first(initial), second(withoutLayout);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray versionOne = first.readAll();
    QVERIFY(versionOne.startsWith("Tarvik design case 1\n"));
    QVERIFY(!versionOne.contains("Layout."));
    // Opening the window alone must not change a single byte of the case.
    QCOMPARE(second.readAll(), versionOne);

    // Two lines, so that the line end inside a value is tested as well.
    type("Layout.Track", QStringLiteral("0 291 прямая\n291 400 1000"));
    type("Layout.MinSpan", QStringLiteral("40"));
    // The "*" at the end of the title marks unsaved changes, and the layout's inputs have to count
    // as such.
    QVERIFY(program->designForm().windowTitle().endsWith(u'*'));
    const QString withLayout = folder->filePath(QStringLiteral("with.tvk"));
    QVERIFY(program->cases().saveTo(withLayout));
    QFile third(withLayout);
    QVERIFY(third.open(QIODevice::ReadOnly));
    const QByteArray versionTwo = third.readAll();
    QVERIFY(versionTwo.startsWith("Tarvik design case 2\n"));
    // The value stays on one line of the file, its line end written as a backslash and an "n".
    QVERIFY(versionTwo.contains("Layout.Track = \"0 291 прямая\\n291 400 1000\"\n"));

    // A program whose layout window never opened keeps them, and writes them back.
    program = std::make_unique<tarvik::TarvikProgram>(*services);
    program->show();
    program->cases().open(withLayout);
    // Opening a case is not a change, so the title has no "*".
    QVERIFY(!program->designForm().windowTitle().endsWith(u'*'));
    const QString again = folder->filePath(QStringLiteral("again.tvk"));
    QVERIFY(program->cases().saveTo(again));
    QFile fourth(again);
    QVERIFY(fourth.open(QIODevice::ReadOnly));
    // The layout window has not been opened in this program, and still the saved file is the same
    // byte for byte.
    QCOMPARE(fourth.readAll(), versionTwo);
    // No design data is picked here: the case has restored it, and the button can calculate
    // straight away.
    control<QAbstractButton>("Form1.Command4")->click();
    openLayout();
    QCOMPARE(formkit::controlText(*control("Layout.Track")),
             QStringLiteral("0 291 прямая\n291 400 1000"));
    QCOMPARE(formkit::controlText(*control("Layout.MinSpan")), QStringLiteral("40"));
    // Filling the window with the kept inputs must not count as an edit either.
    QVERIFY(!program->designForm().windowTitle().endsWith(u'*'));

    // A case of version 1 brings the initial values back, naming none as missing.
    program->cases().open(initial);
    // The values of the case opened before must not stay behind in the fields when the new case
    // does not mention them.
    QCOMPARE(formkit::controlText(*control("Layout.Track")), QString());
    QCOMPARE(formkit::controlText(*control("Layout.MinSpan")), QString());
    QVERIFY(!program->designForm().windowTitle().endsWith(u'*'));
}

// A haul of 100 km at a step of half a metre takes the search well over half
// a second: the progress and "отмена" appear, the window takes keys meanwhile,
// and "отмена" ends the search with nothing shown and nothing said.
void LayoutWindowTest::aLongSearchShowsProgressAndCanBeCancelled() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    type("Layout.Track", QStringLiteral("0 30000 прямая\n30000 60000 1000\n60000 100000 прямая"));
    // 100000 m at 0,5 m make 200000 steps, which is what keeps the search busy.
    type("Layout.Step", QStringLiteral("0,5"));
    type("Layout.MaxSection", QStringLiteral("100000"));
    QWidget* cancel = control("Layout.Cancel");
    QVERIFY(!cancel->isVisible());
    bool progressShown = false;
    QString typedMeanwhile;
    QTimer watch;
    // layOut() comes back only when the search is over, so what happens during it is looked at
    // from a timer, which fires while the window handles events.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!cancel->isVisible()) return;
        // The timer is stopped first, because the typing and the click below handle events and
        // could call this function again. A stopped timer also tells the test that the progress
        // was seen.
        watch.stop();
        progressShown = control("Layout.Progress")->isVisible();
        typedMeanwhile = typedKeysOf(*control("Layout.Zones"), QStringLiteral("1 2 мост"));
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start(20);
    layOut();
    // On a fast machine the search may end before "отмена" appears. That proves nothing either
    // way, so the test is skipped and not failed.
    if (watch.isActive()) QSKIP("the search ended before its progress was due");
    QVERIFY(progressShown);
    QCOMPARE(typedMeanwhile, QStringLiteral("1 2 мост"));
    // No layout came before this one, so after the cancel there is none to show and the grid is
    // empty. cleanup() checks that no message was shown.
    QVERIFY(!window.layout());
    QCOMPARE(control<QTableWidget>("Layout.Supports")->rowCount(), 0);
    QVERIFY(!cancel->isVisible());
    QVERIFY(!control("Layout.Progress")->isVisible());
    // The window has to be ready for another search: the progress and "отмена" are gone and the
    // button works again.
    QVERIFY(control("Layout.Calculate")->isEnabled());
}

void LayoutWindowTest::fileShortcutsWorkFromTheWindow() {
    pickDesignAndCalculate();
    layout::LayoutWindow& window = openLayout();
    // Qt does not trigger a shortcut that is registered twice in one window but reports it as
    // ambiguous, so a second set added here would make Ctrl+N fail.
    openLayout();  // a second time adds nothing twice
    type("Layout.Track", QStringLiteral("0 291 прямая"));
    window.activateWindow();
    // A window's shortcuts work only while it is active, so the key has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    messages.answers = {platform::Answer::DontSave};
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);  // "Новый"
    // Comparing the whole list shows that the question was asked exactly once.
    QCOMPARE(messages.questions, QStringList{QStringLiteral("Сохранить изменения?")});
    // The new case reaches the open layout window: the track typed above is gone.
    QCOMPARE(formkit::controlText(*control("Layout.Track")), QString());
}

// Creates the QApplication before the test object and runs its slots.
QTEST_MAIN(LayoutWindowTest)
#include "layout_window_test.moc"
