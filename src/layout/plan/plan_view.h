// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "layout/plan/plan_drawing.h"
#include "layout/plan/plan_scene.h"

namespace layout::plan {

// The plan on the screen, "Plan": the wheel and the keys + and − zoom from
// the whole haul down to about 20 m across, dragging pans, fit() shows the
// whole haul again. A click on a support tells its row; showSupport() marks
// the row's support and brings it into view; hovering a support shows its row.
class PlanView : public QWidget {
    Q_OBJECT
public:
    // The text of a row of the grid, for a support's tooltip.
    using RowText = std::function<QString(std::size_t row)>;

    explicit PlanView(QWidget* parent = nullptr);

    // Shows the scene, the whole haul in view, no support marked.
    void setScene(PlanScene scene, RowText rowText);
    const PlanScene& scene() const noexcept { return scene_; }

    void fit();
    // A layout older than its data is drawn faded, as its grid is greyed.
    void setStale(bool stale);
    void showSupport(std::size_t row);
    std::optional<std::size_t> shownSupport() const noexcept { return selected_; }

    // The stretch of the haul in view, in metres.
    double firstMetre() const noexcept { return firstMetre_; }
    double lastMetre() const noexcept { return frame().lastMetre(); }

signals:
    void supportClicked(std::size_t row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    PlanFrame frame() const;
    qreal drawingWidth() const;
    double fitPixelsPerMetre() const;
    // Zooms by `factor`, keeping the place under widget x `anchor` where it is.
    void zoom(double factor, qreal anchor);
    // Keeps the view on the haul and the scale between the whole haul and the closest.
    void keepInBounds();

    PlanScene scene_;
    RowText rowText_;
    double firstMetre_ = 0;
    double pixelsPerMetre_ = 1;
    std::optional<std::size_t> selected_;
    std::optional<QPoint> pressedAt_;
    std::optional<double> pressedFirstMetre_;
    bool dragged_ = false;
    bool stale_ = false;
};

}  // namespace layout::plan
