#pragma once
// Level change in dB of one second-order section (biquad) at one frequency,
// at the processor's fixed sampling rate of 96000 Hz. Inputs are single
// precision, as the graphs hold them; all arithmetic is double precision.
//
// These functions must give the same last bits on every build: the project
// compiles without fast-math and without fused multiply-adds.

#include <array>

// Peaking section centred on f0 with the given gain (dB) and Q, evaluated at f.
double peakingresponse(float f0, float gain, float q, float f);

// Low-pass and high-pass sections with cut-off fc, evaluated at f. The digit
// names the Q: q2 is 1/sqrt(2), q3 is 1/sqrt(3), q5 is 1/sqrt(5).
double lowpassq2(float fc, float f);
double lowpassq3(float fc, float f);
double lowpassq5(float fc, float f);
double highpassq2(float fc, float f);
double highpassq3(float fc, float f);
double highpassq5(float fc, float f);

// The same sections split into the part that depends on the section alone and
// the part that depends on the evaluation frequency alone, so a whole curve can
// set up each section once and evaluate it at many frequencies. Results are
// bit-identical to the functions above.
struct SectionCoefficients {
    double b0 = 1.0;
    double b1 = 0.0;
    double b2 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
};

SectionCoefficients peakingsection(float f0, float gain, float q);
// kind: false low-pass, true high-pass; k: 2, 3 or 5 (Q = 1/sqrt(k)).
SectionCoefficients passsection(bool highpass, int k, float fc);
// 4 sin^2(w / 2) with w = 2 pi f / 96000: the frequency term of the magnitude.
double frequencyterm(float f);
// Magnitude in dB of a section at the frequency term phi.
double sectionresponse(const SectionCoefficients &c, double phi);

// ---------------------------------------------------------------------------
// The whole parametric response curve of one channel: 399 points, one per
// entry of the frequency table, in curve-widget pixels (x the column of the
// frequency, y = 75 minus the truncated 5-pixels-per-dB term of every band,
// plus the crossover terms on outputs). A pure function of the values below.

constexpr int kCurvePoints = 399;

struct CurveBand {
    int typebyte = 0;    // bits 0..3 the type (0 peaking, 1/2 low shelf, 3/4 high shelf,
                         // 5 phase), bit 7 the band bypass
    int freqindex = 0;   // index into the frequency table (clamped to 0..398)
    float gaindb = 0.0f; // (raw - 300) / 10 in single precision
    float q = 1.41f;     // the Q the graph uses for the band
};

struct CurveCrossover {
    int slope = 0;     // 0..12 (0 and above 12 add nothing)
    int freqindex = 0; // cut-off index (clamped to 0..398)
};

struct CurveInput {
    std::array<CurveBand, 7> bands;
    bool output = false;    // outputs add their crossover terms
    bool bypassall = false; // PEQ bypass-all of the channel
    CurveCrossover highpass;
    CurveCrossover lowpass;
};

struct CurvePoints {
    // An input channel with bypass-all draws a flat line from (2, 75) to
    // (809, 75) instead of the curve; x and y then hold the flat curve.
    bool flatline = false;
    std::array<int, kCurvePoints> x{};
    std::array<int, kCurvePoints> y{};
};

CurvePoints responsecurve(const CurveInput &in);
