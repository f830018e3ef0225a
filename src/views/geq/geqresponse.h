#pragma once
// The graphic EQ's response, as its display draws it: 31 peaking sections
// with Q 4.3 at the band centres, summed point by point over the frequency
// table, and the height of the marker on the band that moved last. Pure
// functions of the band gains in dB; the display widget only paints them.

#include "device/devicedata.h"
#include "views/peq/response.h"

#include <array>
#include <cstdint>

using GeqGains = std::array<double, kGeqBandCount>;

// Centre frequency of each band in Hz: 20 * 2^(k / 3), to one decimal below
// 100 Hz and to whole hertz from there (the values the captions show).
extern const std::array<double, kGeqBandCount> geqcentres;

// The Q of every band as the display uses it.
constexpr float kGeqQ = 4.3f;

// Column (curve-widget x) of a band's centre frequency; the band is clamped
// into 0..30.
int geqbandcolumn(int band);

// Level change in dB of one band at frequency f, with the band's centre, the
// gain, Q and f all passed in single precision; the band is clamped.
double geqbandresponse(int band, double gaindb, float f);

// Curve height at frequency f: 75 minus, for every band, 5 x its response
// cut toward zero on its own (the truncations are not summed first).
int geqcurvey(const GeqGains &gains, float f);

// The whole curve: one point per frequency-table entry, x its column, y as
// geqcurvey at the entry's single-precision frequency. Bit-identical to 399
// calls of geqcurvey; each band's section is set up once.
struct GeqCurve {
    std::array<int, kCurvePoints> x{};
    std::array<int, kCurvePoints> y{};
};
GeqCurve geqresponsecurve(const GeqGains &gains);

// The gains the curve is drawn from: 0 for a band whose word has its bypass
// bit (bit 15) set, the display gain otherwise.
GeqGains geqcurvegains(const std::array<std::uint32_t, kGeqBandCount> &words,
                       const GeqGains &displaygains);

// Marker position for a band at a display gain: y = 80 - trunc(gain x 5)
// (+15 dB at 5, 0 dB at 80, -30 dB at 230; -0.1 dB still at 80), x = the
// band's column + 3.
int geqmarkery(double gaindb);
int geqmarkerx(int band);
