// Frequency and gain axes of the response graphs, and the column-to-index
// inverse used when a point is dragged.

#include "testmain.h"

#include "device/eqtables.h"
#include "views/peq/graphaxis.h"

#include <set>

class TestGraphAxis : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void column_data();
    void column();
    void tablecolumnsrisestrictly();
    void xtofreqindex_data();
    void xtofreqindex();
    void xtofreqindexinvertsthecolumns();
    void positionindex();
    void positionindexclamps();
    void gaintoy_data();
    void gaintoy();
};

// The rows trace a logarithmic axis of about 239 columns per decade: 100 Hz at 239, 1 kHz at 478
// and 10 kHz at 718, with 10 Hz at column 0 and 21.9 kHz at 800.
void TestGraphAxis::column_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<int>("column");
    QTest::newRow("10 Hz") << 10.0 << 0;
    QTest::newRow("19.7 Hz") << 19.7 << 70;
    QTest::newRow("20 Hz") << 20.0 << 72;
    QTest::newRow("100 Hz") << 100.0 << 239;
    QTest::newRow("1 kHz") << 1000.0 << 478;
    QTest::newRow("2 kHz") << 2000.0 << 551;
    QTest::newRow("3850 Hz") << 3850.0 << 619;
    QTest::newRow("10 kHz") << 10000.0 << 718;
    QTest::newRow("20 kHz") << 20000.0 << 790;
    QTest::newRow("21.9 kHz") << 21900.0 << 800;
}

void TestGraphAxis::column()
{
    QFETCH(double, freq);
    QFETCH(int, column);
    QCOMPARE(freqtocolumn(freq), column);
}

void TestGraphAxis::tablecolumnsrisestrictly()
{
    QCOMPARE(freqtocolumn(freqtable[0]), 0);
    // Index 398 is the last table entry, so the table spans columns 0 to 800. The loop then
    // requires each entry to sit 1 to 5 columns right of the one before, so no two entries share a
    // column.
    QCOMPARE(freqtocolumn(freqtable[398]), 800);
    for (size_t i = 1; i < freqtable.size(); ++i) {
        const int step = freqtocolumn(freqtable[i]) - freqtocolumn(freqtable[i - 1]);
        QVERIFY2(step >= 1 && step <= 5, qPrintable(QString("index %1 step %2").arg(i).arg(step)));
    }
}

void TestGraphAxis::xtofreqindex_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("index");
    // x -1 gives 0, and x 800 or more gives 399, one past the last index 398. In between, the
    // result is the first entry whose column lies right of x, as the inverse test checks.
    QTest::newRow("-1") << -1 << 0;
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("478 (1 kHz)") << 478 << 239;
    QTest::newRow("799") << 799 << 398;
    QTest::newRow("800") << 800 << 399;
    QTest::newRow("805") << 805 << 399;
}

void TestGraphAxis::xtofreqindex()
{
    QFETCH(int, x);
    QFETCH(int, index);
    QCOMPARE(::xtofreqindex(x), index);
}

void TestGraphAxis::xtofreqindexinvertsthecolumns()
{
    // Every column 0..799 maps to the entry just to its right.
    for (int x = 0; x < 800; ++x) {
        const int i = ::xtofreqindex(x);
        QVERIFY(i >= 1 && i <= 398);
        // Together these two checks bound x by column(i-1) <= x < column(i), which is why x 0
        // yields index 1 and never index 0.
        QVERIFY(freqtocolumn(freqtable[size_t(i)]) > x);
        QVERIFY(freqtocolumn(freqtable[size_t(i - 1)]) <= x);
    }
}

void TestGraphAxis::positionindex()
{
    // Entries whose single-precision value lies just above the table value.
    const std::set<int> shifted = {3,  4,  6,  12, 14,  22,  23,  25,  26,  28,  31,  32, 35, 36,
                                   40, 41, 57, 58, 64,  68,  69,  71,  73,  74,  76,  77, 79, 81,
                                   82, 89, 91, 96, 100, 103, 104, 105, 108, 109, 110, 113};
    QCOMPARE(shifted.size(), size_t(40));
    for (int i = 0; i < 399; ++i)
        QCOMPARE(freqpositionindex(i), shifted.count(i) ? i + 1 : i);
    // Each shifted entry moves up by exactly one. 35 and 36 are both shifted and go to 36 and 37
    // without cascading, and 1 kHz at 238 stays put.
    QCOMPARE(freqpositionindex(35), 36);
    QCOMPARE(freqpositionindex(36), 37);
    QCOMPARE(freqpositionindex(238), 238);
}

void TestGraphAxis::positionindexclamps()
{
    // Indices outside 0..398 clamp to the nearest end instead of reading past the table.
    QCOMPARE(freqpositionindex(-1), 0);
    QCOMPARE(freqpositionindex(-100000), 0);
    QCOMPARE(freqpositionindex(399), 398);
    QCOMPARE(freqpositionindex(65535), 398);
}

void TestGraphAxis::gaintoy_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("y");
    // Raw gains are tenths of a dB above 300, as gaintoy() converts them, mapped at 5 pixels per
    // dB with 0 dB on row 75: +15 dB is row 0 and -30 dB is row 225.
    QTest::newRow("0 dB") << 300 << 75;
    QTest::newRow("+15 dB") << 450 << 0;
    QTest::newRow("-30 dB") << 0 << 225;
    QTest::newRow("+12 dB") << 420 << 15;
    QTest::newRow("+0.2 dB") << 302 << 74;
    QTest::newRow("-0.2 dB") << 298 << 76;
    // These rows fix how half pixels fall: 74.5 for +0.1 dB gives 74, 75.5 for -0.1 dB gives 75,
    // and 136.5 for -12.3 dB gives 136, so the fraction is dropped.
    QTest::newRow("+0.1 dB") << 301 << 74;
    QTest::newRow("-0.1 dB") << 299 << 75;
    QTest::newRow("-12.3 dB") << 177 << 136;
}

void TestGraphAxis::gaintoy()
{
    QFETCH(int, raw);
    QFETCH(int, y);
    const float gain = float(raw - 300) / 10.0f;
    QCOMPARE(::gaintoy(gain), y);
}

MAVREL_TEST_MAIN(TestGraphAxis)
#include "tst_graphaxis.moc"
