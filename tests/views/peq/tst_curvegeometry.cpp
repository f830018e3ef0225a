// Where the parametric response graph places its points and what its drags
// send: pure functions of the stored values. Expected columns and indices are
// worked out from the frequency table with the axis formula
// trunc(800 * ln(f / 10) / L), L = ln 2190 in single precision.
#include "testmain.h"

#include "device/devicedata.h"
#include "views/peq/curvegeometry.h"

// Every slot calls free functions on freshly built values, so the rows need no order and share no
// state.
class TestCurveGeometry : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // Columns: type byte, drag column x, whether the point moves, whether x reached a limit, and
    // the index and column sent.
    void bandDrag_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("moves");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pointx");
        // For peaking bands x is clamped to the 19.7 Hz column 70 and the 21.9 kHz column 800;
        // landing on or past a limit sets limited and sends that limit's index and column.
        QTest::newRow("peaking left of 19.7 Hz") << 0 << 30 << true << true << 35 << 70;
        QTest::newRow("peaking at 19.7 Hz") << 0 << 70 << true << true << 35 << 70;
        // Inside the limits the index is the next table entry to the right of x: 478 is the column
        // of 1000 Hz (index 238), yet the drag sends 239.
        QTest::newRow("peaking just inside") << 0 << 71 << true << false << 36 << 71;
        QTest::newRow("peaking at 1 kHz column") << 0 << 478 << true << false << 239 << 478;
        QTest::newRow("peaking last column") << 0 << 799 << true << false << 398 << 799;
        QTest::newRow("peaking at 21.9 kHz") << 0 << 800 << true << true << 398 << 800;
        QTest::newRow("peaking right of 21.9 kHz") << 0 << 805 << true << true << 398 << 800;
        // Bit 0x80 does not stop a drag; the low bits choose the rules.
        QTest::newRow("bypassed peaking") << 0x80 << 100 << true << false << 51 << 100;
        QTest::newRow("low shelf left") << 1 << 20 << true << true << 35 << 70;
        QTest::newRow("low shelf between") << 1 << 300 << true << false << 150 << 300;
        // Low shelves (types 1 and 2) stop at 2 kHz, index 274 at column 551; their lower limit is
        // the peaking one.
        QTest::newRow("low shelf at 2 kHz") << 1 << 551 << true << true << 274 << 551;
        QTest::newRow("low shelf beyond 2 kHz") << 1 << 600 << true << true << 274 << 551;
        QTest::newRow("low shelf 12 dB") << 2 << 400 << true << false << 200 << 400;
        // High shelves (types 3 and 4) start at 3850 Hz, index 308 at column 619, and end at 21.9
        // kHz as peaking bands do.
        QTest::newRow("high shelf below 3850 Hz") << 3 << 600 << true << true << 308 << 619;
        QTest::newRow("high shelf between") << 3 << 700 << true << false << 349 << 700;
        QTest::newRow("high shelf right") << 3 << 805 << true << true << 398 << 800;
        QTest::newRow("high shelf 12 dB at 3850 Hz") << 4 << 619 << true << true << 308 << 619;
        // Type 5, type 15 and the bypassed type 5 do not move, and the other fields are then not
        // checked.
        QTest::newRow("phase band") << 5 << 478 << false << false << 0 << 0;
        QTest::newRow("type 15") << 15 << 478 << false << false << 0 << 0;
        QTest::newRow("bypassed phase band") << 0x85 << 478 << false << false << 0 << 0;
    }

    void bandDrag()
    {
        QFETCH(int, type);
        QFETCH(int, x);
        QFETCH(bool, moves);
        QFETCH(bool, limited);
        QFETCH(int, index);
        QFETCH(int, pointx);
        const BandDrag d = banddrag(type, x);
        QCOMPARE(d.moves, moves);
        if (!moves)
            return;
        QCOMPARE(d.limited, limited);
        QCOMPARE(d.index, index);
        QCOMPARE(d.x, pointx);
    }

    void bandDragNeverLeavesTheTable()
    {
        // Sweeps all 16 low-nibble types and columns well past both edges: any drag that moves
        // stays within 35..398.
        for (int type = 0; type < 16; ++type)
            for (int x = -50; x <= 900; ++x) {
                const BandDrag d = banddrag(type, x);
                if (d.moves)
                    QVERIFY(d.index >= 35 && d.index <= 398);
            }
    }

    void cutoffDrag_data()
    {
        QTest::addColumn<bool>("lowpass");
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pointx");
        // The low-pass point has no lower limit of its own; the page's
        // slider (35..398) bounds what it sends.
        QTest::newRow("L left of the plot") << true << -5 << false << 0 << -5;
        // With no lower limit the low-pass point goes down to index 0 at column -5 without the
        // limited flag, and column 20 sends 11.
        QTest::newRow("L at 20") << true << 20 << false << 11 << 20;
        QTest::newRow("L at 1 kHz column") << true << 478 << false << 239 << 478;
        QTest::newRow("L last column") << true << 799 << false << 398 << 799;
        QTest::newRow("L at 21.9 kHz") << true << 800 << true << 398 << 800;
        QTest::newRow("L beyond") << true << 900 << true << 398 << 800;
        // The high-pass point has the same 19.7 Hz floor as the band drags: column 10 is limited
        // to index 35 at column 70.
        QTest::newRow("H left") << false << 10 << true << 35 << 70;
        QTest::newRow("H at 19.7 Hz") << false << 70 << true << 35 << 70;
        QTest::newRow("H between") << false << 400 << false << 200 << 400;
        QTest::newRow("H last column") << false << 799 << false << 398 << 799;
        // Past the last column no table entry lies to the right: the point
        // stops at 21.9 kHz instead of sending one past the table.
        QTest::newRow("H at 21.9 kHz") << false << 800 << true << 398 << 800;
        QTest::newRow("H beyond") << false << 850 << true << 398 << 800;
    }

    void cutoffDrag()
    {
        QFETCH(bool, lowpass);
        QFETCH(int, x);
        QFETCH(bool, limited);
        QFETCH(int, index);
        QFETCH(int, pointx);
        const CutoffDrag d = lowpass ? lowpassdrag(x) : highpassdrag(x);
        QCOMPARE(d.limited, limited);
        QCOMPARE(d.index, index);
        QCOMPARE(d.x, pointx);
    }

    void cutoffDragNeverLeavesTheTable()
    {
        for (int x = -100; x <= 1000; ++x) {
            // Low-pass indices reach 0 but high-pass ones never go below 35, over columns from
            // -100 to 1000.
            QVERIFY(lowpassdrag(x).index >= 0 && lowpassdrag(x).index <= 398);
            QVERIFY(highpassdrag(x).index >= 35 && highpassdrag(x).index <= 398);
        }
    }

    void dragHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("height");
        // The drag height is y clamped to 0..225; 225 is also the row of -30 dB in bandPoint.
        QTest::newRow("above the plot") << -20 << 0;
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("inside") << 100 << 100;
        QTest::newRow("bottom") << 225 << 225;
        QTest::newRow("below the plot") << 300 << 225;
    }

    void dragHeight()
    {
        QFETCH(int, y);
        QFETCH(int, height);
        QCOMPARE(dragheight(y), height);
    }

    void bandPoint_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QPoint>("point");
        // Gain byte 300 is 0 dB at y 75, with 5 pixels per dB: y = 75 - trunc(5 * (gain - 300) /
        // 10), so 420 (+12 dB) gives 75 - 60 = 15.
        QTest::newRow("+12 dB at 1 kHz") << 238 << 420 << QPoint(478, 15);
        QTest::newRow("0 dB at 1 kHz") << 238 << 300 << QPoint(478, 75);
        // Truncation goes toward zero: 299 gives -0.5 pixels, which becomes 0, and 295 gives 2.5,
        // which becomes 2, so y is 77.
        QTest::newRow("-0.1 dB truncates up") << 238 << 299 << QPoint(478, 75);
        QTest::newRow("-0.5 dB") << 238 << 295 << QPoint(478, 77);
        // x follows the axis formula: 99 Hz gives trunc(800 * ln 9.9 / ln 2190) = trunc(238.4) =
        // 238.
        QTest::newRow("-3.5 dB at 99 Hz") << 118 << 265 << QPoint(238, 92);
        QTest::newRow("-30 dB at 10 Hz") << 0 << 0 << QPoint(0, 225);
        QTest::newRow("+15 dB at 21.9 kHz") << 398 << 450 << QPoint(800, 0);
        QTest::newRow("19.7 Hz") << 35 << 300 << QPoint(70, 75);
        // Indices outside 0..398 are clamped before the column is taken.
        QTest::newRow("index above the table") << 500 << 300 << QPoint(800, 75);
        QTest::newRow("index below the table") << -3 << 300 << QPoint(0, 75);
    }

    void bandPoint()
    {
        QFETCH(int, freq);
        QFETCH(int, gain);
        QFETCH(QPoint, point);
        PeqBand band;
        band.freq = freq;
        band.gain = gain;
        QCOMPARE(bandpointpos(band), point);
        // Neither the type nor the bypass bit moves the point.
        band.type = 0x83;
        // 0x83 sets the bypass bit and a high-shelf type, and the point does not move.
        QCOMPARE(bandpointpos(band), point);
    }

    void cutoffPoint_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<QPoint>("point");
        // Crossover points always sit on the 0 dB row, y 75; only the column follows the index,
        // clamped at 398.
        QTest::newRow("40.1 Hz") << 72 << QPoint(144, 75);
        QTest::newRow("1620 Hz") << 263 << QPoint(529, 75);
        QTest::newRow("21.9 kHz") << 398 << QPoint(800, 75);
        QTest::newRow("above the table") << 999 << QPoint(800, 75);
    }

    void cutoffPoint()
    {
        QFETCH(int, freq);
        QFETCH(QPoint, point);
        QCOMPARE(cutoffpointpos(freq), point);
    }

    void labels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("text");
        // Peaking bands show the frequency with one decimal, the gain in dB with one decimal and a
        // width with three decimals, on three lines with no trailing newline.
        QTest::newRow("peaking") << 0 << 238 << 420 << 14 << 0
                                 << "Freq:1000.0Hz\nGain:12.0dB\nWidth:0.500";
        QTest::newRow("bypassed peaking, narrowest")
            << 0x80 << 35 << 265 << 0 << 0 << "Freq:19.7Hz\nGain:-3.5dB\nWidth:0.017";
        // The width comes from the q byte: 0 reads 0.017, 14 reads 0.500 and 40 reads 4.750, and
        // 200 reads the same 4.750 as 40.
        QTest::newRow("widest") << 0 << 118 << 299 << 40 << 0
                                << "Freq:99.0Hz\nGain:-0.1dB\nWidth:4.750";
        QTest::newRow("width byte out of range")
            << 0 << 118 << 300 << 200 << 0 << "Freq:99.0Hz\nGain:0.0dB\nWidth:4.750";
        // Shelves drop the width line but keep a newline after the gain.
        QTest::newRow("low shelf") << 2 << 118 << 240 << 2 << 0 << "Freq:99.0Hz\nGain:-6.0dB\n";
        QTest::newRow("high shelf") << 3 << 358 << 345 << 3 << 0 << "Freq:10100.0Hz\nGain:4.5dB\n";
        // Type 5 shows the phase argument after "Phase: " in place of the gain, whatever the gain
        // byte holds.
        QTest::newRow("phase band") << 5 << 238 << 300 << 14 << 17 << "Freq:1000.0Hz\nPhase: 17";
        // Type 9 is formatted like a shelf: a gain line and no width.
        QTest::newRow("type 9") << 9 << 238 << 180 << 14 << 17 << "Freq:1000.0Hz\nGain:-12.0dB\n";
        QTest::newRow("index above the table")
            << 1 << 1000 << 300 << 1 << 0 << "Freq:21900.0Hz\nGain:0.0dB\n";
    }

    void labels()
    {
        QFETCH(int, type);
        QFETCH(int, freq);
        QFETCH(int, gain);
        QFETCH(int, q);
        QFETCH(int, phase);
        QFETCH(QString, text);
        PeqBand band;
        band.type = std::uint8_t(type);
        band.freq = freq;
        band.gain = gain;
        band.q = std::uint8_t(q);
        QCOMPARE(bandlabeltext(band, phase), text);
    }

    void cutoffLabels()
    {
        QCOMPARE(cutofflabeltext(35), QStringLiteral("Freq:19.7Hz\n"));
        QCOMPARE(cutofflabeltext(263), QStringLiteral("Freq:1620.0Hz\n"));
        // Cut-off labels clamp the index too: -1 reads as index 0, 10.0 Hz.
        QCOMPARE(cutofflabeltext(-1), QStringLiteral("Freq:10.0Hz\n"));
    }

    void curveInputOfAnOutput()
    {
        DeviceData d;
        // As the checks below show, channel 6 reads the crossover records at index 2.
        const int c = 6; // OUT3
        const struct {
            int type, freq, gain, q;
            float graphq;
        } bands[7] = {
            {0, 238, 420, 14, 2.9f},    {1, 118, 300, 5, 0.707f}, {2, 118, 240, 5, 0.95f},
            {3, 358, 345, 5, 0.707f},   {4, 358, 300, 5, 0.95f},  {5, 200, 300, 5, 2.9f},
            {0x80, 150, 100, 0, 86.6f},
        };
        // Copies each row into the channel's band records; graphq is only the expected result.
        for (int k = 0; k < 7; ++k) {
            PeqBand &b = d.peq[c][k];
            b.type = std::uint8_t(bands[k].type);
            b.freq = bands[k].freq;
            b.gain = bands[k].gain;
            b.q = std::uint8_t(bands[k].q);
        }
        d.highpass[2] = {11, 60};
        d.lowpass[2] = {4, 370};
        // Bit 0x10 alone leaves bypassall false; setting bit 0 as well (0x11) turns it on.
        d.bypass[c] = 0x10; // graphic EQ bypass only
        const CurveInput in = curveinput(d, c);
        QVERIFY(in.output);
        QVERIFY(!in.bypassall);
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(in.bands[k].typebyte, bands[k].type);
            QCOMPARE(in.bands[k].freqindex, bands[k].freq);
            // The gain in dB is (gain - 300) / 10, so 420 is 12.0 and 100 is -20.0.
            QCOMPARE(in.bands[k].gaindb, float(bands[k].gain - 300) / 10.0f);
            // The graph Q is not the byte itself: with byte 5 the types 1 and 3 read 0.707, types
            // 2 and 4 read 0.95 and type 5 reads 2.9, as peaking byte 14 does, while bypassed
            // peaking byte 0 reads 86.6.
            QCOMPARE(in.bands[k].q, bands[k].graphq);
        }
        QCOMPARE(in.highpass.slope, 11);
        QCOMPARE(in.highpass.freqindex, 60);
        QCOMPARE(in.lowpass.slope, 4);
        QCOMPARE(in.lowpass.freqindex, 370);
        d.bypass[c] = 0x11;
        QVERIFY(curveinput(d, c).bypassall);
    }

    void curveInputOfAnInput()
    {
        DeviceData d;
        d.highpass[1] = {5, 100}; // OUT2's records, not IN-B's
        d.bypass[1] = 1;
        // An input channel has no crossover, so both slopes read 0 although record 1 holds a
        // high-pass slope; bit 0 of its bypass byte still sets bypassall.
        const CurveInput in = curveinput(d, 1);
        QVERIFY(!in.output);
        QVERIFY(in.bypassall);
        QCOMPARE(in.highpass.slope, 0);
        QCOMPARE(in.lowpass.slope, 0);
        // A channel outside 0..11 reads the nearest channel.
        d.peq[11][3].gain = 123;
        // Channel 40 reads channel 11, an output: gain byte 123 gives (123 - 300) / 10 = -17.7 dB.
        QCOMPARE(curveinput(d, 40).bands[3].gaindb, -17.7f);
        QVERIFY(curveinput(d, 40).output);
    }
};

MAVREL_TEST_MAIN(TestCurveGeometry)
#include "tst_curvegeometry.moc"
