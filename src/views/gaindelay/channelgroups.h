#pragma once
// Link groups of the current device as the gain and delay views see them.
// A channel is linked when its group's link flag in the application state is
// set (inputs IN-A..IN-D, outputs OUT1..OUT8) and its link mask differs from
// its own bit.

#include <array>
#include <vector>

class QSlider;

// True when channel index 0..11 of the current device is linked.
bool channellinked(int channel);
// The other channels of the channel's group whose bits its mask sets, in
// increasing order (empty for an index outside 0..11 or with no device).
std::vector<int> linkedmembers(int channel);

// The twelve channel sliders of a view, with linked channels following the
// one the user moves. Remembers which channel started a change, so that a
// linked group is moved once and counted once: for its highest member.
class LinkedSliders
{
public:
    using Sliders = std::array<QSlider *, 12>;

    // From a slider's value change: moves the linked channels' sliders when
    // this channel started the change, and returns true when this change is
    // the one the view counts and sends.
    bool follow(const Sliders &sliders, int channel, int value);
    // Sets a channel's slider on behalf of its own controls (step buttons,
    // edits), which then count as the start of the change.
    void setfor(const Sliders &sliders, int channel, int value);

private:
    int m_linkmarker = 0;   // number 1..12 of the linked channel that counts
    int m_changesource = 0; // number 1..12 of the controls setting a slider
};
