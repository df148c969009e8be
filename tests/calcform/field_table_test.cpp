// SPDX-License-Identifier: GPL-3.0-or-later
#include "fields/field_table.h"

#include <QAbstractButton>
#include <QtTest>

#include "support/own_warnings.h"
#include "support/tarvik_fixture.h"

// Every entry of the table of fields names a control of the real forms, and the
// caption the table gives is the one its label or frame shows.
class FieldTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { testing_warnings::failOnOwnWarnings(); }
    void everyEntryIsAControlOfItsForm();
    void captionsAreTheOnesShown();
    void alternativeCaptionsAreShownWithTheirOption();
    void designFieldsStartWithTheirInitialText();
    void namesCarryTheirForm();
};

namespace {

// A string_view need not end in a null character, so the length is passed along; the bytes are
// read as UTF-8 because the captions are Cyrillic.
QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Makes a null-terminated copy for calls that take a C string. The pointer from c_str() is valid
// only until the end of the expression that uses it.
std::string name(fields::ControlName control) { return std::string(control); }

}  // namespace

// The table covers both forms, so the calculation form is opened before its controls are looked
// up.
void FieldTableTest::everyEntryIsAControlOfItsForm() {
    TarvikFixture tarvik;
    tarvik.pickDesignData();
    tarvik.openCalculationForm();
    for (const fields::Field& field : fields::allFields()) {
        QVERIFY2(tarvik.program->forms().control(field.control) != nullptr,
                 name(field.control).c_str());
    }
}

void FieldTableTest::captionsAreTheOnesShown() {
    TarvikFixture tarvik;
    tarvik.pickDesignData();
    tarvik.openCalculationForm();
    for (const fields::Field& field : fields::allFields()) {
        // An entry without a caption control has nothing on screen to compare with.
        if (field.captionControl.empty()) continue;
        QCOMPARE(tarvik.text(name(field.captionControl).c_str()), qt(field.caption));
    }
}

void FieldTableTest::alternativeCaptionsAreShownWithTheirOption() {
    TarvikFixture tarvik;
    int alternatives = 0;
    for (const fields::Field& field : fields::allFields()) {
        if (field.alternativeOption.empty()) continue;
        auto* option = tarvik.control<QAbstractButton>(name(field.alternativeOption).c_str());
        // A real click rather than setChecked(), so the option must be visible and enabled for its
        // caption to change.
        QTest::mouseClick(option, Qt::LeftButton);
        QVERIFY(option->isChecked());
        QCOMPARE(tarvik.text(name(field.captionControl).c_str()), qt(field.alternativeCaption));
        ++alternatives;
    }
    // The count keeps the test from passing on a table where no entry has an alternative and the
    // loop checks nothing.
    QCOMPARE(alternatives, 3);  // К/То of both wires, Тв
}

// Runs on a fresh fixture without picking any data first, since that could replace the initial
// texts.
void FieldTableTest::designFieldsStartWithTheirInitialText() {
    TarvikFixture tarvik;
    for (const fields::Field& field : fields::allFields()) {
        if (field.role != fields::Role::DesignInput) continue;
        QCOMPARE(tarvik.text(name(field.control).c_str()), qt(field.initialText));
    }
}

void FieldTableTest::namesCarryTheirForm() {
    for (const fields::Field& field : fields::allFields()) {
        const std::string_view form = fields::formName(field.control);
        QVERIFY2(form == "Form1" || form == "Form2", name(field.control).c_str());
        // The role decides the form: a design input must be on Form1, an entry of any other role
        // on Form2.
        QVERIFY(field.role == fields::Role::DesignInput ? form == "Form1" : form == "Form2");
        // Compares addresses, so looking up a name must lead back to this very entry; if two
        // entries shared a control name, one of them would fail.
        QCOMPARE(fields::findField(field.control), &field);
    }
}

QTEST_MAIN(FieldTableTest)
#include "field_table_test.moc"
