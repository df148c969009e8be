// SPDX-License-Identifier: GPL-3.0-or-later
// Every cell of the span table against the real forms: the profile selected,
// the radius and the speed typed, the matching deflection row picked and the
// calculation form's four buttons pressed.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "calcform/calculation_menu.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

namespace {

// The support deflection row for a wind speed, m/s: "до 25м/с" up to 25 and so
// on, the last row above 40.
QString deflectionRowFor(double speed) {
    // The bounds are inclusive: 25 takes the first row, 28 the second, 31 the third and 36 the
    // last. A speed of 45 also ends there, as there is no higher row, and so would a NaN, for
    // which each comparison is false.
    if (speed <= 25) return QStringLiteral("до 25м/с");
    if (speed <= 30) return QStringLiteral("до 30м/с");
    if (speed <= 35) return QStringLiteral("до 35м/с");
    return QStringLiteral("до 40м/с");
}

double number(const QString& text) {
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // NaN marks a text that is no number, such as a message. It is unequal to itself and not
    // greater than anything, and the checks below use both properties.
    return ok ? value : qQNaN();
}

// What the forms show for one radius and speed; a failed step gives the text of its message.
struct FormsGive {
    // The four texts match columns 1 to 4 of a table computed without a list of speeds. With
    // speeds only the last two are compared.
    QString withoutMessenger;
    QString withMessenger;
    QString clearance;
    QString recommended;
};

}  // namespace

// Computes the table once, then walks its rows and works the real forms for each radius and speed,
// comparing text with text. computeTable gives the grid, formsGive the expected texts, and press
// reports how each step of the forms ended. A failed step counts as a result too: its message has
// to contain the short reason the cell shows. The data rows vary wires, radii, speeds and edits
// made before the calculation.
class TableOracleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyCellIsWhatTheFormsGive_data();
    void everyCellIsWhatTheFormsGive();

private:
    QTableWidget& computeTable(const QString& radii, const QString& speeds);
    // The message of the step, or nothing when it reached its end.
    std::optional<QString> press(const char* button);
    FormsGive formsGive(const QString& radius, const QString& speed);

    std::unique_ptr<TarvikFixture> tarvik;
};

void TableOracleTest::init() { tarvik = std::make_unique<TarvikFixture>(); }

void TableOracleTest::cleanup() { endTarvik(tarvik); }

// The calculation form has to be open already, since the table is reached through its menu. Empty
// speeds leave the table to the design's own speed.
QTableWidget& TableOracleTest::computeTable(const QString& radii, const QString& speeds) {
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), radii);
    typeOver(*tarvik->control<QLineEdit>("Table.Speeds"), speeds);
    QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
    return *tarvik->control<QTableWidget>("Table.Grid");
}

std::optional<QString> TableOracleTest::press(const char* button) {
    auto* control = tarvik->control(button);
    // A click on a disabled button does nothing and brings no message, so it would look like
    // success and an old result would be read. This text is no number and therefore counts as a
    // failure.
    if (!control->isEnabled()) return QStringLiteral("(disabled)");
    QTest::mouseClick(control, Qt::LeftButton);
    auto messages = tarvik->recorder.takeMessages();
    if (messages.empty()) return std::nullopt;
    // When a step brings several messages, the last one stands for its outcome.
    return messages.back().text;
}

// Takes the forms through one case and collects what they show. It changes the design as it goes,
// so each call sets the profile and, where given, the radius and speed anew instead of relying on
// the previous call.
FormsGive TableOracleTest::formsGive(const QString& radius, const QString& speed) {
    const bool straight = radius == QStringLiteral("прямая");
    const char* profile = straight ? "Form1.Option1" : "Form1.Option2";
    // Selecting the profile again applies its values, whatever was typed since.
    if (tarvik->selected(profile)) tarvik->click(straight ? "Form1.Option2" : "Form1.Option1");
    tarvik->click(profile);
    // Typed after the profile is selected, because the selection applies the profile's own values
    // and would replace a radius typed earlier. The straight has no radius to type.
    if (!straight) typeOver(*tarvik->control<QLineEdit>("Form1.Text7"), radius);
    // Without a speed the design's own speed and deflection row stay as they are. With one, both
    // are set together, because the row has to match the speed.
    if (!speed.isEmpty()) {
        typeOver(*tarvik->control<QLineEdit>("Form1.V"), speed);
        auto* deflections = tarvik->control<formkit::ListBox>("Form1.List2");
        deflections->pick(deflections->row(
            deflections->findItems(deflectionRowFor(number(speed)), Qt::MatchExactly).first()));
    }
    // Two chains of two steps. If the first step of a chain fails, the second is not pressed and
    // takes over its message. The chains do not stop each other: a failure in the ice loads leaves
    // both earlier results standing.
    const std::optional<QString> preliminary = press("Form2.Command2");
    const std::optional<QString> withMessenger =
        preliminary ? preliminary : press("Form2.Command3");
    const std::optional<QString> iceLoads = press("Form2.Command4");
    const std::optional<QString> check = iceLoads ? iceLoads : press("Form2.Command5");

    FormsGive given;
    // A message takes precedence over the field, which may still hold the result of an earlier
    // case.
    given.withoutMessenger = preliminary.value_or(tarvik->text("Form2.Text14"));
    given.withMessenger = withMessenger.value_or(tarvik->text("Form2.Text22"));
    given.clearance = check.value_or(tarvik->text("Form2.Text10"));
    // The recommended span needs both chains. When both fail, the message of the step with the
    // messenger is the one expected in the cell.
    if (withMessenger) {
        given.recommended = *withMessenger;
    } else if (check) {
        given.recommended = *check;
    } else {
        // "Выбрать 55,1 м но не более …"
        const QString verdict = tarvik->text("Form2.Label11");
        given.recommended = verdict.section(QLatin1Char(' '), 1, 1).chopped(1);
    }
    return given;
}

void TableOracleTest::everyCellIsWhatTheFormsGive_data() {
    QTest::addColumn<QString>("wires");
    QTest::addColumn<QString>("radii");
    QTest::addColumn<QString>("speeds");
    QTest::addColumn<QString>("failure");  // the reason shown where a radius fails
    // An option selected and a field typed over after the calculation form opened.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("straight and large radii, one wire") << "1"
                                                        << "прямая 3000 1500"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "";
    // Mixes both separators: the text has to come out as the three radii 600, 300 and 200.
    QTest::newRow("small radii, two wires") << "2"
                                            << "600;300 200"
                                            << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "";
    // Below the plausible range: marked, and computed all the same.
    QTest::newRow("radii below the plausible range") << "1"
                                                     << "50 0,0001 800"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "";
    QTest::newRow("a radius above the plausible range") << "2"
                                                        << "20000 прямая"
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "";
    QTest::newRow("several speeds, one wire") << "1"
                                              << "прямая 1000 400"
                                              << "25 30;35 40"
                                              << ""
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("a speed above 40 m/s, two wires") << "2"
                                                     << "прямая 700"
                                                     << "28 45"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "";
    // Two cells in each row show the reason, the span with the messenger and the recommended one,
    // which makes four for the two radii. The first span and the clearance remain numbers.
    QTest::newRow("the step with the messenger fails on a field, the check does not")
        << "1"
        << "прямая 500"
        << ""
        << "Не число в поле «hи, м»"
        << ""
        << "Form1.Text8"
        << "abc";
    // Here the clearance and the recommended span show the reason, again four cells for two radii,
    // while both spans from the earlier steps remain numbers.
    QTest::newRow("the ice loads fail on a field, the earlier steps do not")
        << "2"
        << "1000 прямая"
        << ""
        << "Не число в поле «расчетная величина стенки гололеда, мм»"
        << ""
        << "Form2.Text2"
        << "x";
    // No reason is expected, so each cell has to be a number: the listed speeds take the place of
    // the unreadable one in the design.
    QTest::newRow("a design speed that holds no number, typed over by the speeds") << "1"
                                                                                   << "прямая 600"
                                                                                   << "25 36"
                                                                                   << ""
                                                                                   << ""
                                                                                   << "Form1.V"
                                                                                   << "abc";
    QTest::newRow("a semi-compensated suspension") << "1"
                                                   << "прямая 2000 400"
                                                   << ""
                                                   << ""
                                                   << "Form1.Option12"
                                                   << "Form1.Text14"
                                                   << "1350";
    QTest::newRow("a semi-compensated suspension at several speeds") << "2"
                                                                     << "прямая 800"
                                                                     << "22 31"
                                                                     << ""
                                                                     << "Form1.Option12"
                                                                     << "Form1.Text14"
                                                                     << "1100";
}

void TableOracleTest::everyCellIsWhatTheFormsGive() {
    QFETCH(QString, wires);
    QFETCH(QString, radii);
    QFETCH(QString, speeds);
    QFETCH(QString, failure);
    QFETCH(QString, option);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    tarvik->pickWireCount(wires);
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    // The option is selected before the field is typed over, so the typed text is what stands when
    // the table is computed.
    if (!option.isEmpty()) tarvik->click(qPrintable(option));
    if (!field.isEmpty()) typeOver(*tarvik->control<QLineEdit>(qPrintable(field)), typed);
    // Results typed over on the calculation form are no input of the table.
    typeOver(*tarvik->control<QLineEdit>("Form2.Text22"), QStringLiteral("999"));
    typeOver(*tarvik->control<QLineEdit>("Form2.Text9"), QStringLiteral("1"));

    // Computed once, before formsGive starts to change the design. The cells are read in between
    // those changes, so the grid has to keep showing the first result.
    const QTableWidget& grid = computeTable(radii, speeds);
    // Empty parts are kept here, so a radius list in the data must not begin or end with a
    // separator.
    const QStringList radiusList = radii.split(QRegularExpression(QStringLiteral("[ ;]+")));
    // An empty text would split into one empty string; skipping empty parts makes it an empty
    // list, which the checks below take to mean the design's speed.
    const QStringList speedList =
        speeds.split(QRegularExpression(QStringLiteral("[ ;]+")), Qt::SkipEmptyParts);
    QCOMPARE(grid.rowCount(), radiusList.size());
    // Without speeds there are four result columns, with them the clearance and one for each
    // speed. Adding the radius in front and two columns at the end gives 7 columns without speeds
    // and 8 for "25 30;35 40".
    const int spanColumns = speedList.isEmpty() ? 4 : 1 + static_cast<int>(speedList.size());
    QCOMPARE(grid.columnCount(), 1 + spanColumns + 2);
    for (int s = 0; s < speedList.size(); ++s) {
        const QString header = grid.horizontalHeaderItem(2 + s)->text();
        QVERIFY2(header.contains(speedList[s]), qPrintable(header));
        // The star belongs to speeds strictly above 40: the column of 45 has it, the column of 40
        // does not.
        QCOMPARE(header.contains(QLatin1Char('*')), number(speedList[s]) > 40);
    }
    // The longest span allowed depends on the number of wires: 75 for two, 70 for one.
    const QString limit = wires == u"2" ? QStringLiteral("75") : QStringLiteral("70");

    const auto cell = [&grid](int row, int column) { return grid.item(row, column)->text(); };
    // A failing step's message holds the cell's short reason.
    int failedCells = 0;
    const auto expectCell = [&failure, &failedCells](const QString& actual, const QString& given) {
        // False only for NaN, so this separates a number the forms show from the message of a
        // failed step.
        if (number(given) == number(given)) {
            QCOMPARE(actual, given);
        } else {
            ++failedCells;
            // Has to come before the contains check below, because an empty reason is contained in
            // any message and would let an unexpected failure pass.
            QVERIFY2(!failure.isEmpty(), qPrintable(given));
            QCOMPARE(actual, failure);
            QVERIFY2(given.contains(failure), qPrintable(given));
        }
    };
    for (int r = 0; r < radiusList.size(); ++r) {
        const QString radius = radiusList[r];
        QCOMPARE(cell(r, 0), radius);
        bool over = false;
        if (speedList.isEmpty()) {
            const FormsGive given = formsGive(radius, {});
            expectCell(cell(r, 1), given.withoutMessenger);
            expectCell(cell(r, 2), given.withMessenger);
            expectCell(cell(r, 3), given.clearance);
            expectCell(cell(r, 4), given.recommended);
            // Strictly greater, so a span equal to the limit is not over it. A message gives NaN,
            // which compares false, so a failed cell leaves the row unmarked.
            over = number(given.recommended) > number(limit);
        } else {
            for (int s = 0; s < speedList.size(); ++s) {
                const FormsGive given = formsGive(radius, speedList[s]);
                // The table has a single clearance column however many speeds are listed, so it is
                // compared once, with what the forms give at the first speed.
                if (s == 0) expectCell(cell(r, 1), given.clearance);
                expectCell(cell(r, 2 + s), given.recommended);
                // One speed above the limit is enough to mark the whole row, and later speeds do
                // not take the mark back.
                over = over || number(given.recommended) > number(limit);
            }
        }
        // The last two columns are counted from the end because the number of speed columns before
        // them varies.
        QCOMPARE(cell(r, grid.columnCount() - 2), limit);
        QCOMPARE(cell(r, grid.columnCount() - 1), over ? QStringLiteral("да") : QString());
        for (int c = 0; c < grid.columnCount(); ++c)
            QVERIFY(!cell(r, c).contains(QLatin1Char(';')));
    }
    // A case with a reason shows it somewhere.
    QCOMPARE(failedCells > 0, !failure.isEmpty());
}

QTEST_MAIN(TableOracleTest)
#include "table_oracle_test.moc"
