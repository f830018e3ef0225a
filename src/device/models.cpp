/*
 * Holds the three model tables and the lookups over them, and converts between a channel's index,
 * its protocol code, its name and its link-mask bit. Each lookup by code, guitype or name scans
 * the same three-entry array in the order MAVREL, TOSKEN, BRIMOL. When nothing matches, each
 * returns a sentinel: nullptr, -1, an empty string or 0.
 */
#include "device/models.h"

namespace
{
constexpr bool Y = true;
constexpr bool N = false;

// clang-format off
const ModelInfo kMavrel{kModelMavrel, 0, "MAVREL", 4, 8, {Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}};
// Inputs and outputs are filled from the front: TOSKEN has IN-A, IN-B and OUT1..OUT6, which agrees
// with its counts 2 and 6.
const ModelInfo kTosken{kModelTosken, 1, "TOSKEN", 2, 6, {Y, Y, N, N, Y, Y, Y, Y, Y, Y, N, N}};
const ModelInfo kBrimol{kModelBrimol, 2, "BRIMOL", 2, 4, {Y, Y, N, N, Y, Y, Y, Y, N, N, N, N}};
// clang-format on

const std::array<const ModelInfo *, 3> kModels = {&kMavrel, &kTosken, &kBrimol};
} // namespace

const ModelInfo *modelinfo(std::uint8_t modelcode)
{
    for (const ModelInfo *m : kModels) {
        if (m->modelcode == modelcode)
            return m;
    }
    return nullptr;
}

const ModelInfo *modelbyguitype(int guitype)
{
    for (const ModelInfo *m : kModels) {
        if (m->guitype == guitype)
            return m;
    }
    return nullptr;
}

const std::array<const ModelInfo *, 3> &allmodels()
{
    return kModels;
}

bool haschannel(std::uint8_t modelcode, int c)
{
    const ModelInfo *m = modelinfo(modelcode);
    // The index is checked before `present` is indexed, so an index outside 0..11 returns false
    // and is never read.
    return m && c >= 0 && c < kChannelCount && m->present[static_cast<size_t>(c)];
}

int guitypeof(std::uint8_t modelcode)
{
    const ModelInfo *m = modelinfo(modelcode);
    return m ? m->guitype : -1;
}

QString modelname(std::uint8_t modelcode)
{
    const ModelInfo *m = modelinfo(modelcode);
    return m ? QString::fromLatin1(m->name) : QString();
}

std::uint8_t modelcodeof(const QString &name)
{
    for (const ModelInfo *m : kModels) {
        if (name == QLatin1String(m->name))
            return m->modelcode;
    }
    // Returns 0 for an unknown name, and none of the three models uses code 0.
    return 0;
}

int channelcode(int channelindex)
{
    if (channelindex < 0 || channelindex >= kChannelCount)
        return -1;
    if (channelindex < kInputCount)
        return channelindex;
    // Outputs start at code 0x10: index 6 (OUT3) gives 0x10 + 2 = 0x12.
    return 0x10 + (channelindex - kInputCount);
}

int channelindex(int channelcode)
{
    if (channelcode >= 0x00 && channelcode <= 0x03)
        return channelcode;
    // The inverse of channelcode: 0x13 gives 4 + 3 = 7 (OUT4). The codes 0x04..0x0F return -1.
    if (channelcode >= 0x10 && channelcode <= 0x17)
        return kInputCount + (channelcode - 0x10);
    return -1;
}

QString channelname(int channelindex)
{
    if (channelindex < 0 || channelindex >= kChannelCount)
        return QString();
    // Index 2 gives 'A' + 2, which is "IN-C".
    if (channelindex < kInputCount)
        return QStringLiteral("IN-") + QChar(u'A' + channelindex);
    return QStringLiteral("OUT") + QString::number(channelindex - kInputCount + 1);
}

int ownlinkbit(int channelindex)
{
    if (channelindex < 0 || channelindex >= kChannelCount)
        return 0;
    // Each group has its own mask, so both groups count bits from 0: index 5 (OUT2) gives 1 << 1 =
    // 2, and IN-B gives the same bit.
    return channelindex < kInputCount ? 1 << channelindex : 1 << (channelindex - kInputCount);
}
