#pragma once
// Geometry of the limiter's static transfer curve, in the pixels of the curve
// widget: output level over input level, both -40..+20 dBu at 4.5 pixels per
// dB. Input runs along x 0..270, output along y 283 (bottom) .. 13 (top), so
// unity gain is the diagonal y = 283 - x. Below the threshold the curve
// follows the diagonal; above it the output rises by 1/ratio of the input.
//
// Pure functions of the curve's values; the widget only paints and hit-tests
// what they return.

#include <QPainterPath>
#include <QPoint>
#include <QPolygon>

#include <array>

namespace transfercurve
{

constexpr int kRight = 270;  // x of +20 dBu input
constexpr int kBottom = 283; // y of -40 dBu output
constexpr int kTop = 13;     // y of +20 dBu output
constexpr int kRatioCount = 10;

// The ratios of the ratio indices 0..9 (1.2:1 .. 128:1), single precision.
constexpr std::array<float, kRatioCount> kRatios{1.2f, 1.5f,  2.0f,  3.0f,  4.0f,
                                                 6.0f, 10.0f, 20.0f, 40.0f, 128.0f};

// Slope of the curve above the threshold, 1/ratio in single precision;
// indices above 9 take the last ratio (1/128).
float slope(int ratioindex);

struct Points {
    QPoint threshold; // (x_t, y_t): where the curve leaves the diagonal
    QPoint ratio;     // (270, y_r): where the curve meets the right edge
    // (x_t, y_t - 3), (x_t, y_t - 4), (x_t, y_t - 2), (x_t, y_t - 1)
    std::array<QPoint, 4> knee;
};

// With v = (threshold + 40) x 4.5 in double precision: x_t = trunc(v),
// y_t = trunc(283 - v). y_r = trunc(y_t - (270 - x_t) x slope), worked out in
// single precision, when the ratio handle is on; else y_r = y_t (flat).
Points points(float thresholddb, int ratioindex, bool ratiohandle);

// The curve for a knee byte: 1 the two straight lines through the threshold
// point, 2..6 one cubic from (0, 283) to the ratio point with both control
// points at (x_t, y_t - (6 - knee)), 0 and 7 or more nothing (empty path).
QPainterPath kneecurve(int knee, const Points &p);

// The area under the hard-knee curve: (0, 283), threshold point, ratio
// point, (270, 283).
QPolygon fillarea(const Points &p);

// Handle under a press at pos: 1 the ratio handle (when it is on and pos lies
// in the 11 x 11 square centred on it, edges included), else 0 the threshold
// handle (same square), else -1. The ratio handle wins where both squares hold
// pos.
int handleat(QPoint pos, const Points &p, bool ratiohandle);

// Height that a drag point counts at: a point above the diagonal is pulled
// down onto it (y := 283 - x), then y is held at 283 at most.
int dragheight(QPoint pos);

// Threshold of the threshold handle dragged to height y (as dragheight gives
// it): (283 - y) / 4.5 - 40, raised to the minimum, then lowered to the
// maximum, held as a float.
float dragthreshold(int y, float minimum, float maximum);

// Ratio index of the ratio handle dragged to height y at the given threshold:
// the largest k whose snap value D x (1 - 1/ratio_k), D = 270 - x_t, worked out
// in single precision, is at most y; 0 when there is none. The snap values are
// measured from the top of the widget while the handle is drawn about 13
// pixels lower, so the index changes about 13 pixels above the drawn position
// of the next ratio.
int dragratio(int y, float thresholddb);

} // namespace transfercurve
