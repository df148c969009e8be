// SPDX-License-Identifier: GPL-3.0-or-later
#include "spantable/window/span_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QStringList>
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
// Straight track stands this share of the largest radius beyond it on a linear
// axis, this many decades beyond it on a logarithmic one.
constexpr double kStraightBeyond = 0.15;
constexpr double kStraightBeyondDecades = 0.35;
// Radii whose largest is more than this many times the smallest lie on a logarithmic axis.
constexpr double kLogarithmicRatio = 10;

struct Look {
    ColumnKind kind;
    QColor colour;
    qreal width;
    Qt::PenStyle style;
    bool markers;
};

// Drawn in the table's column order, each opaque line thinner than those before
// it, so that one lying on another still shows the other at its sides; the bold
// recommended line lets them through.
const std::array kLooks{
    Look{ColumnKind::WithoutMessenger, QColor(0x1f, 0x77, 0xb4), 3.0, Qt::SolidLine, true},
    Look{ColumnKind::WithMessenger, QColor(0xff, 0x7f, 0x0e), 2.25, Qt::SolidLine, true},
    Look{ColumnKind::Clearance, QColor(0x2c, 0xa0, 0x2c), 1.5, Qt::SolidLine, true},
    Look{ColumnKind::Recommended, QColor(0xd6, 0x27, 0x28, 0x90), 3.5, Qt::SolidLine, true},
    Look{ColumnKind::Limit, QColor(0x40, 0x40, 0x40), 1.0, Qt::DashLine, false},
};

// The recommended spans of a table by speeds, one colour each in the order of the speeds
// (then again); the first speed's line is the widest, each later one thinner.
const std::array kSpeedColours{
    QColor(0xd6, 0x27, 0x28, 0x90), QColor(0x94, 0x67, 0xbd, 0x90), QColor(0x8c, 0x56, 0x4b, 0x90),
    QColor(0xe3, 0x77, 0xc2, 0x90), QColor(0xbc, 0xbd, 0x22, 0x90), QColor(0x17, 0xbe, 0xcf, 0x90),
    QColor(0x1f, 0x77, 0xb4, 0x90),
};
constexpr qreal kSpeedWidthStep = 1.5;

const Look* lookOf(ColumnKind kind) {
    const auto found = std::ranges::find(kLooks, kind, &Look::kind);
    return found == kLooks.end() ? nullptr : &*found;
}

// A cell's number; nothing for a reason, "прямая" or another text.
std::optional<double> numberIn(const Cell& cell) {
    const std::string* text = textOf(cell);
    if (text == nullptr) return std::nullopt;
    try {
        return numeric::CurrencyToDouble(numeric::TextToCurrency(*text));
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

QString straightLabel() { return QString::fromUtf8(kStraightWord.data(), kStraightWord.size()); }

// A radius as a tick says it: whole metres, a power of ten beyond a million.
QString tickLabel(double radius) {
    if (radius < 1e7) return QString::number(radius, 'f', 0);
    return QStringLiteral("1E+%1").arg(std::lround(std::log10(radius)));
}

struct Radii {
    std::vector<std::optional<double>> values;  // nothing for straight track
    double smallest = 0;
    double largest = 0;
    bool straight = false;
};

Radii radiiOf(const Table& table) {
    Radii radii;
    for (const std::vector<Cell>& row : table.rows) {
        const std::optional<double> radius = numberIn(row.front());
        radii.values.push_back(radius);
        radii.straight = radii.straight || !radius;
        if (!radius) continue;
        radii.smallest = radii.largest == 0 ? *radius : std::min(radii.smallest, *radius);
        radii.largest = std::max(radii.largest, *radius);
    }
    return radii;
}

// A linear axis from 0, straight track a round step beyond the largest radius.
std::vector<double> placeLinearly(QCategoryAxis& axis, const Radii& radii) {
    const double step = radii.largest > 0 ? roundStep(radii.largest) : 100;
    const double straightAt = std::ceil(radii.largest * (1 + kStraightBeyond) / step) * step + step;
    const double end = radii.straight ? straightAt : std::ceil(radii.largest / step) * step;
    for (double tick = 0; tick < (radii.straight ? straightAt - step * 1.5 : end + step / 2);
         tick += step)
        axis.append(tickLabel(tick), tick);
    if (radii.straight) axis.append(straightLabel(), straightAt);
    axis.setRange(0, end + step / 2);
    std::vector<double> positions;
    for (const std::optional<double>& radius : radii.values)
        positions.push_back(radius.value_or(straightAt));
    return positions;
}

// The decimal logarithm of each radius, ticks at 1, 2 and 5 times the powers of
// ten (the powers alone over more than four decades, every other beyond eight).
std::vector<double> placeLogarithmically(QCategoryAxis& axis, const Radii& radii) {
    const double low = std::log10(radii.smallest);
    const double high = std::log10(radii.largest);
    const double straightAt = high + kStraightBeyondDecades;
    const double decades = high - low;
    const std::vector<double> factors =
        decades > 4 ? std::vector<double>{1} : std::vector<double>{1, 2, 5};
    const int every = decades > 8 ? 2 : 1;
    for (int power = static_cast<int>(std::floor(low)); power <= std::ceil(high); power += every) {
        for (double factor : factors) {
            const double at = power + std::log10(factor);
            if (at >= low - 0.05 && at <= high + 0.05) axis.append(tickLabel(std::pow(10, at)), at);
        }
    }
    if (radii.straight) axis.append(straightLabel(), straightAt);
    const double margin = std::max(0.05, decades * 0.04);
    axis.setRange(low - margin, (radii.straight ? straightAt : high) + margin);
    std::vector<double> positions;
    for (const std::optional<double>& radius : radii.values)
        positions.push_back(radius ? std::log10(*radius) : straightAt);
    return positions;
}

// Places the rows on the radius axis; answers each row's position.
std::vector<double> placeRadii(QCategoryAxis& axis, const Table& table) {
    const Radii radii = radiiOf(table);
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis.setTitleText(QStringLiteral("R кривой, м"));
    const bool logarithmic =
        radii.smallest > 0 && radii.largest / radii.smallest > kLogarithmicRatio;
    return logarithmic ? placeLogarithmically(axis, radii) : placeLinearly(axis, radii);
}

QString legendOf(const Column& column) { return QString::fromStdString(column.caption); }

// A point of a line and the texts its tooltip shows.
struct Point {
    double radius;
    double span;
    QString text;
};

QPen penOf(const Column& column, const Look& look, int speedIndex, int speedCount) {
    QPen pen(look.colour, look.width, look.style);
    if (column.kind == ColumnKind::Recommended && speedCount > 0) {
        pen.setColor(kSpeedColours[static_cast<std::size_t>(speedIndex) % kSpeedColours.size()]);
        pen.setWidthF(look.width + kSpeedWidthStep * (speedCount - 1 - speedIndex));
    }
    return pen;
}

}  // namespace

void drawChart(QChart& chart, const Table& table) {
    chart.removeAllSeries();
    auto& radiusAxis = axisOf<QCategoryAxis>(chart, Qt::AlignBottom);
    auto& spanAxis = axisOf<QValueAxis>(chart, Qt::AlignLeft);
    spanAxis.setTitleText(QStringLiteral("Tarvik, м"));
    spanAxis.setLabelFormat(QStringLiteral("%.0f"));
    const std::vector<double> positions = placeRadii(radiusAxis, table);

    const int speedCount = static_cast<int>(std::ranges::count_if(
        table.columns, [](const Column& column) { return !column.speed.empty(); }));
    int speedIndex = 0;
    double highest = 0;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const Column& column = table.columns[c];
        const Look* look = lookOf(column.kind);
        if (look == nullptr) continue;
        std::vector<Point> points;
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const std::vector<Cell>& row = table.rows[r];
            if (const std::optional<double> span = numberIn(row[c])) {
                points.push_back(
                    {positions[r], *span,
                     QStringLiteral("%1: %2\n%3: %4")
                         .arg(legendOf(table.columns.front()),
                              QString::fromStdString(*textOf(row.front())), legendOf(column),
                              QString::fromStdString(*textOf(row[c])))});
            }
        }
        std::ranges::sort(points, {}, &Point::radius);
        auto* line = new QLineSeries;
        line->setName(legendOf(column));
        QStringList texts;
        for (const Point& point : points) {
            line->append(point.radius, point.span);
            texts << point.text;
            highest = std::max(highest, point.span);
        }
        line->setProperty(kPointTexts, texts);
        chart.addSeries(line);
        line->setPen(penOf(column, *look, speedIndex, speedCount));
        if (!column.speed.empty()) ++speedIndex;
        line->setPointsVisible(look->markers);
        line->attachAxis(&radiusAxis);
        line->attachAxis(&spanAxis);
    }
    spanAxis.setRange(0, highest > 0 ? highest * 1.1 : 100);
    spanAxis.applyNiceNumbers();
}

}  // namespace spantable
