#pragma once
// What most tests build around the code under test, in one place:
//
//   mavreltest::hex(bytes)   spaced hex of a frame, so that a failing
//                            comparison prints both frames readably
//   commandof, framesof, payloadof, ofprogram, programsof
//                            the parts of frames that tests compare
//   readfile, writefile      whole files
//   settlebatches            waits until the views' pending changes are sent
//   AppFixture               the process-wide objects as main makes them
//                            (protocol object, registry, application state),
//                            a frame tap and the test time scale
//   WindowFixture            the same with the main window built and shown
//   SimLine                  the main window over mavrel-sim's line
//   SimPort                  the process-wide objects over mavrel-sim's line
//                            without a window, for a view built on its own
//   ViewHost                 a document area that holds a view in its
//                            sub-window as the main window does
//
// The test time scale (kTestTimeScale) makes waitms and the program's
// timers short (never below 40 ms): tests assert outcomes, not times. A test
// that measures time passes scale 1.

#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"

#include <QByteArray>
#include <QList>
#include <QMdiArea>
#include <QStringList>

#include <cstdint>
#include <memory>

class QAction;
class QMdiSubWindow;
class SimProcess;

namespace mavreltest
{

// Bytes as spaced lower-case hex: "11 22 33".
QString hex(const QByteArray &bytes);
QStringList hex(const QList<QByteArray> &frames);

// A processor's reply laid out by hand: 44 55 66, model, ID, command, N,
// data, checksum (ID + command + N + data) AND 7F, 11 22 33.
QByteArray replyframe(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                      const QByteArray &data = {});

// Waits in tests take a quarter of their time, 40 ms at least.
constexpr double kTestTimeScale = 0.25;

// Command code of a frame (byte 5), 0 for a frame too short to have one.
std::uint8_t commandof(const QByteArray &frame);
// The frames of one command code.
QList<QByteArray> framesof(const QList<QByteArray> &frames, std::uint8_t command);
// N and the data bytes of a frame: what lies between its command code and
// its checksum (11 22 33, model, ID, command, N, data, checksum, 44 55 66).
QByteArray payloadof(const QByteArray &frame);
// The frames whose first data byte (byte 7) names `program`, as those of
// block reads and writes, names, recalls, stores and deletes do.
QList<QByteArray> ofprogram(const QList<QByteArray> &frames, int program);
// The first data byte of each frame (-1 for a frame without one).
QList<int> programsof(const QList<QByteArray> &frames);

// The bytes of a file; empty when it cannot be read.
QByteArray readfile(const QString &path);
// Makes the bytes the whole file; false when that fails.
[[nodiscard]] bool writefile(const QString &path, const QByteArray &bytes);

// Waits, with events, until each view's send timer under `root` (an active
// repeating timer with the views' send period under the time scale) has
// ticked `ticks` more times. A batch comes due within five ticks, so after six
// every change made before the call has been handed over; on a busy machine
// the wait grows with the ticks instead of running out.
void settlebatches(const QObject *root, int ticks = 6);

class AppFixture
{
public:
    enum class Transport {
        Tap,    // frames reach only the frame tap (no port)
        Serial, // frames go to the protocol object's own serial port
    };

    explicit AppFixture(Transport transport = Transport::Tap, double scale = kTestTimeScale);
    virtual ~AppFixture();
    AppFixture(const AppFixture &) = delete;
    AppFixture &operator=(const AppFixture &) = delete;

    // Registers (model, id) and makes it current the way a device click
    // does, with the link flags of the AppState set from its masks.
    DeviceData *select(std::uint8_t model, std::uint8_t id);

    // Every frame handed to the transport (with Tap: every frame built).
    QList<QByteArray> framesof(std::uint8_t command) const;

    // Made in the order of main, destroyed in reverse.
    CComCtrl ctrl;
    DeviceRegistry registry;
    AppState state;
    QList<QByteArray> frames;
};

// The main window over an AppFixture, shown. Its sub-windows, views and
// slots are the program's own.
class WindowFixture : public AppFixture
{
public:
    explicit WindowFixture(Transport transport = Transport::Serial, double scale = kTestTimeScale);
    ~WindowFixture() override;

    // A named child of the window; the test cannot go on without it.
    template <typename T> T *child(const char *name) const;
    void trigger(const char *action);

    std::unique_ptr<MainWindow> window;
};

// Starts the simulator with `options` and makes its port the only one the
// program lists (the list read again as at start-up). False (with the
// reason in the log) when it does not start.
bool startsimline(SimProcess &sim, const QStringList &options);
// Lists no port any more (the default port source comes back).
void endsimline();

// The program around mavrel-sim: the simulator's pseudo-terminal is the only
// port listed, and the main window is built over it.
class SimLine
{
public:
    SimLine();
    ~SimLine();
    SimLine(const SimLine &) = delete;
    SimLine &operator=(const SimLine &) = delete;

    bool start(const QStringList &options, double scale = kTestTimeScale);

    // Opens the listed port with the serial switch and adds MAVREL:01 by
    // hand, which makes it current; nullptr when either fails.
    DeviceData *openandaddmavrel();
    QString comshow() const;
    // Frames in the simulator's log of one command code: from the PC, and
    // from the processors.
    QList<QByteArray> topc(std::uint8_t command) const;
    QList<QByteArray> fromsim(std::uint8_t command) const;

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<WindowFixture> fx;
};

// mavrel-sim and the process-wide objects over its line, without a main
// window: MAVREL 1 registered, current and online, and the protocol object's
// own port open on the simulator's pseudo-terminal. For a view built on its
// own whose edits must reach the processor.
class SimPort
{
public:
    SimPort();
    ~SimPort();
    SimPort(const SimPort &) = delete;
    SimPort &operator=(const SimPort &) = delete;

    // Starts the simulator with `options` and opens its line. False (with
    // the reason in the log) when either fails.
    bool start(const QStringList &options = {QStringLiteral("--device"),
                                             QStringLiteral("MAVREL:1")},
               double scale = kTestTimeScale);
    // Frames from the PC in the simulator's log of one command code.
    QStringList received(std::uint8_t command) const;

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<AppFixture> fx;
    DeviceData *device = nullptr;
};

// A document area sized like the main window's that holds views in
// frameless sub-windows and enters each in its slot of the AppState.
class ViewHost
{
public:
    ViewHost();
    ~ViewHost();
    // Takes the view into a sub-window of the area (owned by it), enters the
    // sub-window in the AppState and shows it.
    QMdiSubWindow *add(QWidget *view, ViewSlot slot);

    QMdiArea area;
};

} // namespace mavreltest

#include "testmain.h"

template <typename T> T *mavreltest::WindowFixture::child(const char *name) const
{
    return requirechild<T>(window.get(), name);
}
