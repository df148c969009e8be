// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QMultiMap>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../calcform/reference_reports.h"
#include "fields/map_reader.h"
#include "pdfreport/forms_pdf.h"
#include "pdfreport/pdf_file.h"
#include "pdfreport/report_lines.h"
#include "poppler.h"
#include "wording/file_writes.h"

namespace {

// Asks the file system: root writes whatever the bits say, and a folder's
// read-only attribute on Windows stops nothing.
bool permissionBitsStopWriting(const QString& locked) {
    // Append leaves the bytes of an existing file as they are, so asking about the older report
    // does not destroy what the test compares later. WriteOnly would empty it.
    if (!QFileInfo(locked).isDir()) return !QFile(locked).open(QIODevice::Append);
    // For a folder the question is whether a new file can be made in it, so one is made. It is
    // removed again because the caller counts the files left in that folder.
    QFile probe(QDir(locked).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
}

// Each non-empty line of `wanted`, blanks made one, is a line of `text`, in the same order.
void verifyInOrder(const QStringList& text, const std::vector<std::string>& wanted) {
    // The position only moves forward and steps past each match, so a line wanted twice must occur
    // twice: {"a", "a"} is found in {"a", "b", "a"} but not in {"a", "b"}. Lines of the text that
    // nobody asked for are passed over.
    qsizetype at = 0;
    for (const std::string& line : wanted) {
        // The text from poppler::textLines is already simplified. A wanted line with runs of
        // blanks in it, as in a report set in columns, would match nothing unless it went through
        // the same step.
        const QString expected = QString::fromStdString(line).simplified();
        if (expected.isEmpty()) continue;
        while (at < text.size() && text[at] != expected) ++at;
        // The bound is tested first in the loop above, so reaching the end of the text means not
        // found and nothing is read past it. A failure here returns from this helper only; the
        // test is marked failed, but the calling function goes on.
        QVERIFY2(at < text.size(), qPrintable("not found in order: " + expected));
        ++at;
    }
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing it with the older report fails
    // instead of stopping the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

pdfreport::ReportDocument typicalDocument() {
    pdfreport::ReportDocument document =
        pdfreport::reportDocument(reference_reports::fields("straight-compensated"));
    // A fixed date keeps the output the same from day to day and gives titleWithCaseAndDate its
    // "09.03.2026".
    document.date = QDate(2026, 3, 9);
    return document;
}

}  // namespace

// Qt Test runs the private slots in turn, and before a slot it calls the one of the same name
// ending in _data, whose rows it then goes through one by one. A new test has to be a private slot
// to be run at all.
class PdfDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void everyReportLineInOrder_data();
    void everyReportLineInOrder();
    void titleWithCaseAndDate();
    void pageNumbers();
    void fontsEmbeddedAndA4();
    void tableAndChartAfterTheLines();
    void spanTableIsSetAsADocument_data();
    void spanTableIsSetAsADocument();
    void failureKeepsTheOlderFile_data();
    void failureKeepsTheOlderFile();

private:
    // One folder serves all the functions and goes away with the test object. Writing a name
    // again, as the rows of the span table do, replaces the PDF of the row before.
    QTemporaryDir folder_;
};

void PdfDocumentTest::everyReportLineInOrder_data() {
    QTest::addColumn<QString>("name");
    // A name is used twice: for the form fields handed to the writer and, with ".txt" added, for
    // the reference report they are compared with. A new row needs both under the same name.
    for (const char* name :
         {"fresh", "straight-compensated", "curve-semi-compensated", "curve-radius-zero",
          "curve-radius-zero-decimal", "no-options", "outside-code-page"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// The PDF of the forms holds the lines of the reference report for the same forms.
void PdfDocumentTest::everyReportLineInOrder() {
    QFETCH(QString, name);
    const QString pdf = folder_.filePath(name + ".pdf");
    // The writers return an empty optional on success and the cause of the failure otherwise,
    // hence the negated checks throughout.
    const auto failure =
        pdfreport::writeReportPdf(reference_reports::fields(name.toStdString()), pdf);
    QVERIFY(!failure);
    const std::vector<std::string> lines =
        pdfreport::reportLines(reference_reports::bytes(name.toStdString() + ".txt"));
    // verifyInOrder is content with an empty list, so a reference that was read as nothing would
    // pass. The lower limit rules that out.
    QVERIFY(lines.size() > 60);
    verifyInOrder(poppler::textLines(pdf), lines);
}

void PdfDocumentTest::titleWithCaseAndDate() {
    pdfreport::ReportDocument document = typicalDocument();
    // The name has Cyrillic letters, a long dash and a comma, and it must come back from the PDF
    // letter for letter, which also takes a usable Unicode map in the fonts.
    document.caseName = QStringLiteral("Перегон Озерная — Заречье, км 12");
    const QString pdf = folder_.filePath(QStringLiteral("case.pdf"));
    QVERIFY(!pdfreport::writePdf(document, pdf));
    const QStringList text = poppler::textLines(pdf);
    QCOMPARE(text.value(0), QStringLiteral("Расчет длины пролета Tarvik"));
    verifyInOrder(text, {"Вариант: Перегон Озерная — Заречье, км 12", "Дата: 09.03.2026",
                         "Данные для расчета Tarvik"});

    // The second document goes to the same path without a case name. The missing label shows both
    // that the line is left out altogether and that the first PDF was replaced.
    QVERIFY(!pdfreport::writePdf(typicalDocument(), pdf));
    QVERIFY(!poppler::textLines(pdf).join('\n').contains(QStringLiteral("Вариант")));
}

void PdfDocumentTest::pageNumbers() {
    const QString pdf = folder_.filePath(QStringLiteral("pages.pdf"));
    QVERIFY(!pdfreport::writePdf(typicalDocument(), pdf));
    const QString info = poppler::run(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo prints many lines, and the multiline option lets ^ and $ match at the ends of each
    // of them instead of only at the ends of the whole output.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(info);
    QVERIFY2(pages.hasMatch(), qPrintable(info));
    const int count = pages.captured(1).toInt();
    // With a single page neither the order of the numbers nor a total that differs from the page
    // number would be tested.
    QVERIFY(count >= 2);
    std::vector<std::string> numbers;
    // Each foot carries the total as well, so for two pages the lines wanted are "Страница 1 из 2"
    // and "Страница 2 из 2". The writer must know the number of pages before it finishes the
    // first.
    for (int page = 1; page <= count; ++page)
        numbers.push_back(QStringLiteral("Страница %1 из %2").arg(page).arg(count).toStdString());
    verifyInOrder(poppler::textLines(pdf), numbers);
}

void PdfDocumentTest::fontsEmbeddedAndA4() {
    const QString pdf = folder_.filePath(QStringLiteral("fonts.pdf"));
    QVERIFY(!pdfreport::writePdf(typicalDocument(), pdf));

    // name, type, encoding, then the columns emb, sub and uni with "yes" or "no".
    const QStringList rows = poppler::run(QStringLiteral("pdffonts"), {pdf})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                 .mid(2);
    // The first two lines of pdffonts are the heads and a rule, which mid(2) drops. Without this
    // check a PDF with no fonts would skip the loop and its checks.
    QVERIFY(!rows.isEmpty());
    QStringList families;
    for (const QString& row : rows) {
        // The columns are counted from the end because a type may be two words and the object
        // number at the end is always two. "DejaVuSans CID TrueType Identity-H yes yes yes 12 0"
        // gives nine pieces: 9 - 5 = 4 is emb and 9 - 3 = 6 is uni.
        const QStringList columns = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 7, qPrintable(row));
        QCOMPARE(columns[columns.size() - 5], QStringLiteral("yes"));  // embedded
        QCOMPARE(columns[columns.size() - 3], QStringLiteral("yes"));  // with a Unicode map
        families << columns[0];
    }
    // Either family will do, as it depends on the fonts at hand. The pattern is anchored at both
    // ends, so the monospaced face does not count here, and two rows are wanted, such as the
    // regular and the bold.
    QVERIFY2(
        families.filter(QRegularExpression(QStringLiteral("^(DejaVu|Liberation)Sans(-Bold)?$")))
                .size() >= 2,
        qPrintable(families.join(' ')));
    QVERIFY2(families.filter(QRegularExpression(QStringLiteral("^(DejaVuSans|Liberation)Mono$")))
                     .size() == 1,
             qPrintable(families.join(' ')));

    const QString info = poppler::run(QStringLiteral("pdfinfo"), {pdf});
    // A4 is 210 by 297 mm, or 595.28 by 841.89 points. The width may show its fraction, while the
    // height is expected as the whole 842.
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size:\\s+595(\\.\\d+)? x 842 pts \\(A4\\)"))),
             qPrintable(info));
}

void PdfDocumentTest::tableAndChartAfterTheLines() {
    pdfreport::ReportDocument document = typicalDocument();
    document.table = pdfreport::TextTable{QStringLiteral("Длины пролетов"),
                                          {QStringLiteral("V, м/с"), QStringLiteral("Tarvik, м")},
                                          {{QStringLiteral("25"), QStringLiteral("71,5")},
                                           {QStringLiteral("31"), QStringLiteral("62,8038")}}};
    // The chart is a size and a function that paints into the rectangle the writer gives it. Since
    // it uses plain drawing calls, a picture could get into the PDF only if the writer painted the
    // chart into an image first.
    document.chart = {QSizeF(400, 200), [](QPainter& painter, const QRectF& area) {
                          painter.fillRect(area, Qt::white);
                          painter.drawLine(area.bottomLeft(), area.topRight());
                      }};
    const QString pdf = folder_.filePath(QStringLiteral("table.pdf"));
    QVERIFY(!pdfreport::writePdf(document, pdf));

    const QStringList text = poppler::textLines(pdf);
    verifyInOrder(text, {document.lines.begin(), document.lines.end()});
    // Searching a list by regular expression matches the whole line, so the pattern needs its ".*"
    // to take in the text after the colon.
    const qsizetype recommendation = text.indexOf(QRegularExpression(QStringLiteral("Итог:.*")));
    const qsizetype caption = text.indexOf(QStringLiteral("Длины пролетов"));
    // indexOf gives -1 for a missing line, and any caption found would be greater than that. The
    // test for zero makes sure that the recommendation is really there; a missing caption then
    // fails the second half.
    QVERIFY(recommendation >= 0 && caption > recommendation);
    // Searching from the caption on keeps a line of the report above from passing as a row. The
    // cells of a row are parted by one blank because textLines has shrunk the gaps of the layout.
    verifyInOrder(text.mid(caption), {"V, м/с Tarvik, м", "25 71,5", "31 62,8038"});

    const QStringList images =
        poppler::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QCOMPARE(images, QStringList());  // the chart is strokes, not a picture
}

namespace {

// A span table of `rows` rows under heads of several words; radius 1000 + the row's index,
// the 922337203685477 m of the longest radius the lists take in the third row.
pdfreport::TextTable spanTable(int rows) {
    pdfreport::TextTable table{
        QStringLiteral("Таблица пролетов"),
        {QStringLiteral("R кривой, м"), QStringLiteral("Tarvik без учета несущего троса, м"),
         QStringLiteral("Tarvik, м (по вертикальному габариту)"), QStringLiteral("не более, м")},
        {}};
    // Even rows get "62,8038" and odd ones "7,5", so a column holds numbers of different lengths.
    // "7,5" first appears with two rows and the long radius with three, which the edge checks of
    // the test allow for.
    for (int row = 0; row < rows; ++row)
        table.rows.push_back(
            {row == 2 ? QStringLiteral("922337203685477") : QString::number(1000 + row),
             row % 2 ? QStringLiteral("7,5") : QStringLiteral("62,8038"), QStringLiteral("77,2429"),
             QStringLiteral("70")});
    return table;
}

// The first and last page asked for are the same, which ties each line to its page. The whole text
// from textLines could not tell how many rows a page holds.
QStringList pageText(const QString& pdf, int page) {
    QStringList lines =
        poppler::run(QStringLiteral("pdftotext"),
                     {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                      QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .split(u'\n');
    for (QString& line : lines) line = line.simplified();
    return lines;
}

// The right edges of the words of the PDF as `pdftotext -bbox` places them, by word.
QMultiMap<QString, double> rightEdges(const QString& pdf) {
    const QString boxes = poppler::run(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The first group is the right edge and the second the word, so they change places when they
    // go into the map. The expression is static to be compiled once for all the rows of the test.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" "
                       "yMax=\"[\\d.]+\">([^<]*)</word>"));
    QMultiMap<QString, double> edges;
    for (const QRegularExpressionMatch& match : word.globalMatch(boxes))
        edges.insert(match.captured(2), match.captured(1).toDouble());
    return edges;
}

}  // namespace

void PdfDocumentTest::spanTableIsSetAsADocument_data() {
    QTest::addColumn<int>("rows");
    // Counts from 60 to 70 go up by one so that the rows left for the last page change with each
    // step. The smallest ones cover tables with fewer rows than the minimum of three.
    for (const int rows : {1, 2, 3, 4, 30, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 120, 130})
        QTest::addRow("%d rows", rows) << rows;
}

// Rows whole and never fewer than three on a page, heads wrapped between words, numbers
// to the right, a long radius on one line and the chart in strokes.
void PdfDocumentTest::spanTableIsSetAsADocument() {
    QFETCH(int, rows);
    pdfreport::ReportDocument document = typicalDocument();
    document.table = spanTable(rows);
    const QString note = QStringLiteral("зигзаги и bk доп в таблице — по профилю пути");
    document.table->notes = {note};
    document.chart = {QSizeF(400, 200), [](QPainter& painter, const QRectF& area) {
                          painter.fillRect(area, Qt::white);
                          painter.drawLine(area.bottomLeft(), area.topRight());
                      }};
    const QString pdf = folder_.filePath(QStringLiteral("span table.pdf"));
    QVERIFY(!pdfreport::writePdf(document, pdf));

    // This takes what follows "Pages:" up to the end of that line. If it is missing the count is
    // 0, the loop below finds no rows and the comparison with the expected ones fails.
    const int pages =
        static_cast<int>(poppler::run(QStringLiteral("pdfinfo"), {pdf})
                             .section(QRegularExpression(QStringLiteral("Pages:\\s+")), 1)
                             .section(u'\n', 0, 0)
                             .toInt());
    // All four cells must stand on one line for a match. A long radius broken in two would leave
    // its row out of the list, and the comparison below would show it.
    const QRegularExpression rowLine(QStringLiteral("^(\\d+) (62,8038|7,5) 77,2429 70$"));
    QStringList seen;
    std::vector<int> perPage;
    int noteAfterRows = 0;  // how often the note follows the table's last row on its page
    for (int page = 1; page <= pages; ++page) {
        int onPage = 0;
        for (const QString& line : pageText(pdf, page)) {
            // The rows are read in page order, so the note counts only once the last of them has
            // been seen.
            if (line == note && seen.size() == rows) ++noteAfterRows;
            const QRegularExpressionMatch row = rowLine.match(line);
            if (!row.hasMatch()) continue;
            seen << row.captured(1);
            ++onPage;
        }
        // Pages that hold only report text or the chart are left out, since their zero would fail
        // the minimum per page.
        if (onPage > 0) perPage.push_back(onPage);
    }
    // Every row once, on one line with all its cells.
    QStringList expected;
    for (const QStringList& row : document.table->rows) expected << row.front();
    QCOMPARE(seen, expected);
    QCOMPARE(noteAfterRows, 1);
    // A table of two rows must keep both on one page, as min(2, 3) is 2; with 64 rows each page
    // that has rows needs at least three.
    for (const int count : perPage)
        QVERIFY2(count >= std::min(rows, 3), qPrintable(QString::number(count)));

    // Each head's words are whole words of the text.
    const QMultiMap<QString, double> edges = rightEdges(pdf);
    // A head cut inside a word would give two pieces, neither of which is in the map. Commas and
    // brackets stay with their word on both sides, as only blanks part words.
    for (const QString& head : document.table->header)
        for (const QString& word : head.split(u' '))
            QVERIFY2(edges.contains(word), qPrintable(word));
    // The numbers of a column end where their column ends.
    const auto sameEdge = [&edges](const char* first, const char* second) {
        // A word may occur many times, and QMultiMap gives the value inserted last first, so the
        // two edges compared are those of the last occurrence of each word.
        const QList<double> a = edges.values(QLatin1String(first));
        const QList<double> b = edges.values(QLatin1String(second));
        // The edges are in points, and half a point allows for rounding and the shapes of the last
        // digits. A word that is not found makes the check fail instead of comparing nothing.
        return !a.isEmpty() && !b.isEmpty() && std::abs(a.front() - b.front()) < 0.5;
    };
    if (rows >= 2) QVERIFY(sameEdge("62,8038", "7,5"));
    if (rows >= 3) QVERIFY(sameEdge("1000", "922337203685477"));

    const QStringList images =
        poppler::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QCOMPARE(images, QStringList());
}

void PdfDocumentTest::failureKeepsTheOlderFile_data() {
    // The obstacle picks the way the folder is prepared below, and the cause is the end of the
    // message the user must then see.
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("cause");
    QTest::newRow("folder in the file's place") << "folder"
                                                << "в папке есть папка с тем же именем";
    QTest::newRow("missing folder") << "missing"
                                    << "папка не найдена";
    QTest::newRow("read-only folder")
        << "read-only folder"
        << "в папку нельзя записать файл (нет прав или она только для чтения)";
    QTest::newRow("read-only file") << "read-only file"
                                    << "файл защищен от записи";
}

// The run as an ordinary user (see CMakeLists.txt) covers what permissions cannot stop root from.
void PdfDocumentTest::failureKeepsTheOlderFile() {
    QFETCH(QString, obstacle);
    QFETCH(QString, cause);
    // Only these rows start with a file in the folder, so they must end with exactly one. In the
    // "folder" row tarvik.pdf is a directory, which the filter QDir::Files leaves out, so the
    // count there is 0, as it is for the missing folder.
    const bool permissions = obstacle.startsWith(QStringLiteral("read-only"));

    // Each row gets a folder of its own instead of folder_, because its permissions are changed
    // and its files are counted.
    const QTemporaryDir dir;
    const QString older = QStringLiteral("%PDF-1.4 the older report");
    QString pdf = QDir(dir.path()).filePath(QStringLiteral("tarvik.pdf"));
    if (obstacle == QStringLiteral("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("tarvik.pdf")));
    } else if (obstacle == QStringLiteral("missing")) {
        pdf = QDir(dir.path()).filePath(QStringLiteral("missing/tarvik.pdf"));
    } else {
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(older.toUtf8());
        file.close();
        // Locking the folder stops new names in it while the older file itself stays writable;
        // locking the file does the reverse. Read and execute remain, so the folder can still be
        // listed and entered.
        const QString locked = obstacle == QStringLiteral("read-only folder") ? dir.path() : pdf;
        QVERIFY(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // QSKIP leaves the function at once, so the folder gets its write permission back first;
        // otherwise QTemporaryDir could not delete what is in it.
        if (!permissionBitsStopWriting(locked)) {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
            QSKIP("permission bits do not stop this user (root, or a folder on Windows)");
        }
    }

    const auto failure = pdfreport::writePdf(typicalDocument(), pdf);
    // This comes before the checks because a failed one returns at once and would leave a locked
    // folder that cannot be cleared away.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(failure);
    // The failure is read only after the check that there is one. The whole sentence is compared,
    // with the path as it was passed in and the cause of this row.
    QCOMPARE(QString::fromStdString(
                 wording::notWritten(wording::Output::PdfReport, pdf.toStdString(), *failure)),
             QStringLiteral("Отчет в PDF не записан в файл %1: %2.").arg(pdf, cause));
    if (permissions) QCOMPARE(fileBytes(pdf), older.toUtf8());
    if (obstacle == QStringLiteral("folder")) QVERIFY(QFileInfo(pdf).isDir());
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), permissions ? 1 : 0);
}

// The macro writes main() with the application object that fonts and painting need. The moc output
// is included below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(PdfDocumentTest)
#include "pdf_document_test.moc"
