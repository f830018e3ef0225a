#pragma once
// Delay values and their texts. A raw delay is an integer 0..47619 in steps
// of 0.021 ms (47619 shows as 1000.00 ms); the delay view shows it in
// milliseconds, metres or feet with two decimals and reads typed numbers back.

#include <QString>

constexpr int kDelayMax = 47619;

// Unit index of the unit selectors.
enum DelayUnit { DelayMilliseconds = 0, DelayMetres = 1, DelayFeet = 2 };

struct DelayValues {
    float ms = 0.0f; // milliseconds, as the overview shows them
    float m = 0.0f;  // metres, from the hundredths of a millisecond
    float ft = 0.0f; // feet, from the hundredths of a metre
};

// The three values of a raw delay.
DelayValues delayvalues(int raw);
// Text of a raw delay in a unit ("12.50"); null for an unknown unit.
QString delaytext(int raw, int unit);
// Text of the largest delay in a unit: "1000.00", "344.43" or "1130.02";
// null for an unknown unit.
QString delaylimittext(int unit);
// A typed number: read in the application's default locale, then in the C
// locale; text that is neither (or beyond single precision, or not a
// number) reads as 0.
float readdelaynumber(const QString &text);
// The raw delay that a typed text stands for in a unit. Not clamped: the
// result may lie above 47619 or below 0. An unknown unit gives the number's
// hundredths.
int delayfromtext(const QString &text, int unit);
