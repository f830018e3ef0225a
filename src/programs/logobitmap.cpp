/*
 * Reduces a picture to the logo's one-bit column bitmap, builds the matching preview and cuts the
 * bitmap into send slices. The functions share only the size constants and keep no state. slice
 * expects the 528-byte result of frompicture.
 */
#include "programs/logobitmap.h"

#include <QImage>

#include <algorithm>

namespace logobitmap
{

QByteArray frompicture(const QImage &picture)
{
    QByteArray bitmap(kBytes, '\0');
    // Positions beyond the picture are decided here, so QImage::pixel is only
    // ever asked for pixels that exist.
    const int width = picture.isNull() ? 0 : picture.width();
    const int height = picture.isNull() ? 0 : picture.height();
    for (int page = 0; page < kPages; ++page) {
        for (int x = 0; x < kWidth; ++x) {
            quint8 column = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int y = 8 * page + bit;
                bool dark = true;
                if (x < width && y < height) {
                    const QRgb rgb = picture.pixel(x, y);
                    // The integer weights sum to 32. White (255, 255, 255) gives 255 and stays
                    // light; pure red (255, 0, 0) gives 2805 / 32 = 87 and is dark.
                    const int grey = (11 * qRed(rgb) + 16 * qGreen(rgb) + 5 * qBlue(rgb)) / 32;
                    dark = grey < 253;
                }
                if (dark)
                    column |= quint8(1u << bit);
            }
            // Page-major order: column 5 of page 2 lands in byte 132 * 2 + 5 = 269.
            bitmap[kWidth * page + x] = char(column);
        }
    }
    return bitmap;
}

QImage preview(const QImage &picture)
{
    QImage shown(kWidth, kHeight, QImage::Format_RGB32);
    shown.fill(Qt::black);
    const int width = picture.isNull() ? 0 : std::min(picture.width(), kWidth);
    const int height = picture.isNull() ? 0 : std::min(picture.height(), kHeight);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            shown.setPixel(x, y, picture.pixel(x, y) | 0xff000000u);
    return shown;
}

QByteArray slice(const QByteArray &bitmap, int index)
{
    if (bitmap.size() != kBytes || index < 0 || index >= kSlices)
        return {};
    // Index 10 gives bytes 480 to 527, the last of the 528.
    return bitmap.mid(qsizetype(index) * kSliceBytes, kSliceBytes);
}

} // namespace logobitmap
