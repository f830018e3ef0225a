#pragma once
// The three processor models as data: which channels each has, their codes and
// names. Every part of the program reads these tables instead of testing the
// model code itself.

#include "protocol/modelcodes.h"

#include <QString>

#include <array>
#include <cstdint>

// Channel count of every store: IN-A..IN-D (0..3), OUT1..OUT8 (4..11).
constexpr int kChannelCount = 12;
constexpr int kInputCount = 4;
constexpr int kOutputCount = 8;

struct ModelInfo {
    std::uint8_t modelcode; // 24, 22 or 20
    int guitype;            // 0, 1, 2: the layout argument of the views
    const char *name;       // "MAVREL", "TOSKEN", "BRIMOL"
    int inputs;             // inputs present: IN-A.. in order
    int outputs;            // outputs present: OUT1.. in order
    // present[c]: channel index c exists on this model.
    std::array<bool, kChannelCount> present;
};

// The table of a model code; nullptr for an unknown code.
const ModelInfo *modelinfo(std::uint8_t modelcode);
// The table of a guitype 0..2; nullptr otherwise.
const ModelInfo *modelbyguitype(int guitype);
// The three models in the order 24, 22, 20 (the order of a search).
const std::array<const ModelInfo *, 3> &allmodels();

// True when model `modelcode` has channel index c (false for unknown codes or
// an index outside 0..11).
bool haschannel(std::uint8_t modelcode, int c);
// guitype of a model code, -1 when unknown.
int guitypeof(std::uint8_t modelcode);
// Model name ("MAVREL"...), empty when unknown.
QString modelname(std::uint8_t modelcode);
// Model code of a model name (exact, upper case), 0 when unknown.
std::uint8_t modelcodeof(const QString &name);

// Channel code of a channel index: 0x00..0x03 for IN-A..IN-D, 0x10..0x17 for
// OUT1..OUT8; -1 for an index outside 0..11.
int channelcode(int channelindex);
// Channel index 0..11 of a channel code; -1 for any other code.
int channelindex(int channelcode);
// Channel name: "IN-A".."IN-D", "OUT1".."OUT8"; empty outside 0..11.
QString channelname(int channelindex);
// Group of a channel: true for the inputs (0..3).
inline bool isinput(int channelindex)
{
    return channelindex >= 0 && channelindex < kInputCount;
}
// Bit of a channel in its group's link mask: 1 << c for inputs, 1 << (c - 4)
// for outputs; 0 outside 0..11.
int ownlinkbit(int channelindex);
