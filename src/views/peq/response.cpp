#include "views/peq/response.h"

#include <cmath>

namespace
{

constexpr double kSampleRate = 96000.0;
constexpr double kTwoPi = 6.283185307179586;

} // namespace

SectionCoefficients peakingsection(float f0, float gain, float q)
{
    const double a = std::pow(10.0, static_cast<double>(gain) / 40.0);
    const double w0 = static_cast<double>(f0) * kTwoPi / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * static_cast<double>(q));
    const double cosw0 = std::cos(w0);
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
    c.b2 = c.b0;
    return c;
}

double frequencyterm(float f)
{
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
