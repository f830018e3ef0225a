// One whole parametric response curve of an output: 399 points, seven
// sections per point (two of them shelves, re-evaluated at their own centre),
// and a high-pass and a low-pass crossover section. Target: well under 1 ms.

#include "views/peq/response.h"

#include <benchmark/benchmark.h>

namespace
{

CurveInput busyoutput()
{
    CurveInput in;
    in.output = true;
    in.bands[0] = CurveBand{1, 90, 6.0f, 0.707f}; // low shelf
    in.bands[1] = CurveBand{0, 150, -4.5f, 1.41f};
    in.bands[2] = CurveBand{0, 200, 3.0f, 4.3f};
    in.bands[3] = CurveBand{0, 238, -12.0f, 2.9f};
    in.bands[4] = CurveBand{0, 280, 9.5f, 0.67f};
    in.bands[5] = CurveBand{0, 320, -2.0f, 17.3f};
    in.bands[6] = CurveBand{4, 340, 4.5f, 0.95f}; // high shelf
    in.highpass = CurveCrossover{11, 60};         // Butwrth 48, shaped
    in.lowpass = CurveCrossover{12, 360};         // Lnk/Ril 48, plain
    return in;
}

void BM_WholeResponseCurve(benchmark::State &state)
{
    const CurveInput in = busyoutput();
    for (auto _ : state) {
        CurvePoints c = responsecurve(in);
        benchmark::DoNotOptimize(c);
    }
    state.SetItemsProcessed(state.iterations() * kCurvePoints);
}
BENCHMARK(BM_WholeResponseCurve)->Unit(benchmark::kMicrosecond);

// The same curve evaluated with the one-call section functions, as a painter
// calling them point by point would.
void BM_SectionCallsPerPoint(benchmark::State &state)
{
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kCurvePoints; ++i) {
            const float f = 10.0f * float(i + 1);
            for (int k = 0; k < 7; ++k)
                sum += peakingresponse(1000.0f + 100.0f * float(k), 6.0f, 1.41f, f);
            sum += peakingresponse(500.0f, 6.0f, 3.0f, 500.0f);
            sum += peakingresponse(5000.0f, 4.5f, 3.0f, 5000.0f);
            sum += highpassq2(80.0f, f) + lowpassq5(8000.0f, f);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SectionCallsPerPoint)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
