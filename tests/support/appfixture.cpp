#include "appfixture.h"

#include "simprocess.h"

#include "serial/comports.h"
#include "serial/dialogcom.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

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

std::uint8_t commandof(const QByteArray &frame)
{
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

AppFixture::AppFixture(Transport transport, double scale)
{
    setcomctrl(&ctrl);
    setdeviceregistry(&registry);
    setappstate(&state);
    if (transport == Transport::Tap)
        ctrl.settransport(nullptr);
    QObject::connect(&ctrl, &CComCtrl::framequeued, &ctrl,
                     [this](const QByteArray &frame, FrameMode, bool) { frames.append(frame); });
    settimescale(scale);
}

AppFixture::~AppFixture()
{
    settimescale(1.0);
    ctrl.serialport()->closecom();
    setappstate(nullptr);
    setdeviceregistry(nullptr);
    setcomctrl(nullptr);
}

DeviceData *AppFixture::select(std::uint8_t model, std::uint8_t id)
{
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
    setcomportsource([port] { return QStringList{port}; });
    DialogCom::rescancom(); // the list as the program reads it at start-up
    return true;
}

void endsimline()
{
    setcomportsource({});
    DialogCom::rescancom();
}

SimLine::SimLine() = default;

SimLine::~SimLine()
{
    fx.reset();
    endsimline();
    sim.reset();
}

bool SimLine::start(const QStringList &options, double scale)
{
    sim = std::make_unique<SimProcess>();
    if (!startsimline(*sim, options))
        return false;
    fx = std::make_unique<WindowFixture>(AppFixture::Transport::Serial, scale);
    return true;
}

DeviceData *SimLine::openandaddmavrel()
{
    fx->child<QAction>("actionRS232")->setChecked(true);
    fx->window->set232();
    if (comshow() != sim->portPath() + QStringLiteral(":OK")) {
        qInfo("port not opened: %s", qPrintable(comshow()));
        return nullptr;
    }
    fx->trigger("actionZIRPAC");
    DeviceData *d = finddevicedata(kModelMavrel, 1);
    return d && fx->state.curdevice == d ? d : nullptr;
}

QString SimLine::comshow() const
{
    return fx->child<QLabel>("comshow")->text();
}

QList<QByteArray> SimLine::topc(std::uint8_t command) const
{
    return framesof(sim->received(), command);
}

QList<QByteArray> SimLine::fromsim(std::uint8_t command) const
{
    return framesof(sim->sent(), command);
}

ViewHost::ViewHost()
{
    area.resize(1014, 591);
}

ViewHost::~ViewHost() = default;

QMdiSubWindow *ViewHost::add(QWidget *view, ViewSlot slot)
{
    QMdiSubWindow *w = area.addSubWindow(view, Qt::FramelessWindowHint);
    if (AppState *state = appstate())
        state->subwindows[slot] = w;
    area.show();
    w->show();
    return w;
}

} // namespace mavreltest
