#pragma once
// Linked channels: the group maths that every view uses, and the one routine
// per switch that applies a change to a channel and its linked channels on
// a given device and sends it to that device.
//
// Inputs (IN-A..IN-D) and outputs (OUT1..OUT8) form two groups. A channel is
// linked when its group's link flag is set (for the current device the flag
// that startgui set in the AppState, for any other device its own masks) and
// its link mask holds more than its own bit. A change of a linked channel is
// stored into every channel of its mask that the model has; the processor
// gets the command of the changed channel only (it applies its own links).

#include <cstdint>
#include <vector>

class DeviceData;

// True when channel index 0..11 of `device` is linked.
bool channellinked(const DeviceData &device, int channel);
// The other channels of the channel's group whose bits its mask sets and
// that the device's model has, in increasing order (empty for an index
// outside 0..11).
std::vector<int> linkedmembers(const DeviceData &device, int channel);
// The channel, then, when it is linked, the other members of its group.
std::vector<int> linkgroup(const DeviceData &device, int channel);

// The same for the current device (empty / false without one).
bool channellinked(int channel);
std::vector<int> linkedmembers(int channel);

// Switches, sent at once. Each stores the new value into the channel and its
// linked channels on `device`, then sends the channel's command to `device`
// (held back while a refresh guard stands, never to another device). The
// callers restyle their widgets afterwards.
//
// Mute byte 0 or 1; `pausems` is the wait with events that the overview and
// the gain view make before the command goes out.
void applymute(DeviceData &device, int channel, std::uint8_t mute, int pausems = 0);
// Delay switch flag: 0 on, 0x80 off.
void applydelayswitch(DeviceData &device, int channel, std::uint8_t flag);
// Output 0..7; limit-on byte 0 or 1.
void applylimiton(DeviceData &device, int output, std::uint8_t on);
