// The simulator fixture: log lines are parsed as the shared transcript
// format gives them.
#include "appfixture.h"
#include "simprocess.h"
#include "testmain.h"

// Checks the log parser on valid and malformed lines, and starting a real simulator, stopping it,
// and a start that fails.
class TestSimProcess : public QObject
{
    Q_OBJECT
private slots:
    // Any Qt warning during a test function fails that test.
    void init() { mavreltest::failOnWarnings(); }

    void parsesLogLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("masked");

        QTest::newRow("recv") << "09:57:24.885 recv 11 22 33 18 01 01 00 02 44 55 66" << true
                              << false << QByteArray::fromHex("1122331801010002445566") << false;
        QTest::newRow("sent") << "23:59:59.999 sent 44 55 66 18 01 01 00 02 11 22 33" << true
                              << true << QByteArray::fromHex("4455661801010002112233") << false;
        // Each "**" appears as one zero byte in the expected frame, with masked true.
        QTest::newRow("masked password")
            << "00:00:00.000 recv 11 22 33 18 01 10 09 81 ** ** ** ** ** ** ** ** 1b 44 55 66"
            << true << false << QByteArray::fromHex("112233180110098100000000000000001b445566")
            << true;
        QTest::newRow("bad direction")
            << "09:57:24.885 sending 11" << false << false << QByteArray() << false;
        // "9:57" does not fit the HH:mm:ss.zzz time format, so the line is rejected before its
        // direction is read.
        QTest::newRow("bad time") << "9:57 recv 11" << false << false << QByteArray() << false;
        // "1g" is two characters but not hex.
        QTest::newRow("bad hex") << "09:57:24.885 recv 1g" << false << false << QByteArray()
                                 << false;
        // With no byte after the direction the line has too few tokens.
        QTest::newRow("no bytes") << "09:57:24.885 recv" << false << false << QByteArray() << false;
    }

    void parsesLogLines()
    {
        QFETCH(QString, line);
        QFETCH(bool, valid);
        const auto parsed = SimProcess::parseLogLine(line);
        QCOMPARE(parsed.has_value(), valid);
        if (!valid)
            return;
        QFETCH(bool, sent);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, masked);
        QCOMPARE(parsed->sent, sent);
        QCOMPARE(mavreltest::hex(parsed->bytes), mavreltest::hex(bytes));
        QCOMPARE(parsed->masked, masked);
    }

    void startsAndStops()
    {
        SimProcess sim;
        QVERIFY2(sim.start(), qPrintable(sim.errorString()));
        QVERIFY(sim.isRunning());
        // The slave path printed by the simulator must exist while it runs.
        QVERIFY(QFileInfo::exists(sim.slavePath()));
        QVERIFY(QFileInfo::exists(sim.logPath()));
        sim.stop();
        QVERIFY(!sim.isRunning());
    }

    void badOptionFailsToStart()
    {
        SimProcess sim;
        // The simulator rejects this device option and exits before printing a slave path, so
        // start() fails, sets an error and leaves no process running.
        QVERIFY(!sim.start({QStringLiteral("--device"), QStringLiteral("MAVREL:33")}));
        QVERIFY(!sim.errorString().isEmpty());
        QVERIFY(!sim.isRunning());
    }
};

MAVREL_TEST_MAIN(TestSimProcess)
#include "tst_simprocess.moc"
