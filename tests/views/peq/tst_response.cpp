// Magnitude of the peaking and pass sections: worked values, a table checked
// against a closed form written out here, and against a direct evaluation of
// the transfer function on the unit circle.

#include "testmain.h"
#include "views/peq/response.h"

#include <cmath>
#include <complex>

namespace
{

const double kPi = 3.14159265358979323846;

// The values double as indices into the name table in table_data(), so their order has to stay
// peaking, low pass, high pass.
enum Kind { Peaking = 0, LowPass = 1, HighPass = 2 };

struct Biquad {
    // Unnormalised coefficients: H(z) = (b0 + b1 z^-1 + b2 z^-2) / (a0 + a1 z^-1 + a2 z^-2).
    double b0, b1, b2, a0, a1, a2;
};

// Audio-EQ cookbook coefficients from single-precision inputs.
Biquad cookbook(int kind, float fc, float gain, float q, int k)
{
    // This is the normalised angular frequency for a 96 kHz sample rate. closedformdb() and
    // complexdb() use the same rate, so changing one without the others would break every table
    // row.
    const double w0 = 2.0 * kPi * double(fc) / 96000.0;
    const double c = std::cos(w0);
    Biquad bq{};
    if (kind == Peaking) {
        // amp is the square root of the linear gain, 10^(gain/40). At gain 0 it is 1, numerator
        // and denominator coincide, and the section is flat.
        const double amp = std::pow(10.0, double(gain) / 40.0);
        const double alpha = std::sin(w0) / (2.0 * double(q));
        bq = {1 + alpha * amp, -2 * c, 1 - alpha * amp, 1 + alpha / amp, -2 * c, 1 - alpha / amp};
    } else {
        // Q = 1/sqrt(k) with sqrt(k) held as a float.
        const double qq = 1.0 / double(float(std::sqrt(double(k))));
        // With Q = 1/sqrt(k) the magnitude at fc equals Q, so the corner lies at -10 log10 k dB:
        // -3.01 for k 2, -4.77 for k 3 and -6.99 for k 5, the values workedpass() expects.
        const double alpha = std::sin(w0) / (2.0 * qq);
        if (kind == LowPass)
            bq = {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha};
        else
            bq = {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
    }
    return bq;
}

// |H|^2 of a biquad with real coefficients written with phi = 4 sin^2(w/2):
// |B|^2 = (b0+b1+b2)^2 - phi (4 b0 b2 + b1 (b0 + b2)) + phi^2 b0 b2.
double closedformdb(const Biquad &bq, float f)
{
    // s = sin(w/2), so phi = 4 s^2 = 2 - 2 cos w, the term that lets |H|^2 be written without
    // complex numbers.
    const double s = std::sin(double(f) * 2.0 * kPi / 96000.0 / 2.0);
    const double phi = 4.0 * s * s;
    auto mag2 = [phi](double x0, double x1, double x2) {
        return (x0 + x1 + x2) * (x0 + x1 + x2) - phi * (4 * x0 * x2 + x1 * (x0 + x2)) +
               phi * phi * x0 * x2;
    };
    // Both polynomials are divided by a0, which leaves the denominator's leading coefficient at 1;
    // the ratio n/d does not depend on this scaling.
    const double n = mag2(bq.b0 / bq.a0, bq.b1 / bq.a0, bq.b2 / bq.a0);
    const double d = mag2(1.0, bq.a1 / bq.a0, bq.a2 / bq.a0);
    // n/d is a power ratio, so 10 log10 gives the same dB as 20 log10 of the magnitude in
    // complexdb().
    return 10.0 * std::log10(n / d);
}

// 20 log10 |H(e^jw)| straight from the polynomials.
double complexdb(const Biquad &bq, float f)
{
    const double w = 2.0 * kPi * double(f) / 96000.0;
    // z1 is z^-1 = e^-jw on the unit circle and z2 is its square, so h is the transfer function
    // evaluated directly.
    const std::complex<double> z1 = std::polar(1.0, -w);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> h =
        (bq.b0 + bq.b1 * z1 + bq.b2 * z2) / (bq.a0 + bq.a1 * z1 + bq.a2 * z2);
    return 20.0 * std::log10(std::abs(h));
}

// Routes a row to the function under test. The pass kinds choose by k, and any k other than 2 or 3
// goes to the q5 functions.
double undertest(int kind, int k, float fc, float gain, float q, float f)
{
    if (kind == Peaking)
        return peakingresponse(fc, gain, q, f);
    if (kind == LowPass)
        return k == 2 ? lowpassq2(fc, f) : k == 3 ? lowpassq3(fc, f) : lowpassq5(fc, f);
    return k == 2 ? highpassq2(fc, f) : k == 3 ? highpassq3(fc, f) : highpassq5(fc, f);
}

} // namespace

class TestResponse : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void workedpeaking();
    void workedpass_data();
    void workedpass();
    void workedlowpassoctave();
    void zerogainisexactlyflat_data();
    void zerogainisexactlyflat();
    void table_data();
    void table();
    void splitformmatches();
};

void TestResponse::workedpeaking()
{
    // 6 dB at 1000 Hz, Q 1.41: its gain at the centre, 1.137 one octave away.
    QCOMPARE(QString::number(peakingresponse(1000.0f, 6.0f, 1.41f, 1000.0f), 'f', 1), "6.0");
    // Beyond the one-decimal string, the centre value must equal the gain to within 1e-9 dB.
    QVERIFY(std::abs(peakingresponse(1000.0f, 6.0f, 1.41f, 1000.0f) - 6.0) < 1e-9);
    QCOMPARE(QString::number(peakingresponse(1000.0f, 6.0f, 1.41f, 2000.0f), 'f', 3), "1.137");
}

void TestResponse::workedpass_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<float>("fc");
    QTest::addColumn<QString>("expected");
    // Each kind and k is tried at a low, a middle and a high cut-off, so the corner attenuation
    // must not depend on fc.
    for (float fc : {100.0f, 1000.0f, 8000.0f}) {
        const QByteArray at = QByteArray::number(double(fc));
        QTest::newRow("lowpassq2 " + at) << int(LowPass) << 2 << fc << "-3.01";
        QTest::newRow("lowpassq3 " + at) << int(LowPass) << 3 << fc << "-4.77";
        QTest::newRow("lowpassq5 " + at) << int(LowPass) << 5 << fc << "-6.99";
        QTest::newRow("highpassq2 " + at) << int(HighPass) << 2 << fc << "-3.01";
        QTest::newRow("highpassq3 " + at) << int(HighPass) << 3 << fc << "-4.77";
        QTest::newRow("highpassq5 " + at) << int(HighPass) << 5 << fc << "-6.99";
    }
}

void TestResponse::workedpass()
{
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(float, fc);
    QFETCH(QString, expected);
    // Gain and Q are passed as 0 because the pass functions take neither, and the response is read
    // at f = fc, the corner itself.
    QCOMPARE(QString::number(undertest(kind, k, fc, 0.0f, 0.0f, fc), 'f', 2), expected);
}

void TestResponse::workedlowpassoctave()
{
    QCOMPARE(QString::number(lowpassq2(1000.0f, 2000.0f), 'f', 2), "-12.32");
}

void TestResponse::zerogainisexactlyflat_data()
{
    QTest::addColumn<float>("f0");
    QTest::addColumn<float>("q");
    QTest::newRow("1k q1.41") << 1000.0f << 1.41f;
    QTest::newRow("19.7 q86.6") << 19.7f << 86.6f;
    QTest::newRow("21900 q0.2") << 21900.0f << 0.2f;
    QTest::newRow("shelf q0.707") << 2000.0f << 0.707f;
}

// The comparison with 0.0 is exact, so zero gain must leave no rounding residue for narrow, wide
// and extreme-frequency sections alike.
void TestResponse::zerogainisexactlyflat()
{
    QFETCH(float, f0);
    QFETCH(float, q);
    for (float f : {10.0f, 19.7f, 99.0f, 1000.0f, 5440.0f, 21900.0f})
        QCOMPARE(peakingresponse(f0, 0.0f, q, f), 0.0);
}

void TestResponse::table_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<float>("fc");
    QTest::addColumn<float>("gain");
    QTest::addColumn<float>("q");
    QTest::addColumn<float>("f");

    struct Row {
        int kind, k;
        float fc, gain, q, f;
    };
    // The rows reach the axis ends (19.7 Hz and 21.9 kHz), the gain limits of +15 and -30 dB, and
    // Q from 0.2 to 86.6, and they read the response both at the centre and far from it.
    const Row rows[] = {
        {Peaking, 0, 1000.0f, 6.0f, 1.41f, 1500.0f},
        {Peaking, 0, 1000.0f, -12.5f, 4.3f, 981.0f},
        {Peaking, 0, 19.7f, 15.0f, 86.6f, 19.7f},
        {Peaking, 0, 19.7f, 15.0f, 86.6f, 20.1f},
        {Peaking, 0, 19.7f, -30.0f, 0.2f, 10.0f},
        {Peaking, 0, 21900.0f, 15.0f, 0.2f, 21900.0f},
        {Peaking, 0, 21900.0f, -30.0f, 0.2f, 10.0f},
        {Peaking, 0, 94.0f, 0.1f, 2.9f, 90.1f},
        {Peaking, 0, 5440.0f, -0.3f, 0.29f, 12100.0f},
        {Peaking, 0, 250.0f, 12.0f, 0.707f, 10.0f},
        {Peaking, 0, 3850.0f, -7.5f, 0.95f, 21900.0f},
        {Peaking, 0, 3850.0f, -7.5f, 3.0f, 3850.0f},
        {LowPass, 2, 1000.0f, 0, 0, 10.0f},
        {LowPass, 2, 1000.0f, 0, 0, 21900.0f},
        {LowPass, 3, 19.7f, 0, 0, 1000.0f},
        {LowPass, 5, 21900.0f, 0, 0, 20200.0f},
        {LowPass, 5, 80.3f, 0, 0, 40.1f},
        {LowPass, 3, 12100.0f, 0, 0, 16000.0f},
        {HighPass, 2, 1000.0f, 0, 0, 10.0f},
        {HighPass, 2, 1000.0f, 0, 0, 500.0f},
        {HighPass, 3, 19.7f, 0, 0, 10.0f},
        {HighPass, 3, 19.7f, 0, 0, 21900.0f},
        {HighPass, 5, 8000.0f, 0, 0, 4000.0f},
        {HighPass, 5, 101.0f, 0, 0, 99.0f},
    };
    const char *names[] = {"peaking", "lowpass", "highpass"};
    for (const Row &r : rows) {
        // The row name carries every parameter, so a failure report identifies its case without a
        // lookup in the table.
        const QString name = QString("%1 k%2 fc%3 g%4 q%5 at %6")
                                 .arg(names[r.kind])
                                 .arg(r.k)
                                 .arg(double(r.fc))
                                 .arg(double(r.gain))
                                 .arg(double(r.q))
                                 .arg(double(r.f));
        QTest::newRow(qPrintable(name)) << r.kind << r.k << r.fc << r.gain << r.q << r.f;
    }
}

void TestResponse::table()
{
    QFETCH(int, kind);
    QFETCH(int, k);
    QFETCH(float, fc);
    QFETCH(float, gain);
    QFETCH(float, q);
    QFETCH(float, f);
    const double got = undertest(kind, k, fc, gain, q, f);
    // The reference starts from the same float inputs as the function under test, so both see
    // identical fc, gain and Q.
    const Biquad bq = cookbook(kind, fc, gain, q, k);
    const double closed = closedformdb(bq, f);
    const double direct = complexdb(bq, f);
    // The closed form is the tight reference at 1e-9 dB; the direct complex evaluation only backs
    // it up at the looser bound below.
    if (std::abs(got - closed) > 1e-9)
        QFAIL(qPrintable(QString("closed form: got %1, expected %2")
                             .arg(got, 0, 'g', 17)
                             .arg(closed, 0, 'g', 17)));
    // The closed form loses a few digits to cancellation for very narrow
    // sections at very low frequencies (Q 86.6 at 19.7 Hz: about 7e-6 dB).
    if (std::abs(got - direct) > 1e-4)
        QFAIL(qPrintable(
            QString("direct: got %1, expected %2").arg(got, 0, 'g', 17).arg(direct, 0, 'g', 17)));
}

void TestResponse::splitformmatches()
{
    // The set-up-once form used for whole curves gives exactly the same bits.
    for (float f : {10.0f, 19.7f, 1000.0f, 21900.0f}) {
        QCOMPARE(sectionresponse(peakingsection(1000.0f, 6.0f, 1.41f), frequencyterm(f)),
                 peakingresponse(1000.0f, 6.0f, 1.41f, f));
        // passsection's first argument selects the kind: false matches the low pass and true the
        // high pass, with k and fc as in lowpassq5 and highpassq3.
        QCOMPARE(sectionresponse(passsection(false, 5, 200.0f), frequencyterm(f)),
                 lowpassq5(200.0f, f));
        QCOMPARE(sectionresponse(passsection(true, 3, 200.0f), frequencyterm(f)),
                 highpassq3(200.0f, f));
    }
}

MAVREL_TEST_MAIN(TestResponse)
#include "tst_response.moc"
