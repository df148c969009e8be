// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "batch/batch.h"
#include "formkit/access.h"
#include "formkit/controls.h"

// A small program whose every event prints a message line, so that a script's
// output shows which events ran and in what order.
class FakeHost : public batch::Host {
public:
    // Each form gets its layout before a control is added, because add() goes through
    // parent.layout(), which is null until a layout is installed. Form1 is shown last, once its
    // controls exist; Form2 stays hidden until Command6 is clicked.
    explicit FakeHost(platform::Services& services) : services_(services) {
        form1_.setObjectName("Form1");
        form2_.setObjectName("Form2");
        new QVBoxLayout(&form1_);
        new QVBoxLayout(&form2_);
        buildForm1();
        add<QPushButton>(form2_, "Command5");
        forms_.add(form1_);
        forms_.add(form2_);
        form1_.show();
    }

    formkit::Forms& forms() override { return forms_; }

    // Answers names that are not controls. "Postfix" is a constant, while "Caret" reads the cursor
    // of txtExpression at the moment of the call: with the cursor after the third character it
    // gives "3". Another name gives nullopt.
    std::optional<QString> pseudoValue(const QString& name) const override {
        if (name == "Postfix") return QStringLiteral("1 2 +");
        if (name == "Caret") return QString::number(expression_->textCursor().position());
        return std::nullopt;
    }

    QString caretControl() const override { return caretControl_; }
    void setCaretControl(QString name) { caretControl_ = std::move(name); }

private:
    // The parent owns the new widget, so the returned pointer must not be deleted. Widget needs a
    // constructor taking just the parent, which is why the option buttons below are built by hand.
    template <typename Widget>
    Widget* add(QWidget& parent, const QString& name) {
        auto* widget = new Widget(&parent);
        widget->setObjectName(name);
        parent.layout()->addWidget(widget);
        return widget;
    }

    void say(const QString& title, const QString& text) {
        services_.messages.show(title, text, platform::MessageIcon::Information);
    }

    QPushButton* button(const QString& name, const QString& caption, void (FakeHost::*handler)()) {
        auto* command = add<QPushButton>(form1_, name);
        command->setText(caption);
        QObject::connect(command, &QPushButton::clicked, [this, handler] { (this->*handler)(); });
        return command;
    }

    void message() { say("сообщение", "не установленно\r\nодно из\nзначений\r"); }
    // QStringLiteral takes its length from the literal, so the text goes on past the \0;
    // converting from a plain char pointer would stop there.
    void controlsMessage() { say("сообщение", QStringLiteral("тип\t1\0\n\x1b[2J")); }
    // The message is requested after exit() returns, so the output shows what becomes of an event
    // that goes on after asking to exit.
    void exitAndTalk() {
        services_.exit();
        say("after", "exit");
    }
    void help() { services_.shell.open(services_.programFolder + "/Tarvik.hlp"); }
    void showForm2() { form2_.show(); }
    void hideForm2() { form2_.hide(); }

    void buildForm1() {
        add<QLineEdit>(form1_, "Text7");
        auto* combo = add<formkit::ComboBox>(form1_, "Combo2");
        // The text "3" stands at indexes 1 and 2, so the printed index tells which of the two was
        // picked. List1 repeats its first text at row 2 likewise.
        combo->addItems({"1", "3", "3"});
        QObject::connect(combo, &formkit::ComboBox::picked,
                         [this](int index) { say("Combo2", QString::number(index)); });

        auto* list = add<formkit::ListBox>(form1_, "List1");
        list->addItems({"МФ-85", "М-120", "МФ-85", "М 95 мм"});
        QObject::connect(list, &formkit::ListBox::picked,
                         [this](int row) { say("List1", QString::number(row)); });
        QObject::connect(list, &QListWidget::itemDoubleClicked,
                         [this](QListWidgetItem* item) { say("List1 double", item->text()); });

        // The handler captures `name` by value, since the loop variable is gone when the button is
        // selected.
        for (const QString name : {"Option1", "Option2"}) {
            auto* option = new formkit::OptionButton(name, &form1_);
            option->setObjectName(name);
            form1_.layout()->addWidget(option);
            QObject::connect(option, &formkit::OptionButton::selected,
                             [this, name] { say(name, "selected"); });
        }

        button("Command4", "вычислить", &FakeHost::message);
        button("Command3", "?", &FakeHost::message)->setEnabled(false);
        button("Command1", "выход", &FakeHost::exitAndTalk);
        button("Command2", "помощь", &FakeHost::help);
        button("Command6", "далее", &FakeHost::showForm2);
        button("Command7", "назад", &FakeHost::hideForm2);
        button("Command9", "тип", &FakeHost::controlsMessage);

        // An explicitly hidden child stays hidden when its form is shown.
        add<QLineEdit>(form1_, "Text18")->hide();
        add<QLineEdit>(form1_, "Text8")->setReadOnly(true);
        auto* tip = add<QLineEdit>(form1_, "Text16");
        tip->setToolTip("При одном\nконтактном проводе");

        auto* frame = add<QGroupBox>(form1_, "Frame1");
        // The frame needs a layout of its own for add(). Disabling the frame also disables Text9
        // inside it.
        new QVBoxLayout(frame);
        add<QLineEdit>(*frame, "Text9");
        frame->setEnabled(false);

        auto* clickable = add<formkit::ClickLabel>(form1_, "Label5");
        clickable->setText("Postfix");
        QObject::connect(clickable, &formkit::ClickLabel::clicked,
                         [this] { say("Label5", "clicked"); });
        add<QLabel>(form1_, "Label1")->setText("Скорость ветра");

        // pseudoValue("Caret") dereferences this pointer, so it must be set before the constructor
        // ends.
        expression_ = add<QPlainTextEdit>(form1_, "txtExpression");
    }

    platform::Services& services_;
    formkit::Forms forms_;
    QWidget form1_;
    QWidget form2_;
    QPlainTextEdit* expression_ = nullptr;
    QString caretControl_ = "Form1.txtExpression";
};
