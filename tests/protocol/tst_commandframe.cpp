// The command frame as the PC builds it: layout, checksum, byte and block
// mode, and what happens without an open port.
#include "protocol/comctrl.h"
#include "protocol/frametransport.h"

#include "appfixture.h"
#include "testmain.h"

#include <QRegularExpression>

namespace
{
// Records what the protocol object queues, like a port that is open or not.
class RecordingTransport : public FrameTransport
{
public:
    // readytosend returns this flag. Setting it to false makes the recorder act like a closed
    // port, where nothing should be queued.
    bool ready = true;
    // Frames and modes are appended together, so index i of both lists describes the same queued
    // frame.
    QList<QByteArray> frames;
    QList<FrameMode> modes;
    bool readytosend() const override { return ready; }
    // The third argument is the secret flag, which the lock test reads through framequeued
    // instead; this recorder ignores it.
    void queueframe(const QByteArray &frame, FrameMode mode, bool) override
    {
        frames.append(frame);
        modes.append(mode);
    }
};
} // namespace

class TestCommandFrame : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void frames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QByteArray>("expected");
        // Frame layout from this row: start marker 11 22 33, model 0x18 (24), ID 01, command 01,
        // payload 00, checksum 02, end marker 44 55 66. The payload's first byte is the data count
        // N, here 0.
        QTest::newRow("find MAVREL 1")
            << 24 << 1 << 0x01 << "00" << QByteArray::fromHex("112233180101000244 5566");
        // ID 32 is 0x20, and payload 01 28 is N=1 plus one data byte. The checksum sums ID,
        // command and payload but not the model: 20+64+01+28 = 0xad, AND 0x7f = 0x2d.
        QTest::newRow("read name 40 of MAVREL 32")
            << 24 << 32 << 0x64 << "0128" << QByteArray::fromHex("1122331820640128 2d 445566");
        // 05+50+04+13+00+2c+01 = 0x99, masked to 0x19.
        QTest::newRow("gain of BRIMOL 5")
            << 20 << 5 << 0x50 << "0413002c01"
            << QByteArray::fromHex("11223314055004 13002c01 19 445566");
        // Blanks between byte pairs are skipped, so this row must give the same bytes as the row
        // above.
        QTest::newRow("blanks between bytes")
            << 20 << 5 << 0x50 << "04  13  00  2c  01"
            << QByteArray::fromHex("11223314055004 13002c01 19 445566");
        QTest::newRow("upper-case digits")
            << 20 << 5 << 0x50 << "0413002C01"
            << QByteArray::fromHex("11223314055004 13002c01 19 445566");
        // 0a+63+02+ff+7f = 0x1ed, and the mask keeps the low seven bits, 0x6d.
        QTest::newRow("TOSKEN 10, sum above 0x7f")
            << 22 << 10 << 0x63 << "02ff7f"
            << QByteArray::fromHex("112233 16 0a 63 02 ff7f 6d 445566");
    }

    // Each row is sent once in byte mode and once in block mode. Both must give identical bytes,
    // and the recorded modes follow call order.
    void frames()
    {
        QFETCH(int, model);
        QFETCH(int, id);
        QFETCH(int, command);
        QFETCH(QString, payload);
        QFETCH(QByteArray, expected);
        CComCtrl ctrl;
        RecordingTransport port;
        ctrl.settransport(&port);
        ctrl.sendframebytes(byte(model), byte(id), byte(command), payload);
        ctrl.sendframeblock(byte(model), byte(id), byte(command), payload);
        QCOMPARE(port.frames.size(), 2);
        QCOMPARE(mavreltest::hex(port.frames.at(0)), mavreltest::hex(expected));
        QCOMPARE(mavreltest::hex(port.frames.at(1)), mavreltest::hex(expected));
        QCOMPARE(port.modes, (QList<FrameMode>{FrameMode::Bytes, FrameMode::Block}));
    }

    void checksum_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("find") << "010100"
                              << "02";
        QTest::newRow("sum 0xad") << "20640128"
                                  << "2d";
        // ff+ff+80 = 0x27e, AND 0x7f = 0x7e: carries past a byte are lost along with the top bit.
        QTest::newRow("sum wraps past 0xff") << "ff ff 80"
                                             << "7e";
        // An empty body sums to zero, which is still written as two digits.
        QTest::newRow("empty") << ""
                               << "00";
    }

    void checksum()
    {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        // framechecksum takes the body as hex text and returns two lowercase hex digits.
        QCOMPARE(CComCtrl::framechecksum(body), expected);
    }

    void closedPortQueuesNothing()
    {
        CComCtrl ctrl;
        RecordingTransport port;
        // The port is closed before the transport is set, so the very first frames already meet a
        // closed port.
        port.ready = false;
        ctrl.settransport(&port);
        int tapped = 0;
        // framequeued fires only for frames actually handed on; the counter shows that dropped
        // frames emit nothing.
        connect(&ctrl, &CComCtrl::framequeued, this, [&tapped] { ++tapped; });
        // One warning for the episode, naming the first frame's command.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^port closed: command 0x01 to 24:1 .*")));
        // Both frames are dropped, but one warning is expected for the pair. It names CMD_FIND,
        // the first of them, with the address as model:ID in decimal.
        ctrl.sendframebytes(24, 1, CMD_FIND, QStringLiteral("00"));
        ctrl.sendframeblock(24, 1, CMD_LOGO, QStringLiteral("00"));
        QVERIFY(port.frames.isEmpty());
        QCOMPARE(tapped, 0);

        // The port comes back: frames go out; closed again, a new episode
        // is named by its own first command.
        port.ready = true;
        // A send while the port is ready ends the closed episode, so the next closed send warns
        // again.
        ctrl.sendframebytes(24, 1, CMD_CONNECT, QStringLiteral("00"));
        QCOMPARE(port.frames.size(), 1);
        port.ready = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^port closed: command 0x50 to 22:3 .*")));
        // Two dropped CMD_GAINMUTE frames produce one warning, naming 0x50 and 22:3.
        ctrl.sendframebytes(22, 3, CMD_GAINMUTE, QStringLiteral("00"));
        ctrl.sendframebytes(22, 3, CMD_GAINMUTE, QStringLiteral("00"));
        QCOMPARE(port.frames.size(), 1);
    }

    void ownSerialPortDropsFramesWhileClosed()
    {
        // No transport is set, so the object uses its own serial port, which starts closed here.
        CComCtrl ctrl;
        int tapped = 0;
        connect(&ctrl, &CComCtrl::framequeued, this, [&tapped] { ++tapped; });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^port closed: command 0x01 to 24:1 .*")));
        ctrl.sendframebytes(24, 1, CMD_FIND, QStringLiteral("00"));
        ctrl.sendframeblock(24, 1, CMD_WRITEBLOCK, QStringLiteral("00"));
        QCOMPARE(tapped, 0);
        // Opening the port starts a new episode.
        ctrl.setportopen(true);
        ctrl.setportopen(false);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^port closed: command 0x60 to 24:1 .*")));
        ctrl.sendframeblock(24, 1, CMD_WRITEBLOCK, QStringLiteral("00"));
        QCOMPARE(tapped, 0);
    }

    void tapSeesFramesWithoutTransport()
    {
        CComCtrl ctrl;
        // With no transport at all, the frame is still built and reported through framequeued, and
        // no closed-port warning is expected.
        ctrl.settransport(nullptr);
        QList<QByteArray> frames;
        QList<FrameMode> modes;
        connect(&ctrl, &CComCtrl::framequeued, this, [&](const QByteArray &f, FrameMode m, bool) {
            frames.append(f);
            modes.append(m);
        });
        ctrl.sendframeblock(24, 1, CMD_FIND, QStringLiteral("00"));
        QCOMPARE(frames, QList<QByteArray>{QByteArray::fromHex("112233180101000244 5566")});
        QCOMPARE(modes, QList<FrameMode>{FrameMode::Block});
    }

    void scratchTextsKeepTheLastFrame()
    {
        CComCtrl ctrl;
        ctrl.settransport(nullptr);
        // frametext holds the whole last frame. bodytext is ID, command and payload without the
        // model byte, and checksumtext is the two checksum digits.
        ctrl.sendframebytes(24, 32, CMD_READNAME, QStringLiteral("0128"));
        QCOMPARE(ctrl.frametext(), QStringLiteral("1122331820640128"
                                                  "2d"
                                                  "445566"));
        QCOMPARE(ctrl.bodytext(), QStringLiteral("20640128"));
        QCOMPARE(ctrl.checksumtext(), QStringLiteral("2d"));
    }

    void lockFramesLeaveNoPasswordBehind_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QByteArray>("expected");
        // Password "secret  ": 73 65 63 72 65 74 20 20.
        QTest::newRow("device lock") << 0x10 << "09817365637265742020"
                                     << QByteArray::fromHex("112233180110 09 81 7365637265742020 "
                                                            "61 445566");
        // The blank in the payload is skipped. N=0b covers 01, the eight password bytes and 05 00,
        // and the sum 0x2ea masks to 0x6a.
        QTest::newRow("project lock")
            << 0x12 << "0b017365637265742020 0500"
            << QByteArray::fromHex("112233180112 0b 01 7365637265742020 0500 6a 445566");
    }

    void lockFramesLeaveNoPasswordBehind()
    {
        QFETCH(int, command);
        QFETCH(QString, payload);
        QFETCH(QByteArray, expected);
        CComCtrl ctrl;
        RecordingTransport port;
        ctrl.settransport(&port);
        bool secret = false;
        connect(&ctrl, &CComCtrl::framequeued, this,
                [&secret](const QByteArray &, FrameMode, bool s) { secret = s; });
        ctrl.sendframebytes(24, 1, byte(command), payload);
        // value(0) yields an empty array if nothing was queued, so a missing frame fails the
        // compare instead of reading out of range.
        QCOMPARE(mavreltest::hex(port.frames.value(0)), mavreltest::hex(expected));
        QVERIFY(secret);
        // After a secret frame the scratch texts are empty, so no copy of the password stays
        // readable.
        QVERIFY(ctrl.frametext().isEmpty());
        QVERIFY(ctrl.bodytext().isEmpty());
        QVERIFY(ctrl.checksumtext().isEmpty());
    }
};

MAVREL_TEST_MAIN(TestCommandFrame)
#include "tst_commandframe.moc"
