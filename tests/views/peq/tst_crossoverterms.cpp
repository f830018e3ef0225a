// Pixel terms of the crossover filters, for each slope family: plain slopes
// at the cut-off, the shaped Butterworth slopes row by row, their one-sided
// ranges, the position-index shift and bounded cut-off indices.

#include "testmain.h"

#include "device/eqtables.h"
#include "views/peq/crossoverterms.h"
#include "views/peq/response.h"

namespace
{

// Attenuations of one section at its own cut-off: -10 log10(k).
// Index 238 is 1000 Hz, whose position index is 238.
constexpr int k1k = 238;

float tablefreq(int i)
{
    return float(freqtable[size_t(i)]);
}

} // namespace

class TestCrossoverTerms : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void atcutoff_data();
    void atcutoff();
    void shapedrows_data();
    void shapedrows();
    void plainfollowsthesection();
    void highpass24range();
    void lowpassrange();
    void positionshift();
    void nothingforflatorunknownslopes();
    void cutoffindexclamped();
};

void TestCrossoverTerms::atcutoff_data()
{
    // At the cut-off each section gives -3.0103 (q2), -4.7712 (q3) or
    // -6.9897 dB (q5); the term is offset - trunc(factor * that).
    QTest::addColumn<bool>("highpass");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("term");
    QTest::newRow("hp Bessel 12") << true << 1 << 23;
    QTest::newRow("hp Butwrth 12") << true << 2 << 15;
    QTest::newRow("hp Lnk/Ril 12") << true << 3 << 34;
    QTest::newRow("hp Bessel 24") << true << 4 << 38;
    QTest::newRow("hp Lnk/Ril 24") << true << 6 << 55;
    QTest::newRow("hp Bessel 36") << true << 7 << 52;
    QTest::newRow("hp Lnk/Ril 36") << true << 9 << 76;
    QTest::newRow("hp Bessel 48") << true << 10 << 66;
    QTest::newRow("hp Lnk/Ril 48") << true << 12 << 97;
    QTest::newRow("lp Bessel 12") << false << 1 << 23;
    QTest::newRow("lp Butwrth 12") << false << 2 << 15;
    QTest::newRow("lp Lnk/Ril 12") << false << 3 << 34;
    QTest::newRow("lp Bessel 24") << false << 4 << 47;
    QTest::newRow("lp Lnk/Ril 24") << false << 6 << 69;
    QTest::newRow("lp Bessel 36") << false << 7 << 71;
    QTest::newRow("lp Lnk/Ril 36") << false << 9 << 104;
    QTest::newRow("lp Bessel 48") << false << 10 << 95;
    QTest::newRow("lp Lnk/Ril 48") << false << 12 << 139;
    // Shaped Butterworth at d = 0: -6 - trunc(10 H), -20 - trunc(14 H), ...
    QTest::newRow("hp Butwrth 24") << true << 5 << 24;
    QTest::newRow("hp Butwrth 36") << true << 8 << 22;
    QTest::newRow("hp Butwrth 48") << true << 11 << 21;
    QTest::newRow("lp Butwrth 24") << false << 5 << 21;
    QTest::newRow("lp Butwrth 36") << false << 8 << 20;
    QTest::newRow("lp Butwrth 48") << false << 11 << 19;
}

void TestCrossoverTerms::atcutoff()
{
    QFETCH(bool, highpass);
    QFETCH(int, slope);
    QFETCH(int, term);
    const int got = highpass ? highpassterm(slope, k1k, k1k) : lowpassterm(slope, k1k, k1k);
    QCOMPARE(got, term);
    // The term only moves the curve down at the cut-off.
    for (int cut : {60, 150, 300, 380})
        QVERIFY((highpass ? highpassterm(slope, cut, cut) : lowpassterm(slope, cut, cut)) > 0);
}

void TestCrossoverTerms::shapedrows_data()
{
    // A point d steps from the position index of a 1000 Hz cut-off, and the
    // row that must apply there: offset, factor and section (0: no section).
    QTest::addColumn<bool>("highpass");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("factor");

    struct Row {
        bool hp;
        int slope, d, offset, factor;
    };
    const Row rows[] = {
        // high-pass Butwrth 24
        {true, 5, 36, -2, 10},
        {true, 5, 25, -2, 10},
        {true, 5, 24, -3, 10},
        {true, 5, 20, -3, 10},
        {true, 5, 19, -4, 10},
        {true, 5, 15, -4, 10},
        {true, 5, 14, -5, 10},
        {true, 5, 7, -5, 10},
        {true, 5, 6, -6, 10},
        {true, 5, -1, -3, 10},
        {true, 5, -3, -3, 10},
        {true, 5, -4, -2, 10},
        {true, 5, -10, -2, 10},
        {true, 5, -11, 0, 10},
        {true, 5, -120, 0, 10},
        // high-pass Butwrth 36
        {true, 8, 36, 0, 0},
        {true, 8, 15, 0, 0},
        {true, 8, 14, 1, 0},
        {true, 8, 11, 1, 0},
        {true, 8, 10, 3, 0},
        {true, 8, 9, 3, 0},
        {true, 8, 8, -20, 14},
        {true, 8, -4, -20, 14},
        {true, 8, -5, -15, 14},
        {true, 8, -8, -15, 14},
        {true, 8, -9, -10, 14},
        {true, 8, -15, -10, 14},
        {true, 8, -16, -7, 14},
        {true, 8, -30, -7, 14},
        {true, 8, -31, 0, 14},
        {true, 8, -200, 0, 14},
        // high-pass Butwrth 48
        {true, 11, 15, 0, 0},
        {true, 11, 14, 1, 0},
        {true, 11, 10, 3, 0},
        {true, 11, 8, -21, 14},
        {true, 11, 0, -21, 14},
        {true, 11, -1, -26, 17},
        {true, 11, -4, -26, 17},
        {true, 11, -5, -23, 18},
        {true, 11, -8, -23, 18},
        {true, 11, -9, -20, 18},
        {true, 11, -12, -20, 18},
        {true, 11, -13, -19, 18},
        {true, 11, -15, -19, 18},
        {true, 11, -16, -14, 18},
        {true, 11, -30, -14, 18},
        {true, 11, -31, 0, 19},
        {true, 11, -238, 0, 19},
        // low-pass Butwrth 24
        {false, 5, -36, -1, 9},
        {false, 5, -30, -1, 9},
        {false, 5, -29, -2, 9},
        {false, 5, -25, -2, 9},
        {false, 5, -24, -3, 9},
        {false, 5, -20, -3, 9},
        {false, 5, -19, -4, 9},
        {false, 5, -15, -4, 9},
        {false, 5, -14, -5, 9},
        {false, 5, -7, -5, 9},
        {false, 5, -6, -6, 9},
        {false, 5, 2, -6, 9},
        {false, 5, 3, -4, 9},
        {false, 5, 7, -4, 9},
        {false, 5, 8, -2, 9},
        {false, 5, 15, -2, 9},
        {false, 5, 36, 4, 9},
        {false, 5, 160, 4, 9},
        // low-pass Butwrth 36
        {false, 8, -36, 0, 0},
        {false, 8, -15, 0, 0},
        {false, 8, -14, 1, 0},
        {false, 8, -11, 1, 0},
        {false, 8, -10, 3, 0},
        {false, 8, -9, 3, 0},
        {false, 8, -8, -20, 14},
        {false, 8, -4, -20, 14},
        {false, 8, -3, -22, 14},
        {false, 8, 0, -22, 14},
        {false, 8, 1, -23, 14},
        {false, 8, 8, -23, 14},
        {false, 8, 9, -21, 14},
        {false, 8, 15, -21, 14},
        {false, 8, 16, -16, 14},
        {false, 8, 23, -16, 14},
        {false, 8, 24, -10, 14},
        {false, 8, 30, -10, 14},
        {false, 8, 31, 0, 14},
        {false, 8, 160, 0, 14},
        // low-pass Butwrth 48
        {false, 11, -15, 0, 0},
        {false, 11, -14, 1, 0},
        {false, 11, -11, 1, 0},
        {false, 11, -10, 3, 0},
        {false, 11, -9, 3, 0},
        {false, 11, -8, -21, 14},
        {false, 11, -4, -21, 14},
        {false, 11, -3, -23, 14},
        {false, 11, 0, -23, 14},
        {false, 11, 1, -24, 14},
        {false, 11, 4, -24, 14},
        {false, 11, 5, -23, 14},
        {false, 11, 8, -23, 14},
        {false, 11, 9, -32, 17},
        {false, 11, 15, -32, 17},
        {false, 11, 16, -26, 17},
        {false, 11, 23, -26, 17},
        {false, 11, 24, -24, 18},
        {false, 11, 30, -24, 18},
        {false, 11, 31, 0, 19},
        {false, 11, 160, 0, 19},
    };
    for (const Row &r : rows) {
        QTest::addRow("%s slope %d d %d", r.hp ? "hp" : "lp", r.slope, r.d)
            << r.hp << r.slope << r.d << r.offset << r.factor;
    }
}

void TestCrossoverTerms::shapedrows()
{
    QFETCH(bool, highpass);
    QFETCH(int, slope);
    QFETCH(int, d);
    QFETCH(int, offset);
    QFETCH(int, factor);
    const int i = k1k + d;
    const double h =
        highpass ? highpassq2(1000.0f, tablefreq(i)) : lowpassq2(1000.0f, tablefreq(i));
    const int expected = offset - int(factor * h);
    QCOMPARE(highpass ? highpassterm(slope, k1k, i) : lowpassterm(slope, k1k, i), expected);
}

void TestCrossoverTerms::plainfollowsthesection()
{
    // Bessel uses q3, Lnk/Ril q5, Butwrth 12 q2; factors 5, 8, 11, 14 (high
    // side) and 5, 10, 15, 20 (low side) by order, at every point.
    const int cut = 150; // 184 Hz
    const float fc = tablefreq(cut);
    for (int i : {0, 40, 149, 150, 151, 238, 398}) {
        const float fs = tablefreq(i);
        QCOMPARE(highpassterm(1, cut, i), -int(5 * highpassq3(fc, fs)));
        QCOMPARE(highpassterm(2, cut, i), -int(5 * highpassq2(fc, fs)));
        QCOMPARE(highpassterm(3, cut, i), -int(5 * highpassq5(fc, fs)));
        QCOMPARE(highpassterm(4, cut, i), -int(8 * highpassq3(fc, fs)));
        QCOMPARE(highpassterm(6, cut, i), -int(8 * highpassq5(fc, fs)));
        QCOMPARE(highpassterm(7, cut, i), -int(11 * highpassq3(fc, fs)));
        QCOMPARE(highpassterm(9, cut, i), -int(11 * highpassq5(fc, fs)));
        QCOMPARE(highpassterm(10, cut, i), -int(14 * highpassq3(fc, fs)));
        QCOMPARE(highpassterm(12, cut, i), -int(14 * highpassq5(fc, fs)));
        QCOMPARE(lowpassterm(1, cut, i), -int(5 * lowpassq3(fc, fs)));
        QCOMPARE(lowpassterm(2, cut, i), -int(5 * lowpassq2(fc, fs)));
        QCOMPARE(lowpassterm(3, cut, i), -int(5 * lowpassq5(fc, fs)));
        QCOMPARE(lowpassterm(4, cut, i), -int(10 * lowpassq3(fc, fs)));
        QCOMPARE(lowpassterm(6, cut, i), -int(10 * lowpassq5(fc, fs)));
        QCOMPARE(lowpassterm(7, cut, i), -int(15 * lowpassq3(fc, fs)));
        QCOMPARE(lowpassterm(9, cut, i), -int(15 * lowpassq5(fc, fs)));
        QCOMPARE(lowpassterm(10, cut, i), -int(20 * lowpassq3(fc, fs)));
        QCOMPARE(lowpassterm(12, cut, i), -int(20 * lowpassq5(fc, fs)));
    }
    // Far in the stop band the plain slopes pull the curve far down.
    QVERIFY(highpassterm(10, 300, 0) > 200);
    QVERIFY(lowpassterm(12, 100, 398) > 200);
}

void TestCrossoverTerms::highpass24range()
{
    // High-pass Butwrth 24 at 1000 Hz acts up to 2000 Hz (index 274) only.
    QCOMPARE(highpassterm(5, k1k, 274), -2 - int(10 * highpassq2(1000.0f, 2000.0f)));
    for (int i = 275; i < 399; ++i)
        QCOMPARE(highpassterm(5, k1k, i), 0);
    for (int slope : {8, 11})
        QCOMPARE(highpassterm(slope, k1k, 300), 0);
}

void TestCrossoverTerms::lowpassrange()
{
    // Low-pass shaped slopes act from half the cut-off (500 Hz, index 202) up.
    QCOMPARE(lowpassterm(5, k1k, 202), -1 - int(9 * lowpassq2(1000.0f, 500.0f)));
    for (int i = 0; i < 202; ++i)
        QCOMPARE(lowpassterm(5, k1k, i), 0);
    // Butwrth 48: 3 pixels at 9 and 10 steps below, 1 pixel at 11..14,
    // nothing from 15 steps below.
    QCOMPARE(lowpassterm(11, k1k, k1k - 9), 3);
    QCOMPARE(lowpassterm(11, k1k, k1k - 10), 3);
    for (int d = 11; d <= 14; ++d)
        QCOMPARE(lowpassterm(11, k1k, k1k - d), 1);
    for (int d = 15; d <= 40; ++d)
        QCOMPARE(lowpassterm(11, k1k, k1k - d), 0);
}

void TestCrossoverTerms::positionshift()
{
    // 19.7 Hz (index 35) has position index 36: the rows are one step late.
    QCOMPARE(CrossoverTerm(true, 5, 35).position(), 36);
    QCOMPARE(CrossoverTerm(true, 5, 35).cutoff(), 19.7f);
    // At the cut-off itself d is -1: -3 - trunc(10 * -3.01) = 27, not 24.
    QCOMPARE(highpassterm(5, 35, 35), 27);
    QCOMPARE(highpassterm(5, 35, 36), -6 - int(10 * highpassq2(19.7f, tablefreq(36))));
    // Low-pass Butwrth 48 at 19.7 Hz: d = -9 lands on index 27.
    QCOMPARE(lowpassterm(11, 35, 27), 3);
    QCOMPARE(lowpassterm(11, 35, 26), 3);
    QCOMPARE(lowpassterm(11, 35, 25), 1);
}

void TestCrossoverTerms::nothingforflatorunknownslopes()
{
    for (int slope : {0, 13, 14, 255, -1}) {
        for (int i : {0, 100, 238, 398}) {
            QCOMPARE(highpassterm(slope, k1k, i), 0);
            QCOMPARE(lowpassterm(slope, k1k, i), 0);
        }
    }
}

void TestCrossoverTerms::cutoffindexclamped()
{
    // Stored cut-off indices can be anything; they read the table clamped.
    for (int slope = 1; slope <= 12; ++slope) {
        for (int i : {0, 1, 200, 397, 398}) {
            QCOMPARE(highpassterm(slope, -5, i), highpassterm(slope, 0, i));
            QCOMPARE(highpassterm(slope, 65535, i), highpassterm(slope, 398, i));
            QCOMPARE(lowpassterm(slope, -70000, i), lowpassterm(slope, 0, i));
            QCOMPARE(lowpassterm(slope, 399, i), lowpassterm(slope, 398, i));
        }
    }
    QCOMPARE(CrossoverTerm(false, 2, 1000).cutoff(), 21900.0f);
    QCOMPARE(CrossoverTerm(false, 2, 1000).position(), 398);
}

MAVREL_TEST_MAIN(TestCrossoverTerms)
#include "tst_crossoverterms.moc"
