#include "views/linkedchannels.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/serializers.h"

namespace
{
bool inrange(int channel)
{
    return channel >= 0 && channel < kChannelCount;
}

DeviceData *current()
{
    const AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}
} // namespace

bool channellinked(const DeviceData &device, int channel)
{
    if (!inrange(channel))
        return false;
    const AppState *state = appstate();
    bool flag = false;
    if (state && state->curdevice == &device)
        flag = isinput(channel) ? state->inputslinked : state->outputslinked;
    else
        flag = isinput(channel) ? device.inputslinked() : device.outputslinked();
    return flag && device.linkmask[size_t(channel)] != ownlinkbit(channel);
}

std::vector<int> linkedmembers(const DeviceData &device, int channel)
{
    std::vector<int> members;
    if (!inrange(channel))
        return members;
    const int mask = device.linkmask[size_t(channel)];
    const int first = isinput(channel) ? 0 : kInputCount;
    const int last = isinput(channel) ? kInputCount : kChannelCount;
    // A mask may name channels the model does not have (OUT7 and OUT8 on
    // TOSKEN): they are no members, so nothing is stored into them, counted
    // for them or made current.
    for (int other = first; other < last; ++other) {
        if (other != channel && (mask & ownlinkbit(other)) && haschannel(device.modelcode, other))
            members.push_back(other);
    }
    return members;
}

std::vector<int> linkgroup(const DeviceData &device, int channel)
{
    std::vector<int> group{channel};
    if (channellinked(device, channel)) {
        const std::vector<int> members = linkedmembers(device, channel);
        group.insert(group.end(), members.begin(), members.end());
    }
    return group;
}

bool channellinked(int channel)
{
    const DeviceData *device = current();
    return device && channellinked(*device, channel);
}

std::vector<int> linkedmembers(int channel)
{
    const DeviceData *device = current();
    return device ? linkedmembers(*device, channel) : std::vector<int>{};
}

void applymute(DeviceData &device, int channel, std::uint8_t mute, int pausems)
{
    if (!inrange(channel))
        return;
    for (int c : linkgroup(device, channel))
        device.gains[size_t(c)].mute = mute;
    // Events run during the pause (another device may become current); the
    // command still goes to the device the click was made on.
    waitms(pausems);
    // The window closed during the pause: the port is being shut and the
    // goodbye may be out already, so nothing more is written.
    if (operationaborted())
        return;
    sendgainmute(device, channel);
}

void applydelayswitch(DeviceData &device, int channel, std::uint8_t flag)
{
    if (!inrange(channel))
        return;
    for (int c : linkgroup(device, channel))
        device.delays[size_t(c)].switchflag = flag;
    senddelay(device, channel);
}

void applylimiton(DeviceData &device, int output, std::uint8_t on)
{
    if (output < 0 || output >= kOutputCount)
        return;
    for (int c : linkgroup(device, kInputCount + output))
        device.limiton[size_t(c - kInputCount)] = on;
    sendoutlimiton(device, output);
}
