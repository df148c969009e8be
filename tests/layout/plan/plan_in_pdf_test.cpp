// SPDX-License-Identifier: GPL-3.0-or-later
// The report's section of a support layout read back from the PDF file: the
// table of supports in order, its header on each of its pages and no stub of
// it on a page; the plan in strips on landscape pages, drawn, not pictured.
#include <QGuiApplication>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "../../pdfreport/poppler.h"
#include "hand_built.h"
#include "layout/cells.h"
#include "layout/plan/plan_export.h"
#include "layout/plan/plan_strips.h"
#include "numeric/conversions.h"
#include "pdfreport/document_painter.h"
#include "pdfreport/pdf_file.h"

namespace {

// The header as one line of text, its cells parted by single spaces, the form in which pageLines
// returns a table row.
const QString kHeader = QStringLiteral("№ пикет пролет, м");

// The pickets and spans of a support every 50 m, written out by hand.
QStringList expectedRows(int kilometres) {
    // The rows are worked out here without picketText, so a mistake there cannot hide in the
    // expectation. Five kilometres give 101 rows.
    QStringList rows;
    for (int place = 0, number = 1; place <= kilometres * 1000; place += 50, ++number) {
        // Metres past the picket are padded to two digits: 1250 becomes ПК12+50,00 and 1200
        // becomes ПК12+00,00.
        const QString picket =
            QStringLiteral("ПК%1+%2,00").arg(place / 100).arg(place % 100, 2, 10, QLatin1Char('0'));
        // A span belongs to the support it starts from, so the last support has none and its row
        // ends with the picket.
        rows << (place < kilometres * 1000 ? QStringLiteral("%1 %2 50").arg(number).arg(picket)
                                           : QStringLiteral("%1 %2").arg(number).arg(picket));
    }
    return rows;
}

// The table's rows come from the haul and the strips from the scene; both must be of the same
// layout, which is not checked here.
pdfreport::ReportDocument documentWithPlan(const layout::plan::PlanScene& scene,
                                           const layout::Layout& haul) {
    pdfreport::ReportDocument document;
    document.title = QStringLiteral("Расчет длины пролета Tarvik");
    document.date = QDate(2027, 1, 1);
    document.lines = {"Исходные данные"};
    pdfreport::PlanSection section;
    section.caption = QStringLiteral("Раскладка опор");
    section.summary = QStringLiteral("опор 101, пролетов 100");
    // Splitting at spaces also breaks the third heading in two, so only the first two parts are
    // taken and the third is added whole.
    section.table.header = kHeader.split(u' ').mid(0, 2) << QStringLiteral("пролет, м");
    for (std::size_t index = 0; index < haul.supports.size(); ++index) {
        const layout::Support& support = haul.supports[index];
        section.table.rows.push_back(
            {QString::number(index + 1), QString::fromStdString(layout::picketText(support.place)),
             support.span ? QString::fromStdString(numeric::CurrencyToText(*support.span))
                          : QString()});
    }
    section.strips = layout::plan::stripCount(scene);
    // The callback is run later, when the document is painted; it holds its own copy of the scene
    // and so does not depend on the caller's.
    section.drawStrip = [scene](QPainter& painter, int index, const QRectF& area) {
        layout::plan::paintStrip(painter, scene, index, area);
    };
    document.plan = std::move(section);
    return document;
}

// The multiline option lets the anchors match at a line inside pdfinfo's output. Without such a
// line the count is 0, which fails the comparisons that use it.
int pageCount(const QString& pdf) {
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                           QRegularExpression::MultilineOption)
            .match(poppler::run(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The -layout option keeps the cells of a table row on one text line, and simplified() shrinks the
// gaps between them to single spaces. Lines can then be compared whole.
QStringList pageLines(const QString& pdf, int page) {
    QStringList lines =
        poppler::run(QStringLiteral("pdftotext"),
                     {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                      QStringLiteral("-l"), QString::number(page), QStringLiteral("-enc"),
                      QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(u'\n');
    for (QString& line : lines) line = line.simplified();
    return lines;
}

// A device that, as some printers, keeps its pages upright.
class UprightOnly : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    // A landscape request returns false before the base class is reached, leaving the page as it
    // was; a portrait one goes through as usual.
    bool setPageLayout(const QPageLayout& layout) override {
        return layout.orientation() == QPageLayout::Portrait && QPdfWriter::setPageLayout(layout);
    }
};

// The sections are given by support indexes, 0 to 100 for the 101 supports, and each begins at the
// support where the one before ended.
layout::Layout fiveKilometres() {
    return hand_built::layoutOf({{"0", "5000", nullptr}}, hand_built::everyFifty(0, 5000), {},
                                {{0, 30, 15}, {30, 60, 45}, {60, 100, 80}});
}

}  // namespace

// The document is written once, in initTestCase, and the first two cases only read it. The third
// paints the same layout on a device that cannot turn its pages and compares that file with the
// shared page count.
class PlanInPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void supportsInOrderWithTheHeaderOnEachPage();
    void planPagesAreLandscapeAndDrawn();
    void planTurnedWhereThePagesCannotTurn();

private:
    QTemporaryDir folder_;
    QString pdf_;
    // Stays 0 until initTestCase has written and counted the document.
    int pages_ = 0;
};

// Qt Test runs this once before the cases and skips them if it fails, so they may rely on pdf_ and
// pages_ being set.
void PlanInPdfTest::initTestCase() {
    const layout::Layout haul = fiveKilometres();
    pdf_ = folder_.filePath(QStringLiteral("layout.pdf"));
    QCOMPARE(pdfreport::writePdf(documentWithPlan(layout::plan::sceneOf(haul), haul), pdf_),
             std::nullopt);
    pages_ = pageCount(pdf_);
    // Two pages go to the plan, so at least two are left for the rest of the report.
    QVERIFY(pages_ >= 4);
}

// One cursor walks through the expected rows over all pages, so the order is checked across page
// breaks as well as within a page.
void PlanInPdfTest::supportsInOrderWithTheHeaderOnEachPage() {
    const QStringList wanted = expectedRows(5);
    qsizetype next = 0;
    bool sectionSeen = false;
    for (int page = 1; page <= pages_; ++page) {
        const QStringList lines = pageLines(pdf_, page);
        sectionSeen = sectionSeen || lines.contains(QStringLiteral("Раскладка опор"));
        int rows = 0;
        for (const QString& line : lines) {
            // A missing or misplaced row stops the cursor for good, and the message at the end
            // names the row it was waiting for.
            if (next < wanted.size() && line == wanted[next]) {
                ++next;
                ++rows;
            }
        }
        // Pages with no row of the table, such as those of the plan, need no header.
        if (rows == 0) continue;
        QVERIFY2(sectionSeen, "a row before the section's caption");
        QVERIFY2(lines.contains(kHeader),
                 qPrintable(QStringLiteral("no header on page %1").arg(page)));
        // A page with one or two rows would be a stub of the table.
        QVERIFY2(rows >= 3, qPrintable(QStringLiteral("%1 rows on page %2").arg(rows).arg(page)));
    }
    QVERIFY2(next == wanted.size(), qPrintable(QStringLiteral("row not found in order: ") +
                                               (next < wanted.size() ? wanted[next] : QString())));
}

void PlanInPdfTest::planPagesAreLandscapeAndDrawn() {
    // Two pages of strips, three and two: 0–1, 1–2 and 2–3 km, then 3–4 and 4–5 km.
    const QString info = poppler::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QString::number(pages_), pdf_});
    for (int page = 1; page <= pages_; ++page) {
        // Five strips at three to a page take two pages, and they close the document.
        const bool plan = page > pages_ - 2;
        // A4 is about 595 by 842 points; pdfinfo may print decimals, so they are optional in the
        // pattern.
        const QString size = plan ? QStringLiteral("842(\\.\\d+)? x 595(\\.\\d+)?")
                                  : QStringLiteral("595(\\.\\d+)? x 842(\\.\\d+)?");
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page\\s+%1 size:\\s+%2 pts \\(A4\\)").arg(page).arg(size))),
                 qPrintable(info));
    }
    const QStringList first = pageLines(pdf_, pages_ - 1);
    const QStringList second = pageLines(pdf_, pages_);
    for (const QString& label : {QStringLiteral("ПК0+00,00 – ПК10+00,00 (0–1000 м)"),
                                 QStringLiteral("ПК10+00,00 – ПК20+00,00 (1000–2000 м)"),
                                 QStringLiteral("ПК20+00,00 – ПК30+00,00 (2000–3000 м)")})
        QVERIFY2(first.contains(label), qPrintable(label));
    for (const QString& label : {QStringLiteral("ПК30+00,00 – ПК40+00,00 (3000–4000 м)"),
                                 QStringLiteral("ПК40+00,00 – ПК50+00,00 (4000–5000 м)")})
        QVERIFY2(second.contains(label), qPrintable(label));

    // The plan is vector strokes and text: the document holds no picture at all.
    const QStringList images =
        poppler::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf_})
            .split(u'\n', Qt::SkipEmptyParts)
            .mid(2);
    // The list's two heading lines were cut off above, so a document without pictures leaves
    // nothing.
    QCOMPARE(images, QStringList());
}

// When the device refuses landscape, the strips have to be painted turned on upright paper, with
// nothing lost and no page added.
void PlanInPdfTest::planTurnedWhereThePagesCannotTurn() {
    const layout::Layout haul = fiveKilometres();
    const QString pdf = folder_.filePath(QStringLiteral("upright.pdf"));
    {
        // The block ends the device's life before the file is read, so that the PDF is complete
        // and closed by then.
        UprightOnly device(pdf);
        pdfreport::useA4(device);
        QCOMPARE(
            pdfreport::paintDocument(documentWithPlan(layout::plan::sceneOf(haul), haul), device),
            std::nullopt);
    }
    // The turned plan must take the same pages as the landscape one.
    QCOMPARE(pageCount(pdf), pages_);
    const QString info = poppler::run(
        QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                    QString::number(pages_), pdf});
    // Counting the upright sizes and expecting as many as there are pages leaves no room for a
    // landscape one.
    QCOMPARE(info.count(QRegularExpression(QStringLiteral("size:\\s+595(\\.\\d+)? x 842"))),
             pages_);
    // The strips are still there, across the paper: read with the page turned, they are lines
    // again.
    const QString last =
        poppler::run(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), QString::number(pages_), QStringLiteral("-l"),
                      QString::number(pages_), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                      QStringLiteral("-")});
    QVERIFY2(last.contains(QStringLiteral("ПК40+00,00 – ПК50+00,00 (4000–5000 м)")),
             qPrintable(last));
    // One arg() call fills both places of %1, so this asks for the last page's own number and the
    // total; the page's footer text must survive the turning too.
    QVERIFY2(last.contains(QStringLiteral("Страница %1 из %1").arg(pages_)), qPrintable(last));
}

QTEST_MAIN(PlanInPdfTest)
#include "plan_in_pdf_test.moc"
