// Reply framing on its own: the same byte stream cut into chunks in many ways
// gives the same replies, junk and broken replies cost nothing else.
#include "protocol/replyframer.h"

#include "testmain.h"

namespace
{
// A find reply of MAVREL 1.
const QByteArray kFind = QByteArray::fromHex("445566180101000211 2233");
// A meter reply of MAVREL 1 whose data hold both markers.
const QByteArray kLight = QByteArray::fromHex("445566180156 0c 112233445566000102030405 57 112233");
// A device-lock reply (accepted) of MAVREL 1.
const QByteArray kLock = QByteArray::fromHex("445566180110 01 01 13 112233");
// Bytes that are no reply: a broken start marker and a lone end marker.
const QByteArray kJunk = QByteArray::fromHex("00445511 2233ff");

QList<QByteArray> feedall(ReplyFramer &framer, const QByteArray &stream, QList<int> cuts)
{
    QList<QByteArray> out;
    cuts.append(int(stream.size()));
    int pos = 0;
    for (int cut : std::as_const(cuts)) {
        out += framer.feed(stream.mid(pos, cut - pos));
        pos = cut;
    }
    return out;
}
} // namespace

class TestReplyFramer : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void chunkings_data()
    {
        QTest::addColumn<QList<int>>("cuts");
        const int a = int(kJunk.size());      // start of the find reply
        const int b = a + int(kFind.size());  // start of the meter reply
        const int c = b + int(kLight.size()); // start of the lock reply
        QTest::newRow("one chunk") << QList<int>{};
        QList<int> each;
        for (int i = 1; i < c + int(kLock.size()); ++i)
            each.append(i);
        QTest::newRow("byte by byte") << each;
        QTest::newRow("start marker split") << QList<int>{b + 2};
        QTest::newRow("end marker split") << QList<int>{b - 1};
        QTest::newRow("header split") << QList<int>{a + 5, b + 6};
        QTest::newRow("11 22 33 of data at chunk end") << QList<int>{b + 10};
        QTest::newRow("44 55 66 of data at chunk end") << QList<int>{b + 13};
        QTest::newRow("two replies per chunk") << QList<int>{c + 1};
        QTest::newRow("junk alone") << QList<int>{a};
        QTest::newRow("junk split") << QList<int>{2, 4};
    }

    void chunkings()
    {
        QFETCH(QList<int>, cuts);
        ReplyFramer framer;
        const QList<QByteArray> got = feedall(framer, kJunk + kFind + kLight + kLock, cuts);
        QCOMPARE(got, (QList<QByteArray>{kFind, kLight, kLock}));
        QCOMPARE(framer.buffered(), 0);
    }

    void badrepliesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("bad");
        QTest::newRow("bad checksum") << QByteArray::fromHex("445566180101000311 2233");
        QTest::newRow("bad end marker") << QByteArray::fromHex("445566180101000211 2234");
        QTest::newRow("N too short") << QByteArray::fromHex("445566180156 01 11 2233");
        QTest::newRow("start marker only") << QByteArray::fromHex("445566");
        QTest::newRow("truncated reply") << QByteArray::fromHex("4455661801560c1122");
    }

    void badrepliesAreDropped()
    {
        QFETCH(QByteArray, bad);
        ReplyFramer framer;
        QCOMPARE(feedall(framer, bad + kFind + kLock, {}), (QList<QByteArray>{kFind, kLock}));
    }

    void junkAnnouncingALongReplyHoldsNothingBack()
    {
        ReplyFramer framer;
        // A start marker whose N promises 255 data bytes that never come.
        QVERIFY(framer.feed(QByteArray::fromHex("445566180156ff0102")).isEmpty());
        QCOMPARE(framer.feed(kFind), QList<QByteArray>{kFind});
        QCOMPARE(framer.feed(kLock), QList<QByteArray>{kLock});
        QCOMPARE(framer.buffered(), 0);
    }

    void waitsForTheWholeLength()
    {
        ReplyFramer framer;
        // Everything up to the checksum: not yet a reply.
        QVERIFY(framer.feed(kLight.left(kLight.size() - 4)).isEmpty());
        QVERIFY(framer.feed(kLight.mid(kLight.size() - 4, 3)).isEmpty());
        QCOMPARE(framer.feed(kLight.right(1)), QList<QByteArray>{kLight});
    }

    void bufferStaysBelowTheCap()
    {
        ReplyFramer framer;
        QByteArray flood(100000, '\x44');
        QVERIFY(framer.feed(flood).isEmpty());
        QVERIFY(framer.buffered() <= ReplyFramer::kCapacity);
        // A start marker followed by junk and a full-length N.
        QByteArray open = QByteArray::fromHex("445566180156ff") + QByteArray(5000, '\x00');
        QVERIFY(framer.feed(open).isEmpty());
        QVERIFY(framer.buffered() <= ReplyFramer::kCapacity);
        QCOMPARE(framer.feed(kFind), QList<QByteArray>{kFind});
    }

    void checksumUsesIdCommandLengthAndData()
    {
        QVERIFY(ReplyFramer::checksumvalid(kFind));
        QVERIFY(ReplyFramer::checksumvalid(kLight));
        // The model code is not summed: another model, same checksum.
        QVERIFY(ReplyFramer::checksumvalid(QByteArray::fromHex("445566140101000211 2233")));
        // ID + command + N = 0x86, masked to 0x06.
        QVERIFY(ReplyFramer::checksumvalid(QByteArray::fromHex("4455661801 85 00 06 112233")));
    }
};

MAVREL_TEST_MAIN(TestReplyFramer)
#include "tst_replyframer.moc"
