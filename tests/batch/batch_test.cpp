// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch.h"

#include <QtTest>

#include "fake_host.h"
#include "script_run.h"

namespace {

// Runs batch scripts inside the test process against a FakeHost and compares the output, the error
// text and the status. This helper names the host's caret control and passes the script to
// runScriptOn; compareResult then checks the ScriptResult. Most cases are rows of two tables:
// scripts_data feeds scripts, where a script succeeds with status 0 and no error text, and
// refusals_data feeds refusals, where a line is refused with status 2. The last two tests need a
// host set up differently, one without a caret control and one with an extra button. The expected
// texts rest on the captions, items and states of the fake forms, so a change there shows up in
// these rows.
ScriptResult run(const QByteArray& script, const QString& caretControl = "Form1.txtExpression") {
    return runScriptOn<FakeHost>(script,
                                 [&](FakeHost& host) { host.setCaretControl(caretControl); });
}

}  // namespace

// Each row is a whole script against a fresh fake program: what it prints on
// the output, what on the error stream, and the exit status.
class BatchTest : public QObject {
    Q_OBJECT
private slots:
    void scripts_data();
    void scripts();
    void refusals_data();
    void refusals();
    void withoutCaretControl();
    void whatAHandlerDeletesLaterGoesAfterItsLine();
};

void BatchTest::scripts_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("out");

    QTest::newRow("set then print")
        << QByteArray("set Form1.Text7 0,3\nprint Form1.Text7\n") << "Form1.Text7=0,3\n";
    // One blank ends the name and the rest is the text: of the two blanks after Text7 the second
    // is kept, as is the one at the end of the line.
    QTest::newRow("set keeps inner and trailing blanks")
        << QByteArray("set Form1.Text7  a  b \nprint Form1.Text7") << "Form1.Text7= a  b \n";
    // The x is put in first, so that the empty result can only come from the second set.
    QTest::newRow("set without text empties")
        << QByteArray("set Form1.Text7 x\nset Form1.Text7\nprint Form1.Text7\n")
        << "Form1.Text7=\n";
    // Unlike the pick in the next row, set writes no message although the text it enters is one of
    // the items.
    QTest::newRow("set combo raises nothing")
        << QByteArray("set Form1.Combo2 3\nprint Form1.Combo2\n") << "Form1.Combo2=3\n";
    QTest::newRow("pick combo raises its event")
        << QByteArray("pick Form1.Combo2 3\nprint Form1.Combo2\n")
        << "message Combo2: 1\nForm1.Combo2=3\n";
    // The row of the first match is reported both times, so a repeated pick starts from the top
    // again, and it raises the event even though that row is already selected.
    QTest::newRow("pick list, repeated text takes the first row")
        << QByteArray("pick Form1.List1 МФ-85\npick Form1.List1 МФ-85\nprint Form1.List1\n")
        << "message List1: 0\nmessage List1: 0\nForm1.List1=МФ-85\n";
    QTest::newRow("pick item with blanks")
        << QByteArray("pick Form1.List1 М 95 мм\n") << "message List1: 3\n";
    QTest::newRow("list without selection prints empty")
        << QByteArray("print Form1.List1\n") << "Form1.List1=\n";
    // Three selects give two messages: selecting Option2 a second time raises nothing. Selecting
    // Option1 then clears Option2, as the two values at the end show.
    QTest::newRow("select, and select again")
        << QByteArray(
               "select Form1.Option2\nselect Form1.Option2\nselect Form1.Option1\n"
               "print Form1.Option1.Value\nprint Form1.Option2.Value\n")
        << "message Option2: selected\nmessage Option1: selected\n"
           "Form1.Option1.Value=1\nForm1.Option2.Value=0\n";
    // A message takes one line of output whatever breaks its text holds, so a reader can go line
    // by line. The blank before the line end belongs to the expected text.
    QTest::newRow("click button, line breaks fold")
        << QByteArray("click Form1.Command4\n")
        << "message сообщение: не установленно одно из значений \n";
    QTest::newRow("click label") << QByteArray("click Form1.Label5\n")
                                 << "message Label5: clicked\n";
    QTest::newRow("click option selects it")
        << QByteArray("click Form1.Option2\n") << "message Option2: selected\n";
    // The pick is needed first: a double click acts on the selected row and is refused without
    // one.
    QTest::newRow("dblclick list") << QByteArray("pick Form1.List1 М-120\ndblclick Form1.List1\n")
                                   << "message List1: 1\nmessage List1 double: М-120\n";
    QTest::newRow("open") << QByteArray("click Form1.Command2\n")
                          << "open /opt/tarvik/Tarvik.hlp\n";
    // "nonsense" would be refused as an unknown action if it were read, so status 0 shows that
    // nothing after the exit is looked at.
    QTest::newRow("exit ends the script and silences the program")
        << QByteArray("print Form1.Label1\nclick Form1.Command1\nprint Form1.Label1\nnonsense\n")
        << "Form1.Label1=Скорость ветра\nexit\n";
    QTest::newRow("captions") << QByteArray("print Form1.Command4\nprint Form1.Label1\n")
                              << "Form1.Command4=вычислить\nForm1.Label1=Скорость ветра\n";
    // Yes and no are printed as 1 and 0, and a control without a tool tip prints an empty text.
    // Text9 counts as disabled here, just as set refuses it in the table of refusals.
    QTest::newRow("properties")
        << QByteArray(
               "print Form1.Text18.Visible\nprint Form1.Text7.Visible\n"
               "print Form1.Command3.Enabled\nprint Form1.Command4.Enabled\n"
               "print Form1.Text9.Enabled\nprint Form1.Text16.ToolTipText\n"
               "print Form1.Text7.ToolTipText\n")
        << "Form1.Text18.Visible=0\nForm1.Text7.Visible=1\nForm1.Command3.Enabled=0\n"
           "Form1.Command4.Enabled=1\nForm1.Text9.Enabled=0\n"
           "Form1.Text16.ToolTipText=При одном контактном проводе\nForm1.Text7.ToolTipText=\n";
    // Printing is allowed where acting is refused: the refusals have a click on this Command5 and
    // a set on this Text18. Visible tells of the control itself, so it is 1 although Form2 is not
    // shown.
    QTest::newRow("print looks at hidden forms and fields")
        << QByteArray("print Form2.Command5.Visible\nprint Form1.Text18\n")
        << "Form2.Command5.Visible=1\nForm1.Text18=\n";
    QTest::newRow("pseudo value") << QByteArray("print Postfix\n") << "Postfix=1 2 +\n";
    // The text has 5 characters, so 9 is cut to 5. The last number has 20 digits and does not fit
    // in 64 bits; it has to be cut to 5 as well, neither wrapping round nor being refused.
    QTest::newRow("caret within, past the end, huge")
        << QByteArray(
               "set Form1.txtExpression 12345\ncaret 2\nprint Caret\ncaret 9\nprint Caret\n"
               "caret 0\nprint Caret\ncaret 99999999999999999999\nprint Caret\n")
        << "Caret=2\nCaret=5\nCaret=0\nCaret=5\n";
    QTest::newRow("caret after set stands at the end")
        << QByteArray("set Form1.txtExpression 2*3\nprint Caret\n") << "Caret=3\n";
    // A line of blanks counts as empty. The CR is taken off before the text is set; otherwise it
    // would be printed after the 5 as a visible control character.
    QTest::newRow("comments, blank lines, CRLF")
        << QByteArray("# a comment\r\n\r\n   \nset Form1.Text7 5\r\nprint Form1.Text7\r\n")
        << "Form1.Text7=5\n";
    // The mark has to be dropped, or it would become part of the verb and make the action unknown.
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBFprint Form1.Label1\n") << "Form1.Label1=Скорость ветра\n";
    // The first click shows Form2; the second is accepted only because of it, since a control on a
    // hidden form is refused. Neither writes any output.
    QTest::newRow("second form once shown")
        << QByteArray("click Form1.Command6\nclick Form2.Command5\n") << "";
    QTest::newRow("empty script") << QByteArray() << "";
    // "#" and 1,048,575 letters make 1,048,576 bytes, the longest line accepted. The CR is not
    // counted, or this line would be one byte over.
    QTest::newRow("line of exactly 1 MiB, CRLF")
        << "#" + QByteArray((1 << 20) - 1, 'x') + "\r\nprint Form1.Text7\n"
        << "Form1.Text7=\n";
    // The literal is split after \x1b because the c that follows is a hexadecimal digit and would
    // be read as part of the escape.
    QTest::newRow("control characters of a printed text") << QByteArray(
                                                                 "set Form1.Text7 a\tb\x01\x1b"
                                                                 "c\x7f\nprint Form1.Text7\n")
                                                          << "Form1.Text7=a\\tb\\x01\\x1bc\\x7f\n";
    // Tab, NUL and escape are printed as visible characters, so a message cannot clear or move the
    // terminal it is shown in, and the text after the NUL is kept.
    QTest::newRow("control characters of a message")
        << QByteArray("click Form1.Command9\n") << "message сообщение: тип\\t1\\0 \\x1b[2J\n";
    QTest::newRow("last line without a line break")
        << QByteArray("print Form1.Text7\nprint Form1.Label1")
        << "Form1.Text7=\nForm1.Label1=Скорость ветра\n";
}

void BatchTest::scripts() {
    QFETCH(QByteArray, script);
    QFETCH(QString, out);
    // The empty string is the expected error text: a script that succeeds must leave the error
    // stream empty.
    compareResult(run(script), out, QString(), 0);
}

// In each row the script stops at the line the error names: what earlier lines printed stays in
// the output, and later lines do not run.
void BatchTest::refusals_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("unknown control") << QByteArray("click Form1.Command99\n") << ""
                                     << "error 1: Form1.Command99 is unknown\n";
    QTest::newRow("unknown form") << QByteArray("print Form3.Text1\n") << ""
                                  << "error 1: Form3.Text1 is unknown\n";
    QTest::newRow("unknown property") << QByteArray("print Form1.Text7.Caption\n") << ""
                                      << "error 1: Form1.Text7.Caption is unknown\n";
    QTest::newRow("no value") << QByteArray("print Form1.Text7.Value\n") << ""
                              << "error 1: Form1.Text7 has no Value\n";
    QTest::newRow("unknown item") << QByteArray("pick Form1.List1 МФ-150\n") << ""
                                  << "error 1: Form1.List1 has no item \"МФ-150\"\n";
    QTest::newRow("unknown combo item") << QByteArray("pick Form1.Combo2 7\n") << ""
                                        << "error 1: Form1.Combo2 has no item \"7\"\n";
    QTest::newRow("disabled, after output")
        << QByteArray("print Form1.Label1\n# note\n\nclick Form1.Command3\nprint Form1.Label1\n")
        << "Form1.Label1=Скорость ветра\n"
        << "error 4: Form1.Command3 is disabled\n";
    QTest::newRow("disabled frame") << QByteArray("set Form1.Text9 1\n") << ""
                                    << "error 1: Form1.Text9 is disabled\n";
    QTest::newRow("hidden") << QByteArray("set Form1.Text18 1\n") << ""
                            << "error 1: Form1.Text18 is hidden\n";
    QTest::newRow("hidden form") << QByteArray("click Form2.Command5\n") << ""
                                 << "error 1: Form2.Command5 is on a hidden form\n";
    // Command6 shows the form and Command7 hides it again, so the check has to look at the form's
    // state at the moment of the click, not at whether it was ever shown.
    QTest::newRow("form hidden again")
        << QByteArray("click Form1.Command6\r\nclick Form1.Command7\r\nclick Form2.Command5\r\n")
        << ""
        << "error 3: Form2.Command5 is on a hidden form\n";
    QTest::newRow("set on a button") << QByteArray("set Form1.Command4 x\n") << ""
                                     << "error 1: Form1.Command4 is not a text box or an "
                                        "editable combo box\n";
    QTest::newRow("set read-only") << QByteArray("set Form1.Text8 1\n") << ""
                                   << "error 1: Form1.Text8 is read-only\n";
    QTest::newRow("pick on a text box") << QByteArray("pick Form1.Text7 1\n") << ""
                                        << "error 1: Form1.Text7 is not a list box or a combo "
                                           "box\n";
    QTest::newRow("select a button") << QByteArray("select Form1.Command4\n") << ""
                                     << "error 1: Form1.Command4 is not an option button\n";
    QTest::newRow("click a plain label") << QByteArray("click Form1.Label1\n") << ""
                                         << "error 1: Form1.Label1 cannot be clicked\n";
    QTest::newRow("dblclick a text box") << QByteArray("dblclick Form1.Text7\n") << ""
                                         << "error 1: Form1.Text7 is not a list box\n";
    QTest::newRow("dblclick without a row") << QByteArray("dblclick Form1.List1\n") << ""
                                            << "error 1: Form1.List1 has no selected item\n";
    QTest::newRow("unknown verb") << QByteArray("type Form1.Text7 1\n") << ""
                                  << "error 1: unknown action \"type\"\n";
    QTest::newRow("verb in capitals") << QByteArray("Print Form1.Text7\n") << ""
                                      << "error 1: unknown action \"Print\"\n";
    QTest::newRow("missing control") << QByteArray("click\n") << ""
                                     << "error 1: click needs a control name\n";
    // The name of a set ends at the first blank, so with two blanks after the verb it is empty.
    // The verbs that take only a name read the whole rest of the line instead, as the rows with
    // blanks at a name's edge show.
    QTest::newRow("missing control after blank") << QByteArray("set  Form1.Text7 1\n") << ""
                                                 << "error 1: set needs a control name\n";
    QTest::newRow("caret without position") << QByteArray("caret\n") << ""
                                            << "error 1: caret needs a position (0, 1, 2, ...)\n";
    QTest::newRow("caret negative") << QByteArray("caret -1\n") << ""
                                    << "error 1: caret needs a position (0, 1, 2, ...)\n";
    // The position has to consist of digits alone: "2a" is not read as 2. A number that is merely
    // too large is accepted and cut to the text's length, as the table of scripts shows.
    QTest::newRow("caret not a number") << QByteArray("caret 2a\n") << ""
                                        << "error 1: caret needs a position (0, 1, 2, ...)\n";

    // What an error line echoes of its line: control characters visibly, blanks
    // at a name's edge in «», at most 200 characters of each text.
    // A file the reader cannot take as the text it was meant to be is refused at its line.
    QTest::newRow("CR line ends") << QByteArray("set Form1.Text7 1\rprint Form1.Text7\r") << ""
                                  << "error 1: the line holds a CR without LF (lines end with LF "
                                     "or CR LF)\n";
    QTest::newRow("CR line ends after LF lines")
        << QByteArray("print Form1.Label1\r\nprint Form1.Text7\rprint Form1.Text7\r\n")
        << "Form1.Label1=Скорость ветра\n"
        << "error 2: the line holds a CR without LF (lines end with LF or CR LF)\n";
    // The byte D2 opens a two-byte letter in UTF-8, but E5 cannot continue one, so Cyrillic text
    // in this code page is refused rather than set as wrong letters.
    QTest::newRow("Windows-1251 text")
        << QByteArray("print Form1.Label1\nset Form1.Text7 \xd2\xe5\xea\xf1\xf2\n")
        << "Form1.Label1=Скорость ветра\n"
        << "error 2: the line is not UTF-8 text\n";
    // D0 needs a second byte and meets the line end. The line is a comment, so the encoding is
    // checked even where the text would be skipped.
    QTest::newRow("UTF-8 cut inside a letter") << QByteArray("# \xd0\nprint Form1.Label1\n") << ""
                                               << "error 1: the line is not UTF-8 text\n";
    // These three bytes would encode U+D800, half of a surrogate pair, which UTF-8 does not allow.
    QTest::newRow("encoded surrogate") << QByteArray("set Form1.Text7 \xed\xa0\x80\n") << ""
                                       << "error 1: the line is not UTF-8 text\n";
    QTest::newRow("tab in a name") << QByteArray("click Form1.Text\t7\n") << ""
                                   << "error 1: Form1.Text\\t7 is unknown\n";
    // The length is given because a QByteArray made from a plain literal would end at the NUL. The
    // name must be echoed past it, with the NUL shown as \0 and xt7 after it.
    QTest::newRow("NUL does not cut the reason") << QByteArray("print Form1.Te\0xt7\n", 20) << ""
                                                 << "error 1: Form1.Te\\0xt7 is unknown\n";
    // Split after \x1b for the same reason as above: B is a hexadecimal digit.
    QTest::newRow("escape and DEL") << QByteArray(
                                           "print Form1.A\x1b"
                                           "B\x7f\n")
                                    << ""
                                    << "error 1: Form1.A\\x1bB\\x7f is unknown\n";
    QTest::newRow("control characters in an item and a verb")
        << QByteArray("pick Form1.List1 М\x01\t\n") << ""
        << "error 1: Form1.List1 has no item \"М\\x01\\t\"\n";
    // Only a blank ends the verb; a tab stays in it, so the whole line is taken as one unknown
    // action.
    QTest::newRow("verb with a tab") << QByteArray("print\tForm1.Text7\n") << ""
                                     << "error 1: unknown action \"print\\tForm1.Text7\"\n";
    // The quotes «» appear only for a blank at an edge, which nobody would see in the message
    // otherwise.
    QTest::newRow("trailing blank of a name") << QByteArray("click Form1.Command4 \n") << ""
                                              << "error 1: «Form1.Command4 » is unknown\n";
    QTest::newRow("leading blank of a name") << QByteArray("print  Form1.Text7\n") << ""
                                             << "error 1: « Form1.Text7» is unknown\n";
    // 200 of the 300 letters are kept and "…" marks the cut.
    QTest::newRow("long name") << "click " + QByteArray(300, 'n') + "\n"
                               << ""
                               << "error 1: " + QString(200, 'n') + "… is unknown\n";
    // 201 letters take 402 bytes in UTF-8, yet 200 whole letters are echoed: the limit counts
    // characters, not bytes.
    QTest::newRow("long item, Cyrillic")
        << "pick Form1.Combo2 " + QString(201, u'ж').toUtf8() + "\n"
        << ""
        << "error 1: Form1.Combo2 has no item \"" + QString(200, u'ж') + "…\"\n";
    // At the limit itself nothing is cut and no "…" is added.
    QTest::newRow("item of exactly 200 characters")
        << "pick Form1.Combo2 " + QByteArray(200, 'i') + "\n"
        << ""
        << "error 1: Form1.Combo2 has no item \"" + QString(200, 'i') + "\"\n";
    QTest::newRow("long verb") << QByteArray(250, 'v') + "\n"
                               << ""
                               << "error 1: unknown action \"" + QString(200, 'v') + "…\"\n";
    // The cut comes before the control characters are made visible: 200 of the 201 remain and take
    // 800 characters on the error line. Cutting afterwards would leave 50 and could split one in
    // the middle.
    QTest::newRow("long name of control characters")
        << "click " + QByteArray(201, '\x02') + "\n"
        << ""
        << "error 1: " + QString("\\x02").repeated(200) + "… is unknown\n";
    QTest::newRow("line over 1 MiB, after output")
        << "print Form1.Text7\n#" + QByteArray(1 << 20, 'x') + "\nprint Form1.Text7\n"
        << "Form1.Text7=\n"
        << "error 2: the line is longer than 1 MiB\n";
    // The limit also holds for a last line that the script's end closes instead of a line break.
    QTest::newRow("line over 1 MiB without a line break")
        << "set Form1.Text7 " + QByteArray(1 << 20, 'x') << ""
        << "error 1: the line is longer than 1 MiB\n";
}

void BatchTest::refusals() {
    QFETCH(QByteArray, script);
    QFETCH(QString, out);
    QFETCH(QString, err);
    compareResult(run(script), out, err, 2);
}

void BatchTest::withoutCaretControl() {
    // An empty name leaves the host without a caret control. The print still works, and only the
    // caret line is refused.
    compareResult(run("print Form1.Label1\ncaret 1\n", QString()),
                  QString("Form1.Label1=Скорость ветра\n"),
                  QString("error 2: this program has no caret control\n"), 2);
}

// As the desktop's event loop does: a script of many clicks does not keep what
// each click's handler left to be deleted later.
void BatchTest::whatAHandlerDeletesLaterGoesAfterItsLine() {
    int living = 0;
    int mostLiving = 0;
    const ScriptResult result = runScriptOn<FakeHost>(
        "click Form1.Leaver\nclick Form1.Leaver\nclick Form1.Leaver\n", [&](FakeHost& host) {
            QWidget* form = host.forms().form("Form1");
            auto* leaver = new QPushButton(form);
            // Scripts find the button by this name, as the part after "Form1.".
            leaver->setObjectName("Leaver");
            form->layout()->addWidget(leaver);
            // A child added to a window already shown stays hidden until it is shown itself, and a
            // hidden control refuses the click.
            leaver->show();
            QObject::connect(leaver, &QPushButton::clicked, [&] {
                // It has no parent, so only the deleteLater below removes it, and only once
                // deferred deletions are carried out.
                auto* left = new QObject;
                // The highest count is noted as each object is made. With deletion after every
                // line the count goes 1, 0, 1, 0, 1, 0 and the highest is 1; if deletion waited
                // for the end of the script it would reach 3.
                mostLiving = std::max(mostLiving, ++living);
                QObject::connect(left, &QObject::destroyed, [&] { --living; });
                left->deleteLater();
            });
        });
    compareResult(result, QString(), QString(), 0);
    QCOMPARE(mostLiving, 1);
    // The object left by the last click has to be gone too, although no further line follows it.
    QCOMPARE(living, 0);
}

// The fake forms are widgets in this very process, so a GUI application object has to exist before
// the first test runs.
QTEST_MAIN(BatchTest)
#include "batch_test.moc"
