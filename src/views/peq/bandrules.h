#pragma once
// The rules of a parametric band as the band strips show and edit it: the
// band types with their frequency ranges and defaults, the texts of the
// three value edits, and the conversions of typed text into slider values.
// Pure functions: every index that comes from the store is clamped before a
// table lookup, and typed numbers are read in the user's locale, then in the
// C form; text that is no number reads as 0, and numbers beyond any range
// (also "inf" or "1e30") are clamped in floating point before they become
// integers.

#include <QString>

namespace peqband
{

// Band types that the type list offers (0 "PEQ" .. 4 "H_shelf 12dB"); a
// type byte's bits 0..3 may hold any value 0..15, and 5 is a phase band.
constexpr int kListTypes = 5;
constexpr int kPhaseType = 5;
constexpr int kTypeMask = 0x0F;
constexpr int kBypassBit = 0x80;

constexpr int kFreqMax = 398; // frequency index
constexpr int kGainMax = 450; // raw gain, 300 = 0 dB
constexpr int kGainZero = 300;
constexpr int kWidthMax = 40; // width index q

// What a listed type sets: the frequency slider's range, whether the width
// controls are enabled, and the values a type chosen by the user starts with.
struct TypeRule {
    int freqmin;
    int freqmax;
    bool widthenabled;
    int gain;  // raw gain
    int freq;  // frequency index
    int width; // width index q
};

// The rule of a listed type 0..4; nullptr for any other type.
const TypeRule *typerule(int type);

// Bits 0..3 of a type byte.
inline int bandtype(int typebyte)
{
    return typebyte & kTypeMask;
}

// Edit texts. Frequency: the table entry in single precision with one
// decimal ("1000.0"). Gain: (raw - 300) / 10 in single precision with one
// decimal ("-3.5"). Width: the band's width in octaves with three decimals
// ("0.500"), or "-------" for every type but 0. Phase: the plain integer.
QString freqtext(int index);
QString gaintext(int raw);
QString widthtext(int q, int type);
QString phasetext(int value);

// A typed number as a double (user's locale, then C); not a number: 0.
double readnumber(const QString &text);

// Slider values from typed text, each within its control's whole range.
// Frequency: the first table index at or above the number minus 0.005, at
// most 398 ("1000" and "999" give 238, "1001" 239). Gain: 300 plus ten times
// the number truncated toward zero, within 0..450 ("-3.55" gives 265). Width:
// the first q whose width is at least the number (less 0.005 unless the
// number is 0.02), at most 40 ("0.5" gives 14, "0.02" gives 1).
int freqfromtext(const QString &text);
int gainfromtext(const QString &text);
int widthfromtext(const QString &text);

// Raw gain of a graph point's height: 2 x (225 - height), within 0..450.
int gainfromheight(int height);

} // namespace peqband
