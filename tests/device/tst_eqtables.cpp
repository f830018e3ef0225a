// Frequency, width and Q tables and the frequency lookup.
#include "device/eqtables.h"
#include "testmain.h"

class TestEqTables : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // Sample entries at the ends and around the 20, 100, 1000 and 10000 Hz steps, where the
    // spacing changes.
    void freqEntries_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("hz");
        const QList<QPair<int, double>> rows = {
            {0, 10.0},    {9, 11.9},    {35, 19.7},   {36, 20.1},   {72, 40.1},   {108, 80.3},
            {113, 88.4},  {114, 90.1},  {115, 94.0},  {118, 99.0},  {119, 101},   {143, 161},
            {179, 321},   {202, 500},   {237, 981},   {238, 1000},  {274, 2000},  {308, 3850},
            {310, 4000},  {326, 5440},  {327, 5500},  {328, 5660},  {346, 8000},  {357, 9890},
            {358, 10100}, {366, 11800}, {367, 12100}, {368, 12200}, {369, 12500}, {382, 16000},
            {397, 21400}, {398, 21900},
        };
        for (const auto &r : rows)
            QTest::addRow("%d", r.first) << r.first << r.second;
    }
    void freqEntries()
    {
        QFETCH(int, index);
        QFETCH(double, hz);
        QCOMPARE(freqtable[size_t(index)], hz);
    }

    void freqStrictlyIncreasing()
    {
        // The frequency table has 399 entries, indexes 0 to 398, each larger than the one before.
        QCOMPARE(int(freqtable.size()), 399);
        for (size_t i = 1; i < freqtable.size(); ++i)
            QVERIFY2(freqtable[i] > freqtable[i - 1], qPrintable(QString::number(i)));
    }

    // Width and Q tables share positions 0 to 40. Width falls as Q rises, from 4.75 and 0.2 at
    // position 0 to 0.017 and 86.6 at 40.
    void widthAndQ_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("q");
        QTest::newRow("0") << 0 << 4.75 << 0.2;
        QTest::newRow("1") << 1 << 4.667 << 0.207;
        QTest::newRow("6") << 6 << 3.75 << 0.29;
        QTest::newRow("17") << 17 << 2.0 << 0.67;
        QTest::newRow("23") << 23 << 1.0 << 1.41;
        QTest::newRow("25") << 25 << 0.667 << 2.1;
        QTest::newRow("26") << 26 << 0.5 << 2.9;
        QTest::newRow("27") << 27 << 0.333 << 4.3;
        QTest::newRow("31") << 31 << 0.125 << 11.5;
        QTest::newRow("34") << 34 << 0.063 << 23.1;
        QTest::newRow("39") << 39 << 0.02 << 72.1;
        QTest::newRow("40") << 40 << 0.017 << 86.6;
    }
    void widthAndQ()
    {
        QFETCH(int, pos);
        QFETCH(double, width);
        QFETCH(double, q);
        QCOMPARE(widthtable[size_t(pos)], width);
        QCOMPARE(qtable[size_t(pos)], q);
    }

    void widthIndexSelectsMirroredPosition()
    {
        // A stored q value n selects the mirrored position 40 - n. For example, 14 gives position
        // 26, with width 0.5 and Q 2.9.
        QCOMPARE(widthforq(0), 0.017);
        QCOMPARE(qforq(0), 86.6);
        QCOMPARE(widthforq(40), 4.75);
        QCOMPARE(qforq(40), 0.2);
        QCOMPARE(widthforq(14), 0.5);
        QCOMPARE(qforq(14), 2.9);
    }

    void lookupsClampStoredIndexes()
    {
        // freqat clamps its index to 0 to 398, so -1 reads 10 Hz and anything past the end reads
        // 21900 Hz.
        QCOMPARE(freqat(-1), 10.0);
        QCOMPARE(freqat(398), 21900.0);
        QCOMPARE(freqat(399), 21900.0);
        QCOMPARE(freqat(32767), 21900.0);
        // The mirrored position is clamped to 0 to 40 before the table is read.
        QCOMPARE(qforq(255), 0.2); // position -215
        QCOMPARE(qforq(-3), 86.6); // position 43
        QCOMPARE(widthforq(200), 4.75);
        QCOMPARE(widthatpos(41), 0.017);
        QCOMPARE(qatpos(-1), 0.2);
    }

    // Expected values fit the index of the first entry not below hz. For example, 90.195 is above
    // entry 114 (90.1), so it gives 115 (94.0). 21901 is above every entry and gives 399, one past
    // the end.
    void freqtoindex_data()
    {
        QTest::addColumn<float>("hz");
        QTest::addColumn<int>("index");
        QTest::newRow("below the table") << 5.0f << 0;
        QTest::newRow("zero") << 0.0f << 0;
        QTest::newRow("10 Hz") << 10.0f << 0;
        QTest::newRow("typed 1000") << 1000.0f - 0.005f << 238;
        QTest::newRow("typed 1001") << 1001.0f - 0.005f << 239;
        QTest::newRow("typed 90.2") << 90.2f - 0.005f << 115;
        QTest::newRow("1000 exactly") << 1000.0f << 238;
        QTest::newRow("21900") << 21900.0f << 398;
        QTest::newRow("21901") << 21901.0f << 399;
        QTest::newRow("far above") << 1.0e6f << 399;
    }
    void freqtoindex()
    {
        QFETCH(float, hz);
        QFETCH(int, index);
        QCOMPARE(::freqtoindex(hz), index);
    }

    // freqtoindex of a table value rounded to single precision: the index
    // itself, or one more for the 40 entries whose float lies above the double.
    void positionIndex()
    {
        const QList<int> plusone = {3,  4,  6,  12, 14,  22,  23,  25,  26,  28,  31,  32, 35, 36,
                                    40, 41, 57, 58, 64,  68,  69,  71,  73,  74,  76,  77, 79, 81,
                                    82, 89, 91, 96, 100, 103, 104, 105, 108, 109, 110, 113};
        QCOMPARE(plusone.size(), 40);
        for (int i = 0; i < 399; ++i) {
            const int expected = plusone.contains(i) ? i + 1 : i;
            // A table value rounded to float can land just above its double, so the first entry
            // not below it is the next one.
            QCOMPARE(::freqtoindex(float(freqtable[size_t(i)])), expected);
        }
    }
};

MAVREL_TEST_MAIN(TestEqTables)
#include "tst_eqtables.moc"
