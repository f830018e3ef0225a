// The limiter's transfer curve: its geometry and drag table, and one whole
// paint of the widget (grid, curve, handles and gradient fill into its image),
// which runs on every value the page sets while a slider or handle moves.
// Target: a paint well under a millisecond.

#include "views/limiter/compressorcur.h"
#include "views/limiter/transfercurve.h"

#include "testmain.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace
{

void BM_CurveGeometry(benchmark::State &state)
{
    int knee = 0;
    for (auto _ : state) {
        const float threshold = -20.0f + 0.5f * float(knee % 81);
        const transfercurve::Points p = transfercurve::points(threshold, knee % 10, true);
        QPainterPath path = transfercurve::kneecurve(knee % 7, p);
        QPolygon area = transfercurve::fillarea(p);
        benchmark::DoNotOptimize(path);
        benchmark::DoNotOptimize(area);
        ++knee;
    }
}
BENCHMARK(BM_CurveGeometry);

// Every height of the widget through both drags.
void BM_DragTable(benchmark::State &state)
{
    for (auto _ : state) {
        int sum = 0;
        for (int y = 0; y <= transfercurve::kBottom; ++y) {
            sum += transfercurve::dragratio(y, -7.5f);
            sum += int(transfercurve::dragthreshold(y, -20.0f, 20.0f));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (transfercurve::kBottom + 1));
}
BENCHMARK(BM_DragTable)->Unit(benchmark::kMicrosecond);

void BM_WholePaint(benchmark::State &state)
{
    CompressorCur curve;
    curve.setthresholdmaximum(20.0f);
    curve.setthresholdminimum(-20.0f);
    curve.setratiohandle(true);
    curve.resize(285, 285);
    curve.setthreshold(-6.5f);
    curve.setratioindex(4);
    curve.setknee(quint8(state.range(0)));
    QImage target(curve.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        target.fill(Qt::transparent);
        curve.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_WholePaint)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    mavreltest::prepareEnvironment(); // offscreen, private runtime folder
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
