// SPDX-License-Identifier: GPL-3.0-or-later
// numrik-batch as a program: scripts on its standard input, its output compared line by line.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

// Runs the batch program as a separate process, once for each row of a data table. Qt Test calls
// the `_data` slot first, then calls the slot of the same name without the suffix once per row,
// where the columns are fetched by name. A row holds a script, the exact text expected on standard
// output and on standard error, and the exit code. Each row starts a new process, so a script must
// set up all the state it needs.
class NumrikBatchTest : public QObject {
    Q_OBJECT

private slots:
    void runsScripts_data();
    void runsScripts();
};

void NumrikBatchTest::runsScripts_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // The column types must match the types given to QFETCH below, or the fetch fails.
    QTest::addColumn<int>("status");

    // clang-format off
    QTest::newRow("caret in the middle")
        << "set txtExpression 12\n"
           "caret 1\n"
           "pick lstOp +\n"
           "click cmdOp\n"
           "print txtExpression\n"
        << "txtExpression=1 + 2\n"
        << "" << 0;
    // No `caret` command here: the item lands behind the text, with a blank on each side of it, so
    // `2*` becomes `2* Sin `.
    QTest::newRow("set leaves the caret at the end")
        << "set txtExpression 2*\n"
           "pick lstOp Sin\n"
           "dblclick lstOp\n"
           "print txtExpression\n"
        << "txtExpression=2* Sin \n"
        << "" << 0;
    // Two insertions in a row, ` Sin ` and ` ( `, each bring their own blanks, hence the two
    // blanks between them in the expected text.
    QTest::newRow("an insertion leaves the caret behind it")
        << "set txtExpression 2*\n"
           "pick lstOp Sin\n"
           "dblclick lstOp\n"
           "pick lstOp (\n"
           "click cmdOp\n"
           "print txtExpression\n"
        << "txtExpression=2* Sin  ( \n"
        << "" << 0;
    // The sine takes only the 0 and the 1 is added afterwards: sin 0 + 1 = 1.
    QTest::newRow("a tab is a blank")
        << "set txtExpression sin\t0+1\n"
           "click cmdCalc\n"
           "print Postfix\n"
           "print Text1\n"
        << "Postfix=0 sin 1 + \n"
           "Text1=1\n"
        << "" << 0;
    // -1/70000 is -0.0000142857142857143. The label and its tool tip both show all 15 significant
    // digits, with a decimal comma.
    QTest::newRow("a slot keeps the whole text")
        << "set txtExpression -1/70000\n"
           "click cmdCalc\n"
           "click c4\n"
           "print Label4\n"
           "print Label4.ToolTipText\n"
        << "Label4=-1,42857142857143E-05\n"
           "Label4.ToolTipText=-1,42857142857143E-05\n"
        << "" << 0;
    // An evaluation error is a `message` line on standard output, so the error stream stays empty
    // and the exit code is 0. The operand is quoted in lower case although the script has it in
    // capitals.
    QTest::newRow("the operand that is no number")
        << "set txtExpression 2*PI2\n"
           "click cmdCalc\n"
        << "message Evaluate: Error: 1. Операнд не является числом: «pi2»\n"
        << "" << 0;
    // The largest double is about 1.8e308, so this literal has no finite value.
    QTest::newRow("a literal beyond the double range")
        << "set txtExpression 1e309\n"
           "click cmdCalc\n"
        << "message Evaluate: Error: 3. Переполнение\n"
        << "" << 0;
    // Postfix is empty until something is calculated. Then 3 * 4 = 12 is formed first and 2 is
    // added, giving 14.
    QTest::newRow("postfix before and after a calculation")
        << "print Postfix\n"
           "set txtExpression 2+3*4\n"
           "click cmdCalc\n"
           "print Postfix\n"
           "print Text1\n"
        << "Postfix=\n"
           "Postfix=2 3 4 * + \n"
           "Text1=14\n"
        << "" << 0;
    // The slot takes -5, and clicking its label inserts that at the caret, so the product is 2 *
    // -5 = -10.
    QTest::newRow("slot recalled after a product")
        << "set txtExpression 0-5\n"
           "click cmdCalc\n"
           "click c4\n"
           "print Label4\n"
           "set txtExpression 2*\n"
           "click Label4\n"
           "click cmdCalc\n"
           "print txtExpression\n"
           "print Text1\n"
        << "Label4=-5\n"
           "txtExpression=2* -5 \n"
           "Text1=-10\n"
        << "" << 0;
    // After a failed calculation Text1 holds 0, whereas before any calculation it is empty, as the
    // last row shows.
    QTest::newRow("evaluator failure")
        << "set txtExpression 1/0\n"
           "click cmdCalc\n"
           "print Text1\n"
        << "message Evaluate: Error: 2. Деление на ноль\n"
           "Text1=0\n"
        << "" << 0;
    // The print after the exit leaves no output. The folder in the opened path is the one passed
    // with `--dir`.
    QTest::newRow("help, then exit ends the script")
        << "click Command4\n"
           "click Command3\n"
           "print Text1\n"
        << "open /opt/numrik/Numrik.html\n"
           "exit\n"
        << "" << 0;
    // The script stops at the failing command: the first print is answered, the second is not, and
    // the exit code is 2.
    QTest::newRow("unknown control")
        << "print Text1\n"
           "click Command9\n"
           "print Text1\n"
        << "Text1=\n"
        << "error 2: Command9 is unknown\n" << 2;
    // clang-format on
}

void NumrikBatchTest::runsScripts() {
    QFETCH(QString, script);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    QFETCH(int, status);

    // A runtime folder of its own keeps Qt's warning about a missing one off the error stream.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcess batch;
    batch.setProcessEnvironment(environment);
    // NUMRIK_BATCH has to be defined by the build as a string literal, since QStringLiteral
    // accepts nothing else.
    batch.start(QStringLiteral(NUMRIK_BATCH),
                {QStringLiteral("--dir"), QStringLiteral("/opt/numrik")});
    QVERIFY(batch.waitForStarted());
    batch.write(script.toUtf8());
    // Closes the program's standard input so that it sees the end of the script. Without this, a
    // program that reads to the end of its input would keep waiting and waitForFinished would time
    // out.
    batch.closeWriteChannel();
    QVERIFY(batch.waitForFinished());

    // QCOMPARE leaves the slot at the first mismatch, so a difference in the output is reported
    // before one in the exit code.
    QCOMPARE(QString::fromUtf8(batch.readAllStandardOutput()), output);
    QCOMPARE(QString::fromUtf8(batch.readAllStandardError()), errors);
    // Checked before the exit code because QProcess gives a valid code only after a normal exit.
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(batch.exitCode(), status);
}

QTEST_GUILESS_MAIN(NumrikBatchTest)
#include "numrik_batch_test.moc"
