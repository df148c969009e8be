// SPDX-License-Identifier: GPL-3.0-or-later
// One repaint of the plan of a 100 km haul on a view 1024 px wide, from the
// whole haul down to 20 m across: the cost must follow what is visible.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <random>

#include "layout/plan/plan_view.h"

namespace {

using layout::Currency;

// A synthetic haul of 100 km (seed fixed): spans of 40 to 70 m, a curve of 300
// to 3000 m every few kilometres, a zone every 2 km, an anchor section every
// 25 supports with its middle.
layout::Layout hundredKilometres() {
    std::mt19937 random(20270101);
    std::uniform_int_distribution<int> span(40, 70), radius(300, 3000), curveLength(300, 1500);
    layout::Layout result;
    const int length = 100000;
    for (int start = 0; start < length;) {
        const int straight = std::min(length, start + curveLength(random));
        result.haul.pieces.push_back(
            {Currency::fromWhole(start), Currency::fromWhole(straight), {}, {}});
        const int curveEnd = std::min(length, straight + curveLength(random));
        if (curveEnd > straight) {
            const int r = radius(random);
            result.haul.pieces.push_back({Currency::fromWhole(straight),
                                          Currency::fromWhole(curveEnd), Currency::fromWhole(r),
                                          std::to_string(r)});
        }
        start = curveEnd;
    }
    for (int zone = 2000; zone < length; zone += 2000)
        result.haul.zones.push_back(
            {Currency::fromWhole(zone), Currency::fromWhole(zone + 30), "мост"});
    for (int place = 0; place < length;) {
        layout::Support support;
        support.place = Currency::fromWhole(place);
        support.zigzag = Currency::fromRaw(result.supports.size() % 2 == 0 ? 3000 : -3000);
        const int next = std::min(length, place + span(random));
        support.span = Currency::fromWhole(next - place);
        result.supports.push_back(support);
        place = next;
    }
    layout::Support last;
    last.place = Currency::fromWhole(length);
    result.supports.push_back(last);
    for (std::size_t first = 0; first + 1 < result.supports.size(); first += 25) {
        const std::size_t end = std::min(result.supports.size() - 1, first + 25);
        result.sections.push_back({first, end, (first + end) / 2,
                                   result.supports[end].place - result.supports[first].place});
    }
    return result;
}

void BM_RepaintHundredKilometres(benchmark::State& state) {
    const double across = static_cast<double>(state.range(0));
    layout::plan::PlanView view;
    view.resize(1024, 220);
    view.setScene(layout::plan::sceneOf(hundredKilometres()), {});
    // Zoom with the wheel in the haul's middle until no more than `across` metres show.
    const QPointF middle(512, 110);
    while (view.lastMetre() - view.firstMetre() > across * 1.0001) {
        QWheelEvent wheel(middle, middle, QPoint(), QPoint(0, 30), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &wheel);
    }
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["metres_across"] = view.lastMetre() - view.firstMetre();
}
BENCHMARK(BM_RepaintHundredKilometres)
    ->Arg(100000)
    ->Arg(10000)
    ->Arg(1000)
    ->Arg(100)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
