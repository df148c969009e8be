// SPDX-License-Identifier: GPL-3.0-or-later
// The plan on the screen driven as the user drives it: the wheel, the keys + and
// −, dragging, a click on a support and a hover over one.
#include "layout/plan/plan_view.h"

#include <QApplication>
#include <QSignalSpy>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include "hand_built.h"

namespace {

// 1000 px of drawing plus two margins of 24 px. The whole 10 km haul is then drawn at 0.1 px a
// metre, with supports 5 px apart.
constexpr int kWidth = 1048;
constexpr int kHeight = 200;

// A haul of 10 km with a support every 50 m.
layout::Layout tenKilometres() {
    // 201 supports numbered from 0 to 200, number n at 50·n metres; 100 is the middle one, at 5000
    // m.
    return hand_built::layoutOf({{"0", "10000", nullptr}}, hand_built::everyFifty(0, 10000), {},
                                {{0, 200, 100}});
}

// Puts the whole turn into one event, so 60 notches arrive as a single angle of 7200. A negative
// count turns the other way and zooms out.
void turnWheel(QWidget& widget, QPoint at, int notches) {
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// The metres in view stand for the zoom and their midpoint for the position; the tests check the
// two apart, since zooming and panning should each change one of them.
double across(const layout::plan::PlanView& view) { return view.lastMetre() - view.firstMetre(); }
double centre(const layout::plan::PlanView& view) {
    return (view.lastMetre() + view.firstMetre()) / 2;
}

}  // namespace

class PlanViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wheelZoomsAroundThePointer();
    void keysZoomAroundTheMiddle_data();
    void keysZoomAroundTheMiddle();
    void zoomStaysBetweenTheHaulAndTwentyMetres();
    void draggingPans();
    void fitShowsTheWholeHaul();
    void clickOnASupportTellsItsRow();
    void showingASupportBringsItIntoView();
    void tooltipGivesTheRow();
    void staleIsFaded();

private:
    std::unique_ptr<layout::plan::PlanView> view_;
};

// The view is a top-level widget of a fixed size, which is what makes the pixel positions in the
// tests computable by hand.
void PlanViewTest::init() {
    view_ = std::make_unique<layout::plan::PlanView>();
    view_->resize(kWidth, kHeight);
    view_->show();
    QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    // The function passed with the scene gives the tooltip's text for a row counted from 0, and
    // prints it counted from 1: row 100 gives "строка 101".
    view_->setScene(layout::plan::sceneOf(tenKilometres()),
                    [](std::size_t row) { return QStringLiteral("строка %1").arg(row + 1); });
}

void PlanViewTest::cleanup() { view_.reset(); }

void PlanViewTest::wheelZoomsAroundThePointer() {
    QCOMPARE(view_->firstMetre(), 0.0);
    QCOMPARE(view_->lastMetre(), 10000.0);
    // The pointer a quarter across: the place under it stays under it.
    const QPoint quarter(24 + (kWidth - 48) / 4, kHeight / 2);
    // The pointer is at x = 24 + 250 = 274, which is 2500 m. One notch leaves 10000 / 1.25 = 8000
    // m across, so the view must begin at 500 m: 500 + 8000 / 4 = 2500.
    turnWheel(*view_, quarter, 1);
    QCOMPARE(across(*view_), 10000 / 1.25);
    QCOMPARE(view_->firstMetre() + across(*view_) / 4, 2500.0);
    turnWheel(*view_, quarter, -1);
    QCOMPARE(across(*view_), 10000.0);
}

// The factor multiplies the metres across, so zooming in is the one below 1.
void PlanViewTest::keysZoomAroundTheMiddle_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("factor");
    QTest::newRow("plus") << int(Qt::Key_Plus) << 1 / 1.25;
    QTest::newRow("equals, the plus key without shift") << int(Qt::Key_Equal) << 1 / 1.25;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 1.25;
}

void PlanViewTest::keysZoomAroundTheMiddle() {
    QFETCH(int, key);
    QFETCH(double, factor);
    // From a view of 1 km about the haul's middle, zoomed in with the wheel.
    for (int notch = 0; notch < 10; ++notch) turnWheel(*view_, QPoint(kWidth / 2, 50), 1);
    // Ten notches leave 10000 / 1.25^10, about 1074 m. One key press then gives about 859 or 1342
    // m, both well inside the limits of 20 m and the whole haul, so no limit distorts the factor.
    const double before = across(*view_);
    const double middle = centre(*view_);
    view_->setFocus();
    QTest::keyClick(view_.get(), static_cast<Qt::Key>(key));
    QCOMPARE(across(*view_), before * factor);
    QCOMPARE(centre(*view_), middle);
}

void PlanViewTest::zoomStaysBetweenTheHaulAndTwentyMetres() {
    // Sixty notches would leave about 0.015 m, so the lower limit decides. The pointer is at 24 +
    // 500 px, the exact middle, which is why the centre must remain at 5000 m.
    turnWheel(*view_, QPoint(kWidth / 2, 50), 60);
    QCOMPARE(across(*view_), 20.0);
    QCOMPARE(centre(*view_), 5000.0);
    view_->setFocus();
    QTest::keyClick(view_.get(), Qt::Key_Plus);
    QCOMPARE(across(*view_), 20.0);
    // From 20 m, 80 notches out would go far past 10 km; the view must stop at the haul's own
    // ends.
    turnWheel(*view_, QPoint(kWidth / 2, 50), -80);
    QCOMPARE(view_->firstMetre(), 0.0);
    QCOMPARE(view_->lastMetre(), 10000.0);
}

void PlanViewTest::draggingPans() {
    for (int notch = 0; notch < 10; ++notch) turnWheel(*view_, QPoint(kWidth / 2, 50), 1);
    const double first = view_->firstMetre();
    const double metresPerPixel = across(*view_) / (kWidth - 48);
    // A press, two moves and a release make one drag. It goes 200 px to the left in total, so the
    // view moves on by 200 px worth of metres, about 215 m; the 10 px downwards must not count.
    QTest::mousePress(view_.get(), Qt::LeftButton, {}, QPoint(600, 100));
    QTest::mouseMove(view_.get(), QPoint(550, 100));
    QTest::mouseMove(view_.get(), QPoint(400, 110));
    QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, QPoint(400, 110));
    QCOMPARE(view_->firstMetre(), first + 200 * metresPerPixel);
    // Dragging past the haul's start stops at it (5 drags of about 1 km).
    for (int drag = 0; drag < 5; ++drag) {
        // A drag of 1000 px to the right goes back one view width, about 1074 m. The view begins
        // near 4678 m here, so four drags fall short of the start and the fifth would overshoot
        // it.
        QTest::mousePress(view_.get(), Qt::LeftButton, {}, QPoint(40, 100));
        QTest::mouseMove(view_.get(), QPoint(1040, 100));
        QTest::mouseRelease(view_.get(), Qt::LeftButton, {}, QPoint(1040, 100));
    }
    QCOMPARE(view_->firstMetre(), 0.0);
    // A drag selects no support.
    QVERIFY(!view_->shownSupport());
}

void PlanViewTest::fitShowsTheWholeHaul() {
    // The pointer near the right edge keeps the haul's far end in view, so the start is off screen
    // and fit() has something to bring back.
    for (int notch = 0; notch < 10; ++notch) turnWheel(*view_, QPoint(kWidth - 30, 50), 1);
    QVERIFY(view_->firstMetre() > 0);
    view_->fit();
    QCOMPARE(view_->firstMetre(), 0.0);
    QCOMPARE(view_->lastMetre(), 10000.0);
}

void PlanViewTest::clickOnASupportTellsItsRow() {
    // 1 km across: 1 px a metre, a support every 50 px.
    view_->resize(1000 + 48, kHeight);
    for (int notch = 0; notch < 20 && across(*view_) > 1000; ++notch)
        turnWheel(*view_, QPoint(24, 50), 1);
    // Created before the first click, because a QSignalSpy records just the signals sent after it
    // is connected.
    const QSignalSpy clicked(view_.get(), &layout::plan::PlanView::supportClicked);
    // The loop above stops after 11 notches at about 859 m, not at exactly 1000, so the scale is
    // measured: about 1.16 px a metre, or 58 px between supports.
    const double pixelsPerMetre = (1000.0) / across(*view_);
    const auto xOf = [&](double place) {
        return static_cast<int>(std::lround(24 + (place - view_->firstMetre()) * pixelsPerMetre));
    };
    // 350 / 50 = row 7, clicked 2 px off its place to show that a near miss still counts. The
    // later click at 375 m is some 29 px from either neighbour and must send nothing.
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, QPoint(xOf(350) + 2, kHeight / 2));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<std::size_t>(), std::size_t{7});
    QCOMPARE(view_->shownSupport(), std::optional<std::size_t>(7));
    // Between two supports, nothing.
    QTest::mouseClick(view_.get(), Qt::LeftButton, {}, QPoint(xOf(375), kHeight / 2));
    QCOMPARE(clicked.count(), 1);
}

void PlanViewTest::showingASupportBringsItIntoView() {
    for (int notch = 0; notch < 10; ++notch) turnWheel(*view_, QPoint(24, 50), 1);
    const double width = across(*view_);
    QVERIFY(view_->lastMetre() < 9000);
    // The pointer at x = 24 is the haul's start, so the view holds about 0 to 1074 m and support
    // 180 is far outside. Showing it must pan and leave the zoom alone.
    view_->showSupport(180);  // at 9000 m
    QCOMPARE(view_->shownSupport(), std::optional<std::size_t>(180));
    QVERIFY(view_->firstMetre() < 9000 && view_->lastMetre() > 9000);
    QCOMPARE(across(*view_), width);
    // One in view stays where it is.
    const double first = view_->firstMetre();
    // Support 181 is 50 m further on, at 9050 m, and is expected to be in view already, so the
    // view must not move.
    view_->showSupport(181);
    QCOMPARE(view_->firstMetre(), first);
}

void PlanViewTest::tooltipGivesTheRow() {
    const double pixelsPerMetre = (kWidth - 48) / across(*view_);
    // The whole haul is in view and begins at 0, so no first metre is subtracted: x = 24 + 5000 ·
    // 0.1 = 524.
    const QPoint at(static_cast<int>(std::lround(24 + 5000 * pixelsPerMetre)), kHeight / 2);
    QHelpEvent help(QEvent::ToolTip, at, view_->mapToGlobal(at));
    QApplication::sendEvent(view_.get(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("строка 101"));
}

void PlanViewTest::staleIsFaded() {
    // Takes the darkest grey in a picture of the whole view, 0 being black and 255 white. A single
    // pixel left unfaded is enough to fail the stale check.
    const auto darkest = [this] {
        const QImage image = view_->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    QCOMPARE(darkest(), 0);  // the track and the masts in black
    view_->setStale(true);
    QVERIFY(darkest() > 96);
    // Fading must be undone without a new scene.
    view_->setStale(false);
    QCOMPARE(darkest(), 0);
}

QTEST_MAIN(PlanViewTest)
#include "plan_view_test.moc"
