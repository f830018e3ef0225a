// The simulated processor seen from the line: frames written by hand into
// its pseudo-terminal, replies read back and compared with frames written
// by hand from the documented layouts.
#include "appfixture.h"
#include "simprocess.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QProcess>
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
    // Opens the slave without making it the controlling terminal and in non-blocking mode, so a
    // read with nothing waiting returns at once and all waiting is done by poll in readOnce; if
    // open fails, m_fd stays negative and every later call sees isOpen() false.
    explicit Pty(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return;
        // cfmakeraw turns off line editing, echo and character translation, so every byte value of
        // a frame passes as written and nothing is echoed back to the simulator; the speed is
        // 38400 baud, which gives the 3840 bytes a second that baudPacingKeepsTheRate works from.
        termios tio{};
        ::tcgetattr(m_fd, &tio);
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B38400);
        ::cfsetospeed(&tio, B38400);
        // CLOCAL makes the line ignore modem control lines and CREAD lets it receive; cfmakeraw
        // does not set either.
        tio.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(m_fd, TCSANOW, &tio);
    }
    // Closing the descriptor ends this side of the line, so each Pty in portCanBeClosedAndReopened
    // closes when it leaves the loop body and the next one opens the same slave again.
    ~Pty()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // True only when one call took the whole frame; in non-blocking mode a full buffer gives a
    // short count or -1, and both are reported as false.
    bool write(const QByteArray &bytes)
    {
        return ::write(m_fd, bytes.constData(), bytes.size()) == bytes.size();
    }

    // One read as soon as anything arrives (or empty after timeoutMs).
    QByteArray readOnce(int timeoutMs)
    {
        // poll returns 0 on timeout and -1 on error; both give an empty result, the same as
        // nothing arriving.
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return {};
        char buf[4096];
        // One read takes whatever is buffered, up to 4096 bytes, so the result may hold several
        // frames or part of one; a return of 0 (end of file) or -1 also gives an empty result.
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
        // The loop ends once at least count bytes are in, but one read can overshoot, so callers
        // that expect exactly one frame either cut with left() or compare the whole result;
        // muteReport trims to 23 because a following report can arrive in the same read.
        while (out.size() < count && clock.elapsed() < timeoutMs) {
            // Each wait gets only the time still left, so the whole call stays within about
            // timeoutMs rather than timeoutMs for each read.
            const QByteArray got = readOnce(static_cast<int>(timeoutMs - clock.elapsed()));
            if (!got.isEmpty()) {
                out.append(got);
                // Only reads that brought bytes are counted, which lets faultSplitReplies tell a
                // reply that came in two or more pieces from one that came whole.
                ++n;
            }
        }
        if (reads)
            *reads = n;
        return out;
    }

    // Everything that arrives within ms.
    QByteArray drain(int ms) { return readBytes(1 << 20, ms); }

    // One processor frame, cut by its N byte (11 + N bytes); bytes of a
    // following frame are kept for the next call. Empty after timeoutMs.
    QByteArray readFrame(int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            // Seven bytes hold the marker 44 55 66, model, ID, command and N, so once N at index 6
            // is known the frame length is fixed: a find reply (N 00) is 11 bytes, a block reply
            // (N 42 = 66) is 77.
            if (m_pending.size() >= 7) {
                const int length = 11 + static_cast<uint8_t>(m_pending.at(6));
                if (m_pending.size() >= length) {
                    // Only the first whole frame is cut; the bytes after it stay in m_pending, so
                    // two replies that came in one read come back as two calls.
                    const QByteArray frame = m_pending.left(length);
                    m_pending.remove(0, length);
                    return frame;
                }
            }
            // Buffered frames are checked before the clock, so a frame already in m_pending is
            // returned even when the time is used up.
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                return {};
            // An empty readOnce after a timeout appends nothing, and the next pass sees no time
            // left and returns empty.
            m_pending.append(readOnce(static_cast<int>(left)));
        }
    }

    // True when nothing (not even part of a frame) comes within ms.
    bool quietFor(int ms) { return m_pending.isEmpty() && drain(ms).isEmpty(); }

private:
    // -1 stands for "not open"; the destructor and isOpen() both test for it.
    int m_fd = -1;
    QByteArray m_pending; // read by readFrame, not yet returned
};

// A PC frame: 11 22 33, model, id, cmd, N, data, checksum, 44 55 66. The
// checksum (id + cmd + N + data) AND 0x7F is worked out here independently
// of the simulator's code.
QByteArray pcFrame(uint8_t model, uint8_t id, uint8_t cmd, const QByteArray &data)
{
    // Model and markers are left out of the sum. For a find to MAVREL 1 the sum is 01 + 01 + 00 =
    // 02, giving 11 22 33 18 01 01 00 02 44 55 66, the same frame findReply writes out by hand.
    unsigned sum = id + cmd + static_cast<unsigned>(data.size());
    for (char c : data)
        sum += static_cast<uint8_t>(c);
    QByteArray f = QByteArray::fromHex("112233");
    // N is the data length in a single byte; the longest data sent here is a write block's 66
    // bytes (program, block and 64 image bytes).
    f.append(char(model)).append(char(id)).append(char(cmd)).append(char(data.size()));
    // Masking with 0x7F keeps the checksum below 0x80; the split write in
    // splitWriteBlockWithAFrameInItsData sums to 0x3a6 and so ends with 0x26.
    f.append(data).append(char(sum & 0x7F)).append(QByteArray::fromHex("445566"));
    return f;
}

uint8_t replySum(const QByteArray &reply)
{
    // Sum over id, cmd, N and the data of a processor frame.
    unsigned sum = 0;
    // Index 4 is the ID, and the loop stops before the last four bytes (checksum and 11 22 33), so
    // an 11-byte find reply sums bytes 4 to 6: 01 + 01 + 00 = 02; a 77-byte block reply sums
    // indices 4 to 72.
    for (int i = 4; i < reply.size() - 4; ++i)
        sum += static_cast<uint8_t>(reply.at(i));
    return sum & 0x7F;
}

// Byte arrays go through mavreltest::hex so that COMPARE_BYTES compares text and a failing
// comparison prints both sides as readable hex.
QString hexOf(const QByteArray &b)
{
    return mavreltest::hex(b);
}

// QCOMPARE on the hex strings reports the first differing position in readable form rather than
// raw bytes.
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

// Requests to MAVREL 1, written from the command table.
QByteArray findRequest()
{
    // Find, connect and disconnect carry no data, so N is 00 and the checksum is ID + command
    // alone, for example 01 + 02 = 03 for connect.
    return pcFrame(0x18, 1, 0x01, {});
}
QByteArray connectRequest()
{
    return pcFrame(0x18, 1, 0x02, {});
}
QByteArray disconnectRequest()
{
    return pcFrame(0x18, 1, 0x03, {});
}
// Data is the program number then the block number; the reply is 77 bytes and starts as
// blockReplyHead(program, block).
QByteArray readBlockRequest(int program, int block)
{
    return pcFrame(0x18, 1, 0x61, QByteArray(1, char(program)) + char(block));
}
// Data is program, block and the 64 image bytes, N 0x42; the acknowledgement is 13 bytes and
// carries program and block.
QByteArray writeBlockRequest(int program, int block, const QByteArray &bytes)
{
    return pcFrame(0x18, 1, 0x60, QByteArray(1, char(program)) + char(block) + bytes);
}
QByteArray readNameRequest(int program)
{
    return pcFrame(0x18, 1, 0x64, QByteArray(1, char(program)));
}
QByteArray storeRequest(int program, const QByteArray &name)
{
    // The name is padded with blanks to 20 bytes, the width name replies use; "LIVE" is sent as
    // LIVE and 16 blanks.
    return pcFrame(0x18, 1, 0x63, QByteArray(1, char(program)) + name.leftJustified(20, ' '));
}
QByteArray recallRequest(int program)
{
    return pcFrame(0x18, 1, 0x62, QByteArray(1, char(program)));
}
QByteArray deleteRequest(int program)
{
    return pcFrame(0x18, 1, 0x66, QByteArray(1, char(program)));
}
QByteArray logoRequest(int slice)
{
    // The slice number is followed by 48 image bytes; logoSlicesAreAcknowledged shows that slices
    // 0 to 10 are answered and 11 is not.
    return pcFrame(0x18, 1, 0x13, QByteArray(1, char(slice)) + QByteArray(48, char(0x3c)));
}

// The start of a block reply of MAVREL 1: header, N = 0x42, program, block.
QByteArray blockReplyHead(int program, int block)
{
    // Marker, model 18, ID 01, command 61 and N 42, then program and block: the first 9 bytes of a
    // block reply, enough to check which block came back without its 64 data bytes.
    return QByteArray::fromHex("44556618016142") + char(program) + char(block);
}

// A name reply of MAVREL 1: header, N = 0x16, then `head` (program number and
// exists flag), the 20-byte name and `tail` (checksum and end marker).
QByteArray nameReply(const char *head, const QByteArray &name, const char *tail)
{
    // head and tail are hex text while name is raw text; an empty name becomes 20 blanks, so
    // nameReply("0300", "", "7e112233") is the reply for an empty program 3.
    return QByteArray::fromHex("44556618016416") + QByteArray::fromHex(head) +
           name.leftJustified(20, ' ') + QByteArray::fromHex(tail);
}

// N 00 and checksum 01 + 01 + 00 = 02.
const QByteArray FindReply = QByteArray::fromHex("4455661801010002112233");
// Status: 01, lock state 0, project lock 0, restart count 0, program 0, 00;
// sum 01 + 02 + 07 + 01 = 0b.
const QByteArray ConnectReply = QByteArray::fromHex("44556618010207"
                                                    "01000000000000"
                                                    "0b112233");
// Names: sums worked out over 01 + 64 + 16 + number + flag + the 20 bytes.
const QByteArray Name31Reply = nameReply("1f01", "PRESET 01", "4f112233");
// Against Name31Reply the number grows by 2 (1f to 21) and the name's last digit by 2 ('1' to
// '3'), so the checksum grows by 4, from 4f to 53.
const QByteArray Name33Reply = nameReply("2101", "PRESET 03", "53112233");

} // namespace

// Each test starts its own simulator and opens its own Pty, so no program, lock or fault setting
// carries from one test to the next.
class TestSim : public QObject
{
    Q_OBJECT

    QByteArray request(SimProcess &sim, Pty &pty, const QByteArray &frame, int replyBytes)
    {
        // replyBytes is the full reply length; a late or short reply comes back shorter after 2000
        // ms, and the callers' size or byte comparisons catch that; a failed write gives an empty
        // result.
        Q_UNUSED(sim);
        if (!pty.write(frame))
            return {};
        return pty.readBytes(replyBytes, 2000);
    }

private slots:
    // Runs before every test function, so a warning raised during any test makes it fail.
    void init() { mavreltest::failOnWarnings(); }

    // 1 flag byte, 6 name letters, 14 blanks, 12 gain records of 3 bytes, a 6-byte parametric
    // record and 1 type byte add up to 64; the same layout puts gain records at 21 and parametric
    // records at 57 in editShowsAtImageOffset.
    void factoryBlockVectorIsWellFormed() { QCOMPARE(FactoryBlock0.size(), 64); }

    void printsSlavePathAndMakesLink()
    {
        // The link lives in a temporary directory, so it is removed with the directory even if the
        // simulator leaves it behind.
        QTemporaryDir dir;
        const QString link = dir.filePath(QStringLiteral("ttySIM"));
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--link"), link}), qPrintable(sim.errorString()));
        // The simulator's line is a pseudo-terminal whose slave path lies under /dev/pts/.
        QVERIFY(sim.slavePath().startsWith(QLatin1String("/dev/pts/")));
        QCOMPARE(QFileInfo(link).symLinkTarget(), sim.slavePath());
        // Opening through the link rather than the slave path shows that the link leads to a
        // working line.
        Pty pty(link);
        QVERIFY(pty.isOpen());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
        sim.stop();
        // After stop the link must be gone, so a later run never finds a link to a closed
        // terminal.
        QVERIFY(!QFileInfo(link).isSymLink());
    }

    // Three open, find, close cycles on the same slave; every find is answered and the process is
    // still running, so closing the slave does not end the simulator.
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
        // Written out by hand, this is the same frame pcFrame(0x18, 1, 0x01, {}) builds.
        const QByteArray find = QByteArray::fromHex("1122331801010002445566");
        COMPARE_BYTES(request(sim, pty, find, 11), QByteArray::fromHex("4455661801010002112233"));
        // The log shows both frames, one line each, in order.
        QVERIFY(sim.waitForLogLines(2));
        // Log lines come in the order the frames passed the line; sent is false for a frame
        // received from the line and true for a reply.
        const auto lines = sim.logLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(!lines.at(0).sent);
        COMPARE_BYTES(lines.at(0).bytes, find);
        QVERIFY(lines.at(1).sent);
        COMPARE_BYTES(lines.at(1).bytes, QByteArray::fromHex("4455661801010002112233"));
    }

    // Three processors share one line: MAVREL ID 1, TOSKEN ID 3 and BRIMOL ID 32 (model 14 in the
    // frames below).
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
        // Neither MAVREL ID 3 above nor TOSKEN ID 1 is hosted, so of the four probes only TOSKEN 3
        // and model 14 ID 32 are answered.
        QVERIFY(pty.write(pcFrame(0x16, 1, 0x01, {})));
        QVERIFY(pty.write(pcFrame(0x16, 3, 0x01, {})));
        QVERIFY(pty.write(pcFrame(0x14, 32, 0x01, {})));
        // Two 11-byte find replies, in the order of the probes.
        const QByteArray got = pty.readBytes(22, 2000);
        COMPARE_BYTES(got, QByteArray::fromHex("4455661603010004112233"
                                               "4455661420010021112233"));
        // 200 ms of silence after the two replies shows that no unhosted address answered late.
        QVERIFY(pty.drain(200).isEmpty());
    }

    // Framing faults (checksum 03 where 01 + 01 + 00 gives 02, end marker 67), an unknown command
    // 7e, and well-formed frames whose data is out of range: a gain with 3 data bytes, channel
    // code 04, block 1a = 26 when blocks run 0 to 25, program 29 = 41, the name of program 0 and a
    // crossover for input channel 03.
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

    // Each bad frame gets 250 ms of silence, then a find on the same line must still be answered,
    // so a rejected frame leaves the receiver able to take the next one.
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
        // would claim 51 data bytes; once the line has been silent for
        // 100 ms it is given up and the real frame behind it is answered.
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // The false start's ID, command and N are taken from the real frame's 11 22 33, so its N
        // is 0x33 = 51; the 2000 ms wait leaves room for the 100 ms of silence before the
        // simulator gives that start up.
        QVERIFY(pty.write(QByteArray::fromHex("00112211223318") + pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(11, 2000), QByteArray::fromHex("4455661801010002112233"));
    }

    // TOSKEN ID 5 checks that the layout holds for a processor other than MAVREL 1: 18 bytes, N 7,
    // checksum at index 14.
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
        // Index 14 is the checksum, worked out independently over ID, command, N and the seven
        // status bytes.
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
        // Block 0 of the working program 0 on a fresh start is the factory block, byte for byte.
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
        // Each row's first byte is the edit command and the rest its data; the test sends it, then
        // reads back the block holding the offset.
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

    // An edit changes the working program's image: the edit must be acknowledged with its own
    // command, then a read of program 0 must show the edited bytes at the row's offset.
    void editShowsAtImageOffset()
    {
        QFETCH(QByteArray, edit);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // The command comes from the row's first byte so that one test body covers every edit
        // command.
        const uint8_t cmd = static_cast<uint8_t>(edit.at(0));
        const QByteArray ack = request(sim, pty, pcFrame(0x18, 1, cmd, edit.mid(1)), 11);
        QCOMPARE(ack.size(), 11);
        // Index 5 of an acknowledgement echoes the command it answers.
        QCOMPARE(uint8_t(ack.at(5)), cmd);

        // With 64 bytes a block, the offset's block is offset / 64 and its place within the block
        // offset % 64.
        const int block = offset / 64;
        const QByteArray reply =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("00") + char(block)), 77);
        QCOMPARE(reply.size(), 77);
        // Index size - 4 (73 here) holds the checksum, so the whole block reply is checked, not
        // just the edited bytes.
        QCOMPARE(uint8_t(reply.at(reply.size() - 4)), replySum(reply));
        const int at = 9 + offset % 64;
        // Reply data runs from index 9 to 72, so a row whose field crossed into the next block
        // would need two reads; this keeps rows to fields inside one block.
        QVERIFY(at + bytes.size() <= 73);
        COMPARE_BYTES(reply.mid(at, bytes.size()), bytes);
    }

    void deviceLockTakesOnlyTheRightPassword()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Passwords are 8 bytes, blank padded; "abd" differs from "abc" in one letter only.
        const QByteArray secret = QByteArray("abc").leftJustified(8, ' ');
        const QByteArray wrong = QByteArray("abd").leftJustified(8, ' ');
        auto lockReply = [&](uint8_t mode, const QByteArray &password) {
            // Data is mode then password; the 12-byte reply has N 1 and the verdict at index 7.
            return request(sim, pty, pcFrame(0x18, 1, 0x10, char(mode) + password), 12);
        };
        // Verdict 01 accepted, 00 refused; sum 01 + 10 + 01 + verdict.
        const QByteArray accepted = QByteArray::fromHex("445566180110010113112233");
        const QByteArray refused = QByteArray::fromHex("445566180110010012112233");

        // Mode 82 locks, and the connect status at index 8 then reports lock state 2.
        COMPARE_BYTES(lockReply(0x82, secret), accepted);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(2));
        // Locked: a second lock is refused, so is an unlock with a wrong one.
        COMPARE_BYTES(lockReply(0x81, secret), refused);
        // Mode 00 unlocks; a wrong password leaves the lock state at 2.
        COMPARE_BYTES(lockReply(0x00, wrong), refused);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(2));
        COMPARE_BYTES(lockReply(0x00, secret), accepted);
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(8)), uint8_t(0));
        // Unlocked: nothing to unlock; an unknown mode is refused.
        COMPARE_BYTES(lockReply(0x00, secret), refused);
        // Mode 85 is not a lock mode and is refused even with the right password.
        COMPARE_BYTES(lockReply(0x85, secret), refused);

        // The log never shows the password bytes.
        QVERIFY(sim.waitForLogLines(18));
        // Looks for the password's spaced hex form anywhere in the log text.
        QVERIFY(!sim.logText().contains(QLatin1String(secret.toHex(' '))));
        const auto first = sim.logLines().at(0);
        QVERIFY(first.masked);
        // In a received lock frame the password takes bytes 8 to 15, after the 7-byte header and
        // the mode byte; the log shows them as zeros.
        COMPARE_BYTES(first.bytes.mid(8, 8), QByteArray(8, '\0'));
    }

    void projectLockKeepsRestartCount()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray secret("12345678");
        // Data is mode, an 8-byte password, then the restart count low byte first (300 becomes 2c
        // 01), N 11; the verdict is byte 7 of the reply.
        auto lock = [&](uint8_t mode, const QByteArray &password, int count) {
            QByteArray data = char(mode) + password;
            data.append(char(count & 0xFF)).append(char(count >> 8));
            return request(sim, pty, pcFrame(0x18, 1, 0x12, data), 12).mid(7, 1);
        };
        QCOMPARE(lock(0x01, secret, 300), QByteArray::fromHex("01"));
        // Status: project lock 1, restart count 300 = 2c 01.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).mid(9, 3),
                      QByteArray::fromHex("012c01"));
        // The wrong password is refused and leaves lock and count as they were.
        QCOMPARE(lock(0x00, "87654321", 0), QByteArray::fromHex("00"));
        QCOMPARE(lock(0x00, secret, 0), QByteArray::fromHex("01"));
        // After the right password both the project lock flag and the count read 0.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).mid(9, 3),
                      QByteArray::fromHex("000000"));
    }

    void programsStoreRecallNameDelete()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        auto name = [&](int p) {
            // A name reply is 33 bytes: the header, program number, exists flag, the 20-byte name,
            // checksum and end marker.
            return request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray(1, char(p))), 33);
        };
        const QByteArray blanks(20, ' ');
        // User program 7 is empty, preset 31 exists.
        COMPARE_BYTES(name(7).mid(7, 22), QByteArray::fromHex("0700") + blanks);
        COMPARE_BYTES(name(31).mid(7, 22),
                      QByteArray::fromHex("1f01") + QByteArray("PRESET 01").leftJustified(20, ' '));
        // A recall of an empty program is not answered.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x62, QByteArray::fromHex("07"))));
        // A recall of an empty program gets no reply at all within 250 ms.
        QVERIFY(pty.drain(250).isEmpty());

        // Edit the gain of IN-A, store as 7 "LIVE", edit again, recall 7.
        const QByteArray liveName = QByteArray("LIVE").leftJustified(20, ' ');
        // IN-A (code 00) set to mute 00 and gain 300; the edit is answered with an 11-byte
        // acknowledgement.
        QCOMPARE(
            request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("00002c01")), 11).size(),
            11);
        const QByteArray stored =
            request(sim, pty, pcFrame(0x18, 1, 0x63, QByteArray::fromHex("07") + liveName), 12);
        // The store is acknowledged with its own command 63.
        QCOMPARE(uint8_t(stored.at(5)), uint8_t(0x63));
        const QByteArray named = name(7);
        QCOMPARE(named.size(), 33); // 11 + 22
        COMPARE_BYTES(named.mid(7, 22), QByteArray::fromHex("0701") + liveName);
        // The name reply's checksum is at 33 - 4 = 29.
        QCOMPARE(uint8_t(named.at(29)), replySum(named));
        // This second edit (mute 01, gain ff 00) is made after the store, so the recall below must
        // bring back gain 2c 01.
        request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("0001ff00")), 11);
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x62, QByteArray::fromHex("07")), 12).size(),
                 12);
        // The working program is program 7 again: its name and IN-A's gain.
        const QByteArray block0 =
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0000")), 77);
        // Image bytes 1 to 20 hold the running program's name, and bytes 21 to 23 IN-A's gain
        // record.
        COMPARE_BYTES(block0.mid(9 + 1, 20), liveName);
        COMPARE_BYTES(block0.mid(9 + 21, 3), QByteArray::fromHex("002c01"));
        // The status names the running program.
        QCOMPARE(uint8_t(request(sim, pty, pcFrame(0x18, 1, 0x02, {}), 18).at(12)), uint8_t(7));

        // Delete 7: its name is gone.
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x66, QByteArray::fromHex("07")), 12).size(),
                 12);
        // After the delete program 7 reads as empty again: flag 00 and a blank name.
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
        // Program 0c = 12, block 0; the acknowledgement is 13 bytes, N 2.
        const QByteArray ack =
            request(sim, pty, pcFrame(0x18, 1, 0x60, QByteArray::fromHex("0c00") + block), 13);
        // Reply: program and block; sum 01 + 60 + 02 + 0c + 00 = 6f.
        COMPARE_BYTES(ack, QByteArray::fromHex("44556618016002"
                                               "0c00"
                                               "6f112233"));
        // Program 12 reads back exactly the block that was written.
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0c00")), 77).mid(9, 64),
            block);
        // Writing block 0 also set program 12's exists flag and took the name from image bytes 1
        // to 20.
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray::fromHex("0c")), 33).mid(7, 22),
            QByteArray::fromHex("0c01") + QByteArray("FROM PC").leftJustified(20, ' '));
    }

    void splitWriteBlockWithAFrameInItsData()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Block 3 of program 12 whose image bytes begin with a whole find
        // request of MAVREL 1 (11 22 33 18 01 01 00 02 44 55 66).
        const QByteArray data = QByteArray::fromHex("0c03"
                                                    "1122331801010002445566") +
                                QByteArray(53, '\x07');
        // 11 22 33 18 01 60 42, data, sum (01 + 60 + 42 + 0c + 03 + 0x181
        // + 53 x 07 = 0x3a6) AND 0x7f = 0x26, 44 55 66.
        const QByteArray frame =
            QByteArray::fromHex("11223318016042") + data + QByteArray::fromHex("26445566");
        // The frame written out by hand must equal the one pcFrame builds.
        QCOMPARE(frame, pcFrame(0x18, 1, 0x60, data));
        // The first write ends after the embedded request; the rest follows
        // 40 ms later.
        QVERIFY(pty.write(frame.left(30)));
        // 40 ms is shorter than the 100 ms of silence after which the simulator drops a partial
        // frame, so the two halves stay one frame, and no reply comes from the find inside the
        // data.
        QVERIFY(pty.drain(40).isEmpty());
        QVERIFY(pty.write(frame.mid(30)));
        // Only the write is answered: program and block, sum 01 + 60 + 02 +
        // 0c + 03 = 0x72.
        COMPARE_BYTES(pty.readBytes(13, 2000), QByteArray::fromHex("445566180160020c0372112233"));
        // No second reply: the find inside the image data was never taken as a frame.
        QVERIFY(pty.drain(200).isEmpty());
        QVERIFY(sim.waitForLogLines(2));
        // The log holds one received frame, the whole write, and waitForLogLines(2) waits for it
        // and its acknowledgement.
        COMPARE_BYTES(sim.received().value(0), frame);
        QCOMPARE(sim.received().size(), 1);
    }

    void resetClearsUserPrograms()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        const QByteArray name = QByteArray("X").leftJustified(20, ' ');
        // Program 3 is stored, so the reset has a user program to clear.
        request(sim, pty, pcFrame(0x18, 1, 0x63, QByteArray::fromHex("03") + name), 12);
        // OUT1 (code 10) is set to mute 00, gain 0; its gain record is at 21 + 3 * 4 = 33, inside
        // block 0.
        request(sim, pty, pcFrame(0x18, 1, 0x50, QByteArray::fromHex("10000000")), 11);
        // Reset is answered with N 0 and sum 01 + 65 = 66.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x65, {}), 11),
                      QByteArray::fromHex("4455661801650066112233"));
        // Program 3 reads as not existing after the reset.
        COMPARE_BYTES(
            request(sim, pty, pcFrame(0x18, 1, 0x64, QByteArray::fromHex("03")), 33).mid(7, 2),
            QByteArray::fromHex("0300"));
        // The working program is back to the factory image, so the OUT1 edit is gone as well.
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
        // OUT1 high-pass (00) with type 03 and frequency 50 00.
        request(sim, pty, pcFrame(0x18, 1, 0x23, QByteArray::fromHex("1000035000")), 11);
        // Copy data is source then target: OUT1 (10) onto OUT2 (11).
        QCOMPARE(request(sim, pty, pcFrame(0x18, 1, 0x55, QByteArray::fromHex("1011")), 11).size(),
                 11);
        // Limiter of OUT2 at 1561 + 25 = 1586 (block 24, offset 50); its
        // crossover at 1461 + 6 = 1467 (block 22, offset 59).
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0018")), 77)
                          .mid(9 + 50, 5),
                      QByteArray::fromHex("0340050a02"));
        // The crossover record was copied as well as the limiter.
        COMPARE_BYTES(request(sim, pty, pcFrame(0x18, 1, 0x61, QByteArray::fromHex("0016")), 77)
                          .mid(9 + 59, 3),
                      QByteArray::fromHex("035000"));
        // An input is not copied onto an output.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x55, QByteArray::fromHex("0010"))));
        // Copying input IN-A (00) onto OUT1 gets no reply within 250 ms.
        QVERIFY(pty.drain(250).isEmpty());
    }

    void logoSlicesAreAcknowledged()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Slices 0 to 10 are acknowledged; each reply has N 1 with the slice at index 7 and the
        // checksum at 8.
        for (int slice = 0; slice <= 10; ++slice) {
            const QByteArray reply = request(
                sim, pty, pcFrame(0x18, 1, 0x13, char(slice) + QByteArray(48, char(0xa5))), 12);
            QCOMPARE(reply.size(), 12);
            QCOMPARE(uint8_t(reply.at(5)), uint8_t(0x13));
            QCOMPARE(int(reply.at(7)), slice);
            QCOMPARE(uint8_t(reply.at(8)), replySum(reply));
        }
        // Slice 11 is past the last one and is not answered.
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
            // A meter reply is 23 bytes: N 12, one level byte for each of the twelve channels.
            const QByteArray reply = request(sim, pty, pcFrame(0x18, 1, 0x56, {}), 23);
            QCOMPARE(reply.size(), 23); // 11 + 12
            QCOMPARE(uint8_t(reply.at(6)), uint8_t(12));
            QCOMPARE(uint8_t(reply.at(19)), replySum(reply));
            // IN-A's level is at index 7 and never exceeds 60.
            QVERIFY(uint8_t(reply.at(7)) <= 60);
            seen.insert(reply.at(7));
            // The other eleven channels are still muted and read 0.
            COMPARE_BYTES(reply.mid(8, 11), QByteArray(11, '\0'));
        }
        // Four reads must show at least two different levels for IN-A.
        QVERIFY2(seen.size() > 1, "the level of IN-A never changed");
    }

    void faultSilent()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--silent")}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        // With --silent nothing is sent within 300 ms.
        QVERIFY(pty.drain(300).isEmpty());
        // It still received and logged the frame.
        QVERIFY(sim.waitForLogLines(1));
        // The frame is still received and logged, while the sent list stays empty.
        COMPARE_BYTES(sim.received().value(0), pcFrame(0x18, 1, 0x01, {}));
        QVERIFY(sim.sent().isEmpty());
    }

    void faultHangUp()
    {
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--hang-up-after"), QStringLiteral("2")}),
                 qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Two finds in one write: with --hang-up-after 2 both are answered, then the simulator
        // closes the line.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {}) + pcFrame(0x18, 1, 0x01, {})));
        COMPARE_BYTES(pty.readBytes(22, 2000), QByteArray::fromHex("4455661801010002112233"
                                                                   "4455661801010002112233"));
        // The line is gone: the slave reports the hang-up.
        pollfd p{pty.fd(), POLLIN, 0};
        // poll waits up to 2000 ms for the hang-up to show on the slave.
        QVERIFY(::poll(&p, 1, 2000) > 0);
        QVERIFY(p.revents & POLLHUP);
        char c = 0;
        // After the hang-up a read returns end of file or fails, so no byte can come.
        QVERIFY(::read(pty.fd(), &c, 1) <= 0); // end of file or an input/output error
        // Only the line is closed; the simulator process keeps running.
        QVERIFY(sim.isRunning());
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
            // With --drop-every 3 the 3rd and 6th requests get no reply; each request waits at
            // most 300 ms, so a dropped one costs 300 ms.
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
        // reads counts the reads that brought bytes; two or more show that the 11-byte reply came
        // in pieces.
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
        // One readOnce returns all three replies, so they left in one write: the held find, the
        // disconnect (01 + 03 = 04) and the gain edit (01 + 50 = 51).
        COMPARE_BYTES(pty.readOnce(2000), QByteArray::fromHex("4455661801010002112233"
                                                              "4455661801030004112233"
                                                              "4455661801500051112233"));
        // A lone reply still comes, late.
        QVERIFY(pty.write(pcFrame(0x18, 1, 0x01, {})));
        // A find on its own is still answered, just late, within 2000 ms.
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
        // 4 * 77 = 308 bytes, every byte of the four block replies.
        const QByteArray got = pty.readBytes(4 * 77, 5000);
        QCOMPARE(got.size(), 4 * 77);
        // 308 bytes at 3840 a second take about 80.2 ms; 75 ms allows for timer resolution.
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
        // IN-C is the third channel, so its mute byte is now 00 and the checksum one lower: 6f.
        const QByteArray expected = QByteArray::fromHex("4455661801570c"
                                                        "010100010101010101010101"
                                                        "6f112233");
        // Drains of 120 ms are repeated for up to 3000 ms, since reports sent before the edit may
        // still be on the line.
        QVERIFY(QTest::qWaitFor([&] { return pty.drain(120).contains(expected); }, 3000));
    }

    // Each row: simulator options, then requests sent one at a time and
    // what each one must bring back: a whole reply, the start of one (block
    // replies), or nothing (empty entry).
    void repliesUnderFaultOptions_data()
    {
        // Each row's three lists pair up: requests[i] is sent and replies[i] is what must come
        // back before the next one is sent.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArrayList>("requests");
        QTest::addColumn<QByteArrayList>("replies");
        // Options are given as pairs: an option name, then its rule.
        const QString answerOnly = QStringLiteral("--answer-only");
        const QString drop = QStringLiteral("--drop-reply");
        const QString wrong = QStringLiteral("--wrong-reply");
        // An empty expected reply means the request must get no answer.
        const QByteArray none;

        // Only find and connect are answered; a block read, a name read and a disconnect all get
        // none.
        QTest::newRow("answer only: none but find and connect")
            << QStringList{answerOnly, QStringLiteral("none")}
            << QByteArrayList{findRequest(), connectRequest(), readBlockRequest(0, 0),
                              readNameRequest(31), disconnectRequest()}
            << QByteArrayList{FindReply, ConnectReply, none, none, none};
        // The recall is not taken: the status still names no program.
        QTest::newRow("answer only: 61,64")
            << QStringList{answerOnly, QStringLiteral("61,64")}
            << QByteArrayList{readNameRequest(31), recallRequest(31), connectRequest(),
                              readBlockRequest(0, 0)}
            << QByteArrayList{Name31Reply, none, ConnectReply,
                              blockReplyHead(0, 0) + FactoryBlock0};
        // A request not taken changes nothing: program 3 stays empty.
        QTest::newRow("answer only: a store not taken")
            << QStringList{answerOnly, QStringLiteral("0x64")}
            << QByteArrayList{storeRequest(3, "LIVE"), readNameRequest(3)}
            << QByteArrayList{none, nameReply("0300", "", "7e112233")};

        // The store is done although its reply is left out.
        QTest::newRow("drop: a command")
            << QStringList{drop, QStringLiteral("cmd:63")}
            << QByteArrayList{storeRequest(3, "LIVE"), readNameRequest(3), storeRequest(3, "LIVE")}
            << QByteArrayList{none, nameReply("0301", "LIVE", "2f112233"), none};
        // The read:0/5 rule picks only program 0, block 5, and without a count it drops every such
        // reply: both reads of 0/5 go unanswered while 0/4 and 1/5 come back.
        QTest::newRow("drop: one block read")
            << QStringList{drop, QStringLiteral("read:0/5")}
            << QByteArrayList{readBlockRequest(0, 4), readBlockRequest(0, 5),
                              readBlockRequest(1, 5), readBlockRequest(0, 5)}
            << QByteArrayList{blockReplyHead(0, 4), none, blockReplyHead(1, 5), none};
        // The trailing ,1 limits the rule to its first match: the first read of 3/25 is dropped,
        // later reads of 3/25 and 0/25 are answered.
        QTest::newRow("drop: the first block 25 read of any program")
            << QStringList{drop, QStringLiteral("read:*/25,1")}
            << QByteArrayList{readBlockRequest(3, 25), readBlockRequest(0, 25),
                              readBlockRequest(3, 25)}
            << QByteArrayList{none, blockReplyHead(0, 25), blockReplyHead(3, 25)};
        // Write acknowledgements carry program and block; sum 01 + 60 + 02 +
        // 07 + 18 = 82, AND 7f = 02. Block 25 is written all the same.
        QTest::newRow("drop: one write acknowledgement")
            << QStringList{drop, QStringLiteral("write:7/25")}
            << QByteArrayList{writeBlockRequest(7, 24, QByteArray(64, char(0x5a))),
                              writeBlockRequest(7, 25, QByteArray(64, char(0xa5))),
                              readBlockRequest(7, 25)}
            << QByteArrayList{QByteArray::fromHex("44556618016002071802112233"), none,
                              blockReplyHead(7, 25) + QByteArray(64, char(0xa5))};
        // Logo acknowledgements carry the slice; sum 01 + 13 + 01 + slice.
        QTest::newRow("drop: one logo slice")
            << QStringList{drop, QStringLiteral("logo:4")}
            << QByteArrayList{logoRequest(3), logoRequest(4), logoRequest(5)}
            << QByteArrayList{QByteArray::fromHex("445566180113010318112233"), none,
                              QByteArray::fromHex("44556618011301051a112233")};
        // name:*,2 drops the first two name replies whichever program they name; the third, for
        // 33, comes back.
        QTest::newRow("drop: the first two names")
            << QStringList{drop, QStringLiteral("name:*,2")}
            << QByteArrayList{readNameRequest(31), readNameRequest(32), readNameRequest(33)}
            << QByteArrayList{none, none, Name33Reply};
        // Two drop rules together: slices 4 and 6 are dropped, 5 is answered.
        QTest::newRow("drop: two rules")
            << QStringList{drop, QStringLiteral("logo:4"), drop, QStringLiteral("logo:6")}
            << QByteArrayList{logoRequest(4), logoRequest(5), logoRequest(6)}
            << QByteArrayList{none, QByteArray::fromHex("44556618011301051a112233"), none};
        // all,1 drops exactly one reply of any kind, so the second find is answered.
        QTest::newRow("drop: any reply, once")
            << QStringList{drop, QStringLiteral("all,1")}
            << QByteArrayList{findRequest(), findRequest()} << QByteArrayList{none, FindReply};

        // Block 25 of preset 40: the release byte of OUT4's limiter (01),
        // the limiters of OUT5..OUT8 (00 50 02 0a 01 each), the twelve link
        // masks and 31 zero bytes; sum 68.
        const QByteArray preset40Block25 =
            QByteArray::fromHex("445566180161422819"
                                "01"
                                "0050020a010050020a010050020a010050020a01"
                                "010204080102040810204080") +
            QByteArray(31, '\0') + QByteArray::fromHex("68112233");
        // Without a count every matching read is answered wrong: both reads of 0/3 bring back
        // preset 40's block 25, while 0/4 is unaffected.
        QTest::newRow("wrong: a block read answered with another block")
            << QStringList{wrong, QStringLiteral("read:0/3,40/25")}
            << QByteArrayList{readBlockRequest(0, 3), readBlockRequest(0, 3),
                              readBlockRequest(0, 4)}
            << QByteArrayList{preset40Block25, preset40Block25, blockReplyHead(0, 4)};
        // Name 5 is answered as preset 31; name 6 comes back normal, sum 01 + 64 + 16 + 06 + 00 =
        // 0x81 plus 20 blanks (0x280) gives 0x301, AND 7f = 01.
        QTest::newRow("wrong: a name")
            << QStringList{wrong, QStringLiteral("name:5,31")}
            << QByteArrayList{readNameRequest(5), readNameRequest(6)}
            << QByteArrayList{Name31Reply, nameReply("0600", "", "01112233")};
        // The count 1 limits the wrong reply to the first read; the second read of 5 sums to
        // 0x300, so its checksum is 00.
        QTest::newRow("wrong: the first name only")
            << QStringList{wrong, QStringLiteral("name:*,31,1")}
            << QByteArrayList{readNameRequest(5), readNameRequest(5)}
            << QByteArrayList{Name31Reply, nameReply("0500", "", "00112233")};
        // The block goes to program 12 although the reply names 9/3 (sum 6f).
        QByteArray fromPc = FactoryBlock0;
        fromPc.replace(1, 20, QByteArray("FROM PC").leftJustified(20, ' '));
        // The block is stored in program 12, which then exists with the name FROM PC, while
        // program 9 named in the reply stays empty.
        QTest::newRow("wrong: a write acknowledgement")
            << QStringList{wrong, QStringLiteral("write:12/0,9/3")}
            << QByteArrayList{writeBlockRequest(12, 0, fromPc), readNameRequest(12),
                              readNameRequest(9)}
            << QByteArrayList{QByteArray::fromHex("4455661801600209036f112233"),
                              nameReply("0c01", "FROM PC", "0f112233"),
                              nameReply("0900", "", "04112233")};
        // Recall of 31 answered as 33 (sum 05); preset 31 runs (status 1f,
        // sum 2a).
        QTest::newRow("wrong: a recall")
            << QStringList{wrong, QStringLiteral("cmd:62,33")}
            << QByteArrayList{recallRequest(31), connectRequest()}
            << QByteArrayList{QByteArray::fromHex("445566180162012105112233"),
                              QByteArray::fromHex("4455661801020701000000001f002a112233")};
        // The store of 4 is acknowledged as 0c = 12 (sum 01 + 63 + 01 + 0c = 71), yet program 4 is
        // the one stored.
        QTest::newRow("wrong: a store")
            << QStringList{wrong, QStringLiteral("cmd:63,12")}
            << QByteArrayList{storeRequest(4, "FOUR"), readNameRequest(4)}
            << QByteArrayList{QByteArray::fromHex("445566180163010c71112233"),
                              nameReply("0401", "FOUR", "3c112233")};
        // The delete of 5 is acknowledged as 9 (sum 01 + 66 + 01 + 09 = 71), yet program 5 is the
        // one deleted.
        QTest::newRow("wrong: a delete")
            << QStringList{wrong, QStringLiteral("cmd:66,9")}
            << QByteArrayList{storeRequest(5, "X"), deleteRequest(5), readNameRequest(5)}
            << QByteArrayList{QByteArray::fromHex("44556618016301056a112233"),
                              QByteArray::fromHex("445566180166010971112233"),
                              nameReply("0500", "", "00112233")};
        // Slice 2 is acknowledged as 0a (sum 01 + 13 + 01 + 0a = 1f); slice 3 comes back as
        // itself.
        QTest::newRow("wrong: a logo slice")
            << QStringList{wrong, QStringLiteral("logo:2,10")}
            << QByteArrayList{logoRequest(2), logoRequest(3)}
            << QByteArrayList{QByteArray::fromHex("445566180113010a1f112233"),
                              QByteArray::fromHex("445566180113010318112233")};
        // Model 16, ID 02: the sum grows by one with the ID (50).
        QTest::newRow("wrong: from another device")
            << QStringList{wrong, QStringLiteral("name:31,TOSKEN:2")}
            << QByteArrayList{readNameRequest(31), readNameRequest(32)}
            << QByteArrayList{QByteArray::fromHex("44556616026416"
                                                  "1f01") +
                                  QByteArray("PRESET 01").leftJustified(20, ' ') +
                                  QByteArray::fromHex("50112233"),
                              nameReply("2001", "PRESET 02", "51112233")};
        // Every reply is given model 14 and ID 20 (BRIMOL 32) while its command and data stay
        // those of MAVREL 1.
        QTest::newRow("wrong: every reply from another device")
            << QStringList{wrong, QStringLiteral("all,BRIMOL:32")}
            << QByteArrayList{findRequest(), connectRequest()}
            << QByteArrayList{QByteArray::fromHex("4455661420010021112233"),
                              QByteArray::fromHex("4455661420020701000000000000"
                                                  "2a112233")};
        // The recall of 31 is done, its reply comes with code 66 (sum 01 +
        // 66 + 01 + 1f = 87, AND 7f = 07).
        QTest::newRow("wrong: another command")
            << QStringList{wrong, QStringLiteral("cmd:62,cmd:66")}
            << QByteArrayList{recallRequest(31), connectRequest()}
            << QByteArrayList{QByteArray::fromHex("445566180166011f07112233"),
                              QByteArray::fromHex("4455661801020701000000001f002a112233")};
        // Both rules pick name 5; the drop is applied, and name 6, picked by neither, is answered
        // normally.
        QTest::newRow("left out wins over wrong")
            << QStringList{drop, QStringLiteral("name:5"), wrong, QStringLiteral("name:5,31")}
            << QByteArrayList{readNameRequest(5), readNameRequest(6)}
            << QByteArrayList{none, nameReply("0600", "", "01112233")};
    }

    void repliesUnderFaultOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(QByteArrayList, requests);
        QFETCH(QByteArrayList, replies);
        // Guards the row itself: an unpaired request would leave its expected reply unchecked.
        QCOMPARE(requests.size(), replies.size());
        SimProcess sim;
        QVERIFY2(sim.start(options), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QVERIFY(pty.isOpen());
        for (int i = 0; i < requests.size(); ++i) {
            QVERIFY(pty.write(requests.at(i)));
            const QByteArray &want = replies.at(i);
            // quietFor also fails on a partial frame left in the Pty, so "no answer" means not a
            // single byte.
            if (want.isEmpty()) {
                QVERIFY2(pty.quietFor(250),
                         qPrintable(QStringLiteral("request %1 answered").arg(i)));
                continue;
            }
            // readFrame cuts by N, so a reply split over reads or sent with another still yields
            // exactly one frame here.
            const QByteArray got = pty.readFrame(2000);
            QVERIFY2(!got.isEmpty(), qPrintable(QStringLiteral("request %1 not answered").arg(i)));
            // Only the expected prefix is compared, so rows can check a block reply by its 9-byte
            // head.
            COMPARE_BYTES(got.left(want.size()), want);
        }
        // Every request is in the log, answered or not.
        QVERIFY(sim.waitForLogLines(requests.size()));
        // The log must hold every request exactly as sent, whether or not it was answered.
        QCOMPARE(sim.received(), requests);
    }

    // A held-back reply comes no sooner than its delay, after the replies
    // to requests sent behind it, and is logged when it goes out.
    void delayedReplies_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QByteArray>("held");      // request whose reply is held back
        QTest::addColumn<QByteArray>("heldReply"); // start of that reply
        QTest::addColumn<QByteArray>("probe");     // request sent right after it
        QTest::addColumn<QByteArray>("probeReply");

        // Each rule's second field, 300, is the delay in ms, matching DelayMs in delayedReplies.
        QTest::newRow("a command") << QStringLiteral("cmd:64,300") << readNameRequest(31)
                                   << Name31Reply << findRequest() << FindReply;
        QTest::newRow("one block")
            << QStringLiteral("read:0/3,300") << readBlockRequest(0, 3) << blockReplyHead(0, 3)
            << readBlockRequest(0, 4) << blockReplyHead(0, 4);
        // The second read is picked too but the rule holds back only one.
        QTest::newRow("the first reply only")
            << QStringLiteral("read:*/*,300,1") << readBlockRequest(0, 3) << blockReplyHead(0, 3)
            << readBlockRequest(0, 4) << blockReplyHead(0, 4);
        // With every reply held back there is no undelayed request to send behind the held one, so
        // the probe is left empty.
        QTest::newRow("every reply") << QStringLiteral("all,300") << findRequest() << FindReply
                                     << QByteArray() << QByteArray();
    }

    void delayedReplies()
    {
        QFETCH(QString, rule);
        QFETCH(QByteArray, held);
        QFETCH(QByteArray, heldReply);
        QFETCH(QByteArray, probe);
        QFETCH(QByteArray, probeReply);
        // Must equal the delay in the rules of delayedReplies_data.
        constexpr int DelayMs = 300;
        SimProcess sim;
        QVERIFY2(sim.start({QStringLiteral("--delay-reply"), rule}), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QElapsedTimer clock;
        clock.start();
        QVERIFY(pty.write(held));
        // The probe is sent right after the held request, and its reply must arrive first, within
        // 2000 ms.
        if (!probe.isEmpty()) {
            QVERIFY(pty.write(probe));
            COMPARE_BYTES(pty.readFrame(2000).left(probeReply.size()), probeReply);
        }
        // 5000 ms leaves room for the 300 ms delay on top of pacing and scheduling.
        const QByteArray got = pty.readFrame(5000);
        const qint64 elapsed = clock.elapsed();
        COMPARE_BYTES(got.left(heldReply.size()), heldReply);
        // elapsed * 10 >= 2700 means at least 270 ms, 90 % of the delay, allowing for timer
        // granularity.
        QVERIFY2(elapsed * 10 >= DelayMs * 9,
                 qPrintable(QStringLiteral("came after %1 ms of %2").arg(elapsed).arg(DelayMs)));
        // Each request and its reply make one log line each: 2 without a probe, 4 with one.
        const int frames = probe.isEmpty() ? 2 : 4;
        QVERIFY(sim.waitForLogLines(frames));
        const QList<QByteArray> sent = sim.sent();
        QVERIFY(!sent.isEmpty());
        // The held reply is the last sent line, so it is logged when it leaves, not when its
        // request came in.
        COMPARE_BYTES(sent.last().left(heldReply.size()), heldReply);
    }

    void badFaultOptionsFailToStart_data()
    {
        QTest::addColumn<QStringList>("options");
        // Each row is one option with one rule value.
        auto row = [](const char *name, const char *option, const char *value) {
            QTest::newRow(name) << QStringList{QString::fromLatin1(option),
                                               QString::fromLatin1(value)};
        };
        // Rules are a pick (cmd, read, write, name, logo or all) with its argument, then an
        // optional count; these rows break the pick's syntax or range.
        row("unknown pick", "--drop-reply", "block:1");
        row("pick without argument", "--drop-reply", "read");
        row("program 41", "--drop-reply", "read:41/0");
        row("block 26", "--drop-reply", "write:1/26");
        row("block without program", "--drop-reply", "read:5");
        row("name of program 0", "--drop-reply", "name:0");
        row("slice 11", "--drop-reply", "logo:11");
        row("three hex digits", "--drop-reply", "cmd:123");
        row("not hex", "--drop-reply", "cmd:6g");
        // A count must be positive, and at most one count may follow.
        row("count 0", "--drop-reply", "all,0");
        row("negative count", "--drop-reply", "all,-1");
        row("too many parts", "--drop-reply", "all,1,2");
        // --delay-reply needs a time after the pick, and that time must be a positive number.
        row("delay without time", "--delay-reply", "all");
        row("delay 0", "--delay-reply", "all,0");
        row("delay not a number", "--delay-reply", "all,soon");
        // --wrong-reply needs a target of the kind the pick answers: a block for a block read, a
        // program or a device.
        row("wrong for every reply", "--wrong-reply", "all,3");
        row("wrong for a reply without program", "--wrong-reply", "cmd:50,3");
        row("wrong without target", "--wrong-reply", "name:3");
        row("wrong block read without block", "--wrong-reply", "read:0/0,5");
        row("wrong target any", "--wrong-reply", "read:0/0,*/1");
        row("wrong slice 11", "--wrong-reply", "logo:1,11");
        row("wrong name 0", "--wrong-reply", "name:1,0");
        row("wrong device of no model", "--wrong-reply", "name:1,FOO:1");
        row("wrong device 33", "--wrong-reply", "all,MAVREL:33");
        row("wrong command not hex", "--wrong-reply", "all,cmd:1g");
        row("answer-only bad code", "--answer-only", "1g");
        // An empty code list is refused, as is --answer-only combined with --silent.
        row("answer-only empty", "--answer-only", "");
        QTest::newRow("answer-only and silent") << QStringList{
            QStringLiteral("--answer-only"), QStringLiteral("61"), QStringLiteral("--silent")};
    }

    // The simulator stops at once with code 2, opens no line and names the
    // option at fault.
    void badFaultOptionsFailToStart()
    {
        QFETCH(QStringList, options);
        // QProcess runs the simulator binary directly, since the run is expected to end before any
        // line is opened.
        QProcess sim;
        sim.start(QStringLiteral(MAVREL_SIM_PATH), options);
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        // Exit code 2 after a normal exit, within 5000 ms.
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardOutput().isEmpty());
        const QString error = QString::fromLocal8Bit(sim.readAllStandardError());
        // The message names the simulator and the option that was refused.
        QVERIFY2(error.startsWith(QLatin1String("mavrel-sim: ") + options.first()),
                 qPrintable(error));
    }

    // A program seeded block by block over the line reads back whole, has
    // its name and can be recalled as the running program.
    void programSeededByBlockWrites()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        QByteArray image = FactoryBlock0;
        image.replace(1, 20, QByteArray("SEEDED").leftJustified(20, ' '));
        // Blocks 1 to 25 get a pattern that depends on the position: (b * 64 + i) * 7 cut to a
        // byte, so block 1 byte 0 is 448 mod 256 = c0; any block read back in the wrong place
        // fails the comparison.
        for (int b = 1; b < 26; ++b) {
            QByteArray block(64, '\0');
            for (int i = 0; i < 64; ++i)
                block[i] = char((b * 64 + i) * 7);
            image.append(block);
        }
        // 26 blocks of 64 bytes.
        QCOMPARE(image.size(), 1664);
        for (int b = 0; b < 26; ++b) {
            QVERIFY(pty.write(writeBlockRequest(30, b, image.mid(64 * b, 64))));
            const QByteArray ack = pty.readFrame(2000);
            // Each acknowledgement names program 1e = 30 and the block just written.
            COMPARE_BYTES(ack.left(9), QByteArray::fromHex("445566180160021e") + char(b));
        }
        // Program 30 is read directly first, then recalled and read again as the working program
        // 0.
        for (int program : {30, 0}) {
            if (program == 0) {
                QVERIFY(pty.write(recallRequest(30)));
                // The recall is acknowledged with the program: 01 + 62 + 01 + 1e = 0x82, AND 7f =
                // 02.
                COMPARE_BYTES(pty.readFrame(2000), QByteArray::fromHex("445566180162011e02112233"));
            }
            QByteArray read;
            for (int b = 0; b < 26; ++b) {
                QVERIFY(pty.write(readBlockRequest(program, b)));
                const QByteArray reply = pty.readFrame(2000);
                COMPARE_BYTES(reply.left(9), blockReplyHead(program, b));
                read.append(reply.mid(9, 64));
            }
            // Both reads must match the image, so the recall copied all 26 blocks.
            COMPARE_BYTES(read, image);
        }
        QVERIFY(pty.write(readNameRequest(30)));
        // Block 0's bytes 1 to 20 became program 30's name.
        COMPARE_BYTES(pty.readFrame(2000), nameReply("1e01", "SEEDED", "04112233"));
    }

    void everyLockTypeShowsInStatus_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("state");
        // Each lock mode 81 to 84 shows in the status as lock state 1 to 4.
        QTest::newRow("change only") << 0x81 << 1;
        QTest::newRow("change and view") << 0x82 << 2;
        QTest::newRow("change and mute") << 0x83 << 3;
        QTest::newRow("everything") << 0x84 << 4;
    }

    void everyLockTypeShowsInStatus()
    {
        QFETCH(int, mode);
        QFETCH(int, state);
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // A blank is part of the password.
        const QByteArray password(" pw     ");
        // The write result is not checked; the verdict is byte 7 of the reply.
        auto lockVerdict = [&](int lockMode, const QByteArray &pw) {
            pty.write(pcFrame(0x18, 1, 0x10, char(lockMode) + pw));
            return pty.readFrame(2000).mid(7, 1);
        };
        auto lockState = [&] {
            pty.write(connectRequest());
            // Index 8 of the connect reply is the lock state.
            return int(uint8_t(pty.readFrame(2000).at(8)));
        };
        QCOMPARE(lockVerdict(mode, password), QByteArray::fromHex("01"));
        QCOMPARE(lockState(), state);
        // The same letters without the leading blank are a different password: refused, and the
        // lock state stays.
        QCOMPARE(lockVerdict(0x00, QByteArray("pw      ")), QByteArray::fromHex("00"));
        QCOMPARE(lockState(), state);
        QCOMPARE(lockVerdict(0x00, password), QByteArray::fromHex("01"));
        QCOMPARE(lockState(), 0);
    }

    void projectLockLogShowsModeAndCountOnly()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        Pty pty(sim.slavePath());
        // Password "ab", restart count 300: N 0b, mode 01, 61 62 and six
        // blanks, 2c 01.
        const QByteArray lock = QByteArray::fromHex("1122331801120b"
                                                    "01"
                                                    "6162202020202020"
                                                    "2c01"
                                                    "4f445566");
        // N 0b = 11: the mode, 8 password bytes and 2 count bytes; checksum 01 + 12 + 0b + 01 + 61
        // + 62 + 6 * 20 + 2c + 01 = 0x1cf, AND 7f = 4f.
        QVERIFY(pty.write(lock));
        // Verdict 01, sum 01 + 12 + 01 + 01 = 15.
        COMPARE_BYTES(pty.readFrame(2000), QByteArray::fromHex("445566180112010115112233"));
        QVERIFY(sim.waitForLogLines(2));
        const SimProcess::LogLine recv = sim.logLines().at(0);
        QVERIFY(!recv.sent);
        // The received frame is marked as masked in the log.
        QVERIFY(recv.masked);
        // Mode and count as sent; the password and the checksum, which
        // would tell the password's sum, are masked.
        COMPARE_BYTES(recv.bytes, QByteArray::fromHex("1122331801120b"
                                                      "01"
                                                      "0000000000000000"
                                                      "2c01"
                                                      "00445566"));
        // The password's bytes in hex appear nowhere in the log text.
        QVERIFY(!sim.logText().contains(QLatin1String("61 62")));
        // The count reaches the status: 01 project lock, 2c 01.
        QVERIFY(pty.write(connectRequest()));
        // The count sent with the lock reaches the status: project lock 01, count 2c 01.
        COMPARE_BYTES(pty.readFrame(2000).mid(9, 3), QByteArray::fromHex("012c01"));
    }
};

MAVREL_TEST_MAIN(TestSim)
#include "tst_sim.moc"
