// The pending set shared by the editing views: when a tick hands over, that
// every item of the set goes out (the last-changed one last), pairs included,
// that an offline device's set is dropped and a guarded one kept, and that
// the items reach the device they were changed on when the user selects
// another device.

#include "device/serializers.h"
#include "views/sendbatch.h"

#include "gaindelay/viewfixture.h"
#include "testmain.h"

class TestSendBatch : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void tickRule_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("burst");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("tick"); // first tick (1-based) that hands over; 0 none
        QTest::newRow("single change: fifth tick") << 5 << 4 << 1 << 5;
        QTest::newRow("three changes: fifth tick") << 5 << 4 << 3 << 5;
        QTest::newRow("four changes: next tick") << 5 << 4 << 4 << 1;
        QTest::newRow("no burst: fifth tick") << 5 << 0 << 9 << 5;
        QTest::newRow("fourth tick") << 4 << 0 << 1 << 4;
        QTest::newRow("nothing pending") << 5 << 4 << 0 << 0;
    }
    void tickRule()
    {
        QFETCH(int, period);
        QFETCH(int, burst);
        QFETCH(int, changes);
        QFETCH(int, tick);
        ViewFixture fx;
        SendBatch batch([](DeviceData &, int, int) {}, period, burst);
        for (int i = 0; i < changes; ++i)
            batch.add(i % 3);
        int first = 0;
        for (int t = 1; t <= 12 && first == 0; ++t) {
            if (batch.tick())
                first = t;
        }
        QCOMPARE(first, tick);
    }

    void burstLeavesTheTickCount()
    {
        ViewFixture fx;
        SendBatch batch([](DeviceData &, int, int) {});
        batch.tick();
        batch.tick();
        for (int i = 0; i < 4; ++i)
            batch.add(1);
        QVERIFY(batch.tick());
        QCOMPARE(batch.ticks(), 2);
    }

    void everyItemGoesOutLastChangedLast()
    {
        ViewFixture fx;
        QList<int> sent;
        SendBatch batch([&sent](DeviceData &, int item, int) { sent.append(item); });
        for (int item : {3, 7, 3, 9, 7})
            batch.add(item);
        QCOMPARE(batch.pending(), 5);
        batch.handover();
        QCOMPARE(sent, (QList<int>{3, 9, 7}));
        QCOMPARE(batch.pending(), 0);
        QVERIFY(batch.items().empty());
        batch.handover();
        QCOMPARE(sent.size(), 3);
    }

    void offlineSetIsDroppedGuardedSetIsKept()
    {
        ViewFixture fx;
        SendBatch batch([](DeviceData &d, int channel, int) { sendgainmute(d, channel); });
        fx.device->online = false;
        batch.add(2);
        batch.handover();
        fx.device->online = true;
        batch.handover();
        QVERIFY(fx.frames.isEmpty());

        // Held back by the refresh guard: it goes out when the guard falls.
        fx.device->gains[2] = {0, 100};
        fx.state.holdrefresh(RefreshGain);
        batch.add(2);
        batch.handover();
        QCOMPARE(batch.pending(), 0);
        QVERIFY(fx.frames.isEmpty());
        fx.device->gains[2].gain = 400; // the final value goes out
        fx.state.releaserefresh(RefreshGain);
        QCOMPARE(hex(fx.frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 02 00 90 01 68 445566"))});
    }

    void itemsReachTheDeviceTheyWereChangedOn()
    {
        ViewFixture fx;
        DeviceData *first = fx.device; // MAVREL 1
        first->gains[6].gain = 450;
        first->gains[6].mute = 0;
        SendBatch batch([](DeviceData &d, int channel, int) { sendgainmute(d, channel); });
        batch.add(6);
        // A device button names another processor; the new store is not yet current.
        DeviceData *second = fx.registry.getdevicedata(kModelTosken, 3);
        second->online = true;
        fx.state.askfordevice(kModelTosken, 3);
        SendBatch::handoverall();
        QCOMPARE(hex(fx.frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 12 00 c2 01 2a 445566"))});
        QCOMPARE(fx.state.curdevice, first);

        // Made current already: the pending item still goes to its own
        // device, and sending it makes no other device current.
        fx.frames.clear();
        batch.add(6);
        fx.select(kModelTosken, 3);
        batch.handover();
        QCOMPARE(hex(fx.frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 12 00 c2 01 2a 445566"))});
        QCOMPARE(fx.state.curdevice, second);
    }

    void changeOnAnotherDeviceHandsTheOldSetOver()
    {
        ViewFixture fx;
        QList<DeviceData *> devices;
        SendBatch batch([&](DeviceData &d, int, int) { devices.append(&d); });
        DeviceData *first = fx.device;
        batch.add(1);
        DeviceData *second = fx.select(kModelBrimol, 4);
        batch.add(2);
        QCOMPARE(devices, QList<DeviceData *>{first});
        batch.handover();
        QCOMPARE(devices, (QList<DeviceData *>{first, second}));
    }

    // Items may be pairs: (channel, band), (output, filter). A pair is one
    // item; the same channel with another band is another.
    void pairsAreItems()
    {
        ViewFixture fx;
        QList<QPair<int, int>> sent;
        SendBatch batch([&sent](DeviceData &, int first, int second) {
            sent.append({first, second});
        });
        batch.add(4, 6);
        batch.add(4, 2);
        batch.add(11, 6);
        batch.add(4, 6); // again: moves last
        QCOMPARE(batch.pending(), 4);
        QCOMPARE(int(batch.items().size()), 3);
        batch.handover();
        QCOMPARE(sent, (QList<QPair<int, int>>{{4, 2}, {11, 6}, {4, 6}}));
    }

    void pairBandsReachTheProcessor()
    {
        ViewFixture fx;
        fx.device->peq[11][6] = {5, 300, 300, 14};
        fx.device->phase[11][6] = 45;
        SendBatch batch(
            [](DeviceData &d, int channel, int band) { sendpeqband(d, channel, band); });
        batch.add(11, 6);
        batch.handover();
        // OUT8 (code 17), band 6, phase band: as the serializer's own test.
        QCOMPARE(
            hex(fx.frames),
            QStringList{hex(hexframe("112233 18 01 20 08 17 06 05 2c 01 2d 00 1a 3f 445566"))});
    }
};

MAVREL_TEST_MAIN(TestSendBatch)
#include "tst_sendbatch.moc"
