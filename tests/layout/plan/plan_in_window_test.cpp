// SPDX-License-Identifier: GPL-3.0-or-later
// The plan in the layout window of the real program: laid out with
// "разложить", driven with the mouse together with the grid, and exported as
// SVG and PNG, each read back against the grid's rows.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <memory>

#include "../../pdfreport/poppler.h"
#include "calcform/calculation_menu.h"
#include "layout/plan/plan_view.h"
#include "layout/window/layout_window.h"
#include "pdfreport/pdf_file.h"
#include "support/tarvik_fixture.h"
#include "svg_elements.h"

namespace {

// 2,5 km: straight, a curve of R 500 over two pieces, straight; a bridge.
const QString kTrack =
    QStringLiteral("0 1200 прямая\n1200 1500 500\n1500 1800 500\n1800 2500 прямая");
// Start, end and name of the zone; it lies wholly on the first straight, clear of the curve that
// begins at 1200.
const QString kZones = QStringLiteral("900 960 мост");

double number(const QString& text) { return QString(text).replace(u',', u'.').toDouble(); }

}  // namespace

// Every case starts from a freshly started program with the same 2,5 km haul laid out by init. The
// grid serves as the reference: its rows say which supports must appear in the plan, the exported
// files and the report. Helpers read the grid's places, find them on the plan's widget and export
// through the window.
class PlanInWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void planIsTheSplittersSecondPane();
    void gridAndPlanSelectEachOther();
    void fitAfterZoomShowsTheWholeHaul();
    void svgHoldsEveryRowAtItsPlace();
    void pngStripsCoverTheHaul();
    void otherExtensionsAreRefused();
    void exportDialogAddsTheChosenFiltersExtension_data();
    void exportDialogAddsTheChosenFiltersExtension();
    void reportHoldsTheLayoutWhileCurrent();
    void pdfHoldsEverySupportInOrder();

private:
    QTableWidget& grid() { return *tarvik_->control<QTableWidget>("Layout.Supports"); }
    layout::plan::PlanView& plan() {
        return *tarvik_->control<layout::plan::PlanView>("Layout.Plan");
    }
    // Column 2 holds the place in metres. The other columns read in this class are 0 for the
    // number, 1 for the picket, 3 for the span and 7 for the kind of support.
    double placeOf(int row) { return number(grid().item(row, 2)->text()); }
    // Repeats the view's own scale, with 24 px kept free on each side, for the range shown at the
    // moment. At a width of 1048 px and 0 to 2500 m a metre is 0.4 px, so 1200 m is at 24 + 480 =
    // 504. If the view's margins change, this has to follow.
    int xOf(double place) {
        const double pixelsPerMetre =
            (plan().width() - 48) / (plan().lastMetre() - plan().firstMetre());
        return static_cast<int>(std::lround(24 + (place - plan().firstMetre()) * pixelsPerMetre));
    }
    // An angle delta of 120 is one notch of a usual wheel. Events go to the widget's centre, so
    // the zoom closes in on the haul's middle, and sendEvent returns only once each has been
    // handled.
    void zoomIn(int notches) {
        const QPointF at(plan().width() / 2.0, plan().height() / 2.0);
        for (int notch = 0; notch < notches; ++notch) {
            QWheelEvent wheel(at, plan().mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&plan(), &wheel);
        }
    }
    // An empty result means that the export was refused or the file could not be read; callers
    // tell these apart by what they check next.
    QByteArray exported(const QString& name) {
        const QString path = folder_.filePath(name);
        if (!window_->exportTo(path)) return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TarvikFixture> tarvik_;
    // Not owned: it points at the current program's form and is set again by init for each case.
    layout::LayoutWindow* window_ = nullptr;
    QTemporaryDir folder_;
};

// Qt Test calls this before each case and each data row. The order matters: the layout's menu item
// is on the calculation form, which is opened after the design data has been picked.
void PlanInWindowTest::init() {
    tarvik_ = std::make_unique<TarvikFixture>();
    tarvik_->pickDesignData();
    tarvik_->openCalculationForm();
    calcform::layoutMenuItem(*tarvik_->program->calculationForm())->trigger();
    window_ = qobject_cast<layout::LayoutWindow*>(
        tarvik_->program->forms().form(QStringLiteral("Layout")));
    // The cast gives null if there is no form of that name or it is of another class.
    QVERIFY(window_);
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    auto* track = tarvik_->control<QPlainTextEdit>("Layout.Track");
    track->setPlainText(kTrack);
    tarvik_->control<QPlainTextEdit>("Layout.Zones")->setPlainText(kZones);
    QTest::mouseClick(tarvik_->control("Layout.Calculate"), Qt::LeftButton);
    // The later cases compare against this layout, so a refused input has to stop here.
    QVERIFY(window_->layout());
    // With an empty grid the loops over its rows would pass without checking anything.
    QVERIFY(grid().rowCount() > 30);
}

void PlanInWindowTest::cleanup() { endTarvik(tarvik_); }

void PlanInWindowTest::planIsTheSplittersSecondPane() {
    QVERIFY(window_->splitter().widget(1)->isAncestorOf(&plan()));
    QVERIFY(plan().isVisible());
    QCOMPARE(plan().firstMetre(), 0.0);
    QCOMPARE(plan().lastMetre(), 2500.0);
    // One support in the scene for each grid row; the selection case relies on both using the same
    // index.
    QCOMPARE(plan().scene().supports.size(), static_cast<std::size_t>(grid().rowCount()));
}

void PlanInWindowTest::gridAndPlanSelectEachOther() {
    zoomIn(8);  // about 400 m across the haul's middle
    // Near the end of the haul, outside the zoomed range, and still with rows after it.
    const int far = grid().rowCount() - 3;
    // The support has to be out of sight first, otherwise the click could not show that the plan
    // moves to it.
    QVERIFY(placeOf(far) > plan().lastMetre());
    // The click below is aimed at the item's rectangle in the viewport, so the row must be
    // scrolled into view.
    grid().scrollToItem(grid().item(far, 0));
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {},
                      grid().visualItemRect(grid().item(far, 1)).center());
    QCOMPARE(plan().shownSupport(), std::optional<std::size_t>(far));
    // Selecting in the grid has shifted the plan's range until the support lies inside it.
    QVERIFY(plan().firstMetre() < placeOf(far) && placeOf(far) < plan().lastMetre());

    const int near = far - 1;
    // xOf uses the range as it is after the shift. The neighbouring support is clicked so that the
    // selection has to change.
    QTest::mouseClick(&plan(), Qt::LeftButton, {}, QPoint(xOf(placeOf(near)), plan().height() / 2));
    QCOMPARE(grid().currentRow(), near);
    // The click on the plan replaces the grid's selection and does not add to it.
    QCOMPARE(grid().selectionModel()->selectedRows().size(), 1);
    QCOMPARE(plan().shownSupport(), std::optional<std::size_t>(near));
}

void PlanInWindowTest::fitAfterZoomShowsTheWholeHaul() {
    zoomIn(8);
    plan().setFocus();
    QTest::keyClick(&plan(), Qt::Key_Plus);
    // Proves that the zoom took effect; without it the button would have nothing to undo and the
    // checks below would pass anyway.
    QVERIFY(plan().lastMetre() - plan().firstMetre() < 500);
    auto* fit = tarvik_->control<QAbstractButton>("Layout.Fit");
    QCOMPARE(fit->text(), QStringLiteral("весь перегон"));
    QTest::mouseClick(fit, Qt::LeftButton);
    QCOMPARE(plan().firstMetre(), 0.0);
    QCOMPARE(plan().lastMetre(), 2500.0);
}

// The exported file must hold the grid's supports, no more and no fewer, each with its number at
// its place.
void PlanInWindowTest::svgHoldsEveryRowAtItsPlace() {
    const auto elements = svg_elements::elementsOf(exported(QStringLiteral("план.svg")));
    int supports = 0;
    for (const auto& [id, element] : elements)
        if (id.startsWith(QLatin1String("support-"))) ++supports;
    // The loop below finds missing supports; this count also finds surplus ones.
    QCOMPARE(supports, grid().rowCount());
    QStringList anchors;
    for (int row = 0; row < grid().rowCount(); ++row) {
        const QString id = QStringLiteral("support-%1").arg(grid().item(row, 0)->text());
        QVERIFY2(elements.contains(id), qPrintable(id));
        QCOMPARE(*elements.at(id).lineX, placeOf(row));
        QCOMPARE(elements.at(id).texts, QStringList{grid().item(row, 0)->text()});
        if (grid().item(row, 7)->text() == QStringLiteral("анкерная"))
            anchors << grid().item(row, 2)->text();
    }
    // The two pieces of R 500 are one curve; the bridge is a zone with its name.
    QCOMPARE(*elements.at(QStringLiteral("curve-1")).rectX, 1200.0);
    // 600 m is the length of both 300 m pieces together, from 1200 to 1800.
    QCOMPARE(*elements.at(QStringLiteral("curve-1")).rectWidth, 600.0);
    QCOMPARE(elements.at(QStringLiteral("curve-1")).texts,
             QStringList{QStringLiteral("R 500, 600 м")});
    QVERIFY(!elements.contains(QStringLiteral("curve-2")));
    QCOMPARE(*elements.at(QStringLiteral("zone-1")).rectX, 900.0);
    QCOMPARE(elements.at(QStringLiteral("zone-1")).texts, QStringList{QStringLiteral("мост")});
    // Each anchor section's bracket runs from one anchor support of the grid to the next.
    QVERIFY2(anchors.size() >= 3,
             qPrintable(anchors.join(u' ')));  // 2,5 km in sections of at most 1 600 m
    // There is one section fewer than there are anchor supports: section-1 runs from anchors[0] to
    // anchors[1], and the last one ends at the last anchor.
    for (int section = 1; section < anchors.size(); ++section) {
        const auto& bracket = elements.at(QStringLiteral("section-%1").arg(section));
        QCOMPARE(*std::ranges::min_element(bracket.lineXs), number(anchors[section - 1]));
        QCOMPARE(*std::ranges::max_element(bracket.lineXs), number(anchors[section]));
    }
}

void PlanInWindowTest::pngStripsCoverTheHaul() {
    const QImage image = QImage::fromData(exported(QStringLiteral("план.png")), "PNG");
    QVERIFY(!image.isNull());
    // Three strips of 1 km at 2 px a metre, stacked.
    QVERIFY(image.width() >= 2000 && image.width() < 2200);
    // The height must divide evenly into three strips of at least 100 px each.
    QVERIFY(image.height() % 3 == 0 && image.height() >= 3 * 100);
}

// A name with an extension the export does not know yields no data and exactly one message, which
// lists those it accepts.
void PlanInWindowTest::otherExtensionsAreRefused() {
    QVERIFY(exported(QStringLiteral("план.pdf")).isEmpty());
    const auto shown = tarvik_->recorder.takeMessages();
    QCOMPARE(shown.size(), 1u);
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("выберите расширение .csv, .png или .svg")),
             qPrintable(shown[0].text));
}

// The number of presses follows the order of the dialog's list, CSV, SVG, PNG; a change of that
// order has to be made here as well.
void PlanInWindowTest::exportDialogAddsTheChosenFiltersExtension_data() {
    QTest::addColumn<int>("downs");  // presses of Down in the list of file types
    QTest::addColumn<QString>("written");
    QTest::newRow("CSV, the first") << 0 << "plan 2.csv";
    QTest::newRow("SVG") << 1 << "plan 2.svg";
    QTest::newRow("PNG") << 2 << "plan 2.png";
}

// "экспорт…" with the desktop's dialog: a name typed without an extension
// takes that of the file type chosen in the dialog's list.
void PlanInWindowTest::exportDialogAddsTheChosenFiltersExtension() {
    QFETCH(int, downs);
    QFETCH(QString, written);
    // The dialog starts in the current folder; one of its own for each row.
    const QTemporaryDir folder;
    // The current folder belongs to the whole process, so it is kept and put back after the
    // dialog.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    bool answered = false;
    // The click on the export button does not return while the modal dialog is open. The timer is
    // therefore set before it and fires inside the dialog's own event loop, where the dialog is
    // the active modal widget.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // These are the object names inside Qt's own file dialog; a native dialog has no such
        // child widgets.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(types && name);
        types->setFocus();
        for (int down = 0; down < downs; ++down) QTest::keyClick(types, Qt::Key_Down);
        name->setFocus();
        // The typed name replaces whatever the field already holds.
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("plan 2"));
        QTest::keyClick(name, Qt::Key_Return);
        // A failed QVERIFY above returns from the lambda only, so this flag tells the case itself
        // whether the dialog was answered to the end.
        answered = true;
    });
    QTest::mouseClick(tarvik_->control("Layout.Export"), Qt::LeftButton);
    QDir::setCurrent(before);
    QVERIFY(answered);
    // The whole folder is compared, so a second file or one without the extension fails too.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

// The report's section is taken from the window's layout: its summary is the text shown there and
// its table has a row for each grid row.
void PlanInWindowTest::reportHoldsTheLayoutWhileCurrent() {
    const auto section = tarvik_->program->reportDocument().plan;
    QVERIFY(section);
    QCOMPARE(section->caption, QStringLiteral("Раскладка опор"));
    QCOMPARE(section->summary, tarvik_->text("Layout.Summary"));
    QCOMPARE(section->table.rows.size(), static_cast<std::size_t>(grid().rowCount()));
    // 2500 m touch three kilometres, the last of them half filled.
    QCOMPARE(section->strips, 3);
    // A rule changed since: the layout is stale and stays out; typed back, it is current again.
    auto* step = tarvik_->control<QLineEdit>("Layout.Step");
    step->setText(QStringLiteral("2"));
    // No new calculation is run here or below: the section goes and returns with the value in the
    // field alone.
    QVERIFY(!tarvik_->program->reportDocument().plan);
    step->setText(QStringLiteral("1"));
    QVERIFY(tarvik_->program->reportDocument().plan);
}

// The report is written through the same function as in the program and searched from the
// section's caption on.
void PlanInWindowTest::pdfHoldsEverySupportInOrder() {
    const QString pdf = folder_.filePath(QStringLiteral("отчет.pdf"));
    QCOMPARE(pdfreport::writePdf(tarvik_->program->reportDocument(), pdf), std::nullopt);
    const QStringList lines = poppler::textLines(pdf);
    const qsizetype section = lines.indexOf(QStringLiteral("Раскладка опор"));
    // indexOf gives -1 when the caption is missing, and 0 would put it before everything else in
    // the report.
    QVERIFY(section > 0);
    // Each row's line: its number and picket first, its span (none on the last) later on it.
    qsizetype at = section;
    // The search never goes back, so rows out of order are not found. It stays on a matched line,
    // which cannot match the next row because that one starts with another number.
    for (int row = 0; row < grid().rowCount(); ++row) {
        const QString start =
            grid().item(row, 0)->text() + u' ' + grid().item(row, 1)->text() + u' ';
        while (at < lines.size() && !lines[at].startsWith(start)) ++at;
        QVERIFY2(at < lines.size(), qPrintable(QStringLiteral("not found in order: ") + start));
        const QStringList words = lines[at].split(u' ');
        // The first two words are the number and the picket; they are skipped below so that a span
        // cannot be mistaken for one of them.
        const QString span = grid().item(row, 3)->text();
        if (!span.isEmpty())
            QVERIFY2(words.mid(2).contains(span),
                     qPrintable(lines[at] + QStringLiteral(" / ") + span));
    }
    QCOMPARE(poppler::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf})
                 .split(u'\n', Qt::SkipEmptyParts)
                 .size(),
             2);  // the header and its rule: no picture
}

QTEST_MAIN(PlanInWindowTest)
#include "plan_in_window_test.moc"
