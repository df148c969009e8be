#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    QString out;
    QStringList errorLines;  // the toolkit's own diagnostics left out
    int status;
};

Run runProgram(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess program;
    program.start(QStringLiteral(FAKE_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    program.waitForFinished(30000);
    QStringList errorLines;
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
    void badArguments_data();
    void badArguments();
};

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

void BatchMainTest::badArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("folder missing") << QStringList{"--dir"};
    QTest::newRow("two scripts") << QStringList{"a.script", "b.script"};
    QTest::newRow("folder after script") << QStringList{"a.script", "--dir", "/tmp"};
    QTest::newRow("two folders") << QStringList{"--dir", "/tmp", "--dir", "/tmp"};
    QTest::newRow("unknown option") << QStringList{"--verbose"};
}

void BatchMainTest::badArguments() {
    QFETCH(QStringList, arguments);
    const Run run = runProgram(arguments, "print Form1.Label1\n");
    QCOMPARE(run.out, QString());
    QVERIFY(!run.errorLines.isEmpty());
    QVERIFY(run.errorLines.first().startsWith("usage: batch_fake_program [--dir DIR] [SCRIPT]"));
    QCOMPARE(run.status, 2);
}

QTEST_GUILESS_MAIN(BatchMainTest)
#include "batch_main_test.moc"
