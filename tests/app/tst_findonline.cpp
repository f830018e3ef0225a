// Finding processors on the serial ports, end to end: the main window probes
// mavrel-sim on a pseudo-terminal, which is the only port the program lists.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QPushButton>

#include <memory>

using mavreltest::commandof;
using mavreltest::hex;

namespace
{
constexpr quint8 kFind = 0x01;
} // namespace

class TestFindOnline : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;

    template <typename T> T *child(const char *name) const { return line->fx->child<T>(name); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
        line = std::make_unique<mavreltest::SimLine>();
    }

    void cleanup()
    {
        line.reset();
        dialogs.reset();
    }

    void findOnlineProbesTheLine()
    {
        // The pauses are measured here: the program's own waits (scale 1).
        QVERIFY(line->start({"--device", "MAVREL:1", "--device", "TOSKEN:3"}, 1.0));
        MySerialPort *port = line->fx->ctrl.serialport();
        port->settranscribing(true);
        line->fx->trigger("actionFind_Online");

        QList<SimProcess::LogLine> probes;
        for (const SimProcess::LogLine &l : line->sim->logLines()) {
            if (!l.sent && commandof(l.bytes) == kFind)
                probes << l;
        }
        QCOMPARE(probes.size(), 96);
        // 11 22 33, model, ID, 01, N 00, checksum (ID + 01), 44 55 66
        QCOMPARE(hex(probes.first().bytes),
                 hex(QByteArray::fromHex("112233 18 01 01 00 02 445566")));
        QCOMPARE(hex(probes.last().bytes),
                 hex(QByteArray::fromHex("112233 14 20 01 00 21 445566")));

        // The pauses are measured where they are made: the transport notes
        // the time at which it starts writing each probe. A loaded machine
        // may delay single writes, so only the whole run is held against
        // the prescribed 95 pauses of 50 ms.
        QList<qint64> written;
        for (const TranscriptLine &l : port->transcript()) {
            if (l.sent && commandof(l.bytes) == kFind)
                written << l.monotonicms;
        }
        QCOMPARE(written.size(), 96);
        const double ratio = double(written.last() - written.first()) / (95 * 50);
        QVERIFY2(ratio >= 0.95 && ratio <= 1.6,
                 qPrintable(QStringLiteral("probes took %1 of the prescribed time\n%2")
                                .arg(ratio)
                                .arg(transcripttext(port->transcript()))));

        FormChTool *column = line->fx->window->formchtool();
        QCOMPARE(column->button(0)->text(), QStringLiteral("MAVREL:01"));
        QCOMPARE(column->button(1)->text(), QStringLiteral("TOSKEN:03"));
        QVERIFY(column->button(2)->isHidden());
        QCOMPARE(int(line->fx->state.btnonline[0]), 1);
        QCOMPARE(int(line->fx->state.btnonline[1]), 1);
        QVERIFY(hasdevicedata(kModelMavrel, 1));
        QVERIFY(hasdevicedata(kModelTosken, 3));
        QCOMPARE(line->comshow(), line->sim->portPath() + QStringLiteral(":OK"));
        QVERIFY(child<QAction>("actionRS232")->isChecked());
        QVERIFY(!child<QAction>("actionNo_Cone")->isChecked());
        QVERIFY(port->isopen());
    }

    void findOnlineOnASilentLineClosesThePort()
    {
        QVERIFY(line->start({"--silent"}));
        line->fx->trigger("actionFind_Online");
        QTRY_COMPARE(line->topc(kFind).size(), 96);
        QCOMPARE(line->comshow(), QStringLiteral("Can't Open"));
        QVERIFY(!child<QAction>("actionRS232")->isChecked());
        QVERIFY(child<QAction>("actionNo_Cone")->isChecked());
        QVERIFY(!line->fx->ctrl.serialport()->isopen());
        QVERIFY(!line->fx->ctrl.portopen());
    }
};

MAVREL_TEST_MAIN(TestFindOnline)
#include "tst_findonline.moc"
