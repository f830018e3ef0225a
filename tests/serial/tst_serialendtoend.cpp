// End to end over the real transport: the simulated processors on a
// pseudo-terminal are the only listed port; the port search opens it, the
// probe finds each processor, a connect gets the status reply, and the 26
// blocks of the running program read back equal what the simulator holds.

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programreadback.h"
#include "device/serializers.h"
#include "protocol/comctrl.h"
#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"

#include "appfixture.h"
#include "simprocess.h"
#include "testmain.h"

#include <QSet>
#include <QSignalSpy>

namespace
{
constexpr byte kMavrel = 0x18;
constexpr byte kTosken = 0x16;
constexpr int kBlocks = 26;

// The program image as the simulator sent it, block by block, from the
// read-block replies in its log (44 55 66, model, ID, 61, N, program, block,
// 64 bytes, checksum, 11 22 33).
QByteArray simulatorImage(const SimProcess &sim, byte model, byte id)
{
    QByteArray image(kBlocks * 64, '\0');
    QSet<int> seen;
    for (const QByteArray &f : sim.sent()) {
        if (f.size() != 77 || byte(f.at(3)) != model || byte(f.at(4)) != id ||
            byte(f.at(5)) != 0x61 || byte(f.at(6)) != 66)
            continue;
        const int block = byte(f.at(8));
        if (block >= kBlocks)
            continue;
        image.replace(block * 64, 64, f.mid(9, 64));
        seen.insert(block);
    }
    return seen.size() == kBlocks ? image : QByteArray();
}
} // namespace

class TestSerialEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void probeConnectRead();

private:
    SimProcess m_sim;
};

void TestSerialEndToEnd::init()
{
    mavreltest::failOnWarnings();
}

void TestSerialEndToEnd::cleanup()
{
    if (QTest::currentTestFailed())
        qInfo().noquote() << "simulator transcript:\n" << m_sim.logText();
    setcomportsource({});
    m_sim.stop();
}

void TestSerialEndToEnd::probeConnectRead()
{
    QVERIFY2(m_sim.start({QStringLiteral("--device"), QStringLiteral("MAVREL:1"),
                          QStringLiteral("--device"), QStringLiteral("TOSKEN:3")}),
             qPrintable(m_sim.errorString()));
    const QString slave = m_sim.portPath();
    setcomportsource([slave] { return QStringList{slave}; });

    mavreltest::AppFixture fx(mavreltest::AppFixture::Transport::Serial);
    CComCtrl &ctrl = fx.ctrl;
    QSignalSpy found(&ctrl, &CComCtrl::findok);

    // The search as the main window runs it: rescan, first port, open, probe.
    DialogCom::rescancom();
    QCOMPARE(getcomlist(), QStringList{slave});
    QCOMPARE(findfirstcom(ctrl), slave);
    QVERIFY(opendevicecom(ctrl));
    QCOMPARE(comname(ctrl), slave);
    probedevices();
    waitms(200);

    QVERIFY(ctrl.devicefound());
    QSet<QPair<int, int>> answered;
    for (const QList<QVariant> &args : std::as_const(found))
        answered.insert({args.at(0).value<byte>(), args.at(1).value<byte>()});
    QCOMPARE(found.count(), 2); // each processor answers once, is parsed once
    QCOMPARE(answered, (QSet<QPair<int, int>>{{kMavrel, 1}, {kTosken, 3}}));
    // Every probe reached the line once, in order.
    QList<QByteArray> probes;
    for (const QByteArray &f : m_sim.received()) {
        if (f.size() == 11 && byte(f.at(5)) == 0x01)
            probes << f;
    }
    QCOMPARE(probes.size(), 96);
    QCOMPARE(mavreltest::hex(probes.first()), QStringLiteral("11 22 33 18 01 01 00 02 44 55 66"));
    QCOMPARE(mavreltest::hex(probes.last()), QStringLiteral("11 22 33 14 20 01 00 21 44 55 66"));

    // Connect MAVREL ID 1 and get its status reply.
    DeviceData *device = fx.select(kMavrel, 1);
    QSignalSpy status(&ctrl, &CComCtrl::connectok);
    sendconnect(*device);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 1100);
    const QString strdata = status.at(0).at(0).toString();
    QCOMPARE(strdata.size(), 22); // model, ID, command, N = 7, seven status bytes
    QVERIFY2(strdata.startsWith(QLatin1String("18010207")), qPrintable(strdata));
    device->online = true;

    // Read the running program as the connect does (the main window's
    // block slot stands here).
    connect(&ctrl, &CComCtrl::loadcurprogramdata, &ctrl, [device](const QString &data) {
        if (device->blockawaited(data))
            device->storeblock(data);
    });
    ProgramReadBack read(*device, 0, connectreadtiming());
    QVERIFY(read.run());
    for (int b = 0; b < kBlocks; ++b)
        QVERIFY2(device->blockreceived[b] == 1, qPrintable(QStringLiteral("block %1").arg(b)));

    const QByteArray expected = simulatorImage(m_sim, kMavrel, 1);
    QCOMPARE(expected.size(), kBlocks * 64);
    QVERIFY(expected.count('\0') < expected.size()); // a real image, not zeros
    const QByteArray got(reinterpret_cast<const char *>(device->receivebuffer.data()),
                         static_cast<qsizetype>(device->receivebuffer.size()));
    QCOMPARE(mavreltest::hex(got), mavreltest::hex(expected));
}

MAVREL_TEST_MAIN(TestSerialEndToEnd)
#include "tst_serialendtoend.moc"
