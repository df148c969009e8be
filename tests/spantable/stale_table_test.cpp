// SPDX-License-Identifier: GPL-3.0-or-later
// A span table that no longer matches the data it was computed from looks
// stale, as the calculation form's results do, and its export asks first; a
// table never computed is not exported at all.
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "calcform/calculation_menu.h"
#include "formkit/field_marks.h"
#include "spantable/window/table_window.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

namespace {

// Computes the span table, changes something it was computed from, and checks that the window's
// stale flag, the marks on grid and chart and the note switch together. openTable must run before
// verifyStale, which looks the window up by name. The two export tests build a window of their own
// over the same forms, so that its file chooser can be replaced and its calls counted. All tests
// start with design data picked and the calculation form open.
enum class Change { Field, Option, Pick, NewCase, OpenedCase, RefusedList, TypedList };

const QString kStaleNote =
    QStringLiteral("Таблица не пересчитана после изменения данных: нажмите «рассчитать» снова");

// Answers every question with `answer` and keeps what was asked.
class AnsweringMessages : public testing_services::RecordingMessages {
public:
    platform::Answer answer = platform::Answer::No;
    QStringList asked;
    platform::Answer ask(const QString& title, const QString& text, platform::Choice) override {
        asked << title + QStringLiteral(": ") + text;
        return answer;
    }
};

}  // namespace

Q_DECLARE_METATYPE(Change)

class StaleTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aChangeOfWhatTheTableReadMakesItStale_data();
    void aChangeOfWhatTheTableReadMakesItStale();
    void aValueTypedBackAsItWasIsCurrentAgain();
    void exportOfAStaleTableAsksFirst_data();
    void exportOfAStaleTableAsksFirst();
    void exportBeforeAnythingIsComputedWritesNothing();

private:
    spantable::TableWindow& openTable();
    void calculate();
    void verifyStale(bool stale);

    std::unique_ptr<TarvikFixture> tarvik;
    std::unique_ptr<QTemporaryDir> folder;
};

void StaleTableTest::init() {
    tarvik = std::make_unique<TarvikFixture>();
    // A fresh folder for every test row, which the last test relies on when it expects no files in
    // it.
    folder = std::make_unique<QTemporaryDir>();
    // The design data come first: without them the calculation form is refused.
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
}

void StaleTableTest::cleanup() { endTarvik(tarvik); }

spantable::TableWindow& StaleTableTest::openTable() {
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    auto* window = qobject_cast<spantable::TableWindow*>(
        tarvik->program->forms().form(QStringLiteral("Table")));
    // Ends the run, since a missing window leaves nothing to return a reference to.
    if (window == nullptr) qFatal("the span table did not open");
    return *window;
}

void StaleTableTest::calculate() {
    QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
}

// The grid and the chart look stale, and the note line above the grid says so.
void StaleTableTest::verifyStale(bool stale) {
    auto& window = *qobject_cast<spantable::TableWindow*>(
        tarvik->program->forms().form(QStringLiteral("Table")));
    // A failed QCOMPARE returns from this helper only, so the calling test runs on, though it is
    // recorded as failed.
    QCOMPARE(window.stale(), stale);
    for (const char* shown : {"Table.Grid", "Table.Chart"}) {
        const formkit::FieldMark mark = formkit::markOf(*tarvik->control(shown));
        QCOMPARE(mark.stale, stale);
        QCOMPARE(mark.text, stale ? kStaleNote : QString());
    }
    const auto* note = tarvik->control<QLabel>("Table.Note");
    // isVisibleTo tells whether the note would show along with its window, so the window itself
    // need not be on screen.
    QCOMPARE(note->isVisibleTo(&window), stale);
    // The note may hold several lines, so the stale text is looked for as one whole line.
    QCOMPARE(note->text().split(QLatin1Char('\n')).contains(kStaleNote), stale);
}

void StaleTableTest::aChangeOfWhatTheTableReadMakesItStale_data() {
    QTest::addColumn<Change>("change");
    QTest::newRow("a field typed over") << Change::Field;
    QTest::newRow("an option selected") << Change::Option;
    QTest::newRow("a catalogue row picked") << Change::Pick;
    QTest::newRow("Новый with Ctrl+N in the table window") << Change::NewCase;
    QTest::newRow("a case opened") << Change::OpenedCase;
    QTest::newRow("a list refused after the table was computed") << Change::RefusedList;
    QTest::newRow("a list typed over") << Change::TypedList;
}

void StaleTableTest::aChangeOfWhatTheTableReadMakesItStale() {
    QFETCH(Change, change);
    spantable::TableWindow& window = openTable();
    // Holds Text8 as 0,16; the opened-case row loads it again later.
    const QString before = folder->filePath(QStringLiteral("before.tvk"));
    QVERIFY(tarvik->program->cases().saveTo(before));
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), QStringLiteral("прямая 1000 500"));
    verifyStale(false);  // nothing computed yet
    // Makes the current case differ from before.tvk, 0,2 against 0,16; otherwise opening that file
    // would not change this field.
    if (change == Change::OpenedCase)
        typeOver(*tarvik->control<QLineEdit>("Form1.Text8"), QStringLiteral("0,2"));
    // Saved, so that neither "Новый" nor opening a case asks about changes.
    QVERIFY(tarvik->program->cases().saveTo(folder->filePath(QStringLiteral("now.tvk"))));
    calculate();
    verifyStale(false);

    switch (change) {
        case Change::Field:
            typeOver(*tarvik->control<QLineEdit>("Form1.Text8"), QStringLiteral("0,2"));
            break;
        case Change::Option:
            QTest::mouseClick(tarvik->control("Form1.Option8"), Qt::LeftButton);
            // Confirms that the click took hold, so a missed click is not mistaken for a table
            // that failed to go stale.
            QVERIFY(tarvik->selected("Form1.Option8"));
            break;
        case Change::Pick:
            testing_picks::pickRow(*tarvik->control<formkit::ListBox>("Form1.List2"),
                                   QStringLiteral("до 30м/с"));
            break;
        case Change::NewCase:
            window.activateWindow();
            // A shortcut reaches only the active window, so the key press waits for activation.
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
            QCOMPARE(tarvik->text("Form1.Text2"), QString());  // the picked wire's weight is gone
            break;
        case Change::OpenedCase:
            tarvik->program->cases().open(before);
            QCOMPARE(tarvik->text("Form1.Text8"), QStringLiteral("0,16"));
            break;
        case Change::RefusedList: {
            // The entry 3оо ends in letters, not zeros, so the calculation is refused. The table
            // computed before stays and must look stale against the new list.
            typeOver(*tarvik->control<QLineEdit>("Table.Radii"), QStringLiteral("300 3оо"));
            calculate();
            const auto messages = tarvik->recorder.takeMessages();
            QCOMPARE(messages.size(), 1u);
            QCOMPARE(messages[0].text, QStringLiteral("В списке радиусов не число: \"3оо\""));
            break;
        }
        case Change::TypedList:
            typeOver(*tarvik->control<QLineEdit>("Table.Speeds"), QStringLiteral("25"));
            break;
    }
    verifyStale(true);

    // The refused text would stop the next calculation again.
    if (change == Change::RefusedList)
        typeOver(*tarvik->control<QLineEdit>("Table.Radii"), QStringLiteral("прямая 1000 500"));
    // A new case has lost its picks, so they are made again before calculating.
    if (change == Change::NewCase || change == Change::OpenedCase) tarvik->pickDesignData();
    calculate();
    verifyStale(false);
}

// Staleness follows from comparing values, not from the fact of an edit: 0,16 to 0,2 marks the
// table, and back to 0,16 clears the mark with no new calculation.
void StaleTableTest::aValueTypedBackAsItWasIsCurrentAgain() {
    openTable();
    calculate();
    auto& field = *tarvik->control<QLineEdit>("Form1.Text8");
    const QString was = field.text();
    typeOver(field, QStringLiteral("0,2"));
    verifyStale(true);
    typeOver(field, was);
    verifyStale(false);
}

void StaleTableTest::exportOfAStaleTableAsksFirst_data() {
    QTest::addColumn<platform::Answer>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Да") << platform::Answer::Yes << true;
    QTest::newRow("Нет") << platform::Answer::No << false;
}

void StaleTableTest::exportOfAStaleTableAsksFirst() {
    QFETCH(platform::Answer, answer);
    QFETCH(bool, written);
    AnsweringMessages messages;
    messages.answer = answer;
    const QString path = folder->filePath(QStringLiteral("stale.csv"));
    // Counts the file choices: the export of the current table makes 1, then "Да" makes 2 and
    // "Нет" leaves 1.
    int chosen = 0;
    // The lambda refers to path and chosen, so both are declared before the window and outlive it,
    // as messages does.
    spantable::TableWindow window(tarvik->program->forms(), messages, nullptr, [&](QWidget&) {
        ++chosen;
        return path;
    });
    window.show();
    QWidget* exportButton = window.findChild<QWidget*>(QStringLiteral("Export"));
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Calculate")), Qt::LeftButton);
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QVERIFY(messages.asked.isEmpty());  // a current table is exported without a question
    // remove succeeds only if the first export wrote the file, and it clears the path so that the
    // final check sees the second export alone.
    QVERIFY(QFile::remove(path));

    // This window works on the program's own forms, so an edit in Form1 makes it stale too.
    typeOver(*tarvik->control<QLineEdit>("Form1.Text8"), QStringLiteral("0,2"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(messages.asked,
             QStringList(QStringLiteral("сообщение: Таблица не пересчитана после изменения "
                                        "данных. Экспортировать?")));
    // "Нет" asks for no file at all.
    QCOMPARE(chosen, written ? 2 : 1);
    QCOMPARE(QFile::exists(path), written);
    QVERIFY(messages.shown.empty());
}

void StaleTableTest::exportBeforeAnythingIsComputedWritesNothing() {
    const QString path = folder->filePath(QStringLiteral("empty.csv"));
    int chosen = 0;
    spantable::TableWindow window(tarvik->program->forms(), tarvik->recorder.messages, nullptr,
                                  [&](QWidget&) {
                                      ++chosen;
                                      return path;
                                  });
    window.show();
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("Export")), Qt::LeftButton);
    // exportTo is given its path and needs no chooser, so this tries the second way to export;
    // with the button's click it accounts for the two messages.
    QVERIFY(!window.exportTo(folder->filePath(QStringLiteral("chart.png"))));
    const auto messages = tarvik->recorder.takeMessages();
    QCOMPARE(messages.size(), 2u);
    for (const auto& message : messages) {
        QCOMPARE(message.title, QStringLiteral("сообщение"));
        QCOMPARE(message.text, QStringLiteral("Таблица не рассчитана"));
    }
    // The refusal comes before the choice of a file, so the chooser is not called.
    QCOMPARE(chosen, 0);
    // Not even an empty file may be left behind under either name.
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(StaleTableTest)
#include "stale_table_test.moc"
