// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "platform/installed_layout.h"
#include "platform/report_folder.h"
#include "platform/shell.h"
#include "platform/window.h"

using namespace platform;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void inFolderJoinsWithTheNativeSeparator_data();
    void inFolderJoinsWithTheNativeSeparator();
    void programFileNamesOurProgramsPerSystem();
    void calculatorIsTheFirstFoundOnThePath_data();
    void calculatorIsTheFirstFoundOnThePath();
    void closeRequestsAreRefused();
    void closeCommandStaysRemovedWhateverTheOrder_data();
    void closeCommandStaysRemovedWhateverTheOrder();
    void fixedFrameKeepsTheWindowsSize();
    void reportStaysInAWritableProgramFolder();
    void reportMovesToTheDocumentsFolderWhenTheProgramFolderCannotBeWritten();
    void reportMovesToTheDocumentsFolderFromAnInstalledProgramFolder();
    void reportMovesToTheDocumentsFolderFromAFolderOfAnotherOwner();
    void helpLiesBesideTheProgramsUnlessInstalled();
    void launches_data();
    void launches();
};

namespace {

// reportFolder(programFolder) with HOME in a folder of its own, the documents
// folder expected in it.
struct DocumentsHome {
    QTemporaryDir home;
    // The old values are read when the object is made, before reportFolderOf() changes them, so
    // they can be put back after the call.
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");

    QString reportFolderOf(const QString& programFolder) {
        // Both variables have to change: Qt looks for the documents folder in the user's
        // configuration first and falls back to Documents under HOME. With only HOME changed, the
        // settings of whoever runs the tests could decide.
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
        const QString folder = platform::reportFolder(programFolder);
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        return folder;
    }
    // The new home has no configuration, so the fallback name Documents applies and the expected
    // path is the same in every language of the system.
    QString documents() const {
        return QDir::toNativeSeparators(home.path() + "/Documents/Tarvik");
    }
};

// The layout of an installed package under `prefix`: the programs in
// lib/tarvik, the help in share/help/ru/tarvik.
QString installedProgramFolder(const QString& prefix) {
    // mkpath also makes the folders in between, so an empty prefix is enough. Both branches are
    // built because the layout consists of the programs and their help together.
    QDir(prefix).mkpath(QStringLiteral("lib/tarvik"));
    QDir(prefix).mkpath(QStringLiteral("share/help/ru/tarvik"));
    return prefix + QStringLiteral("/lib/tarvik");
}

}  // namespace

void PlatformTest::inFolderJoinsWithTheNativeSeparator_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("joined");
    QTest::newRow("absolute") << "/opt/tarvik"
                              << "Tarvik.hlp"
                              << "/opt/tarvik/Tarvik.hlp";
    QTest::newRow("relative") << "bin"
                              << "tarvik.txt"
                              << "bin/tarvik.txt";
    QTest::newRow("drive") << "C:/Programs"
                           << "Numrik.exe"
                           << "C:/Programs/Numrik.exe";
}

void PlatformTest::inFolderJoinsWithTheNativeSeparator() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, joined);
    // The expected paths are written with forward slashes and converted here, so the same rows
    // serve both kinds of system: "C:/Programs/Numrik.exe" gets backslashes on Windows and stays
    // as it is elsewhere.
    QCOMPARE(inFolder(folder, file), QDir::toNativeSeparators(joined));
}

void PlatformTest::programFileNamesOurProgramsPerSystem() {
#ifdef Q_OS_WIN
    QCOMPARE(programFile("C:/T", "Numrik"), QString("C:\\T\\Numrik.exe"));
#else
    // Outside Windows the program's name is expected in small letters and without an extension,
    // which matters where file names tell capitals from small letters.
    QCOMPARE(programFile("/opt/t", "Numrik"), QString("/opt/t/numrik"));
#endif
}

void PlatformTest::calculatorIsTheFirstFoundOnThePath_data() {
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<QStringList>("plainFiles");
    QTest::addColumn<QString>("found");
    QTest::newRow("none") << QStringList{} << QStringList{} << QString();
    QTest::newRow("one") << QStringList{"galculator"} << QStringList{} << "galculator";
    // All three lie in the same folder, so neither the search path nor the order in which they are
    // made can decide; only the function's own order of preference puts kcalc first.
    QTest::newRow("preferred first")
        << QStringList{"xcalc", "galculator", "kcalc"} << QStringList{} << "kcalc";
    // kcalc would come first, but without its execute bit it must be passed over for the next one
    // instead of ending the search.
    QTest::newRow("not executable")
        << QStringList{"galculator"} << QStringList{"kcalc"} << "galculator";
    // An empty name in the last column means that nothing may be found, even though a program lies
    // on the path.
    QTest::newRow("unknown program") << QStringList{"calc"} << QStringList{} << QString();
}

void PlatformTest::calculatorIsTheFirstFoundOnThePath() {
#ifdef Q_OS_WIN
    QSKIP("Windows has one system calculator at a fixed place");
#endif
    QFETCH(QStringList, programs);
    QFETCH(QStringList, plainFiles);
    QFETCH(QString, found);

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const auto createIn = [&](const QString& name, bool executable) {
        QFile file(bin.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        // The execute bit is added to the permissions the new file already has. A plain file
        // differs from a program in this bit alone.
        if (executable) file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    };
    for (const QString& name : programs) createIn(name, true);
    for (const QString& name : plainFiles) createIn(name, false);

    const QByteArray savedPath = qgetenv("PATH");
    // The path is reduced to the test's folder, so calculators installed on the machine cannot
    // change the result. It is put back before the checks, since a failed one would return with
    // the short path still set for the tests that follow.
    qputenv("PATH", bin.path().toLocal8Bit());
    const std::optional<QString> calculator = findSystemCalculator();
    qputenv("PATH", savedPath);

    if (found.isEmpty()) {
        QVERIFY(!calculator);
    } else {
        QVERIFY(calculator);
        QCOMPARE(*calculator, bin.filePath(found));
    }
}

void PlatformTest::closeRequestsAreRefused() {
    QWidget window;
    removeCloseCommand(window);
    window.show();
    // The window must really be on the screen before it is asked to close, or its staying visible
    // would prove nothing.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!window.close());
    // An event sent directly takes the way of the window frame's button and not that of close().
    // It starts out accepted, so finding it not accepted shows that someone refused it.
    QCloseEvent fromWindowManager;
    QCoreApplication::sendEvent(&window, &fromWindowManager);
    QVERIFY(!fromWindowManager.isAccepted());
    QVERIFY(window.isVisible());
}

void PlatformTest::closeCommandStaysRemovedWhateverTheOrder_data() {
    // Both functions change the same window flags, so the later call could bring back what the
    // earlier one took away. The rows try both orders and a window that is already visible.
    QTest::addColumn<bool>("fixedFirst");
    QTest::addColumn<bool>("shownFirst");
    QTest::newRow("close command first") << false << false;
    QTest::newRow("fixed frame first") << true << false;
    QTest::newRow("already shown") << false << true;
}

void PlatformTest::closeCommandStaysRemovedWhateverTheOrder() {
    QFETCH(bool, fixedFirst);
    QFETCH(bool, shownFirst);
    QWidget window;
    if (shownFirst) window.show();
    // Exactly one of the two calls to makeFixedDialogFrame runs, before or after the close command
    // is removed.
    if (fixedFirst) makeFixedDialogFrame(window);
    removeCloseCommand(window);
    if (!fixedFirst) makeFixedDialogFrame(window);

    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // Qt hides a visible window when its flags are set, so the functions have to show it again; a
    // window that was hidden must not appear either.
    QCOMPARE(window.isVisible(), shownFirst);
    QVERIFY(!window.close());
}

void PlatformTest::fixedFrameKeepsTheWindowsSize() {
    QWidget window;
    window.resize(595, 491);
    makeFixedDialogFrame(window);
    // Equal smallest and largest sizes are what keeps the user from resizing the window. The size
    // must therefore be set before the call, as it is the one that gets fixed.
    QCOMPARE(window.minimumSize(), QSize(595, 491));
    QCOMPARE(window.maximumSize(), QSize(595, 491));
    // The fixed frame alone leaves the close button in place; taking it away is left to
    // removeCloseCommand().
    QVERIFY(window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

void PlatformTest::reportStaysInAWritableProgramFolder() {
    QTemporaryDir program;
    QCOMPARE(reportFolder(program.path()), program.path());
    // Finding out whether the folder can be written must leave no trace, hidden files included.
    // The entries "." and ".." are filtered out because they would make any list non-empty.
    QCOMPARE(QDir(program.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// A program folder that does not exist stands for one that cannot be written:
// as root, permission bits would not stop the probe.
void PlatformTest::reportMovesToTheDocumentsFolderWhenTheProgramFolderCannotBeWritten() {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    // Neither "missing" nor "program" exists under the temporary home, so no file can be made
    // there.
    const QString folder = reportFolder(home.path() + "/missing/program");
    qputenv("HOME", oldHome);
    qputenv("XDG_CONFIG_HOME", oldConfig);

    const QString documents = QDir::toNativeSeparators(home.path() + "/Documents/Tarvik");
    QCOMPARE(folder, documents);
    // The folder is not just named but also created, so a caller can write the report into it
    // straight away.
    QVERIFY(QFileInfo(documents).isDir());
}

// Root's own, writable installed folder too: nothing goes into the package's folders.
void PlatformTest::reportMovesToTheDocumentsFolderFromAnInstalledProgramFolder() {
    const QTemporaryDir prefix;
    // This folder exists and can be written by the user of the test, so only the layout around it
    // can send the report elsewhere.
    const QString program = installedProgramFolder(prefix.path());
    DocumentsHome home;
    QCOMPARE(home.reportFolderOf(program), home.documents());
    QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void PlatformTest::reportMovesToTheDocumentsFolderFromAFolderOfAnotherOwner() {
#ifdef Q_OS_UNIX
    // Changing the owner needs root, so under any other user the test is skipped and not failed.
    if (geteuid() != 0) QSKIP("only root can hand a folder to another owner");
    QTemporaryDir program;
    // Writable for everyone, so that only the owner tells.
    QVERIFY(
        QFile::setPermissions(program.path(), QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                  QFileDevice::ExeOther | QFileDevice::ReadOwner |
                                                  QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The number only has to differ from root's own 0. Without this change the folder would count
    // as writable and the report would stay in it.
    QCOMPARE(chown(QFile::encodeName(program.path()).constData(), 65534, 65534), 0);
    DocumentsHome home;
    QCOMPARE(home.reportFolderOf(program.path()), home.documents());
#else
    QSKIP("Windows folders have owners of the system's own: only writing tells");
#endif
}

void PlatformTest::helpLiesBesideTheProgramsUnlessInstalled() {
    const QTemporaryDir build;
    // A plain temporary folder has no package layout around it, as when programs are run from
    // where they were built, so the help is looked for next to them.
    QCOMPARE(helpFile(build.path(), QStringLiteral("Tarvik.html")),
             QDir::toNativeSeparators(build.path() + "/Tarvik.html"));
    QVERIFY(!isInstalledProgramFolder(build.path()));
#ifdef Q_OS_UNIX
    const QTemporaryDir prefix;
    const QString program = installedProgramFolder(prefix.path());
    QVERIFY(isInstalledProgramFolder(program));
    // From lib/tarvik the path goes two levels up to the prefix and then down into
    // share/help/ru/tarvik.
    QCOMPARE(helpFile(program, QStringLiteral("Numrik.html")),
             prefix.path() + "/share/help/ru/tarvik/Numrik.html");
#endif
}

namespace {

// Stands in for the desktop's default application of every file.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    // Qt now passes each file address it is asked to open to the slot of this name, so no real
    // application starts during the test. The slot is found by its name as text, and a renamed one
    // would be missed only at run time.
    DesktopStandIn() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openFile"); }
    // The handler is taken off again so that addresses opened later do not go to an object that is
    // gone.
    ~DesktopStandIn() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList opened;

public slots:
    // The address is turned back into a plain path, so that it can be compared with the one given
    // to the shell.
    void openFile(const QUrl& url) { opened << url.toLocalFile(); }
};

// The messages of refused launches.
class RecordedMessages : public platform::Messages {
public:
    // Only the text is kept, as these tests just check that no message appeared.
    void show(const QString&, const QString& text, platform::MessageIcon) override {
        shown << text;
    }
    QStringList shown;
};

}  // namespace

void PlatformTest::launches_data() {
    QTest::addColumn<bool>("program");     // started as a program rather than opened
    QTest::addColumn<bool>("executable");  // the file's execute bit
    QTest::addColumn<bool>("startsIt");
    QTest::newRow("document") << false << false << false;
    QTest::newRow("document with the execute bit") << false << true << false;
    QTest::newRow("program") << true << true << true;
    // Without the bit the file cannot run, so it is expected to go to the desktop like a document,
    // and without a message.
    QTest::newRow("program without the execute bit") << true << false << false;
}

// A document goes to the desktop even when an old copy left it executable; only
// what is started as a program runs.
void PlatformTest::launches() {
#ifndef Q_OS_UNIX
    QSKIP("the shell picks programs by their extension");
#endif
    QFETCH(bool, program);
    QFETCH(bool, executable);
    QFETCH(bool, startsIt);
    QTemporaryDir folder;
    const QString file = folder.filePath("tarvik.txt");
    const QString ran = folder.filePath("ran");
    QFile script(file);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script leaves a file named "ran" when it is executed, which is how the test can tell
    // running from opening. The name tarvik.txt stays the same in all rows, so the extension
    // cannot make the difference.
    script.write("#!/bin/sh\ntouch \"" + ran.toUtf8() + "\"\n");
    // The file must be closed before it is started: Linux refuses to execute a file that is still
    // open for writing.
    script.close();
    // The permissions are set as a whole, not added to, so the execute bit is there only in the
    // rows that ask for it.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) permissions |= QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(file, permissions));

    DesktopStandIn desktop;
    RecordedMessages messages;
    platform::DesktopShell shell(messages);
    if (program)
        shell.start(file);
    else
        shell.open(file);
    if (startsIt) {
        // The program runs on its own after start() returns, so its trace is waited for and not
        // looked up once.
        QTRY_VERIFY(QFile::exists(ran));
        QCOMPARE(desktop.opened, QStringList());
    } else {
        QCOMPARE(desktop.opened, QStringList{file});
        // That something did not happen cannot be waited for, so a script started by mistake gets
        // 200 ms to leave its trace before the check.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(ran));
    }
    QCOMPARE(messages.shown, QStringList());
}

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
