// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "question_host.h"
#include "script_run.h"

namespace {

// Each call builds its own session and host, so no row sees a question left over from another.
ScriptResult run(const QByteArray& script) { return runScriptOn<QuestionHost>(script); }

}  // namespace

// Questions in a script: each is answered by the line after the one that
// asked it; a question left unanswered is answered with its last button.
class QuestionsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls a slot ending in _data first to fill the table, then runs the slot of the same
    // name once for each row.
    void answered_data();
    void answered();
    void refused_data();
    void refused();
};

void QuestionsTest::answered_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("out");

    // The row's name, the script line and the expected answer all come from the same caption, so
    // the three buttons of Command1 share one pattern.
    for (const char* button : {"Сохранить", "Не сохранять", "Отмена"}) {
        QTest::newRow(button) << QByteArray("click Form1.Command1\nanswer ") + button + "\n"
                              << QString(
                                     "question сообщение: Сохранить изменения?\n"
                                     "message ответ: %1\n")
                                     .arg(button);
    }
    QTest::newRow("Да") << QByteArray("click Form1.Command2\nanswer Да\n")
                        << "question сообщение: Записать отчет?\nmessage ответ: Да\n";
    // The CR must count as part of the line end. If it stayed in the caption, the answer would not
    // match "Нет", just as a trailing blank does not match below.
    QTest::newRow("Нет, CRLF") << QByteArray("click Form1.Command2\r\nanswer Нет\r\n")
                               << "question сообщение: Записать отчет?\nmessage ответ: Нет\n";
    QTest::newRow("two questions of one action, then more")
        << QByteArray(
               "click Form1.Command3\nanswer Не сохранять\nanswer Да\n"
               "click Form1.Command2\nanswer Нет\n")
        << "question сообщение: Сохранить изменения?\nmessage ответ: Не сохранять\n"
           "question сообщение: Записать отчет?\nmessage ответ: Да\n"
           "question сообщение: Записать отчет?\nmessage ответ: Нет\n";
}

// A fully answered script leaves the error stream empty and ends with status 0.
void QuestionsTest::answered() {
    QFETCH(QByteArray, script);
    QFETCH(QString, out);
    compareResult(run(script), out, QString(), 0);
}

// In these rows the error stops the script, but the output still holds an answer where a question
// was asked: the pending question gets its last button, so the host's handler can finish and show
// its message.
void QuestionsTest::refused_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString saveAsked = "question сообщение: Сохранить изменения?\n";
    // "Отмена" is the last of Command1's three buttons; for the yes-or-no question of Command2 the
    // last one is "Нет".
    const QString cancelled = "message ответ: Отмена\n";
    QTest::newRow("next line is another action")
        << QByteArray("click Form1.Command1\nclick Form1.Command2\n") << saveAsked + cancelled
        << "error 2: the question \"Сохранить изменения?\" needs \"answer BUTTON\" on the next "
           "line\n";
    QTest::newRow("next line is blank")
        << QByteArray("click Form1.Command1\n\nanswer Сохранить\n") << saveAsked + cancelled
        << "error 2: the question \"Сохранить изменения?\" needs \"answer BUTTON\" on the next "
           "line\n";
    QTest::newRow("next line is a comment")
        << QByteArray("click Form1.Command1\n# save\nanswer Сохранить\n") << saveAsked + cancelled
        << "error 2: the question \"Сохранить изменения?\" needs \"answer BUTTON\" on the next "
           "line\n";
    QTest::newRow("script ends")
        << QByteArray("click Form1.Command1\n") << saveAsked + cancelled
        << "error 1: the question \"Сохранить изменения?\" needs \"answer BUTTON\" on the next "
           "line\n";
    // "Да" is a caption of the other kind of question; the error lists the captions this one
    // accepts.
    QTest::newRow("unknown button")
        << QByteArray("click Form1.Command1\nanswer Да\n") << saveAsked + cancelled
        << "error 2: the question \"Сохранить изменения?\" has no button \"Да\" (it has "
           "\"Сохранить\", \"Не сохранять\", \"Отмена\")\n";
    // Captions are compared with regard to case.
    QTest::newRow("button in other case")
        << QByteArray("click Form1.Command2\nanswer да\n")
        << "question сообщение: Записать отчет?\nmessage ответ: Нет\n"
        << "error 2: the question \"Записать отчет?\" has no button \"да\" (it has \"Да\", "
           "\"Нет\")\n";
    // The blank after the caption is kept and shown inside the quotes of the error.
    QTest::newRow("button with a trailing blank")
        << QByteArray("click Form1.Command2\nanswer Да \n")
        << "question сообщение: Записать отчет?\nmessage ответ: Нет\n"
        << "error 2: the question \"Записать отчет?\" has no button \"Да \" (it has \"Да\", "
           "\"Нет\")\n";
    QTest::newRow("answer without a caption")
        << QByteArray("click Form1.Command2\nanswer\n")
        << "question сообщение: Записать отчет?\nmessage ответ: Нет\n"
        << "error 2: answer needs a button's caption\n";
    QTest::newRow("second question unanswered, third not asked on")
        << QByteArray("click Form1.Command3\nanswer Сохранить\nprint Form1.Command3\n")
        << saveAsked +
               "message ответ: Сохранить\n"
               "question сообщение: Записать отчет?\nmessage ответ: Нет\n"
        << "error 3: the question \"Записать отчет?\" needs \"answer BUTTON\" on the next "
           "line\n";
    QTest::newRow("answer with no question") << QByteArray("answer Сохранить\n") << ""
                                             << "error 1: answer without a question\n";
    QTest::newRow("answer twice") << QByteArray("click Form1.Command2\nanswer Да\nanswer Да\n")
                                  << "question сообщение: Записать отчет?\nmessage ответ: Да\n"
                                  << "error 3: answer without a question\n";
}

// Each refusal ends with status 2, whichever line the error names.
void QuestionsTest::refused() {
    QFETCH(QByteArray, script);
    QFETCH(QString, out);
    QFETCH(QString, err);
    compareResult(run(script), out, err, 2);
}

QTEST_MAIN(QuestionsTest)
#include "questions_test.moc"
