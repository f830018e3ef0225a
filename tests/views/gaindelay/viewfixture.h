#pragma once
// What a gain or delay view test needs around the page: the application
// state, the registry with one online processor made current, and the
// protocol object, whose frame tap collects every frame. Without the real
// transport frames go nowhere else; with it they go to the protocol object's
// serial port (opened by the test).

#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QtTest>

#include <memory>

class ViewFixture
{
public:
    explicit ViewFixture(std::uint8_t model = kModelMavrel, std::uint8_t id = 1,
                         bool realtransport = false)
    {
        setappstate(&state);
        setdeviceregistry(&registry);
        if (!realtransport)
            ctrl.settransport(nullptr);
        setcomctrl(&ctrl);
        QObject::connect(
            &ctrl, &CComCtrl::framequeued, &ctrl,
            [this](const QByteArray &frame, FrameMode, bool) { frames.append(frame); });
        select(model, id);
        device->online = true;
    }
    ~ViewFixture()
    {
        setcomctrl(nullptr);
        setdeviceregistry(nullptr);
        setappstate(nullptr);
    }
    ViewFixture(const ViewFixture &) = delete;
    ViewFixture &operator=(const ViewFixture &) = delete;

    // Makes a registered device current as the device buttons do.
    DeviceData *select(std::uint8_t model, std::uint8_t id)
    {
        device = registry.getdevicedata(model, id);
        state.setcurrent(device);
        state.inputslinked = device->inputslinked();
        state.outputslinked = device->outputslinked();
        return device;
    }

    // Frames of one command code.
    QList<QByteArray> framesof(std::uint8_t command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : frames) {
            if (f.size() > 5 && std::uint8_t(f.at(5)) == command)
                out.append(f);
        }
        return out;
    }

    AppState state;
    DeviceRegistry registry;
    CComCtrl ctrl;
    DeviceData *device = nullptr;
    QList<QByteArray> frames;
};

// Spaced hex for readable comparisons.
inline QByteArray spaced(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}
inline QList<QByteArray> spaced(const QList<QByteArray> &list)
{
    QList<QByteArray> out;
    for (const QByteArray &b : list)
        out.append(b.toHex(' '));
    return out;
}
inline QByteArray hexframe(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
