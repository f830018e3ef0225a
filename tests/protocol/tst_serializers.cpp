// Every serializer's frame, byte for byte, with its guards and the ranges it
// refuses. Expected frames are written out by hand from the frame layout:
// 11 22 33, model code, ID, command, N, data, checksum, 44 55 66.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "protocol/comctrl.h"

#include "testmain.h"

#include <functional>

namespace
{
struct Row {
    const char *name;
    std::function<void(DeviceData &, AppState &)> call;
    const char *frame; // hex, blanks allowed
    FrameMode mode;
};

const QString kPassword = QStringLiteral("7365637265742020"); // "secret  "
const QString kMemory =                                       // "MEMORY" and 14 blanks
    QStringLiteral("4d454d4f5259") + QString(14, QLatin1Char(' ')).toLatin1().toHex();

const Row kRows[] = {
    {"sendconnect", [](DeviceData &, AppState &) { sendconnect(); }, "112233 18 01 02 00 03 445566",
     FrameMode::Bytes},
    {"senddisconnect", [](DeviceData &, AppState &) { senddisconnect(); },
     "112233 18 01 03 00 04 445566", FrameMode::Bytes},
    {"sendreadlight", [](DeviceData &, AppState &) { sendreadlight(); },
     "112233 18 01 56 00 57 445566", FrameMode::Bytes},
    {"sendresetall", [](DeviceData &, AppState &) { sendresetall(); },
     "112233 18 01 65 00 66 445566", FrameMode::Bytes},
    {"sendreadname 40", [](DeviceData &, AppState &) { sendreadname(40); },
     "112233 18 01 64 01 28 0e 445566", FrameMode::Bytes},
    {"senddeleteprogram 1", [](DeviceData &, AppState &) { senddeleteprogram(1); },
     "112233 18 01 66 01 01 69 445566", FrameMode::Bytes},
    {"sendrecall 30", [](DeviceData &, AppState &) { sendrecall(30); },
     "112233 18 01 62 01 1e 02 445566", FrameMode::Bytes},
    {"sendreadblock 40 25", [](DeviceData &, AppState &) { sendreadblock(40, 25); },
     "112233 18 01 61 02 28 19 25 445566", FrameMode::Bytes},
    {"sendreadcurblock 25", [](DeviceData &, AppState &) { sendreadcurblock(25); },
     "112233 18 01 61 02 00 19 7d 445566", FrameMode::Bytes},
    {"sendwriteblock 1 3",
     [](DeviceData &d, AppState &) {
         for (int i = 0; i < 64; ++i)
             d.programs[kStagingSlot][size_t(64 + i)] = std::uint8_t(i);
         sendwriteblock(1, 3);
     },
     "112233 18 01 60 42 03 01"
     " 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
     " 202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f 07 445566",
     FrameMode::Block},
    {"sendlogo 10",
     [](DeviceData &, AppState &s) {
         s.logobitmap.fill(0);
         std::fill(s.logobitmap.begin() + 480, s.logobitmap.begin() + 528, 0xff);
         copylogobuffer();
         sendlogo(10);
     },
     "112233 18 01 13 31 0a"
     " ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffff 1f 445566",
     FrameMode::Block},
    {"senddevicelock", [](DeviceData &, AppState &) { senddevicelock(0x81, kPassword); },
     "112233 18 01 10 09 81 7365637265742020 61 445566", FrameMode::Bytes},
    {"sendprojectlock", [](DeviceData &, AppState &) { sendprojectlock(0x01, kPassword, 261); },
     "112233 18 01 12 0b 01 7365637265742020 05 01 6b 445566", FrameMode::Bytes},
    {"sendlink",
     [](DeviceData &, AppState &) { sendlink(QStringLiteral("010204080102040810204080")); },
     "112233 18 01 54 0c 010204080102040810204080 6f 445566", FrameMode::Bytes},
    {"sendstoreprogram 7", [](DeviceData &, AppState &) { sendstoreprogram(7, kMemory); },
     "112233 18 01 63 15 07 4d454d4f5259 2020202020202020202020202020 19 445566", FrameMode::Bytes},
    {"sendcopy OUT1 to OUT8", [](DeviceData &, AppState &) { sendcopy(0x10, 0x17); },
     "112233 18 01 55 02 10 17 7f 445566", FrameMode::Bytes},
    {"sendeqbypass parametric",
     [](DeviceData &d, AppState &s) {
         s.peqchannel = 2;
         d.bypass[2] = 0x11;
         sendeqbypass(0);
     },
     "112233 18 01 22 02 02 11 38 445566", FrameMode::Bytes},
    {"sendeqbypass graphic",
     [](DeviceData &d, AppState &s) {
         s.geqchannel = 5;
         d.bypass[5] = 0x10;
         sendeqbypass(1);
     },
     "112233 18 01 22 02 11 10 46 445566", FrameMode::Bytes},
    {"sendgainmute OUT1",
     [](DeviceData &d, AppState &) {
         d.gains[4] = {0, 400};
         sendgainmute(4);
     },
     "112233 18 01 50 04 10 00 90 01 76 445566", FrameMode::Bytes},
    {"sendgainmute odd mute byte",
     [](DeviceData &d, AppState &) {
         d.gains[0] = {7, 520};
         sendgainmute(0);
     },
     "112233 18 01 50 04 00 01 08 02 60 445566", FrameMode::Bytes},
    {"senddelay IN-A",
     [](DeviceData &d, AppState &) {
         d.delays[0] = {0x80, 0x34, 0x0112};
         senddelay(0);
     },
     "112233 18 01 51 04 00 34 12 81 1d 445566", FrameMode::Bytes},
    {"sendlimiter OUT8",
     [](DeviceData &d, AppState &) {
         d.limiters[11] = {1, 80, 2, 10, 1};
         sendlimiter(11);
     },
     "112233 18 01 30 06 17 01 50 02 0a 01 2c 445566", FrameMode::Bytes},
    {"sendpeqband phase band",
     [](DeviceData &d, AppState &) {
         d.peq[11][6] = {5, 300, 300, 14};
         d.phase[11][6] = 45;
         sendpeqband(11, 6);
     },
     "112233 18 01 20 08 17 06 05 2c 01 2d 00 1a 3f 445566", FrameMode::Bytes},
    {"sendpeqband bypassed peaking",
     [](DeviceData &d, AppState &) {
         d.peq[0][0] = {0x81, 59, 350, 14};
         sendpeqband(0, 0);
     },
     "112233 18 01 20 08 00 00 81 3b 00 5e 01 1a 5e 445566", FrameMode::Bytes},
    {"makegeqband",
     [](DeviceData &d, AppState &) {
         d.geq[3][30] = 0x812c;
         makegeqband(3, 30);
     },
     "112233 18 01 21 04 03 1e 2c 81 74 445566", FrameMode::Bytes},
    {"sendcrossover low-pass",
     [](DeviceData &d, AppState &) {
         d.lowpass[0] = {6, 263};
         sendcrossover(4, 1);
     },
     "112233 18 01 23 05 10 01 06 07 01 48 445566", FrameMode::Bytes},
    {"sendcrossover high-pass",
     [](DeviceData &d, AppState &) {
         d.highpass[0] = {6, 72};
         sendcrossover(4, 0);
     },
     "112233 18 01 23 05 10 00 06 48 00 07 445566", FrameMode::Bytes},
    {"sendcrossover other filter value",
     [](DeviceData &d, AppState &) {
         d.highpass[7] = {3, 398};
         sendcrossover(11, 7);
     },
     "112233 18 01 23 05 17 00 03 8e 01 52 445566", FrameMode::Bytes},
    {"sendoutlimiton OUT8",
     [](DeviceData &d, AppState &) {
         d.limiton[7] = 1;
         sendoutlimiton(7);
     },
     "112233 18 01 52 02 17 01 6d 445566", FrameMode::Bytes},
    {"sendrouting OUT8",
     [](DeviceData &d, AppState &) {
         d.routing[7] = 0x0a;
         sendrouting(8);
     },
     "112233 18 01 53 02 17 0a 77 445566", FrameMode::Bytes},
    {"sendrouting OUT1",
     [](DeviceData &d, AppState &) {
         d.routing[0] = 0x0f;
         sendrouting(1);
     },
     "112233 18 01 53 02 10 0f 75 445566", FrameMode::Bytes},
};

// Calls that must send nothing: a value outside its range, or a caller text
// of the wrong length.
const std::pair<const char *, std::function<void()>> kRefused[] = {
    {"sendreadname 0", [] { sendreadname(0); }},
    {"sendreadname 41", [] { sendreadname(41); }},
    {"senddeleteprogram 0", [] { senddeleteprogram(0); }},
    {"sendrecall 41", [] { sendrecall(41); }},
    {"sendreadblock program -1", [] { sendreadblock(-1, 0); }},
    {"sendreadblock program 41", [] { sendreadblock(41, 0); }},
    {"sendreadblock block 26", [] { sendreadblock(1, 26); }},
    {"sendreadcurblock -1", [] { sendreadcurblock(-1); }},
    {"sendreadcurblock 26", [] { sendreadcurblock(26); }},
    {"sendwriteblock block 26", [] { sendwriteblock(26, 1); }},
    {"sendwriteblock program 0", [] { sendwriteblock(0, 0); }},
    {"sendwriteblock program 41", [] { sendwriteblock(0, 41); }},
    {"sendlogo -1", [] { sendlogo(-1); }},
    {"sendlogo 11", [] { sendlogo(11); }},
    {"sendstoreprogram 0", [] { sendstoreprogram(0, kMemory); }},
    {"sendstoreprogram 41", [] { sendstoreprogram(41, kMemory); }},
    {"sendstoreprogram short name", [] { sendstoreprogram(1, kMemory.left(38)); }},
    {"sendstoreprogram long name", [] { sendstoreprogram(1, kMemory + "20"); }},
    {"senddevicelock short password", [] { senddevicelock(0x81, kPassword.left(14)); }},
    {"senddevicelock long password", [] { senddevicelock(0x81, kPassword + "20"); }},
    {"senddevicelock non-hex password", [] { senddevicelock(0x81, "736563726574202x"); }},
    {"sendprojectlock short password", [] { sendprojectlock(1, kPassword.left(15), 3); }},
    {"sendlink 11 masks", [] { sendlink(QStringLiteral("0102040801020408102040")); }},
    {"sendlink 13 masks", [] { sendlink(QStringLiteral("01020408010204081020408001")); }},
    {"sendlink with blanks", [] { sendlink(QStringLiteral("01 02 04 08 01 02 04 08 10 20 4")); }},
    {"sendcopy source 04", [] { sendcopy(0x04, 0x10); }},
    {"sendcopy destination 18", [] { sendcopy(0x10, 0x18); }},
    {"sendeqbypass view 2", [] { sendeqbypass(2); }},
    {"sendeqbypass channel 12",
     [] {
         appstate()->peqchannel = 12;
         sendeqbypass(0);
     }},
    {"sendgainmute -1", [] { sendgainmute(-1); }},
    {"sendgainmute 12", [] { sendgainmute(12); }},
    {"senddelay 12", [] { senddelay(12); }},
    {"sendlimiter -1", [] { sendlimiter(-1); }},
    {"sendpeqband channel 12", [] { sendpeqband(12, 0); }},
    {"sendpeqband band 7", [] { sendpeqband(0, 7); }},
    {"sendpeqband band -1", [] { sendpeqband(0, -1); }},
    {"makegeqband channel 12", [] { makegeqband(12, 0); }},
    {"makegeqband band 31", [] { makegeqband(0, 31); }},
    {"sendcrossover input", [] { sendcrossover(3, 1); }},
    {"sendcrossover 12", [] { sendcrossover(12, 1); }},
    {"sendoutlimiton -1", [] { sendoutlimiton(-1); }},
    {"sendoutlimiton 8", [] { sendoutlimiton(8); }},
    {"sendrouting 0", [] { sendrouting(0); }},
    {"sendrouting 9", [] { sendrouting(9); }},
};

// Serializers with a guard, and how to make that guard fail.
struct Guarded {
    const char *name;
    std::function<void()> call;
    bool AppState::*refresh; // nullptr: online guard only
};

const Guarded kGuarded[] = {
    {"sendstoreprogram", [] { sendstoreprogram(1, kMemory); }, nullptr},
    {"sendcopy", [] { sendcopy(0x00, 0x01); }, nullptr},
    {"sendeqbypass", [] { sendeqbypass(0); }, nullptr},
    {"sendcrossover", [] { sendcrossover(4, 1); }, nullptr},
    {"sendoutlimiton", [] { sendoutlimiton(0); }, nullptr},
    {"sendrouting", [] { sendrouting(1); }, nullptr},
    {"sendgainmute", [] { sendgainmute(0); }, &AppState::gainrefresh},
    {"senddelay", [] { senddelay(0); }, &AppState::delayrefresh},
    {"sendlimiter", [] { sendlimiter(0); }, &AppState::limitrefresh},
    {"sendpeqband", [] { sendpeqband(0, 0); }, &AppState::peqrefresh},
    {"makegeqband", [] { makegeqband(0, 0); }, &AppState::geqrefresh},
};
} // namespace

class TestSerializers : public QObject
{
    Q_OBJECT
    AppState *m_state = nullptr;
    DeviceRegistry *m_registry = nullptr;
    CComCtrl *m_ctrl = nullptr;
    DeviceData *m_device = nullptr;
    QList<QByteArray> m_frames;
    QList<FrameMode> m_modes;
    QList<bool> m_secret;

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_state = new AppState;
        setappstate(m_state);
        m_registry = new DeviceRegistry;
        setdeviceregistry(m_registry);
        m_device = makeunlisteddevicedata();
        m_device->online = true;
        m_state->curdevice = m_device;
        m_state->curmodel = 24;
        m_state->curid = 1;
        m_ctrl = new CComCtrl;
        m_ctrl->settransport(nullptr);
        setcomctrl(m_ctrl);
        m_frames.clear();
        m_modes.clear();
        m_secret.clear();
        connect(m_ctrl, &CComCtrl::framequeued, this,
                [this](const QByteArray &f, FrameMode m, bool secret) {
                    m_frames.append(f);
                    m_modes.append(m);
                    m_secret.append(secret);
                });
    }

    void cleanup()
    {
        setcomctrl(nullptr);
        delete m_ctrl;
        setdeviceregistry(nullptr);
        delete m_registry;
        setappstate(nullptr);
        delete m_state;
    }

    void frames_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].name) << i;
    }

    void frames()
    {
        QFETCH(int, row);
        const Row &r = kRows[row];
        r.call(*m_device, *m_state);
        QCOMPARE(m_frames.size(), 1);
        QCOMPARE(m_frames.at(0).toHex(' '), QByteArray::fromHex(r.frame).toHex(' '));
        QCOMPARE(m_modes.at(0), r.mode);
    }

    void everyRequestCodeIsCovered()
    {
        int count = 0;
        const CommandInfo *table = commandtable(&count);
        QSet<int> sent{CMD_FIND}; // probedevices has its own test
        for (const Row &r : kRows)
            sent.insert(quint8(QByteArray::fromHex(r.frame).at(5)));
        for (int i = 0; i < count; ++i) {
            if (table[i].fromPc)
                QVERIFY2(sent.contains(table[i].code), table[i].name);
        }
    }

    void blockModeMatchesTheTable()
    {
        for (const Row &r : kRows) {
            const byte code = byte(QByteArray::fromHex(r.frame).at(5));
            QCOMPARE(commandinfo(code)->mode, r.mode);
        }
    }

    void payloadTextHoldsThePayload()
    {
        m_device->gains[4] = {0, 400};
        sendgainmute(4);
        QCOMPARE(m_state->payload, QStringLiteral("0410009001"));
        makegeqband(0, 0);
        QCOMPARE(m_state->payload, QStringLiteral("0400002c01"));
    }

    void lockFramesAreScrubbed_data()
    {
        QTest::addColumn<bool>("project");
        QTest::newRow("device lock") << false;
        QTest::newRow("project lock") << true;
    }

    void lockFramesAreScrubbed()
    {
        QFETCH(bool, project);
        if (project)
            sendprojectlock(1, kPassword, 3);
        else
            senddevicelock(0x81, kPassword);
        QCOMPARE(m_frames.size(), 1);
        QCOMPARE(m_secret, QList<bool>{true});
        QVERIFY(m_state->payload.isEmpty());
        QVERIFY(m_ctrl->frametext().isEmpty());
        QVERIFY(m_ctrl->bodytext().isEmpty());
        QVERIFY(m_ctrl->checksumtext().isEmpty());
        // Other frames are not secret and keep their texts.
        sendconnect();
        QCOMPARE(m_secret, (QList<bool>{true, false}));
        QVERIFY(!m_ctrl->frametext().isEmpty());
    }

    void refused_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRefused)); ++i)
            QTest::newRow(kRefused[i].first) << i;
    }

    void refused()
    {
        QFETCH(int, row);
        m_state->payload = QStringLiteral("untouched");
        kRefused[row].second();
        QCOMPARE(m_frames.size(), 0);
        QCOMPARE(m_state->payload, QStringLiteral("untouched"));
    }

    void guards_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("offline");
        for (int i = 0; i < int(std::size(kGuarded)); ++i) {
            QTest::addRow("%s offline", kGuarded[i].name) << i << true;
            if (kGuarded[i].refresh)
                QTest::addRow("%s refresh guard", kGuarded[i].name) << i << false;
        }
    }

    void guards()
    {
        QFETCH(int, row);
        QFETCH(bool, offline);
        const Guarded &g = kGuarded[row];
        // Passes while online and unguarded.
        g.call();
        QCOMPARE(m_frames.size(), 1);
        m_state->payload = QStringLiteral("untouched");
        if (offline)
            m_device->online = false;
        else
            m_state->*(g.refresh) = true;
        g.call();
        QCOMPARE(m_frames.size(), 1);
        QCOMPARE(m_state->payload, QStringLiteral("untouched"));
    }

    void unguardedSendersSendOffline()
    {
        m_device->online = false;
        sendconnect();
        sendreadcurblock(0);
        sendlink(QStringLiteral("010204080102040810204080"));
        QCOMPARE(m_frames.size(), 3);
    }

    void addressIsTheCurrentDevice()
    {
        m_state->curmodel = 20;
        m_state->curid = 5;
        m_device->gains[8] = {0, 300};
        sendgainmute(8);
        // BRIMOL 5, OUT5 (code 14): 05 + 50 + 04 + 14 + 00 + 2c + 01 = 0x9a.
        QCOMPARE(m_frames.value(0).toHex(' '),
                 QByteArray::fromHex("112233 14 05 50 04 14 00 2c 01 1a 445566").toHex(' '));
    }

    void disconnectallReachesEveryRegisteredDevice()
    {
        disconnectall();
        QVERIFY(m_frames.isEmpty());
        getdevicedata(22, 3);
        getdevicedata(24, 32);
        disconnectall();
        QCOMPARE(m_frames.size(), 2);
        QCOMPARE(m_frames.at(0).toHex(' '),
                 QByteArray::fromHex("112233 16 03 03 00 06 445566").toHex(' '));
        QCOMPARE(m_frames.at(1).toHex(' '),
                 QByteArray::fromHex("112233 18 20 03 00 23 445566").toHex(' '));
    }

    void probedevicesAsksEveryAddress()
    {
        m_ctrl->setdevicefound(true);
        // A serializer running during the waits must not change the probes.
        QTimer other;
        connect(&other, &QTimer::timeout, this, [] { sendgainmute(0); });
        other.start(120);
        probedevices();
        other.stop();
        QList<QByteArray> probes;
        for (const QByteArray &f : std::as_const(m_frames)) {
            if (f.at(5) == CMD_FIND)
                probes.append(f);
        }
        QCOMPARE(probes.size(), 96);
        QCOMPARE(probes.first().toHex(' '),
                 QByteArray::fromHex("112233 18 01 01 00 02 445566").toHex(' '));
        QCOMPARE(probes.last().toHex(' '),
                 QByteArray::fromHex("112233 14 20 01 00 21 445566").toHex(' '));
        QCOMPARE(probes.at(32).toHex(' '),
                 QByteArray::fromHex("112233 16 01 01 00 02 445566").toHex(' '));
        QVERIFY(!m_ctrl->devicefound());
    }
};

MAVREL_TEST_MAIN(TestSerializers)
#include "tst_serializers.moc"
