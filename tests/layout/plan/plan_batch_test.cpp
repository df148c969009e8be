// SPDX-License-Identifier: GPL-3.0-or-later
// The batch tool's `export Layout PATH` of the plan and its `pdf PATH` with the
// layout's section while the layout is current, run by the real program.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "../../pdfreport/poppler.h"
#include "../../support/batch_run.h"

using testing_batch::Run;
using testing_batch::runBatch;

namespace {

// The typical design, the layout window opened from the calculation form and
// a haul of 2,5 km laid out.
const QByteArray kLaidOut =
    "pick Form1.List1 МФ-100\n"
    "pick Form1.List1 М-120\n"
    "pick Form1.List2 до 25м/с\n"
    "pick Form1.List3 Cx=1,25\n"
    "select Form1.Option14\n"
    "pick Form1.List4 Cx=1,25\n"
    "click Form1.Command4\n"
    "click Form2.mnuLayout\n"
    "set Layout.Track 0 1200 прямая\\n1200 1800 500\\n1800 2500 прямая\n"
    "set Layout.Zones 900 960 мост\n"
    "click Layout.Calculate\n";

int supportRows(const QString& printed) {
    // The header and one line a support.
    return static_cast<int>(printed.count(QStringLiteral("Layout.Supports="))) - 1;
}

}  // namespace

class PlanBatchTest : public QObject {
    Q_OBJECT
private slots:
    void exportsThePlan();
    void pdfHoldsTheLayoutWhileCurrent_data();
    void pdfHoldsTheLayoutWhileCurrent();
};

void PlanBatchTest::exportsThePlan() {
    const QTemporaryDir folder;
    const Run run = runBatch(folder.path(), kLaidOut +
                                                "print Layout.Supports\n"
                                                "export Layout план.svg\n"
                                                "export Layout план.png\n");
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QFile svg(QDir(folder.path()).filePath(QStringLiteral("план.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    const int supports = supportRows(run.out);
    QVERIFY(supports > 30);
    QCOMPARE(static_cast<int>(drawing.count("<g id=\"support-")), supports);
    const QImage picture(QDir(folder.path()).filePath(QStringLiteral("план.png")));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.height() % 3, 0);  // three strips of 1 km
}

void PlanBatchTest::pdfHoldsTheLayoutWhileCurrent_data() {
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("inThePdf");
    QTest::newRow("current") << QByteArray() << true;
    QTest::newRow("a rule changed since") << QByteArray("set Layout.Step 2\n") << false;
    QTest::newRow("typed back") << QByteArray("set Layout.Step 2\nset Layout.Step 1\n") << true;
}

void PlanBatchTest::pdfHoldsTheLayoutWhileCurrent() {
    QFETCH(QByteArray, after);
    QFETCH(bool, inThePdf);
    const QTemporaryDir folder;
    const Run run = runBatch(folder.path(), kLaidOut + after + "pdf отчет.pdf\n");
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("отчет.pdf"));
    QCOMPARE(poppler::textLines(pdf).contains(QStringLiteral("Раскладка опор")), inThePdf);
    // The plan's three strips on one landscape page, the last.
    const QString info =
        poppler::run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                 QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QCOMPARE(info.contains(QRegularExpression(QStringLiteral("size:\\s+842(\\.\\d+)? x 595"))),
             inThePdf);
}

QTEST_MAIN(PlanBatchTest)
#include "plan_batch_test.moc"
