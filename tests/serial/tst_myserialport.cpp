// The serial transport on real pseudo-terminals: order of frames across
// modes, closing with frames queued, reopening, receiving, flushing.

#include "serial/myserialport.h"

#include "appfixture.h"
#include "ptypair.h"
#include "testmain.h"

#include <QSignalSpy>

namespace
{
// A frame as the program sends it: 11 22 33, model, ID, command, N, data,
// checksum, 44 55 66. These are written out by hand.
const QByteArray kFind = QByteArray::fromHex("1122331801010002445566");
const QByteArray kReadName = QByteArray::fromHex("11223318206401282d445566");
const QByteArray kGain = QByteArray::fromHex("1122331405500413002c0119445566");

QByteArray received(const QSignalSpy &spy)
{
    QByteArray all;
    for (const QList<QVariant> &args : spy)
        all += args.at(0).toByteArray();
    return all;
}

// Opens the slave of the pair with both roles running, as the program does.
bool openReady(MySerialPort &port, const PtyPair &pty)
{
    if (!port.opencom(pty.slaveName())) {
        qInfo() << "open failed:" << port.errorstring();
        return false;
    }
    port.applysettings(SerialSettings());
    port.createreceivethread();
    port.createsendthread();
    return port.startreceivethread() == 1;
}
} // namespace

class TestMySerialPort : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void sendOrderAcrossModes_data();
    void sendOrderAcrossModes();
    void closeWithQueueThenReopen();
    void receivesEachChunkOnce();
    void idlePortEmitsNothing();
    void idleLineIsNotPolled();
    void bytesWaitingBeforeStartAreRead();
    void startReceiveResults();
    void failedOpenRecreatesRolesWithoutStarting();
    void reopenRestoresRoles();
    void frameOnClosedPortIsLogged_data();
    void frameOnClosedPortIsLogged();
    void flushWritesEverything();
    void hungUpLineClosesThePort_data();
    void hungUpLineClosesThePort();
};

void TestMySerialPort::sendOrderAcrossModes_data()
{
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QList<bool>>("blocks");

    const QByteArray block64 = QByteArray::fromHex("112233180160420000") + QByteArray(64, '\x5a') +
                               QByteArray::fromHex("23445566");
    QTest::newRow("block, bytes, block")
        << QList<QByteArray>{block64, kFind, kReadName} << QList<bool>{true, false, true};
    QTest::newRow("two blocks in a row")
        << QList<QByteArray>{block64, kGain} << QList<bool>{true, true};
    QTest::newRow("bytes, block, bytes")
        << QList<QByteArray>{kFind, block64, kGain} << QList<bool>{false, true, false};
}

void TestMySerialPort::sendOrderAcrossModes()
{
    QFETCH(QList<QByteArray>, frames);
    QFETCH(QList<bool>, blocks);
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));

    // Queue the whole sequence ten times without giving the I/O thread a
    // chance in between, so block and byte frames meet in the queue.
    QByteArray expected;
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < frames.size(); ++i) {
            QVERIFY(blocks.at(i) ? port.queueblock(frames.at(i)) : port.queuebytes(frames.at(i)));
            expected += frames.at(i);
        }
    }
    const QByteArray got = pty.readBytes(expected.size());
    QCOMPARE(mavreltest::hex(got), mavreltest::hex(expected));
    QCOMPARE(mavreltest::hex(pty.readUntilQuiet(50)), QString());
    port.closecom();
}

void TestMySerialPort::closeWithQueueThenReopen()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));

    QByteArray before;
    for (int i = 0; i < 300; ++i) {
        QVERIFY(port.queuebytes(kReadName));
        before += kReadName;
    }
    port.closecom();
    QVERIFY(!port.isopen());
    QVERIFY(!port.sendthreadcreated());

    // Whatever left before the close is a prefix of what was queued.
    const QByteArray early = pty.readUntilQuiet();
    QVERIFY(before.startsWith(early));

    // Reopen without any other call: both roles are back and running.
    QVERIFY2(port.opencom(pty.slaveName()), qPrintable(port.errorstring()));
    QVERIFY(port.sendthreadcreated());
    QVERIFY(port.receivethread() && port.receivethread()->isrunning());
    QVERIFY(port.queuebytes(kFind));
    QCOMPARE(mavreltest::hex(pty.readUntilQuiet()), mavreltest::hex(kFind));

    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);
    const QByteArray reply = QByteArray::fromHex("4455661801010002112233");
    QVERIFY(pty.write(reply));
    QTRY_COMPARE(mavreltest::hex(received(spy)), mavreltest::hex(reply));
    QTest::qWait(100);
    QCOMPARE(mavreltest::hex(received(spy)), mavreltest::hex(reply));
    port.closecom();
}

void TestMySerialPort::receivesEachChunkOnce()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    // Open, close, open again: still one path from the receive role.
    QVERIFY(openReady(port, pty));
    port.closecom();
    QVERIFY(port.opencom(pty.slaveName()));
    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);

    QByteArray sent;
    for (int i = 0; i < 20; ++i) {
        const QByteArray chunk = QByteArray::fromHex("44556618026142") + QByteArray(1, char(i));
        QVERIFY(pty.write(chunk));
        sent += chunk;
        QTest::qWait(3);
    }
    QTRY_COMPARE(received(spy).size(), sent.size());
    QTest::qWait(100);
    QCOMPARE(mavreltest::hex(received(spy)), mavreltest::hex(sent));
    for (const QList<QVariant> &args : spy)
        QVERIFY(!args.at(0).toByteArray().isEmpty());
}

void TestMySerialPort::idlePortEmitsNothing()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);
    QSignalSpy raw(port.receivethread(), &ReceiveThread::dataReceived);
    QTest::qWait(200);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(raw.count(), 0);
}

void TestMySerialPort::idleLineIsNotPolled()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);
    // The first cycle looks once for bytes that came before reading began,
    // finds none and rests.
    QTRY_COMPARE(port.readcycles(), 1);
    QTest::qWait(200);
    QCOMPARE(port.readcycles(), 1);

    // Bytes wake the cycle; every emission is one cycle's read, and once the
    // line is quiet again the cycle rests.
    QByteArray sent;
    for (int i = 0; i < 10; ++i) {
        const QByteArray chunk = QByteArray::fromHex("4455661802610100") + QByteArray(1, char(i));
        QVERIFY(pty.write(chunk));
        sent += chunk;
        QTest::qWait(4);
    }
    QTRY_COMPARE(received(spy), sent);
    const int busy = port.readcycles();
    QVERIFY2(busy - 1 >= spy.count(),
             qPrintable(QStringLiteral("%1 cycles for %2 reads").arg(busy - 1).arg(spy.count())));
    QTest::qWait(50);
    const int rested = port.readcycles();
    QVERIFY(rested - busy <= 1); // at most the one read that found nothing
    QTest::qWait(200);
    QCOMPARE(port.readcycles(), rested);
}

void TestMySerialPort::bytesWaitingBeforeStartAreRead()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(port.opencom(pty.slaveName()));
    port.applysettings(SerialSettings());
    port.createreceivethread();
    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);
    QVERIFY(pty.write(kFind));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 0); // nothing is read before the receive role starts
    QCOMPARE(port.readcycles(), 0);
    QCOMPARE(port.startreceivethread(), 1);
    QTRY_COMPARE(received(spy), kFind);
}

void TestMySerialPort::startReceiveResults()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QCOMPARE(port.startreceivethread(), 2);
    QVERIFY(port.opencom(pty.slaveName()));
    QCOMPARE(port.startreceivethread(), 3);
    port.createreceivethread();
    QCOMPARE(port.startreceivethread(), 1);
    QCOMPARE(port.startreceivethread(), 1);
    QVERIFY(port.receivethread()->isrunning());
}

void TestMySerialPort::failedOpenRecreatesRolesWithoutStarting()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    port.closecom();
    QVERIFY(!port.opencom(QStringLiteral("/nonexistent/ttyMAVREL")));
    QVERIFY(!port.isopen());
    QVERIFY(port.sendthreadcreated());
    QVERIFY(port.receivethread() != nullptr);
    QVERIFY(!port.receivethread()->isrunning());
    QCOMPARE(port.startreceivethread(), 2);
}

void TestMySerialPort::reopenRestoresRoles()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(port.opencom(pty.slaveName()));
    port.closecom();
    // Nothing existed at the close: nothing comes back.
    QVERIFY(port.opencom(pty.slaveName()));
    QVERIFY(!port.sendthreadcreated());
    QVERIFY(port.receivethread() == nullptr);
    port.closecom();
    port.closecom(); // closing a closed port is harmless
}

void TestMySerialPort::frameOnClosedPortIsLogged_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("logged");
    QTest::newRow("find") << kFind << QStringLiteral("11 22 33 18 01 01 00 02 44 55 66");
    // Device lock 0x10 with password "12345678": the password stays out of
    // the log.
    QTest::newRow("device lock") << QByteArray::fromHex("112233180110090131323334353637383f445566")
                                 << QStringLiteral("lock frame 0x10, 20 bytes");
}

void TestMySerialPort::frameOnClosedPortIsLogged()
{
    QFETCH(QByteArray, frame);
    QFETCH(QString, logged);
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    SendThread *send = port.sendthread();
    QVERIFY(send);
    // Close and reopen on a name that fails: the send role exists again
    // but has no port to write to.
    port.closecom();
    QVERIFY(!port.opencom(QStringLiteral("/nonexistent/ttyMAVREL")));
    QVERIFY(port.sendthreadcreated());
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("frame not written, port closed: \"%1\"").arg(logged)));
    QVERIFY(!port.queuebytes(frame));
}

void TestMySerialPort::flushWritesEverything()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    QByteArray expected;
    for (int i = 0; i < 40; ++i) {
        QVERIFY(port.queuebytes(kGain));
        expected += kGain;
    }
    QVERIFY(port.flush(300));
    QCOMPARE(port.sendthread()->pendingframes(), 0);
    // Everything is with the line now, so it is there without waiting on the
    // program.
    QCOMPARE(mavreltest::hex(pty.readAvailable()), mavreltest::hex(expected));
    QVERIFY(!MySerialPort().flush(300));
}

void TestMySerialPort::hungUpLineClosesThePort_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("found by a write") << true;
    QTest::newRow("found by the reads") << false;
}

void TestMySerialPort::hungUpLineClosesThePort()
{
    QFETCH(bool, write);
    PtyPair pty;
    QVERIFY(pty.isValid());
    MySerialPort port;
    QVERIFY(openReady(port, pty));
    QSignalSpy lost(&port, &MySerialPort::portlost);
    // The line hangs up: the port is closed once, with one line in the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^serial port .* lost .*: closed$"));
    pty.closeMaster();
    if (write)
        QVERIFY(port.queuebytes(kFind));
    QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 1000);
    QVERIFY(!port.isopen());
    QVERIFY(!port.sendthreadcreated());
    QVERIFY(!port.errorstring().isEmpty());
    QCOMPARE(lost.first().first().toString(), port.errorstring());
    QTest::qWait(100);
    QCOMPARE(lost.size(), 1);
}

MAVREL_TEST_MAIN(TestMySerialPort)
#include "tst_myserialport.moc"
