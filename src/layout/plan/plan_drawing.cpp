// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout/plan/plan_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace layout::plan {

namespace {

// The rows of the plan, in pixels from its top.
namespace row {
constexpr qreal kBandTop = 2;
constexpr qreal kBandBottom = 18;
constexpr qreal kBandBaseline = 14;
constexpr qreal kNumberBaseline = 28;
constexpr qreal kMastTop = 31;
constexpr qreal kMastSize = 6;
constexpr qreal kZoneTop = 42;
constexpr qreal kZoneBottom = 66;
constexpr qreal kTrack = 56;
constexpr qreal kSpanBaseline = 78;
constexpr qreal kZoneNameBaseline = 92;
constexpr qreal kSectionTick = 96;
constexpr qreal kSection = 102;
constexpr qreal kSectionBaseline = 115;
constexpr qreal kAxis = 122;
constexpr qreal kPicketTick = 127;
constexpr qreal kKilometreTick = 132;
constexpr qreal kAxisBaseline = 144;
}  // namespace row

// The zigzag is drawn this many pixels a metre across the track: 0,3 m is 6 px.
constexpr qreal kZigzagPixelsPerMetre = 20;
// A text may stand out of the frame by half its width: items this many
// pixels beyond it are drawn too.
constexpr qreal kOverhang = 60;
// Texts keep this much room between them.
constexpr qreal kTextGap = 6;
// Below this many pixels between supports, their marks merge and the wire is left out.
constexpr qreal kDistinctMarks = 4;
// A click finds a support this many pixels beside its mark.
constexpr qreal kHitPixels = 6;
constexpr double kPicket = 100;
constexpr double kKilometre = 1000;

// The smallest of 1, 2, 5, 10, 20, 50… that is at least `ratio`.
double niceStride(double ratio) {
    double power = 1;
    while (true) {
        for (double factor : {1.0, 2.0, 5.0}) {
            if (factor * power >= ratio) return factor * power;
        }
        power *= 10;
    }
}

// Leaves out texts that would run into the last one drawn, unless the frame
// is complete.
class TextRow {
public:
    TextRow(PlanCanvas& canvas, const PlanFrame& frame, qreal baseline, Ink ink)
        : canvas_(canvas), frame_(frame), baseline_(frame.top + baseline), ink_(ink) {}

    void centred(qreal x, const QString& text) {
        const qreal width = canvas_.textWidth(text, ink_);
        if (!frame_.complete && x - width / 2 < rightmost_ + kTextGap) return;
        canvas_.text(QPointF(x, baseline_), Anchor::Centre, text, ink_);
        rightmost_ = x + width / 2;
    }

private:
    PlanCanvas& canvas_;
    const PlanFrame& frame_;
    qreal baseline_;
    Ink ink_;
    qreal rightmost_ = -1e300;
};

// The items of a list of stretches one after the other (starts and ends in
// order) that reach into [first, last], found by bisection.
template <typename Item>
auto visibleItems(const std::vector<Item>& items, double first, double last) {
    const auto from =
        std::ranges::partition_point(items, [&](const Item& item) { return item.end < first; });
    const auto to = std::partition_point(from, items.end(),
                                         [&](const Item& item) { return item.start <= last; });
    return std::ranges::subrange(from, to);
}

// Every how many items a text of `width` pixels goes, items `gap` pixels apart
// on the average: 1, 2, 5, 10… (every one where the frame is complete).
std::size_t textStride(const PlanFrame& frame, qreal width, qreal gap) {
    if (frame.complete) return 1;
    return static_cast<std::size_t>(niceStride((width + kTextGap) / std::max<qreal>(gap, 1e-9)));
}

class Drawing {
public:
    Drawing(PlanCanvas& canvas, const PlanScene& scene, const PlanFrame& frame)
        : canvas_(canvas),
          scene_(scene),
          frame_(frame),
          first_(frame.firstMetre - kOverhang / frame.pixelsPerMetre),
          last_(frame.lastMetre() + kOverhang / frame.pixelsPerMetre) {}

    void draw() {
        curves();
        zones();
        track();
        sections();
        supports();
        axis();
    }

private:
    qreal y(qreal pixels) const { return frame_.top + pixels; }
    qreal x(double metre) const { return frame_.x(metre); }
    // The visible part of a stretch, for centring its text where it can be read.
    qreal visibleCentre(double start, double end) const {
        const double from = std::max(start, frame_.firstMetre);
        const double to = std::min(end, frame_.lastMetre());
        return x(from < to ? (from + to) / 2 : (start + end) / 2);
    }

    void curves() {
        const auto visible = visibleItems(scene_.curves, first_, last_);
        int index = static_cast<int>(visible.begin() - scene_.curves.begin());
        for (const CurveBand& band : visible) {
            canvas_.beginGroup(QStringLiteral("curve-%1").arg(++index));
            canvas_.rectangle(QRectF(QPointF(x(band.start), y(row::kBandTop)),
                                     QPointF(x(band.end), y(row::kBandBottom))),
                              Ink::CurveBand);
            const QString text = QString::fromStdString(band.text);
            const qreal room = (band.end - band.start) * frame_.pixelsPerMetre;
            if (frame_.complete || canvas_.textWidth(text, Ink::CurveLabel) + kTextGap < room)
                canvas_.text(QPointF(visibleCentre(band.start, band.end), y(row::kBandBaseline)),
                             Anchor::Centre, text, Ink::CurveLabel);
            canvas_.endGroup();
        }
    }

    void zones() {
        // Zones may overlap, so a zone's end does not grow with its start.
        TextRow names(canvas_, frame_, row::kZoneNameBaseline, Ink::ZoneLabel);
        int index = 0;
        for (const ZoneMark& zone : scene_.zones) {
            ++index;
            if (zone.start > last_) break;
            if (zone.end < first_) continue;
            canvas_.beginGroup(QStringLiteral("zone-%1").arg(index));
            canvas_.rectangle(QRectF(QPointF(x(zone.start), y(row::kZoneTop)),
                                     QPointF(x(zone.end), y(row::kZoneBottom))),
                              Ink::Zone);
            if (!zone.name.empty())
                names.centred(visibleCentre(zone.start, zone.end),
                              QString::fromStdString(zone.name));
            canvas_.endGroup();
        }
    }

    void track() {
        const double from = std::max(scene_.start, first_);
        const double to = std::min(scene_.end, last_);
        if (from < to)
            canvas_.line(QPointF(x(from), y(row::kTrack)), QPointF(x(to), y(row::kTrack)),
                         Ink::Track);
    }

    void sections() {
        const auto visible = visibleItems(scene_.sections, first_, last_);
        int index = static_cast<int>(visible.begin() - scene_.sections.begin());
        TextRow lengths(canvas_, frame_, row::kSectionBaseline, Ink::SectionLabel);
        for (const SectionBracket& section : visible) {
            canvas_.beginGroup(QStringLiteral("section-%1").arg(++index));
            // A bracket open upwards from one anchor support to the other; two meet at a tick.
            const qreal left = x(section.start), right = x(section.end);
            canvas_.line(QPointF(left, y(row::kSectionTick)), QPointF(left, y(row::kSection)),
                         Ink::Section);
            canvas_.line(QPointF(left, y(row::kSection)), QPointF(right, y(row::kSection)),
                         Ink::Section);
            canvas_.line(QPointF(right, y(row::kSection)), QPointF(right, y(row::kSectionTick)),
                         Ink::Section);
            if (section.middle) {
                const qreal middle = x(*section.middle);
                const std::array<QPointF, 3> triangle{QPointF(middle - 4, y(row::kSection + 4)),
                                                      QPointF(middle + 4, y(row::kSection + 4)),
                                                      QPointF(middle, y(row::kSection - 4))};
                canvas_.polygon(triangle.data(), 3, Ink::MiddleAnchor);
            }
            lengths.centred(visibleCentre(section.start, section.end),
                            QString::fromStdString(section.length));
            canvas_.endGroup();
        }
    }

    qreal wireY(const SupportMark& support) const {
        return y(row::kTrack - support.zigzag * kZigzagPixelsPerMetre);
    }

    void supports() {
        const std::vector<SupportMark>& all = scene_.supports;
        if (all.empty()) return;
        const auto begin =
            std::ranges::lower_bound(all, first_, {}, &SupportMark::place) - all.begin();
        const auto end =
            std::ranges::upper_bound(all, last_, {}, &SupportMark::place) - all.begin();
        const std::size_t from = static_cast<std::size_t>(begin > 0 ? begin - 1 : 0);
        const std::size_t to = std::min(all.size(), static_cast<std::size_t>(end) + 1);
        const qreal meanGap = (scene_.end - scene_.start) * frame_.pixelsPerMetre /
                              std::max<std::size_t>(1, all.size() - 1);
        const bool distinct = frame_.complete || meanGap >= kDistinctMarks;

        if (frame_.selected && *frame_.selected >= from && *frame_.selected < to) {
            const qreal at = x(all[*frame_.selected].place);
            canvas_.rectangle(QRectF(QPointF(at - 9, y(row::kBandBottom + 1)),
                                     QPointF(at + 9, y(row::kTrack + 10))),
                              Ink::Selected);
        }
        if (distinct) wire(from, to);
        spanLengths(from, to, meanGap);

        // Texts every `stride` supports, counted from the haul's first, so that
        // panning does not change which are shown.
        const std::size_t stride = textStride(
            frame_, canvas_.textWidth(QStringLiteral("0000"), Ink::SupportNumber), meanGap);
        TextRow numbers(canvas_, frame_, row::kNumberBaseline, Ink::SupportNumber);
        qreal lastMark = -1e300;
        for (std::size_t index = from; index < to; ++index) {
            const SupportMark& support = all[index];
            const qreal at = x(support.place);
            const bool special = support.fixed || support.anchoring != Anchoring::None;
            const bool numbered = index % stride == 0;
            // Marks closer than a pixel are one mark on the screen, except the ones that stand
            // out and the ones that carry their number.
            if (!distinct && !special && !numbered && at - lastMark < 1) continue;
            lastMark = at;
            canvas_.beginGroup(QStringLiteral("support-%1").arg(index + 1));
            mast(support, at, distinct);
            if (numbered) numbers.centred(at, QString::fromStdString(support.number));
            canvas_.endGroup();
        }
    }

    void wire(std::size_t from, std::size_t to) {
        for (std::size_t index = from; index + 1 < to; ++index)
            canvas_.line(
                QPointF(x(scene_.supports[index].place), wireY(scene_.supports[index])),
                QPointF(x(scene_.supports[index + 1].place), wireY(scene_.supports[index + 1])),
                Ink::Wire);
    }

    void spanLengths(std::size_t from, std::size_t to, qreal meanGap) {
        const std::vector<SpanMark>& spans = scene_.spans;
        TextRow lengths(canvas_, frame_, row::kSpanBaseline, Ink::SpanLength);
        const std::size_t stride =
            textStride(frame_, canvas_.textWidth(QStringLiteral("00,0"), Ink::SpanLength), meanGap);
        for (std::size_t index = from; index < to && index < spans.size(); ++index) {
            if (index % stride != 0) continue;
            canvas_.beginGroup(QStringLiteral("span-%1").arg(index + 1));
            lengths.centred(x((spans[index].start + spans[index].end) / 2),
                            QString::fromStdString(spans[index].length));
            canvas_.endGroup();
        }
    }

    void mast(const SupportMark& support, qreal at, bool distinct) {
        const Ink ink = support.fixed                            ? Ink::FixedSupport
                        : support.anchoring == Anchoring::Anchor ? Ink::AnchorSupport
                                                                 : Ink::Support;
        const qreal half = row::kMastSize / 2;
        // The bracket from the mast to the wire, where the wire is drawn.
        canvas_.line(QPointF(at, y(row::kMastTop + row::kMastSize)),
                     QPointF(at, distinct ? wireY(support) : y(row::kTrack)), Ink::Support);
        canvas_.rectangle(QRectF(at - half, y(row::kMastTop), row::kMastSize, row::kMastSize), ink);
        if (support.anchoring == Anchoring::Anchor) {
            // The anchor's guy, away from the track.
            canvas_.line(QPointF(at, y(row::kMastTop)), QPointF(at, y(row::kMastTop - 4)),
                         Ink::AnchorSupport);
        }
    }

    void axis() {
        const double from = std::max(scene_.start, first_);
        const double to = std::min(scene_.end, last_);
        if (from >= to) return;
        canvas_.line(QPointF(x(from), y(row::kAxis)), QPointF(x(to), y(row::kAxis)), Ink::Axis);
        const qreal picketPixels = kPicket * frame_.pixelsPerMetre;
        // Picket marks where they stand apart, kilometre marks always.
        const double markStep = picketPixels >= kDistinctMarks ? kPicket : kKilometre;
        const qreal labelWidth = canvas_.textWidth(QStringLiteral("ПК0000"), Ink::AxisLabel);
        const auto labelStride =
            static_cast<long long>(niceStride((labelWidth + kTextGap) / picketPixels));
        TextRow labels(canvas_, frame_, row::kAxisBaseline, Ink::AxisLabel);
        for (double mark = std::ceil(from / markStep) * markStep; mark <= to; mark += markStep) {
            const auto picket = std::llround(mark / kPicket);
            const bool kilometre = picket % 10 == 0;
            canvas_.line(QPointF(x(mark), y(row::kAxis)),
                         QPointF(x(mark), y(kilometre ? row::kKilometreTick : row::kPicketTick)),
                         kilometre ? Ink::Kilometre : Ink::Axis);
            if (picket % labelStride == 0)
                labels.centred(x(mark), QStringLiteral("ПК%1").arg(picket));
        }
    }

    PlanCanvas& canvas_;
    const PlanScene& scene_;
    const PlanFrame& frame_;
    double first_;
    double last_;
};

}  // namespace

void drawPlan(PlanCanvas& canvas, const PlanScene& scene, const PlanFrame& frame) {
    if (scene.supports.empty() || frame.pixelsPerMetre <= 0) return;
    Drawing(canvas, scene, frame).draw();
}

std::optional<std::size_t> supportAt(const PlanScene& scene, const PlanFrame& frame,
                                     QPointF point) {
    if (point.y() < frame.top || point.y() > frame.top + kPlanHeight || frame.pixelsPerMetre <= 0)
        return std::nullopt;
    const double metre = frame.firstMetre + (point.x() - frame.left) / frame.pixelsPerMetre;
    const auto& all = scene.supports;
    const auto after = std::ranges::lower_bound(all, metre, {}, &SupportMark::place);
    std::optional<std::size_t> nearest;
    qreal distance = kHitPixels;
    for (auto it = after == all.begin() ? after : after - 1; it != all.end() && it <= after; ++it) {
        const qreal off = std::abs(frame.x(it->place) - point.x());
        if (off <= distance) {
            distance = off;
            nearest = static_cast<std::size_t>(it - all.begin());
        }
    }
    return nearest;
}

}  // namespace layout::plan
