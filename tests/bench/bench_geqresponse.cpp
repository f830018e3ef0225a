// One whole graphic EQ curve: 399 points, 31 peaking sections per point, each
// term truncated on its own; against the same curve made of 399 x 31 calls
// of the one-call section function, as a painter evaluating it point by point
// would. Target: well under a millisecond for the whole curve.

#include "device/eqtables.h"
#include "views/geq/geqresponse.h"

#include <benchmark/benchmark.h>

namespace
{

GeqGains busygains()
{
    GeqGains g{};
    for (size_t k = 0; k < g.size(); ++k)
        g[k] = (k % 2 ? -1.0 : 1.0) * (0.5 + 0.4 * double(k));
    return g;
}

void BM_GeqWholeCurve(benchmark::State &state)
{
    const GeqGains gains = busygains();
    for (auto _ : state) {
        GeqCurve c = geqresponsecurve(gains);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations() * kCurvePoints);
}
BENCHMARK(BM_GeqWholeCurve)->Unit(benchmark::kMicrosecond);

void BM_GeqPointByPoint(benchmark::State &state)
{
    const GeqGains gains = busygains();
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kCurvePoints; ++i)
            sum += geqcurvey(gains, float(freqtable[size_t(i)]));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kCurvePoints);
}
BENCHMARK(BM_GeqPointByPoint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
