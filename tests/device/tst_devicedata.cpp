// Reply store operations, single-field setters and the registry.
#include "device/devicedata.h"
#include "protocol/hextext.h"
#include "testmain.h"

namespace
{
// Everything the reply operations could touch, to check that a refused reply
// writes nothing anywhere.
struct Snapshot {
    // Copies every field a reply operation could write. Each name entry is flattened to its
    // number, exists byte and 20 name bytes so the whole table compares as one list.
    explicit Snapshot(const DeviceData &d)
        : receivebuffer(d.receivebuffer), blockreceived(d.blockreceived),
          blockwritten(d.blockwritten), gains(d.gains), programs(d.programs)
    {
        for (const ProgramNameEntry &e : d.nametable)
            names.append(QByteArray(1, char(e.number)) + char(e.exists) +
                         QByteArray(e.name.data(), 20));
    }
    bool operator==(const Snapshot &o) const
    {
        return receivebuffer == o.receivebuffer && blockreceived == o.blockreceived &&
               blockwritten == o.blockwritten && gains == o.gains && programs == o.programs &&
               names == o.names;
    }
    ProgramImage receivebuffer;
    std::array<std::uint8_t, kBlockCount> blockreceived;
    std::array<std::uint8_t, kBlockCount> blockwritten;
    std::array<GainRecord, kChannelCount> gains;
    std::array<ProgramImage, kProgramSlotCount> programs;
    QByteArrayList names;
};

// Builds the hex text of a block reply: a program byte, a block byte, then databytes bytes cycling
// 0xa0 to 0xaf. So every block's data is predictable from its offset.
QString blockreply(int program, int block, int databytes)
{
    QByteArray b;
    b.append(char(program));
    b.append(char(block));
    for (int i = 0; i < databytes; ++i)
        b.append(char(0xa0 + i % 16));
    return bytestohex(b);
}
} // namespace

class TestDeviceData : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // Blocks 0 to 25 with at least 64 data bytes are stored, and bytes beyond 64 and blanks
    // between pairs are tolerated. Short data, an empty text, block 26 or higher and bad hex are
    // refused without writing anything.
    void storeblock_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stored"); // block stored, -1 none
        QTest::newRow("block 0") << blockreply(0, 0, 64) << 0;
        QTest::newRow("block 25") << blockreply(3, 25, 64) << 25;
        QTest::newRow("longer reply") << blockreply(0, 7, 70) << 7;
        QTest::newRow("with blanks")
            << blockreply(0, 4, 64).replace(QLatin1String("a0"), QLatin1String("a0 ")) << 4;
        QTest::newRow("one byte short") << blockreply(0, 3, 63) << -1;
        QTest::newRow("no data") << blockreply(0, 3, 0) << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("block 26") << blockreply(0, 26, 64) << -1;
        QTest::newRow("block 255") << blockreply(0, 255, 64) << -1;
        QTest::newRow("bad hex in data")
            << blockreply(0, 2, 64).replace(20, 1, QLatin1Char('x')) << -1;
    }
    void storeblock()
    {
        QFETCH(QString, text);
        QFETCH(int, stored);
        DeviceData d;
        // The buffer is filled with 0x11 so bytes outside the stored block can be told apart from
        // written ones.
        d.receivebuffer.fill(0x11);
        const Snapshot before(d);
        d.storeblock(text);
        if (stored < 0) {
            QVERIFY(Snapshot(d) == before);
            return;
        }
        for (int b = 0; b < kBlockCount; ++b)
            QCOMPARE(int(d.blockreceived[b]), b == stored ? 1 : 0);
        for (int i = 0; i < kImageSize; ++i) {
            // Block b occupies bytes b * 64 to b * 64 + 63 of the receive buffer. For example,
            // block 25 covers 1600 to 1663.
            const int inblock = i - stored * 64;
            const int expected = inblock >= 0 && inblock < 64 ? 0xa0 + inblock % 16 : 0x11;
            QCOMPARE(int(d.receivebuffer[i]), expected);
        }
    }

    void markblockwritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("marked");
        // The first byte plays no part in these cases: "0500" and "0119" mark blocks 0 and 25 by
        // their second byte alone.
        QTest::newRow("block 0") << "0500" << 0;
        QTest::newRow("block 25") << "0119" << 25;
        QTest::newRow("extra bytes") << "01090000" << 9;
        QTest::newRow("block 26") << "011a" << -1;
        QTest::newRow("block 255") << "01ff" << -1;
        QTest::newRow("no block byte") << "01" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void markblockwritten()
    {
        QFETCH(QString, text);
        QFETCH(int, marked);
        DeviceData d;
        const Snapshot before(d);
        d.markblockwritten(text);
        if (marked < 0) {
            QVERIFY(Snapshot(d) == before);
            return;
        }
        for (int b = 0; b < kBlockCount; ++b)
            QCOMPARE(int(d.blockwritten[b]), b == marked ? 1 : 0);
    }

    // The first byte is the program number 1 to 45, stored at entry number - 1. The reply needs
    // both header bytes plus all 20 name bytes, so 21 bytes is refused, as are program 0 and 46 or
    // more.
    void storenameentry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entry");
        // program, exists, 20 name bytes ("PROG" + 16 blanks)
        const QString name = QStringLiteral("50524f4720202020202020202020202020202020");
        QTest::newRow("program 1") << "0101" + name << 0;
        QTest::newRow("program 45") << "2d00" + name << 44;
        QTest::newRow("program 40 extra bytes") << "2801" + name + "ffff" << 39;
        QTest::newRow("program 0") << "0001" + name << -1;
        QTest::newRow("program 46") << "2e01" + name << -1;
        QTest::newRow("program 255") << "ff01" + name << -1;
        QTest::newRow("21 data bytes") << "0101" + name.left(38) << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void storenameentry()
    {
        QFETCH(QString, text);
        QFETCH(int, entry);
        DeviceData d;
        const Snapshot before(d);
        d.storenameentry(text);
        if (entry < 0) {
            QVERIFY(Snapshot(d) == before);
            return;
        }
        for (int e = 0; e < kNameEntryCount; ++e) {
            if (e == entry) {
                QCOMPARE(int(d.nametable[e].number), entry + 1);
                QCOMPARE(d.nameentry(e), QStringLiteral("PROG                "));
            } else {
                QCOMPARE(int(d.nametable[e].number), 0);
                QCOMPARE(d.nameentry(e), QString(20, QLatin1Char(' ')));
            }
        }
        // The exists byte is copied as given, 01 or 00, from the second hex pair of the reply.
        QCOMPARE(int(d.nametable[entry].exists), text.mid(2, 2).toInt(nullptr, 16));
    }

    // Each reply byte is the mute of one channel in order. Bytes past the 12th are ignored, and
    // missing channels keep their fresh value.
    void storemutestate_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mutes"); // expected mute byte per channel, hex
        // A fresh store has every channel muted (1).
        QTest::newRow("12 bytes") << "000100010001000100010001"
                                  << "000100010001000100010001";
        QTest::newRow("6 bytes") << "000000000000"
                                 << "000000000000010101010101";
        QTest::newRow("14 bytes") << "0000000000000000000000000000"
                                  << "000000000000000000000000";
        QTest::newRow("other value") << "020000000000000000000000"
                                     << "020000000000000000000000";
        QTest::newRow("empty") << ""
                               << "010101010101010101010101";
    }
    void storemutestate()
    {
        QFETCH(QString, text);
        QFETCH(QString, mutes);
        DeviceData d;
        d.storemutestate(text);
        const QByteArray expected = QByteArray::fromHex(mutes.toLatin1());
        for (int c = 0; c < kChannelCount; ++c) {
            QCOMPARE(int(d.gains[c].mute), int(std::uint8_t(expected.at(c))));
            // Any nonzero mute byte, such as 02, counts as muted.
            QCOMPARE(d.ismuted(c), expected.at(c) != 0);
            // The gain keeps its default of 400, so the reply writes only the mute field.
            QCOMPARE(d.gains[c].gain, 400);
        }
    }

    void slotCopies()
    {
        DeviceData d;
        d.receivebuffer.fill(0x42);
        // The whole receive buffer is copied into slot 30, checked at its last byte, 1663.
        // receivedtoworking copies into slot 0.
        d.receivedtoprogram(30);
        QCOMPARE(int(d.programs[30][1663]), 0x42);
        d.receivedtoworking();
        QCOMPARE(int(d.programs[0][0]), 0x42);
        d.programs[5].fill(0x05);
        d.stageprogram(5);
        QVERIFY(d.programs[kStagingSlot] == d.programs[5]);
        d.stageworking();
        QVERIFY(d.programs[kStagingSlot] == d.programs[0]);
        const Snapshot before(d);
        // Slot 33 and -1 are refused by both copy calls, so the snapshot stays equal.
        d.stageprogram(33);
        d.stageprogram(-1);
        d.receivedtoprogram(33);
        d.receivedtoprogram(-1);
        QVERIFY(Snapshot(d) == before);
    }

    void programName()
    {
        DeviceData d;
        // Shorter names are padded with blanks to 20 bytes and longer ones cut to 20. programname
        // stops at the first zero byte.
        d.setprogramname(QStringLiteral("ABC"));
        QCOMPARE(QByteArray(d.name.data(), 20), QByteArray("ABC                 "));
        QCOMPARE(d.programname(), QStringLiteral("ABC                 "));
        d.setprogramname(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
        QCOMPARE(d.programname(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        d.name[4] = 0;
        QCOMPARE(d.programname(), QStringLiteral("ABCD"));
        // Entries 0 to 44 are valid, and 45 or -1 give an empty string.
        QCOMPARE(d.nameentry(45), QString());
        QCOMPARE(d.nameentry(-1), QString());
    }

    // Bit 7 of the type byte is the bypass flag. setpeqtype replaces the rest and keeps bit 7
    // (0x85 to 0x83). The bypass rows expect 0x15 to become 0x85 when on and 0x05 when off.
    void peqTypeAndBypass_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("type"); // -1: bypass call
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<int>("after");
        QTest::newRow("type keeps bypass") << 0x85 << 3 << false << 0x83;
        QTest::newRow("type without bypass") << 0x05 << 3 << false << 0x03;
        QTest::newRow("bypass on") << 0x15 << -1 << true << 0x85;
        QTest::newRow("bypass off") << 0x15 << -1 << false << 0x05;
        QTest::newRow("bypass off clears bit 7") << 0x85 << -1 << false << 0x05;
    }
    void peqTypeAndBypass()
    {
        QFETCH(int, before);
        QFETCH(int, type);
        QFETCH(bool, bypass);
        QFETCH(int, after);
        DeviceData d;
        d.peq[6][2].type = std::uint8_t(before);
        if (type >= 0)
            d.setpeqtype(6, 2, type);
        else
            d.setpeqbypass(6, 2, bypass);
        QCOMPARE(int(d.peq[6][2].type), after);
    }

    void geqBand()
    {
        DeviceData d;
        // Bit 15 of a GEQ band is set or cleared by the last argument, and the low bits take the
        // value: 300 is 0x12c, so with the flag it becomes 0x812c.
        d.setgeqband(11, 30, 0x8123, false);
        QCOMPARE(int(d.geq[11][30]), 0x0123);
        d.setgeqband(11, 30, 0x8123, true);
        QCOMPARE(int(d.geq[11][30]), 0x8123);
        d.setgeqband(0, 0, 300, true);
        QCOMPARE(int(d.geq[0][0]), 0x812c);
    }

    void settersIgnoreOutOfRange()
    {
        DeviceData d;
        const DeviceData before = d;
        // GEQ uses channels 0 to 11 and bands 0 to 30, and PEQ bands stop below 7. Every call here
        // falls outside those ranges and changes no parameter.
        d.setgeqband(12, 0, 1, true);
        d.setgeqband(0, 31, 1, true);
        d.setgeqband(-1, 0, 1, true);
        d.setpeqtype(0, 7, 3);
        d.setpeqtype(12, 0, 3);
        d.setpeqbypass(0, -1, true);
        QVERIFY(d.sameparameters(before));
        // Channel 12 is outside the 12 channels and reads as not muted rather than past the array.
        QVERIFY(!d.ismuted(12));
    }

    void linkedGroups()
    {
        DeviceData d;
        QVERIFY(!d.outputslinked());
        QVERIFY(!d.inputslinked());
        // Link state comes from linkmask alone. These cases expect outputs linked for 3 or 1 in
        // entry 4, and inputs linked once entry 11 is 128 and entry 2 is 6.
        d.linkmask[4] = 3;
        QVERIFY(d.outputslinked());
        QVERIFY(!d.inputslinked());
        d.linkmask[4] = 1;
        d.linkmask[11] = 0;
        QVERIFY(d.outputslinked());
        d.linkmask[11] = 128;
        d.linkmask[2] = 6;
        QVERIFY(!d.outputslinked());
        QVERIFY(d.inputslinked());
    }

    void registry()
    {
        // The first registry constructed becomes the process-wide one. getdevicedata creates a
        // store on first use and returns the same one afterwards, while finddevicedata and
        // hasdevicedata never create.
        DeviceRegistry reg;
        QCOMPARE(deviceregistry(), &reg);
        QCOMPARE(::finddevicedata(24, 3), nullptr);
        DeviceData *a = ::getdevicedata(24, 3);
        QVERIFY(a);
        QCOMPARE(int(a->modelcode), 24);
        QCOMPARE(int(a->deviceid), 3);
        QCOMPARE(::getdevicedata(24, 3), a);
        QVERIFY(::hasdevicedata(24, 3));
        QVERIFY(!::hasdevicedata(22, 3));
        DeviceData *b = ::getdevicedata(22, 3);
        QVERIFY(b != a);
        QCOMPARE(::finddevicedata(22, 3), b);
        QCOMPARE(reg.count(), 2);
        QCOMPARE(reg.at(0), a);
        // A newly created store starts with the same default program name that initsubwindows
        // leaves on the current device.
        QCOMPARE(b->programname(), QStringLiteral("TARVELCOMBRIX       "));
    }

    void registryGoneWithItsOwner()
    {
        {
            DeviceRegistry reg;
            QCOMPARE(deviceregistry(), &reg);
            // A second registry does not replace the first, and the accessor goes back to null
            // once the first is destroyed.
            DeviceRegistry second;
            QCOMPARE(deviceregistry(), &reg);
        }
        QCOMPARE(deviceregistry(), nullptr);
        QCOMPARE(::finddevicedata(24, 1), nullptr);
        QVERIFY(!::hasdevicedata(24, 1));
        // With no registry, getdevicedata still returns a store with the asked id, though
        // finddevicedata found none.
        DeviceData *loose = ::getdevicedata(24, 1);
        QVERIFY(loose);
        QCOMPARE(int(loose->deviceid), 1);
    }
};

MAVREL_TEST_MAIN(TestDeviceData)
#include "tst_devicedata.moc"
