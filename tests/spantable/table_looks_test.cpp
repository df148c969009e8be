// SPDX-License-Identifier: GPL-3.0-or-later
// What the span table window shows beside the numbers: the marks of implausible
// values, the note about the profile's zigzags, the footnote, its sizes, the
// forms' keys, the chart's lines and tooltips, and the export dialog's extension.
#include <QAction>
#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "calcform/calculation_menu.h"
#include "formkit/field_marks.h"
#include "spantable/window/span_chart.h"
#include "spantable/window/table_window.h"
#include "support/tarvik_fixture.h"
#include "typing.h"

namespace {

// The whole tooltip of a marked radius cell, and also the beginning of the mark's text at the
// radius field.
const QString kRadiusRange = QStringLiteral("Вне правдоподобного диапазона: от 100 до 10000 м");
const QString kSpeedRange =
    QStringLiteral("Вне правдоподобного диапазона: больше 0 и не более 60 м/с");
// One text expected in three places: the window's label, the last line of the CSV export and the
// notes of the report's table.
const QString kProfileNote =
    QStringLiteral("зигзаги и bk доп в таблице — по профилю пути; в окне данных введены другие");
// holdsColour compares pixels exactly, so the frame needs at least one pixel of this very colour,
// not blended with its surroundings.
const QColor kOrange(0xE0, 0x80, 0x00);

// Gives the lines in the order the chart lists them, which the tests rely on when they take a line
// by index or as the last one. The cast is unchecked, so each series on the chart has to be a
// QLineSeries.
QList<QLineSeries*> linesOf(spantable::TableWindow& window) {
    QList<QLineSeries*> lines;
    for (QAbstractSeries* series : window.chartView().chart()->series())
        lines << static_cast<QLineSeries*>(series);
    return lines;
}

// Where a point of a line shows in the chart view's viewport.
QPoint shownAt(QChartView& view, QLineSeries& line, int point) {
    QChart& chart = *view.chart();
    // Three steps: the point's values to a position in the chart, that to the scene, and that to
    // viewport pixels. The line is passed along because the position depends on the axes it is
    // attached to.
    return view.mapFromScene(chart.mapToScene(chart.mapToPosition(line.at(point), &line)));
}

bool holdsColour(const QImage& image, const QRect& area, const QColor& colour) {
    // The bounds are inclusive because QRect::bottom() is top + height - 1 and right() is left +
    // width - 1. The area is read as pixels of the image and has to lie inside it.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour) return true;
        }
    }
    return false;
}

}  // namespace

// Each test opens the table over a fresh fixture, usually fills in radii and speeds and presses
// the button, then looks at what became visible: item tooltips, labels, grabbed pixels, series
// pens or viewport positions. init leaves the calculation form open, openTable uses its menu item,
// and calculate looks up the table's own controls, so they are needed in that order.
class TableLooksTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void implausibleValuesAreMarkedAndComputed();
    void theNoteSaysWhenTheDesignHoldsOtherZigzags();
    void footnoteOnlyWithASpeedAbove40_data();
    void footnoteOnlyWithASpeedAbove40();
    void smallestSizeShowsFiveRowsWithASplitterBetweenGridAndChart();
    void theFormsKeysWorkFromTheTable_data();
    void theFormsKeysWorkFromTheTable();
    void everyLineHasALookOfItsOwn_data();
    void everyLineHasALookOfItsOwn();
    void straightHasItsPlaceOnlyWhenListed();
    void radiiOverMoreThanADecadeKeepApart_data();
    void radiiOverMoreThanADecadeKeepApart();
    void aTooltipShowsNearAPoint();
    void theDialogAddsTheChosenFiltersExtension();

private:
    spantable::TableWindow& openTable();
    void calculate(const QString& radii, const QString& speeds);

    std::unique_ptr<TarvikFixture> tarvik;
    std::unique_ptr<QTemporaryDir> folder;
};

void TableLooksTest::init() {
    tarvik = std::make_unique<TarvikFixture>();
    // A new directory for each test and data row; replacing the pointer deletes the one before it
    // together with the files exported there.
    folder = std::make_unique<QTemporaryDir>();
    tarvik->pickDesignData();
    tarvik->openCalculationForm();
}

void TableLooksTest::cleanup() { endTarvik(tarvik); }

// Opens the table from the calculation form's menu and returns the window, which the program
// keeps. The fixed size and the wait for exposure give the pixel and tooltip checks a window that
// is laid out and on screen. qFatal stands in for QVERIFY, whose bare return does not fit a
// function that returns a reference.
spantable::TableWindow& TableLooksTest::openTable() {
    calcform::tableMenuItem(*tarvik->program->calculationForm())->trigger();
    auto* window = qobject_cast<spantable::TableWindow*>(
        tarvik->program->forms().form(QStringLiteral("Table")));
    if (window == nullptr) qFatal("the span table did not open");
    window->resize(960, 640);
    if (!QTest::qWaitForWindowExposed(window)) qFatal("the span table is not shown");
    return *window;
}

// Works as a user would, through the two list fields and the button, so the fields' marks and the
// computed grid both follow. With empty speeds the table is computed for the design's own speed.
void TableLooksTest::calculate(const QString& radii, const QString& speeds) {
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), radii);
    typeOver(*tarvik->control<QLineEdit>("Table.Speeds"), speeds);
    QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
}

void TableLooksTest::implausibleValuesAreMarkedAndComputed() {
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая 50 500 20000"), QStringLiteral("25 65"));
    auto* grid = tarvik->control<QTableWidget>("Table.Grid");
    QCOMPARE(grid->rowCount(), 4);
    // One entry for each radius typed, in the same order: the straight and 500 are plausible, 50
    // lies below 100 and 20000 above 10000.
    const QStringList tooltips{QString(), kRadiusRange, QString(), kRadiusRange};
    for (int r = 0; r < 4; ++r) QCOMPARE(grid->item(r, 0)->toolTip(), tooltips[r]);
    // The speeds' columns begin at 2. The first, 25, is within the range, while 65 in column 3 is
    // above 60.
    QCOMPARE(grid->horizontalHeaderItem(2)->toolTip(), QString());
    QCOMPARE(grid->horizontalHeaderItem(3)->toolTip(), kSpeedRange);
    // The 50 m row is computed all the same.
    QVERIFY(grid->item(1, 2)->text().contains(QLatin1Char(',')));
    // The orange frame of the marks at the fields, on the marked cell only.
    const QImage shown = grid->viewport()->grab().toImage();
    // visualItemRect is in viewport coordinates and the picture is of the viewport, so the
    // rectangle can be used as it is. Row 2, the plausible 500, is the counter-check that the
    // colour is not simply found in any cell.
    QVERIFY(holdsColour(shown, grid->visualItemRect(grid->item(1, 0)), kOrange));
    QVERIFY(!holdsColour(shown, grid->visualItemRect(grid->item(2, 0)), kOrange));
    const auto* note = tarvik->control<QLabel>("Table.Note");
    QVERIFY(note->isVisibleTo(&window));
    QVERIFY(note->text().contains(QStringLiteral("вне правдоподобного диапазона")));
    // The list fields carry the mark while they hold such a text.
    const formkit::FieldMark radii = formkit::markOf(*tarvik->control("Table.Radii"));
    QVERIFY(radii.warning);
    // The mark quotes only the entries out of range, in the order typed; the straight and 500 are
    // left out.
    QCOMPARE(radii.text, kRadiusRange + QStringLiteral(" — \"50\", \"20000\""));
    QVERIFY(formkit::markOf(*tarvik->control("Table.Speeds")).warning);
    // Correcting the text is enough to clear the mark: the button is not pressed again before the
    // check.
    typeOver(*tarvik->control<QLineEdit>("Table.Radii"), QStringLiteral("прямая 500"));
    QCOMPARE(formkit::markOf(*tarvik->control("Table.Radii")).text, QString());
}

void TableLooksTest::theNoteSaysWhenTheDesignHoldsOtherZigzags() {
    spantable::TableWindow& window = openTable();
    const auto* note = tarvik->control<QLabel>("Table.Note");
    calculate(QStringLiteral("прямая 1000"), {});
    // The starting point: with the design as picked the zigzags agree, so a note seen later comes
    // from the option clicked next.
    QVERIFY(!note->isVisibleTo(&window));
    QTest::mouseClick(tarvik->control("Form1.Option10"), Qt::LeftButton);  // "одн"
    // Computes again with the option selected; the note is read from this second result.
    QTest::mouseClick(tarvik->control("Table.Calculate"), Qt::LeftButton);
    QVERIFY(note->isVisibleTo(&window));
    QCOMPARE(note->text(), kProfileNote);
    const QString path = folder->filePath(QStringLiteral("zigzags.csv"));
    // Exports the table just computed, so the file has to carry the same note as the label.
    QVERIFY(window.exportTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // The file ends with a line break, so splitting leaves an empty last element. Taking it off
    // checks that ending and leaves only real lines to count.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.size(), 4);  // the header, two rows, the note
    QCOMPARE(lines.last(), kProfileNote);
    // The note has to travel with the table into the report as well, and as its only note.
    const pdfreport::ReportDocument document = tarvik->program->reportDocument();
    QVERIFY(document.table);
    QCOMPARE(document.table->notes, QStringList(kProfileNote));
}

void TableLooksTest::footnoteOnlyWithASpeedAbove40_data() {
    QTest::addColumn<QString>("speeds");
    QTest::addColumn<bool>("shown");
    QTest::newRow("the design's speed") << "" << false;
    // The edge case: 40 itself is not above 40, so it brings no footnote.
    QTest::newRow("up to 40 m/s") << "25 40" << false;
    QTest::newRow("45 m/s") << "25 45" << true;
}

void TableLooksTest::footnoteOnlyWithASpeedAbove40() {
    QFETCH(QString, speeds);
    QFETCH(bool, shown);
    spantable::TableWindow& window = openTable();
    const auto* footnote = tarvik->control<QLabel>("Table.Footnote");
    // Before the first calculation the footnote is hidden whatever speeds the row goes on to type.
    QVERIFY(!footnote->isVisibleTo(&window));
    calculate(QStringLiteral("прямая 1000"), speeds);
    QCOMPARE(footnote->isVisibleTo(&window), shown);
    // Checked in the rows without a visible footnote too: the label holds its text and only its
    // visibility changes.
    QVERIFY(footnote->text().startsWith(QStringLiteral("* скорость выше 40 м/с")));
}

void TableLooksTest::smallestSizeShowsFiveRowsWithASplitterBetweenGridAndChart() {
    spantable::TableWindow& window = openTable();
    // Thirteen radii and seven speeds give more rows and columns than the smallest window has room
    // for. The 45 also brings up the footnote, which takes height away from the grid.
    calculate(QStringLiteral("прямая 3000 2500 2000 1500 1200 1000 800 700 600 500 400 300"),
              QStringLiteral("22 25 28 30 35 40 45"));
    auto* grid = tarvik->control<QTableWidget>("Table.Grid");
    auto* splitter = window.findChild<QSplitter*>(QStringLiteral("Splitter"));
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Vertical);
    QCOMPARE(splitter->widget(0), grid);
    QCOMPARE(splitter->widget(1), &window.chartView());
    // Qt does not let a window become smaller than its minimum size, so asking for 1 by 1 gives
    // exactly that minimum.
    window.resize(1, 1);  // as small as the window goes
    // Lets the pending layout and resize events run; without it the row and the viewport could
    // still be measured at the old size.
    QTest::qWait(0);
    QVERIFY(window.width() <= 1024 && window.height() <= 768);
    // Row index 4 is the fifth row. QRect::bottom() is its last pixel line, so a value below the
    // viewport's height means the row is visible in full.
    const QRect fifthRow = grid->visualRect(grid->model()->index(4, 0));
    QVERIFY2(fifthRow.bottom() < grid->viewport()->height(),
             qPrintable(QStringLiteral("the fifth row ends at %1 of %2")
                            .arg(fifthRow.bottom())
                            .arg(grid->viewport()->height())));
}

void TableLooksTest::theFormsKeysWorkFromTheTable_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Новый") << "actNew" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Открыть…") << "actOpen" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::newRow("Сохранить") << "actSave" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Сохранить как…")
        << "actSaveAs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
}

// The action belongs to the design form while the keys go to the table window, so the test shows
// that the shortcut reaches across windows. The table has to be active first, because Qt matches
// shortcuts against the active window.
void TableLooksTest::theFormsKeysWorkFromTheTable() {
    QFETCH(QString, action);
    QFETCH(QKeySequence, keys);
    spantable::TableWindow& window = openTable();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* command = tarvik->program->designForm().findChild<QAction*>(action);
    QVERIFY(command);
    QSignalSpy triggered(command, &QAction::triggered);
    QTest::keySequence(&window, keys);
    // Exactly one: a shortcut that two actions claim is ambiguous to Qt and triggers neither,
    // which would leave the count at 0.
    QCOMPARE(triggered.size(), 1);
}

void TableLooksTest::everyLineHasALookOfItsOwn_data() {
    QTest::addColumn<QString>("speeds");
    QTest::newRow("the design's speed") << "";
    QTest::newRow("four speeds") << "25 30 35 45";
}

void TableLooksTest::everyLineHasALookOfItsOwn() {
    QFETCH(QString, speeds);
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая 1000 500"), speeds);
    const QList<QLineSeries*> lines = linesOf(window);
    QVERIFY(lines.size() >= 5);
    // Each pair is compared once, with i the line listed earlier and j the later one. For five
    // lines that makes ten pairs.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            const QPen under = lines[i]->pen();
            // The later line may cover the earlier one where they coincide. Widths of 4 and then 2
            // would pass; two lines of equal width pass only if the later one's colour has an
            // alpha below 255.
            const QPen over = lines[j]->pen();
            QVERIFY2(under.color() != over.color(), qPrintable(lines[j]->name()));
            // A line drawn later lets an earlier one show: thinner, or translucent.
            QVERIFY2(over.widthF() < under.widthF() || over.color().alpha() < 255,
                     qPrintable(lines[i]->name() + QStringLiteral(" under ") + lines[j]->name()));
        }
    }
    // The limit stays dashed: no markers on it.
    QLineSeries* limit = lines.last();
    QCOMPARE(limit->name(), QStringLiteral("не более, м"));
    QCOMPARE(limit->pen().style(), Qt::DashLine);
    QVERIFY(!limit->pointsVisible());
}

void TableLooksTest::straightHasItsPlaceOnlyWhenListed() {
    spantable::TableWindow& window = openTable();
    // Looks the axis up anew at each call, so it reads the labels as they are after the latest
    // calculation. Without a category axis it gives an empty list.
    const auto labels = [&window] {
        for (QAbstractAxis* axis : window.chartView().chart()->axes(Qt::Horizontal)) {
            if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                return categories->categoriesLabels();
        }
        return QStringList();
    };
    calculate(QStringLiteral("1000 500"), {});
    QVERIFY(!labels().contains(QStringLiteral("прямая")));
    // Keeps the check above from passing for the wrong reason, since an empty list would not
    // contain the straight either.
    QVERIFY(!labels().isEmpty());
    calculate(QStringLiteral("прямая 1000 500"), {});
    QVERIFY(labels().contains(QStringLiteral("прямая")));
}

void TableLooksTest::radiiOverMoreThanADecadeKeepApart_data() {
    QTest::addColumn<QString>("radii");
    // The last radius is more than eleven powers of ten above 3000. On a scale proportional to the
    // radius all the others would fall on one pixel.
    QTest::newRow("300 to 3000 and a huge radius")
        << "прямая 300 400 500 600 800 1000 1200 1500 2000 3000 922337203685477";
    // The radii are not in order at the end, 10000 before 5000, so the points need not come in the
    // order of their positions.
    QTest::newRow("100 to 10000") << "100 150 200 300 10000 5000";
}

void TableLooksTest::radiiOverMoreThanADecadeKeepApart() {
    QFETCH(QString, radii);
    spantable::TableWindow& window = openTable();
    calculate(radii, {});
    QLineSeries* clearance = nullptr;
    for (QLineSeries* line : linesOf(window)) {
        // Picked by its name rather than its index, so the test does not depend on where the line
        // stands among the others.
        if (line->name().contains(QStringLiteral("габариту"))) clearance = line;
    }
    QVERIFY(clearance);
    // One point for each row of the grid: a radius left off the chart would otherwise escape the
    // distance check below.
    QCOMPARE(clearance->count(), tarvik->control<QTableWidget>("Table.Grid")->rowCount());
    QList<int> xs;
    for (int p = 0; p < clearance->count(); ++p)
        xs << shownAt(window.chartView(), *clearance, p).x();
    // Once sorted, only neighbours need comparing: if each neighbouring pair is at least 3 px
    // apart, so is any other pair.
    std::ranges::sort(xs);
    for (qsizetype p = 1; p < xs.size(); ++p)
        QVERIFY2(xs[p] - xs[p - 1] >= 3,
                 qPrintable(QStringLiteral("%1 and %2 px").arg(xs[p - 1]).arg(xs[p])));
}

void TableLooksTest::aTooltipShowsNearAPoint() {
    spantable::TableWindow& window = openTable();
    calculate(QStringLiteral("прямая 1000 500"), {});
    // The index depends on the order in which the chart lists its lines, so the name is checked
    // right after.
    QLineSeries* withMessenger = linesOf(window)[1];
    QCOMPARE(withMessenger->name(), QStringLiteral("Tarvik, м (с учетом н/тр)"));
    // Straight track, the last point: 3 px off it both ways, off the line's stroke.
    const int last = withMessenger->count() - 1;
    const QPoint point = shownAt(window.chartView(), *withMessenger, last);
    QWidget* viewport = window.chartView().viewport();
    const QPoint pointer = point + QPoint(-3, -3);
    QTest::mouseMove(viewport, pointer);
    // The tooltip may come only after events have been processed, so the condition is polled
    // instead of tested once.
    QTRY_VERIFY(QToolTip::isVisible());
    // The text of a point within the few pixels, of whichever line.
    QStringList near;
    // Points of several lines can lie this close together and the tooltip may belong to any of
    // them, so all candidates are gathered. The pointer is 3 + 3 = 6 px from its own point in
    // manhattan length, which the limit of 6 just includes.
    for (QLineSeries* line : linesOf(window)) {
        // The texts hang on the series as a property, one for each point, and are read with the
        // point's index.
        const QStringList texts = line->property(spantable::kPointTexts).toStringList();
        for (int p = 0; p < line->count(); ++p) {
            if ((shownAt(window.chartView(), *line, p) - pointer).manhattanLength() <= 6)
                near << texts[p];
        }
    }
    QVERIFY(near.contains(QToolTip::text()));
    // Well away from every point: no tooltip.
    QTest::mouseMove(viewport, QPoint(point.x() - 40, 5));
    // Polled as well, because Qt hides a tooltip after a short delay and not at once.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TableLooksTest::theDialogAddsTheChosenFiltersExtension() {
    openTable();
    calculate(QStringLiteral("прямая 1000"), {});
    const QString typed = QDir(folder->path()).filePath(QStringLiteral("пролеты-график"));
    bool answered = false;
    // The export dialog is modal and holds up the click that opens it, so the answer has to come
    // from a timer set beforehand. Until the dialog is the active modal widget the function
    // schedules itself again every 10 ms, which is why it is a named std::function it can refer
    // to.
    std::function<void()> answer = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(10, answer);
            return;
        }
        // The filter chosen from its list as a user does: the arrow key.
        auto* filters = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        filters->setFocus();
        QTest::keyClick(filters, Qt::Key_Down);
        // The name is given without an extension, so the .png looked for below can only have been
        // added from the chosen filter.
        dialog->selectFile(typed);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                              ->button(QDialogButtonBox::Save),
                          Qt::LeftButton);
        answered = true;
    };
    QTimer::singleShot(0, answer);
    QTest::mouseClick(tarvik->control("Table.Export"), Qt::LeftButton);
    QVERIFY(answered);
    QVERIFY(QFile::exists(typed + QStringLiteral(".png")));
    QImage image;
    // Reading it as PNG shows that the chosen filter decided the content too and not just the
    // file's name.
    QVERIFY(image.load(typed + QStringLiteral(".png"), "PNG"));
}

QTEST_MAIN(TableLooksTest)
#include "table_looks_test.moc"
