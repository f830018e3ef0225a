/*
 * Computes the pixel terms that an output's crossover filters add to each curve point. The
 * constructor clamps the cut-off index, takes its table frequency and position index, and sets up
 * a second-order section only for slopes 1..12. at() then either scales that section by a factor
 * per order, or, for Butterworth slopes above 12 dB, takes an offset and factor from a shape table
 * row chosen by the step distance d = i - pos.
 */
#include "views/peq/crossoverterms.h"

#include "device/eqtables.h"
#include "views/peq/graphaxis.h"

#include <algorithm>
#include <climits>

namespace
{

// One row of a shaped slope: for dlo <= d <= dhi the term is
// offset - trunc(factor * H - inner), or just offset when factor is 0.
struct ShapeRow {
    int dlo;
    int dhi;
    int offset;
    int factor;
    int inner;
};

// These bounds make the first and last rows of each table open-ended, so every d matches some row.
constexpr int kLow = INT_MIN;
constexpr int kHigh = INT_MAX;

// High-pass "Butwrth 24".
const ShapeRow kHighPass24[] = {
    {25, kHigh, -2, 10, 0}, {20, 24, -3, 10, 0}, {15, 19, -4, 10, 0},  {7, 14, -5, 10, 0},
    {0, 6, -6, 10, 0},      {-3, -1, -3, 10, 0}, {-10, -4, -2, 10, 0}, {kLow, -11, 0, 10, 0},
};

// High-pass "Butwrth 36".
const ShapeRow kHighPass36[] = {
    {15, kHigh, 0, 0, 0}, {11, 14, 1, 0, 0},     {9, 10, 3, 0, 0},      {-4, 8, -20, 14, 0},
    {-8, -5, -15, 14, 0}, {-15, -9, -10, 14, 0}, {-30, -16, -7, 14, 0}, {kLow, -31, 0, 14, 0},
};

// High-pass "Butwrth 48".
const ShapeRow kHighPass48[] = {
    {15, kHigh, 0, 0, 0},   {11, 14, 1, 0, 0},     {9, 10, 3, 0, 0},      {0, 8, -21, 14, 0},
    {-4, -1, -26, 17, 0},   {-8, -5, -23, 18, 0},  {-12, -9, -20, 18, 0}, {-15, -13, -19, 18, 0},
    {-30, -16, -14, 18, 0}, {kLow, -31, 0, 19, 0},
};

// Low-pass "Butwrth 24".
const ShapeRow kLowPass24[] = {
    {kLow, -30, -1, 9, 0}, {-29, -25, -2, 9, 0}, {-24, -20, -3, 9, 0}, {-19, -15, -4, 9, 0},
    {-14, -7, -5, 9, 0},   {-6, 2, -6, 9, 0},    {3, 7, -4, 9, 0},     {8, 15, -2, 9, 0},
    {16, 35, 0, 9, 1},     {36, kHigh, 4, 9, 0},
};

// Low-pass "Butwrth 36".
const ShapeRow kLowPass36[] = {
    {kLow, -15, 0, 0, 0}, {-14, -11, 1, 0, 0},   {-10, -9, 3, 0, 0},  {-8, -4, -20, 14, 0},
    {-3, 0, -22, 14, 0},  {1, 8, -23, 14, 0},    {9, 15, -21, 14, 0}, {16, 23, -16, 14, 0},
    {24, 30, -10, 14, 0}, {31, kHigh, 0, 14, 0},
};

// Low-pass "Butwrth 48".
const ShapeRow kLowPass48[] = {
    {kLow, -15, 0, 0, 0}, {-14, -11, 1, 0, 0},  {-10, -9, 3, 0, 0},    {-8, -4, -21, 14, 0},
    {-3, 0, -23, 14, 0},  {1, 4, -24, 14, 0},   {5, 8, -23, 14, 0},    {9, 15, -32, 17, 0},
    {16, 23, -26, 17, 0}, {24, 30, -24, 18, 0}, {31, kHigh, 0, 19, 0},
};

// Linear scan for the first row whose inclusive range holds d; within each table the ranges do not
// overlap.
template <size_t N> const ShapeRow &rowfor(const ShapeRow (&rows)[N], int d)
{
    for (const ShapeRow &row : rows) {
        if (d >= row.dlo && d <= row.dhi)
            return row;
    }
    return rows[N - 1]; // not reached: the rows cover every d
}

// Q of the section by slope family: Bessel 1/sqrt(3), Butterworth 1/sqrt(2),
// Linkwitz-Riley 1/sqrt(5).
int familyk(int slope)
{
    // Slopes 1, 4, 7 and 10 give 3; slopes 2, 5, 8 and 11 give 2; slopes 3, 6, 9 and 12 give 5.
    // E.g. slope 5: (5 - 1) % 3 = 1, so 2.
    switch ((slope - 1) % 3) {
    case 0:
        return 3;
    case 1:
        return 2;
    default:
        return 5;
    }
}

// Factor of the plain slopes by order (1 for 12 dB/octave .. 4 for 48).
int plainfactor(bool highpass, int order)
{
    // Indexed by order - 1; at() only passes orders 1..4.
    static const int high[] = {5, 8, 11, 14};
    static const int low[] = {5, 10, 15, 20};
    return highpass ? high[order - 1] : low[order - 1];
}

// A cast truncates toward zero: -2.7 gives -2 and 2.7 gives 2.
int trunc(double v)
{
    return static_cast<int>(v);
}

} // namespace

CrossoverTerm::CrossoverTerm(bool highpass, int slope, int cutoffindex)
    : highpass(highpass), slope(slope)
{
    const int index = std::clamp(cutoffindex, 0, kFreqCount - 1);
    fc = static_cast<float>(freqtable[static_cast<size_t>(index)]);
    pos = freqpositionindex(index);
    // For any other slope the coefficients stay at their defaults; at() returns 0 before they are
    // used.
    if (slope >= 1 && slope <= 12)
        coefficients = passsection(highpass, familyk(slope), fc);
}

double CrossoverTerm::section(int i) const
{
    const float fs = static_cast<float>(freqtable[static_cast<size_t>(i)]);
    return sectionresponse(coefficients, frequencyterm(fs));
}

int CrossoverTerm::at(int i) const
{
    if (slope < 1 || slope > 12)
        return 0;
    i = std::clamp(i, 0, kFreqCount - 1);
    // Slopes 1..3 give order 1, 4..6 order 2, 7..9 order 3 and 10..12 order 4; e.g. slope 8 is
    // order 3 and Butterworth, so the 36 tables apply.
    const int order = (slope - 1) / 3 + 1;
    const bool butterworth = familyk(slope) == 2;
    // Negated because y grows downward: a section value of -0.45 on a low-pass of order 2 (factor
    // 10) gives -trunc(-4.5) = 4 px.
    if (!butterworth || order == 1)
        return -trunc(plainfactor(highpass, order) * section(i));

    // Shaped slopes act on one side of the cut-off only.
    const double fi = freqtable[static_cast<size_t>(i)];
    // A high-pass ignores points above twice its cut-off, a low-pass points below half of it.
    if (highpass ? fi > 2.0 * static_cast<double>(fc) : fi < static_cast<double>(fc) * 0.5)
        return 0;
    // E.g. a high-pass Butterworth 24 point 10 steps above the cut-off falls in row {7, 14, -5,
    // 10, 0}, giving -5 - trunc(10 * H).
    const int d = i - pos;
    const ShapeRow *row = nullptr;
    switch (order) {
    case 2:
        row = highpass ? &rowfor(kHighPass24, d) : &rowfor(kLowPass24, d);
        break;
    case 3:
        row = highpass ? &rowfor(kHighPass36, d) : &rowfor(kLowPass36, d);
        break;
    default:
        row = highpass ? &rowfor(kHighPass48, d) : &rowfor(kLowPass48, d);
        break;
    }
    if (row->factor == 0)
        return row->offset;
    return row->offset - trunc(row->factor * section(i) - row->inner);
}

// A new term is set up for every single point; a CrossoverTerm kept for a whole curve does this
// only once.
int highpassterm(int slope, int cutoffindex, int i)
{
    return CrossoverTerm(true, slope, cutoffindex).at(i);
}

int lowpassterm(int slope, int cutoffindex, int i)
{
    return CrossoverTerm(false, slope, cutoffindex).at(i);
}
