// The limiter's transfer curve: its geometry and drag table, and whole paints
// of the widget onto an image, as the page causes them while a slider or a
// handle moves.
//
// Target: a paint that draws new values (curve, handles and gradient fill
// into the widget's image, the image onto the widget) takes well under a
// millisecond: at most kMostPaintMs of wall time and of processor time (all
// threads; Qt's raster engine spreads long runs of spans over its thread
// pool), so that a drag at 50 moves a second costs at most 2.5 % of a core.
// A paint that finds the values unchanged only copies the image.

#include "views/limiter/compressorcur.h"
#include "views/limiter/transfercurve.h"

#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

namespace
{

constexpr double kMostPaintMs = 0.5;
constexpr double kMovesPerSecond = 50.0;

// Processor time of the whole process (every thread), in seconds.
double processseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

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

// The curve as the limiter page holds it, 4:1, with the given knee.
struct Curve {
    CompressorCur widget;
    QImage target;

    explicit Curve(quint8 knee)
    {
        widget.setthresholdmaximum(20.0f);
        widget.setthresholdminimum(-20.0f);
        widget.setratiohandle(true);
        widget.resize(285, 285);
        widget.setthreshold(-6.5f);
        widget.setratioindex(4);
        widget.setknee(knee);
        target = QImage(widget.size(), QImage::Format_ARGB32_Premultiplied);
        // The first paint also makes the widget's images and warms Qt's
        // raster engine up; it is not one of the paints measured.
        paint();
    }
    void paint()
    {
        target.fill(Qt::transparent);
        widget.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
        benchmark::DoNotOptimize(target.constBits());
    }
};

// A threshold drag: every paint shows the next whole decibel, -20 up to +20
// and down again, so every paint draws the curve afresh.
void BM_WholePaint(benchmark::State &state)
{
    Curve curve(quint8(state.range(0)));
    int step = 0;
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        const int db = step % 80 < 40 ? step % 40 : 40 - step % 40;
        curve.widget.setthreshold(-20.0f + float(db));
        ++step;
        QElapsedTimer clock;
        clock.start();
        const double cpu0 = processseconds();
        curve.paint();
        cpu += processseconds() - cpu0;
        wall += double(clock.nsecsElapsed()) / 1e9;
    }
    const double wallms = step ? wall * 1000 / step : 0;
    const double cpums = step ? cpu * 1000 / step : 0;
    state.counters["wall_ms"] = wallms;
    state.counters["cpu_ms"] = cpums;
    state.counters["core_at_50_moves"] = cpums * kMovesPerSecond / 1000;
    std::printf("knee %d: a paint of new values takes %.3f ms wall, %.3f ms processor "
                "(target %.2f ms), %.1f %% of a core at %.0f moves a second\n",
                int(state.range(0)), wallms, cpums, kMostPaintMs, cpums * kMovesPerSecond / 10,
                kMovesPerSecond);
    if (wallms > kMostPaintMs || cpums > kMostPaintMs)
        state.SkipWithError("a paint of new values took longer than its target");
}
// A fixed count of paints in one run: the target is checked on all of them.
BENCHMARK(BM_WholePaint)->Arg(1)->Arg(4)->Iterations(800)->Unit(benchmark::kMicrosecond);

// Paints that find the values as they were (a window uncovered, a value set
// to what it was): the image is only copied onto the widget.
void BM_RepaintUnchanged(benchmark::State &state)
{
    Curve curve(1);
    for (auto _ : state)
        curve.paint();
}
BENCHMARK(BM_RepaintUnchanged)->Unit(benchmark::kMicrosecond);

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
