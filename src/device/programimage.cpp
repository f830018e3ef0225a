/*
 * Maps the device store onto the 1664-byte program image through one table of field entries, each
 * giving an offset, strides and a getter and setter. packimage walks the table and writes each
 * field's bytes; unpackimage walks it in the same order, skips the groups the mask leaves out and
 * reads the bytes back into the store. The table order therefore decides what a later entry sees:
 * a band's type is set before its gain, and the delay switch bit is ORed onto the byte the delay
 * count has just written. A factory image, built once, supplies default bytes, and helpers cut an
 * image into 64-byte blocks or copy it to and from a QByteArray.
 */
#include "device/programimage.h"

#include "device/devicedata.h"

#include <algorithm>
#include <cstring>

namespace
{
using F = ImageField;

bool istype5(const DeviceData &d, int c, int r)
{
    // Only bits 0..3 of the type byte select the band type. Type 5 reuses the band's gain field
    // for its phase value.
    return (d.peq[c][r].type & 0x0f) == 5;
}

// clang-format off
const ImageField kFields[] = {
    {"name", F::Name, F::Byte, imageoffset::name, kNameLength, 1, 1, 0,
     [](const DeviceData &d, int i, int) { return int(std::uint8_t(d.name[i])); },
     [](DeviceData &d, int i, int, int v) { d.name[i] = char(v); }},

    {"mute", F::Channel, F::Byte, imageoffset::gain, kChannelCount, 3, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.gains[c].mute); },
     [](DeviceData &d, int c, int, int v) { d.gains[c].mute = std::uint8_t(v); }},
    {"gain", F::Channel, F::Value15, imageoffset::gain + 1, kChannelCount, 3, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.gains[c].gain); },
     [](DeviceData &d, int c, int, int v) { d.gains[c].gain = v; }},

    // The type comes first so that unpacking the gain sees the new type.
    {"peq type", F::Channel, F::Byte, imageoffset::peq, kChannelCount,
     imageoffset::peqchannel, kPeqBandCount, imageoffset::peqrecord,
     [](const DeviceData &d, int c, int r) { return int(d.peq[c][r].type); },
     [](DeviceData &d, int c, int r, int v) { d.peq[c][r].type = std::uint8_t(v); }},
    {"peq freq", F::Channel, F::Value15, imageoffset::peq + 1, kChannelCount,
     imageoffset::peqchannel, kPeqBandCount, imageoffset::peqrecord,
     [](const DeviceData &d, int c, int r) { return int(d.peq[c][r].freq); },
     [](DeviceData &d, int c, int r, int v) { d.peq[c][r].freq = v; }},
    // A band of type 5 carries its phase value in the gain field.
    {"peq gain", F::Channel, F::Value15, imageoffset::peq + 3, kChannelCount,
     imageoffset::peqchannel, kPeqBandCount, imageoffset::peqrecord,
     [](const DeviceData &d, int c, int r) {
         // When packing, a type-5 band writes its phase value where other bands write their gain.
         return int(istype5(d, c, r) ? d.phase[c][r] : d.peq[c][r].gain);
     },
     [](DeviceData &d, int c, int r, int v) {
         if (istype5(d, c, r)) {
             d.phase[c][r] = v;
             // The gain of a type-5 band is set to a fixed 300, the value the factory image writes
             // into every band's gain. The phase lives in `phase`.
             d.peq[c][r].gain = 300;
         } else {
             d.peq[c][r].gain = v;
         }
     }},
    // The image holds the table position, the store 40 minus it (8-bit).
    {"peq q", F::Channel, F::Byte, imageoffset::peq + 5, kChannelCount,
     imageoffset::peqchannel, kPeqBandCount, imageoffset::peqrecord,
     [](const DeviceData &d, int c, int r) { return (40 - d.peq[c][r].q) & 0xff; },
     [](DeviceData &d, int c, int r, int v) { d.peq[c][r].q = std::uint8_t((40 - v) & 0xff); }},

    // Bit 15 of a graphic-EQ word is the band bypass; it travels in the image.
    {"geq", F::Channel, F::Word16, imageoffset::geq, kChannelCount, imageoffset::geqchannel,
     kGeqBandCount, 2,
     [](const DeviceData &d, int c, int k) { return int(d.geq[c][k] & 0xffff); },
     [](DeviceData &d, int c, int k, int v) { d.geq[c][k] = std::uint32_t(v); }},

    {"bypass", F::Channel, F::Byte, imageoffset::bypass, kChannelCount, 1, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.bypass[c]); },
     [](DeviceData &d, int c, int, int v) { d.bypass[c] = std::uint8_t(v); }},

    {"delay low", F::Channel, F::Byte, imageoffset::delay, kChannelCount, 3, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.delays[c].low); },
     [](DeviceData &d, int c, int, int v) { d.delays[c].low = std::uint8_t(v); }},
    {"delay high", F::Channel, F::Value15, imageoffset::delay + 1, kChannelCount, 3, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.delays[c].high); },
     [](DeviceData &d, int c, int, int v) { d.delays[c].high = v; }},
    // After "delay high": packing ORs the switch into the byte it wrote.
    {"delay switch", F::Channel, F::SwitchBit, imageoffset::delay + 2, kChannelCount, 3, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.delays[c].switchflag); },
     [](DeviceData &d, int c, int, int v) { d.delays[c].switchflag = std::uint8_t(v); }},

    {"limiter", F::Channel, F::Byte, imageoffset::limiter, kChannelCount, 5, 5, 1,
     [](const DeviceData &d, int c, int j) {
         const LimiterRecord &l = d.limiters[c];
         // The order of this array matches the record index j 0..4 of the five limiter bytes per
         // channel (stride 5, record stride 1).
         const std::uint8_t b[5] = {l.mode, l.threshold, l.ratio, l.attack, l.release};
         return int(b[j]);
     },
     [](DeviceData &d, int c, int j, int v) {
         LimiterRecord &l = d.limiters[c];
         // The same order as the getter, so record j writes back to the field it was read from.
         std::uint8_t *b[5] = {&l.mode, &l.threshold, &l.ratio, &l.attack, &l.release};
         *b[j] = std::uint8_t(v);
     }},

    {"link mask", F::Channel, F::Byte, imageoffset::linkmask, kChannelCount, 1, 1, 0,
     [](const DeviceData &d, int c, int) { return int(d.linkmask[c]); },
     [](DeviceData &d, int c, int, int v) { d.linkmask[c] = std::uint8_t(v); }},

    {"hp slope", F::Crossover, F::Byte, imageoffset::crossover, kOutputCount, 6, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.highpass[o].slope); },
     [](DeviceData &d, int o, int, int v) { d.highpass[o].slope = std::uint8_t(v); }},
    {"hp freq", F::Crossover, F::Value15, imageoffset::crossover + 1, kOutputCount, 6, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.highpass[o].freq); },
     [](DeviceData &d, int o, int, int v) { d.highpass[o].freq = v; }},
    {"lp slope", F::Crossover, F::Byte, imageoffset::crossover + 3, kOutputCount, 6, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.lowpass[o].slope); },
     [](DeviceData &d, int o, int, int v) { d.lowpass[o].slope = std::uint8_t(v); }},
    {"lp freq", F::Crossover, F::Value15, imageoffset::crossover + 4, kOutputCount, 6, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.lowpass[o].freq); },
     [](DeviceData &d, int o, int, int v) { d.lowpass[o].freq = v; }},

    {"limit on", F::Output, F::Byte, imageoffset::limiton, kOutputCount, 1, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.limiton[o]); },
     [](DeviceData &d, int o, int, int v) { d.limiton[o] = std::uint8_t(v); }},
    {"routing", F::Output, F::Byte, imageoffset::routing, kOutputCount, 1, 1, 0,
     [](const DeviceData &d, int o, int) { return int(d.routing[o]); },
     [](DeviceData &d, int o, int, int v) { d.routing[o] = std::uint8_t(v); }},
};
// clang-format on

constexpr int kFieldCount = int(sizeof(kFields) / sizeof(kFields[0]));

// Starts from an all-zero array, so the bypass, delay and routing bytes and the spare stay 0.
ProgramImage buildfactoryimage()
{
    ProgramImage img{};
    img[imageoffset::flag] = 1;
    // Only kNameLength bytes are copied, so the literal's terminating zero does not enter the
    // image.
    const char name[] = "MEMORY              ";
    std::memcpy(&img[imageoffset::name], name, kNameLength);

    static const int infreqs[9] = {59, 95, 130, 166, 202, 238, 274, 310, 346};
    static const int oddfreqs[9] = {91, 110, 128, 147, 166, 185, 204, 223, 242};
    static const int evenfreqs[9] = {276, 289, 302, 311, 328, 341, 354, 367, 380};
    // Each channel's own bit in its group's mask, as ownlinkbit gives it: IN-A..IN-D 1..8,
    // OUT1..OUT8 1..128.
    static const std::uint8_t links[kChannelCount] = {1, 2, 4, 8, 1, 2, 4, 8, 16, 32, 64, 128};

    for (int c = 0; c < kChannelCount; ++c) {
        const int g = imageoffset::gain + 3 * c;
        img[g] = 1;        // muted
        // Little-endian: 0x90 + 0x01 * 256 = 400.
        img[g + 1] = 0x90; // 400
        img[g + 2] = 0x01;
        const int *freqs =
            c < kInputCount ? infreqs : ((c - kInputCount) % 2 == 0 ? oddfreqs : evenfreqs);
        for (int r = 0; r < 9; ++r) {
            const int p =
                imageoffset::peq + imageoffset::peqchannel * c + imageoffset::peqrecord * r;
            img[p] = 0;
            // Low byte first: 346 is written as 0x5A, then 0x01.
            img[p + 1] = std::uint8_t(freqs[r] & 0xff);
            img[p + 2] = std::uint8_t(freqs[r] >> 8);
            img[p + 3] = 0x2c; // 300
            img[p + 4] = 0x01;
            // Table position 26, which unpacks to a stored q of 40 - 26 = 14.
            img[p + 5] = 26;
        }
        for (int k = 0; k < kGeqBandCount; ++k) {
            const int p = imageoffset::geq + imageoffset::geqchannel * c + 2 * k;
            img[p] = 0x2c; // 300
            img[p + 1] = 0x01;
        }
        const int l = imageoffset::limiter + 5 * c;
        img[l] = 0;
        img[l + 1] = 80;
        img[l + 2] = 2;
        img[l + 3] = 10;
        img[l + 4] = 1;
        img[imageoffset::linkmask + c] = links[c];
    }
    for (int o = 0; o < kOutputCount; ++o) {
        const int x = imageoffset::crossover + 6 * o;
        const bool odd = o % 2 == 0; // OUT1, OUT3, OUT5, OUT7
        // The low-pass of an odd output and the high-pass of an even output share index 263. Index
        // 398 is the last entry of the frequency table.
        const int hp = odd ? 72 : 263;
        const int lp = odd ? 263 : 398;
        img[x] = 6;
        img[x + 1] = std::uint8_t(hp & 0xff);
        img[x + 2] = std::uint8_t(hp >> 8);
        img[x + 3] = 6;
        img[x + 4] = std::uint8_t(lp & 0xff);
        img[x + 5] = std::uint8_t(lp >> 8);
        // The limiter is switched on for the odd outputs only.
        img[imageoffset::limiton + o] = odd ? 1 : 0;
    }
    return img;
}
} // namespace

const ImageField *imagefields(int *count)
{
    // `count` may be null when only the table is wanted.
    if (count)
        *count = kFieldCount;
    return kFields;
}

void packimage(const DeviceData &d, ProgramImage &image)
{
    // Byte 0 is set on every pack, even when `image` held something else there.
    image[imageoffset::flag] = 1;
    for (const ImageField &f : kFields) {
        for (int i = 0; i < f.count; ++i) {
            for (int r = 0; r < f.records; ++r) {
                // For example, "peq q" for channel 2, record 3 lies at 62 + 54 * 2 + 6 * 3 = 188.
                const size_t at = size_t(f.offset + i * f.stride + r * f.recordstride);
                const int v = f.get(d, i, r);
                switch (f.kind) {
                case ImageField::Byte:
                    image[at] = std::uint8_t(v & 0xff);
                    break;
                case ImageField::Value15:
                case ImageField::Word16:
                    image[at] = std::uint8_t(v & 0xff);
                    // Packing writes all 16 bits of a Value15 value; only unpacking drops bit 15.
                    image[at + 1] = std::uint8_t((v >> 8) & 0xff);
                    break;
                case ImageField::SwitchBit:
                    // This ORs the store's switch flag onto the byte that "delay high", earlier in
                    // the same pass, has just written. If the order of those two entries were
                    // swapped, the count would overwrite the switch.
                    image[at] = std::uint8_t(image[at] | (v & 0xff));
                    break;
                }
            }
        }
    }
}

void unpackimage(const ProgramImage &image, DeviceData &d, unsigned groupmask)
{
    for (const ImageField &f : kFields) {
        // One bit per Group: Name 1, Channel 2, Crossover 4, Output 8. A mask of 4 updates only
        // the crossover records.
        if (!(groupmask & (1u << f.group)))
            continue;
        for (int i = 0; i < f.count; ++i) {
            for (int r = 0; r < f.records; ++r) {
                const size_t at = size_t(f.offset + i * f.stride + r * f.recordstride);
                int v = 0;
                switch (f.kind) {
                case ImageField::Byte:
                    v = image[at];
                    break;
                case ImageField::Value15:
                    // For example, the bytes 0x90, 0x81 give 1 * 256 + 0x90 = 400. Bit 7 of the
                    // high byte is dropped because, in a delay record, it is the switch.
                    v = (image[at + 1] & 0x7f) * 256 + image[at];
                    break;
                case ImageField::Word16:
                    v = image[at + 1] * 256 + image[at];
                    break;
                case ImageField::SwitchBit:
                    // The switch unpacks as 0x80 or 0, so packing ORs back exactly bit 7.
                    v = image[at] & 0x80;
                    break;
                }
                // The setters run in table order, so a band's type is stored before its gain entry
                // checks for type 5.
                f.set(d, i, r, v);
            }
        }
    }
}

const ProgramImage &factoryimage()
{
    // Built on the first call and then reused for every later call.
    static const ProgramImage image = buildfactoryimage();
    return image;
}

QByteArray imageblock(const ProgramImage &image, int b)
{
    if (b < 0 || b >= kBlockCount)
        return QByteArray();
    // Block b starts at b * 64: block 25 covers bytes 1600..1663.
    return QByteArray(reinterpret_cast<const char *>(image.data()) + b * kBlockSize, kBlockSize);
}

QByteArray imagebytes(const ProgramImage &image)
{
    return QByteArray(reinterpret_cast<const char *>(image.data()), kImageSize);
}

ProgramImage imagefrombytes(const QByteArray &bytes)
{
    ProgramImage image{};
    // Longer input is cut at 1664 bytes. Shorter input leaves the rest of the zero-filled image at
    // zero.
    const auto n = std::min<qsizetype>(bytes.size(), kImageSize);
    std::memcpy(image.data(), bytes.constData(), size_t(n));
    return image;
}
