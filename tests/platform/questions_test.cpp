// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/messages.h"

using platform::Answer;
using platform::Choice;

namespace {

// Answers the next question box, once it is shown, with `press`.
void whenAsked(std::function<void(QMessageBox&)> press) {
    // The timer is set before ask() blocks and fires in the box's event loop. The lambda holds a
    // copy of press because whenAsked() has returned by then.
    QTimer::singleShot(0, [press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Null both when no modal widget is up and when the modal widget is of another kind.
        QVERIFY(box);
        press(*box);
    });
}

// Compares the exact caption shown to the user and gives null when no button carries it, so the
// result must be checked before it is clicked.
QPushButton* buttonCaptioned(QMessageBox& box, const QString& caption) {
    for (QAbstractButton* button : box.buttons()) {
        if (button->text() == caption) return qobject_cast<QPushButton*>(button);
    }
    return nullptr;
}

}  // namespace

// The real question box, answered with the mouse and the keyboard.
class QuestionsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsAndCaptions_data();
    void buttonsAndCaptions();
    void eachButtonGivesItsAnswer_data();
    void eachButtonGivesItsAnswer();
    void enterPressesTheFirstAndEscapeTheLast_data();
    void enterPressesTheFirstAndEscapeTheLast();
    void withoutAnyoneToAskTheLastButtonAnswers();
};

void QuestionsTest::buttonsAndCaptions_data() {
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("save") << Choice::SaveDontSaveCancel
                          << QStringList{"Сохранить", "Не сохранять", "Отмена"};
    QTest::newRow("yes or no") << Choice::YesNo << QStringList{"Да", "Нет"};
}

void QuestionsTest::buttonsAndCaptions() {
    QFETCH(Choice, choice);
    QFETCH(QStringList, captions);
    QStringList shown;
    // The lambda runs while ask() is still blocked below, so its references to the locals are
    // valid.
    whenAsked([&](QMessageBox& box) {
        QCOMPARE(box.windowTitle(), QString("сообщение"));
        QCOMPARE(box.text(), QString("Сохранить изменения?"));
        QCOMPARE(box.icon(), QMessageBox::Question);
        for (QAbstractButton* button : box.buttons()) shown << button->text();
        // Closes the box; ask() waits until a button is pressed.
        box.escapeButton()->click();
    });
    platform::DesktopMessages messages;
    // The answer is ignored here; eachButtonGivesItsAnswer() covers it.
    messages.ask("сообщение", "Сохранить изменения?", choice);
    // Both lists are sorted so that the comparison does not depend on the order in which buttons()
    // returns the buttons.
    shown.sort();
    captions.sort();
    QCOMPARE(shown, captions);
}

// Each row presses one caption; together the five rows cover the captions of both choices.
void QuestionsTest::eachButtonGivesItsAnswer_data() {
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("Сохранить") << Choice::SaveDontSaveCancel << "Сохранить" << Answer::Save;
    QTest::newRow("Не сохранять") << Choice::SaveDontSaveCancel << "Не сохранять"
                                  << Answer::DontSave;
    QTest::newRow("Отмена") << Choice::SaveDontSaveCancel << "Отмена" << Answer::Cancel;
    QTest::newRow("Да") << Choice::YesNo << "Да" << Answer::Yes;
    QTest::newRow("Нет") << Choice::YesNo << "Нет" << Answer::No;
}

void QuestionsTest::eachButtonGivesItsAnswer() {
    QFETCH(Choice, choice);
    QFETCH(QString, caption);
    QFETCH(Answer, answer);
    whenAsked([caption](QMessageBox& box) {
        QPushButton* button = buttonCaptioned(box, caption);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    platform::DesktopMessages messages;
    QCOMPARE(messages.ask("сообщение", "?", choice), answer);
}

// First and last refer to the order of the captions in buttonsAndCaptions_data(): Сохранить and
// Отмена, Да and Нет.
void QuestionsTest::enterPressesTheFirstAndEscapeTheLast_data() {
    QTest::addColumn<Choice>("choice");
    QTest::addColumn<int>("key");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("save, Enter") << Choice::SaveDontSaveCancel << int(Qt::Key_Return)
                                 << Answer::Save;
    QTest::newRow("save, Escape") << Choice::SaveDontSaveCancel << int(Qt::Key_Escape)
                                  << Answer::Cancel;
    QTest::newRow("yes or no, Enter") << Choice::YesNo << int(Qt::Key_Return) << Answer::Yes;
    QTest::newRow("yes or no, Escape") << Choice::YesNo << int(Qt::Key_Escape) << Answer::No;
}

void QuestionsTest::enterPressesTheFirstAndEscapeTheLast() {
    QFETCH(Choice, choice);
    QFETCH(int, key);
    QFETCH(Answer, answer);
    // The key goes to the box and not to a button, so the box's own default and escape buttons
    // decide the answer.
    whenAsked([key](QMessageBox& box) { QTest::keyClick(&box, Qt::Key(key)); });
    platform::DesktopMessages messages;
    QCOMPARE(messages.ask("сообщение", "?", choice), answer);
}

void QuestionsTest::withoutAnyoneToAskTheLastButtonAnswers() {
    struct Silent : platform::Messages {
        // Overrides show() alone, so the ask() called below is the one inherited from
        // platform::Messages. It must answer without a user: Cancel for the three buttons, No for
        // the two.
        void show(const QString&, const QString&, platform::MessageIcon) override {}
    } silent;
    QCOMPARE(silent.ask("сообщение", "?", Choice::SaveDontSaveCancel), Answer::Cancel);
    QCOMPARE(silent.ask("сообщение", "?", Choice::YesNo), Answer::No);
}

QTEST_MAIN(QuestionsTest)
#include "questions_test.moc"
