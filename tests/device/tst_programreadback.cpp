// Reading a program back from a processor: the sweep of the connect and the
// request cycles of the program operations, against a scripted processor
// that answers (or not) each block request. Replies count only for the
// program and blocks asked; requests are bounded; an abort or a device going
// offline ends the read.
#include "appfixture.h"
#include "testmain.h"

#include "device/programreadback.h"
#include "device/replyrouter.h"

#include <QTimer>

using mavreltest::hex;

namespace
{
constexpr std::uint8_t kReadBlock = 0x61;

// Block b of the test's program p: every byte is p * 16 + b (mod 256), so a
// block of another program or another block is told apart.
QByteArray blockbytes(int program, int block)
{
    return QByteArray(kBlockSize, char(program * 16 + block));
}

// The processor's block reply, laid out by hand: 44 55 66, model, ID, 61,
// N 42, program, block, 64 bytes, checksum (ID + 61 + 42 + data) AND 7F,
// 11 22 33.
QByteArray blockreply(std::uint8_t model, std::uint8_t id, int program, int block,
                      const QByteArray &bytes)
{
    QByteArray data;
    data.append(char(program)).append(char(block)).append(bytes);
    Q_ASSERT(data.size() == 0x42);
    return mavreltest::replyframe(model, id, 0x61, data);
}
} // namespace

class TestProgramReadBack : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<mavreltest::AppFixture> fx;
    // Block replies reach the store through it, as in the program.
    std::unique_ptr<ReplyRouter> router;
    DeviceData *device = nullptr;
    // The scripted processor: answers each request 10 ms later unless
    // `answer` says no (request number counted from 1, program, block).
    std::function<bool(int n, int program, int block)> answer;
    // Sent just before the answer to request n, when set.
    std::function<QByteArray(int n, int program, int block)> before;
    int requestcount = 0;

    QList<QByteArray> requests() const { return fx->framesof(kReadBlock); }
    QList<int> requestedblocks() const
    {
        QList<int> out;
        for (const QByteArray &f : requests())
            out.append(std::uint8_t(f.at(8)));
        return out;
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        fx = std::make_unique<mavreltest::AppFixture>();
        device = fx->select(kModelMavrel, 1);
        device->online = true;
        answer = [](int, int, int) { return true; };
        before = nullptr;
        requestcount = 0;
        router = std::make_unique<ReplyRouter>(fx->ctrl);
        connect(&fx->ctrl, &CComCtrl::framequeued, this, [this](const QByteArray &frame) {
            if (mavreltest::commandof(frame) != kReadBlock)
                return;
            const int n = ++requestcount;
            const int program = std::uint8_t(frame.at(7));
            const int block = std::uint8_t(frame.at(8));
            if (!answer(n, program, block))
                return;
            QTimer::singleShot(10, this, [this, n, program, block] {
                if (before)
                    fx->ctrl.dataReceived(before(n, program, block));
                fx->ctrl.dataReceived(
                    blockreply(kModelMavrel, 1, program, block, blockbytes(program, block)));
            });
        });
    }

    void cleanup()
    {
        router.reset();
        fx.reset();
        device = nullptr;
    }

    void sweepReadsEveryBlockOnce()
    {
        ProgramReadBack read(*device, 0, connectreadtiming());
        QList<int> progress;
        read.setprogress([&progress](int b) { progress.append(b); });
        QVERIFY(read.run());
        QCOMPARE(read.requests(), kBlockCount);
        QList<int> all;
        for (int b = 0; b < kBlockCount; ++b)
            all.append(b);
        QCOMPARE(requestedblocks(), all);
        QCOMPARE(progress, all);
        // 11 22 33 18 01 61 02, program 00, block 19 (25), sum (01 + 61 +
        // 02 + 00 + 19) AND 7f = 7d, 44 55 66.
        QCOMPARE(hex(requests().last()),
                 hex(QByteArray::fromHex("112233 18 01 61 02 00 19 7d 445566")));
        for (int b = 0; b < kBlockCount; ++b) {
            const QByteArray got(reinterpret_cast<const char *>(device->receivebuffer.data()) +
                                     b * kBlockSize,
                                 kBlockSize);
            QCOMPARE(hex(got), hex(blockbytes(0, b)));
        }
        QCOMPARE(device->awaitedprogram, -1);
    }

    void storedProgramIsAskedByNumber()
    {
        ProgramReadBack read(*device, 7, cyclereadtiming(150, 2000));
        QVERIFY(read.run());
        QCOMPARE(read.requests(), kBlockCount);
        // 11 22 33 18 01 61 02, program 07, block 00, sum 6b.
        QCOMPARE(hex(requests().first()),
                 hex(QByteArray::fromHex("112233 18 01 61 02 07 00 6b 445566")));
        const QByteArray last(reinterpret_cast<const char *>(device->receivebuffer.data()) +
                                  25 * kBlockSize,
                              kBlockSize);
        QCOMPARE(hex(last), hex(blockbytes(7, 25)));
    }

    void repliesOfAnotherProgramOrUnaskedDoNotCount()
    {
        // Before each real answer a late reply of program 5 for the next
        // block comes in, and one for a block that does not exist.
        before = [](int, int, int block) {
            return blockreply(kModelMavrel, 1, 5, (block + 1) % kBlockCount, blockbytes(5, 9)) +
                   blockreply(kModelMavrel, 1, 0, 26, blockbytes(0, 9));
        };
        // Block 3 is never answered: the other program's block 3 must not
        // fill its place.
        answer = [](int, int, int block) { return block != 3; };
        ProgramReadBack read(*device, 0, connectreadtiming());
        QVERIFY(!read.run());
        QCOMPARE(int(device->blockreceived[3]), 0);
        for (int b = 0; b < kBlockCount; ++b) {
            if (b == 3)
                continue;
            const QByteArray got(reinterpret_cast<const char *>(device->receivebuffer.data()) +
                                     b * kBlockSize,
                                 kBlockSize);
            QCOMPARE(hex(got), hex(blockbytes(0, b)));
        }
        // After the read nothing is awaited: a late reply is not stored.
        device->blockreceived.fill(0);
        fx->ctrl.dataReceived(blockreply(kModelMavrel, 1, 0, 3, blockbytes(0, 3)));
        QCOMPARE(int(device->blockreceived[3]), 0);
    }

    void sweepAsksForMissingBlocksElevenTimesAtMost()
    {
        // Every 4th request goes unanswered; blocks 3, 7, ... are asked again
        // in order, the lowest missing first.
        answer = [](int n, int, int) { return n % 4 != 0; };
        ProgramReadBack read(*device, 0, connectreadtiming());
        QVERIFY(read.run());
        QCOMPARE(requestedblocks().mid(kBlockCount), (QList<int>{3, 7, 7, 11, 15, 19, 19, 23}));

        // A processor that answers nothing more: 26 requests and 11 again.
        fx->frames.clear();
        answer = [](int, int, int) { return false; };
        ProgramReadBack silent(*device, 0, connectreadtiming());
        QVERIFY(!silent.run());
        QCOMPARE(silent.requests(), kBlockCount + 11);
        QCOMPARE(requestedblocks().mid(kBlockCount), QList<int>(11, 0));
    }

    void cyclesAskAgainAfterATimeOutElevenTimesAtMost()
    {
        // Block 2 is answered at its 3rd request only. (A short time-out:
        // the behaviour does not depend on its length.)
        int asked2 = 0;
        answer = [&asked2](int, int, int block) { return block != 2 || ++asked2 == 3; };
        ProgramReadBack read(*device, 0, cyclereadtiming(100, 160));
        QVERIFY(read.run());
        QCOMPARE(requestedblocks().mid(0, 6), (QList<int>{0, 1, 2, 2, 2, 3}));
        QCOMPARE(read.requests(), kBlockCount + 2);

        // Block 1 never answers: 11 requests of it, then the read gives up
        // without asking for block 2.
        fx->frames.clear();
        answer = [](int, int, int block) { return block != 1; };
        ProgramReadBack never(*device, 0, cyclereadtiming(100, 160));
        QVERIFY(!never.run());
        QCOMPARE(requestedblocks(), (QList<int>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    }

    void abortOrOfflineEndsTheRead_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("window closed") << true;
        QTest::newRow("device went offline") << false;
    }

    void abortOrOfflineEndsTheRead()
    {
        QFETCH(bool, abort);
        QTimer::singleShot(200, this, [this, abort] {
            if (abort)
                abortoperation();
            else
                device->online = false;
        });
        ProgramReadBack read(*device, 0, connectreadtiming());
        QVERIFY(!read.run());
        const int sent = read.requests();
        QVERIFY2(sent > 0 && sent < kBlockCount, qPrintable(QString::number(sent)));
        QCOMPARE(int(requests().size()), sent);
    }
};

MAVREL_TEST_MAIN(TestProgramReadBack)
#include "tst_programreadback.moc"
