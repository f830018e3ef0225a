#pragma once
// The frequency, width and Q tables in which the store, the program image and
// the command payloads express every EQ and crossover frequency and every
// parametric band width. Values are constant and never written.

#include <array>

// Number of entries of the frequency table (indices 0..398).
constexpr int kFreqCount = 399;
// Number of entries of the width and Q tables (positions 0..40).
constexpr int kWidthCount = 41;

// 399 frequencies in Hz, 10.0 at index 0 to 21900 at index 398.
extern const std::array<double, kFreqCount> freqtable;
// Bandwidth in octaves at table position k = 40 - q (4.75 down to 0.017).
extern const std::array<double, kWidthCount> widthtable;
// Q at table position k = 40 - q (0.2 up to 86.6).
extern const std::array<double, kWidthCount> qtable;

// First index i with freq <= freqtable[i] (compared in double precision);
// 399 when freq exceeds 21900. Callers bound the result themselves.
int freqtoindex(float freq);

// Table lookups that clamp the index into the table, for indices that come
// from the store (a processor or a file may hold any value there).
double freqat(int index);   // freqtable[clamp(index, 0, 398)]
double widthatpos(int pos); // widthtable[clamp(pos, 0, 40)]
double qatpos(int pos);     // qtable[clamp(pos, 0, 40)]
// The width and Q of a band's stored width byte q (position 40 - q, clamped).
double widthforq(int q);
double qforq(int q);

// The Q with which the response graph draws a parametric band, chosen by the
// type in bits 0..3 of its type byte: a peaking band (0) the table Q of its
// width byte q; the 6 dB shelves (1, 3) 0.707; the 12 dB shelves (2, 4) 0.95;
// every other type 2.9. The band bypass bit does not enter.
float bandgraphq(int typebyte, int q);
