// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <deque>
#include <memory>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "calcform/calculation_form.h"
#include "calcform/report.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "platform/case_files.h"
#include "support/answering_messages.h"
#include "support/own_warnings.h"
#include "support/picks.h"
#include "support/recording_services.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"

using testing_services::Recorder;

namespace {

// The file dialogs, answered with the file the test sets.
class ChosenFiles : public platform::CaseFileChooser, public cases::RecentCasesStore {
public:
    // An empty name stands for a dialog the user cancelled. Both dialogs give the same file, so a
    // test can save a case and open it again without setting the name twice.
    QString file;
    // The list of recent cases as last saved, open to the tests.
    std::vector<std::string> kept;
    std::optional<QString> fileToOpen(QWidget&) override { return chosen(); }
    std::optional<QString> fileToSave(QWidget&, const QString&) override { return chosen(); }
    std::vector<std::string> load() override { return kept; }
    void save(const std::vector<std::string>& paths) override { kept = paths; }

private:
    std::optional<QString> chosen() const {
        if (file.isEmpty()) return std::nullopt;
        return file;
    }
};

// Everything of both forms a case gives back: texts, captions, option states,
// what is enabled and which drag list shows.
const char* const kShown[] = {
    "Form1.Combo1",  "Form1.Combo2",  "Form1.V",       "Form1.Text12", "Form1.Text17",
    "Form1.Text18",  "Form1.Text1",   "Form1.Text2",   "Form1.Text3",  "Form1.Text19",
    "Form1.Text4",   "Form1.Text5",   "Form1.Text6",   "Form1.Text14", "Form1.Text7",
    "Form1.Text11",  "Form1.Text16",  "Form1.Combo3",  "Form1.Combo4", "Form1.Text8",
    "Form1.Text9",   "Form1.Text10",  "Form1.Text15",  "Form1.Text13", "Form1.Label25",
    "Form1.Label22", "Form1.Label23", "Form1.Label24", "Form1.Label6", "Form1.Label20",
    "Form1.List1",   "Form1.List2",   "Form1.List3",   "Form1.List4",  "Form1.List5",
    "Form2.Text2",   "Form2.Text6",   "Form2.Text7"};
const char* const kOptions[] = {
    "Form1.Option1",  "Form1.Option2",  "Form1.Option3",  "Form1.Option4",
    "Form1.Option5",  "Form1.Option6",  "Form1.Option7",  "Form1.Option8",
    "Form1.Option9",  "Form1.Option10", "Form1.Option11", "Form1.Option12",
    "Form1.Option13", "Form1.Option14", "Form2.Option1",  "Form2.Option2"};
// Controls whose enabled state is compared as well, so that a case must restore it along with the
// values.
const char* const kSwitched[] = {"Form1.Text7", "Form1.Text14", "Form1.List5", "Form1.Text17"};
const char* const kLists[] = {"Form1.List1", "Form1.List2", "Form1.List3", "Form1.List4",
                              "Form1.List5"};

#ifdef Q_OS_UNIX
// A FIFO whose writer comes after a while, as a program writing into it would: a
// reader that waits for a writer takes this case and does not hang the test for ever.
class LateWriter {
public:
    // The encoded path is kept in a member because the thread goes on using it after the
    // constructor has returned.
    explicit LateWriter(const QString& fifo) : path_(QFile::encodeName(fifo)) {
        // Without a FIFO no thread is started and made() stays false, which the test checks before
        // it opens anything.
        if (::mkfifo(path_.constData(), 0600) != 0) return;
        made_ = true;
        // The thread works on this object's members, so the object must stay in place until the
        // thread is joined.
        writer_ = std::thread([this] {
            // At most 100 tries of 50 ms, about five seconds, after which the thread gives up even
            // if no reader came.
            for (int tries = 0; tries < 100 && !done_; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                // Succeeds only once some reader waits on the other end.
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                // With O_NONBLOCK, opening a FIFO for writing fails while nobody reads it, instead
                // of waiting.
                if (fd < 0) continue;
                // A valid case with 40 in Form1.V, where a new program has 25. A reader that did
                // wait would therefore open it, and the test would see the difference.
                const char bytes[] = "Tarvik design case 1\nForm1.V = \"40\"\n";
                // The array ends with a zero byte that does not belong to the case, hence one
                // less.
                [[maybe_unused]] const auto written = ::write(fd, bytes, sizeof bytes - 1);
                ::close(fd);
                return;
            }
        });
    }
    ~LateWriter() {
        // The flag is set before the join, so the thread stops after its current sleep and not
        // after the full five seconds. The join itself is needed because destroying a running
        // std::thread ends the program.
        done_ = true;
        if (writer_.joinable()) writer_.join();
    }
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    // Atomic, since the destructor sets it while the thread reads it.
    std::atomic<bool> done_ = false;
    std::thread writer_;
};
#endif

// Where a list stands: its selected and current rows and how far it is scrolled.
QString listState(const QListWidget& list) {
    // A text rather than a struct, so a failed comparison prints both states. An untouched list
    // gives "0 selected, current -1, scrolled 0/0".
    return QStringLiteral("%1 selected, current %2, scrolled %3/%4")
        .arg(list.selectedItems().size())
        .arg(list.currentRow())
        .arg(list.verticalScrollBar()->value())
        .arg(list.horizontalScrollBar()->value());
}

}  // namespace

// Each test function, and each data row of one, runs between init and cleanup with a program of
// its own. The tests act as a user would, through keys, clicks and menu actions, or call the
// program's cases directly, then look at captions, controls, messages and files. The temporary
// folder is shared by them all.
class CasesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenuHoldsTheCommands();
    // QtTest pairs a test with its rows by name: the function ending in _data fills the table and
    // the one without it runs once for each row.
    void roundTripGivesBackBothForms_data();
    void roundTripGivesBackBothForms();
    void calculationFormOpenedLaterTakesTheCase();
    void unsavedChangesAreAskedAbout();
    void exitAsksAboutUnsavedChanges();
    void newBringsEveryListBackToItsStart();
    void onlyARegularFileOpens_data();
    void onlyARegularFileOpens();
    void valueTheControlCannotTakeIsRefused_data();
    void valueTheControlCannotTakeIsRefused();
    void longestTextOpensWhole();
    void byteOrderMarkAtTheStartIsKept();
    void failedSaveNamesTheFileAndKeepsTheCase();
    void saveOntoAFifoIsRefused();
    void readOnlyFolderKeepsTheOlderFile();
    void recentCasesAreRemembered();

private:
    template <typename T = QWidget>
    T* control(const char* name) const {
        return tarvikControl<T>(*program, name);
    }
    // A click on a disabled button does nothing and reports nothing, so the steps before it must
    // have enabled the button.
    void click(const char* button) { control<QAbstractButton>(button)->click(); }
    void pick(const char* list, const char* row) {
        testing_picks::pickRow(*control<formkit::ListBox>(list), QString::fromUtf8(row));
    }
    void type(const char* field, const char* text) {
        // The field is emptied, then gets one key event for each character, so the text arrives as
        // typing does and not as a value set by the program. Key_unknown with the character as its
        // text also serves letters such as Cyrillic ones.
        auto* edit = control<QLineEdit>(field);
        edit->clear();
        for (const QChar character : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Shortcuts reach only an active window, so the key waits for that. A failed QVERIFY here
        // leaves this helper, not the test that called it, though the test is marked as failed.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, modifiers);
    }
    void calculateAll();
    QStringList shown() const;
    QString writeCase(const QString& name, const QByteArray& bytes);
    QString onlyMessage();
    QString caption() const { return program->designForm().windowTitle(); }

    // Made once for the whole class and not in init, so files stay from one test to the next.
    QTemporaryDir folder;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<ChosenFiles> files;
    std::unique_ptr<tarvik::CaseServices> caseServices;
    testing_services::AnsweringMessages answering{platform::Answer::Cancel};
    // Declared last, so it is destroyed first: the program uses the services and the files
    // declared above it.
    std::unique_ptr<tarvik::TarvikProgram> program;
};

void CasesTest::init() {
    testing_warnings::failOnOwnWarnings();
    recorder = std::make_unique<Recorder>();
    // This object is not made anew for each test, so what an earlier one left has to be cleared by
    // hand.
    answering.answers.clear();
    answering.questions.clear();
    answering.shown.clear();
    files = std::make_unique<ChosenFiles>();
    // One object is both the file chooser and the store of recent cases, so the tests control both
    // through files.
    caseServices = std::make_unique<tarvik::CaseServices>(tarvik::CaseServices{*files, *files});
    // The exit service only counts. The program lives on after an exit, and a test can go on with
    // it.
    services = std::make_unique<platform::Services>(platform::Services{
        answering, recorder->shell, [this] { ++recorder->exits; }, QStringLiteral("/opt/tarvik")});
    program = std::make_unique<tarvik::TarvikProgram>(*services, caseServices.get());
    program->show();
    // Key presses and mouse clicks need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&program->designForm()));
}

void CasesTest::cleanup() {
    // The program goes first, so a message shown while it closes is still caught below.
    program.reset();
    // The list is emptied before the check, which may leave the function. A test must have taken
    // or cleared the messages it expected; any other makes it fail, and its text is printed first.
    const auto left = std::exchange(answering.shown, {});
    for (const auto& message : left) qWarning() << "unexpected message" << message.text;
    QVERIFY(left.empty());
}

void CasesTest::calculateAll() {
    // The order counts: Form2.Command3 and Form2.Command5 are disabled after a case is opened, so
    // they can be clicked only once the earlier steps have enabled them.
    for (const char* button :
         {"Form2.Command2", "Form2.Command3", "Form2.Command4", "Form2.Command5"})
        click(button);
}

QStringList CasesTest::shown() const {
    // The values stand in a fixed order, so two lists taken at different times can be compared
    // place by place.
    QStringList values;
    for (const char* name : kShown) values << formkit::controlText(*control(name));
    for (const char* name : kOptions)
        values << QString::number(control<QAbstractButton>(name)->isChecked());
    for (const char* name : kSwitched) values << QString::number(control(name)->isEnabled());
    // isVisibleTo asks whether the list would show with the form, whatever the state of the window
    // itself.
    values << QString::number(control("Form1.List4")->isVisibleTo(&program->designForm()));
    values << control("Form1.Combo1")->toolTip() << control("Form1.Combo4")->toolTip();
    return values;
}

void CasesTest::fileMenuHoldsTheCommands() {
    auto* menu = program->designForm().findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->title(), QStringLiteral("&Файл"));
    // The name has an ampersand because a menu takes a single one as the mark of a shortcut
    // letter. The entry must double it, R&&D, to show R&D.
    QVERIFY(program->cases().saveTo(folder.filePath(QStringLiteral("R&D.tvk"))));
    // The menu is not opened here, so the signal is sent by hand; the entries of recent cases are
    // looked at after it.
    emit menu->aboutToShow();
    QStringList items;
    // A separator has neither text nor shortcut and comes out as a lone bar.
    for (const QAction* action : menu->actions())
        items << action->text() + QLatin1Char('|') + action->shortcut().toString();
    const QString recent = QStringLiteral("&1 ") +
                           QDir::toNativeSeparators(folder.filePath(QStringLiteral("R&&D.tvk")));
    QCOMPARE(items, (QStringList{"Новый|Ctrl+N", "Открыть…|Ctrl+O", "Сохранить|Ctrl+S",
                                 "Сохранить как…|Ctrl+Shift+S", "|", recent + "|", "|", "Выход|"}));
}

void CasesTest::roundTripGivesBackBothForms_data() {
    // The two rows are opposite in each of the three choices, so each choice is saved and restored
    // both ways.
    QTest::addColumn<bool>("curve");
    QTest::addColumn<bool>("semiCompensated");
    QTest::addColumn<bool>("station");
    QTest::newRow("curve, semi-compensated, station") << true << true << true;
    QTest::newRow("straight, compensated, haul") << false << false << false;
}

// The case is saved with Ctrl+Shift+S, both forms are made new with Ctrl+N and
// the case comes back with Ctrl+O: the same values and the same report.
void CasesTest::roundTripGivesBackBothForms() {
    QFETCH(bool, curve);
    QFETCH(bool, semiCompensated);
    QFETCH(bool, station);
    // The other row skips this and leaves both combo boxes and Form1.List5 as they are at the
    // start.
    if (semiCompensated) {
        testing_picks::pickItem(*control<formkit::ComboBox>("Form1.Combo1"), "1,35");
        testing_picks::pickItem(*control<formkit::ComboBox>("Form1.Combo4"), "2");
        click("Form1.Option12");
        pick("Form1.List5", control<formkit::ListBox>("Form1.List5")->item(0)->text().toUtf8());
    }
    pick("Form1.List1", "МФ-100");
    pick("Form1.List1", "М-120");
    pick("Form1.List2", "до 25м/с");
    pick("Form1.List3", "Cx=1,25");
    click("Form1.Option14");
    pick("Form1.List4", "Cx=1,25");
    if (curve) {
        click("Form1.Option2");
        type("Form1.Text7", "850");
    }
    type("Form1.Text8", "0,2");
    type("Form1.Text12", semiCompensated ? "пол-метра" : "0,5");  // no number: kept as typed
    // This opens the calculation form; its controls cannot be used before.
    click("Form1.Command4");
    click(station ? "Form2.Option1" : "Form2.Option2");
    type("Form2.Text2", "15");
    calculateAll();
    // The report and the values are taken before the case is saved, as the measure for what comes
    // back.
    const std::string report = calcform::reportBytes(program->forms());
    answering.shown.clear();  // a failed conversion of the typed text, if any
    const QStringList before = shown();

    files->file = folder.filePath(QStringLiteral("кривая 850.tvk"));
    // Ctrl+Shift+S asks for a file, and the chooser answers with the one just set.
    press(program->designForm(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));

    // Pressed in the calculation form this time: the shortcut must work from both windows and
    // reset both.
    press(*program->calculationForm(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(caption(), QStringLiteral("Tarvik"));
    QCOMPARE(formkit::controlText(*control("Form1.Text1")), QString());
    // The test typed 15 here, so 20 shows that the start value is back. The same holds for the
    // tooltips below, which follow the combo boxes.
    QCOMPARE(formkit::controlText(*control("Form2.Text2")), QStringLiteral("20"));
    QCOMPARE(formkit::controlText(*control("Form2.Text14")), QString());
    QCOMPARE(control("Form1.Combo1")->toolTip(), QStringLiteral("Незащищенные от ветра места"));
    QCOMPARE(control("Form1.Combo4")->toolTip(), QStringLiteral("При одном контактном проводе"));

    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    // The case was saved before Ctrl+N, and a new one has no changes yet, so neither step had a
    // reason to ask.
    QCOMPARE(answering.questions, QStringList());
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));
    QCOMPARE(shown(), before);
    // A case holds the inputs, not the results: they are empty after opening, and the buttons of
    // the later steps are disabled until the calculation is run again.
    QCOMPARE(formkit::controlText(*control("Form2.Text22")), QString());
    QVERIFY(!control("Form2.Command3")->isEnabled());
    QVERIFY(!control("Form2.Command5")->isEnabled());
    calculateAll();
    answering.shown.clear();
    QCOMPARE(calcform::reportBytes(program->forms()), report);
    // Calculating does not count as a change of the case, so the caption gets no asterisk.
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));
}

void CasesTest::calculationFormOpenedLaterTakesTheCase() {
    QFile file(folder.filePath(QStringLiteral("станция.tvk")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Tarvik design case 1\nForm1.Combo3 = \"2\"\nForm2.Text2 = \"25\"\n"
        "Form2.Option1 = option Form2.Option1\nForm2.Text7 = \"0,5\"\n");
    // Closed before the program reads it, so that no bytes are still waiting in the buffer.
    file.close();
    program->cases().open(file.fileName());
    QCOMPARE(answering.shown.size(), 1u);  // the missing fields
    answering.shown.clear();
    // The values for Form2 have no controls yet. The program has to keep them until the form is
    // made.
    QCOMPARE(program->calculationForm(), nullptr);
    QCOMPARE(caption(), QStringLiteral("Tarvik — станция"));
    pickTypicalDesignData(*program);
    // Now the form is made, and it must start with the values of the case: 25 in Form2.Text2, not
    // the usual 20.
    click("Form1.Command4");
    QCOMPARE(formkit::controlText(*control("Form2.Text2")), QStringLiteral("25"));
    QCOMPARE(formkit::controlText(*control("Form2.Text7")), QStringLiteral("0,5"));
    QVERIFY(control<QAbstractButton>("Form2.Option1")->isChecked());
    QVERIFY(!control("Form2.Command3")->isEnabled());
}

void CasesTest::unsavedChangesAreAskedAbout() {
    type("Form1.V", "31");
    // The asterisk marks a case with unsaved changes.
    QCOMPARE(caption(), QStringLiteral("Tarvik*"));
    answering.answers = {platform::Answer::Cancel};
    press(program->designForm(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(answering.questions, QStringList{QStringLiteral("Сохранить изменения?")});
    // After "Cancel" the new case is not made and the typed value stays.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("31"));

    // "Сохранить" of a case without a file asks for one; then "Новый" goes on.
    files->file = folder.filePath(QStringLiteral("ветер.tvk"));
    answering.answers = {platform::Answer::Save};
    press(program->designForm(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(QFile::exists(files->file));
    // The save went through, then the new case was made: 25 is the start value.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("25"));
    QCOMPARE(caption(), QStringLiteral("Tarvik"));

    type("Form1.V", "40");
    answering.answers = {platform::Answer::DontSave};
    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    // The chosen file is still the one saved with 31. The 40 was given up by the answer, not
    // written.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("31"));
    QCOMPARE(caption(), QStringLiteral("Tarvik — ветер"));
    // Typing 25 makes a change and typing 31 takes it back. Changes are judged by comparing
    // values, not by counting edits.
    type("Form1.V", "25");
    type("Form1.V", "31");
    QCOMPARE(caption(), QStringLiteral("Tarvik — ветер"));  // the value as saved again
    // One question for each of the three answers given.
    QCOMPARE(answering.questions.size(), 3);
}

QString CasesTest::writeCase(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    // A file that cannot be opened or is written only in part gives an empty path. On success the
    // file is closed when the function returns, so the caller can open it at once.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
}

QString CasesTest::onlyMessage() {
    // Taking the messages out of the list also keeps cleanup from reporting them.
    const auto shownMessages = std::exchange(answering.shown, {});
    // Any other number comes back as a text such as "0 messages", so the caller's comparison fails
    // and says how many there were.
    if (shownMessages.size() != 1) return QStringLiteral("%1 messages").arg(shownMessages.size());
    return shownMessages.front().text;
}

// A new case loses a day's typing with one press as surely as a case with a file.
void CasesTest::exitAsksAboutUnsavedChanges() {
    // Nothing was changed yet, so the program ends without a question.
    click("Form1.Command1");
    QCOMPARE(recorder->exits, 1);
    QVERIFY(answering.questions.isEmpty());

    type("Form1.V", "31");
    answering.answers = {platform::Answer::Cancel};
    click("Form1.Command1");
    QCOMPARE(answering.questions, QStringList{QStringLiteral("Сохранить изменения?")});
    QCOMPARE(recorder->exits, 1);
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("31"));
    // "Сохранить" of a new case asks for a file; no file chosen, no end.
    answering.answers = {platform::Answer::Save};
    click("Form1.Command1");
    QCOMPARE(recorder->exits, 1);
    answering.answers = {platform::Answer::DontSave};
    click("Form1.Command1");
    // The counter went up, but the program is still there with 31 in the field, and the test goes
    // on with a case that has a file.
    QCOMPARE(recorder->exits, 2);

    QVERIFY(program->cases().saveTo(folder.filePath(QStringLiteral("a.tvk"))));
    type("Form1.V", "32");
    answering.answers = {platform::Answer::Cancel};
    click("Form1.Command1");
    QCOMPARE(recorder->exits, 2);
    files->file = folder.filePath(QStringLiteral("a.tvk"));
    answering.answers = {platform::Answer::Save};
    // The menu's command must ask the same question as the button on the form.
    program->designForm().findChild<QAction*>(QStringLiteral("actExit"))->trigger();
    QCOMPARE(recorder->exits, 3);
    QCOMPARE(caption(), QStringLiteral("Tarvik — a"));
    // One question for each exit with changes: Cancel, Save, DontSave, Cancel and Save. The first
    // exit asked nothing.
    QCOMPARE(answering.questions.size(), 5);
}

// The lists are used with the mouse and the keyboard, then Ctrl+N: each stands as at
// the start again, none selected, none current, scrolled to its top.
void CasesTest::newBringsEveryListBackToItsStart() {
    // Taken before the lists are touched, so the test does not depend on what the start state is.
    QStringList atStart;
    for (const char* name : kLists) atStart << listState(*control<QListWidget>(name));

    auto* wires = control<QListWidget>("Form1.List1");
    const QRect row = wires->visualItemRect(wires->item(2));
    // The rectangle of an item is given in coordinates of the viewport, so the click goes there
    // and not to the list itself.
    QTest::mouseClick(wires->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(wires->currentRow(), 2);
    auto* drag = control<QListWidget>("Form1.List3");
    drag->setFocus();
    // End and Up lead to the last row but one, which scrolls the list; Enter picks it.
    QTest::keyClick(drag, Qt::Key_End);
    QTest::keyClick(drag, Qt::Key_Up);
    QTest::keyClick(drag, Qt::Key_Enter);
    // Makes sure there is some scrolling to undo. Otherwise the comparison at the end would prove
    // nothing about it.
    QVERIFY(drag->verticalScrollBar()->value() > 0);
    answering.shown.clear();  // what the picks may have said

    // The picks changed the case, so Ctrl+N asks once and needs this answer to go on.
    answering.answers = {platform::Answer::DontSave};
    press(program->designForm(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(answering.questions.size(), 1);
    QStringList afterNew;
    for (const char* name : kLists) afterNew << listState(*control<QListWidget>(name));
    QCOMPARE(afterNew, atStart);
    QCOMPARE(caption(), QStringLiteral("Tarvik"));
}

void CasesTest::onlyARegularFileOpens_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("folder") << "folder";
}

// Refused at once, naming the file; nothing waits for a FIFO's writer.
void CasesTest::onlyARegularFileOpens() {
#ifndef Q_OS_UNIX
    QSKIP("FIFOs and /dev/null are of Unix");
#else
    QFETCH(QString, kind);
    QString path = folder.filePath(kind + QStringLiteral(".tvk"));
    QString cause = QStringLiteral("это не обычный файл (канал, устройство или сокет)");
    // Declared outside the branch, so the writer lives until the open has been tried.
    std::unique_ptr<LateWriter> writer;
    if (kind == QLatin1String("fifo")) {
        writer = std::make_unique<LateWriter>(path);
        QVERIFY(writer->made());
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    } else {
        QVERIFY(QDir(folder.path()).mkdir(kind + QStringLiteral(".tvk")));
        // A folder has a wording of its own; FIFO and device share the other one.
        cause = QStringLiteral("это папка, а не файл");
    }
    files->file = path;
    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(onlyMessage(), QStringLiteral("Расчет не открыт: «%1»: %2").arg(path, cause));
    // The writer would have sent 40, so 25 shows that nothing was read from the FIFO.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("25"));
    QCOMPARE(caption(), QStringLiteral("Tarvik"));
#endif
}

void CasesTest::valueTheControlCannotTakeIsRefused_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("cause");
    QTest::newRow("a row not in its list")
        << QByteArray("Form1.List1 = row \"XYZ-999\"")
        << QStringLiteral("строка 3: в списке Form1.List1 нет строки «XYZ-999»");
    // One character more than the limit of 32767; longestTextOpensWhole has the other side of it.
    QTest::newRow("32 768 characters in a text box")
        << "Form1.V = \"" + QByteArray(32768, '3') + "\""
        << QStringLiteral("строка 3: текст поля Form1.V длиннее 32767 символов");
    QTest::newRow("32 768 characters in a combo box")
        << "Form1.Combo4 = \"" + QByteArray(32768, '2') + "\""
        << QStringLiteral("строка 3: текст поля Form1.Combo4 длиннее 32767 символов");
}

// The case is refused naming the line; nothing of it is opened.
void CasesTest::valueTheControlCannotTakeIsRefused() {
    QFETCH(QByteArray, line);
    QFETCH(QString, cause);
    files->file = writeCase(QStringLiteral("чужой.tvk"),
                            "Tarvik design case 1\nForm1.Text8 = \"0,2\"\n" + line + "\n");
    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(onlyMessage(), QStringLiteral("Расчет не открыт: «%1», %2").arg(files->file, cause));
    QCOMPARE(formkit::controlText(*control("Form1.Text8")), QStringLiteral("0,16"));
    QCOMPARE(control<QListWidget>("Form1.List1")->selectedItems().size(), 0);
    QCOMPARE(caption(), QStringLiteral("Tarvik"));
}

void CasesTest::longestTextOpensWhole() {
    // The case's limit is the control's own.
    QCOMPARE(control<QLineEdit>("Form1.V")->maxLength(), 32767);
    // Exactly the limit, so the text must come through without losing a character.
    const QString text(32767, QLatin1Char('3'));
    files->file = writeCase(QStringLiteral("длинный.tvk"),
                            "Tarvik design case 1\nForm1.V = \"" + text.toUtf8() + "\"\n");
    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    answering.shown.clear();  // the missing fields
    QCOMPARE(formkit::controlText(*control("Form1.V")), text);
    QCOMPARE(caption(), QStringLiteral("Tarvik — длинный"));
}

void CasesTest::byteOrderMarkAtTheStartIsKept() {
    // The file holds the mark as the six characters of an escape, a backslash and uFEFF, not as
    // the bytes of the mark itself.
    const QString path =
        writeCase(QStringLiteral("метка.tvk"), "Tarvik design case 1\nForm1.V = \"\\uFEFF31\"\n");
    program->cases().open(path);
    answering.shown.clear();  // the missing fields
    // The mark is part of the text: the field has three characters, the mark, 3 and 1.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QString(QChar(0xFEFF)) + "31");
    QCOMPARE(caption(), QStringLiteral("Tarvik — метка"));
    QVERIFY(program->cases().saveTo(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Saving writes the mark as the same escape again, so the line is as it was.
    QVERIFY(saved.readAll().contains("Form1.V = \"\\uFEFF31\"\n"));
}

void CasesTest::failedSaveNamesTheFileAndKeepsTheCase() {
    // A folder that already has the file's name makes the save fail, whatever the rights of the
    // user.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("в пути.tvk")));
    type("Form1.V", "31");
    const QString path = folder.filePath(QStringLiteral("в пути.tvk"));
    QVERIFY(!program->cases().saveTo(path));
    const auto shownMessages = std::exchange(answering.shown, {});
    QCOMPARE(shownMessages.size(), 1u);
    QVERIFY2(shownMessages.front().text.contains(path), qPrintable(shownMessages.front().text));
    QVERIFY(shownMessages.front().text.contains(QStringLiteral("папка с тем же именем")));
    QCOMPARE(shownMessages.front().icon, platform::MessageIcon::Warning);
    // The case takes neither the name nor the saved state from a save that failed, so the caption
    // still shows a changed case without a file.
    QCOMPARE(caption(), QStringLiteral("Tarvik*"));
    QVERIFY(QFileInfo(path).isDir());
}

// The FIFO is no file to replace: it stays, and the case keeps its changes.
void CasesTest::saveOntoAFifoIsRefused() {
#ifndef Q_OS_UNIX
    QSKIP("FIFOs are of Unix");
#else
    const QString path = folder.filePath(QStringLiteral("канал для записи.tvk"));
    // No writer or reader is attached, so a save that opened the FIFO to write into it could wait
    // without end.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    type("Form1.V", "31");
    files->file = path;
    press(program->designForm(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(onlyMessage(),
             QStringLiteral("Расчет не сохранен: «%1»: на месте файла находится не обычный файл "
                            "(канал, устройство или сокет)")
                 .arg(path));
    // stat looks at the entry without opening it, so it does not wait on the FIFO.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(caption(), QStringLiteral("Tarvik*"));
#endif
}

// Run as an ordinary user (as_ordinary_user.sh): permission bits do not stop root.
void CasesTest::readOnlyFolderKeepsTheOlderFile() {
    const QString path = folder.filePath(QStringLiteral("a.tvk"));
    type("Form1.V", "31");
    QVERIFY(program->cases().saveTo(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The bytes of the first save, with 31, are the measure for what must still be there after the
    // failed one.
    const QByteArray older = saved.readAll();
    saved.close();
    type("Form1.V", "32");
    // Without the write right no file can be made in the folder, while the execute right still
    // lets the files in it be reached.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    QFile probe(folder.filePath(QStringLiteral("probe")));
    // The trial file tells whether the rights have any effect for this user. If it can be made, it
    // is removed and the rights are put back before the skip, as later tests use the same folder.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permission bits do not stop this user");
    }
    // The case has a file by now, so Ctrl+S writes to it without asking for a name.
    press(program->designForm(), Qt::Key_S, Qt::ControlModifier);
    // Put back before the checks: a failed one leaves the function, and the folder would stay
    // closed to later tests and to its own removal.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto shownMessages = std::exchange(answering.shown, {});
    QCOMPARE(shownMessages.size(), 1u);
    QCOMPARE(shownMessages.front().text,
             QStringLiteral("Расчет не сохранен: «%1»: в папку нельзя записать файл (нет прав "
                            "или она только для чтения)")
                 .arg(QDir::toNativeSeparators(path)));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), older);
    // The case keeps its file name, and the asterisk shows that the 32 is still not saved.
    QCOMPARE(caption(), QStringLiteral("Tarvik — a*"));
}

void CasesTest::recentCasesAreRemembered() {
    const QString first = folder.filePath(QStringLiteral("первый.tvk"));
    const QString second = folder.filePath(QStringLiteral("второй.tvk"));
    QVERIFY(program->cases().saveTo(first));
    QVERIFY(program->cases().saveTo(second));
    QCOMPARE(files->kept.size(), 2u);
    // The case saved last comes first, with its path in the system's own spelling.
    QCOMPARE(QString::fromStdString(files->kept.front()), QDir::toNativeSeparators(second));
    auto* menu = program->designForm().findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu != nullptr);
    emit menu->aboutToShow();
    // The entries are numbered from the latest, so the second is the case saved first.
    auto* recent = menu->findChild<QAction*>(QStringLiteral("actRecent2"));
    QVERIFY(recent != nullptr);
    recent->trigger();
    QCOMPARE(caption(), QStringLiteral("Tarvik — первый"));
    // Opening a case from the menu counts as use too and moves it to the front.
    QCOMPARE(QString::fromStdString(files->kept.front()), QDir::toNativeSeparators(first));
}

QTEST_MAIN(CasesTest)
#include "cases_test.moc"
