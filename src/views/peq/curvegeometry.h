#pragma once
// What the parametric response graph draws and what its drags mean, as pure
// functions of the stored values. Coordinates are pixels of the curve widget
// (810 x 225): x is the column of a frequency (graphaxis.h), y = 75 - 5 * dB.
//
// Every frequency index that comes out of a drag is an index of the frequency
// table (0..398); indices read from the store are clamped before any lookup.

#include "views/peq/response.h"

#include <QPoint>
#include <QString>

class DeviceData;
struct PeqBand;

// Columns where the drags stop: 19.7 Hz (the lowest frequency a control can
// select), 21.9 kHz, 2 kHz (highest low-shelf corner) and 3850 Hz (lowest
// high-shelf corner), and the frequency indices sent there.
constexpr int kDragMinX = 70;
constexpr int kDragMaxX = 800;
constexpr int kLowShelfMaxX = 551;
constexpr int kHighShelfMinX = 619;
constexpr int kDragMinIndex = 35;
constexpr int kDragMaxIndex = 398;
constexpr int kLowShelfMaxIndex = 274;
constexpr int kHighShelfMinIndex = 308;

// Height of the curve widget's plot: y 0 is +15 dB, y 225 is -30 dB.
constexpr int kCurveBottom = 225;
// y of 0 dB, where the cut-off points sit.
constexpr int kCurveZeroDb = 75;

// The values channel `channel` (clamped to 0..11) of d draws its curve from:
// per band the type byte, frequency index, gain in dB and the graph's Q; for
// an output its crossover records; its PEQ bypass-all.
CurveInput curveinput(const DeviceData &d, int channel);

// A band's point: the column of its frequency and trunc(75 - 5 * gain), the
// gain (raw - 300) / 10 in single precision. A bypassed band keeps its point
// at its stored gain.
QPoint bandpointpos(const PeqBand &band);
// A cut-off point: the column of the cut-off frequency, at 0 dB.
QPoint cutoffpointpos(int freqindex);

// Label text of an active band point: "Freq:%1Hz\n" and, by the band's type,
// "Gain:%1dB\n" and "Width:%1" (peaking), "Phase: " and the phase value
// (type 5), or "Gain:%1dB\n" alone (any other type).
QString bandlabeltext(const PeqBand &band, int phase);
// Label text of an active cut-off point: "Freq:%1Hz\n".
QString cutofflabeltext(int freqindex);

// Height of a dragged band point: the mouse's y clamped to 0..225.
int dragheight(int y);

// Where a dragged band point goes for a mouse column x, by the band's type
// (bits 0..3 of its type byte).
struct BandDrag {
    bool moves = false;   // false for types 5..15: the point stays, nothing is sent
    bool limited = false; // stopped at a limit of the type's range
    int index = 0;        // frequency index sent
    int x = 0;            // new column of the point
};
BandDrag banddrag(int type, int x);

// Where a dragged cut-off point goes for a mouse column x. The low-pass point
// stops at 21.9 kHz, the high-pass point at 19.7 Hz and at 21.9 kHz; the
// other limit is the page's (its sliders start at index 35).
struct CutoffDrag {
    bool limited = false;
    int index = 0;
    int x = 0;
};
CutoffDrag lowpassdrag(int x);
CutoffDrag highpassdrag(int x);
