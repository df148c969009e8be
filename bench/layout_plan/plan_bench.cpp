// SPDX-License-Identifier: GPL-3.0-or-later
// One repaint of the plan of a 100 km haul on a view 1024 px wide, from the
// whole haul down to 20 m across: the cost must follow what is visible.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWheelEvent>
#include <variant>

#include "fields/map_reader.h"
#include "layout/inputs.h"
#include "layout/piece_spans.h"
#include "layout/plan/plan_view.h"
#include "layout/search.h"
#include "support/synthetic_haul.h"
#include "support/typical_design.h"

namespace {

// The synthetic haul of 100 km of the layout's benchmark, laid out on the typical design.
layout::Layout hundredKilometres() {
    const layout::Haul haul =
        std::get<layout::Haul>(layout::readHaul(synthetic_haul::haul(100 * 1000)));
    const auto spans = std::get<std::vector<layout::PieceSpan>>(
        layout::allowedSpans(typical_design::forms(), haul));
    return std::get<layout::Layout>(layout::layOut(haul, spans));
}

void BM_RepaintHundredKilometres(benchmark::State& state) {
    const double across = static_cast<double>(state.range(0));
    layout::plan::PlanView view;
    view.resize(1024, 220);
    const layout::Layout haul = hundredKilometres();
    view.setScene(layout::plan::sceneOf(haul), {});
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
    state.counters["supports"] = static_cast<double>(haul.supports.size());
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
