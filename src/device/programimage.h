#pragma once
// One program as the processor stores it: 1664 bytes in 26 blocks of 64. The
// layout is described once, in a field table that packing and unpacking both
// read, so the two directions cannot drift apart.

#include <QByteArray>

#include <array>
#include <cstdint>

class DeviceData;

constexpr int kImageSize = 1664;
constexpr int kBlockSize = 64;
constexpr int kBlockCount = 26;

using ProgramImage = std::array<std::uint8_t, kImageSize>;

// Offsets of the image fields (c channel 0..11, o output 0..7, r record 0..8,
// k graphic-EQ band 0..30).
namespace imageoffset
{
constexpr int flag = 0;        // 1 in every packed image
constexpr int name = 1;        // 20 bytes, blank-padded
constexpr int gain = 21;       // + 3c: mute, gain low, gain high
constexpr int peq = 57;        // + 54c + 6r: type, freq lo, hi, gain lo, hi, Q position
constexpr int peqchannel = 54; // channel stride of the parametric records
constexpr int peqrecord = 6;   // record stride
constexpr int geq = 705;       // + 62c + 2k: low, high
constexpr int geqchannel = 62;
constexpr int bypass = 1449;    // + c
constexpr int crossover = 1461; // + 6o: hp slope, hp freq lo, hi, lp slope, lp freq lo, hi
constexpr int delay = 1509;     // + 3c: count bits 0..7, 8..15, switch | bits 16..22
constexpr int limiton = 1545;   // + o
constexpr int routing = 1553;   // + o
constexpr int limiter = 1561;   // + 5c: mode, threshold, ratio, attack, release
constexpr int linkmask = 1621;  // + c
constexpr int spare = 1633;     // 31 bytes
} // namespace imageoffset

// One entry of the field table: `count` channels (or outputs, or name bytes)
// of `records` records each, `width` bytes at
// offset + index * stride + record * recordstride.
struct ImageField {
    enum Kind {
        Byte,     // one byte, copied
        Value15,  // two bytes little-endian; unpack drops bit 7 of the high byte
        Word16,   // two bytes little-endian, all 16 bits kept (graphic-EQ words)
        SwitchBit // bit 7 of one byte; packed by OR over what earlier fields wrote
    };
    enum Group {
        Name,      // program name
        Channel,   // per-channel parameters
        Crossover, // high-pass and low-pass records of the outputs
        Output     // limit-on and routing bytes of the outputs
    };
    const char *what;
    Group group;
    Kind kind;
    int offset;
    int count;
    int stride;
    int records;
    int recordstride;
    // Read and write the store field that this entry maps (index, record).
    int (*get)(const DeviceData &d, int index, int record);
    void (*set)(DeviceData &d, int index, int record, int value);
};

// The field table, in the order unpacking applies it (a band's type before its
// gain, so the type-5 rule sees the new type).
const ImageField *imagefields(int *count);

// Packs the store into `image` through the field table and sets byte 0 to 1;
// the bytes no field covers (records 7 and 8, the spare) are left as they are.
void packimage(const DeviceData &d, ProgramImage &image);
// Unpacks the fields of the groups selected by `groupmask` (bit 1 << Group)
// from `image` into the store.
void unpackimage(const ProgramImage &image, DeviceData &d, unsigned groupmask);

// The built-in factory image.
const ProgramImage &factoryimage();

// Block b (0..25) of an image as 64 bytes; empty for b outside 0..25.
QByteArray imageblock(const ProgramImage &image, int b);
// The whole image as 1664 bytes.
QByteArray imagebytes(const ProgramImage &image);
// An image from bytes: the first 1664 bytes, zeros where `bytes` is shorter.
ProgramImage imagefrombytes(const QByteArray &bytes);
