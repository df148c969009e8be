// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/outcome_message.h"

#include <QLineEdit>
#include <QtTest>

#include "support/own_warnings.h"

// An outcome's writes come first, then its message in Tarvik's box.
class OutcomeMessageTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function.
    void init() { testing_warnings::failOnOwnWarnings(); }
    void writesComeBeforeTheMessage();
};

namespace {

class RecordingMessages : public platform::Messages {
public:
    explicit RecordingMessages(const formkit::Forms& forms) : forms_(forms) {}
    void show(const QString& title, const QString& text, platform::MessageIcon icon) override {
        // The field's text is read at the moment the message is shown. That is what proves the
        // order: a write made after the message would leave the older text here.
        shown.append({title, text, icon, forms_.text("Form1.Text7")});
    }
    struct Shown {
        QString title;
        QString text;
        platform::MessageIcon icon;
        std::string text7;
    };
    QList<Shown> shown;

private:
    // A reference, so the forms must outlive this object; the test declares them first.
    const formkit::Forms& forms_;
};

}  // namespace

void OutcomeMessageTest::writesComeBeforeTheMessage() {
    QWidget form1;
    form1.setObjectName("Form1");
    (new QLineEdit(&form1))->setObjectName("Text7");
    formkit::Forms forms;
    forms.add(form1);
    RecordingMessages messages(forms);

    // One write and one missing value, so one message is due.
    common::applyOutcome(
        forms, {{fields::setText("Form1.Text7", "5")}, fields::Missing::DesignValue}, messages);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].title, "сообщение");
    QCOMPARE(messages.shown[0].text, "не установленно одно из значений");
    QCOMPARE(messages.shown[0].icon, platform::MessageIcon::Information);
    // The message already found the new text in the field.
    QCOMPARE(messages.shown[0].text7, "5");

    // Without a missing value there is no message: the count stays at one, while the write still
    // reaches the field.
    common::applyOutcome(forms, {{fields::setText("Form1.Text7", "6")}, std::nullopt}, messages);
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(forms.text("Form1.Text7"), "6");
}

// This makes the QApplication that widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(OutcomeMessageTest)
#include "outcome_message_test.moc"
