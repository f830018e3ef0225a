/*
 * Builds the program image a processor holds after a factory reset, writing each field at the
 * offsets the image namespace computes from channel and output indices. Everything starts zeroed,
 * so any field not written here stays 0.
 */
#include "simimage.h"

namespace sim
{

namespace
{
// Little-endian 16-bit store: 400 (0x190) puts 0x90 at at and 0x01 at at + 1.
void put16(QByteArray &img, int at, int value)
{
    img[at] = static_cast<char>(value & 0xFF);
    img[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}
} // namespace

QByteArray paddedName(const QByteArray &name)
{
    // Names longer than 20 bytes are cut and shorter ones padded with blanks; MEMORY gets 14.
    QByteArray out = name.left(image::NameSize);
    out.append(QByteArray(image::NameSize - out.size(), ' '));
    return out;
}

QByteArray factoryImage()
{
    using namespace image;
    QByteArray img(Size, '\0');
    img[Flag] = 1;
    img.replace(Name, NameSize, paddedName("MEMORY"));

    static const int inputFreq[PeqRecords] = {59, 95, 130, 166, 202, 238, 274, 310, 346};
    static const int oddOutFreq[PeqRecords] = {91, 110, 128, 147, 166, 185, 204, 223, 242};
    static const int evenOutFreq[PeqRecords] = {276, 289, 302, 311, 328, 341, 354, 367, 380};
    static const int links[Channels] = {1, 2, 4, 8, 1, 2, 4, 8, 16, 32, 64, 128};

    for (int c = 0; c < Channels; ++c) {
        img[gain(c)] = 1;
        put16(img, gain(c) + 1, 400);
        // Channels 0..3 are inputs; among outputs, an even c - 4 (OUT1, OUT3, ...) takes the
        // second table and an odd one the third.
        const int *freq = c < 4 ? inputFreq : ((c - 4) % 2 == 0 ? oddOutFreq : evenOutFreq);
        for (int r = 0; r < PeqRecords; ++r) {
            const int at = peq(c, r);
            img[at] = 0;
            put16(img, at + 1, freq[r]);
            put16(img, at + 3, 300);
            img[at + 5] = 26;
        }
        for (int k = 0; k < GeqBands; ++k)
            put16(img, geq(c, k), 300);
        img[bypass(c)] = 0;
        // delay stays 0 with the switch flag clear
        img[limiter(c)] = 0;
        img[limiter(c) + 1] = 80;
        img[limiter(c) + 2] = 2;
        img[limiter(c) + 3] = 10;
        img[limiter(c) + 4] = 1;
        img[link(c)] = static_cast<char>(links[c]);
    }
    for (int o = 0; o < Outputs; ++o) {
        const bool odd = o % 2 == 0; // OUT1, OUT3, ...
        const int at = crossover(o);
        // Outputs with even index (OUT1, OUT3, ...) take the lower crossover pair and are the only
        // ones with limitOn set.
        img[at] = 6;
        put16(img, at + 1, odd ? 72 : 263);
        img[at + 3] = 6;
        put16(img, at + 4, odd ? 263 : 398);
        img[limitOn(o)] = odd ? 1 : 0;
        img[routing(o)] = 0;
    }
    return img;
}

} // namespace sim
