// The protocol object's port operations on real pseudo-terminals.

#include "protocol/comctrl.h"
#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/myserialport.h"

#include "appfixture.h"
#include "ptypair.h"
#include "testmain.h"

#include <QSignalSpy>

namespace
{
// CMD_FIND to MAVREL ID 1, and the processor's answer, written by hand.
const QByteArray kFindFrame = QByteArray::fromHex("1122331801010002445566");
// The reply carries the find frame's own bytes between the two three-byte markers, swapped end for
// end; findok is expected to report 0x18 and 1 from it.
const QByteArray kFindReply = QByteArray::fromHex("4455661801010002112233");

// Undoes an open in three steps, port, name and flag, so the next find or open starts from a
// closed port with no name.
void closeport(CComCtrl &ctrl)
{
    ctrl.serialport()->closecom();
    ctrl.setportname(QString());
    ctrl.setportopen(false);
}
} // namespace

class TestComCtrlPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchThroughProtocolObject();
    void nothingOpensGivesNocom();
    void reopenedPortParsesEachReplyOnce();
    void failedOpenKeepsFlags();
};

// Each test starts from an empty port list, no current port and default settings, so nothing set
// by an earlier test carries over.
void TestComCtrlPorts::init()
{
    mavreltest::failOnWarnings();
    setcomlist({});
    setcurrentcom(QString());
    setcomsettings(ComSettingIndices());
}

void TestComCtrlPorts::cleanup()
{
    setcomportsource({});
}

// The list mixes missing paths with two pseudo-terminals. findfirstcom skips index 0 and returns a
// at index 1 without leaving it open; findnextcom then continues past index 2 to b at index 3.
// Each port found emits refreshcomdlg once.
void TestComCtrlPorts::searchThroughProtocolObject()
{
    PtyPair a, b;
    QVERIFY(a.isValid() && b.isValid());
    setcomlist({QStringLiteral("/nonexistent/ttyS0"), a.slaveName(),
                QStringLiteral("/nonexistent/ttyS1"), b.slaveName()});
    CComCtrl ctrl;
    QCOMPARE(comname(ctrl), QStringLiteral("COM1"));
    QSignalSpy refresh(&ctrl, &CComCtrl::refreshcomdlg);

    QCOMPARE(findfirstcom(ctrl), a.slaveName());
    QCOMPARE(ctrl.portindex(), 1);
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!ctrl.serialport()->isopen());
    QVERIFY(opendevicecom(ctrl));
    QVERIFY(ctrl.portopen());
    QCOMPARE(comname(ctrl), a.slaveName());

    closeport(ctrl);
    QCOMPARE(findnextcom(ctrl), b.slaveName());
    QCOMPARE(ctrl.portindex(), 3);
    QCOMPARE(refresh.count(), 2);
    QVERIFY(opendevicecom(ctrl));
    QCOMPARE(comname(ctrl), b.slaveName());

    // Frames now reach the second port only.
    ctrl.sendframebytes(0x18, 1, 0x01, QStringLiteral("00"));
    // Exactly the frame's length is read from b, and a must hold nothing, so the frame went out
    // once and on one port only.
    QCOMPARE(mavreltest::hex(b.readBytes(kFindFrame.size())), mavreltest::hex(kFindFrame));
    QCOMPARE(a.readAvailable(), QByteArray());

    closeport(ctrl);
    // Past the last entry the search answers "endcom" and emits no further refresh.
    QCOMPARE(findnextcom(ctrl), QStringLiteral("endcom"));
    QCOMPARE(refresh.count(), 2);
}

// With no port that opens, the search answers "nocom", the index stays 0 and no refresh is
// emitted.
void TestComCtrlPorts::nothingOpensGivesNocom()
{
    setcomlist({QStringLiteral("/nonexistent/ttyS0")});
    CComCtrl ctrl;
    QSignalSpy refresh(&ctrl, &CComCtrl::refreshcomdlg);
    QCOMPARE(findfirstcom(ctrl), QStringLiteral("nocom"));
    QCOMPARE(ctrl.portindex(), 0);
    QCOMPARE(refresh.count(), 0);
}

// Three opens of the same terminal, then one reply: findok must fire exactly once, so the closes
// must leave no earlier connection still parsing.
void TestComCtrlPorts::reopenedPortParsesEachReplyOnce()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    setcomlist({pty.slaveName()});
    setcurrentcom(pty.slaveName());
    CComCtrl ctrl;
    QSignalSpy found(&ctrl, &CComCtrl::findok);

    QVERIFY(opendevicecom(ctrl));
    closeport(ctrl);
    QVERIFY(opendevicecom(ctrl));
    closeport(ctrl);
    QVERIFY(opendevicecom(ctrl));

    QVERIFY(pty.write(kFindReply));
    QTRY_COMPARE(found.count(), 1);
    // The pause gives any second parse of the same bytes time to show up as a second findok.
    QTest::qWait(100);
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.at(0).at(0).value<byte>(), byte(0x18));
    QCOMPARE(found.at(0).at(1).value<byte>(), byte(0x01));
}

// A failed open leaves the open flag cleared and the name at its starting "COM1".
void TestComCtrlPorts::failedOpenKeepsFlags()
{
    setcurrentcom(QStringLiteral("/nonexistent/ttyS0"));
    CComCtrl ctrl;
    QVERIFY(!opendevicecom(ctrl));
    QVERIFY(!ctrl.portopen());
    QCOMPARE(comname(ctrl), QStringLiteral("COM1"));
}

MAVREL_TEST_MAIN(TestComCtrlPorts)
#include "tst_comctrlports.moc"
