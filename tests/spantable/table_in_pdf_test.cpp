// SPDX-License-Identifier: GPL-3.0-or-later
// The report as PDF holds the span table and its chart after the report's
// lines while the table was computed from the data as they stand.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "../pdfreport/poppler.h"
#include "calcform/calculation_menu.h"
#include "pdfreport/pdf_file.h"
#include "pdfreport/report_document.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

// Drives the span table through its widgets, then checks two stages of the report: the
// ReportDocument the program hands over and the PDF written from it. QtTest runs init and cleanup
// around each data row, so a value typed over in one row does not reach the next.
class TableInPdfTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theTableFollowsTheReportWhileCurrent_data();
    void theTableFollowsTheReportWhileCurrent();

private:
    std::unique_ptr<TarvikFixture> tarvik;
};

void TableInPdfTest::init() { tarvik = std::make_unique<TarvikFixture>(); }

void TableInPdfTest::cleanup() { endTarvik(tarvik); }

void TableInPdfTest::theTableFollowsTheReportWhileCurrent_data() {
    QTest::addColumn<bool>("computed");
    QTest::addColumn<QString>("field");  // typed over after "рассчитать"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inThePdf");

    QTest::newRow("computed, nothing changed since") << true << ""
                                                     << "" << true;
    QTest::newRow("never computed") << false << ""
                                    << "" << false;
    QTest::newRow("a design value changed since") << true << "Form1.Text8"
                                                  << "0,2" << false;
    // The table stays when the field ends with the text it had at the calculation, so it is the
    // value that counts and not the fact that the field was edited.
    QTest::newRow("a value typed back as it was") << true << "Form1.Text8"
                                                  << "0,16" << true;
    QTest::newRow("an input of the calculation form changed since") << true << "Form2.Text2"
                                                                    << "15" << false;
    QTest::newRow("a result typed over, which the table does not read") << true << "Form2.Text22"
                                                                        << "999" << true;
}

void TableInPdfTest::theTableFollowsTheReportWhileCurrent() {
    QFETCH(bool, computed);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, inThePdf);
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
    // The table window is opened and its radii are typed in the "never computed" row too, so there
    // only the missing press of the button keeps the table out.
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), QStringLiteral("прямая 1000 500"));
    if (computed) QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
    // Typed after the calculation on purpose: the same edit made before it would be part of the
    // computed data.
    if (!field.isEmpty()) typeOver(*tarvik->control<QLineEdit>(qPrintable(field)), typed);

    const pdfreport::ReportDocument document = tarvik->program->reportDocument();
    QCOMPARE(document.table.has_value(), inThePdf);
    QCOMPARE(!document.chart.isNull(), inThePdf);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("tarvik.pdf"));
    QCOMPARE(pdfreport::writePdf(document, pdf), std::nullopt);
    const QStringList lines = poppler::textLines(pdf);
    // The report's last line, then the table's caption, its header and its rows.
    QString lastReportLine;
    // Blank lines are passed over and runs of spaces collapsed, so the loop ends with a text that
    // can be looked up as one whole line.
    for (const std::string& line : document.lines)
        if (!QString::fromStdString(line).simplified().isEmpty())
            lastReportLine = QString::fromStdString(line).simplified();
    const qsizetype reportEnd = lines.indexOf(lastReportLine);
    QVERIFY2(reportEnd >= 0, qPrintable(lastReportLine));
    // Gives -1 when nothing matches, as indexOf does, so both kinds of lookup can be tested with
    // >= 0.
    const auto lineStarting = [&lines](const QString& start) {
        const auto found = std::ranges::find_if(
            lines, [&start](const QString& line) { return line.startsWith(start); });
        return found == lines.end() ? qsizetype{-1} : found - lines.begin();
    };
    const qsizetype caption = lines.indexOf(QStringLiteral("Таблица пролетов"));
    const qsizetype header = lineStarting(QStringLiteral("R кривой, м Tarvik без"));
    // Radius 500 is the last one typed. The match is at the line's start and includes the space,
    // so the row of 1000 does not answer to it.
    const qsizetype lastRow = lineStarting(QStringLiteral("500 "));
    QCOMPARE(caption >= 0, inThePdf);
    QCOMPARE(header >= 0, inThePdf);
    QCOMPARE(lastRow >= 0, inThePdf);
    // Order is compared only when the table is expected; otherwise the three positions are -1 and
    // reportEnd < caption could not hold.
    if (inThePdf) {
        QVERIFY(reportEnd < caption);
        QVERIFY(caption < header);
        QVERIFY(header < lastRow);
    }
}

QTEST_MAIN(TableInPdfTest)
#include "table_in_pdf_test.moc"
