#pragma once
// Level change in dB of one second-order section (biquad) at one frequency,
// at the processor's fixed sampling rate of 96000 Hz. Inputs are single
// precision, as the graphs hold them; all arithmetic is double precision.
//
// These functions must give the same last bits on every build: the project
// compiles without fast-math and without fused multiply-adds.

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
