// Program image layout: factory image, packing, unpacking and their rules.
// Expected bytes are written out by hand from the image layout.
#include "appfixture.h"
#include "device/devicedata.h"
#include "device/programimage.h"
#include "testmain.h"

#include <QRandomGenerator>

namespace
{
// Copies n raw bytes from offset. The caller keeps offset + n within the image.
QByteArray at(const ProgramImage &img, int offset, int n)
{
    return QByteArray(reinterpret_cast<const char *>(img.data()) + offset, n);
}

// Turns hex text into the bytes it spells. COMPARE_BYTES uses mavreltest::hex instead, which is a
// different function.
QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// A macro ignores the enclosing namespace, so this is usable anywhere below.
#define COMPARE_BYTES(actual, expected) QCOMPARE(mavreltest::hex(actual), mavreltest::hex(expected))
} // namespace

class TestProgramImage : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void factoryBlock0()
    {
        const QByteArray block0 = hex("01"
                                      "4d454d4f5259"                 // "MEMORY"
                                      "2020202020202020202020202020" // 14 blanks
                                      "019001019001019001019001"
                                      "019001019001019001019001"
                                      "019001019001019001019001"
                                      "003b002c011a" // IN-A record 0
                                      "00");         // IN-A record 1 type
        // 1 + 6 + 14 name bytes, 12 gain records of 3 bytes (36) and the first 7 bytes of IN-A's
        // PEQ area add up to 64, one whole block.
        QCOMPARE(block0.size(), 64);
        COMPARE_BYTES(imageblock(factoryimage(), 0), block0);
    }

    void factoryFields_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Parametric records: 57 + 54c + 6r.
        QTest::newRow("IN-A rec 8") << 57 + 48 << hex("005a012c011a");       // 346
        // Each channel holds 9 records of 6 bytes (54), and IN-D is index 3, so 3 x 54 = 162. A
        // record is a type byte, two 16-bit little-endian words and a Q byte, so 3b 00 is 59.
        QTest::newRow("IN-D rec 0") << 57 + 162 << hex("003b002c011a");      // 59
        // OUT1 is channel index 4, so 4 x 54 = 216.
        QTest::newRow("OUT1 rec 0") << 57 + 216 << hex("005b002c011a");      // 91
        QTest::newRow("OUT1 rec 8") << 57 + 216 + 48 << hex("00f2002c011a"); // 242
        QTest::newRow("OUT2 rec 0") << 57 + 270
                                    << hex("001401"
                                           "2c011a"); // 276
        QTest::newRow("OUT2 rec 3") << 57 + 270 + 18
                                    << hex("003701"
                                           "2c011a");                        // 311
        // OUT7 is index 10 (540), and record 4 sits 4 x 6 = 24 further in.
        QTest::newRow("OUT7 rec 4") << 57 + 540 + 24 << hex("00a6002c011a"); // 166
        QTest::newRow("OUT8 rec 8") << 57 + 594 + 48 << hex("007c012c011a"); // 380
        // Graphic EQ: 705 + 62c + 2k.
        QTest::newRow("GEQ IN-A 0") << 705 << hex("2c01");
        // 31 bands of 2 bytes make 62 per channel. OUT8, index 11, starts at 705 + 682, and band
        // 30 is 60 further.
        QTest::newRow("GEQ OUT8 30") << 705 + 682 + 60 << hex("2c01");
        // The GEQ area ends at 705 + 12 x 62 = 1449, and one bypass byte per channel follows.
        QTest::newRow("bypass bytes") << 1449 << hex("000000000000000000000000");
        // Crossover: 1461 + 6o.
        QTest::newRow("xover OUT1") << 1461 << hex("064800060701");
        // Each output has a high-pass type and frequency, then a low-pass type and frequency. For
        // OUT2, 07 01 is 263 and 8e 01 is 398.
        QTest::newRow("xover OUT2") << 1467 << hex("060701068e01");
        QTest::newRow("xover OUT7") << 1461 + 36 << hex("064800060701");
        QTest::newRow("xover OUT8") << 1461 + 42 << hex("060701068e01");
        // 8 outputs x 6 bytes end the crossover at 1509. 12 delay records of 3 bytes follow,
        // ending at 1545.
        QTest::newRow("delays") << 1509 << QByteArray(36, '\0');
        // 8 limit-on bytes, then 8 routing bytes from 1553, then 5-byte limiter records from 1561,
        // so OUT8 (index 11) is 55 bytes in.
        QTest::newRow("limit-on") << 1545 << hex("0100010001000100");
        QTest::newRow("routing") << 1553 << hex("0000000000000000");
        QTest::newRow("limiter IN-A") << 1561 << hex("0050020a01");
        QTest::newRow("limiter OUT8") << 1561 + 55 << hex("0050020a01");
        // One link mask per channel sits at 1561 + 60. The 31 spare bytes from 1633 reach the end
        // of the image at 1664.
        QTest::newRow("link masks") << 1621 << hex("010204080102040810204080");
        QTest::newRow("spare start") << 1633 << hex("000000");
    }
    void factoryFields()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        COMPARE_BYTES(at(factoryimage(), offset, int(bytes.size())), bytes);
    }

    void unpackFactory()
    {
        DeviceData d;
        // unpackprogram reads the working slot, so the factory image is placed there first.
        d.programs[kWorkingSlot] = factoryimage();
        d.unpackprogram();
        QCOMPARE(d.programname(), QStringLiteral("MEMORY              "));
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(d.gains[c].gain, 400);
            QCOMPARE(int(d.gains[c].mute), 1);
            for (int r = 0; r < 7; ++r) {
                QCOMPARE(int(d.peq[c][r].type), 0);
                QCOMPARE(d.peq[c][r].gain, 300);
                // The image holds 40 - q, so the factory Q byte 0x1a (26) unpacks to 14.
                QCOMPARE(int(d.peq[c][r].q), 14);
            }
            for (int k = 0; k < 31; ++k)
                QCOMPARE(int(d.geq[c][k]), 300);
            QCOMPARE(d.delays[c], DelayRecord());
            QCOMPARE(d.limiters[c], (LimiterRecord{0, 80, 2, 10, 1}));
            // Inputs get 1, 2, 4, 8 and outputs 1 up to 128, the same values ownlinkbit gives.
            QCOMPARE(int(d.linkmask[c]), c < 4 ? 1 << c : 1 << (c - 4));
        }
        QCOMPARE(d.peq[0][0].freq, 59);
        QCOMPARE(d.peq[5][6].freq, 354);
        // Read from OUT2's crossover record at 1467.
        QCOMPARE(d.highpass[1].freq, 263);
        QCOMPARE(d.lowpass[1].freq, 398);
    }

    void freshStore()
    {
        const DeviceData d;
        // The fresh store's name differs from the MEMORY name inside the factory image it keeps in
        // the working slot.
        QCOMPARE(d.programname(), QStringLiteral("TARVELCOMBRIX       "));
        QCOMPARE(d.datasource, QStringLiteral("PC Init Data"));
        QCOMPARE(int(d.modelcode), 24);
        QCOMPARE(int(d.deviceid), 0);
        QCOMPARE(d.gains[7].gain, 400);
        QCOMPARE(d.peq[4][1].freq, 110);
        QCOMPARE(d.highpass[0].freq, 72);
        QCOMPARE(d.limiton, (std::array<std::uint8_t, 8>{1, 0, 1, 0, 1, 0, 1, 0}));
        QCOMPARE(d.routing, (std::array<std::uint8_t, 8>{}));
        // Only the working slot is filled. The packed slot and stored programs 1-30 are all zero.
        QVERIFY(d.programs[kWorkingSlot] == factoryimage());
        QVERIFY(d.programs[kPackedSlot] == ProgramImage{});
        for (int k = 1; k <= 30; ++k)
            QVERIFY(d.programs[k] == ProgramImage{});
        QCOMPARE(int(d.nametable[44].number), 0);
        QCOMPARE(d.nameentry(0), QString(20, QLatin1Char(' ')));
        QCOMPARE(int(d.loadcurprogramisready), 0);
        QCOMPARE(d.programlistvalid, 0);
    }

    void packFreshStore()
    {
        DeviceData d;
        // packprogram writes into kPackedSlot and leaves the working slot as it was.
        d.packprogram();
        const ProgramImage &img = d.programs[kPackedSlot];
        // Byte 0 is 01, then the store's 20-character name.
        COMPARE_BYTES(at(img, 0, 21), hex("01"
                                          "54415256454c434f4d42524958"
                                          "20202020202020"));
        // The factory image has values in record 8 (IN-A rec 8, OUT1 rec 8), so this packed image
        // is not the factory image byte for byte.
        for (int c = 0; c < 12; ++c) {
            // Records 7 and 8 stay zero.
            COMPARE_BYTES(at(img, 57 + 54 * c + 42, 12), QByteArray(12, '\0'));
            COMPARE_BYTES(at(img, 21 + 3 * c, 3), hex("019001"));
        }
        COMPARE_BYTES(at(img, 57 + 54 * 4, 6), hex("005b002c011a"));
        COMPARE_BYTES(at(img, 1633, 31), QByteArray(31, '\0'));
        COMPARE_BYTES(at(img, 1461, 6), hex("064800060701"));
        // Limit-on keeps its 1, 0 pattern, and the 8 routing bytes from 1553 are zero.
        COMPARE_BYTES(at(img, 1545, 16), hex("01000100010001000000000000000000"));
        COMPARE_BYTES(at(img, 1621, 12), hex("010204080102040810204080"));
    }

    // One value at the far end of every channel-strided field.
    void packLastChannel()
    {
        DeviceData d;
        // A gain packs as a mute byte, then the gain in little-endian order. {1, 0x1234} at 21 +
        // 33 = 54 gives 01 34 12.
        d.gains[11] = {1, 0x1234};
        d.peq[11][6] = {0x85, 398, 300, 0};
        d.phase[11][6] = 0x0123;
        d.geq[11][30] = 0x8155;
        d.bypass[11] = 0x11;
        d.delays[11] = {0x80, 0x03, 0xba}; // 47619, switched off
        d.limiters[11] = {3, 4, 5, 6, 7};
        d.linkmask[11] = 0xc0;
        d.highpass[7] = {2, 35};
        d.lowpass[7] = {4, 397};
        d.limiton[7] = 1;
        d.routing[7] = 0x0f;
        d.packprogram();
        const ProgramImage &img = d.programs[kPackedSlot];
        COMPARE_BYTES(at(img, 54, 3), hex("013412"));
        // Type 0x85 has low nibble 5, so the phase 0x0123 takes the gain's place, and Q 0 is
        // stored as 40 - 0 = 0x28. The offset is 57 + 594 + 36 = 687.
        COMPARE_BYTES(at(img, 687, 6), hex("858e01230128"));
        COMPARE_BYTES(at(img, 1447, 2), hex("5581"));
        COMPARE_BYTES(at(img, 1460, 1), hex("11"));
        COMPARE_BYTES(at(img, 1503, 6), hex("022300048d01"));
        // A delay record is the low byte, then the high part in little-endian order with the
        // switch flag in bit 7 of the last byte. Here 0x03 + 0xba x 256 = 47619.
        COMPARE_BYTES(at(img, 1542, 3), hex("03ba80"));
        COMPARE_BYTES(at(img, 1552, 1), hex("01"));
        COMPARE_BYTES(at(img, 1560, 1), hex("0f"));
        COMPARE_BYTES(at(img, 1616, 5), hex("0304050607"));
        COMPARE_BYTES(at(img, 1632, 1), hex("c0"));
        // Packing changes neither the store's phase nor its gain. It derives one routing line per
        // bit of routing[7] = 0x0f.
        QCOMPARE(d.phase[11][6], 0x0123);
        QCOMPARE(d.peq[11][6].gain, 300);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(int(d.routinglines[i][7]), 1);
    }

    void unpackRules_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        // Bit 7 of 0x81 is dropped, giving gain 0x0190 = 400, and packing writes 01 there.
        QTest::newRow("gain high bit 7 dropped") << 21 << hex("019081");
        // 34 12 81 gives low 0x34, high 0x12 | (0x01 << 8) = 0x0112, and flag 0x80.
        QTest::newRow("delay record") << 1509 << hex("341281");
        // For a type-5 band, the word after the frequency is the phase (0x2d = 45) and the gain
        // becomes 300. Q byte 0x10 gives 40 - 16 = 24.
        QTest::newRow("type 5 band") << 57 << hex("05c8002d0010");
        QTest::newRow("GEQ band bypass") << 705 << hex("2c81");
        QTest::newRow("routing A and C") << 1553 << hex("0a");
        // Record 1's Q byte 0x30 = 48 is above 40, so 40 - 48 wraps to 248.
        QTest::newRow("Q position above 40") << 57 + 6 << hex("000a00000030");
    }
    void unpackRules()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        DeviceData d;
        ProgramImage &img = d.programs[kWorkingSlot];
        img = factoryimage();
        // Each row patches only its own bytes into an otherwise factory image.
        std::copy(bytes.begin(), bytes.end(), img.begin() + offset);
        d.unpackprogram();
        // Rows are told apart by tag prefix, so a new row needs a prefix that no earlier branch
        // matches.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if (row.startsWith(QLatin1String("gain"))) {
            QCOMPARE(d.gains[0].gain, 0x0190);
            QCOMPARE(int(d.gains[0].mute), 1);
        } else if (row.startsWith(QLatin1String("delay"))) {
            QCOMPARE(int(d.delays[0].low), 0x34);
            QCOMPARE(int(d.delays[0].switchflag), 0x80);
            QCOMPARE(d.delays[0].high, 0x0112);
        } else if (row.startsWith(QLatin1String("type 5"))) {
            QCOMPARE(int(d.peq[0][0].type), 5);
            QCOMPARE(d.peq[0][0].freq, 200);
            QCOMPARE(d.phase[0][0], 45);
            QCOMPARE(d.peq[0][0].gain, 300);
            QCOMPARE(int(d.peq[0][0].q), 40 - 16);
        } else if (row.startsWith(QLatin1String("GEQ"))) {
            QCOMPARE(int(d.geq[0][0]), 0x812c);
        } else if (row.startsWith(QLatin1String("routing"))) {
            QCOMPARE(int(d.routinglines[0][0]), 1);
            QCOMPARE(int(d.routinglines[1][0]), 0);
            QCOMPARE(int(d.routinglines[2][0]), 1);
            QCOMPARE(int(d.routinglines[3][0]), 0);
        } else if (row.startsWith(QLatin1String("Q"))) {
            QCOMPARE(int(d.peq[0][1].q), 248); // 40 - 48 in 8 bits
        }
        // Packing gives the same bytes back.
        d.packprogram();
        // Only the gain row differs, since its dropped bit comes back as 01.
        COMPARE_BYTES(at(d.programs[kPackedSlot], offset, int(bytes.size())),
                      row.startsWith(QLatin1String("gain")) ? hex("019001") : bytes);
    }

    void roundTripOfRandomStores()
    {
        // A fixed seed makes each round reproducible.
        QRandomGenerator rng(20240611);
        for (int round = 0; round < 50; ++round) {
            DeviceData d;
            auto r = [&](int n) { return int(rng.bounded(n)); };
            QString name;
            for (int i = 0; i < 20; ++i)
                name.append(QChar(0x20 + r(0x5f)));
            d.setprogramname(name);
            for (int c = 0; c < 12; ++c) {
                // Gains stay below 0x8000 because unpacking drops bit 7 of the high byte.
                d.gains[c] = {std::uint8_t(r(256)), r(32768)};
                for (int b = 0; b < 7; ++b) {
                    PeqBand &p = d.peq[c][b];
                    p.type = std::uint8_t(r(256));
                    p.freq = r(32768);
                    // Keeping Q at 40 or below keeps the stored byte 40 - q within 0-40.
                    p.q = std::uint8_t(r(41));
                    // A type-5 band stores the phase instead of the gain, and unpacking sets the
                    // gain to 300, so only 300 round-trips.
                    if ((p.type & 0x0f) == 5) {
                        p.gain = 300;
                        d.phase[c][b] = r(32768);
                    } else {
                        p.gain = r(32768);
                    }
                }
                for (int k = 0; k < 31; ++k)
                    d.geq[c][k] = std::uint32_t(r(65536)); // bit 15 = band bypass
                const int count = r(47620);
                d.delays[c] = {std::uint8_t(r(2) ? 0x80 : 0), std::uint8_t(count & 0xff),
                               count >> 8};
                d.limiters[c] = {std::uint8_t(r(256)), std::uint8_t(r(256)), std::uint8_t(r(256)),
                                 std::uint8_t(r(256)), std::uint8_t(r(256))};
                d.bypass[c] = std::uint8_t(r(256));
                d.linkmask[c] = std::uint8_t(r(256));
                d.highpass[c] = {std::uint8_t(r(256)), r(32768)};
                d.lowpass[c] = {std::uint8_t(r(256)), r(32768)};
            }
            for (int o = 0; o < 8; ++o) {
                d.limiton[o] = std::uint8_t(r(256));
                d.routing[o] = std::uint8_t(r(256));
            }
            // Packing derives routinglines from routing, so deriving them first lets the store
            // still equal its copy after packing.
            d.deriveroutinglines();
            const DeviceData before = d;
            d.packprogram();
            QVERIFY(d.sameparameters(before)); // packing leaves the store as it is
            DeviceData e;
            // The second store starts from nothing but the packed bytes.
            e.programs[kWorkingSlot] = d.programs[kPackedSlot];
            e.unpackprogram();
            QVERIFY2(e.sameparameters(d), qPrintable(QString::number(round)));
            // And the image itself comes back byte for byte.
            e.packprogram();
            QVERIFY(e.programs[kPackedSlot] == d.programs[kPackedSlot]);
        }
    }

    void defaultsComeFromFactoryImage()
    {
        DeviceData d;
        d.gains[3].gain = 7;
        d.routing[2] = 0x08;
        d.limiton[1] = 1;
        d.geq[0][0] = 0x8000;
        d.setprogramname(QStringLiteral("X"));
        d.loaddefaults();
        const DeviceData fresh;
        QVERIFY(d.sameparameters(fresh));
        QCOMPARE(int(d.routinglines[0][2]), 0);
    }

    void imageBytes()
    {
        // Bytes past the two given ones are filled with zero up to 1664.
        const ProgramImage img = imagefrombytes(hex("0102"));
        QCOMPARE(int(img[0]), 1);
        QCOMPARE(int(img[1]), 2);
        QCOMPARE(int(img[1663]), 0);
        // 26 blocks of 64 bytes.
        QCOMPARE(imagebytes(factoryimage()).size(), 1664);
        QVERIFY(imagefrombytes(imagebytes(factoryimage())) == factoryimage());
        // Block numbers outside 0-25 give an empty array, and block 25 is bytes 1600-1663.
        QCOMPARE(imageblock(factoryimage(), 26), QByteArray());
        QCOMPARE(imageblock(factoryimage(), -1), QByteArray());
        COMPARE_BYTES(imageblock(factoryimage(), 25), at(factoryimage(), 1600, 64));
    }
};

MAVREL_TEST_MAIN(TestProgramImage)
#include "tst_programimage.moc"
