#pragma once
// Link groups of the current device as the gain and delay views see them.
// A channel is linked when its group's link flag in the application state is
// set (inputs IN-A..IN-D, outputs OUT1..OUT8) and its link mask differs from
// its own bit.

#include <vector>

// True when channel index 0..11 of the current device is linked.
bool channellinked(int channel);
// The other channels of the channel's group whose bits its mask sets, in
// increasing order (empty for an index outside 0..11 or with no device).
std::vector<int> linkedmembers(int channel);
