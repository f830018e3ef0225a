#pragma once
// The processor's start-up logo: a picture reduced to 132 x 32 one-bit pixels,
// 528 bytes in four pages of 132 column bytes, sent in 11 slices of 48 bytes.
//
// Byte 132 * page + x holds column x of rows 8 * page to 8 * page + 7, the
// upper row in the lower bit; a set bit is a dark pixel.

#include <QByteArray>

class QImage;

namespace logobitmap
{

constexpr int kWidth = 132;
constexpr int kHeight = 32;
constexpr int kPages = kHeight / 8;
constexpr int kBytes = kWidth * kPages; // 528
constexpr int kSliceBytes = 48;
constexpr int kSlices = kBytes / kSliceBytes; // 11

// Reduces a picture to the 528-byte bitmap, without scaling: pixel (x, y) is
// dark when its grey value (11 r + 16 g + 5 b) / 32, in integers, is below
// 253. Positions outside a smaller picture are dark; of a larger picture only
// the top-left 132 x 32 pixels count. A null picture gives all dark.
QByteArray frompicture(const QImage &picture);

// What the bitmap is made of, for the preview: the top-left 132 x 32 pixels
// of the picture in their own colours (alpha dropped, as the reduction reads
// them), black where a smaller picture has no pixel (those count as dark).
QImage preview(const QImage &picture);

// Slice 0 to 10: bytes 48 * index to 48 * index + 47 of a 528-byte bitmap;
// empty for any other index or a bitmap of another size.
QByteArray slice(const QByteArray &bitmap, int index);

} // namespace logobitmap
