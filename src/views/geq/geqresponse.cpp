/*
 * Works out the graphic EQ display curve in integer widget coordinates. Each band is a peaking
 * section at its centre in geqcentres with Q kGeqQ. geqcurvey and geqresponsecurve both start at y
 * 75 and subtract, for each band, five pixels per dB truncated toward zero, so the two give the
 * same point at every frequency. geqcurvegains chooses the gains that feed that sum, and
 * geqmarkery and geqmarkerx place the band marker.
 */
#include "views/geq/geqresponse.h"

#include "device/eqtables.h"
#include "views/peq/graphaxis.h"

#include <algorithm>
#include <cmath>

const std::array<double, kGeqBandCount> geqcentres = {
    20.0,   25.2,   31.7,   40.0,   50.4,   63.5,    80.0,    101.0,   127.0,  160.0,  202.0,
    254.0,  320.0,  403.0,  508.0,  640.0,  806.0,   1016.0,  1280.0,  1613.0, 2032.0, 2560.0,
    3225.0, 4064.0, 5120.0, 6451.0, 8127.0, 10240.0, 12902.0, 16255.0, 20480.0};

namespace
{

size_t bandindex(int band)
{
    // Out-of-range bands are clamped rather than refused: band -1 reads band 0, and band 40 reads
    // band 30.
    return static_cast<size_t>(std::clamp(band, 0, kGeqBandCount - 1));
}

// Truncation toward zero that stays defined for any double: a gain far
// outside the faders' range (or not a number) cannot make the cast overflow.
int truncated(double v)
{
    constexpr double limit = 1.0e6;
    // Written as !(v > -limit) so that NaN fails the test as well and maps to -1000000 instead of
    // reaching an undefined cast.
    if (!(v > -limit))
        return -static_cast<int>(limit);
    if (v > limit)
        return static_cast<int>(limit);
    return static_cast<int>(v);
}

SectionCoefficients bandsection(size_t k, double gaindb)
{
    return peakingsection(static_cast<float>(geqcentres[k]), static_cast<float>(gaindb), kGeqQ);
}

} // namespace

int geqbandcolumn(int band)
{
    return freqtocolumn(geqcentres[bandindex(band)]);
}

double geqbandresponse(int band, double gaindb, float f)
{
    const size_t k = bandindex(band);
    return peakingresponse(static_cast<float>(geqcentres[k]), static_cast<float>(gaindb), kGeqQ, f);
}

int geqcurvey(const GeqGains &gains, float f)
{
    int y = 75;
    for (int k = 0; k < kGeqBandCount; ++k)
        y -= truncated(5.0 * geqbandresponse(k, gains[static_cast<size_t>(k)], f));
    return y;
}

GeqCurve geqresponsecurve(const GeqGains &gains)
{
    std::array<SectionCoefficients, kGeqBandCount> sections;
    for (size_t k = 0; k < sections.size(); ++k)
        sections[k] = bandsection(k, gains[k]);

    GeqCurve curve;
    for (size_t i = 0; i < static_cast<size_t>(kCurvePoints); ++i) {
        curve.x[i] = freqtocolumn(freqtable[i]);
        // The frequency term is computed once per table entry from the single-precision frequency
        // and shared by all 31 sections, which keeps the result identical to geqcurvey.
        const double phi = frequencyterm(static_cast<float>(freqtable[i]));
        int y = 75;
        for (const SectionCoefficients &s : sections)
            y -= truncated(5.0 * sectionresponse(s, phi));
        curve.y[i] = y;
    }
    return curve;
}

GeqGains geqcurvegains(const std::array<std::uint32_t, kGeqBandCount> &words,
                       const GeqGains &displaygains)
{
    GeqGains gains{};
    for (size_t k = 0; k < gains.size(); ++k)
        gains[k] = (words[k] & 0x8000u) != 0 ? 0.0 : displaygains[k];
    return gains;
}

int geqmarkery(double gaindb)
{
    // For example, +6 dB gives 80 - trunc(30) = 50, -30 dB gives 80 + 150 = 230, and -0.1 dB gives
    // trunc(-0.5) = 0, so y stays at 80.
    return 80 - truncated(gaindb * 10.0 * 0.5);
}

int geqmarkerx(int band)
{
    return geqbandcolumn(band) + 3;
}
