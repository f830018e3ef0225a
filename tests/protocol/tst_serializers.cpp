// Every serializer's frame, byte for byte, with its guards and the ranges it
// refuses. Expected frames are written out by hand from the frame layout:
// 11 22 33, model code, ID, command, N, data, checksum, 44 55 66.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "protocol/comctrl.h"

#include "appfixture.h"
#include "testmain.h"

#include <functional>
#include <memory>

namespace
{
// One table row: the call that makes a frame, the frame it must queue, and the mode it must be
// queued in. frames() runs each row on a new fixture, because init runs before every data row.
struct Row {
    const char *name;
    // Takes the app state as well as the device because some rows set view state, such as the
    // chosen EQ channel or the logo bitmap, before sending.
    std::function<void(DeviceData &, AppState &)> call;
    // QByteArray::fromHex skips the blanks, so the spacing only groups the header, model code, ID,
    // command, N, data, checksum and trailer for reading.
    const char *frame; // hex, blanks allowed
    // Compared with the mode reported through framequeued. blockModeMatchesTheTable also checks it
    // against the command table.
    FrameMode mode;
};

// Eight bytes as sixteen hex digits. The lock serializers refuse it with two digits more or fewer,
// or with a non-hex digit.
const QString kPassword = QStringLiteral("7365637265742020"); // "secret  "
// Twenty bytes as forty hex digits. sendstoreprogram refuses nineteen bytes (left(38)) and
// twenty-one bytes (a "20" added).
const QString kMemory =                                       // "MEMORY" and 14 blanks
    QStringLiteral("4d454d4f5259") + QString(14, QLatin1Char(' ')).toLatin1().toHex();

// Each expected checksum is the sum of the ID, command, N and data bytes, kept to its low seven
// bits. For sendreadname 40 that is 01 + 64 + 01 + 28 = 0x8e, sent as 0e. Multi-byte values go low
// byte first: sendprojectlock's 261 = 0x0105 ends its data as 05 01.
const Row kRows[] = {
    {"sendconnect", [](DeviceData &d, AppState &) { sendconnect(d); },
     "112233 18 01 02 00 03 445566", FrameMode::Bytes},
    {"senddisconnect", [](DeviceData &d, AppState &) { senddisconnect(d); },
     "112233 18 01 03 00 04 445566", FrameMode::Bytes},
    {"sendreadlight", [](DeviceData &d, AppState &) { sendreadlight(d); },
     "112233 18 01 56 00 57 445566", FrameMode::Bytes},
    {"sendresetall", [](DeviceData &d, AppState &) { sendresetall(d); },
     "112233 18 01 65 00 66 445566", FrameMode::Bytes},
    {"sendreadname 40", [](DeviceData &d, AppState &) { sendreadname(d, 40); },
     "112233 18 01 64 01 28 0e 445566", FrameMode::Bytes},
    {"senddeleteprogram 1", [](DeviceData &d, AppState &) { senddeleteprogram(d, 1); },
     "112233 18 01 66 01 01 69 445566", FrameMode::Bytes},
    {"sendrecall 30", [](DeviceData &d, AppState &) { sendrecall(d, 30); },
     "112233 18 01 62 01 1e 02 445566", FrameMode::Bytes},
    {"sendreadblock 40 25", [](DeviceData &d, AppState &) { sendreadblock(d, 40, 25); },
     "112233 18 01 61 02 28 19 25 445566", FrameMode::Bytes},
    {"sendreadcurblock 25", [](DeviceData &d, AppState &) { sendreadcurblock(d, 25); },
     "112233 18 01 61 02 00 19 7d 445566", FrameMode::Bytes},
    {"sendwriteblock 1 3",
     [](DeviceData &d, AppState &) {
         // Fills bytes 64 to 127 of the staging slot with 0 to 63. Block 1 of 64-byte blocks
         // starts at offset 64, so the data must read 00 to 3f. The call passes block 1, then
         // program 3, and the frame carries them program first as 03 01. N = 0x42 is those two
         // bytes plus 64 bytes of data. The checksum is 0xa7 + 2016 = 0x887, kept to 07.
         for (int i = 0; i < 64; ++i)
             d.programs[kStagingSlot][size_t(64 + i)] = std::uint8_t(i);
         sendwriteblock(d, 1, 3);
     },
     "112233 18 01 60 42 03 01"
     " 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
     " 202122232425262728292a2b2c2d2e2f303132333435363738393a3b3c3d3e3f 07 445566",
     FrameMode::Block},
    {"sendlogo 10",
     [](DeviceData &d, AppState &s) {
         s.logobitmap.fill(0);
         // Only bytes 480 to 527 are set, which are the 48 bytes at 480 = 10 × 48. The row copies
         // the bitmap with copylogobuffer before sending, and the frame must hold exactly those 48
         // ff bytes after the chunk number 0a, so N = 0x31 = 49.
         std::fill(s.logobitmap.begin() + 480, s.logobitmap.begin() + 528, 0xff);
         copylogobuffer();
         sendlogo(d, 10);
     },
     "112233 18 01 13 31 0a"
     " ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff"
     "ffffffff 1f 445566",
     FrameMode::Block},
    {"senddevicelock", [](DeviceData &d, AppState &) { senddevicelock(d, 0x81, kPassword); },
     "112233 18 01 10 09 81 7365637265742020 61 445566", FrameMode::Bytes},
    {"sendprojectlock", [](DeviceData &d, AppState &) { sendprojectlock(d, 0x01, kPassword, 261); },
     "112233 18 01 12 0b 01 7365637265742020 05 01 6b 445566", FrameMode::Bytes},
    {"sendlink",
     [](DeviceData &d, AppState &) { sendlink(d, QStringLiteral("010204080102040810204080")); },
     "112233 18 01 54 0c 010204080102040810204080 6f 445566", FrameMode::Bytes},
    {"sendstoreprogram 7", [](DeviceData &d, AppState &) { sendstoreprogram(d, 7, kMemory); },
     "112233 18 01 63 15 07 4d454d4f5259 2020202020202020202020202020 19 445566", FrameMode::Bytes},
    {"sendcopy OUT1 to OUT8", [](DeviceData &d, AppState &) { sendcopy(d, 0x10, 0x17); },
     "112233 18 01 55 02 10 17 7f 445566", FrameMode::Bytes},
    {"sendeqbypass parametric",
     [](DeviceData &d, AppState &s) {
         // peqchannel picks the channel for view 0. Index 2 goes out as 02 with bypass[2] = 0x11,
         // and the checksum is 01 + 22 + 02 + 02 + 11 = 0x38.
         s.peqchannel = 2;
         d.bypass[2] = 0x11;
         sendeqbypass(d, 0);
     },
     "112233 18 01 22 02 02 11 38 445566", FrameMode::Bytes},
    {"sendeqbypass graphic",
     [](DeviceData &d, AppState &s) {
         // For view 1 the channel comes from geqchannel instead. Index 5 goes out as code 11,
         // followed by bypass[5] = 0x10.
         s.geqchannel = 5;
         d.bypass[5] = 0x10;
         sendeqbypass(d, 1);
     },
     "112233 18 01 22 02 11 10 46 445566", FrameMode::Bytes},
    {"sendgainmute OUT1",
     [](DeviceData &d, AppState &) {
         // Index 4 goes out as code 10, so indexes 4 to 11 are OUT1 to OUT8 at codes 10 to 17.
         // After the mute byte 00, 400 = 0x0190 goes out as 90 01.
         d.gains[4] = {0, 400};
         sendgainmute(d, 4);
     },
     "112233 18 01 50 04 10 00 90 01 76 445566", FrameMode::Bytes},
    {"sendgainmute odd mute byte",
     [](DeviceData &d, AppState &) {
         // A mute value of 7 goes out as 01, and 520 = 0x0208 goes out as 08 02.
         d.gains[0] = {7, 520};
         sendgainmute(d, 0);
     },
     "112233 18 01 50 04 00 01 08 02 60 445566", FrameMode::Bytes},
    {"senddelay IN-A",
     [](DeviceData &d, AppState &) {
         // The frame reads channel 00, the second field 34, and the low byte 12 of 0x0112. The
         // last byte is 81: the first field 0x80 combined with the high byte 01.
         d.delays[0] = {0x80, 0x34, 0x0112};
         senddelay(d, 0);
     },
     "112233 18 01 51 04 00 34 12 81 1d 445566", FrameMode::Bytes},
    {"sendlimiter OUT8",
     [](DeviceData &d, AppState &) {
         // Limiter index 11 is sent as code 17. The five fields follow in order, with 80 sent as
         // 50.
         d.limiters[11] = {1, 80, 2, 10, 1};
         sendlimiter(d, 11);
     },
     "112233 18 01 30 06 17 01 50 02 0a 01 2c 445566", FrameMode::Bytes},
    {"sendpeqband phase band",
     [](DeviceData &d, AppState &) {
         // For band 6 of channel 11, mode 05 and 300 go out as 05 2c 01. The phase 45 then fills
         // the next word as 2d 00, the place where band 0 below sends its own 350.
         d.peq[11][6] = {5, 300, 300, 14};
         d.phase[11][6] = 45;
         sendpeqband(d, 11, 6);
     },
     "112233 18 01 20 08 17 06 05 2c 01 2d 00 1a 3f 445566", FrameMode::Bytes},
    {"sendpeqband bypassed peaking",
     [](DeviceData &d, AppState &) {
         // Band 0 sends its own fields: 0x81 as it is, 59 as 3b 00 and 350 = 0x015e as 5e 01. Both
         // band rows send the last field 14 as 1a.
         d.peq[0][0] = {0x81, 59, 350, 14};
         sendpeqband(d, 0, 0);
     },
     "112233 18 01 20 08 00 00 81 3b 00 5e 01 1a 5e 445566", FrameMode::Bytes},
    {"makegeqband",
     [](DeviceData &d, AppState &) {
         // 0x812c goes out low byte first as 2c 81, after channel 03 and band 30 = 1e.
         d.geq[3][30] = 0x812c;
         makegeqband(d, 3, 30);
     },
     "112233 18 01 21 04 03 1e 2c 81 74 445566", FrameMode::Bytes},
    {"sendcrossover low-pass",
     [](DeviceData &d, AppState &) {
         // Channel 4 reads crossover slot 0. After the selector 01 for low-pass, 263 = 0x0107 goes
         // out as 07 01, and the checksum is 01 + 23 + 05 + 10 + 01 + 06 + 07 + 01 = 0x48.
         d.lowpass[0] = {6, 263};
         sendcrossover(d, 4, 1);
     },
     "112233 18 01 23 05 10 01 06 07 01 48 445566", FrameMode::Bytes},
    {"sendcrossover high-pass",
     [](DeviceData &d, AppState &) {
         // Selector 0 reads highpass instead and goes out as 00, with 72 = 0x48 as 48 00.
         d.highpass[0] = {6, 72};
         sendcrossover(d, 4, 0);
     },
     "112233 18 01 23 05 10 00 06 48 00 07 445566", FrameMode::Bytes},
    {"sendcrossover other filter value",
     [](DeviceData &d, AppState &) {
         // A selector of 7 goes out as 00 and reads highpass[7], which is channel 11's slot. 398 =
         // 0x018e goes out as 8e 01.
         d.highpass[7] = {3, 398};
         sendcrossover(d, 11, 7);
     },
     "112233 18 01 23 05 17 00 03 8e 01 52 445566", FrameMode::Bytes},
    {"sendoutlimiton OUT8",
     [](DeviceData &d, AppState &) {
         // sendoutlimiton takes a 0-based output, so 7 is sent as code 17 with limiton[7].
         d.limiton[7] = 1;
         sendoutlimiton(d, 7);
     },
     "112233 18 01 52 02 17 01 6d 445566", FrameMode::Bytes},
    {"sendrouting OUT8",
     [](DeviceData &d, AppState &) {
         // sendrouting takes a 1-based output and reads the routing entry one below it: 8 reads
         // routing[7] and goes out as code 17.
         d.routing[7] = 0x0a;
         sendrouting(d, 8);
     },
     "112233 18 01 53 02 17 0a 77 445566", FrameMode::Bytes},
    {"sendrouting OUT1",
     [](DeviceData &d, AppState &) {
         // 1 reads routing[0] as code 10. The checksum is 01 + 53 + 02 + 10 + 0f = 0x75.
         d.routing[0] = 0x0f;
         sendrouting(d, 1);
     },
     "112233 18 01 53 02 10 0f 75 445566", FrameMode::Bytes},
};

// The device the tests address: the current one.
DeviceData &dev()
{
    // Resolved on every call, so the lambdas below address whatever device init or the test has
    // made current.
    return *appstate()->curdevice;
}

// Calls that must send nothing: a value outside its range, or a caller text
// of the wrong length.
const std::pair<const char *, std::function<void()>> kRefused[] = {
    {"sendreadname 0", [] { sendreadname(dev(), 0); }},
    {"sendreadname 41", [] { sendreadname(dev(), 41); }},
    {"senddeleteprogram 0", [] { senddeleteprogram(dev(), 0); }},
    {"sendrecall 41", [] { sendrecall(dev(), 41); }},
    {"sendreadblock program -1", [] { sendreadblock(dev(), -1, 0); }},
    {"sendreadblock program 41", [] { sendreadblock(dev(), 41, 0); }},
    {"sendreadblock block 26", [] { sendreadblock(dev(), 1, 26); }},
    {"sendreadcurblock -1", [] { sendreadcurblock(dev(), -1); }},
    {"sendreadcurblock 26", [] { sendreadcurblock(dev(), 26); }},
    {"sendwriteblock block 26", [] { sendwriteblock(dev(), 26, 1); }},
    {"sendwriteblock program 0", [] { sendwriteblock(dev(), 0, 0); }},
    {"sendwriteblock program 41", [] { sendwriteblock(dev(), 0, 41); }},
    {"sendlogo -1", [] { sendlogo(dev(), -1); }},
    {"sendlogo 11", [] { sendlogo(dev(), 11); }},
    {"sendstoreprogram 0", [] { sendstoreprogram(dev(), 0, kMemory); }},
    {"sendstoreprogram 41", [] { sendstoreprogram(dev(), 41, kMemory); }},
    {"sendstoreprogram short name", [] { sendstoreprogram(dev(), 1, kMemory.left(38)); }},
    {"sendstoreprogram long name", [] { sendstoreprogram(dev(), 1, kMemory + "20"); }},
    {"senddevicelock short password", [] { senddevicelock(dev(), 0x81, kPassword.left(14)); }},
    {"senddevicelock long password", [] { senddevicelock(dev(), 0x81, kPassword + "20"); }},
    {"senddevicelock non-hex password", [] { senddevicelock(dev(), 0x81, "736563726574202x"); }},
    {"sendprojectlock short password", [] { sendprojectlock(dev(), 1, kPassword.left(15), 3); }},
    {"sendlink 11 masks", [] { sendlink(dev(), QStringLiteral("0102040801020408102040")); }},
    {"sendlink 13 masks", [] { sendlink(dev(), QStringLiteral("01020408010204081020408001")); }},
    {"sendlink with blanks",
     [] { sendlink(dev(), QStringLiteral("01 02 04 08 01 02 04 08 10 20 4")); }},
    {"sendcopy source 04", [] { sendcopy(dev(), 0x04, 0x10); }},
    {"sendcopy destination 18", [] { sendcopy(dev(), 0x10, 0x18); }},
    {"sendeqbypass view 2", [] { sendeqbypass(dev(), 2); }},
    {"sendeqbypass channel 12",
     [] {
         // The channel comes from the app state, not an argument, so this refusal comes from the
         // stored channel. 12 is one past the last index, 11.
         appstate()->peqchannel = 12;
         sendeqbypass(dev(), 0);
     }},
    {"sendgainmute -1", [] { sendgainmute(dev(), -1); }},
    {"sendgainmute 12", [] { sendgainmute(dev(), 12); }},
    {"senddelay 12", [] { senddelay(dev(), 12); }},
    {"sendlimiter -1", [] { sendlimiter(dev(), -1); }},
    {"sendpeqband channel 12", [] { sendpeqband(dev(), 12, 0); }},
    {"sendpeqband band 7", [] { sendpeqband(dev(), 0, 7); }},
    {"sendpeqband band -1", [] { sendpeqband(dev(), 0, -1); }},
    {"makegeqband channel 12", [] { makegeqband(dev(), 12, 0); }},
    {"makegeqband band 31", [] { makegeqband(dev(), 0, 31); }},
    {"sendcrossover input", [] { sendcrossover(dev(), 3, 1); }},
    {"sendcrossover 12", [] { sendcrossover(dev(), 12, 1); }},
    {"sendoutlimiton -1", [] { sendoutlimiton(dev(), -1); }},
    {"sendoutlimiton 8", [] { sendoutlimiton(dev(), 8); }},
    {"sendrouting 0", [] { sendrouting(dev(), 0); }},
    {"sendrouting 9", [] { sendrouting(dev(), 9); }},
};

// Serializers with a guard, and how to make that guard fail.
struct Guarded {
    const char *name;
    // Called twice by guards(): first with the guard open, then with it shut.
    std::function<void()> call;
    int refresh; // the refresh guard, or -1: online guard only
};

// Rows with -1 get only the offline case. The others also get a case where the named refresh guard
// is held.
const Guarded kGuarded[] = {
    {"sendstoreprogram", [] { sendstoreprogram(dev(), 1, kMemory); }, -1},
    {"sendcopy", [] { sendcopy(dev(), 0x00, 0x01); }, -1},
    {"sendeqbypass", [] { sendeqbypass(dev(), 0); }, -1},
    {"sendcrossover", [] { sendcrossover(dev(), 4, 1); }, -1},
    {"sendoutlimiton", [] { sendoutlimiton(dev(), 0); }, -1},
    {"sendrouting", [] { sendrouting(dev(), 1); }, -1},
    {"sendgainmute", [] { sendgainmute(dev(), 0); }, RefreshGain},
    {"senddelay", [] { senddelay(dev(), 0); }, RefreshDelay},
    {"sendlimiter", [] { sendlimiter(dev(), 0); }, RefreshLimit},
    {"sendpeqband", [] { sendpeqband(dev(), 0, 0); }, RefreshPeq},
    {"makegeqband", [] { makegeqband(dev(), 0, 0); }, RefreshGeq},
};
} // namespace

class TestSerializers : public QObject
{
    Q_OBJECT
    std::unique_ptr<mavreltest::AppFixture> m_fx;
    AppState *m_state = nullptr;
    DeviceRegistry *m_registry = nullptr;
    CComCtrl *m_ctrl = nullptr;
    DeviceData *m_device = nullptr;
    // Filled in parallel by the framequeued handler connected in init, so index i of each list
    // describes the same frame.
    QList<QByteArray> m_frames;
    QList<FrameMode> m_modes;
    QList<bool> m_secret;

private slots:
    // Runs before each test and each data row, so every case starts with a new fixture, empty logs
    // and the same current device.
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>();
        m_state = &m_fx->state;
        m_registry = &m_fx->registry;
        m_ctrl = &m_fx->ctrl;
        m_device = makeunlisteddevicedata(); // MAVREL 1, not registered
        // ID 1 gives the 01 after the model code in every expected frame. online = true lets the
        // guarded serializers send.
        m_device->deviceid = 1;
        m_device->online = true;
        m_state->setcurrent(m_device);
        m_frames.clear();
        m_modes.clear();
        m_secret.clear();
        // Connected after setcurrent, so only frames queued by the test itself are logged.
        connect(m_ctrl, &CComCtrl::framequeued, this,
                [this](const QByteArray &f, FrameMode m, bool secret) {
                    m_frames.append(f);
                    m_modes.append(m);
                    m_secret.append(secret);
                });
    }

    void cleanup()
    {
        // Destroying the fixture destroys the control the handler listens to, which ends the
        // connection before the next init makes a new one.
        m_fx.reset();
        m_ctrl = nullptr;
        m_registry = nullptr;
        m_state = nullptr;
    }

    void frames_data()
    {
        QTest::addColumn<int>("row");
        // Rows are passed by index, and the test reads the table itself.
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].name) << i;
    }

    void frames()
    {
        QFETCH(int, row);
        const Row &r = kRows[row];
        r.call(*m_device, *m_state);
        // Exactly one frame: a serializer that queued none, or two, fails here before the bytes
        // are compared.
        QCOMPARE(m_frames.size(), 1);
        // Both sides become spaced hex, so a mismatch prints byte by byte.
        QCOMPARE(m_frames.at(0).toHex(' '), QByteArray::fromHex(r.frame).toHex(' '));
        QCOMPARE(m_modes.at(0), r.mode);
    }

    void everyRequestCodeIsCovered()
    {
        int count = 0;
        // commandtable fills count with the number of entries.
        const CommandInfo *table = commandtable(&count);
        QSet<int> sent{CMD_FIND}; // probedevices has its own test
        for (const Row &r : kRows)
            sent.insert(quint8(QByteArray::fromHex(r.frame).at(5)));
        for (int i = 0; i < count; ++i) {
            // Only commands the PC sends must appear in some row. Entries with fromPc false are
            // skipped.
            if (table[i].fromPc)
                QVERIFY2(sent.contains(table[i].code), table[i].name);
        }
    }

    void blockModeMatchesTheTable()
    {
        for (const Row &r : kRows) {
            // Only the 60 and 13 rows are Block, and every other row is Bytes. The table must
            // agree for each row.
            const byte code = byte(QByteArray::fromHex(r.frame).at(5));
            QCOMPARE(commandinfo(code)->mode, r.mode);
        }
    }

    void payloadTextHoldsThePayload()
    {
        // payload holds N and the data as hex, without the header, command or checksum: 04, then
        // 10 00 90 01 for OUT1 at 400.
        m_device->gains[4] = {0, 400};
        sendgainmute(dev(), 4);
        QCOMPARE(m_state->payload, QStringLiteral("0410009001"));
        // The second send replaces the payload rather than adding to it.
        makegeqband(dev(), 0, 0);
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
        // Both lock serializers must flag their frame secret and leave the payload and every text
        // view of the frame empty, so the password bytes stay out of all text.
        if (project)
            sendprojectlock(dev(), 1, kPassword, 3);
        else
            senddevicelock(dev(), 0x81, kPassword);
        QCOMPARE(m_frames.size(), 1);
        QCOMPARE(m_secret, QList<bool>{true});
        QVERIFY(m_state->payload.isEmpty());
        QVERIFY(m_ctrl->frametext().isEmpty());
        QVERIFY(m_ctrl->bodytext().isEmpty());
        QVERIFY(m_ctrl->checksumtext().isEmpty());
        // Other frames are not secret and keep their texts.
        sendconnect(dev());
        // A later frame is logged as not secret, and its frame text is filled again.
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
        // A sentinel: a serializer that wrote the payload before refusing would change it.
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
            if (kGuarded[i].refresh >= 0)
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
        // Built for the -1 rows as well, but used only when offline is false, and guards_data
        // never pairs that with -1.
        const RefreshGuard guard = RefreshGuard(g.refresh);
        if (offline)
            m_device->online = false;
        else
            m_state->holdrefresh(guard);
        g.call();
        QCOMPARE(m_frames.size(), 1);
        // payload is still the sentinel, so a blocked send stops before the payload is written.
        QCOMPARE(m_state->payload, QStringLiteral("untouched"));
        if (offline) {
            // An offline device's send is dropped, not kept for later.
            m_device->online = true;
            // Nothing was kept for later, so going online again does not bring the dropped frame
            // back.
            QCOMPARE(m_state->heldbackcount(), 0);
            return;
        }
        // Held back, not lost: it goes out once the guard falls, and only
        // then, the same frame as before.
        m_state->holdrefresh(guard); // a second holder: the guards nest
        // The first release leaves one holder, so nothing goes out yet. The second release sends
        // the held frame.
        m_state->releaserefresh(guard);
        QCOMPARE(m_frames.size(), 1);
        m_state->releaserefresh(guard);
        QCOMPARE(m_frames.size(), 2);
        QCOMPARE(m_frames.at(1).toHex(' '), m_frames.at(0).toHex(' '));
        QCOMPARE(m_state->heldbackcount(), 0);
    }

    void heldBackSendsGoToTheirDeviceWithTheFinalValue()
    {
        // Model code 22 (0x16) and ID 3; getdevicedata registers it, as disconnectall below relies
        // on.
        DeviceData *other = getdevicedata(22, 3);
        other->online = true;
        m_state->holdrefresh(RefreshGain);
        m_device->gains[4] = {0, 100};
        sendgainmute(*m_device, 4);
        sendgainmute(*m_device, 4); // the same item twice goes out once
        other->gains[0] = {1, 300};
        sendgainmute(*other, 0);
        m_device->gains[4] = {0, 400}; // changed again while held
        // Changing the current device must not redirect the held sends: each goes to the device it
        // was made for.
        m_state->setcurrent(other);
        QVERIFY(m_frames.isEmpty());
        // The held items go out with the values they hold now, so OUT1 sends 400 as 90 01, not
        // 100. The other device's checksum is 03 + 50 + 04 + 00 + 01 + 2c + 01 = 0x85, sent as 05.
        m_state->releaserefresh(RefreshGain);
        // MAVREL 1 OUT1 with its final gain 400, then TOSKEN 3 IN-A muted.
        QCOMPARE(m_frames.size(), 2);
        QCOMPARE(m_frames.at(0).toHex(' '),
                 QByteArray::fromHex("112233 18 01 50 04 10 00 90 01 76 445566").toHex(' '));
        QCOMPARE(m_frames.at(1).toHex(' '),
                 QByteArray::fromHex("112233 16 03 50 04 00 01 2c 01 05 445566").toHex(' '));
    }

    void sendHeldBackGoesOutWhileTheGuardStands()
    {
        // sendheldback sends the held frame while the guard stays, and the later release finds
        // nothing left.
        m_state->holdrefresh(RefreshDelay);
        senddelay(*m_device, 2);
        m_state->sendheldback();
        QCOMPARE(m_frames.size(), 1);
        m_state->releaserefresh(RefreshDelay);
        QCOMPARE(m_frames.size(), 1);
    }

    void unguardedSendersSendOffline()
    {
        // connect, read-current-block and link have no online check, unlike the kGuarded rows.
        m_device->online = false;
        sendconnect(dev());
        sendreadcurblock(dev(), 0);
        sendlink(dev(), QStringLiteral("010204080102040810204080"));
        QCOMPARE(m_frames.size(), 3);
    }

    void addressAndValuesComeFromTheGivenDevice()
    {
        DeviceData *brimol = getdevicedata(20, 5);
        brimol->online = true;
        brimol->gains[8] = {0, 300};
        m_device->gains[8] = {1, 111};
        sendgainmute(*brimol, 8); // while MAVREL 1 is current
        // BRIMOL 5, OUT5 (code 14): 05 + 50 + 04 + 14 + 00 + 2c + 01 = 0x9a.
        QCOMPARE(m_frames.value(0).toHex(' '),
                 QByteArray::fromHex("112233 14 05 50 04 14 00 2c 01 1a 445566").toHex(' '));
        // Sending for another device leaves the current device as it was.
        QCOMPARE(m_state->curdevice, m_device);
        // The device's own online flag guards it, not the current one's.
        brimol->online = false;
        sendgainmute(*brimol, 8);
        QCOMPARE(m_frames.size(), 1);
    }

    void disconnectallReachesEveryRegisteredDevice()
    {
        // m_device is unlisted, so with no registered device nothing goes out.
        disconnectall();
        QVERIFY(m_frames.isEmpty());
        // Model 22 ID 3 and model 24 ID 32 become 16 03 and 18 20. Neither is set online, yet both
        // are sent a disconnect (checksum 20 + 03 + 00 = 0x23 for the second).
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
        // Set beforehand so the test can see probedevices clear it.
        m_ctrl->setdevicefound(true);
        // A serializer running during the waits must not change the probes.
        QTimer other;
        connect(&other, &QTimer::timeout, this, [] { sendgainmute(dev(), 0); });
        // Every 120 ms while probedevices waits, a gain frame for the current device is logged
        // too. The loop below drops those by their command byte.
        other.start(120);
        probedevices();
        other.stop();
        QList<QByteArray> probes;
        for (const QByteArray &f : std::as_const(m_frames)) {
            if (f.at(5) == CMD_FIND)
                probes.append(f);
        }
        // 96 probes: IDs 1 to 32 for each of three model codes. 18 comes first, 16 starts at index
        // 32, and 14 ends the run at ID 0x20, whose checksum is 20 + 01 + 00 = 0x21.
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
