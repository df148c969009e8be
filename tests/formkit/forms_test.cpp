// SPDX-License-Identifier: GPL-3.0-or-later
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "formkit/access.h"
#include "formkit/controls.h"

using formkit::ComboBox;
using formkit::Forms;
using formkit::ListBox;
using formkit::OptionButton;

namespace {

// Records each message together with a field's text at the moment it is shown.
template <typename Widget>
Widget* add(QWidget& parent, const QString& name) {
    // The parent passed to the constructor owns the widget, so the returned pointer is good until
    // the parent or the widget itself is deleted.
    auto* widget = new Widget(&parent);
    // The object name is what a control is looked up by: in "Form1.Text7" it is the part after the
    // dot.
    widget->setObjectName(name);
    // A parent without a layout, such as Form2, still holds the widget as its child and only its
    // placing is left out.
    if (parent.layout()) parent.layout()->addWidget(widget);
    return widget;
}

}  // namespace

// Checks how formkit::Forms finds controls by name, reads them and applies writes to them, on two
// small forms built from real widgets. QtTest runs the private slots as tests, with init() before
// and cleanup() after each one. A slot with a _data companion runs once per row, so each row also
// starts from fresh forms.
class FormsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namesResolve_data();
    void namesResolve();
    void aDeletedFormIsGone();
    void controlsAreFoundAsTheFormHoldsThemNow();
    void textsAreWhatTheReaderSees();
    void textWritesReachEveryKindOfControl();
    void comboTextIsTheEditTextAndRaisesNothing();
    void enabledSwitchesTheFieldBackground_data();
    void enabledSwitchesTheFieldBackground();
    void visibleToolTipAndFocus();
    void selectedRaisesTheOptionsEvent();
    void aWriteToAnUnknownControlIsSkipped();

private:
    // The fixture owns the forms; forms_ is only given references to them.
    std::unique_ptr<QWidget> form1_;
    std::unique_ptr<QWidget> form2_;
    std::unique_ptr<Forms> forms_;
};

void FormsTest::init() {
    form1_ = std::make_unique<QWidget>();
    form1_->setObjectName("Form1");
    // A layout constructed with a widget installs itself there, which lets add() place the
    // controls that follow.
    new QVBoxLayout(form1_.get());
    add<QLineEdit>(*form1_, "Text7");
    auto* combo = add<ComboBox>(*form1_, "Combo2");
    combo->addItems({"1", "3"});
    // Starts the combo box with an empty edit text, whatever adding the items has selected.
    combo->setEditText(QString());
    add<QLabel>(*form1_, "Label23");
    add<QPushButton>(*form1_, "Command4")->setText("вычислить");
    auto* frame = add<QGroupBox>(*form1_, "Frame2");
    frame->setTitle("Скорость ветра");
    new QVBoxLayout(frame);
    // The options are created without a parent; adding them to the frame's layout makes them
    // children of the frame. Being siblings is what lets Qt treat auto-exclusive buttons as one
    // group.
    frame->layout()->addWidget(new OptionButton("прямая"));
    frame->layout()->addWidget(new OptionButton("кривая"));
    frame->layout()->itemAt(0)->widget()->setObjectName("Option1");
    frame->layout()->itemAt(1)->widget()->setObjectName("Option2");
    // This one goes into the frame, not the form, so finding "Form1.List1" takes a search below
    // the form's direct children.
    auto* list = add<ListBox>(*frame, "List1");
    list->addItems({"МФ-85", "МФ-100"});
    add<QPlainTextEdit>(*form1_, "Text18");

    form2_ = std::make_unique<QWidget>();
    form2_->setObjectName("Form2");
    add<QLineEdit>(*form2_, "Text13");
    // The parentheses are part of the object name itself; a lookup must take "Text2(4)" whole.
    add<QLineEdit>(*form2_, "Text2(4)");

    // Form2 is the default form: a name with no form before it, such as "Text13", is looked for
    // there.
    forms_ = std::make_unique<Forms>("Form2");
    forms_->add(*form1_);
    forms_->add(*form2_);
    // Form1 has to be on screen because isVisible() holds only for a widget whose ancestors are
    // shown too. Form2 stays hidden.
    form1_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form1_.get()));
}

void FormsTest::cleanup() {
    // forms_ goes before the forms it refers to. A test may already have deleted form2_, and
    // resetting an empty pointer does nothing.
    forms_.reset();
    form2_.reset();
    form1_.reset();
}

// An empty control column means that the name must resolve to nothing.
void FormsTest::namesResolve_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("control");
    QTest::newRow("qualified") << "Form1.Text7"
                               << "Form1"
                               << "Text7";
    QTest::newRow("inside a frame") << "Form1.Option2"
                                    << "Form1"
                                    << "Option2";
    QTest::newRow("list in a frame") << "Form1.List1"
                                     << "Form1"
                                     << "List1";
    QTest::newRow("other form") << "Form2.Text13"
                                << "Form2"
                                << "Text13";
    QTest::newRow("default form") << "Text13"
                                  << "Form2"
                                  << "Text13";
    QTest::newRow("array element") << "Text2(4)"
                                   << "Form2"
                                   << "Text2(4)";
    // Text7 exists in Form1 only, so a name without a form must not fall back to the other forms.
    QTest::newRow("not in the default form") << "Text7"
                                             << ""
                                             << "";
    QTest::newRow("wrong form") << "Form2.Text7"
                                << ""
                                << "";
    QTest::newRow("unknown form") << "Form3.Text7"
                                  << ""
                                  << "";
    QTest::newRow("unknown control") << "Form1.Text99"
                                     << ""
                                     << "";
    QTest::newRow("form without control") << "Form1."
                                          << ""
                                          << "";
    // A form with this name exists, but a form is not a control of its own.
    QTest::newRow("form name alone") << "Form1"
                                     << ""
                                     << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void FormsTest::namesResolve() {
    QFETCH(QString, name);
    QFETCH(QString, form);
    QFETCH(QString, control);
    const QWidget* found = forms_->control(name.toStdString());
    if (control.isEmpty()) {
        QCOMPARE(found, nullptr);
        return;
    }
    QVERIFY(found);
    QCOMPARE(found->objectName(), control);
    // window() climbs through any frames to the top-level widget, so Option2 inside Frame2 still
    // gives Form1.
    QCOMPARE(found->window(), forms_->form(form));
}

void FormsTest::aDeletedFormIsGone() {
    // The form dies while forms_ still has it added; the lookups must then give null, not a stale
    // pointer, and Form1 must stay reachable.
    form2_.reset();
    QCOMPARE(forms_->form("Form2"), nullptr);
    QCOMPARE(forms_->control("Form2.Text13"), nullptr);
    QVERIFY(forms_->control("Form1.Text7"));
}

// The controls a form holds when it is added are known at once; whatever changes
// later is found as a search through the form would find it.
void FormsTest::controlsAreFoundAsTheFormHoldsThemNow() {
    QWidget form;
    form.setObjectName("Form3");
    // The search looks at a form's own controls before those inside its frames.
    auto* frame = add<QGroupBox>(form, "Frame1");
    // The three twins are created in the order nested, direct, nested, so neither the first nor
    // the last created is the one expected.
    add<QLineEdit>(*frame, "Twin");
    add<QLineEdit>(form, "Twin");
    add<QLineEdit>(*add<QGroupBox>(form, "Frame2"), "Twin");
    auto* gone = add<QLineEdit>(form, "Text1");
    Forms forms;
    forms.add(form);

    // The expected twin comes from Qt's own findChild(), which ties the lookup to Qt's search
    // order.
    QCOMPARE(forms.control("Form3.Twin"), form.findChild<QWidget*>("Twin"));
    QCOMPARE(forms.control("Form3.Frame1"), frame);
    delete gone;
    QCOMPARE(forms.control("Form3.Text1"), nullptr);
    // The name returns on a new widget in another place, inside Frame1, so an answer remembered
    // from the deleted one would be wrong.
    auto* again = add<QLineEdit>(*frame, "Text1");
    QCOMPARE(forms.control("Form3.Text1"), again);
    auto* later = add<QLineEdit>(form, "Text2");
    QCOMPARE(forms.control("Form3.Text2"), later);
}

void FormsTest::textsAreWhatTheReaderSees() {
    QCOMPARE(forms_->text("Form1.Command4"), "вычислить");
    QCOMPARE(forms_->text("Form1.Frame2"), "Скорость ветра");
    // The list has two items but no current one, and its text is that of the current item.
    QCOMPARE(forms_->text("Form1.List1"), "");
    // Checks the option through its Qt property instead of apply(), so selected() has to read the
    // state of the widget itself.
    forms_->control("Form1.Option2")->setProperty("checked", true);
    QVERIFY(forms_->selected("Form1.Option2"));
    QVERIFY(!forms_->selected("Form1.Option1"));
    // Asking a text box whether it is selected gives false.
    QVERIFY(!forms_->selected("Form1.Text7"));
    // The expected warning must be announced before the call that prints it; if it never comes,
    // the test fails.
    QTest::ignoreMessage(QtWarningMsg, "formkit: no control Form1.Text99 to read");
    QCOMPARE(forms_->text("Form1.Text99"), "");
}

void FormsTest::textWritesReachEveryKindOfControl() {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Form1.Text7", "0,3"},    {"Form1.Label23", "+"},  {"Form1.Command4", "назад"},
        {"Form1.Frame2", "Ветер"}, {"Form1.Text18", "1,5"}, {"Form1.List1", "МФ-100"},
        {"Form2.Text13", "-0,25"}, {"Text2(4)", "12"},
    };
    // The writes go out as one batch and are read back only afterwards, so a write landing on the
    // wrong control would show.
    fields::Writes writes;
    for (const auto& [control, text] : texts) writes.push_back(fields::setText(control, text));
    forms_->apply(writes);
    for (const auto& [control, text] : texts) QCOMPARE(forms_->text(control), text);

    // "М-120" is not among the items, so the write leaves nothing current, where "МФ-100" was
    // before.
    forms_->apply({fields::setText("Form1.List1", "М-120")});
    QCOMPARE(forms_->text("Form1.List1"), "");
}

void FormsTest::comboTextIsTheEditTextAndRaisesNothing() {
    auto* combo = qobject_cast<ComboBox*>(forms_->control("Form1.Combo2"));
    QSignalSpy picked(combo, &ComboBox::picked);
    // "3" is one of the items and "27" is not; both must become the edit text, and neither may
    // count as a pick by the user.
    forms_->apply({fields::setText("Form1.Combo2", "3")});
    forms_->apply({fields::setText("Form1.Combo2", "27")});
    QCOMPARE(combo->currentText(), "27");
    QCOMPARE(forms_->text("Form1.Combo2"), "27");
    QCOMPARE(picked.count(), 0);
}

void FormsTest::enabledSwitchesTheFieldBackground_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("text box") << "Form1.Text7";
    QTest::newRow("combo box") << "Form1.Combo2";
    QTest::newRow("list box") << "Form1.List1";
    QTest::newRow("multi-line text box") << "Form1.Text18";
}

void FormsTest::enabledSwitchesTheFieldBackground() {
    QFETCH(QString, control);
    QWidget* field = forms_->control(control.toStdString());
    forms_->apply({fields::setEnabled(control.toStdString(), false)});
    QVERIFY(!field->isEnabled());
    // A palette keeps a colour for each state, so the grey is looked up in the Disabled group and
    // the white below in the Active one.
    QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base), QColor("#F0F0F0"));
    forms_->apply({fields::setEnabled(control.toStdString(), true)});
    QVERIFY(field->isEnabled());
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
}

void FormsTest::visibleToolTipAndFocus() {
    QWidget* combo = forms_->control("Form1.Combo2");
    QWidget* text = forms_->control("Form1.Text7");
    // A copy taken before the write, since a disabled button must keep its palette: only the
    // fields change their background.
    const QPalette buttonPalette = forms_->control("Form1.Command4")->palette();
    forms_->apply({
        fields::setVisible("Form1.Combo2", false),
        fields::setToolTip("Form1.Combo2", "При одном контактном проводе"),
        fields::setEnabled("Form1.Command4", false),
        fields::setFocus("Form1.Text7"),
    });
    // isHidden() tells whether the widget itself was hidden, whatever the state of its ancestors.
    QVERIFY(combo->isHidden());
    QCOMPARE(combo->toolTip(), "При одном контактном проводе");
    QVERIFY(!forms_->control("Form1.Command4")->isEnabled());
    QCOMPARE(forms_->control("Form1.Command4")->palette(), buttonPalette);
    // focusWidget() gives the form's child that last took the focus, even when the window is not
    // the active one.
    QCOMPARE(form1_->focusWidget(), text);

    forms_->apply({fields::setVisible("Form1.Combo2", true)});
    QVERIFY(combo->isVisible());
}

void FormsTest::selectedRaisesTheOptionsEvent() {
    auto* straight = qobject_cast<OptionButton*>(forms_->control("Form1.Option1"));
    auto* curve = qobject_cast<OptionButton*>(forms_->control("Form1.Option2"));
    QSignalSpy straightSelected(straight, &OptionButton::selected);
    QSignalSpy curveSelected(curve, &OptionButton::selected);

    // A write that selects an option raises its event, unlike a text write to the combo box.
    forms_->apply({fields::setSelected("Form1.Option1", true)});
    QCOMPARE(straightSelected.count(), 1);
    forms_->apply({fields::setSelected("Form1.Option2", true)});
    QCOMPARE(curveSelected.count(), 1);
    QVERIFY(!forms_->selected("Form1.Option1"));

    // Qt does not let setChecked(false) clear the checked button of an auto-exclusive group, so
    // this case needs more than a plain uncheck. The option must still be auto-exclusive
    // afterwards, and the total of 2 shows that clearing raises no event.
    forms_->apply({fields::setSelected("Form1.Option2", false)});
    QVERIFY(!forms_->selected("Form1.Option2"));
    QVERIFY(curve->autoExclusive());
    QCOMPARE(straightSelected.count() + curveSelected.count(), 2);
}

void FormsTest::aWriteToAnUnknownControlIsSkipped() {
#ifndef QT_NO_DEBUG
    QSKIP("a write to an unknown control asserts in a debug build");
#endif
    QTest::ignoreMessage(QtWarningMsg, "formkit: no control Form1.Text99 to write");
    // The unknown control comes first in the batch, so the known one after it shows that the rest
    // is still applied.
    forms_->apply({fields::setText("Form1.Text99", "1"), fields::setText("Form1.Text7", "2")});
    QCOMPARE(forms_->text("Form1.Text7"), "2");
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FormsTest)
#include "forms_test.moc"
