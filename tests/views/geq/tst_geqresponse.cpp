// The graphic EQ's summed response and marker height, checked against the
// single-section response function and against values worked out by hand.

#include "testmain.h"

#include "device/eqtables.h"
#include "views/geq/geqresponse.h"
#include "views/peq/graphaxis.h"
#include "views/peq/response.h"

#include <cmath>

namespace
{

// The curve height written out from the single-section function: every band
// at Q 4.3 with its centre, gain and the frequency in single precision, each
// band's 5-pixels-per-dB term cut toward zero on its own.
int referencey(const GeqGains &gains, float f)
{
    int y = 75;
    for (size_t k = 0; k < gains.size(); ++k) {
        const double r = peakingresponse(float(geqcentres[k]), float(gains[k]), 4.3f, f);
        y -= int(5.0 * r);
    }
    return y;
}

GeqGains gainsof(std::initializer_list<std::pair<int, double>> bands)
{
    GeqGains g{};
    for (const auto &[k, db] : bands)
        g[size_t(k)] = db;
    return g;
}

} // namespace

Q_DECLARE_METATYPE(GeqGains)

class TestGeqResponse : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void centrefrequencies();
    void bandcolumns();
    void flatgainsgiveaflatcurve();
    void curvematchesthesections_data();
    void curvematchesthesections();
    void singlebandnearitsideal_data();
    void singlebandnearitsideal();
    void eachbandtruncatedonitsown();
    void curvegainsdropbypassedbands();
    void markerheight_data();
    void markerheight();
    void markerheightforeverysliderposition();
    void markercolumns();
};

void TestGeqResponse::centrefrequencies()
{
    // 20 * 2^(k/3): one decimal below 100 Hz, whole hertz from there.
    for (int k = 0; k < 31; ++k) {
        const double exact = 20.0 * std::pow(2.0, k / 3.0);
        const double rounded = exact < 100.0 ? std::round(exact * 10.0) / 10.0 : std::round(exact);
        QCOMPARE(geqcentres[size_t(k)], rounded);
    }
    QCOMPARE(geqcentres[1], 25.2);
    QCOMPARE(geqcentres[7], 101.0);
    QCOMPARE(geqcentres[17], 1016.0);
    QCOMPARE(geqcentres[28], 12902.0);
    QCOMPARE(geqcentres[30], 20480.0);
}

void TestGeqResponse::bandcolumns()
{
    // 72 + 24k, except 31.7 Hz at 119 and 20480 Hz at 793.
    for (int k = 0; k < 31; ++k) {
        int expected = 72 + 24 * k;
        if (k == 2)
            expected = 119;
        else if (k == 30)
            expected = 793;
        QCOMPARE(geqbandcolumn(k), expected);
        QCOMPARE(geqbandcolumn(k), freqtocolumn(geqcentres[size_t(k)]));
    }
    // Out-of-range bands are clamped.
    QCOMPARE(geqbandcolumn(-1), 72);
    QCOMPARE(geqbandcolumn(31), 793);
}

void TestGeqResponse::flatgainsgiveaflatcurve()
{
    const GeqCurve curve = geqresponsecurve(GeqGains{});
    QCOMPARE(curve.x.front(), 0);
    QCOMPARE(curve.x.back(), 800);
    for (size_t i = 0; i < curve.x.size(); ++i) {
        QCOMPARE(curve.x[i], freqtocolumn(freqtable[i]));
        QCOMPARE(curve.y[i], 75);
        if (i > 0)
            QVERIFY(curve.x[i] > curve.x[i - 1]);
    }
}

void TestGeqResponse::curvematchesthesections_data()
{
    QTest::addColumn<GeqGains>("gains");
    QTest::newRow("one band +6.3") << gainsof({{17, 6.3}});
    QTest::newRow("neighbours +4.7 and -2.1") << gainsof({{10, 4.7}, {11, -2.1}});
    QTest::newRow("lowest and highest") << gainsof({{0, 15.0}, {30, -30.0}});
    QTest::newRow("deep notch -29.9") << gainsof({{14, -29.9}});
    QTest::newRow("tenths") << gainsof({{3, 0.1}, {4, -0.1}, {5, 0.2}, {6, -0.2}, {7, 0.9}});
    GeqGains zigzag{};
    for (size_t k = 0; k < zigzag.size(); ++k)
        zigzag[k] = (k % 2 ? -1.0 : 1.0) * (0.3 + 0.45 * double(k));
    QTest::newRow("zigzag over all bands") << zigzag;
    GeqGains ramp{};
    for (size_t k = 0; k < ramp.size(); ++k)
        ramp[k] = -30.0 + 1.5 * double(k) - 0.05;
    QTest::newRow("ramp") << ramp;
}

void TestGeqResponse::curvematchesthesections()
{
    QFETCH(GeqGains, gains);
    const GeqCurve curve = geqresponsecurve(gains);
    for (size_t i = 0; i < curve.y.size(); ++i) {
        const float f = float(freqtable[i]);
        QCOMPARE(curve.y[i], referencey(gains, f));
        QCOMPARE(geqcurvey(gains, f), curve.y[i]);
    }
}

void TestGeqResponse::singlebandnearitsideal_data()
{
    // A lone band reaches its gain at its centre: 75 - 5 x gain, give or take
    // the pixel that the truncation of a value next to a whole number can cost.
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("gain");
    QTest::addColumn<int>("ideal");
    QTest::newRow("1016 Hz +12") << 17 << 12.0 << 15;
    QTest::newRow("20 Hz +15") << 0 << 15.0 << 0;
    QTest::newRow("640 Hz -30") << 15 << -30.0 << 225;
    QTest::newRow("20480 Hz -10") << 30 << -10.0 << 125;
    QTest::newRow("101 Hz +3.4") << 7 << 3.4 << 58;
    QTest::newRow("4064 Hz -7.8") << 23 << -7.8 << 114;
}

void TestGeqResponse::singlebandnearitsideal()
{
    QFETCH(int, band);
    QFETCH(double, gain);
    QFETCH(int, ideal);
    GeqGains gains{};
    gains[size_t(band)] = gain;
    const int y = geqcurvey(gains, float(geqcentres[size_t(band)]));
    QVERIFY2(std::abs(y - ideal) <= 1, qPrintable(QStringLiteral("y %1").arg(y)));
    // One octave away a Q of 4.3 leaves little of the band.
    const int away = geqcurvey(gains, float(geqcentres[size_t(band)] / 2.0));
    QVERIFY2(std::abs(away - 75) < std::abs(y - 75) / 4 + 1,
             qPrintable(QStringLiteral("y %1 an octave below").arg(away)));
}

void TestGeqResponse::eachbandtruncatedonitsown()
{
    // Every band at +0.19 dB: each term is 5 x (at most) 0.19 = 0.95 and
    // truncates to 0, so the sum of 31 small lifts still draws at 75.
    GeqGains tiny{};
    tiny.fill(0.19);
    const GeqCurve curve = geqresponsecurve(tiny);
    double summed = 0.0;
    for (int k = 0; k < 31; ++k)
        summed += geqbandresponse(k, 0.19, float(geqcentres[17]));
    QVERIFY(5.0 * summed > 1.0); // truncating the sum would have lifted it
    for (int y : curve.y)
        QCOMPARE(y, 75);
}

void TestGeqResponse::curvegainsdropbypassedbands()
{
    std::array<std::uint32_t, 31> words{};
    GeqGains display{};
    for (size_t k = 0; k < 31; ++k)
        display[k] = double(k) - 15.5;
    words[3] = 0x8000 | 200;
    words[4] = 0x7FFF;     // no bypass bit
    words[5] = 0xFFFF8000; // higher bits carry nothing; bit 15 is set
    const GeqGains gains = geqcurvegains(words, display);
    for (size_t k = 0; k < 31; ++k)
        QCOMPARE(gains[k], (k == 3 || k == 5) ? 0.0 : display[k]);
}

void TestGeqResponse::markerheight_data()
{
    QTest::addColumn<double>("gain");
    QTest::addColumn<int>("y");
    QTest::newRow("+15") << 15.0 << 5;
    QTest::newRow("0") << 0.0 << 80;
    QTest::newRow("-30") << -30.0 << 230;
    QTest::newRow("-0.1 stays at 80") << -0.1 << 80;
    QTest::newRow("-0.2") << -0.2 << 81;
    QTest::newRow("+0.1 stays at 80") << 0.1 << 80;
    QTest::newRow("+0.3") << 0.3 << 79;
    QTest::newRow("-12.5") << -12.5 << 142;
    QTest::newRow("+7.7") << 7.7 << 42;
    QTest::newRow("-6.3") << -6.3 << 111;
    QTest::newRow("-6.4") << -6.4 << 112;
}

void TestGeqResponse::markerheight()
{
    QFETCH(double, gain);
    QFETCH(int, y);
    QCOMPARE(geqmarkery(gain), y);
}

void TestGeqResponse::markerheightforeverysliderposition()
{
    // For every fader value v the display gain is (v - 300) / 10 and the
    // marker stands at 80 - trunc((v - 300) / 2), within a pixel of the
    // curve's own scale for that gain (75 - 5 dB, plus the marker's 5).
    for (int v = 0; v <= 450; ++v) {
        const double gain = (v - 300) / 10.0;
        QCOMPARE(geqmarkery(gain), 80 - (v - 300) / 2);
        QVERIFY(std::abs(geqmarkery(gain) - (80.0 - 5.0 * gain)) < 1.0);
    }
}

void TestGeqResponse::markercolumns()
{
    QCOMPARE(geqmarkerx(0), 75);
    QCOMPARE(geqmarkerx(2), 122);
    QCOMPARE(geqmarkerx(13), 387);
    QCOMPARE(geqmarkerx(14), 411);
    QCOMPARE(geqmarkerx(30), 796);
}

MAVREL_TEST_MAIN(TestGeqResponse)
#include "tst_geqresponse.moc"
