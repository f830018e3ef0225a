// The simulated processor seen from the line: frames written by hand into
// its pseudo-terminal, replies read back and compared with frames written
// by hand from the documented layouts.
#include "simprocess.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace
{

// The slave side of the simulator's pseudo-terminal, opened raw with plain
// POSIX calls (no serial-port class in between).
class Pty
{
public:
    explicit Pty(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return;
        termios tio{};
        ::tcgetattr(m_fd, &tio);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B38400);
        ::cfsetospeed(&tio, B38400);
        tio.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
    ~Pty()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }

    bool write(const QByteArray &bytes)
    {
        return ::write(m_fd, bytes.constData(), bytes.size()) == bytes.size();
    }

    // One read as soon as anything arrives (or empty after timeoutMs).
    QByteArray readOnce(int timeoutMs)
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return {};
        char buf[4096];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        return n > 0 ? QByteArray(buf, static_cast<int>(n)) : QByteArray();
    }

    // Reads until `count` bytes have come or timeoutMs has passed; the
    // number of reads it took goes to *reads.
    QByteArray readBytes(int count, int timeoutMs, int *reads = nullptr)
    {
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        int n = 0;
        while (out.size() < count && clock.elapsed() < timeoutMs) {
            const QByteArray got = readOnce(static_cast<int>(timeoutMs - clock.elapsed()));
            if (!got.isEmpty()) {
                out.append(got);
                ++n;
            }
        }
        if (reads)
            *reads = n;
        return out;
    }

    // Everything that arrives within ms.
    QByteArray drain(int ms) { return readBytes(1 << 20, ms); }

private:
    int m_fd = -1;
};

// A PC frame: 11 22 33, model, id, cmd, N, data, checksum, 44 55 66. The
// checksum (id + cmd + N + data) AND 0x7F is worked out here independently
// of the simulator's code.
QByteArray pcFrame(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &data)
{
    unsigned sum = id + cmd + static_cast<unsigned>(data.size());
    for (char c : data)
        sum += static_cast<uint8_t>(c);
    QByteArray f = QByteArray::fromHex("112233");
    f.append(char(model)).append(char(id)).append(char(cmd)).append(char(data.size()));
    f.append(data).append(char(sum & 0x7F)).append(QByteArray::fromHex("445566"));
    return f;
}

uint8_t replySum(const QByteArray &reply)
{
    // Sum over id, cmd, N and the data of a processor frame.
    unsigned sum = 0;
    for (int i = 4; i < reply.size() - 4; ++i)
        sum += static_cast<uint8_t>(reply.at(i));
    return sum & 0x7F;
}

QByteArray hexOf(const QByteArray &b)
{
    return b.toHex(' ');
}

#define COMPARE_BYTES(actual, expected) QCOMPARE(hexOf(actual), hexOf(expected))

// The first 64 bytes of the factory program: flag 01, the name "MEMORY" and
// 14 blanks, twelve gain records (mute 01, gain 400 = 90 01), then the first
// parametric record of IN-A (type 00, frequency 59 = 3b 00, gain 300 =
// 2c 01, Q index 26 = 1a) and the type byte 00 of its second record.
const QByteArray FactoryBlock0 =
    QByteArray::fromHex("01"
                        "4d454d4f5259"
                        "2020202020202020202020202020"
                        "019001019001019001019001019001019001019001019001019001019001019001019001"
                        "003b002c011a"
                        "00");

} // namespace

class TestSim : public QObject
{
    Q_OBJECT

    QByteArray request(SimProcess &sim, Pty &pty, const QByteArray &frame, int replyBytes)
    {
        Q_UNUSED(sim);
        if (!pty.write(frame))
            return {};
        return pty.readBytes(replyBytes, 2000);
    }

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void factoryBlockVectorIsWellFormed() { QCOMPARE(FactoryBlock0.size(), 64); }

    void printsSlavePathAndMakesLink()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("ttySIM"));
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--link"), link}), qPrintable(sim.errorString()));
        QVERIFY(sim.slavePath().startsWith(QLatin1String("/dev/pts/")));
        QCOMPARE(QFileInfo(link).symLinkTarget(), sim.slavePath());
        Pty pty(link);
        QVERIFY(pty.isOpen());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
        sim.stop();
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    void portCanBeClosedAndReopened()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        for (int i = 0; i < 3; ++i) {
            Pty pty(sim.slavePath());
            QVERIFY(pty.isOpen());
            QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
            COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
        }
        QVERIFY(sim.isRunning());
    }

    void findReply()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.isOpen());
        const QByteArray find = QByteArray::fromHex("1122331801010002445566");
        COMPARE_BYTES(request(sim, pty, find, 11), QByteArray::fromHex("4455661801010002112233"));
        // The log shows both frames, one line each, in order.
        QVERIFY(sim.waitForLogLines(2));
        const auto lines = sim.logLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines.at(0).sent);
        COMPARE_BYTES(lines.at(0).bytes, find);
        QVERIFY(lines.at(1).sent);
        COMPARE_BYTES(lines.at(1).bytes, QByteArray::fromHex("4455661801010002112233"));
    }

    void onlyTheAddressedProcessorAnswers()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--device"), QStringLiteral("MAVREL:1"),
                            QStringLiteral("--device"), QStringLiteral("TOSKEN:3"),
                            QStringLiteral("--device"), QStringLiteral("BRIMOL:32")}),
                 qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Probe a few addresses; only the hosted ones answer, each with its
        // own model code and ID (checksum 03 + 01 + 00 = 04, 20 + 01 = 21).
        QVERIFY(pty.write(pcFrame(0x18, 3, 0x01, {})));
        QVERIFY(pty.write(pcFrame(0x16, 1, 0x01, {})));
        QVERIFY(pty.write(pcFrame(0x16, 3, 0x01, {})));
        QVERIFY(pty.write(pcFrame(0x14, 32, 0x01, {})));
        const QByteArray got = pty.readBytes(22, 2000);
        COMPARE_BYTES(got, QByteArray::fromHex("4455661603010004112233"
                                               "4455661420010021112233"));
        QVERIFY(pty.drain(200).isEmpty());
    }

    void badFramesAreNotAnswered_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("bad checksum") << QByteArray::fromHex("1122331801010003445566");
        QTest::newRow("bad end marker") << QByteArray::fromHex("1122331801010002445567");
        QTest::newRow("short find")
            << QByteArray::fromHex("1122331801010102ff") + QByteArray::fromHex("445566");
        QTest::newRow("unknown command") << pcFrame(0x18, 1, 0x7e, {});
        QTest::newRow("wrong N for gain") << pcFrame(0x18, 1, 0x50, QByteArray::fromHex("100090"));
        QTest::newRow("channel code 04") << pcFrame(0x18, 1, 0x50, QByteArray::fromHex("04009001"));
        QTest::newRow("block 26") << pcFrame(0x18, 1, 0x61, QByteArray::fromHex("001a"));
        QTest::newRow("program 41") << pcFrame(0x18, 1, 0x61, QByteArray::fromHex("2900"));
        QTest::newRow("read name 0") << pcFrame(0x18, 1, 0x64, QByteArray::fromHex("00"));
        QTest::newRow("crossover of an input")
            << pcFrame(0x18, 1, 0x23, QByteArray::fromHex("0300064800"));
    }

    void badFramesAreNotAnswered()
    {
        QFETCH(QByteArray, frame);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(frame));
        QVERIFY(pty.drain(250).isEmpty());
        // The line still works afterwards.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
    }

    void junkBeforeAFrameIsSkipped()
    {
        // The junk holds a false start (11 22 33 18 ...) whose length byte
        // would claim 51 data bytes; the real frame behind it is answered.
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(QByteArray::fromHex("00112211223318") + pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
    }

    void connectReplyLayout()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--device"), QStringLiteral("TOSKEN:5")}),
                 qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray reply = request(sim, pty, pcFrame(0x16, 5, 0x02, {}), 18);
        QCOMPARE(reply.size(), 18); // 11 + N
        COMPARE_BYTES(reply.left(7), QByteArray::fromHex("44556616050207"));
        COMPARE_BYTES(reply.right(3), QByteArray::fromHex("112233"));
        QCOMPARE(uint8_t(reply.at(14)), replySum(reply));
        // Status: lock state 0, project lock 0, restart count 0, no program.
        COMPARE_BYTES(reply.mid(8, 5), QByteArray::fromHex("0000000000"));

        // Disconnect: N = 0.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x16, 5, 0x03, {}), 11),
                      QByteArray::fromHex("4455661605030008112233"));
    }

    void readBlockZeroIsFactoryImage()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray reply =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0000")), 77);
        QCOMPARE(reply.size(), 77); // 11 + 66
        COMPARE_BYTES(reply.left(9), QByteArray::fromHex("445566180161420000"));
        COMPARE_BYTES(reply.mid(9, 64), FactoryBlock0);
        // 01 + 61 + 42 + the block's bytes = 0x0b98, AND 7f = 18.
        COMPARE_BYTES(reply.right(4), QByteArray::fromHex("18112233"));
    }

    void readBlockOfStoredProgram()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Last block of preset 40: link masks at 1621..1632 are bytes
        // 21..32 of block 25; the rest after them is zero.
        const QByteArray reply =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("2819")), 77);
        QCOMPARE(reply.size(), 77);
        COMPARE_BYTES(reply.mid(7, 2), QByteArray::fromHex("2819"));
        COMPARE_BYTES(reply.mid(9 + 21, 12), QByteArray::fromHex("010204080102040810204080"));
        COMPARE_BYTES(reply.mid(9 + 33, 31), QByteArray(31, '\0'));
    }

    void editShowsAtImageOffset_data()
    {
        QTest::addColumn<QByteArray>("edit");  // cmd, data of the request
        QTest::addColumn<int>("offset");       // where it lands in the image
        QTest::addColumn<QByteArray>("bytes"); // what lands there

        // Gain of OUT3 (channel 6): 21 + 3 * 6 = 39.
        QTest::newRow("gain OUT3") << QByteArray::fromHex("50"
                                                          "12002c01")
                                   << 39 << QByteArray::fromHex("002c01");
        // Parametric band 3 of IN-B: 57 + 54 + 18 = 129.
        QTest::newRow("peq IN-B band 3") << QByteArray::fromHex("20"
                                                                "0103"
                                                                "02"
                                                                "2c01"
                                                                "5e01"
                                                                "1e")
                                         << 129 << QByteArray::fromHex("022c015e011e");
        // Graphic band 30 of OUT8 (channel 11): 705 + 682 + 60 = 1447.
        QTest::newRow("geq OUT8 band 30") << QByteArray::fromHex("21"
                                                                 "171e"
                                                                 "c281")
                                          << 1447 << QByteArray::fromHex("c281");
        // Bypass of IN-D: 1449 + 3 = 1452.
        QTest::newRow("bypass IN-D") << QByteArray::fromHex("22"
                                                            "0311")
                                     << 1452 << QByteArray::fromHex("11");
        // Low-pass of OUT3: 1461 + 12 + 3 = 1476.
        QTest::newRow("crossover OUT3 low-pass") << QByteArray::fromHex("23"
                                                                        "1201"
                                                                        "0a"
                                                                        "2001")
                                                 << 1476 << QByteArray::fromHex("0a2001");
        // High-pass of OUT8: 1461 + 42 = 1503.
        QTest::newRow("crossover OUT8 high-pass") << QByteArray::fromHex("23"
                                                                         "1700"
                                                                         "03"
                                                                         "5000")
                                                  << 1503 << QByteArray::fromHex("035000");
        // Limiter of OUT1 (channel 4): 1561 + 20 = 1581.
        QTest::newRow("limiter OUT1") << QByteArray::fromHex("30"
                                                             "10"
                                                             "0340050a02")
                                      << 1581 << QByteArray::fromHex("0340050a02");
        // Delay of IN-A: 1509.
        QTest::newRow("delay IN-A") << QByteArray::fromHex("51"
                                                           "00341281")
                                    << 1509 << QByteArray::fromHex("341281");
        // Limit-on of OUT8: 1545 + 7 = 1552.
        QTest::newRow("limit-on OUT8") << QByteArray::fromHex("52"
                                                              "1701")
                                       << 1552 << QByteArray::fromHex("01");
        // Routing of OUT4: 1553 + 3 = 1556.
        QTest::newRow("routing OUT4") << QByteArray::fromHex("53"
                                                             "130a")
                                      << 1556 << QByteArray::fromHex("0a");
        // Link masks: 1621.
        QTest::newRow("link") << QByteArray::fromHex("54"
                                                     "030308080303030310204080")
                              << 1621 << QByteArray::fromHex("030308080303030310204080");
    }

    void editShowsAtImageOffset()
    {
        QFETCH(QByteArray, edit);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const uint8_t cmd = static_cast<uint8_t>(edit.at(0));
        const QByteArray ack = request(sim, pty, pcFrame(0x18, 1, cmd, edit.mid(1)), 11);
        QCOMPARE(ack.size(), 11);
        QCOMPARE(uint8_t(ack.at(5)), cmd);

        const int block = offset / 64;
        const QByteArray reply =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("00") + char(block)), 77);
        QCOMPARE(reply.size(), 77);
        QCOMPARE(uint8_t(reply.at(reply.size() - 4)), replySum(reply));
        const int at = 9 + offset % 64;
        QVERIFY(at + bytes.size() <= 73);
        COMPARE_BYTES(reply.mid(at, bytes.size()), bytes);
    }

    void deviceLockTakesOnlyTheRightPassword()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray secret = QByteArray("abc").leftJustified(8, ' ');
        const QByteArray wrong = QByteArray("abd").leftJustified(8, ' ');
        auto lockReply = [&](uint8_t mode, const QByteArray &password) {
            return request(sim, pty, pcFrame(0x18, 1, 0x10, char(mode) + password), 12);
        };
        // Verdict 01 accepted, 00 refused; sum 01 + 10 + 01 + verdict.
        const QByteArray accepted = QByteArray::fromHex("445566180110010113112233");
        const QByteArray refused = QByteArray::fromHex("445566180110010012112233");

        COMPARE_BYTES(lockReply(0x82, secret), accepted);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(2));
        // Locked: a second lock is refused, so is an unlock with a wrong one.
        COMPARE_BYTES(lockReply(0x81, secret), refused);
        COMPARE_BYTES(lockReply(0x00, wrong), refused);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(2));
        COMPARE_BYTES(lockReply(0x00, secret), accepted);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(0));
        // Unlocked: nothing to unlock; an unknown mode is refused.
        COMPARE_BYTES(lockReply(0x00, secret), refused);
        COMPARE_BYTES(lockReply(0x85, secret), refused);

        // The log never shows the password bytes.
        QVERIFY(sim.waitForLogLines(18));
        QVERIFY(!sim.logText().contains(QLatin1String(secret.toHex(' '))));
        const auto first = sim.logLines().at(0);
        QVERIFY(first.masked);
        COMPARE_BYTES(first.bytes.mid(8, 8), QByteArray(8, '\0'));
    }

    void projectLockKeepsRestartCount()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray secret("12345678");
        auto lock = [&](uint8_t mode, const QByteArray &password, int count) {
            QByteArray data = char(mode) + password;
            data.append(char(count & 0xFF)).append(char(count >> 8));
            return request(sim, pty, pcFrame(0x18, 1, 0x12, data), 12).mid(7, 1);
        };
        QCOMPARE(lock(0x01, secret, 300), QByteArray::fromHex("01"));
        // Status: project lock 1, restart count 300 = 2c 01.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).mid(9, 3),
                      QByteArray::fromHex("012c01"));
        QCOMPARE(lock(0x00, "87654321", 0), QByteArray::fromHex("00"));
        QCOMPARE(lock(0x00, secret, 0), QByteArray::fromHex("01"));
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).mid(9, 3),
                      QByteArray::fromHex("000000"));
    }

    void programsStoreRecallNameDelete()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        auto name = [&](int p) {
            return request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray(1, char(p))), 33);
        };
        const QByteArray blanks(20, ' ');
        // User program 7 is empty, preset 31 exists.
        COMPARE_BYTES(name(7).mid(7, 22), QByteArray::fromHex("0700") + blanks);
        COMPARE_BYTES(name(31).mid(7, 22),
                      QByteArray::fromHex("1f01") + QByteArray("PRESET 01").leftJustified(20, ' '));
        // A recall of an empty program is not answered.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x62, QByteArray::fromHex("07"))));
        QVERIFY(pty.drain(250).isEmpty());

        // Edit the gain of IN-A, store as 7 "LIVE", edit again, recall 7.
        const QByteArray liveName = QByteArray("LIVE").leftJustified(20, ' ');
        QCOMPARE(
            request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("00002c01")), 11).size(),
            11);
        const QByteArray stored =
            request(sim, pty, pcFrame(0x18, 1, 0x63, QByteArray::fromHex("07") + liveName), 12);
        QCOMPARE(uint8_t(stored.at(5)), uint8_t(0x63));
        const QByteArray named = name(7);
        QCOMPARE(named.size(), 33); // 11 + 22
        COMPARE_BYTES(named.mid(7, 22), QByteArray::fromHex("0701") + liveName);
        QCOMPARE(uint8_t(named.at(29)), replySum(named));
        request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("0001ff00")), 11);
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x62, QByteArray::fromHex("07")), 12).size(),
                 12);
        // The working program is program 7 again: its name and IN-A's gain.
        const QByteArray block0 =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0000")), 77);
        COMPARE_BYTES(block0.mid(9 + 1, 20), liveName);
        COMPARE_BYTES(block0.mid(9 + 21, 3), QByteArray::fromHex("002c01"));
        // The status names the running program.
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(12)), uint8_t(7));

        // Delete 7: its name is gone.
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x66, QByteArray::fromHex("07")), 12).size(),
                 12);
        COMPARE_BYTES(name(7).mid(7, 22), QByteArray::fromHex("0700") + blanks);
    }

    void writeBlocksMakeAProgram()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Block 0 of program 12 with the name "FROM PC" and flag 01.
        QByteArray block = FactoryBlock0;
        block.replace(1, 20, QByteArray("FROM PC").leftJustified(20, ' '));
        const QByteArray ack =
            request(sim, pty, pcFrame(0x18, 1, 0x60, QByteArray::fromHex("0c00") + block), 13);
        // Reply: program and block; sum 01 + 60 + 02 + 0c + 00 = 6f.
        COMPARE_BYTES(ack, QByteArray::fromHex("44556618016002"
                                               "0c00"
                                               "6f112233"));
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0c00")), 77).mid(9, 64),
            block);
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray::fromHex("0c")), 33).mid(7, 22),
            QByteArray::fromHex("0c01") + QByteArray("FROM PC").leftJustified(20, ' '));
    }

    void resetClearsUserPrograms()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray name = QByteArray("X").leftJustified(20, ' ');
        request(sim, pty, pcFrame(0x18, 1, 0x63, QByteArray::fromHex("03") + name), 12);
        request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("10000000")), 11);
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x65, {}), 11),
                      QByteArray::fromHex("4455661801650066112233"));
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray::fromHex("03")), 33).mid(7, 2),
            QByteArray::fromHex("0300"));
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0000")), 77).mid(9, 64),
            FactoryBlock0);
    }

    void copyChannel()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // OUT1's limiter and crossover edited, then OUT1 copied onto OUT2.
        request(sim, pty, pcFrame(0x18, 1, 0x30, QByteArray::fromHex("100340050a02")), 11);
        request(sim, pty, pcFrame(0x18, 1, 0x23, QByteArray::fromHex("1000035000")), 11);
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x55, QByteArray::fromHex("1011")), 11).size(),
                 11);
        // Limiter of OUT2 at 1561 + 25 = 1586 (block 24, offset 50); its
        // crossover at 1461 + 6 = 1467 (block 22, offset 59).
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0018")), 77)
                          .mid(9 + 50, 5),
                      QByteArray::fromHex("0340050a02"));
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0016")), 77)
                          .mid(9 + 59, 3),
                      QByteArray::fromHex("035000"));
        // An input is not copied onto an output.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x55, QByteArray::fromHex("0010"))));
        QVERIFY(pty.drain(250).isEmpty());
    }

    void logoSlicesAreAcknowledged()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        for (int slice = 0; slice <= 10; ++slice) {
            const QByteArray reply = request(
                sim, pty, pcFrame(0x18, 1, 0x13, char(slice) + QByteArray(48, char(0xa5))), 12);
            QCOMPARE(reply.size(), 12);
            QCOMPARE(uint8_t(reply.at(5)), uint8_t(0x13));
            QCOMPARE(int(reply.at(7)), slice);
            QCOMPARE(uint8_t(reply.at(8)), replySum(reply));
        }
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x13, char(11) + QByteArray(48, '\0'))));
        QVERIFY(pty.drain(250).isEmpty());
    }

    void metersChangeAndMutedChannelsAreDark()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Unmute IN-A; the factory program mutes every channel.
        request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("00009001")), 11);
        QSet<int> seen;
        for (int i = 0; i < 4; ++i) {
            const QByteArray reply = request(sim, pty, pcFrame(0x18, 1, 0x56, {}), 23);
            QCOMPARE(reply.size(), 23); // 11 + 12
            QCOMPARE(uint8_t(reply.at(6)), uint8_t(12));
            QCOMPARE(uint8_t(reply.at(19)), replySum(reply));
            QVERIFY(uint8_t(reply.at(7)) <= 60);
            seen.insert(reply.at(7));
            COMPARE_BYTES(reply.mid(8, 11), QByteArray(11, '\0'));
        }
        QVERIFY2(seen.size() > 1, "the level of IN-A never changed");
    }

    void faultSilent()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--silent")}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        QVERIFY(pty.drain(300).isEmpty());
        // It still received and logged the frame.
        QVERIFY(sim.waitForLogLines(1));
        COMPARE_BYTES(sim.received().value(0), pcFrame(0x18, 1, 0x01, {}));
        QVERIFY(sim.sent().isEmpty());
    }

    void faultDropEvery()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--drop-every"), QStringLiteral("3")}),
                 qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QList<int> answered;
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
            if (pty.readBytes(11, 300).size() == 11)
                answered << i;
        }
        QCOMPARE(answered, (QList<int>{1, 2, 4, 5, 7}));
    }

    void faultSplitReplies()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--split-replies")}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        int reads = 0;
        COMPARE_BYTES(pty.readBytes(11, 2000, &reads),
                      QByteArray::fromHex("4455661801010002112233"));
        QVERIFY2(reads >= 2, "the reply came in one piece");
    }

    void faultMergeReplies()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--merge-replies")}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        // The first reply is held back ...
        QVERIFY(pty.readOnce(60).isEmpty());
        // ... and goes out with the next one, in one write.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x03, {})));
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x50, QByteArray::fromHex("00019001"))));
        COMPARE_BYTES(pty.readOnce(2000), QByteArray::fromHex("4455661801010002112233"
                                                              "4455661801030004112233"
                                                              "4455661801500051112233"));
        // A lone reply still comes, late.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
    }

    void baudPacingKeepsTheRate()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--baud-pacing")}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Four block replies, 308 bytes: at 3840 bytes a second they take at
        // least 80 ms on the line. Only the lower bound is checked.
        QElapsedTimer clock;
        clock.start();
        for (int b = 0; b < 4; ++b)
            QVERIFY(pty.write(pcFrame(0x18, 1, 0x61, QByteArray::fromHex("00") + char(b))));
        const QByteArray got = pty.readBytes(4 * 77, 5000);
        QCOMPARE(got.size(), 4 * 77);
        QVERIFY2(clock.elapsed() >= 75, qPrintable(QString::number(clock.elapsed())));
    }

    void muteReport()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--mute-report-every"), QStringLiteral("50")}),
                 qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Twelve mute bytes 01 (the factory program mutes every channel);
        // sum 01 + 57 + 0c + 12 = 70.
        COMPARE_BYTES(pty.readBytes(23, 2000).left(23),
                      QByteArray::fromHex("44556618015"
                                          "70c"
                                          "010101010101010101010101"
                                          "70112233"));
        // After unmuting IN-C the report says so.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x50, QByteArray::fromHex("02009001"))));
        const QByteArray expected = QByteArray::fromHex("4455661801570c"
                                                        "010100010101010101010101"
                                                        "6f112233");
        QVERIFY(QTest::qWaitFor([&] { return pty.drain(120).contains(expected); }, 3000));
    }
};

MAVREL_TEST_MAIN(TestSim)
#include "tst_sim.moc"
