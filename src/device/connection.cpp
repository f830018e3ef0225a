#include "device/connection.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/replyrouter.h"
#include "device/serializers.h"

namespace
{
constexpr int kReplyPolls = 11;
constexpr int kReplyPollMs = 100;

// Polls `done` after each of at most 11 waits of 100 ms; true when it held.
template <typename Done> bool waitfor(Done done)
{
    for (int i = 0; i < kReplyPolls && !done() && !operationaborted(); ++i)
        waitms(kReplyPollMs);
    return done();
}
} // namespace

bool connectandwait(DeviceData &device)
{
    device.connectack = 0;
    sendconnect(device);
    return waitfor([&device] { return device.connectack != 0; }) && !operationaborted();
}

bool disconnectandwait(DeviceData &device)
{
    device.programlistvalid = 0;
    senddisconnect(device);
    // The 0x03 reply marks the device offline; without it, mark it here.
    if (waitfor([&device] { return !device.online; }) || operationaborted())
        return !operationaborted();
    markoffline(device);
    return true;
}
