#include "views/gaindelay/channelgroups.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"

#include <QSlider>

#include <algorithm>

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

bool LinkedSliders::follow(const Sliders &sliders, int channel, int value)
{
    const int number = channel + 1;
    if (!channellinked(channel))
        return true;
    const bool origin = sliders[size_t(channel)]->hasFocus() || m_changesource == number;
    if (origin) {
        const std::vector<int> members = linkedmembers(channel);
        m_linkmarker = number;
        for (int member : members)
            m_linkmarker = std::max(m_linkmarker, member + 1);
        for (int member : members)
            sliders[size_t(member)]->setValue(value);
    }
    return m_linkmarker == number;
}

void LinkedSliders::setfor(const Sliders &sliders, int channel, int value)
{
    m_changesource = channel + 1;
    sliders[size_t(channel)]->setValue(value);
    m_changesource = 0;
}
