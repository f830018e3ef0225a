// Linked channels: the group maths on the current device and on any other,
// and the switch routines that apply a change to a channel and its linked
// channels on one device and send it to that device only. Frames are
// written by hand: 11 22 33, model, ID, command, N, data, checksum, 44 55 66.
#include "views/linkedchannels.h"

#include "gaindelay/viewfixture.h"
#include "testmain.h"

#include <QTimer>

// Each case builds a ViewFixture, whose device is the current one, and checks link groups, linked
// flags, the frames the fixture collects and the stores left behind.
class TestLinkedChannels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init() before every test function, so each case starts from the same setup.
    void init() { mavreltest::failOnWarnings(); }

    // In a mask, bit k names channel k for inputs and channel 4 + k for outputs; the expected
    // group lists the channel itself first, then the other named channels in bit order. For
    // example, channel 4 with mask 0x81 sets bits 0 and 7, giving {4, 11}.
    void groups_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QList<int>>("group");
        QTest::newRow("IN-A with IN-C") << 0 << 0x05 << true << true << QList<int>{0, 2};
        QTest::newRow("IN-C with IN-A, B, D")
            << 2 << 0x0f << true << true << QList<int>{2, 0, 1, 3};
        QTest::newRow("flag clear") << 0 << 0x05 << false << false << QList<int>{0};
        // Only the channel's own bit is set, so even with the flag on the channel is neither
        // grouped nor linked.
        QTest::newRow("own bit only") << 1 << 0x02 << true << false << QList<int>{1};
        QTest::newRow("OUT1 with OUT8") << 4 << 0x81 << true << true << QList<int>{4, 11};
        // Inputs look at bits 0..3 only: linked by its mask, but alone.
        QTest::newRow("input high bits") << 3 << 0xf8 << true << true << QList<int>{3};
    }
    // The mask goes on the fixture's current device, and the one-argument channellinked() is
    // expected to read that device.
    void groups()
    {
        QFETCH(int, channel);
        QFETCH(int, mask);
        QFETCH(bool, flag);
        QFETCH(bool, linked);
        QFETCH(QList<int>, group);
        ViewFixture fx;
        fx.device->linkmask[size_t(channel)] = std::uint8_t(mask);
        (isinput(channel) ? fx.state.inputslinked : fx.state.outputslinked) = flag;
        const std::vector<int> got = linkgroup(*fx.device, channel);
        QCOMPARE(QList<int>(got.begin(), got.end()), group);
        QCOMPARE(channellinked(channel), linked);
    }

    // A mask may name channels the model lacks; they are no members.
    void absentChannelsAreNoMembers_data()
    {
        // For example, TOSKEN OUT1 with 0xc3 sets bits 0, 1, 6 and 7, naming channels 4, 5, 10 and
        // 11. Only {4, 5} is expected, so this row shows TOSKEN has no OUT7 or OUT8.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<int>>("group");
        QTest::newRow("TOSKEN OUT1 with OUT7") << int(kModelTosken) << 4 << 0x41 << QList<int>{4};
        QTest::newRow("TOSKEN OUT1 with OUT2, OUT7, OUT8")
            << int(kModelTosken) << 4 << 0xc3 << QList<int>{4, 5};
        QTest::newRow("TOSKEN OUT6 with OUT8") << int(kModelTosken) << 9 << 0xa0 << QList<int>{9};
        QTest::newRow("TOSKEN IN-A with IN-C, IN-D")
            << int(kModelTosken) << 0 << 0x0d << QList<int>{0};
        // Mask 0x3a on OUT2 names channels 5, 7, 8 and 9, and the group {5, 7} leaves out BRIMOL's
        // OUT5 and OUT6.
        QTest::newRow("BRIMOL OUT2 with OUT4, OUT5, OUT6")
            << int(kModelBrimol) << 5 << 0x3a << QList<int>{5, 7};
        QTest::newRow("BRIMOL IN-B with IN-A, IN-D")
            << int(kModelBrimol) << 1 << 0x0b << QList<int>{1, 0};
        QTest::newRow("MAVREL OUT1 with OUT7, OUT8")
            << int(kModelMavrel) << 4 << 0xc1 << QList<int>{4, 10, 11};
    }
    void absentChannelsAreNoMembers()
    {
        QFETCH(int, model);
        QFETCH(int, channel);
        QFETCH(int, mask);
        QFETCH(QList<int>, group);
        ViewFixture fx;
        // select() makes this device current, so the one-argument linkedmembers() below reads the
        // same masks as linkgroup().
        DeviceData *device = fx.select(std::uint8_t(model), 2);
        device->linkmask[size_t(channel)] = std::uint8_t(mask);
        fx.state.inputslinked = fx.state.outputslinked = true;
        const std::vector<int> got = linkgroup(*device, channel);
        QCOMPARE(QList<int>(got.begin(), got.end()), group);
        const std::vector<int> members = linkedmembers(channel);
        // The members are the group without the channel itself, its first entry.
        QCOMPARE(QList<int>(members.begin(), members.end()), group.mid(1));
    }

    void anotherDeviceUsesItsOwnMasks()
    {
        ViewFixture fx;
        fx.state.outputslinked = false; // the current device's flag
        DeviceData *other = fx.registry.getdevicedata(kModelTosken, 3);
        other->linkmask[4] = 0x03;
        QVERIFY(channellinked(*other, 4));
        QCOMPARE(linkedmembers(*other, 4), std::vector<int>{5});
        fx.device->linkmask[4] = 0x03;
        QVERIFY(!channellinked(*fx.device, 4));
    }

    // Worked checksum for the mute row: 03 + 50 + 04 + 10 + 01 + 2c + 01 = 0x95, and AND 7f gives
    // 15.
    void switchesGoToTheirDevice_data()
    {
        QTest::addColumn<int>("kind"); // 0 mute, 1 delay switch, 2 limit-on
        QTest::addColumn<QByteArray>("frame");
        // TOSKEN 3, OUT1 (code 10): mute 1 gain 300; delay 0 switched off;
        // limit-on 1.
        QTest::newRow("mute") << 0 << QByteArray("112233 16 03 50 04 10 01 2c 01 15 445566");
        QTest::newRow("delay switch")
            << 1 << QByteArray("112233 16 03 51 04 10 00 00 80 68 445566");
        QTest::newRow("limit-on") << 2 << QByteArray("112233 16 03 52 02 10 01 68 445566");
    }
    void switchesGoToTheirDevice()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, frame);
        ViewFixture fx; // MAVREL 1 current
        DeviceData *other = fx.registry.getdevicedata(kModelTosken, 3);
        other->online = true;
        other->linkmask[4] = 0x03; // OUT1 with OUT2
        for (GainRecord &g : other->gains)
            g = {0, 300};
        for (DelayRecord &r : other->delays)
            r = {0, 0, 0};
        other->limiton.fill(0);
        // This copy of the current device proves that a switch applied to another device leaves
        // the current device's store untouched.
        const DeviceData before = *fx.device;
        if (kind == 0)
            applymute(*other, 4, 1);
        else if (kind == 1)
            applydelayswitch(*other, 4, 0x80);
        else
            applylimiton(*other, 0, 1);
        // OUT1 and OUT2 both change, yet exactly one frame is expected, addressed to TOSKEN 3.
        QCOMPARE(hex(fx.frames), QStringList{hex(hexframe(frame.constData()))});
        for (int c : {4, 5}) {
            const size_t i = size_t(c);
            if (kind == 0)
                QCOMPARE(int(other->gains[i].mute), 1);
            else if (kind == 1)
                QCOMPARE(int(other->delays[i].switchflag), 0x80);
            else
                QCOMPARE(int(other->limiton[i - 4]), 1);
        }
        // OUT3 is outside mask 0x03, so it must stay as it was.
        QCOMPARE(int(other->gains[6].mute), 0);
        QVERIFY(fx.device->gains == before.gains);
        QVERIFY(fx.device->delays == before.delays);
        QVERIFY(fx.device->limiton == before.limiton);
    }

    void mutePauseKeepsItsDevice()
    {
        ViewFixture fx;
        DeviceData *first = fx.device;
        first->gains[0] = {0, 400};
        QTimer::singleShot(10, this, [&fx] { fx.select(kModelBrimol, 9); });
        applymute(*first, 0, 1, 50);
        QCOMPARE(fx.state.curid, std::uint8_t(9)); // switched during the pause
        // The frame keeps ID 01 of the device the mute was applied to, with gain 400 as 90 01.
        QCOMPARE(hex(fx.frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 00 01 90 01 67 445566"))});
    }

    void muteAbortedDuringItsPauseSendsNothing()
    {
        ViewFixture fx;
        // This fires inside the pause, so the abort lands after the store and before any send.
        QTimer::singleShot(0, this, [] { abortoperation(); });
        applymute(*fx.device, 1, 1, 50);
        QCOMPARE(int(fx.device->gains[1].mute), 1); // stored before the pause
        QVERIFY(fx.frames.isEmpty());
    }

    void offlineDeviceStoresButSendsNothing()
    {
        ViewFixture fx;
        // An offline device still takes the change into its store, but no frame is sent.
        fx.device->online = false;
        applymute(*fx.device, 2, 1);
        QCOMPARE(int(fx.device->gains[2].mute), 1);
        QVERIFY(fx.frames.isEmpty());
    }
};

MAVREL_TEST_MAIN(TestLinkedChannels)
#include "tst_linkedchannels.moc"
