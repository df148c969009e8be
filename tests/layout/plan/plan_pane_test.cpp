// SPDX-License-Identifier: GPL-3.0-or-later
// The plan beside its grid, driven with the mouse: a row clicked in the grid
// shows its support, a support clicked on the plan selects its row, and
// "весь перегон" shows the whole haul again.
#include "layout/plan/plan_pane.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include "hand_built.h"
#include "layout/cells.h"
#include "layout/plan/plan_view.h"

namespace {

// A haul of 5 km with a support every 50 m: 101 rows.
layout::Layout fiveKilometres() {
    // Supports are numbered from 0 to 100, so number n stands at 50·n metres. The last triple
    // names the first, the last and the middle support: 5000 / 50 = 100, and its half, 50, is the
    // one at 2500 m.
    return hand_built::layoutOf({{"0", "5000", nullptr}}, hand_built::everyFifty(0, 5000), {},
                                {{0, 100, 50}});
}

// Grid row i holds support i of the haul, which lets the tests use one number for both the current
// row and the shown support.
void fillGrid(QTableWidget& grid, const layout::Layout& haul) {
    // The column count comes before the captions and the row count before the items: a
    // QTableWidget ignores labels and items that fall outside its present size.
    grid.setColumnCount(static_cast<int>(layout::kSupportColumns.size()));
    QStringList headers;
    for (const std::string_view column : layout::kSupportColumns)
        headers << QString::fromUtf8(column.data(), static_cast<qsizetype>(column.size()));
    grid.setHorizontalHeaderLabels(headers);
    grid.setRowCount(static_cast<int>(haul.supports.size()));
    for (std::size_t row = 0; row < haul.supports.size(); ++row) {
        const std::vector<std::string> cells = layout::supportCells(haul, row);
        for (std::size_t column = 0; column < cells.size(); ++column)
            grid.setItem(static_cast<int>(row), static_cast<int>(column),
                         new QTableWidgetItem(QString::fromStdString(cells[column])));
    }
}

}  // namespace

// QtTest runs init() before each test slot and cleanup() after it, so no zoom or selection carries
// over from one test to the next.
class PlanPaneTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowClickedShowsItsSupport();
    void supportClickedSelectsItsRow();
    void fitButtonShowsTheWholeHaul();
    void tooltipIsTheRow();

private:
    layout::plan::PlanView& view() { return pane_->view(); }
    // The drawing keeps 24 px free at either side, hence the 48. A place is drawn at x = 24 +
    // (place − firstMetre) · pixelsPerMetre; the scale changes with zoom, so ask for it after
    // zooming.
    double pixelsPerMetre() {
        return (view().width() - 48) / (view().lastMetre() - view().firstMetre());
    }
    // Sends one event per notch, 120 being the angle of one wheel step. The pointer sits at the
    // view's middle, so the haul's middle stays put: 12 notches of 1.25 take 5000 m to about 344
    // m, roughly from 2328 to 2672.
    void zoomIn(int notches) {
        const QPointF at(view().width() / 2.0, view().height() / 2.0);
        for (int notch = 0; notch < notches; ++notch) {
            QWheelEvent wheel(at, view().mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view(), &wheel);
        }
    }

    // Owns the grid and the pane as its children; the two raw pointers below are valid from init()
    // until cleanup() resets the window.
    std::unique_ptr<QWidget> window_;
    QTableWidget* grid_ = nullptr;
    layout::plan::PlanPane* pane_ = nullptr;
    layout::Layout haul_;
};

void PlanPaneTest::init() {
    window_ = std::make_unique<QWidget>();
    grid_ = new QTableWidget(window_.get());
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The pane takes the grid by reference, so the grid has to exist first.
    pane_ = new layout::plan::PlanPane(*grid_, window_.get());
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(grid_);
    layout->addWidget(pane_);
    window_->resize(1000, 600);
    window_->show();
    // If the window never appears, QtTest skips the test slot, so no test measures a view without
    // its final size.
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    haul_ = fiveKilometres();
    fillGrid(*grid_, haul_);
    pane_->showLayout(haul_);
}

void PlanPaneTest::cleanup() { window_.reset(); }

void PlanPaneTest::rowClickedShowsItsSupport() {
    zoomIn(12);  // about 350 m across, at the haul's middle
    // Guards the test itself: support 90 stands at 90 · 50 = 4500 m and must be out of view before
    // the click, or the last check would prove nothing.
    QVERIFY(view().firstMetre() > 2000 && view().lastMetre() < 3000);
    // Row 90 lies below the visible part of the grid; without scrolling, its rectangle would fall
    // outside the viewport and the click would miss.
    grid_->scrollToItem(grid_->item(90, 0));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                      grid_->visualItemRect(grid_->item(90, 1)).center());
    QCOMPARE(grid_->currentRow(), 90);
    QCOMPARE(view().shownSupport(), std::optional<std::size_t>(90));
    QVERIFY(view().firstMetre() < 4500 && view().lastMetre() > 4500);
}

void PlanPaneTest::supportClickedSelectsItsRow() {
    zoomIn(12);
    // 2550 / 50 = 51 counted from 0, which is the 52nd row as a reader counts. The place lies
    // within the 344 m left in view.
    const double place = 2550;  // row 52
    const QPoint at(
        static_cast<int>(std::lround(24 + (place - view().firstMetre()) * pixelsPerMetre())),
        view().height() / 2);
    QTest::mouseClick(&view(), Qt::LeftButton, {}, at);
    QCOMPARE(grid_->currentRow(), 51);
    QCOMPARE(grid_->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid_->selectionModel()->selectedRows().front().row(), 51);
    QCOMPARE(view().shownSupport(), std::optional<std::size_t>(51));
}

void PlanPaneTest::fitButtonShowsTheWholeHaul() {
    zoomIn(12);
    QVERIFY(view().lastMetre() - view().firstMetre() < 1000);
    // Found by its object name, so a changed caption fails the text check and not the search.
    auto* fit = pane_->findChild<QPushButton*>(QStringLiteral("Fit"));
    QVERIFY(fit);
    QCOMPARE(fit->text(), QStringLiteral("весь перегон"));
    QTest::mouseClick(fit, Qt::LeftButton);
    QCOMPARE(view().firstMetre(), 0.0);
    QCOMPARE(view().lastMetre(), 5000.0);
}

void PlanPaneTest::tooltipIsTheRow() {
    zoomIn(12);
    const QPoint at(
        static_cast<int>(std::lround(24 + (2500 - view().firstMetre()) * pixelsPerMetre())),
        view().height() / 2);
    // The tooltip event is sent straight to the view, with no wait for a real hover. The place
    // 2500 m is support 50, whose number column counts from 1 and so reads 51.
    QHelpEvent help(QEvent::ToolTip, at, view().mapToGlobal(at));
    QApplication::sendEvent(&view(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // Row 51 of the grid, caption by caption; its empty cells left out.
    QCOMPARE(QToolTip::text(), QStringLiteral("№: 51\nпикет: ПК25+00,00\nместо, м: 2500\n"
                                              "пролет, м: 50\nпуть: прямая\nдопустимый, м: 70\n"
                                              "зигзаг, м: 0,3\nанкеровка: средняя"));
}

QTEST_MAIN(PlanPaneTest)
#include "plan_pane_test.moc"
