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
// A block reply of MAVREL 1 (program 0, block 5) whose 64 image bytes begin
// with a whole valid find reply: 44 55 66 18 01 61, N 0x42, the data,
// checksum (01 + 61 + 42 + 05 + 0x181) AND 0x7F = 0x2a, 11 22 33.
const QByteArray kBlock = QByteArray::fromHex("445566180161 42 00 05 445566180101000211 2233") +
                          QByteArray(53, '\0') + QByteArray::fromHex("2a 112233");

// Feeds the stream cut at `cuts`, one chunk every 10 ms from `start`.
QList<QByteArray> feedall(ReplyFramer &framer, const QByteArray &stream, QList<int> cuts,
                          qint64 start = 1000)
{
    QList<QByteArray> out;
    cuts.append(int(stream.size()));
    int pos = 0;
    qint64 now = start;
    for (int cut : std::as_const(cuts)) {
        out += framer.feed(stream.mid(pos, cut - pos), now);
        pos = cut;
        now += 10;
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
        // A bad reply whose length reaches past what follows is given up
        // once the line has been silent for 100 ms.
        QList<QByteArray> got = feedall(framer, bad + kFind + kLock, {}, 1000);
        got += framer.expire(1000 + ReplyFramer::kSilenceMs);
        QCOMPARE(got, (QList<QByteArray>{kFind, kLock}));
        QVERIFY(!framer.waiting());
    }

    void junkAnnouncingALongReplyHoldsBackUntilSilence()
    {
        ReplyFramer framer;
        // A start marker whose N promises 255 data bytes that never come:
        // the replies after it are its data until the line falls silent.
        QVERIFY(framer.feed(QByteArray::fromHex("445566180156ff0102"), 1000).isEmpty());
        QVERIFY(framer.feed(kFind, 1010).isEmpty());
        QVERIFY(framer.feed(kLock, 1020).isEmpty());
        QVERIFY(framer.waiting());
        QVERIFY(framer.expire(1119).isEmpty());
        QCOMPARE(framer.expire(1120), (QList<QByteArray>{kFind, kLock}));
        QCOMPARE(framer.buffered(), 0);
        QVERIFY(!framer.waiting());
    }

    void silenceBeforeAChunkEndsTheOldCandidate()
    {
        ReplyFramer framer;
        QVERIFY(framer.feed(QByteArray::fromHex("445566180156ff") + kFind, 1000).isEmpty());
        // The next chunk comes after the silence: the held find reply comes
        // out first, then the lock reply of the new chunk.
        QCOMPARE(framer.feed(kLock, 1200), (QList<QByteArray>{kFind, kLock}));
    }

    void splitReplyWithAReplyInItsData_data()
    {
        QTest::addColumn<int>("cut");
        QTest::newRow("after the embedded reply") << 25;
        QTest::newRow("inside the embedded reply") << 14;
        QTest::newRow("just before the end marker") << 75;
        QTest::newRow("in the header") << 5;
    }

    void splitReplyWithAReplyInItsData()
    {
        QFETCH(int, cut);
        QCOMPARE(kBlock.size(), 77);
        ReplyFramer framer;
        QVERIFY(framer.feed(kBlock.left(cut), 1000).isEmpty());
        QVERIFY(framer.waiting());
        QCOMPARE(framer.feed(kBlock.mid(cut), 1050), QList<QByteArray>{kBlock});
        QCOMPARE(framer.buffered(), 0);
    }

    void waitsForTheWholeLength()
    {
        ReplyFramer framer;
        // Everything up to the checksum: not yet a reply.
        QVERIFY(framer.feed(kLight.left(kLight.size() - 4), 1000).isEmpty());
        QVERIFY(framer.feed(kLight.mid(kLight.size() - 4, 3), 1050).isEmpty());
        // 90 ms later: no silence of 100 ms between two bytes yet.
        QCOMPARE(framer.feed(kLight.right(1), 1140), QList<QByteArray>{kLight});
    }

    void bufferStaysBelowTheCap()
    {
        ReplyFramer framer;
        QByteArray flood(100000, '\x44');
        QVERIFY(framer.feed(flood, 1000).isEmpty());
        QVERIFY(framer.buffered() <= ReplyFramer::kCapacity);
        // A start marker followed by junk and a full-length N.
        QByteArray open = QByteArray::fromHex("445566180156ff") + QByteArray(5000, '\x00');
        QVERIFY(framer.feed(open, 1010).isEmpty());
        QVERIFY(framer.buffered() <= ReplyFramer::kCapacity);
        QCOMPARE(framer.feed(kFind, 1020), QList<QByteArray>{kFind});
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
