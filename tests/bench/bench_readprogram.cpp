// Time to read the 26 blocks of the running program through the real
// transport from mavrel-sim writing at 38400 baud, with the program's waits
// (one read request per block, 120 ms apart, then the missing blocks again).
// Printed next to the reference: the wire time of requests and replies plus
// the prescribed waits.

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

#include <cstdio>

namespace
{
constexpr int kBlocks = 26;
constexpr int kWaitMs = 120;
constexpr int kRequestBytes = 13;               // 11 + N (program, block)
constexpr int kReplyBytes = 77;                 // 11 + N (program, block, 64 bytes)
constexpr double kByteSeconds = 10.0 / 38400.0; // 8N1: 10 bits a byte
// The measured read may take this much longer than the reference.
constexpr double kMostRatio = 1.5;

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

    // The read of the running program as the connect does it.
    bool readprogram()
    {
        ProgramReadBack read(*device, 0, connectreadtiming());
        return read.run();
    }
};

void BM_ReadRunningProgram(benchmark::State &st)
{
    Line line;
    if (!line.ok) {
        st.SkipWithError("mavrel-sim did not start or its port did not open");
        return;
    }
    const double wire = kBlocks * (kRequestBytes + kReplyBytes) * kByteSeconds;
    const double waits = kBlocks * kWaitMs / 1000.0;
    const double reference = wire + waits;
    double total = 0;
    int runs = 0;
    for (auto _ : st) {
        QElapsedTimer clock;
        clock.start();
        const bool complete = line.readprogram();
        const double seconds = clock.nsecsElapsed() / 1e9;
        st.SetIterationTime(seconds);
        if (!complete) {
            st.SkipWithError("blocks missing after the re-requests");
            return;
        }
        total += seconds;
        ++runs;
    }
    const double mean = runs ? total / runs : 0;
    if (reference > 0 && mean / reference > kMostRatio)
        st.SkipWithError("the read took far longer than its waits and the wire");
    st.counters["wire_ms"] = wire * 1000;
    st.counters["waits_ms"] = waits * 1000;
    st.counters["reference_ms"] = reference * 1000;
    st.counters["measured_ms"] = mean * 1000;
    st.counters["ratio"] = reference > 0 ? mean / reference : 0;
    std::printf("read of 26 blocks: measured %.1f ms, wire %.1f ms + waits %.1f ms = %.1f ms, "
                "ratio %.3f\n",
                mean * 1000, wire * 1000, waits * 1000, reference * 1000, mean / reference);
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
