#pragma once
// The twelve channel sliders of the gain and delay views, with linked
// channels following the one the user moves (see views/linkedchannels.h for
// the group maths).

#include "views/linkedchannels.h"

#include <array>

class QSlider;

// Remembers which channel started a change, so that a linked group is moved
// once and counted once: for its highest member.
class LinkedSliders
{
public:
    using Sliders = std::array<QSlider *, 12>;

    // From a slider's value change: moves the linked channels' sliders when
    // this channel started the change, and returns the channel that the view
    // counts and sends for this change, or -1. That is the channel itself when
    // it is not linked, else the highest member of its group: from that
    // member's own slider change, or from the starting channel's change when
    // the member's slider already showed the value (it then sends no change
    // of its own, and the group's value must still reach the processor).
    int follow(const Sliders &sliders, int channel, int value);
    // Sets a channel's slider on behalf of its own controls (step buttons,
    // edits), which then count as the start of the change.
    void setfor(const Sliders &sliders, int channel, int value);

private:
    int m_linkmarker = 0;   // number 1..12 of the linked channel that counts
    int m_changesource = 0; // number 1..12 of the controls setting a slider
};
