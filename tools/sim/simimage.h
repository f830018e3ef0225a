#pragma once
// Program image as a processor stores it: 1664 bytes, 26 blocks of 64.
// Offsets of the fields that the simulator edits; c is the channel index
// 0..11 (IN-A..IN-D, OUT1..OUT8), o the output index 0..7.

#include <QByteArray>

namespace sim
{

namespace image
{
constexpr int Size = 1664;
constexpr int BlockSize = 64;
constexpr int Blocks = 26;
constexpr int Channels = 12;
constexpr int Outputs = 8;

constexpr int Flag = 0;
constexpr int Name = 1; // 20 bytes, blank padded
constexpr int NameSize = 20;
constexpr int gain(int c)
{
    return 21 + 3 * c;
} // mute, gain low, gain high
constexpr int peq(int c, int r)
{
    return 57 + 54 * c + 6 * r;
} // 6 bytes, records 0..8
constexpr int PeqRecords = 9;
constexpr int geq(int c, int k)
{
    return 705 + 62 * c + 2 * k;
} // low, high
constexpr int GeqBands = 31;
constexpr int bypass(int c)
{
    return 1449 + c;
}
constexpr int crossover(int o)
{
    return 1461 + 6 * o;
} // hp slope, lo, hi, lp slope, lo, hi
constexpr int delay(int c)
{
    return 1509 + 3 * c;
}
constexpr int limitOn(int o)
{
    return 1545 + o;
}
constexpr int routing(int o)
{
    return 1553 + o;
}
constexpr int limiter(int c)
{
    return 1561 + 5 * c;
} // mode, threshold, ratio, attack, release
constexpr int link(int c)
{
    return 1621 + c;
}
} // namespace image

// The image a processor holds after a factory reset.
QByteArray factoryImage();

// A 20-byte name, blank padded or cut.
QByteArray paddedName(const QByteArray &name);

} // namespace sim
