// Replies as the protocol object turns them into signals: every reply kind,
// the order of the signals, the texts they carry, which frames count as a
// processor's reply at all, and the address each reply is handed on with.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"

#include "appfixture.h"
#include "testmain.h"

namespace
{
// Test data is written as hex text; fromHex skips the blanks used to group the fields.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Records every reply signal of a protocol object as "name(arguments)".
class SignalLog : public QObject
{
public:
    // One entry per signal, in emission order, with its arguments as text; findok's model and ID
    // appear in decimal.
    QStringList entries;

    // Every connection uses this log as its context object, so deleting the log in cleanup
    // disconnects them all.
    explicit SignalLog(CComCtrl *ctrl)
    {
        auto add = [this](const QString &e) { entries.append(e); };
        connect(ctrl, &CComCtrl::findok, this,
                [add](byte m, byte i) { add(QStringLiteral("findok(%1,%2)").arg(m).arg(i)); });
        connect(ctrl, &CComCtrl::connectok, this,
                [add](const QString &s) { add("connectok(" + s + ")"); });
        connect(ctrl, &CComCtrl::readprogramname, this,
                [add](const QString &s) { add("readprogramname(" + s + ")"); });
        connect(ctrl, &CComCtrl::loadcurprogramdata, this,
                [add](const QString &s) { add("loadcurprogramdata(" + s + ")"); });
        connect(ctrl, &CComCtrl::loadcurprogramisready, this,
                [add] { add("loadcurprogramisready"); });
        connect(ctrl, &CComCtrl::loadcurprogram1to25isokflag, this,
                [add] { add("loadcurprogram1to25isokflag"); });
        connect(ctrl, &CComCtrl::loadwritecurprogram1to25isokflag, this,
                [add] { add("loadwritecurprogram1to25isokflag"); });
        connect(ctrl, &CComCtrl::loadcopy, this, [add] { add("loadcopy"); });
        connect(ctrl, &CComCtrl::loadname, this, [add] { add("loadname"); });
        connect(ctrl, &CComCtrl::getgainisok, this, [add] { add("getgainisok"); });
        connect(ctrl, &CComCtrl::lockreturn, this,
                [add](bool v) { add(v ? "lockreturn(true)" : "lockreturn(false)"); });
        connect(ctrl, &CComCtrl::writeok, this,
                [add](const QString &s) { add("writeok(" + s + ")"); });
        connect(ctrl, &CComCtrl::muterevok, this,
                [add](const QString &s) { add("muterevok(" + s + ")"); });
        connect(ctrl, &CComCtrl::logreturn, this, [add] { add("logreturn"); });
        connect(ctrl, &CComCtrl::readlight, this,
                [add](const QString &s) { add("readlight(" + s + ")"); });
    }
};

// A reply mirrors the command frame with the markers swapped: 44 55 66, model, ID, command, N, N
// data bytes, checksum, 11 22 33. kJunk must raise no signal.
const QByteArray kJunk = hex("00445511 2233ff");
const QByteArray kFind = hex("445566 18 01 01 00 02 112233");
const QByteArray kLight = hex("445566 18 01 56 0c 112233445566000102030405 57 112233");
// Lock reply of MAVREL 1 with data byte 01. Its checksum is 01+10+01+01 = 0x13.
const QByteArray kLock = hex("445566 18 01 10 01 01 13 112233");
} // namespace

class TestReplyParser : public QObject
{
    Q_OBJECT
    std::unique_ptr<mavreltest::AppFixture> m_fx;
    // m_state and m_ctrl point into m_fx and are valid only between init and cleanup.
    AppState *m_state = nullptr;
    CComCtrl *m_ctrl = nullptr;
    SignalLog *m_log = nullptr;

private slots:
    // Each test gets a fresh fixture with model 24, ID 1 selected, so no state carries over
    // between rows.
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>();
        m_state = &m_fx->state;
        m_ctrl = &m_fx->ctrl;
        m_fx->select(24, 1);
        m_log = new SignalLog(m_ctrl);
    }

    // The log is deleted and the raw pointers cleared before the fixture that owns the protocol
    // object is destroyed.
    void cleanup()
    {
        delete m_log;
        m_log = nullptr;
        m_ctrl = nullptr;
        m_state = nullptr;
        m_fx.reset();
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("01 find") << kFind << QStringList{"findok(24,1)"};
        // connectok carries the reply text from the model byte through the data, without checksum
        // or markers. The disconnect reply 03 below also raises connectok.
        QTest::newRow("02 connect") << hex("445566 18 01 02 07 00010203040506 1f 112233")
                                    << QStringList{"connectok(1801020700010203040506)"};
        QTest::newRow("03 disconnect")
            << hex("445566 18 01 03 00 04 112233") << QStringList{"connectok(18010300)"};
        // readlight carries only the N data bytes, whatever N is.
        QTest::newRow("56 meters") << kLight << QStringList{"readlight(112233445566000102030405)"};
        QTest::newRow("56 short: only its data")
            << hex("445566 18 01 56 02 aabb 3e 112233") << QStringList{"readlight(aabb)"};
        QTest::newRow("57 mute report")
            << hex("445566 18 01 57 0c 010001000000000000000001 67 112233")
            << QStringList{"muterevok(010001000000000000000001)"};
        QTest::newRow("50 gain") << hex("445566 18 01 50 00 51 112233")
                                 << QStringList{"getgainisok"};
        // N=0x16 gives 22 data bytes. The name text comes first, then loadname.
        QTest::newRow("64 name")
            << hex("445566 18 01 64 16 05 01 4d454d4f5259 2020202020202020202020202020 1a "
                   "112233")
            << QStringList{"readprogramname(05014d454d4f5259"
                           "2020202020202020202020202020)",
                           "loadname"};
        const QString zeros63 = QString(126, QLatin1Char('0'));
        // N=0x42 gives 66 data bytes, so the data text is 132 digits. This block 0 row also raises
        // loadcurprogramisready before the data; the block 5 row below does not.
        QTest::newRow("61 block 0")
            << hex("445566 18 01 61 42 00 00 01") + QByteArray(63, '\0') + hex("25 112233")
            << QStringList{"loadcurprogramisready", "loadcurprogramdata(000001" + zeros63 + ")",
                           "loadcurprogram1to25isokflag"};
        QTest::newRow("61 block 5")
            << hex("445566 18 01 61 42 00 05") + QByteArray(64, '\0') + hex("29 112233")
            << QStringList{"loadcurprogramdata(0005" + zeros63 + "00)",
                           "loadcurprogram1to25isokflag"};
        // writeok carries only the data, followed by the write flag.
        QTest::newRow("60 write") << hex("445566 18 01 60 02 03 07 6d 112233")
                                  << QStringList{"writeok(0307)",
                                                 "loadwritecurprogram1to25isokflag"};
        QTest::newRow("62 recall")
            << hex("445566 18 01 62 00 63 112233") << QStringList{"loadcurprogramisready"};
        QTest::newRow("65 reset all")
            << hex("445566 18 01 65 00 66 112233") << QStringList{"loadcurprogramisready"};
        QTest::newRow("66 delete")
            << hex("445566 18 01 66 00 67 112233") << QStringList{"loadcurprogramisready"};
        QTest::newRow("54 link") << hex("445566 18 01 54 00 55 112233") << QStringList{"loadcopy"};
        QTest::newRow("55 copy") << hex("445566 18 01 55 00 56 112233") << QStringList{"loadcopy"};
        QTest::newRow("63 store") << hex("445566 18 01 63 00 64 112233") << QStringList{"loadcopy"};
        // Every lock row raises loadcurprogramisready first. lockreturn is true only in the row
        // whose data byte is 01; it is false for 02, for 00, and for no data at all.
        QTest::newRow("10 lock accepted")
            << kLock << QStringList{"loadcurprogramisready", "lockreturn(true)"};
        QTest::newRow("10 lock refused")
            << hex("445566 18 01 10 01 02 14 112233")
            << QStringList{"loadcurprogramisready", "lockreturn(false)"};
        QTest::newRow("12 project lock refused")
            << hex("445566 18 01 12 01 00 14 112233")
            << QStringList{"loadcurprogramisready", "lockreturn(false)"};
        QTest::newRow("10 without data")
            << hex("445566 18 01 10 00 11 112233")
            << QStringList{"loadcurprogramisready", "lockreturn(false)"};
        QTest::newRow("13 logo") << hex("445566 18 01 13 00 14 112233") << QStringList{"logreturn"};
        // These command codes carry valid checksums and still raise no signal.
        QTest::newRow("20 ignored") << hex("445566 18 01 20 00 21 112233") << QStringList{};
        QTest::newRow("21 ignored") << hex("445566 18 01 21 00 22 112233") << QStringList{};
        QTest::newRow("22 ignored") << hex("445566 18 01 22 00 23 112233") << QStringList{};
        QTest::newRow("23 not handled") << hex("445566 18 01 23 00 24 112233") << QStringList{};
        QTest::newRow("30 ignored") << hex("445566 18 01 30 00 31 112233") << QStringList{};
        QTest::newRow("51 ignored") << hex("445566 18 01 51 00 52 112233") << QStringList{};
        QTest::newRow("52 not handled") << hex("445566 18 01 52 00 53 112233") << QStringList{};
        QTest::newRow("53 not handled") << hex("445566 18 01 53 00 54 112233") << QStringList{};
        QTest::newRow("unknown code") << hex("445566 18 01 7a 00 7b 112233") << QStringList{};
        // The checksum should be 0x51. With 0x52 the check fails and the reply is dropped
        // silently.
        QTest::newRow("bad checksum") << hex("445566 18 01 50 00 52 112233") << QStringList{};
        // Whichever device is current or was asked last: the receivers
        // find the sender by the reply's address.
        QTest::newRow("another ID")
            << hex("445566 18 02 50 00 52 112233") << QStringList{"getgainisok"};
        QTest::newRow("another model")
            << hex("445566 16 01 50 00 51 112233") << QStringList{"getgainisok"};
        // Model 0x14 is 20 and ID 0x20 is 32.
        QTest::newRow("find from BRIMOL 32")
            << hex("445566 14 20 01 00 21 112233") << QStringList{"findok(20,32)"};
        // This row and the next two have valid checksums; they are dropped only for their address:
        // model 0x17, ID 33, or ID 0.
        QTest::newRow("find from unknown model")
            << hex("445566 17 01 01 00 02 112233") << QStringList{};
        QTest::newRow("find from ID 33") << hex("445566 18 21 01 00 22 112233") << QStringList{};
        QTest::newRow("find from ID 0") << hex("445566 18 00 01 00 01 112233") << QStringList{};
    }

    void replies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, expected);
        m_ctrl->dataReceived(reply);
        QCOMPARE(m_log->entries, expected);
        // devicefound must be true exactly when the first signal is findok. value(0) gives an
        // empty string for rows with no signal, so those rows expect false.
        QCOMPARE(m_ctrl->devicefound(), expected.value(0).startsWith("findok"));
    }

    void chunkings_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        // b is where the meter reply starts. b-1 cuts inside the find reply's end marker, and b+2
        // cuts inside the meter reply's start marker.
        const int b = int(kJunk.size() + kFind.size());
        const int total = int(kJunk.size() + kFind.size() + kLight.size() + kLock.size());
        QTest::newRow("one chunk") << QList<int>{};
        QList<int> each;
        for (int i = 1; i < total; ++i)
            each.append(i);
        QTest::newRow("byte by byte") << each;
        QTest::newRow("end marker split") << QList<int>{b - 1};
        QTest::newRow("start marker split") << QList<int>{b + 2};
        // The meter header is 7 bytes, so its data bytes 11 22 33 sit at b+7 to b+9. This chunk
        // ends right after them, where they look like an end marker.
        QTest::newRow("11 22 33 of data at chunk end") << QList<int>{b + 10};
        // The first chunk holds the find and meter replies whole and all of the lock reply except
        // its last three bytes.
        QTest::newRow("two replies per chunk") << QList<int>{total - 3};
    }

    void chunkings()
    {
        QFETCH(QList<int>, cuts);
        const QByteArray stream = kJunk + kFind + kLight + kLock;
        // The stream length is added as the last cut, so the final chunk is fed too.
        cuts.append(int(stream.size()));
        int pos = 0;
        for (int cut : std::as_const(cuts)) {
            m_ctrl->dataReceived(stream.mid(pos, cut - pos));
            pos = cut;
        }
        QCOMPARE(m_log->entries, (QStringList{"findok(24,1)", "readlight(112233445566000102030405)",
                                              "loadcurprogramisready", "lockreturn(true)"}));
    }

    void splitBlockReplyWithAReplyInItsData()
    {
        // Block 5 whose image bytes begin with a whole find reply; the
        // first chunk ends after it. Sum 01 + 61 + 42 + 05 + 0x181 = 0x22a,
        // AND 0x7f = 0x2a.
        const QByteArray block = hex("445566 18 01 61 42 00 05 445566180101000211 2233") +
                                 QByteArray(53, '\0') + hex("2a 112233");
        // The cut at 30 falls after the embedded find reply (bytes 9 to 19) and ten zero bytes
        // into the image. Because the block is still held, the find reply does not count on its
        // own.
        m_ctrl->dataReceived(block.left(30));
        QVERIFY(m_log->entries.isEmpty());
        m_ctrl->dataReceived(block.mid(30));
        // The data text is 00 05, the 11 bytes of the embedded reply and 53 zero bytes: 4 + 22 +
        // 106 = 132 digits for N=0x42.
        QCOMPARE(m_log->entries, (QStringList{"loadcurprogramdata(0005445566180101000211223300" +
                                                  QString(104, QLatin1Char('0')) + ")",
                                              "loadcurprogram1to25isokflag"}));
        // The embedded find reply was only data, so no device counts as found.
        QVERIFY(!m_ctrl->devicefound());
    }

    void falseStartIsGivenUpAfterSilence()
    {
        // A start marker whose N promises 255 bytes; the find reply after it
        // counts once the line has been silent for 100 ms.
        m_ctrl->dataReceived(hex("445566 18 01 56 ff 0102") + kFind);
        // Right after the feed, the find reply still counts as data of the pending 255-byte
        // candidate.
        QVERIFY(m_log->entries.isEmpty());
        // The silence is measured in real time, so the check polls for up to 2 s until the
        // candidate is given up and the find reply comes out.
        QTRY_COMPARE_WITH_TIMEOUT(m_log->entries, QStringList{"findok(24,1)"}, 2000);
    }

    void replyFromIdZeroNeverCounts_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // Every row has a valid checksum (gain: 00+50+00 = 0x50), so only the ID 0 address keeps
        // them out.
        QTest::newRow("connect") << hex("445566 18 00 02 07 00000000000000 09 112233");
        QTest::newRow("disconnect") << hex("445566 18 00 03 00 03 112233");
        QTest::newRow("gain") << hex("445566 18 00 50 00 50 112233");
        QTest::newRow("block 0") << hex("445566 18 00 61 42 00 00") + QByteArray(64, '\0') +
                                        hex("23 112233");
        QTest::newRow("mute report")
            << hex("445566 18 00 57 0c 010000000000000000000001 65 112233");
    }

    void replyFromIdZeroNeverCounts()
    {
        // Before any device is selected the current ID is 0; a reply that
        // names ID 0 still comes from no processor (IDs are 1 to 32).
        QFETCH(QByteArray, reply);
        // With an unlisted device current, the current ID is 0, which matches the ID named by
        // every row.
        m_state->setcurrent(makeunlisteddevicedata());
        QCOMPARE(m_state->curid, std::uint8_t(0));
        // Even when a request went out addressed to ID 0.
        m_ctrl->sendframebytes(24, 0, 0x50, QStringLiteral("00"));
        // This copy is taken before the reply; sameparameters then shows that nothing was stored
        // in the current device.
        const DeviceData before = *m_state->curdevice;
        m_ctrl->dataReceived(reply);
        QCOMPARE(m_log->entries, QStringList{});
        QVERIFY(m_state->curdevice->sameparameters(before));
    }

    // While a reply's signals run, its address is readable; a reply handed
    // on inside a receiver (which waited with events) leaves the outer
    // reply's address in place for its later signals; between replies it
    // reads 0 and 0.
    void theAddressIsReadableWhileTheSignalsRun()
    {
        QStringList seen;
        // Reads the address the protocol object exposes, as model:ID in decimal.
        const auto address = [this] {
            return QStringLiteral("%1:%2").arg(m_ctrl->replymodel()).arg(m_ctrl->replyid());
        };
        bool nested = false;
        connect(m_ctrl, &CComCtrl::readprogramname, this, [&] {
            seen << "name " + address();
            // The nested reply is fed only once, from inside the first readprogramname.
            if (!nested) {
                nested = true;
                // Recall reply from model 20, ID 7, checksum 07+62+00 = 0x69. It is handled
                // completely, replyaccepted included, before the outer reply goes on.
                m_ctrl->dataReceived(hex("445566 14 07 62 00 69 112233"));
            }
        });
        connect(m_ctrl, &CComCtrl::loadcurprogramisready, this,
                [&] { seen << "ready " + address(); });
        connect(m_ctrl, &CComCtrl::loadname, this, [&] { seen << "flag " + address(); });
        // replyaccepted comes after a reply's own signals and carries its address, command and
        // data text. An empty data text leaves two blanks in the entry.
        connect(m_ctrl, &CComCtrl::replyaccepted, this,
                [&](byte m, byte i, byte c, const QString &data) {
                    seen << QStringLiteral("accepted %1:%2 %3 %4 at %5")
                                .arg(m)
                                .arg(i)
                                .arg(c, 2, 16, QLatin1Char('0'))
                                .arg(data, address());
                });
        // Name of program 5 from TOSKEN 3 (not the current device, never
        // asked): 22 data bytes, sum 03 + 64 + 16 + 05 + 01 + 0x280 = 0x303.
        m_ctrl->dataReceived(hex("445566 16 03 64 16 05 01") + QByteArray(20, ' ') +
                             hex("03 112233"));
        // Trace: the outer name is seen at 22:3, the whole nested reply at 20:7, and then the
        // outer loadname and replyaccepted see 22:3 again.
        QCOMPARE(seen,
                 (QStringList{"name 22:3", "ready 20:7", "accepted 20:7 62  at 20:7", "flag 22:3",
                              "accepted 22:3 64 0501" + QStringLiteral("20").repeated(20) +
                                  " at 22:3"}));
        QCOMPARE(address(), QStringLiteral("0:0"));
    }

    // The parser needs no application state: it stores nothing and asks
    // nothing of the current device.
    void repliesAreHandedOnWithoutApplicationState()
    {
        // With no application state, the parser must still hand on every reply.
        setappstate(nullptr);
        // Two replies in one chunk give their signals in stream order.
        m_ctrl->dataReceived(hex("445566 18 01 50 00 51 112233") + kFind);
        m_ctrl->dataReceived(hex("445566 18 01 57 0c 010001000000000000000001 67 112233"));
        QCOMPARE(m_log->entries, (QStringList{"getgainisok", "findok(24,1)",
                                              "muterevok(010001000000000000000001)"}));
        // Puts the fixture's state back as the application state.
        setappstate(m_state);
    }
};

MAVREL_TEST_MAIN(TestReplyParser)
#include "tst_replyparser.moc"
