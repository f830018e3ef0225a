#pragma once
// The axes shared by the response graphs and their curve widgets.
//
// Frequency axis: a frequency f in Hz sits at column trunc(800 * ln(f / 10) / L)
// where L is ln 2190 held in single precision: 10 Hz at column 0, 21.9 kHz at
// column 800. Curve widgets draw at the column itself; the graph frames, whose
// plot area starts at x 30, draw at 30 + column.
//
// Gain axis: 5 pixels per dB, 0 dB at y 75 of a curve widget (y 88 of a frame).

// Column of a frequency in Hz.
int freqtocolumn(double freq);

// y of a level in dB in a curve widget, before truncation: 75 - 5 * dB.
double dbtoy(double db);

// y of a band point in a curve widget: trunc(75 - 5 * gain), the gain being
// the single-precision (raw - 300) / 10 of a band; computed in single
// precision like the gain itself, so a gain of 0.2 dB lands one pixel above 0 dB.
int gaintoy(float gaindb);

// Smallest index of the frequency table whose column is greater than x;
// 399 (one past the table) when x >= 800. Callers bound the result.
int xtofreqindex(int x);

// Position index of a frequency-table entry: the index that the entry's
// single-precision value finds in the table. It is the index itself except
// for 40 entries below 100 Hz whose single-precision value lies just above
// the table value, where it is one more. The index is clamped to 0..398
// first. Shelf corners and crossover cut-offs are placed by it.
int freqpositionindex(int index);
