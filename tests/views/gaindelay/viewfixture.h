#pragma once
// What a view test needs around the page: the shared application fixture
// (application state, registry, protocol object with its frame tap, the test
// time scale) with one online processor made current. Without the real
// transport frames reach only the tap; with it they go to the protocol
// object's serial port (opened by the test).

#include "appfixture.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QtTest>

class ViewFixture : public mavreltest::AppFixture
{
public:
    explicit ViewFixture(std::uint8_t model = kModelMavrel, std::uint8_t id = 1,
                         bool realtransport = false)
        : AppFixture(realtransport ? Transport::Serial : Transport::Tap)
    {
        select(model, id);
        device->online = true;
    }

    // Makes a registered device current as the device buttons do.
    DeviceData *select(std::uint8_t model, std::uint8_t id)
    {
        device = AppFixture::select(model, id);
        return device;
    }

    DeviceData *device = nullptr;
};

using mavreltest::hex;

inline QByteArray hexframe(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
