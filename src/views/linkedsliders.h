#pragma once
// One family of twelve channel sliders (gain, delay, or one limiter value)
// with linked channels following the channel the user moves: the marker
// scheme of the gain, delay and limiter views. The group maths are those of
// views/linkedchannels.h.
//
// Every change of a family's slider ends in changed(): it shows the value
// (always), and unless the view is refilling, stores it, moves the sliders of
// the linked channels when this channel started the change (the user moved
// it, or its own controls set it through setfor()/step()), and counts the
// change for the one channel of the group that carries it: the highest
// linked member, which becomes current; the others change in the store only.
// When that member already showed the value its slider sends no change of
// its own; it is then counted from the starting channel, so that the group's
// value always reaches the processor.
//
// Families of one view that share a marker (the four limiter values) pass
// the same LinkMarks to each.

#include "views/linkedchannels.h"

#include <array>
#include <functional>

class DeviceView;
class QSlider;

// Which channel starts a change of a linked group, and which one counts it.
struct LinkMarks {
    int marker = 0; // number 1..12 of the linked channel that counts; never reset
    int source = 0; // number 1..12 of the controls setting a slider; 0 none
};

class LinkedSliders
{
public:
    using Sliders = std::array<QSlider *, 12>;
    // Shows a channel's value (edit text, display value, signals).
    using Show = std::function<void(int channel, int value)>;
    // Writes a channel's value into the current store.
    using Store = std::function<void(int channel, int value)>;
    // Counts the change of the channel that carries it (default: the view's
    // count(), which makes it current and puts it into the first batch).
    using Count = std::function<void(int channel)>;

    LinkedSliders(DeviceView &view, Show show, Store store, Count count = {},
                  LinkMarks *shared = nullptr);

    // The twelve sliders, gathered by the view's constructor.
    void setsliders(const Sliders &sliders) { m_sliders = sliders; }
    const Sliders &sliders() const { return m_sliders; }

    // A slider's value changed.
    void changed(int channel, int value);
    // Sets a channel's slider on behalf of its own controls (step buttons,
    // edits, another view), which then count as the start of the change.
    // Nothing for a channel outside 0..11, while a busy operation runs or
    // while the slider waits for the view's refill (DeviceView::takesedit).
    void setfor(int channel, int value);
    // Moves a channel's slider by `step`; nothing beyond its range.
    void step(int channel, int step);

private:
    // The channel that counts this change, or -1.
    int follow(int channel, int value);

    DeviceView &m_view;
    Show m_show;
    Store m_store;
    Count m_count;
    LinkMarks m_ownmarks;
    LinkMarks &m_marks;
    Sliders m_sliders{};
};
