#include "views/peq/bandrules.h"

#include "device/eqtables.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace peqband
{

namespace
{
// Types 0..4 of the type list.
constexpr std::array<TypeRule, kListTypes> kRules = {{
    {35, 398, true, 300, 238, 14},  // PEQ: 1000 Hz, 0.5 octave
    {35, 274, false, 300, 118, 1},  // L_shelf 6dB: 99 Hz
    {35, 274, false, 300, 118, 2},  // L_shelf 12dB
    {308, 398, false, 300, 358, 3}, // H_shelf 6dB: 10100 Hz
    {308, 398, false, 300, 358, 4}, // H_shelf 12dB
}};

// Beyond every table and range, yet well inside float and int: a typed
// number is clamped to this before it is narrowed.
constexpr double kNumberBound = 1.0e9;

float narrowed(double v)
{
    return float(std::clamp(v, -kNumberBound, kNumberBound));
}
} // namespace

const TypeRule *typerule(int type)
{
    if (type < 0 || type >= kListTypes)
        return nullptr;
    return &kRules[size_t(type)];
}

QString freqtext(int index)
{
    return QString::number(double(float(freqat(index))), 'f', 1);
}

QString gaintext(int raw)
{
    return QString::number(double(float((raw - kGainZero) / 10.0)), 'f', 1);
}

QString widthtext(int q, int type)
{
    if (type != 0)
        return QStringLiteral("-------");
    return QString::number(double(float(widthforq(q))), 'f', 3);
}

QString phasetext(int value)
{
    return QString::number(value);
}

double readnumber(const QString &text)
{
    bool ok = false;
    double v = QLocale().toDouble(text, &ok);
    if (!ok)
        v = QLocale::c().toDouble(text, &ok);
    if (!ok || std::isnan(v))
        return 0.0;
    return v;
}

int freqfromtext(const QString &text)
{
    const float x = narrowed(readnumber(text));
    const float y = float(double(x) - 0.005);
    return std::clamp(freqtoindex(y), 0, kFreqMax);
}

int gainfromtext(const QString &text)
{
    const double x = std::clamp(readnumber(text), -kNumberBound, kNumberBound);
    // 300 - trunc(x * -10), that is 300 plus ten times x truncated toward 0.
    const double raw = double(kGainZero) - std::trunc(x * -10.0);
    return int(std::clamp(raw, 0.0, double(kGainMax)));
}

int widthfromtext(const QString &text)
{
    const float x = narrowed(readnumber(text));
    double d = double(x);
    if (x != 0.02f)
        d -= double(0.005f);
    for (int q = 0; q <= kWidthMax; ++q) {
        if (d <= widthforq(q))
            return q;
    }
    return kWidthMax;
}

int gainfromheight(int height)
{
    const long long raw = 2LL * (225LL - height);
    return int(std::clamp(raw, 0LL, static_cast<long long>(kGainMax)));
}

} // namespace peqband
