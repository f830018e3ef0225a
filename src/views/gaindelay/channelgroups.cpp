/*
 * Moves the sliders of linked channels with the one that started a change and picks which
 * channel's change is counted and sent. setfor marks a programmatic set as a starting change
 * through m_changesource.
 */
#include "views/gaindelay/channelgroups.h"

#include <QSlider>

#include <algorithm>

int LinkedSliders::follow(const Sliders &sliders, int channel, int value)
{
    const int number = channel + 1;
    if (!channellinked(channel))
        return channel;
    // A change starts here if the slider has focus or setfor is setting it. Changes that members
    // receive through setValue below are not starts unless the member has focus.
    const bool origin = sliders[size_t(channel)]->hasFocus() || m_changesource == number;
    int quiet = -1; // the counting member, when its slider sends no change
    if (origin) {
        const std::vector<int> members = linkedmembers(channel);
        // The highest channel number in the group becomes the marker. For example, if index 1
        // starts and index 4 is a member, the marker is 5.
        m_linkmarker = number;
        for (int member : members)
            m_linkmarker = std::max(m_linkmarker, member + 1);
        for (int member : members) {
            QSlider *slider = sliders[size_t(member)];
            // setValue emits no change when the value is unchanged, so that member's change would
            // never arrive; the starting call counts it instead.
            if (member + 1 == m_linkmarker && slider->value() == value)
                quiet = member;
            slider->setValue(value);
        }
    }
    if (quiet >= 0)
        return quiet;
    // A starting non-highest channel returns -1, and the highest member's own later call returns
    // itself.
    return m_linkmarker == number ? channel : -1;
}

void LinkedSliders::setfor(const Sliders &sliders, int channel, int value)
{
    // The source is set only during setValue, so a follow call triggered by it sees this channel
    // as the start, and is reset afterwards.
    m_changesource = channel + 1;
    sliders[size_t(channel)]->setValue(value);
    m_changesource = 0;
}
