// What the program costs while it sits connected and idle: the whole program
// (main window, views and their timers, the serial I/O thread) runs as a user
// leaves it, on the channel overview, after "Find Online" found a MAVREL on
// mavrel-sim and the MAVREL was connected (its running program read). The
// process's CPU time is then taken over 10 s of that idle run, every thread
// included.
//
// The second run adds four more 50 ms send timers, each ticking a send batch
// as an editing view does, to see that the budget still holds when more
// editing views are built.
//
// Budget: the whole process under 1 % of one core.

#include "app/fonts.h"
#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"
#include "serial/comports.h"
#include "serial/myserialport.h"
#include "views/sendbatch.h"

#include "simprocess.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace
{
constexpr int kIdleMs = 10000;
constexpr double kBudgetPercent = 1.0;

double cpuseconds(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void runevents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program, found and connected once for both runs; made and destroyed
// in main, inside the application object's life.
class Session
{
public:
    Session()
    {
        if (!m_sim.start({QStringLiteral("--device"), QStringLiteral("MAVREL:1")})) {
            m_error = m_sim.errorString();
            return;
        }
        const QString line = m_sim.portPath();
        setcomportsource([line] { return QStringList{line}; });
        m_objects = std::make_unique<ProgramObjects>();
        m_objects->centre();
        m_objects->applystyle();
        MainWindow &window = m_objects->mainwindow();
        window.show();

        // Device > Find Online, then the MAVREL's button, then connect.
        window.finddevice();
        QPushButton *button = window.formchtool()->button(0);
        if (!port()->isopen() || !button || !button->isVisible()) {
            m_error = QStringLiteral("the search found no processor");
            return;
        }
        button->click();
        window.connectdevice();
        const DeviceData *device = appstate()->curdevice;
        if (!device || !device->online) {
            m_error = QStringLiteral("the MAVREL did not connect");
            return;
        }
        // Let the replies of the connect settle before measuring.
        runevents(500);
        m_ok = true;
    }
    ~Session()
    {
        m_objects.reset();
        setcomportsource({});
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    MySerialPort *port() const { return comctrl()->serialport(); }

private:
    SimProcess m_sim;
    std::unique_ptr<ProgramObjects> m_objects;
    bool m_ok = false;
    QString m_error;
};

Session *g_session = nullptr;

void BM_IdleConnected(benchmark::State &st)
{
    Session &session = *g_session;
    if (!session.ok()) {
        st.SkipWithError(qPrintable(session.error()));
        return;
    }
    // Stand-ins for further editing views: a 50 ms timer ticking a send
    // batch that has nothing pending, as an idle view's timer does.
    std::vector<std::unique_ptr<SendBatch>> batches;
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int i = 0; i < st.range(0); ++i) {
        batches.push_back(std::make_unique<SendBatch>([](DeviceData &, int, int) {}));
        auto timer = std::make_unique<QTimer>();
        SendBatch *batch = batches.back().get();
        QObject::connect(timer.get(), &QTimer::timeout, [batch] {
            if (batch->tick())
                batch->handover();
        });
        timer->start(50);
        timers.push_back(std::move(timer));
    }
    runevents(200);

    double percent = 0;
    double guipercent = 0;
    int cycles = 0;
    for (auto _ : st) {
        const int cycles0 = session.port()->readcycles();
        const double cpu0 = cpuseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double gui0 = cpuseconds(CLOCK_THREAD_CPUTIME_ID); // this is the GUI thread
        QElapsedTimer clock;
        clock.start();
        runevents(kIdleMs);
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        const double cpu = cpuseconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        const double gui = cpuseconds(CLOCK_THREAD_CPUTIME_ID) - gui0;
        st.SetIterationTime(cpu);
        percent = wall > 0 ? 100.0 * cpu / wall : 0;
        guipercent = wall > 0 ? 100.0 * gui / wall : 0;
        cycles = session.port()->readcycles() - cycles0;
    }
    st.counters["cpu_percent"] = percent;
    st.counters["gui_thread_percent"] = guipercent;
    st.counters["budget_percent"] = kBudgetPercent;
    st.counters["read_cycles"] = cycles;
    std::printf("idle and connected, %d extra 50 ms timers: %.3f %% of a core over %d s "
                "(GUI thread %.3f %%; budget %.1f %%: %s), %d serial read cycles\n",
                int(st.range(0)), percent, kIdleMs / 1000, guipercent, kBudgetPercent,
                percent < kBudgetPercent ? "held" : "EXCEEDED", cycles);
}
BENCHMARK(BM_IdleConnected)
    ->Arg(0)
    ->Arg(4)
    ->ArgName("extra_timers")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace

int main(int argc, char **argv)
{
    mavreltest::prepareEnvironment(); // offscreen, private runtime folder
    QApplication app(argc, argv);
    installfonts();
    benchmark::Initialize(&argc, argv);
    {
        Session session;
        g_session = &session;
        benchmark::RunSpecifiedBenchmarks();
        g_session = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
