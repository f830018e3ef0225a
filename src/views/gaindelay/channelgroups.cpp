#include "views/gaindelay/channelgroups.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"

bool channellinked(int channel)
{
    const AppState *state = appstate();
    if (!state || !state->curdevice || channel < 0 || channel >= kChannelCount)
        return false;
    const bool flag = isinput(channel) ? state->inputslinked : state->outputslinked;
    return flag && state->curdevice->linkmask[size_t(channel)] != ownlinkbit(channel);
}

std::vector<int> linkedmembers(int channel)
{
    std::vector<int> members;
    const AppState *state = appstate();
    if (!state || !state->curdevice || channel < 0 || channel >= kChannelCount)
        return members;
    const int mask = state->curdevice->linkmask[size_t(channel)];
    const int first = isinput(channel) ? 0 : kInputCount;
    const int last = isinput(channel) ? kInputCount : kChannelCount;
    for (int other = first; other < last; ++other) {
        if (other != channel && (mask & ownlinkbit(other)))
            members.push_back(other);
    }
    return members;
}
