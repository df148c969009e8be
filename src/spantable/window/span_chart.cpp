// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/span_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QPen>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "numeric/conversions.h"
#include "numeric/failure.h"

namespace spantable {

namespace {

constexpr int kRadiusTicks = 6;
// Straight track stands this share of the largest radius beyond it.
constexpr double kStraightBeyond = 0.15;

struct Look {
    ColumnKind kind;
    qreal width;
    Qt::PenStyle style;
};

constexpr std::array kLooks{
    Look{ColumnKind::WithoutMessenger, 1.5, Qt::SolidLine},
    Look{ColumnKind::WithMessenger, 1.5, Qt::SolidLine},
    Look{ColumnKind::Clearance, 1.5, Qt::SolidLine},
    Look{ColumnKind::Recommended, 3.5, Qt::SolidLine},
    Look{ColumnKind::Limit, 1.5, Qt::DashLine},
};

const Look* lookOf(ColumnKind kind) {
    const auto found = std::ranges::find(kLooks, kind, &Look::kind);
    return found == kLooks.end() ? nullptr : &*found;
}

std::optional<double> numberIn(const std::string& cell) {
    try {
        return numeric::CurrencyToDouble(numeric::TextToCurrency(cell));
    } catch (const numeric::Failure&) {
        return std::nullopt;
    }
}

// A round step of about a sixth of the range: 1, 2 or 5 times a power of ten.
double roundStep(double range) {
    const double rough = range / kRadiusTicks;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough) return factor * power;
    }
    return 10 * power;
}

// The chart's axis of that type, made and added on first use. The axes are kept
// from one drawing to the next: a removed axis is deleted only later by the event loop
// and would be drawn over the new one until then.
template <typename Axis>
Axis& axisOf(QChart& chart, Qt::Alignment alignment) {
    for (QAbstractAxis* axis : chart.axes()) {
        // Exactly of that type: a category axis is also a value axis.
        if (axis->metaObject() == &Axis::staticMetaObject) return *static_cast<Axis*>(axis);
    }
    auto* axis = new Axis;
    chart.addAxis(axis, alignment);
    return *axis;
}

// Places the rows on the radius axis, straight track at its right end beyond the
// largest radius; answers each row's position.
std::vector<double> placeRadii(QCategoryAxis& axis, const Table& table) {
    double largest = 0;
    for (const std::vector<std::string>& row : table.rows) {
        if (const std::optional<double> radius = numberIn(row.front()))
            largest = std::max(largest, *radius);
    }
    const double step = largest > 0 ? roundStep(largest) : 100;
    const double straightAt = std::ceil(largest * (1 + kStraightBeyond) / step) * step + step;
    std::vector<double> positions;
    for (const std::vector<std::string>& row : table.rows)
        positions.push_back(numberIn(row.front()).value_or(straightAt));

    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (double tick = 0; tick < straightAt - step * 1.5; tick += step)
        axis.append(QString::number(tick, 'f', 0), tick);
    axis.append(QString::fromUtf8(kStraightWord.data(), kStraightWord.size()), straightAt);
    axis.setRange(0, straightAt + step / 2);
    axis.setTitleText(QStringLiteral("R кривой, м"));
    return positions;
}

QString legendOf(const Column& column) { return QString::fromStdString(column.caption); }

// A point of a line and the texts its tooltip shows.
struct Point {
    double radius;
    double span;
    QString text;
};

void showTooltip(const std::vector<Point>& points, const QPointF& at) {
    const auto nearest = std::ranges::min_element(
        points, {}, [&](const Point& p) { return std::abs(p.radius - at.x()); });
    if (nearest != points.end()) QToolTip::showText(QCursor::pos(), nearest->text);
}

}  // namespace

void drawChart(QChart& chart, const Table& table) {
    chart.removeAllSeries();
    auto& radiusAxis = axisOf<QCategoryAxis>(chart, Qt::AlignBottom);
    auto& spanAxis = axisOf<QValueAxis>(chart, Qt::AlignLeft);
    spanAxis.setTitleText(QStringLiteral("Tarvik, м"));
    spanAxis.setLabelFormat(QStringLiteral("%.0f"));
    const std::vector<double> positions = placeRadii(radiusAxis, table);

    double highest = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Column& column = table.columns[c];
        const Look* look = lookOf(column.kind);
        if (look == nullptr) continue;
        std::vector<Point> points;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<std::string>& row = table.rows[r];
            if (const std::optional<double> span = numberIn(row[c])) {
                points.push_back(
                    {positions[r], *span,
                     QStringLiteral("%1: %2\n%3: %4")
                         .arg(legendOf(table.columns.front()), QString::fromStdString(row.front()),
                              legendOf(column), QString::fromStdString(row[c]))});
            }
        }
        std::ranges::sort(points, {}, &Point::radius);
        auto* line = new QLineSeries;
        line->setName(legendOf(column));
        for (const Point& point : points) {
            line->append(point.radius, point.span);
            highest = std::max(highest, point.span);
        }
        chart.addSeries(line);
        QPen pen = line->pen();
        pen.setWidthF(look->width);
        pen.setStyle(look->style);
        line->setPen(pen);
        line->setPointsVisible(true);
        line->attachAxis(&radiusAxis);
        line->attachAxis(&spanAxis);
        QObject::connect(line, &QLineSeries::hovered,
                         [points = std::move(points)](const QPointF& at, bool entered) {
                             if (entered)
                                 showTooltip(points, at);
                             else
                                 QToolTip::hideText();
                         });
    }
    spanAxis.setRange(0, highest > 0 ? highest * 1.1 : 100);
    spanAxis.applyNiceNumbers();
}

}  // namespace spantable
