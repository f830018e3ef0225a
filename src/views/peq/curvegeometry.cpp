/*
 * Turns stored band and crossover values into curve inputs, point positions, label texts and drag
 * results, all as pure functions. Frequencies go through freqat() in single precision, so a label
 * and its point use the same value.
 */
#include "views/peq/curvegeometry.h"

#include "device/devicedata.h"
#include "device/eqtables.h"
#include "views/peq/graphaxis.h"

#include <algorithm>

namespace
{

float gaindb(const PeqBand &band)
{
    // E.g. a raw value of 265 gives (265 - 300) / 10 = -3.5 dB.
    return float(band.gain - 300) / 10.0f;
}

// The table frequency in single precision, as the labels and points use it.
float frequency(int freqindex)
{
    return float(freqat(freqindex));
}

QString freqtext(int freqindex)
{
    return QStringLiteral("Freq:%1Hz\n").arg(double(frequency(freqindex)), 0, 'f', 1);
}

} // namespace

CurveInput curveinput(const DeviceData &d, int channel)
{
    const int c = std::clamp(channel, 0, kChannelCount - 1);
    CurveInput in;
    for (int k = 0; k < kPeqBandCount; ++k) {
        const PeqBand &band = d.peq[size_t(c)][size_t(k)];
        CurveBand &out = in.bands[size_t(k)];
        out.typebyte = band.type;
        out.freqindex = band.freq;
        out.gaindb = gaindb(band);
        // The graph's Q comes from the type byte together with the stored q.
        out.q = bandgraphq(band.type, band.q);
    }
    // Only bit 0 of the bypass byte means bypass-all here.
    in.bypassall = (d.bypass[size_t(c)] & 0x01) != 0;
    in.output = c >= kInputCount;
    // For inputs the crossover records stay at their defaults.
    if (in.output) {
        const size_t o = size_t(c - kInputCount);
        in.highpass.slope = d.highpass[o].slope;
        in.highpass.freqindex = d.highpass[o].freq;
        in.lowpass.slope = d.lowpass[o].slope;
        in.lowpass.freqindex = d.lowpass[o].freq;
    }
    return in;
}

QPoint bandpointpos(const PeqBand &band)
{
    return QPoint(freqtocolumn(double(frequency(band.freq))), gaintoy(gaindb(band)));
}

QPoint cutoffpointpos(int freqindex)
{
    return QPoint(freqtocolumn(double(frequency(freqindex))), kCurveZeroDb);
}

QString bandlabeltext(const PeqBand &band, int phase)
{
    QString text = freqtext(band.freq);
    const QString gain = QStringLiteral("Gain:%1dB\n").arg(double(gaindb(band)), 0, 'f', 1);
    // Bits 0..3 pick the type: type 0 adds its width with three decimals, and type 5 shows its
    // phase in place of any gain.
    switch (band.type & 0x0f) {
    case 0:
        text += gain + QStringLiteral("Width:%1").arg(widthforq(band.q), 0, 'f', 3);
        break;
    case 5:
        text += QStringLiteral("Phase: ") + QString::number(phase);
        break;
    default:
        text += gain;
        break;
    }
    return text;
}

QString cutofflabeltext(int freqindex)
{
    return freqtext(freqindex);
}

int dragheight(int y)
{
    // E.g. y -10 gives 0 and y 300 gives 225.
    return std::clamp(y, 0, kCurveBottom);
}

BandDrag banddrag(int type, int x)
{
    BandDrag d;
    int minx = kDragMinX, maxx = kDragMaxX;
    int minindex = kDragMinIndex, maxindex = kDragMaxIndex;
    // Types 1..2 stop at the low-shelf corner and types 3..4 start at the high-shelf corner; any
    // other type returns with moves false.
    switch (type & 0x0f) {
    case 0:
        break;
    case 1:
    case 2:
        maxx = kLowShelfMaxX;
        maxindex = kLowShelfMaxIndex;
        break;
    case 3:
    case 4:
        minx = kHighShelfMinX;
        minindex = kHighShelfMinIndex;
        break;
    default:
        return d;
    }
    d.moves = true;
    // At or beyond a limit, the point snaps to the limit's column and index: e.g. type 1 at x 600
    // gives x 551 and index 274.
    if (x <= minx) {
        d.limited = true;
        d.index = minindex;
        d.x = minx;
    } else if (x >= maxx) {
        d.limited = true;
        d.index = maxindex;
        d.x = maxx;
    } else {
        d.index = xtofreqindex(x);
        d.x = x;
    }
    return d;
}

CutoffDrag lowpassdrag(int x)
{
    CutoffDrag d;
    // The low-pass point has no lower stop here.
    if (x >= kDragMaxX) {
        d.limited = true;
        d.index = kDragMaxIndex;
        d.x = kDragMaxX;
    } else {
        d.index = xtofreqindex(x);
        d.x = x;
    }
    return d;
}

CutoffDrag highpassdrag(int x)
{
    CutoffDrag d;
    if (x <= kDragMinX) {
        d.limited = true;
        d.index = kDragMinIndex;
        d.x = kDragMinX;
    } else if (x >= kDragMaxX) {
        // Beyond the last column there is no table entry: stop at 21.9 kHz,
        // as the low-pass point does.
        d.limited = true;
        d.index = kDragMaxIndex;
        d.x = kDragMaxX;
    } else {
        d.index = xtofreqindex(x);
        d.x = x;
    }
    return d;
}
