// The whole parametric response curve: band sums, shelves, bypass, and the
// crossover terms of outputs, checked against the per-section functions.

#include "testmain.h"

#include "device/eqtables.h"
#include "views/peq/crossoverterms.h"
#include "views/peq/graphaxis.h"
#include "views/peq/response.h"

#include <cmath>

namespace
{

float tablefreq(int i)
{
    // Band indices outside 0..398 are clamped to the table ends, so the index 9999 used below
    // reads the last entry.
    return float(freqtable[size_t(std::clamp(i, 0, 398))]);
}

CurveInput flatinput(bool output)
{
    CurveInput in;
    // Every band is a plain 0 dB peaking section, with centres at indices 50, 100, 150 and so on,
    // so any shape in the curve comes from the bands a test overrides.
    for (size_t k = 0; k < in.bands.size(); ++k)
        in.bands[k] = CurveBand{0, int(50 + 50 * k), 0.0f, 1.41f};
    in.output = output;
    return in;
}

// The curve written out point by point from the single-section functions.
std::array<int, 399> slowcurve(const CurveInput &in)
{
    std::array<int, 399> y{};
    for (int i = 0; i < 399; ++i) {
        const float fs = tablefreq(i);
        // Row 75 is 0 dB. Each dB moves the point 5 rows, and boosts move it up because values are
        // subtracted.
        int v = 75;
        for (const CurveBand &b : in.bands) {
            const float f0 = tablefreq(b.freqindex);
            // A silenced band is still evaluated, but with gain 0, which gives exactly 0 dB as
            // zerogainisexactlyflat requires.
            const bool silent = (b.typebyte & 0x80) || (in.output && in.bypassall);
            const float g = silent ? 0.0f : b.gaindb;
            const int type = b.typebyte & 0x0F;
            const int corner = freqpositionindex(b.freqindex);
            double value = peakingresponse(f0, g, b.q, fs);
            // Types 1 and 2 hold their value at or below the corner, and types 3 and 4 at or above
            // it. That value is the section at its own centre with Q 3, which equals the band's
            // gain. Other types, such as 5, stay plain peaking.
            if (((type == 1 || type == 2) && i <= corner) ||
                ((type == 3 || type == 4) && i >= corner))
                value = peakingresponse(f0, g, 3.0f, f0);
            // Each band is truncated to whole pixels before summing, so a sum of bands can differ
            // by a pixel from truncating the total.
            v -= int(5 * value);
        }
        if (in.output) {
            // Crossover terms are added for outputs only and never pass through the silencing
            // test, so an output's bypassall silences the bands but keeps the crossover.
            v += highpassterm(in.highpass.slope, in.highpass.freqindex, i);
            v += lowpassterm(in.lowpass.slope, in.lowpass.freqindex, i);
        }
        y[size_t(i)] = v;
    }
    return y;
}

} // namespace

class TestResponseCurve : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void flatbandsgiveaflatcurve();
    void columnsofthepoints();
    void peakof12db();
    void bypassedbandaddsnothing();
    void lowshelfflatuptoitscorner();
    void highshelfflatfromitscorner();
    void inputbypassallisaflatline();
    void outputbypassallkeepsthecrossover();
    void inputgetsnocrossover();
    void outputhighpass24();
    void matchesthesectionsonebyone_data();
    void matchesthesectionsonebyone();
};

void TestResponseCurve::flatbandsgiveaflatcurve()
{
    for (bool output : {false, true}) {
        const CurvePoints c = responsecurve(flatinput(output));
        // flatline stays false when the bands merely happen to be flat; the tests here expect it
        // to be set only for an input with bypassall.
        QVERIFY(!c.flatline);
        for (int y : c.y)
            QCOMPARE(y, 75);
    }
}

void TestResponseCurve::columnsofthepoints()
{
    const CurvePoints c = responsecurve(flatinput(false));
    QCOMPARE(c.x[0], 0);
    QCOMPARE(c.x[36], 72);   // 20.1 Hz
    QCOMPARE(c.x[238], 478); // 1 kHz
    QCOMPARE(c.x[398], 800);
}

void TestResponseCurve::peakof12db()
{
    CurveInput in = flatinput(false);
    in.bands[2] = CurveBand{0, 238, 12.0f, 1.41f};
    const CurvePoints c = responsecurve(in);
    // 12 dB is a whole 60 pixels: the truncation may land one pixel off.
    QVERIFY2(c.y[238] == 15 || c.y[238] == 16, qPrintable(QString::number(c.y[238])));
    // A lone boost never drops below 0 dB on row 75, and no point rises above its own peak.
    for (int i = 0; i < 399; ++i)
        QVERIFY(c.y[size_t(i)] >= c.y[238] && c.y[size_t(i)] <= 75);
    // At 10 Hz and 21.9 kHz the 12 dB boost is under one pixel, so both ends are back on row 75.
    QCOMPARE(c.y[0], 75);
    QCOMPARE(c.y[398], 75);
}

void TestResponseCurve::bypassedbandaddsnothing()
{
    CurveInput in = flatinput(false);
    in.bands[4] = CurveBand{0x80, 238, 12.0f, 1.41f};
    // The 0x80 bit silences a band whatever its type, here a low shelf of type 1.
    in.bands[5] = CurveBand{0x81, 100, -12.0f, 0.707f};
    for (int y : responsecurve(in).y)
        QCOMPARE(y, 75);
}

void TestResponseCurve::lowshelfflatuptoitscorner()
{
    CurveInput in = flatinput(false);
    in.bands[0] = CurveBand{1, 238, -6.3f, 0.707f}; // -31.5 pixels
    const CurvePoints c = responsecurve(in);
    // freqpositionindex(238) is 238, and int(5 * -6.3) truncates -31.5 to -31, so every point up
    // to and including the corner sits on row 106.
    for (int i = 0; i <= 238; ++i)
        QCOMPARE(c.y[size_t(i)], 75 + 31);
    for (int i = 239; i < 399; ++i) {
        QVERIFY(c.y[size_t(i)] <= 75 + 31);
        QCOMPARE(c.y[size_t(i)],
                 75 - int(5 * peakingresponse(1000.0f, -6.3f, 0.707f, tablefreq(i))));
    }
    QCOMPARE(c.y[398], 75);
}

void TestResponseCurve::highshelfflatfromitscorner()
{
    CurveInput in = flatinput(false);
    // Corner at 3850 Hz (index 308), Q 0.95.
    in.bands[6] = CurveBand{4, 308, 4.5f, 0.95f}; // +22.5 pixels
    const CurvePoints c = responsecurve(in);
    // Index 308 is not among the shifted entries, so the corner is 308 itself; 75 - int(22.5) puts
    // every point from there to the top on row 53.
    for (int i = 308; i < 399; ++i)
        QCOMPARE(c.y[size_t(i)], 75 - 22);
    QCOMPARE(c.y[307], 75 - int(5 * peakingresponse(3850.0f, 4.5f, 0.95f, tablefreq(307))));
    QCOMPARE(c.y[0], 75);
}

void TestResponseCurve::inputbypassallisaflatline()
{
    CurveInput in = flatinput(false);
    in.bands[0] = CurveBand{0, 238, 12.0f, 1.41f};
    in.bypassall = true;
    const CurvePoints c = responsecurve(in);
    QVERIFY(c.flatline);
    for (int y : c.y)
        QCOMPARE(y, 75);
}

void TestResponseCurve::outputbypassallkeepsthecrossover()
{
    CurveInput in = flatinput(true);
    in.bands[0] = CurveBand{0, 238, 12.0f, 1.41f};
    in.bypassall = true;
    // The band is silenced, yet the high-pass term still drops the point at the cut-off by 24
    // rows, and by index 300 it adds nothing.
    in.highpass = CurveCrossover{5, 238};
    const CurvePoints c = responsecurve(in);
    QVERIFY(!c.flatline);
    QCOMPARE(c.y[238], 75 + 24);
    QCOMPARE(c.y[300], 75);
}

void TestResponseCurve::inputgetsnocrossover()
{
    CurveInput in = flatinput(false);
    in.highpass = CurveCrossover{12, 300};
    in.lowpass = CurveCrossover{12, 100};
    for (int y : responsecurve(in).y)
        QCOMPARE(y, 75);
}

void TestResponseCurve::outputhighpass24()
{
    CurveInput in = flatinput(true);
    in.highpass = CurveCrossover{5, 238};
    const CurvePoints c = responsecurve(in);
    QCOMPARE(c.y[238], 99);
    // From index 275 up, the high-pass term has fallen to zero.
    for (int i = 275; i < 399; ++i)
        QCOMPARE(c.y[size_t(i)], 75);
}

void TestResponseCurve::matchesthesectionsonebyone_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<int>("hpslope");
    QTest::addColumn<int>("hpindex");
    QTest::addColumn<int>("lpslope");
    QTest::addColumn<int>("lpindex");
    QTest::newRow("input") << false << 5 << 100 << 5 << 300;
    // Every slope from 0 to 13 is compared, plus cut-offs at the table ends and outside it, which
    // reach highpassterm and lowpassterm unchanged in both curves.
    for (int slope = 0; slope <= 13; ++slope)
        QTest::addRow("output slopes %d", slope) << true << slope << 80 << slope << 330;
    QTest::newRow("cut-offs at the ends") << true << 11 << 35 << 11 << 398;
    QTest::newRow("cut-offs out of range") << true << 8 << -4 << 8 << 4000;
}

void TestResponseCurve::matchesthesectionsonebyone()
{
    QFETCH(bool, output);
    QFETCH(int, hpslope);
    QFETCH(int, hpindex);
    QFETCH(int, lpslope);
    QFETCH(int, lpindex);
    CurveInput in;
    in.output = output;
    // The bands mix a plain peak, shelves of types 2 and 3, a silenced band, a type 5 that stays
    // peaking, a -30 dB cut and the out-of-range index 9999.
    in.bands[0] = CurveBand{0, 35, 9.5f, 2.9f};
    in.bands[1] = CurveBand{2, 120, -4.2f, 0.95f};
    in.bands[2] = CurveBand{0, 238, 0.2f, 86.6f};
    in.bands[3] = CurveBand{3, 330, 7.7f, 0.707f};
    in.bands[4] = CurveBand{0x80, 200, 15.0f, 0.2f};
    in.bands[5] = CurveBand{5, 250, -30.0f, 2.9f};
    in.bands[6] = CurveBand{0, 9999, -2.5f, 4.3f};
    in.highpass = CurveCrossover{hpslope, hpindex};
    in.lowpass = CurveCrossover{lpslope, lpindex};
    const CurvePoints c = responsecurve(in);
    const std::array<int, 399> expected = slowcurve(in);
    // Every point must match exactly, so responsecurve's precomputed sections have to round the
    // same way as the per-section functions.
    for (int i = 0; i < 399; ++i)
        QCOMPARE(c.y[size_t(i)], expected[size_t(i)]);
}

MAVREL_TEST_MAIN(TestResponseCurve)
#include "tst_responsecurve.moc"
