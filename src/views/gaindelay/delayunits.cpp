/*
 * Converts a raw delay step count to milliseconds, metres and feet, formats each with two
 * decimals, and parses typed text back to steps. Metres derive from milliseconds truncated to
 * hundredths, and feet from metres truncated the same way, each offset by the single-precision
 * half-hundredth first.
 */
#include "views/gaindelay/delayunits.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace
{
// 0.005 rounded to single precision, the rounding offset of every step.
const double kHalf = double(0.005f);

QString fixed2(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'f', 2);
}

// Truncation toward zero that saturates instead of overflowing.
int truncated(double value)
{
    // NaN gives 0, and values beyond the int range saturate at its ends.
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(value));
}
} // namespace

DelayValues delayvalues(int raw)
{
    DelayValues v;
    // For raw 100: ms ≈ 2.1001, hundredths of ms = trunc(210.51) = 210, m = 0.72330, hundredths of
    // m = trunc(72.83) = 72, and ft ≈ 2.3622.
    v.ms = float((raw + kHalf) * 0.021);
    const int hundredthsms = truncated((double(v.ms) + kHalf) * 100.0);
    v.m = float(hundredthsms * 0.00344427);
    const int hundredthsm = truncated((double(v.m) + kHalf) * 100.0);
    v.ft = float(hundredthsm * 0.032808399);
    return v;
}

QString delaytext(int raw, int unit)
{
    const DelayValues v = delayvalues(raw);
    switch (unit) {
    case DelayMilliseconds:
        return fixed2(double(v.ms));
    case DelayMetres:
        return fixed2(double(v.m));
    case DelayFeet:
        return fixed2(double(v.ft));
    default:
        return QString();
    }
}

QString delaylimittext(int unit)
{
    switch (unit) {
    case DelayMilliseconds:
        return fixed2(1000.0);
    case DelayMetres:
        return fixed2(double(344.43f));
    case DelayFeet:
        return fixed2(double(1130.02f));
    default:
        return QString();
    }
}

float readdelaynumber(const QString &text)
{
    bool ok = false;
    // The system locale is tried first, then the C locale, so both "2,10" and "2.10" parse where
    // the locale uses a comma. Unparsable text yields 0.
    float v = QLocale().toFloat(text, &ok);
    if (!ok)
        v = QLocale::c().toFloat(text, &ok);
    if (!ok || std::isnan(v))
        return 0.0f;
    return v;
}

int delayfromtext(const QString &text, int unit)
{
    const float v = readdelaynumber(text);
    // The text is brought to whole hundredths, with rounding through the offset: "2.10" gives d =
    // 210.
    const float a = float(double(v) + kHalf);
    const float b = float(double(a) * 100.0);
    const int d = truncated(double(b));
    const float df = float(d);
    switch (unit) {
    case DelayMilliseconds:
        // For 210, 210 / 2.1 ≈ 100, plus 0.5 truncated gives 100.
        return truncated(double(df / 2.1f) + 0.5);
    case DelayMetres:
        // For "0.72", d = 72, and 72 / 34.4427 / 0.021 ≈ 99.54, plus 0.5 truncated gives 100.
        return truncated(double(df) / 34.4427 / double(0.021f) + 0.5);
    case DelayFeet:
        return truncated(double(df) / 328.08399 / 0.344427 / double(0.021f) + 0.5);
    default:
        // An unknown unit returns the hundredths unconverted.
        return d;
    }
}
