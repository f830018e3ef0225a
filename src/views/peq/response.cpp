/*
 * Computes biquad magnitudes at 96 kHz and builds a channel's whole curve. Each section's
 * coefficients are set up once, each table frequency is reduced to one term phi, and
 * sectionresponse combines the two. responsecurve subtracts one truncated pixel term per band from
 * the 0 dB row. On the shelf side of their corner, shelf bands use a constant full-gain value
 * instead. Outputs then add their crossover pixel terms.
 */
#include "views/peq/response.h"

#include "device/eqtables.h"
#include "views/peq/crossoverterms.h"
#include "views/peq/graphaxis.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kSampleRate = 96000.0;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

SectionCoefficients peakingsection(float f0, float gain, float q)
{
    // The amplitude is A = 10^(gain/40). A gain of 0 gives A = 1, which makes numerator and
    // denominator equal, so the section is flat at 0 dB.
    const double a = std::pow(10.0, static_cast<double>(gain) / 40.0);
    const double w0 = static_cast<double>(f0) * kTwoPi / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * static_cast<double>(q));
    const double cosw0 = std::cos(w0);
    // Every coefficient is divided by a0, so the leading denominator coefficient is 1, which
    // sectionresponse assumes.
    const double a0 = 1.0 + alpha / a;
    SectionCoefficients c;
    c.a1 = -2.0 * cosw0 / a0;
    c.a2 = (1.0 - alpha / a) / a0;
    c.b0 = (1.0 + alpha * a) / a0;
    c.b1 = -2.0 * cosw0 / a0;
    c.b2 = (1.0 - alpha * a) / a0;
    return c;
}

SectionCoefficients passsection(bool highpass, int k, float fc)
{
    const double w0 = static_cast<double>(fc) * kTwoPi / kSampleRate;
    // The Q is 1/sqrt(k); its inverse is held in single precision.
    const float r = static_cast<float>(std::sqrt(static_cast<double>(k)));
    // Dividing by 2 / r equals sin(w0) / (2Q) with Q = 1/r, using the single-precision r.
    const double alpha = std::sin(w0) / (2.0 / static_cast<double>(r));
    const double cosw0 = std::cos(w0);
    const double a0 = 1.0 + alpha;
    SectionCoefficients c;
    c.a1 = -2.0 * cosw0 / a0;
    c.a2 = (1.0 - alpha) / a0;
    if (highpass) {
        c.b0 = (1.0 + cosw0) / (2.0 * a0);
        c.b1 = -(1.0 + cosw0) / a0;
    } else {
        c.b0 = (1.0 - cosw0) / (2.0 * a0);
        c.b1 = (1.0 - cosw0) / a0;
    }
    // For the low-pass, b1 = 2 * b0, so at phi 0 the sums bsum and asum both equal 2(1 - cos w0) /
    // a0, giving 0 dB.
    c.b2 = c.b0;
    return c;
}

double frequencyterm(float f)
{
    // For example, at f = 24000 Hz, w/2 = pi/4, sin squared is 0.5, and phi = 2.
    const double s = std::sin(static_cast<double>(f) * kTwoPi / kSampleRate * 0.5);
    return 4.0 * s * s;
}

double sectionresponse(const SectionCoefficients &c, double phi)
{
    // |H(e^jw)|^2 of the normalised biquad, written with phi = 4 sin^2(w/2).
    const double bsum = c.b0 + c.b1 + c.b2;
    const double n =
        bsum * bsum + phi * (c.b0 * c.b2 * phi - (c.b1 * (c.b0 + c.b2) + 4.0 * c.b0 * c.b2));
    const double asum = 1.0 + c.a1 + c.a2;
    const double d = asum * asum + phi * (c.a2 * phi - (c.a1 * (1.0 + c.a2) + 4.0 * c.a2));
    // This is 10 log10 of a power ratio, which gives dB. At phi 0 the numerator and denominator
    // reduce to bsum squared and asum squared.
    return 10.0 * (std::log10(n) - std::log10(d));
}

double peakingresponse(float f0, float gain, float q, float f)
{
    return sectionresponse(peakingsection(f0, gain, q), frequencyterm(f));
}

double lowpassq2(float fc, float f)
{
    return sectionresponse(passsection(false, 2, fc), frequencyterm(f));
}

double lowpassq3(float fc, float f)
{
    return sectionresponse(passsection(false, 3, fc), frequencyterm(f));
}

double lowpassq5(float fc, float f)
{
    return sectionresponse(passsection(false, 5, fc), frequencyterm(f));
}

double highpassq2(float fc, float f)
{
    return sectionresponse(passsection(true, 2, fc), frequencyterm(f));
}

double highpassq3(float fc, float f)
{
    return sectionresponse(passsection(true, 3, fc), frequencyterm(f));
}

double highpassq5(float fc, float f)
{
    return sectionresponse(passsection(true, 5, fc), frequencyterm(f));
}

CurvePoints responsecurve(const CurveInput &in)
{
    CurvePoints out;
    for (int i = 0; i < kCurvePoints; ++i) {
        // x is fixed per table entry. y starts at the 0 dB row, so the early flat return below
        // still carries a complete flat curve.
        out.x[static_cast<size_t>(i)] = freqtocolumn(freqtable[static_cast<size_t>(i)]);
        out.y[static_cast<size_t>(i)] = 75;
    }
    // Only inputs take this path. An output with bypass-all silences its bands below but keeps its
    // crossover terms.
    if (!in.output && in.bypassall) {
        out.flatline = true;
        return out;
    }

    struct Band {
        int type;
        int corner;
        SectionCoefficients section;
        double full; // value at its own centre with Q 3: the shelf's full gain
    };
    std::array<Band, 7> bands;
    for (size_t k = 0; k < bands.size(); ++k) {
        const CurveBand &b = in.bands[k];
        // An out-of-range freqindex is clamped; for example, -5 uses table entry 0.
        const int index = std::clamp(b.freqindex, 0, kCurvePoints - 1);
        const float f0 = static_cast<float>(freqtable[static_cast<size_t>(index)]);
        // A band with bit 7 set keeps its type and Q but gets gain 0, so both its section and its
        // full value give 0 dB.
        const bool silent = (b.typebyte & 0x80) != 0 || (in.output && in.bypassall);
        const float gain = silent ? 0.0f : b.gaindb;
        bands[k].type = b.typebyte & 0x0F;
        bands[k].corner = freqpositionindex(index);
        bands[k].section = peakingsection(f0, gain, b.q);
        // On the shelf side of the corner, a shelf band takes this constant: the response at its
        // own centre of a peaking section with the same gain and Q 3.
        bands[k].full = peakingresponse(f0, gain, 3.0f, f0);
    }

    const CrossoverTerm highpass(true, in.output ? in.highpass.slope : 0, in.highpass.freqindex);
    const CrossoverTerm lowpass(false, in.output ? in.lowpass.slope : 0, in.lowpass.freqindex);

    for (int i = 0; i < kCurvePoints; ++i) {
        const float fs = static_cast<float>(freqtable[static_cast<size_t>(i)]);
        const double phi = frequencyterm(fs);
        int y = 75;
        for (const Band &band : bands) {
            double value;
            const bool lowshelf = band.type == 1 || band.type == 2;
            const bool highshelf = band.type == 3 || band.type == 4;
            // Low shelves take the constant at and below the corner index, high shelves at and
            // above it. Any other type always uses the section.
            if ((lowshelf && i <= band.corner) || (highshelf && i >= band.corner))
                value = band.full;
            else
                value = sectionresponse(band.section, phi);
            // Each band is truncated before summing, so seven terms of 0.1 pixel each add 0 rather
            // than 0.7. y grows downward, so a positive gain is subtracted to move the curve up.
            y -= static_cast<int>(5.0 * value);
        }
        // The crossover terms are already pixel offsets. Inputs skip them; their crossovers were
        // also built with slope 0.
        if (in.output)
            y += highpass.at(i) + lowpass.at(i);
        out.y[static_cast<size_t>(i)] = y;
    }
    return out;
}
