// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts the FAKE_PROGRAM executable as a separate process and checks what a caller sees of it:
// standard output, the lines of standard error that matter, and the exit code. runProgram feeds a
// script to standard input and gathers the three in a Run; the tests that need a working folder or
// an output file drive QProcess themselves. A slot whose name ends in _data fills the table for
// the slot of the same name, which QtTest then calls once per row. The tests expect 0 when the
// script or request was carried out and 2 when it was refused or its output was lost.
struct Run {
    QString out;
    QStringList errorLines;  // the toolkit's own diagnostics left out
    int status;
};

Run runProgram(const QStringList& arguments, const QByteArray& input = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(FAKE_PROGRAM), arguments);
    program.write(input);
    // Gives the program its end of file; without it a script read from standard input would never
    // end and the wait below would run its full 30 seconds.
    program.closeWriteChannel();
    program.waitForFinished(30000);
    QStringList errorLines;
    // Keeps lines by how they start, so a warning of Qt on the machine running the test does not
    // fail a comparison. Since "usage" is kept too, an empty list also shows that no usage text
    // went to standard error.
    for (const QString& line : QString::fromUtf8(program.readAllStandardError()).split('\n')) {
        if (line.startsWith("error") || line.startsWith("usage") || line.startsWith("Runs"))
            errorLines.append(line);
    }
    return {QString::fromUtf8(program.readAllStandardOutput()), errorLines, program.exitCode()};
}

}  // namespace

// The batch program as its users start it: arguments, script file or
// standard input, program folder.
class BatchMainTest : public QObject {
    Q_OBJECT
private slots:
    void scriptFromStandardInput();
    void scriptFileAndProgramFolder();
    void unreadableScript();
    void scriptNamedLikeAnOption();
    void badArguments_data();
    void badArguments();
    void helpAndVersion_data();
    void helpAndVersion();
    void emptyPlatformIsOffscreen();
    void platformThatCannotStart_data();
    void platformThatCannotStart();
    void endlessLine();
    void unwritableOutput_data();
    void unwritableOutput();
};

// The click stands between two prints so that the order is checked as well: its message has to
// appear between their lines.
void BatchMainTest::scriptFromStandardInput() {
    const Run run = runProgram({}, "print Form1.Label1\nclick Form1.Command4\nprint Postfix\n");
    QCOMPARE(run.out,
             "Form1.Label1=Скорость ветра\n"
             "message сообщение: не установленно одно из значений \n"
             "Postfix=1 2 +\n");
    QCOMPARE(run.errorLines, QStringList());
    QCOMPARE(run.status, 0);
}

void BatchMainTest::scriptFileAndProgramFolder() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile script(folder.filePath("help.script"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("click Form1.Command2\r\nclick Form1.Command3\r\nprint Form1.Label1\r\n");
    script.close();

    // The folder sub is never created, yet the expected path has "/sub/../" folded away, so the
    // folder given need not exist step by step.
    const Run run = runProgram({"--dir", folder.path() + "/sub/../", script.fileName()});
    QCOMPARE(run.out, "open " + QDir::toNativeSeparators(folder.path()) + "/Tarvik.hlp\n");
    QCOMPARE(run.errorLines, QStringList{"error 2: Form1.Command3 is disabled"});
    QCOMPARE(run.status, 2);
}

void BatchMainTest::unreadableScript() {
    const Run run = runProgram({"/nonexistent/folder/x.script"});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.errorLines, QStringList{"error 0: cannot read /nonexistent/folder/x.script"});
    QCOMPARE(run.status, 2);
}

void BatchMainTest::scriptNamedLikeAnOption() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile script(folder.filePath("-v"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("print Form1.Label1\n");
    script.close();

    QProcess program;
    // The name has to be passed as a bare "-v": with its folder in front it would not look like an
    // option. Hence the working folder, which runProgram does not set.
    program.setWorkingDirectory(folder.path());
    // "--" ends the options; the same "-v" without it is refused in badArguments.
    program.start(QStringLiteral(FAKE_PROGRAM), {"--", "-v"});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), "Form1.Label1=Скорость ветра\n");
    QCOMPARE(program.exitCode(), 0);
}

void BatchMainTest::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("folder missing") << QStringList{"--dir"};
    QTest::newRow("two scripts") << QStringList{"a.script", "b.script"};
    // The folder has to come before the script, and the row below shows that it may be given once
    // only, even with the same value.
    QTest::newRow("folder after script") << QStringList{"a.script", "--dir", "/tmp"};
    QTest::newRow("two folders") << QStringList{"--dir", "/tmp", "--dir", "/tmp"};
    QTest::newRow("unknown option") << QStringList{"--verbose"};
    QTest::newRow("unknown short option") << QStringList{"-v"};
    // A request for help does not outweigh an unknown option beside it.
    QTest::newRow("help beside an unknown option") << QStringList{"--help", "--verbose"};
}

void BatchMainTest::badArguments() {
    QFETCH(QStringList, arguments);
    // The script on standard input would print a line if it ran, so the empty output shows that
    // the arguments were refused first.
    const Run run = runProgram(arguments, "print Form1.Label1\n");
    QCOMPARE(run.out, QString());
    QVERIFY(!run.errorLines.isEmpty());
    QVERIFY(run.errorLines.first().startsWith("usage: batch_fake_program [--dir DIR] [SCRIPT]"));
    QCOMPARE(run.status, 2);
}

void BatchMainTest::helpAndVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("firstLine");
    const QString usage = "usage: batch_fake_program [--dir DIR] [SCRIPT]";
    QTest::newRow("help") << QStringList{"--help"} << usage;
    QTest::newRow("help after --dir") << QStringList{"--dir", "/tmp", "--help"} << usage;
    QTest::newRow("version") << QStringList{"--version"}
                             << QStringLiteral("batch_fake_program " PROJECT_VERSION);
}

// The answer comes before any script is read or window is made: the script
// on standard input is never run.
void BatchMainTest::helpAndVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, firstLine);
    const Run run = runProgram(arguments, "click Form1.Command4\n");
    // Only the first line is compared, so the rest of the help text can change without touching
    // this test.
    QCOMPARE(run.out.section('\n', 0, 0), firstLine);
    QVERIFY(!run.out.contains("message"));
    QCOMPARE(run.errorLines, QStringList());
    QCOMPARE(run.status, 0);
}

void BatchMainTest::emptyPlatformIsOffscreen() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is set but empty, which differs from not being set. With DISPLAY removed no X
    // server can be reached, so the normal output below shows that the program did without one.
    environment.insert("QT_QPA_PLATFORM", "");
    environment.remove("DISPLAY");
    const Run run = runProgram({}, "print Form1.Label1\n", environment);
    QCOMPARE(run.out, "Form1.Label1=Скорость ветра\n");
    QCOMPARE(run.errorLines, QStringList());
    QCOMPARE(run.status, 0);
}

void BatchMainTest::platformThatCannotStart_data() {
    QTest::addColumn<QString>("platform");
    // xcb is Qt's X11 platform and fails for want of a display; the second name matches no
    // platform plugin at all.
    QTest::newRow("no display") << "xcb";
    QTest::newRow("no such platform") << "nonesuch";
}

// Qt's own words follow the colon; the program ends with an error line, not an abort.
void BatchMainTest::platformThatCannotStart() {
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", platform);
    // Both variables go, or a desktop session running the tests would lend the program its
    // display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    const Run run = runProgram({}, "print Form1.Label1\n", environment);
    QCOMPARE(run.out, QString());
    // The count is checked before first() is called, which must not be used on an empty list; a
    // failed QCOMPARE leaves the test.
    QCOMPARE(run.errorLines.size(), 1);
    const QString start = "error 0: the platform \"" + platform + "\" cannot start: ";
    QVERIFY2(run.errorLines.first().startsWith(start), qPrintable(run.errorLines.first()));
    QVERIFY(run.errorLines.first().size() > start.size());
    QCOMPARE(run.status, 2);
}

// A file that is one endless line: the program stops reading just past 1 MiB.
void BatchMainTest::endlessLine() {
    if (!QFile::exists("/dev/zero")) QSKIP("no /dev/zero here");
    const Run run = runProgram({"/dev/zero"});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.errorLines, QStringList{"error 1: the line is longer than 1 MiB"});
    QCOMPARE(run.status, 2);
}

void BatchMainTest::unwritableOutput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("errorLines");
    QTest::newRow("print") << QStringList{} << QByteArray("# note\nprint Form1.Label1\n")
                           << QStringList{"error 2: the output cannot be written"};
    QTest::newRow("message") << QStringList{} << QByteArray("click Form1.Command4\n")
                             << QStringList{"error 1: the output cannot be written"};
    // Help runs no script line, so no error line is expected; the status of 2 alone tells of the
    // lost output.
    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << QStringList{};
}

// A full disk behind the output: the status says the script's output is lost.
void BatchMainTest::unwritableOutput() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, script);
    QFETCH(QStringList, errorLines);
    if (!QFile::exists("/dev/full")) QSKIP("no /dev/full here");
    QProcess program;
    // Each write to this device fails as if the disk were full. The output goes there directly, so
    // only standard error is left to read.
    program.setStandardOutputFile("/dev/full");
    program.start(QStringLiteral(FAKE_PROGRAM), arguments);
    program.write(script);
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(30000));
    QStringList shown;
    for (const QString& line : QString::fromUtf8(program.readAllStandardError()).split('\n')) {
        if (line.startsWith("error")) shown.append(line);
    }
    QCOMPARE(shown, errorLines);
    // Checked before the exit code, which has no meaning after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
}

// Creates only a QCoreApplication: the windows belong to the started program, so the test itself
// needs no display.
QTEST_GUILESS_MAIN(BatchMainTest)
#include "batch_main_test.moc"
