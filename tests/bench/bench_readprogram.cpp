// Time to read the 26 blocks of the running program through the real
// transport from mavrel-sim writing at 38400 baud, with the connect's waits
// (one read request per block, each followed by its wait, then the missing
// blocks again).
//
// Each reply crosses the wire well inside the wait after its request, so the
// read can take no less than the waits it prescribes: its floor is the number
// of requests it sent times the wait after each. The measured read is held to
// a tight ratio of that floor.

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programreadback.h"
#include "protocol/comctrl.h"
#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/myserialport.h"

#include "appfixture.h"
#include "simprocess.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace
{
constexpr int kRequestBytes = 13;               // 11 + N (program, block)
constexpr int kReplyBytes = 77;                 // 11 + N (program, block, 64 bytes)
constexpr double kByteSeconds = 10.0 / 38400.0; // 8N1: 10 bits a byte
// The measured read may take 2 % longer than its floor (2.4 ms a block, for
// sending each request and for the event loop and its timers); a read that
// also waited for each request to cross the wire (3.4 ms) does not pass.
constexpr double kMostRatio = 1.02;

// The waits that a read with this timing prescribes for the given number of
// requests, in seconds: a sweep waits `pausems` after every request.
double prescribedwaits(const ReadBackTiming &timing, int requests)
{
    return requests * scaledms(timing.pausems) / 1000.0;
}

struct Line {
    SimProcess sim;
    // The real transport and the program's own waits: time scale 1.
    mavreltest::AppFixture fx{mavreltest::AppFixture::Transport::Serial, 1.0};
    DeviceData *device = nullptr;
    bool ok = false;

    Line()
    {
        if (!sim.start({QStringLiteral("--baud-pacing"), QStringLiteral("--device"),
                        QStringLiteral("MAVREL:1")})) {
            std::fprintf(stderr, "%s\n", qPrintable(sim.errorString()));
            return;
        }
        setcomlist({sim.portPath()});
        setcurrentcom(sim.portPath());
        device = fx.select(0x18, 1);
        device->online = true;
        // The main window's block slot.
        QObject::connect(&fx.ctrl, &CComCtrl::loadcurprogramdata, &fx.ctrl,
                         [this](const QString &data) {
                             if (device->blockawaited(data))
                                 device->storeblock(data);
                         });
        ok = opendevicecom(fx.ctrl);
    }
    ~Line()
    {
        setcomlist({});
        setcurrentcom(QString());
    }

    // The read of the running program as the connect does it; the number of
    // requests it sent.
    bool readprogram(const ReadBackTiming &timing, int *requests)
    {
        ProgramReadBack read(*device, 0, timing);
        const bool complete = read.run();
        *requests = read.requests();
        return complete;
    }
};

void BM_ReadRunningProgram(benchmark::State &st)
{
    Line line;
    if (!line.ok) {
        st.SkipWithError("mavrel-sim did not start or its port did not open");
        return;
    }
    const ReadBackTiming timing = connectreadtiming();
    if (timing.style != ReadBackTiming::Style::Sweep) {
        st.SkipWithError("the connect's read is not a sweep any more");
        return;
    }
    // One block's request and reply on the wire, which must fit in its wait.
    const double wire = (kRequestBytes + kReplyBytes) * kByteSeconds;
    if (wire >= scaledms(timing.pausems) / 1000.0) {
        st.SkipWithError("a block's request and reply do not fit in the wait after it");
        return;
    }
    double measured = 0;
    double floor = 0;
    double worst = 0;
    int requests = 0;
    for (auto _ : st) {
        QElapsedTimer clock;
        clock.start();
        int sent = 0;
        const bool complete = line.readprogram(timing, &sent);
        const double seconds = clock.nsecsElapsed() / 1e9;
        st.SetIterationTime(seconds);
        if (!complete) {
            st.SkipWithError("blocks missing after the re-requests");
            return;
        }
        const double waits = prescribedwaits(timing, sent);
        measured += seconds;
        floor += waits;
        worst = std::max(worst, seconds / waits);
        requests += sent;
    }
    const int runs = int(st.iterations());
    const double ratio = floor > 0 ? measured / floor : 0;
    st.counters["measured_ms"] = runs ? measured * 1000 / runs : 0;
    st.counters["floor_ms"] = runs ? floor * 1000 / runs : 0;
    st.counters["ratio"] = ratio;
    st.counters["worst_ratio"] = worst;
    st.counters["requests"] = runs ? double(requests) / runs : 0;
    st.counters["wire_per_block_ms"] = wire * 1000;
    std::printf("read of %d blocks: measured %.1f ms, floor %.1f ms (%.1f requests x %d ms), "
                "ratio %.4f (worst %.4f, most %.2f); a block's wire time %.1f ms\n",
                kBlockCount, runs ? measured * 1000 / runs : 0, runs ? floor * 1000 / runs : 0,
                runs ? double(requests) / runs : 0, scaledms(timing.pausems), ratio, worst,
                kMostRatio, wire * 1000);
    if (requests > runs * kBlockCount)
        st.SkipWithError("a block was asked for again: a reply missed the wait after its request");
    else if (ratio > kMostRatio)
        st.SkipWithError("the read took longer than its waits allow");
}
BENCHMARK(BM_ReadRunningProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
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
