// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "layout/plan/painter_canvas.h"

namespace layout::plan {

namespace {

// Room at each side of the drawing for the texts at the haul's ends.
constexpr qreal kSideMargin = 24;
constexpr double kClosestMetresAcross = 20;
// One notch of the wheel, one press of + or −.
constexpr double kZoomStep = 1.25;
// Qt gives wheel angles in eighths of a degree, so 120 is a notch of 15 degrees.
constexpr int kWheelNotch = 120;
// The veil over a stale plan: white, this opaque.
constexpr int kStaleVeilAlpha = 140;
// A press that moves less than this is a click, not a drag.
constexpr int kDragThreshold = 4;

}  // namespace

PlanView::PlanView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Plan"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumHeight(static_cast<int>(kPlanHeight) + 10);
    // Qt no longer clears the background before painting, so paintEvent() has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlanView::setScene(PlanScene scene, RowText rowText) {
    scene_ = std::move(scene);
    rowText_ = std::move(rowText);
    // The mark is a row index into the old scene and would point at another support, or at none,
    // in the new one.
    selected_.reset();
    fit();
}

// At least 1, so that a widget narrower than its two margins still gives a positive scale to
// divide by.
qreal PlanView::drawingWidth() const { return std::max<qreal>(1, width() - 2 * kSideMargin); }

double PlanView::fitPixelsPerMetre() const {
    const double length = scene_.end - scene_.start;
    // An empty scene, or one with a single support, has no length to divide by.
    return length > 0 ? drawingWidth() / length : 1;
}

PlanFrame PlanView::frame() const {
    PlanFrame frame;
    frame.firstMetre = firstMetre_;
    frame.pixelsPerMetre = pixelsPerMetre_;
    frame.left = kSideMargin;
    frame.top = std::max<qreal>(0, (height() - kPlanHeight) / 2);
    frame.width = drawingWidth();
    frame.selected = selected_;
    return frame;
}

void PlanView::fit() {
    pixelsPerMetre_ = fitPixelsPerMetre();
    firstMetre_ = scene_.start;
    update();
}

// The scale is settled first because the stretch in view depends on it. For a haul of 0 to 1000 m
// drawn 800 pixels wide, the scale stays between 0.8 and 40; at scale 2 the view spans 400 m, so
// its start stays between 0 and 600.
void PlanView::keepInBounds() {
    const double widest = fitPixelsPerMetre();
    const double closest = std::max(widest, drawingWidth() / kClosestMetresAcross);
    pixelsPerMetre_ = std::clamp(pixelsPerMetre_, widest, closest);
    const double across = drawingWidth() / pixelsPerMetre_;
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow.
    firstMetre_ =
        std::clamp(firstMetre_, scene_.start, std::max(scene_.start, scene_.end - across));
}

void PlanView::zoom(double factor, qreal anchor) {
    const double metre = firstMetre_ + (anchor - kSideMargin) / pixelsPerMetre_;
    pixelsPerMetre_ *= factor;
    // The scale is limited before the start is solved from it; otherwise zooming on at a limit
    // would shift the view. With the start at 0, scale 1 and the anchor 400 pixels into the
    // drawing, a factor of 1.25 moves the start to 400 - 400 / 1.25 = 80.
    keepInBounds();
    firstMetre_ = metre - (anchor - kSideMargin) / pixelsPerMetre_;
    keepInBounds();
    update();
}

void PlanView::showSupport(std::size_t row) {
    if (row >= scene_.supports.size()) return;
    selected_ = row;
    const double place = scene_.supports[row].place;
    if (place < firstMetre_ || place > lastMetre()) {
        // Centres the support, but only when it was out of view, so stepping through visible rows
        // does not move the plan.
        firstMetre_ = place - drawingWidth() / pixelsPerMetre_ / 2;
        keepInBounds();
    }
    update();
}

void PlanView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PainterCanvas canvas(painter);
    drawPlan(canvas, scene_, frame());
    if (stale_) painter.fillRect(rect(), QColor(255, 255, 255, kStaleVeilAlpha));
}

void PlanView::setStale(bool stale) {
    if (stale == stale_) return;
    stale_ = stale;
    update();
}

void PlanView::resizeEvent(QResizeEvent* event) {
    // The whole haul stays in view while it was; a closer view keeps its scale.
    const bool whole = firstMetre_ <= scene_.start && lastMetre() >= scene_.end;
    QWidget::resizeEvent(event);
    if (whole)
        fit();
    else
        keepInBounds();
}

void PlanView::wheelEvent(QWheelEvent* event) {
    // Fine-grained devices send parts of a notch: a delta of 60 is half a notch and zooms by the
    // square root of 1.25, so two of them equal one full notch.
    const double notches = static_cast<double>(event->angleDelta().y()) / kWheelNotch;
    if (notches != 0) zoom(std::pow(kZoomStep, notches), event->position().x());
    event->accept();
}

void PlanView::keyPressEvent(QKeyEvent* event) {
    const qreal centre = width() / 2.0;
    switch (event->key()) {
        case Qt::Key_Plus:
        // On many keyboards + is the shifted = key, so this accepts it without Shift.
        case Qt::Key_Equal:
            zoom(kZoomStep, centre);
            break;
        case Qt::Key_Minus:
            zoom(1 / kZoomStep, centre);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PlanView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressedAt_ = event->position().toPoint();
    // Set together with pressedAt_, which is why mouseMoveEvent() can read it after testing
    // pressedAt_ alone.
    pressedFirstMetre_ = firstMetre_;
    dragged_ = false;
}

void PlanView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton)) return;
    const int moved = event->position().toPoint().x() - pressedAt_->x();
    // The threshold applies only until the drag begins; moving back near the press point
    // afterwards still pans.
    if (!dragged_ && std::abs(moved) < kDragThreshold) return;
    dragged_ = true;
    setCursor(Qt::ClosedHandCursor);
    // Counted from the press rather than the previous move, so rounding does not build up. At 2
    // pixels a metre, 50 pixels to the right puts the start 25 m earlier.
    firstMetre_ = *pressedFirstMetre_ - moved / pixelsPerMetre_;
    keepInBounds();
    update();
}

void PlanView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedAt_) return QWidget::mouseReleaseEvent(event);
    // Kept before the press state is cleared below.
    const bool click = !dragged_;
    pressedAt_.reset();
    dragged_ = false;
    unsetCursor();
    if (!click) return;
    if (const auto row = supportAt(scene_, frame(), event->position())) {
        selected_ = *row;
        update();
        emit supportClicked(*row);
    }
}

bool PlanView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const auto row = supportAt(scene_, frame(), help->pos());
        // Until setScene() supplies a callback rowText_ is empty, and calling an empty
        // std::function throws.
        if (row && rowText_)
            QToolTip::showText(help->globalPos(), rowText_(*row), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

}  // namespace layout::plan
