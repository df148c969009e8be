// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

#include "calcform/calculation_form.h"
#include "calcform/report.h"
#include "design/form1.h"
#include "formkit/controls.h"
#include "platform/case_files.h"
#include "support/own_warnings.h"
#include "support/picks.h"
#include "support/recording_services.h"
#include "support/tarvik_fixture.h"
#include "tarvik/program.h"

using testing_services::Recorder;

namespace {

// Answers the questions in the order given and remembers what was asked.
class AnsweringMessages : public testing_services::RecordingMessages {
public:
    // Taken from the front, one for each question, so a test lists its answers in the order the
    // questions will come.
    std::deque<platform::Answer> answers;
    QStringList questions;
    platform::Answer ask(const QString&, const QString& text, platform::Choice) override {
        questions << text;
        // A question the test did not prepare for is answered with Cancel; its text is still in
        // questions, where a check can find it.
        if (answers.empty()) return platform::Answer::Cancel;
        const platform::Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// The file dialogs, answered with the file the test sets.
class ChosenFiles : public platform::CaseFileChooser, public cases::RecentCasesStore {
public:
    // Serves the open and the save dialog alike; while it is empty, both behave as if the user had
    // cancelled.
    QString file;
    // Stands for the stored list of recent cases: save replaces it as a whole and load hands it
    // back.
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
// Controls whose enabled state depends on the chosen options, so a case that restored only the
// texts would differ here.
const char* const kSwitched[] = {"Form1.Text7", "Form1.Text14", "Form1.List5", "Form1.Text17"};

}  // namespace

// Each test drives a whole program through its menus, shortcuts and buttons, with dialogs,
// messages and exit replaced by the recording objects below. init builds that set anew and cleanup
// fails a test that leaves a message untaken.
class CasesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fileMenuHoldsTheCommands();
    void roundTripGivesBackBothForms_data();
    void roundTripGivesBackBothForms();
    void calculationFormOpenedLaterTakesTheCase();
    void unsavedChangesAreAskedAbout();
    void exitAsksOnlyForACaseWithAFile();
    void failedSaveNamesTheFileAndKeepsTheCase();
    void readOnlyFolderKeepsTheOlderFile();
    void recentCasesAreRemembered();

private:
    template <typename T = QWidget>
    T* control(const char* name) const {
        return tarvikControl<T>(*program, name);
    }
    void click(const char* button) { control<QAbstractButton>(button)->click(); }
    void pick(const char* list, const char* row) {
        testing_picks::pickRow(*control<formkit::ListBox>(list), QString::fromUtf8(row));
    }
    // Sends the text character by character straight to the field, so it needs neither focus nor
    // an active window. The key code is unknown because only the character matters, which also
    // lets Cyrillic text through.
    void type(const char* field, const char* text) {
        auto* edit = control<QLineEdit>(field);
        edit->clear();
        for (const QChar character : QString::fromUtf8(text))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
    // Shortcuts are matched against the active window, so the window is activated first. A failed
    // QVERIFY here leaves only this helper; the calling test runs on, already marked as failed.
    void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, key, modifiers);
    }
    void calculateAll();
    QStringList shown() const;
    QString caption() const { return program->designForm().windowTitle(); }

    // One folder for the whole run: files saved by one test are still there in the next, and
    // "a.tvk" is written by two of them.
    QTemporaryDir folder;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<platform::Services> services;
    std::unique_ptr<ChosenFiles> files;
    std::unique_ptr<tarvik::CaseServices> caseServices;
    AnsweringMessages answering;
    // Declared last, so it is destroyed before the services it was given.
    std::unique_ptr<tarvik::TarvikProgram> program;
};

void CasesTest::init() {
    testing_warnings::failOnOwnWarnings();
    recorder = std::make_unique<Recorder>();
    // This object lives through all the tests, unlike the ones rebuilt here, so what an earlier
    // test left must be emptied by hand.
    answering.answers.clear();
    answering.questions.clear();
    answering.shown.clear();
    files = std::make_unique<ChosenFiles>();
    // One object plays both parts, the file dialogs and the store of recent cases.
    caseServices = std::make_unique<tarvik::CaseServices>(tarvik::CaseServices{*files, *files});
    // Ending the program only raises a counter, so a test can go on after "exit" and compare how
    // often it was asked for.
    services = std::make_unique<platform::Services>(platform::Services{
        answering, recorder->shell, [this] { ++recorder->exits; }, QStringLiteral("/opt/tarvik")});
    program = std::make_unique<tarvik::TarvikProgram>(*services, caseServices.get());
    program->show();
    QVERIFY(QTest::qWaitForWindowExposed(&program->designForm()));
}

void CasesTest::cleanup() {
    // The program goes first, while the services it uses still exist; init may then replace them.
    program.reset();
    // The list is emptied before the check, so a message left by one test cannot fail the next. A
    // test that expects a message has to take or clear it itself.
    const auto left = std::exchange(answering.shown, {});
    for (const auto& message : left) qWarning() << "unexpected message" << message.text;
    QVERIFY(left.empty());
}

// The order matters: after a case is opened Command3 and Command5 are disabled, and click() on a
// disabled button does nothing. The earlier steps have to run before those two can.
void CasesTest::calculateAll() {
    for (const char* button :
         {"Form2.Command2", "Form2.Command3", "Form2.Command4", "Form2.Command5"})
        click(button);
}

// Flattens the state of both forms into one list of texts, so a single comparison covers it. It
// needs the calculation form to be open, since kShown and kOptions name controls of Form2.
QStringList CasesTest::shown() const {
    QStringList values;
    for (const char* name : kShown) values << formkit::controlText(*control(name));
    for (const char* name : kOptions)
        values << QString::number(control<QAbstractButton>(name)->isChecked());
    for (const char* name : kSwitched) values << QString::number(control(name)->isEnabled());
    // isVisibleTo asks whether the list would show within its form, whatever the state of the
    // window itself.
    values << QString::number(control("Form1.List4")->isVisibleTo(&program->designForm()));
    values << control("Form1.Combo1")->toolTip() << control("Form1.Combo4")->toolTip();
    return values;
}

void CasesTest::fileMenuHoldsTheCommands() {
    auto* menu = program->designForm().findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->title(), QStringLiteral("Файл"));
    // The saved name holds an ampersand on purpose: in a menu a single one marks the shortcut
    // letter, so the item must read "R&&D.tvk".
    QVERIFY(program->cases().saveTo(folder.filePath(QStringLiteral("R&D.tvk"))));
    // Emitted by hand because the menu is not opened here; the recent cases must be in place by
    // the time it would show.
    emit menu->aboutToShow();
    QStringList items;
    // Text and shortcut are joined by a bar. A separator has neither and gives "|", and an item
    // without a shortcut ends in the bar, as "Выход|" does.
    for (const QAction* action : menu->actions())
        items << action->text() + QLatin1Char('|') + action->shortcut().toString();
    const QString recent = QStringLiteral("&1 ") +
                           QDir::toNativeSeparators(folder.filePath(QStringLiteral("R&&D.tvk")));
    QCOMPARE(items, (QStringList{"Новый|Ctrl+N", "Открыть…|Ctrl+O", "Сохранить|Ctrl+S",
                                 "Сохранить как…|Ctrl+Shift+S", "|", recent + "|", "|", "Выход|"}));
}

// The two rows take opposite branches at each of the three choices, so both states of the options
// and switched fields are saved and restored.
void CasesTest::roundTripGivesBackBothForms_data() {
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
    if (semiCompensated) {
        testing_picks::pickItem(*control<formkit::ComboBox>("Form1.Combo1"), "1,35");
        testing_picks::pickItem(*control<formkit::ComboBox>("Form1.Combo4"), "2");
        click("Form1.Option12");
        // Option12 comes first because List5 is disabled until then. The row is taken by position,
        // so the test does not depend on its wording.
        pick("Form1.List5", control<formkit::ListBox>("Form1.List5")->item(0)->text().toUtf8());
    }
    pick("Form1.List1", "МФ-100");
    pick("Form1.List1", "М-120");
    pick("Form1.List2", "до 25м/с");
    pick("Form1.List3", "Cx=1,25");
    // Option14 brings List4 to the front, which is why the pick in List4 follows it.
    click("Form1.Option14");
    pick("Form1.List4", "Cx=1,25");
    if (curve) {
        // The curve option empties the radius, so 850 can only be typed after it.
        click("Form1.Option2");
        type("Form1.Text7", "850");
    }
    type("Form1.Text8", "0,2");
    type("Form1.Text12", semiCompensated ? "пол-метра" : "0,5");  // no number: kept as typed
    // This click creates the calculation form; controls of Form2 cannot be found before it.
    click("Form1.Command4");
    click(station ? "Form2.Option1" : "Form2.Option2");
    type("Form2.Text2", "15");
    calculateAll();
    // Report and field values are both taken before the case is saved, as the two references for
    // the comparison after reopening.
    const std::string report = calcform::reportBytes(program->forms());
    answering.shown.clear();  // a failed conversion of the typed text, if any
    const QStringList before = shown();

    // The same path answers the save dialog now and the open dialog later.
    files->file = folder.filePath(QStringLiteral("кривая 850.tvk"));
    press(program->designForm(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));

    // Pressed in the calculation window on purpose: the command must work from there and reset
    // both forms. Form2.Text2 goes from the typed 15 back to 20.
    press(*program->calculationForm(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(caption(), QStringLiteral("Tarvik"));
    QCOMPARE(formkit::controlText(*control("Form1.Text1")), QString());
    QCOMPARE(formkit::controlText(*control("Form2.Text2")), QStringLiteral("20"));
    QCOMPARE(formkit::controlText(*control("Form2.Text14")), QString());
    QCOMPARE(control("Form1.Combo1")->toolTip(), QStringLiteral("Незащищенные от ветра места"));
    QCOMPARE(control("Form1.Combo4")->toolTip(), QStringLiteral("При одном контактном проводе"));

    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    // Opening asks nothing, because the case was just made new and holds no changes.
    QCOMPARE(answering.questions, QStringList());
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));
    QCOMPARE(shown(), before);
    // Results are not part of the case: they come back empty, and the buttons of later steps wait
    // until the calculation is run again.
    QCOMPARE(formkit::controlText(*control("Form2.Text22")), QString());
    QVERIFY(!control("Form2.Command3")->isEnabled());
    QVERIFY(!control("Form2.Command5")->isEnabled());
    calculateAll();
    answering.shown.clear();
    QCOMPARE(calcform::reportBytes(program->forms()), report);
    // Calculating does not count as a change, so no star appears after the name.
    QCOMPARE(caption(), QStringLiteral("Tarvik — кривая 850"));
}

// A case can be opened while the calculation form does not exist yet. Its values for Form2 must be
// kept until that form is created and then replace the form's own initial values.
void CasesTest::calculationFormOpenedLaterTakesTheCase() {
    QFile file(folder.filePath(QStringLiteral("станция.tvk")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Holds four fields only, so opening it also shows that the missing ones are reported in one
    // message and the given ones still load.
    file.write(
        "Tarvik design case 1\nForm1.Combo3 = \"2\"\nForm2.Text2 = \"25\"\n"
        "Form2.Option1 = option Form2.Option1\nForm2.Text7 = \"0,5\"\n");
    file.close();
    program->cases().open(file.fileName());
    QCOMPARE(answering.shown.size(), 1u);  // the missing fields
    answering.shown.clear();
    QCOMPARE(program->calculationForm(), nullptr);
    QCOMPARE(caption(), QStringLiteral("Tarvik — станция"));
    // Command4 opens the form only with the required fields filled, and this file does not supply
    // them.
    pickTypicalDesignData(*program);
    click("Form1.Command4");
    // 25 comes from the file; a new calculation form would show 20.
    QCOMPARE(formkit::controlText(*control("Form2.Text2")), QStringLiteral("25"));
    QCOMPARE(formkit::controlText(*control("Form2.Text7")), QStringLiteral("0,5"));
    QVERIFY(control<QAbstractButton>("Form2.Option1")->isChecked());
    QVERIFY(!control("Form2.Command3")->isEnabled());
}

void CasesTest::unsavedChangesAreAskedAbout() {
    type("Form1.V", "31");
    QCOMPARE(caption(), QStringLiteral("Tarvik*"));
    // Cancel must stop "Новый" altogether: the typed 31 stays in the field.
    answering.answers = {platform::Answer::Cancel};
    press(program->designForm(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(answering.questions, QStringList{QStringLiteral("Сохранить изменения?")});
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("31"));

    // "Сохранить" of a case without a file asks for one; then "Новый" goes on.
    files->file = folder.filePath(QStringLiteral("ветер.tvk"));
    answering.answers = {platform::Answer::Save};
    press(program->designForm(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(QFile::exists(files->file));
    // The file now holds 31, while the form is back at the initial 25 of a new case.
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("25"));
    QCOMPARE(caption(), QStringLiteral("Tarvik"));

    type("Form1.V", "40");
    // The typed 40 is dropped and the file saved above is read: V shows 31 again.
    answering.answers = {platform::Answer::DontSave};
    press(program->designForm(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(formkit::controlText(*control("Form1.V")), QStringLiteral("31"));
    QCOMPARE(caption(), QStringLiteral("Tarvik — ветер"));
    // The text differs from the saved one for a while and then equals it again. The star goes by
    // comparison with the saved values, not by whether something was typed.
    type("Form1.V", "25");
    type("Form1.V", "31");
    QCOMPARE(caption(), QStringLiteral("Tarvik — ветер"));  // the value as saved again
    // One question each for Cancel, Save and DontSave; opening and retyping added none.
    QCOMPARE(answering.questions.size(), 3);
}

void CasesTest::exitAsksOnlyForACaseWithAFile() {
    // A changed case that has no file yet: the program ends at once, without a question.
    type("Form1.V", "31");
    click("Form1.Command1");
    QCOMPARE(recorder->exits, 1);
    QVERIFY(answering.questions.isEmpty());

    // From here the case has a file, so the next change makes leaving ask first.
    QVERIFY(program->cases().saveTo(folder.filePath(QStringLiteral("a.tvk"))));
    type("Form1.V", "32");
    answering.answers = {platform::Answer::Cancel};
    click("Form1.Command1");
    // Still 1: Cancel kept the program running.
    QCOMPARE(recorder->exits, 1);
    answering.answers = {platform::Answer::DontSave};
    // The menu command takes the same path as the button: it asks, and after DontSave the count
    // rises to 2.
    program->designForm().findChild<QAction*>(QStringLiteral("actExit"))->trigger();
    QCOMPARE(recorder->exits, 2);
    QCOMPARE(answering.questions.size(), 2);
}

void CasesTest::failedSaveNamesTheFileAndKeepsTheCase() {
    // A folder already bearing the file's name makes the save fail for any user, without touching
    // permissions.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("в пути.tvk")));
    type("Form1.V", "31");
    const QString path = folder.filePath(QStringLiteral("в пути.tvk"));
    QVERIFY(!program->cases().saveTo(path));
    const auto shownMessages = std::exchange(answering.shown, {});
    QCOMPARE(shownMessages.size(), 1u);
    QVERIFY2(shownMessages.front().text.contains(path), qPrintable(shownMessages.front().text));
    QVERIFY(shownMessages.front().text.contains(QStringLiteral("папка с тем же именем")));
    // The failed save gave the case neither a name nor a saved state, so the caption is that of a
    // changed new case.
    QCOMPARE(caption(), QStringLiteral("Tarvik*"));
    QVERIFY(QFileInfo(path).isDir());
}

// Run as an ordinary user (as_ordinary_user.sh): permission bits do not stop root.
void CasesTest::readOnlyFolderKeepsTheOlderFile() {
    const QString path = folder.filePath(QStringLiteral("a.tvk"));
    type("Form1.V", "31");
    QVERIFY(program->cases().saveTo(path));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray older = saved.readAll();
    saved.close();
    type("Form1.V", "32");
    // Without write permission no file can be created in the folder, while the older one can still
    // be read.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    // Tries whether the permission has any effect. If a file can be created after all, the save
    // would succeed and prove nothing, so the test is skipped once the permissions are restored.
    QFile probe(folder.filePath(QStringLiteral("probe")));
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QFile::setPermissions(folder.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permission bits do not stop this user");
    }
    press(program->designForm(), Qt::Key_S, Qt::ControlModifier);
    // Restored before the checks, because a failed check leaves the function at once and the
    // shared folder would stay closed to the next test.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto shownMessages = std::exchange(answering.shown, {});
    QCOMPARE(shownMessages.size(), 1u);
    QCOMPARE(shownMessages.front().text,
             QStringLiteral("Расчет не сохранен: «%1»: в папку нельзя записать файл (нет прав "
                            "или она только для чтения)")
                 .arg(QDir::toNativeSeparators(path)));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), older);
    // The case keeps its name and its star: 32 is still unsaved.
    QCOMPARE(caption(), QStringLiteral("Tarvik — a*"));
}

void CasesTest::recentCasesAreRemembered() {
    const QString first = folder.filePath(QStringLiteral("первый.tvk"));
    const QString second = folder.filePath(QStringLiteral("второй.tvk"));
    QVERIFY(program->cases().saveTo(first));
    QVERIFY(program->cases().saveTo(second));
    QCOMPARE(files->kept.size(), 2u);
    // The newest case stands first, in the separators of the platform.
    QCOMPARE(QString::fromStdString(files->kept.front()), QDir::toNativeSeparators(second));
    auto* menu = program->designForm().findChild<QMenu*>(QStringLiteral("mnuFile"));
    QVERIFY(menu != nullptr);
    emit menu->aboutToShow();
    // The second entry is the case saved first; opening it moves it to the front of the stored
    // list.
    auto* recent = menu->findChild<QAction*>(QStringLiteral("actRecent2"));
    QVERIFY(recent != nullptr);
    recent->trigger();
    QCOMPARE(caption(), QStringLiteral("Tarvik — первый"));
    QCOMPARE(QString::fromStdString(files->kept.front()), QDir::toNativeSeparators(first));
}

QTEST_MAIN(CasesTest)
#include "cases_test.moc"
