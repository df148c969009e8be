// SPDX-License-Identifier: GPL-3.0-or-later
// The span table opened for the design-data form's menu: first what
// "вычислить" does, then the table as the calculation form's menu opens it.
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "calcform/calculation_form.h"
#include "spantable/window/open_table.h"
#include "spantable/window/table_window.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

namespace {

// Brings the program to one of five starting states and asks it for the span table straight from
// the design data. For a row that must be refused, the calculate button is clicked first and its
// message kept, and openSpanTable must then give the same one. Otherwise the table and the
// calculation form must both be visible. The fixture is rebuilt for each row.
enum class Before {
    Nothing,
    DesignData,
    CalculationFormOpen,
    CurveWithoutRadius,
    OpenThenCurveWithoutRadius
};

}  // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Before)

class OpenFromDesignFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checksAsCalculateThenOpensTheTable_data();
    void checksAsCalculateThenOpensTheTable();

private:
    // The table is looked up through the calculation form, so without that form the answer is
    // null.
    spantable::TableWindow* tableWindow() const {
        calcform::CalculationForm* form = tarvik->program->calculationForm();
        return form == nullptr ? nullptr : spantable::tableWindowOf(*form);
    }

    std::unique_ptr<TarvikFixture> tarvik;
};

void OpenFromDesignFormTest::init() { tarvik = std::make_unique<TarvikFixture>(); }

void OpenFromDesignFormTest::cleanup() { endTarvik(tarvik); }

void OpenFromDesignFormTest::checksAsCalculateThenOpensTheTable_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<bool>("opens");

    QTest::newRow("the design data are missing") << Before::Nothing << false;
    QTest::newRow("the design data are complete") << Before::DesignData << true;
    QTest::newRow("the calculation form open already") << Before::CalculationFormOpen << true;
    QTest::newRow("a curve without its radius") << Before::CurveWithoutRadius << false;
    QTest::newRow("the calculation form open, then a curve without its radius")
        << Before::OpenThenCurveWithoutRadius << false;
}

void OpenFromDesignFormTest::checksAsCalculateThenOpensTheTable() {
    QFETCH(Before, before);
    QFETCH(bool, opens);
    if (before != Before::Nothing) tarvik->pickDesignData();
    // The form is opened while the data are complete; choosing the curve afterwards leaves it open
    // over data that no longer pass.
    if (before == Before::CalculationFormOpen || before == Before::OpenThenCurveWithoutRadius)
        tarvik->openCalculationForm();
    if (before == Before::CurveWithoutRadius || before == Before::OpenThenCurveWithoutRadius)
        tarvik->click("Form1.Option2");
    const bool calculationFormBefore = tarvik->program->calculationForm() != nullptr;

    // What "вычислить" itself says, when it refuses.
    std::vector<testing_services::ShownMessage> refusal;
    if (!opens) {
        tarvik->click("Form1.Command4");
        // Taking the messages empties the recorder, so the later take holds only what
        // openSpanTable said.
        refusal = tarvik->recorder.takeMessages();
        QCOMPARE(refusal.size(), std::size_t{1});
    }

    tarvik->program->openSpanTable();
    const auto messages = tarvik->recorder.takeMessages();
    // Rows that open have no refusal, so 0 messages are expected there; equal sizes also keep
    // refusal[i] in range.
    QCOMPARE(messages.size(), refusal.size());
    for (std::size_t i = 0; i < messages.size(); ++i) {
        QCOMPARE(messages[i].title, refusal[i].title);
        QCOMPARE(messages[i].text, refusal[i].text);
    }
    // A refusal opens no calculation form but closes none either: in the last row one was open
    // before and must remain.
    QCOMPARE(tarvik->program->calculationForm() != nullptr, opens || calculationFormBefore);
    spantable::TableWindow* window = tableWindow();
    QCOMPARE(window != nullptr && window->isVisible(), opens);
    if (opens) QVERIFY(tarvik->program->calculationForm()->isVisible());
}

QTEST_MAIN(OpenFromDesignFormTest)
#include "open_from_design_form_test.moc"
