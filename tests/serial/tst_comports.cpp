// The port list, the settings conversion and the port search. The list is
// always set through the test seam: these tests never open the machine's
// own serial ports.

#include "serial/comports.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"
#include "serial/portsearch.h"

#include "ptypair.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Installs a source that returns exactly these names, then rescans so the list, the current port
// and the settings are rebuilt from them; rescanSetsSettingsAgain shows what a rescan resets.
void uselist(const QStringList &ports)
{
    setcomportsource([ports] { return ports; });
    DialogCom::rescancom();
}
} // namespace

class TestComPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void composeputsExtrasFirst_data();
    void composeputsExtrasFirst();
    void defaultSourceReadsEnvironmentFirst();
    void readregistrycomByIndex_data();
    void readregistrycomByIndex();
    void settingsFromIndices_data();
    void settingsFromIndices();
    void rescanSetsSettingsAgain();
    void emptyListKeepsCurrentAndGivesNocom();
    void searchSkipsPortsThatRefuse();
    void firstPortRefusing();
    void opendevicecomOpensCurrentWithSettings();

private:
    // Directory for the plain file used as a port name that is no terminal; QTemporaryDir removes
    // it together with the test object.
    QTemporaryDir m_dir;
};

// Each test starts from an empty list, no current port and a source that lists nothing, so neither
// earlier tests nor the machine's own ports leak in.
void TestComPorts::init()
{
    mavreltest::failOnWarnings();
    setcomlist({});
    setcurrentcom(QString());
    setcomportsource([] { return QStringList(); });
}

void TestComPorts::cleanup()
{
    // An empty function puts the default source back, the one defaultSourceReadsEnvironmentFirst
    // reads through.
    setcomportsource({});
}

void TestComPorts::composeputsExtrasFirst_data()
{
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no extras, system sorted")
        << QString() << QStringList{"ttyUSB0", "ttyACM0", "ttyS0"}
        << QStringList{"ttyACM0", "ttyS0", "ttyUSB0"};
    // Extras come from one colon-separated string and keep its order, 7 before 3; only the system
    // names are sorted, ttyS0 before ttyS1.
    QTest::newRow("extras first, in their order")
        << "/dev/pts/7:/dev/pts/3" << QStringList{"ttyS1", "ttyS0"}
        << QStringList{"/dev/pts/7", "/dev/pts/3", "ttyS0", "ttyS1"};
    // Splitting "::/dev/pts/2::" on colons gives four empty pieces and one name; the empty pieces
    // are dropped.
    QTest::newRow("empty entries dropped")
        << "::/dev/pts/2::" << QStringList{} << QStringList{"/dev/pts/2"};
    // The extra /dev/ttyUSB0 and the system's ttyUSB0 are the same port, so only the extra's form
    // stays: /dev/ttyUSB0, then ttyS0.
    QTest::newRow("system port named as extra listed once")
        << "/dev/ttyUSB0" << QStringList{"ttyS0", "ttyUSB0"}
        << QStringList{"/dev/ttyUSB0", "ttyS0"};
    QTest::newRow("extra twice listed once")
        << "/dev/pts/4:/dev/pts/4" << QStringList{} << QStringList{"/dev/pts/4"};
}

void TestComPorts::composeputsExtrasFirst()
{
    QFETCH(QString, extra);
    QFETCH(QStringList, system);
    QFETCH(QStringList, expected);
    QCOMPARE(composeportlist(extra, system), expected);
}

void TestComPorts::defaultSourceReadsEnvironmentFirst()
{
    // Listing (not opening) the system's ports is harmless.
    setcomportsource({});
    // Two pts names, so the first two entries can only have come from the environment.
    qputenv("MAVREL_EXTRA_PORTS", "/dev/pts/91:/dev/pts/92");
    const QStringList ports = readcomports();
    // Unset at once so no later test sees the extras.
    qunsetenv("MAVREL_EXTRA_PORTS");
    // The machine may list any number of its own ports; the checks only need the two extras in
    // front and the rest sorted.
    QVERIFY(ports.size() >= 2);
    QCOMPARE(ports.mid(0, 2), (QStringList{"/dev/pts/91", "/dev/pts/92"}));
    QStringList rest = ports.mid(2);
    QStringList sorted = rest;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(rest, sorted);
}

void TestComPorts::readregistrycomByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // With the list {"/dev/pts/5", "ttyS3"}, "value" gives the name as listed.
    QTest::newRow("value 0") << 0 << "value"
                             << "/dev/pts/5";
    QTest::newRow("value 1") << 1 << "value"
                             << "ttyS3";
    // The key of the plain name ttyS3 is its /dev path, /dev/ttyS3.
    QTest::newRow("key of a system port") << 1 << "key"
                                          << "/dev/ttyS3";
    QTest::newRow("other word") << 0 << "name"
                                << "";
    // Indices 2 and -1 lie outside the two-entry list and give "nokey", while an unknown word at a
    // valid index gives an empty string, so a caller can tell the two apart.
    QTest::newRow("past the end") << 2 << "value"
                                  << "nokey";
    QTest::newRow("negative") << -1 << "key"
                              << "nokey";
}

void TestComPorts::readregistrycomByIndex()
{
    QFETCH(int, index);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    setcomportsource([] { return QStringList{"/dev/pts/5", "ttyS3"}; });
    // The count comes from the same source, two entries here.
    QCOMPARE(registrycomcount(), 2);
    QCOMPARE(readregistrycom(index, what), expected);
}

void TestComPorts::settingsFromIndices_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("data");
    QTest::addColumn<int>("parity");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<qint32>("qbaud");
    QTest::addColumn<QSerialPort::DataBits>("qdata");
    QTest::addColumn<QSerialPort::Parity>("qparity");
    QTest::addColumn<QSerialPort::StopBits>("qstop");
    QTest::addColumn<QSerialPort::FlowControl>("qflow");
    QTest::addColumn<int>("period");

    // The program's settings: box indices 15, 3, 0, 0 are not Qt's enum
    // values (Qt's Data8 is 8, OneStop is 1).
    QTest::newRow("fixed settings")
        << 15 << 3 << 0 << 0 << 0 << 10 << 38400 << QSerialPort::Data8 << QSerialPort::NoParity
        << QSerialPort::OneStop << QSerialPort::NoFlowControl << 10;
    // Data index 2 gives Data7 as index 3 gives Data8, parity and stop index 1 give odd parity and
    // 1.5 stop bits, flow index 1 is hardware control and baud index 19 is 115200; the timeout
    // passes through as the read period.
    QTest::newRow("odd, 1.5 stop bits, 7 bits")
        << 19 << 2 << 1 << 1 << 1 << 20 << 115200 << QSerialPort::Data7 << QSerialPort::OddParity
        << QSerialPort::OneAndHalfStop << QSerialPort::HardwareControl << 20;
    // Index 0 is the first of each list, so baud becomes 50 and data Data5; parity and stop index
    // 2 give even parity and two stop bits, and flow index 2 is software control.
    QTest::newRow("even, 2 stop bits, 5 bits")
        << 0 << 0 << 2 << 2 << 2 << 10 << 50 << QSerialPort::Data5 << QSerialPort::EvenParity
        << QSerialPort::TwoStop << QSerialPort::SoftwareControl << 10;
    // 22 is one past the 22 baud entries, 4, 3 and 7 lie past the data, parity and flow lists and
    // -1 before the stop list; with timeout 0 the period is the fixed 10 as well.
    QTest::newRow("indices outside the lists keep the fixed settings")
        << 22 << 4 << 3 << -1 << 7 << 0 << 38400 << QSerialPort::Data8 << QSerialPort::NoParity
        << QSerialPort::OneStop << QSerialPort::NoFlowControl << 10;
}

void TestComPorts::settingsFromIndices()
{
    QFETCH(int, baud);
    QFETCH(int, data);
    QFETCH(int, parity);
    QFETCH(int, stop);
    QFETCH(int, flow);
    QFETCH(int, timeout);
    // The fields go in the order baud, data bits, parity, stop bits, flow control, timeout, the
    // order comsettings returns them in.
    const SerialSettings s =
        serialsettingsfromindices(ComSettingIndices{baud, data, parity, stop, flow, timeout});
    QTEST(s.baudRate, "qbaud");
    QTEST(s.dataBits, "qdata");
    QTEST(s.parity, "qparity");
    QTEST(s.stopBits, "qstop");
    QTEST(s.flowControl, "qflow");
    QTEST(s.readPeriodMs, "period");
}

void TestComPorts::rescanSetsSettingsAgain()
{
    // Indices far from the fixed ones, so the checks below show the rescan put back 15, 3, 0, 0, 0
    // and 10.
    setcomsettings(ComSettingIndices{3, 1, 2, 2, 1, 99});
    uselist({"/dev/pts/40", "/dev/pts/41"});
    const ComSettingIndices s = comsettings();
    QCOMPARE(s.baudindex, 15);
    QCOMPARE(s.databitsindex, 3);
    QCOMPARE(s.parityindex, 0);
    QCOMPARE(s.stopbitsindex, 0);
    QCOMPARE(s.flowcontrol, 0);
    QCOMPARE(s.timeout, 10);
    QCOMPARE(getcomlist(), (QStringList{"/dev/pts/40", "/dev/pts/41"}));
    // The first listed port becomes current.
    QCOMPARE(currentcom(), QStringLiteral("/dev/pts/40"));
}

void TestComPorts::emptyListKeepsCurrentAndGivesNocom()
{
    uselist({});
    QVERIFY(getcomlist().isEmpty());
    MySerialPort port;
    // Starts at 7 so the check below shows an empty list leaves the index untouched; the search
    // opens nothing and answers "nocom".
    int index = 7;
    QCOMPARE(portsearch::findfirstcom(port, index), QStringLiteral("nocom"));
    QCOMPARE(index, 7);
    QVERIFY(!port.isopen());
}

void TestComPorts::searchSkipsPortsThatRefuse()
{
    // busy is held open by another port object; the list mixes it with missing names and a plain
    // file so each kind of refusal lies between ports that open.
    PtyPair a, b, c, busy;
    QVERIFY(a.isValid() && b.isValid() && c.isValid() && busy.isValid());
    // A port held by another program refuses a second opener.
    MySerialPort other;
    QVERIFY(other.opencom(busy.slaveName()));
    // A node that is no terminal at all refuses too.
    const QString notATerminal = m_dir.filePath(QStringLiteral("ttyS9"));
    QFile file(notATerminal);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    uselist({a.slaveName(), busy.slaveName(), QStringLiteral("/nonexistent/ttyS1"), b.slaveName(),
             notATerminal, c.slaveName(), QStringLiteral("/nonexistent/ttyS2")});
    MySerialPort port;
    int index = 0;
    // The first search reports the first name that opens, a at index 0, and leaves the port closed
    // again.
    QCOMPARE(portsearch::findfirstcom(port, index), a.slaveName());
    QCOMPARE(index, 0);
    QVERIFY(!port.isopen());
    // From index 0 the next search skips busy at 1 and the missing name at 2, stops on b at 3 and
    // makes b current.
    QCOMPARE(portsearch::findnextcom(port, index), b.slaveName());
    QCOMPARE(index, 3);
    QCOMPARE(currentcom(), b.slaveName());
    QVERIFY(!port.isopen());
    // The plain file at 4 is skipped; c is at 5.
    QCOMPARE(portsearch::findnextcom(port, index), c.slaveName());
    QCOMPARE(index, 5);
    // Only the missing name at 6 is left, so the answer is "endcom" and the current port stays c.
    QCOMPARE(portsearch::findnextcom(port, index), QStringLiteral("endcom"));
    QCOMPARE(currentcom(), c.slaveName());
    // At the end, asking again keeps giving "endcom".
    QCOMPARE(portsearch::findnextcom(port, index), QStringLiteral("endcom"));
}

void TestComPorts::firstPortRefusing()
{
    PtyPair busy, b, c;
    QVERIFY(busy.isValid() && b.isValid() && c.isValid());
    MySerialPort other;
    QVERIFY(other.opencom(busy.slaveName()));
    uselist({busy.slaveName(), b.slaveName(), c.slaveName()});
    MySerialPort port;
    int index = 0;
    // The refusing first entry is skipped here too: the search reports b and sets the index to 1.
    QCOMPARE(portsearch::findfirstcom(port, index), b.slaveName());
    QCOMPARE(index, 1);
    QCOMPARE(portsearch::findnextcom(port, index), c.slaveName());
    QCOMPARE(index, 2);
    QCOMPARE(portsearch::findnextcom(port, index), QStringLiteral("endcom"));
}

void TestComPorts::opendevicecomOpensCurrentWithSettings()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    // uselist made the missing name current; findfirstcom moves the current port to the pty, which
    // opendevicecom then opens with both roles running.
    uselist({QStringLiteral("/nonexistent/ttyS0"), pty.slaveName()});
    MySerialPort port;
    int index = 0;
    QCOMPARE(portsearch::findfirstcom(port, index), pty.slaveName());
    QVERIFY(portsearch::opendevicecom(port));
    QVERIFY(port.isopen());
    QCOMPARE(port.portname(), pty.slaveName());
    QVERIFY(port.sendthreadcreated());
    QVERIFY(port.receivethread() && port.receivethread()->isrunning());

    // The pty's two sides share one terminal setting, so the master shows what opendevicecom
    // applied: 38400 baud, 8 bits, no parity, one stop bit, the fixed settings.
    termios t{};
    QCOMPARE(tcgetattr(pty.masterFd(), &t), 0);
    QCOMPARE(cfgetospeed(&t), speed_t(B38400));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB), tcflag_t(0));

    // A frame goes out and three bytes from the master come in, showing the receive role is
    // running.
    QSignalSpy spy(&port, &MySerialPort::mycom_dataReceived);
    QVERIFY(port.queuebytes(QByteArray::fromHex("1122331801020003445566")));
    QVERIFY(pty.write(QByteArray::fromHex("445566")));
    QTRY_COMPARE(spy.count(), 1);

    // The current port refusing: false, nothing open.
    port.closecom();
    // A name that cannot open, so opendevicecom fails and leaves the port closed.
    setcurrentcom(QStringLiteral("/nonexistent/ttyS0"));
    QVERIFY(!portsearch::opendevicecom(port));
    QVERIFY(!port.isopen());
}

MAVREL_TEST_MAIN(TestComPorts)
#include "tst_comports.moc"
