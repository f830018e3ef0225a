/*
 * Implements the test helpers declared in the header. The frame helpers read fixed byte offsets: 3
 * leading bytes, model, ID, command, N, data, checksum and 3 trailing bytes. AppFixture installs
 * its own protocol object, registry and state through the process-wide setters, collects every
 * frame the protocol object queues, and clears those setters again in its destructor.
 * WindowFixture, SimLine and SimPort build on it: SimLine lists the simulator's port before the
 * window is built, while SimPort opens the port with no window. Their destructors take down the
 * fixture before the simulator.
 */
#include "appfixture.h"

#include "simprocess.h"

#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"
#include "views/deviceview.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace mavreltest
{

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

QStringList hex(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames)
        out.append(hex(f));
    return out;
}

QByteArray replyframe(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                      const QByteArray &data)
{
    // The model byte is not summed. Example: ID 01, command 10 and no data give 1 + 16 + 0 = 17,
    // so the frame is 44 55 66, model, 01 10 00 11, 11 22 33.
    unsigned sum = id + command + unsigned(data.size());
    for (char c : data)
        sum += std::uint8_t(c);
    QByteArray f = QByteArray::fromHex("445566");
    f.append(char(model)).append(char(id)).append(char(command)).append(char(data.size()));
    f.append(data).append(char(sum & 0x7F)).append(QByteArray::fromHex("112233"));
    return f;
}

std::uint8_t commandof(const QByteArray &frame)
{
    // Byte 5 comes after the 3 leading bytes, the model and the ID.
    return frame.size() > 5 ? std::uint8_t(frame.at(5)) : 0;
}

QList<QByteArray> framesof(const QList<QByteArray> &frames, std::uint8_t command)
{
    QList<QByteArray> out;
    for (const QByteArray &f : frames) {
        if (commandof(f) == command)
            out.append(f);
    }
    return out;
}

QByteArray payloadof(const QByteArray &frame)
{
    // Only frames of 11 bytes or more qualify, since the shortest frame has 3 + 3 + N + checksum +
    // 3 bytes. The 6 leading bytes and 4 trailing bytes are cut off, so an empty frame yields just
    // its N byte.
    return frame.size() > 10 ? frame.mid(6, frame.size() - 6 - 4) : QByteArray();
}

QList<QByteArray> ofprogram(const QList<QByteArray> &frames, int program)
{
    QList<QByteArray> out;
    for (const QByteArray &f : frames) {
        if (f.size() > 7 && std::uint8_t(f.at(7)) == program)
            out.append(f);
    }
    return out;
}

QList<int> programsof(const QList<QByteArray> &frames)
{
    QList<int> out;
    for (const QByteArray &f : frames)
        out.append(f.size() > 7 ? std::uint8_t(f.at(7)) : -1);
    return out;
}

QByteArray readfile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writefile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write also returns false.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void settlebatches(const QObject *root, int ticks)
{
    // Timers are recognised only as active, repeating and running at the scaled send period. The
    // spies exist before the wait starts, so only ticks after the call are counted.
    const int period = scaledms(DeviceView::kSendPeriodMs);
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QTimer *timer : root->findChildren<QTimer *>()) {
        if (timer->isActive() && !timer->isSingleShot() && timer->interval() == period)
            spies.push_back(std::make_unique<QSignalSpy>(timer, &QTimer::timeout));
    }
    // QVERIFY2 returns only from this function, so on failure the caller carries on unless it
    // checks for itself.
    QVERIFY2(!spies.empty(), "no send timer to wait for");
    const bool ticked = QTest::qWaitFor(
        [&] {
            // Every matched timer must reach `ticks`; the 10 s cap applies only if one stops.
            return std::all_of(spies.cbegin(), spies.cend(),
                               [ticks](const auto &spy) { return spy->count() >= ticks; });
        },
        10000);
    QVERIFY2(ticked, "the send timers stopped ticking");
}

AppFixture::AppFixture(Transport transport, double scale)
{
    // These come in main's order, and the destructor clears them in reverse.
    setcomctrl(&ctrl);
    setdeviceregistry(&registry);
    setappstate(&state);
    if (transport == Transport::Tap)
        ctrl.settransport(nullptr);
    // The context object is ctrl, so the tap goes away with it. Frames are appended in the order
    // they are queued.
    QObject::connect(&ctrl, &CComCtrl::framequeued, &ctrl,
                     [this](const QByteArray &frame, FrameMode, bool) { frames.append(frame); });
    settimescale(scale);
}

AppFixture::~AppFixture()
{
    // The scale is reset and the port closed while the process-wide objects are still installed.
    settimescale(1.0);
    ctrl.serialport()->closecom();
    setappstate(nullptr);
    setdeviceregistry(nullptr);
    setcomctrl(nullptr);
}

DeviceData *AppFixture::select(std::uint8_t model, std::uint8_t id)
{
    // The result is dereferenced at once, so getdevicedata must return a device for the pair.
    DeviceData *device = registry.getdevicedata(model, id);
    state.setcurrent(device);
    state.inputslinked = device->inputslinked();
    state.outputslinked = device->outputslinked();
    return device;
}

QList<QByteArray> AppFixture::framesof(std::uint8_t command) const
{
    return mavreltest::framesof(frames, command);
}

WindowFixture::WindowFixture(Transport transport, double scale) : AppFixture(transport, scale)
{
    window = std::make_unique<MainWindow>();
    window->show();
}

WindowFixture::~WindowFixture()
{
    // The window goes before the base destructor clears the objects it uses.
    window.reset();
}

void WindowFixture::trigger(const char *action)
{
    child<QAction>(action)->trigger();
}

bool startsimline(SimProcess &sim, const QStringList &options)
{
    if (!sim.start(options)) {
        qInfo("%s", qPrintable(sim.errorString()));
        return false;
    }
    const QString port = sim.portPath();
    // The lambda holds a copy of the path, so it outlives `sim` being reset.
    setcomportsource([port] { return QStringList{port}; });
    DialogCom::rescancom(); // the list as the program reads it at start-up
    return true;
}

void endsimline()
{
    // An empty source brings back the default list.
    setcomportsource({});
    DialogCom::rescancom();
}

SimLine::SimLine() = default;

SimLine::~SimLine()
{
    // The window goes first, then the port list, then the simulator whose port it named.
    fx.reset();
    endsimline();
    sim.reset();
}

bool SimLine::start(const QStringList &options, double scale)
{
    sim = std::make_unique<SimProcess>();
    // On failure `fx` stays null; the destructor's reset copes with that.
    if (!startsimline(*sim, options))
        return false;
    fx = std::make_unique<WindowFixture>(AppFixture::Transport::Serial, scale);
    return true;
}

DeviceData *SimLine::openandaddmavrel()
{
    // The switch is checked and set232 is called directly, as toggling the action alone would not.
    fx->child<QAction>("actionRS232")->setChecked(true);
    fx->window->set232();
    // The label reads "<port>:OK" only once the port has opened.
    if (comshow() != sim->portPath() + QStringLiteral(":OK")) {
        qInfo("port not opened: %s", qPrintable(comshow()));
        return nullptr;
    }
    fx->trigger("actionZIRPAC");
    DeviceData *d = finddevicedata(kModelMavrel, 1);
    // The device is returned only if adding it made it current.
    return d && fx->state.curdevice == d ? d : nullptr;
}

QString SimLine::comshow() const
{
    return fx->child<QLabel>("comshow")->text();
}

QList<QByteArray> SimLine::topc(std::uint8_t command) const
{
    // received() holds what the simulator read from the PC, and sent() what it wrote back.
    return framesof(sim->received(), command);
}

QList<QByteArray> SimLine::fromsim(std::uint8_t command) const
{
    return framesof(sim->sent(), command);
}

SimPort::SimPort() = default;

SimPort::~SimPort()
{
    // The port is closed and marked closed before the protocol object is destroyed.
    if (fx) {
        fx->ctrl.serialport()->closecom();
        fx->ctrl.setportopen(false);
    }
    fx.reset();
    sim.reset();
    // The listed port and current port are cleared only after the simulator is gone.
    setcomlist({});
    setcurrentcom(QString());
}

bool SimPort::start(const QStringList &options, double scale)
{
    sim = std::make_unique<SimProcess>();
    if (!sim->start(options)) {
        qInfo("%s", qPrintable(sim->errorString()));
        return false;
    }
    fx = std::make_unique<AppFixture>(AppFixture::Transport::Serial, scale);
    // The device is registered, current and online before the port opens.
    device = fx->select(kModelMavrel, 1);
    device->online = true;
    setcomlist({sim->portPath()});
    setcurrentcom(sim->portPath());
    // This opens the port set just above as the current one.
    if (!opendevicecom(fx->ctrl)) {
        qInfo("port %s not opened", qPrintable(sim->portPath()));
        return false;
    }
    return true;
}

QStringList SimPort::received(std::uint8_t command) const
{
    return hex(framesof(sim->received(), command));
}

ViewHost::ViewHost()
{
    area.resize(1014, 591);
}

ViewHost::~ViewHost() = default;

QMdiSubWindow *ViewHost::add(QWidget *view, ViewSlot slot)
{
    QMdiSubWindow *w = area.addSubWindow(view, Qt::FramelessWindowHint);
    // Without an installed AppState, the sub-window is shown but not entered in any slot.
    if (AppState *state = appstate())
        state->subwindows[slot] = w;
    area.show();
    w->show();
    return w;
}

} // namespace mavreltest
