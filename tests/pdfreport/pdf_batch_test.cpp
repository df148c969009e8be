// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "../support/batch_run.h"
#include "poppler.h"

using testing_batch::Run;
using testing_batch::runBatch;

namespace {

// The design data of the typical road, then the calculation form opened.
const QByteArray kOpenCalculationForm =
    "pick Form1.Combo1 1,25\n"
    "pick Form1.Combo2 2\n"
    "pick Form1.List1 МФ-100\n"
    "pick Form1.List1 М-120\n"
    "pick Form1.List2 до 35м/с\n"
    "pick Form1.List3 Cx=1,25\n"
    "select Form1.Option14\n"
    "pick Form1.List4 Cx=1,25\n"
    "click Form1.Command4\n";

}  // namespace

class PdfBatchTest : public QObject {
    Q_OBJECT
private slots:
    void writesTheReportAndOpensIt_data();
    void writesTheReportAndOpensIt();
    void refusals_data();
    void refusals();
    void failureIsAMessage();
    void titleNamesTheOpenCase();
    void fileSizeLimitIsAFullDisk();
    void spanTableChartIsDrawnInStrokes();
};

// ABSOLUTE stands for the temporary folder, whose name is known only once the test runs. The first
// file name contains a blank, so the pdf command has to take it as part of the path.
void PdfBatchTest::writesTheReportAndOpensIt_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("written");  // relative to the folder
    QTest::newRow("in the program folder") << "отчет 1.pdf"
                                           << "отчет 1.pdf";
    QTest::newRow("absolute") << "ABSOLUTE/elsewhere.pdf"
                              << "elsewhere.pdf";
}

// After the check the report's recommendation is in the PDF; "open" names the file written.
void PdfBatchTest::writesTheReportAndOpensIt() {
    QFETCH(QString, path);
    QFETCH(QString, written);
    const QTemporaryDir folder;
    // With the folder /tmp/x, "ABSOLUTE/elsewhere.pdf" becomes "/tmp/x/elsewhere.pdf"; a path
    // without the word stays as it is.
    path.replace(QStringLiteral("ABSOLUTE"), folder.path());
    const QString file = QDir(folder.path()).filePath(written);
    const Run run = runBatch(folder.path(), kOpenCalculationForm +
                                                "click Form2.Command2\nclick Form2.Command3\n"
                                                "click Form2.Command4\nclick Form2.Command5\n"
                                                "pdf " +
                                                path.toUtf8() + "\n");
    // Compared before the status, so that a refused command shows its error text in the failure
    // and not just a number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // The whole output is compared, so a second line would fail. The path is expected in full even
    // when the script gave a relative one.
    QCOMPARE(run.out, QStringLiteral("open %1\n").arg(file));
    const QStringList text = poppler::textLines(file);
    QVERIFY(text.contains(QStringLiteral("Данные для расчета Tarvik")));
    // The pattern needs text after the colon, so a bare "Итог:" does not count as a
    // recommendation.
    QVERIFY(text.filter(QRegularExpression(QStringLiteral("^Итог:.+"))).size() == 1);
}

void PdfBatchTest::refusals_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("err");
    QTest::newRow("no calculation form")
        << QByteArray("pdf tarvik.pdf\n") << "error 1: pdf needs the calculation form Form2 open\n";
    QTest::newRow("calculation form hidden")
        << kOpenCalculationForm + "click Form2.Command1\npdf tarvik.pdf\n"
        << "error 11: pdf needs the calculation form Form2 open\n";
    QTest::newRow("no path") << QByteArray("pdf\n") << "error 1: pdf needs a file path\n";
}

void PdfBatchTest::refusals() {
    QFETCH(QByteArray, script);
    QFETCH(QString, err);
    const QTemporaryDir folder;
    const Run run = runBatch(folder.path(), script);
    QCOMPARE(run.err, err);
    QCOMPARE(run.status, 2);
    QVERIFY(QDir(folder.path()).isEmpty());
}

// A file that cannot be written is a message, as for the text report, and nothing is opened.
void PdfBatchTest::failureIsAMessage() {
    const QTemporaryDir folder;
    // The folder "нет" is never created, so the write must fail. The script names the file
    // relative to the program folder, but the message has to give the full path.
    const QString file = QDir(folder.path()).filePath(QStringLiteral("нет/tarvik.pdf"));
    const Run run = runBatch(folder.path(), kOpenCalculationForm + "pdf нет/tarvik.pdf\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(
        run.out,
        QStringLiteral("message сообщение: Отчет в PDF не записан в файл %1: папка не найдена.\n")
            .arg(file));
}

// Once the case has a file, the title names it; before, there is no case line.
void PdfBatchTest::titleNamesTheOpenCase() {
    // One run writes both files, with the save between them, so the only step that separates the
    // two titles is the save.
    const QTemporaryDir folder;
    const Run run = runBatch(folder.path(), kOpenCalculationForm +
                                                "pdf unsaved.pdf\n"
                                                "save кривая 850.tvk\n"
                                                "pdf saved.pdf\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    // Reads the PDF anew at each call, from the folder captured by reference, and keeps the lines
    // containing the label.
    const auto caseLines = [&](const char* file) {
        return poppler::textLines(QDir(folder.path()).filePath(QLatin1String(file)))
            .filter(QStringLiteral("Вариант:"));
    };
    QCOMPARE(caseLines("unsaved.pdf"), QStringList());
    QCOMPARE(caseLines("saved.pdf").size(), 1);
    QVERIFY(caseLines("saved.pdf").first().contains(QStringLiteral("Вариант: кривая 850")));
}

// A PDF beyond the file-size limit fails as on a full disk: the older file stays and the
// program goes on with the next line.
void PdfBatchTest::fileSizeLimitIsAFullDisk() {
#ifndef Q_OS_UNIX
    QSKIP("no file-size limit here");
#endif
    const QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("tarvik.pdf"));
    QFile older(file);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("the older report\n");
    older.close();
    const Run run = runBatch(folder.path(),
                             kOpenCalculationForm +
                                 "pdf tarvik.pdf\n"
                                 "print Form2.Command6\n",
                             8);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("message сообщение: Отчет в PDF не записан в файл %1: ошибка "
                                     "записи (возможно, диск переполнен).\n"
                                     "Form2.Command6=отчет\n")
                          .arg(file));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), QByteArray("the older report\n"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tarvik.pdf"});
}

// The span table's chart as the window shows it, in strokes and text on white: the document
// holds no picture, and the page around the chart is white where the window is grey.
void PdfBatchTest::spanTableChartIsDrawnInStrokes() {
    const QTemporaryDir folder;
    const Run run = runBatch(folder.path(), kOpenCalculationForm +
                                                "click Form2.mnuTable\n"
                                                "set Table.Radii прямая 1000 500 300\n"
                                                "click Table.Calculate\n"
                                                "pdf span.pdf\n");
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, 0);
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("span.pdf"));
    QVERIFY(poppler::textLines(pdf).contains(QStringLiteral("Таблица пролетов")));
    const QStringList images =
        poppler::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
            .split(u'\n', Qt::SkipEmptyParts)
            .mid(2);
    QCOMPARE(images, QStringList());
    // The last page, with the table and the chart, drawn at 40 dpi: none of the window's grey.
    const QString last = poppler::run(QStringLiteral("pdfinfo"), {pdf})
                             .section(QRegularExpression(QStringLiteral("Pages:\\s+")), 1)
                             .section(u'\n', 0, 0);
    const QString page = QDir(folder.path()).filePath(QStringLiteral("page"));
    poppler::run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-singlefile"),
                  QStringLiteral("-f"), last, QStringLiteral("-l"), last, QStringLiteral("-png"),
                  pdf, page});
    const QImage drawn(page + QStringLiteral(".png"));
    QVERIFY(!drawn.isNull());
    const QColor windowGrey = QColor(QStringLiteral("#efefef"));
    int grey = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) == windowGrey) ++grey;
    // Antialiased edges may meet the colour at a pixel or two; the window's frame around
    // the chart would be hundreds.
    QVERIFY2(grey < 20, qPrintable(QString::number(grey)));
}

// No GUI application is needed here, as the PDF is drawn in the batch process.
QTEST_GUILESS_MAIN(PdfBatchTest)
#include "pdf_batch_test.moc"
