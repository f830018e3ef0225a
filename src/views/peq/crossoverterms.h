#pragma once
// The pixel terms that an output's high-pass and low-pass crossover filters
// add to each point of the parametric response curve (y grows downward, so
// an attenuation gives a positive term).
//
// Slope bytes: 0 "FLAT THRU"; 1..12 Bessel, Butterworth and Linkwitz-Riley
// at 12, 24, 36 and 48 dB/octave in that order. 0 and anything above 12 add
// nothing. One second-order section is evaluated and scaled by a factor per
// order; the Butterworth 24, 36 and 48 slopes are shaped point by point by
// fixed offsets that depend on how many table steps the point lies from the
// cut-off, and act only on one side of it.

#include "views/peq/response.h"

// One crossover filter set up for a whole curve.
class CrossoverTerm
{
public:
    // cutoffindex is an index into the frequency table; values outside
    // 0..398 (from a device or a file) are clamped before any table is read.
    CrossoverTerm(bool highpass, int slope, int cutoffindex);

    // Term at curve point i (index into the frequency table, 0..398).
    int at(int i) const;

    // The cut-off as evaluated: the table value in single precision, and its
    // position index (where the shaped slopes count their steps from).
    float cutoff() const { return fc; }
    int position() const { return pos; }

private:
    double section(int i) const;

    bool highpass;
    int slope;
    float fc = 0.0f;
    int pos = 0;
    SectionCoefficients coefficients;
};

// High-pass and low-pass terms of one curve point, taken one at a time.
int highpassterm(int slope, int cutoffindex, int i);
int lowpassterm(int slope, int cutoffindex, int i);
