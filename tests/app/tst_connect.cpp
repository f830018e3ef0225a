// Finding processors and connecting them, end to end: the main window talks
// through the real serial transport to mavrel-sim on a pseudo-terminal,
// which is the only port the program lists.
#include "testmain.h"

#include "scripteddialogs.h"
#include "simprocess.h"

#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "protocol/comctrl.h"
#include "serial/comports.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include <sys/resource.h>

namespace
{
constexpr quint8 kFind = 0x01;
constexpr quint8 kConnect = 0x02;
constexpr quint8 kDisconnect = 0x03;
constexpr quint8 kReadBlock = 0x61;

quint8 commandof(const QByteArray &frame)
{
    return frame.size() > 5 ? quint8(frame.at(5)) : 0;
}

QString spaced(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}
} // namespace

class TestConnect : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<QTemporaryDir> linkdir;
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<CComCtrl> ctrl;
    std::unique_ptr<DeviceRegistry> registry;
    std::unique_ptr<AppState> state;
    std::unique_ptr<MainWindow> window;

    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(window.get(), name);
    }
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    QString comshow() const { return child<QLabel>("comshow")->text(); }

    // Starts the simulator with `options` and builds the program around it.
    bool startline(QStringList options)
    {
        // The line is reached through a link of this test's own, so that the
        // serial lock file is ours alone even when pseudo-terminal numbers
        // are reused by other programs.
        linkdir = std::make_unique<QTemporaryDir>();
        const QString port = linkdir->filePath(QStringLiteral("mavrel-line"));
        options << QStringLiteral("--link") << port;
        sim = std::make_unique<SimProcess>();
        if (!sim->start(options)) {
            qWarning("%s", qPrintable(sim->errorString()));
            return false;
        }
        setcomportsource([port] { return QStringList{port}; });
        ctrl = std::make_unique<CComCtrl>();
        setcomctrl(ctrl.get());
        registry = std::make_unique<DeviceRegistry>();
        setdeviceregistry(registry.get());
        state = std::make_unique<AppState>();
        setappstate(state.get());
        window = std::make_unique<MainWindow>();
        window->show();
        DialogCom::rescancom(); // the list as the program reads it at start-up
        return true;
    }

    QString portpath() const { return linkdir->filePath(QStringLiteral("mavrel-line")); }

    // Opens the listed port with the serial switch and adds MAVREL:01 by
    // hand, which makes it current.
    DeviceData *openandaddmavrel()
    {
        child<QAction>("actionRS232")->setChecked(true);
        window->set232();
        if (comshow() != portpath() + QStringLiteral(":OK")) {
            qInfo("port not opened: %s", qPrintable(comshow()));
            return nullptr;
        }
        trigger("actionZIRPAC");
        return state->curdevice == finddevicedata(kModelMavrel, 1) ? state->curdevice : nullptr;
    }

    QList<QByteArray> fromsim(quint8 command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : sim->sent()) {
            if (commandof(f) == command)
                out << f;
        }
        return out;
    }

    QList<QByteArray> topc(quint8 command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : sim->received()) {
            if (commandof(f) == command)
                out << f;
        }
        return out;
    }

    // Block numbers the PC asked for, in order.
    QList<int> blockrequests() const
    {
        QList<int> out;
        for (const QByteArray &f : topc(kReadBlock))
            out << quint8(f.at(8));
        return out;
    }

    // The running program as the simulator sent it, block by block (data
    // bytes: program, block, 64 bytes).
    QByteArray imagefromsim() const
    {
        QByteArray image(kImageSize, '\0');
        for (const QByteArray &f : fromsim(kReadBlock)) {
            const int block = quint8(f.at(8));
            image.replace(block * kBlockSize, kBlockSize, f.mid(9, kBlockSize));
        }
        return image;
    }

    void fillworking(DeviceData *d)
    {
        d->programs[kWorkingSlot].fill(0xAA);
        d->setprogramname(QStringLiteral("BEFORE"));
        d->gains[3].gain = 123;
        d->routing[2] = 5;
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
    }

    void cleanup()
    {
        window.reset();
        setappstate(nullptr);
        state.reset();
        setdeviceregistry(nullptr);
        registry.reset();
        setcomctrl(nullptr);
        ctrl.reset();
        setcomportsource({});
        if (sim)
            sim->stop();
        sim.reset();
        linkdir.reset();
        dialogs.reset();
    }

    void findOnlineProbesTheLine()
    {
        QVERIFY(startline({"--device", "MAVREL:1", "--device", "TOSKEN:3"}));
        ctrl->serialport()->settranscribing(true);
        trigger("actionFind_Online");

        QList<SimProcess::LogLine> probes;
        for (const SimProcess::LogLine &l : sim->logLines()) {
            if (!l.sent && commandof(l.bytes) == kFind)
                probes << l;
        }
        QCOMPARE(probes.size(), 96);
        // 11 22 33, model, ID, 01, N 00, checksum (ID + 01), 44 55 66
        QCOMPARE(spaced(probes.first().bytes),
                 spaced(QByteArray::fromHex("112233 18 01 01 00 02 445566")));
        QCOMPARE(spaced(probes.last().bytes),
                 spaced(QByteArray::fromHex("112233 14 20 01 00 21 445566")));

        // The pauses are measured where they are made: the transport notes
        // the time at which it starts writing each probe. A loaded machine
        // may delay single writes, so only the whole run is held against
        // the prescribed 95 pauses of 50 ms.
        QList<qint64> written;
        for (const TranscriptLine &l : ctrl->serialport()->transcript()) {
            if (l.sent && commandof(l.bytes) == kFind)
                written << l.monotonicms;
        }
        QCOMPARE(written.size(), 96);
        const double ratio = double(written.last() - written.first()) / (95 * 50);
        QVERIFY2(ratio >= 0.95 && ratio <= 1.6,
                 qPrintable(QStringLiteral("probes took %1 of the prescribed time\n%2")
                                .arg(ratio)
                                .arg(transcripttext(ctrl->serialport()->transcript()))));

        FormChTool *column = window->formchtool();
        QCOMPARE(column->button(0)->text(), QStringLiteral("MAVREL:01"));
        QCOMPARE(column->button(1)->text(), QStringLiteral("TOSKEN:03"));
        QVERIFY(column->button(2)->isHidden());
        QCOMPARE(int(state->btnonline[0]), 1);
        QCOMPARE(int(state->btnonline[1]), 1);
        QVERIFY(hasdevicedata(kModelMavrel, 1));
        QVERIFY(hasdevicedata(kModelTosken, 3));
        QCOMPARE(comshow(), portpath() + QStringLiteral(":OK"));
        QVERIFY(child<QAction>("actionRS232")->isChecked());
        QVERIFY(!child<QAction>("actionNo_Cone")->isChecked());
        QVERIFY(ctrl->serialport()->isopen());
    }

    void findOnlineOnASilentLineClosesThePort()
    {
        QVERIFY(startline({"--silent"}));
        trigger("actionFind_Online");
        QCOMPARE(topc(kFind).size(), 96);
        QCOMPARE(comshow(), QStringLiteral("Can't Open"));
        QVERIFY(!child<QAction>("actionRS232")->isChecked());
        QVERIFY(child<QAction>("actionNo_Cone")->isChecked());
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!ctrl->portopen());
    }

    void connectReadsTheRunningProgram()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        // Lock the processor first, so that the status carries something.
        senddevicelock(*d, 0x81, QStringLiteral("3132333435363738"));
        sendprojectlock(*d, 0x01, QStringLiteral("3132333435363738"), 300);
        QVERIFY(sim->waitForLogLines(4));
        waitms(200);
        fillworking(d);

        window->connectdevice();

        QVERIFY(d->online);
        QCOMPARE(int(d->lockstate), 1);
        QCOMPARE(int(d->projectlockstate), 1);
        QCOMPARE(d->restartcount, 300);
        QCOMPARE(blockrequests(), QList<int>({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}));
        const QByteArray image = imagefromsim();
        QCOMPARE(fromsim(kReadBlock).size(), kBlockCount);
        QCOMPARE(spaced(imagebytes(d->programs[kWorkingSlot])), spaced(image));
        DeviceData expected;
        expected.programs[kWorkingSlot] = imagefrombytes(image);
        expected.unpackprogram();
        QVERIFY(d->sameparameters(expected));
        QCOMPARE(d->datasource, QStringLiteral("Online Data"));
        QCOMPARE(comshow(), QStringLiteral("Online..."));
        QVERIFY(dialogs->boxes().isEmpty());
        QVERIFY(!state->busy);
        QVERIFY(!QApplication::overrideCursor());

        // Connecting again disconnects: the reply marks the device offline.
        window->connectdevice();
        QCOMPARE(topc(kDisconnect).size(), 1);
        QVERIFY(!d->online);
        QCOMPARE(comshow(), QStringLiteral("Disconnect"));
    }

    void missingBlocksAreAskedForAgain()
    {
        // Every 4th reply is left out: the connect reply is the 1st, blocks
        // 0..25 the 2nd to 27th, so blocks 2, 6, 10, 14, 18 and 22 go
        // missing; of the re-requests the 1st (reply 28) and the 5th (32)
        // are lost again.
        QVERIFY(startline({"--device", "MAVREL:1", "--drop-every", "4"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        fillworking(d);
        window->connectdevice();

        QCOMPARE(blockrequests().mid(kBlockCount), QList<int>({2, 2, 6, 10, 14, 14, 18, 22}));
        QCOMPARE(spaced(imagebytes(d->programs[kWorkingSlot])), spaced(imagefromsim()));
        QCOMPARE(d->datasource, QStringLiteral("Online Data"));
        QVERIFY(dialogs->boxes().isEmpty());
    }

    void tooManyMissingBlocksLeaveTheStore()
    {
        // Every 2nd reply is lost: 13 blocks go missing, and half of the 11
        // re-requests with them.
        QVERIFY(startline({"--device", "MAVREL:1", "--drop-every", "2"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        fillworking(d);
        const ProgramImage working = d->programs[kWorkingSlot];
        DeviceData before = *d;

        window->connectdevice();

        QCOMPARE(blockrequests().size(), kBlockCount + 11);
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Load Data Failed"));
        QCOMPARE(boxes.first().text, QStringLiteral("Please Try Again"));
        QVERIFY(d->programs[kWorkingSlot] == working);
        QVERIFY(d->sameparameters(before));
        QVERIFY(d->datasource != QStringLiteral("Online Data"));
        // The failed read has ended the connection: the processor is told,
        // and one press of the connect button tries again.
        QTRY_COMPARE(topc(kDisconnect).size(), 1);
        QVERIFY(!d->online);
        QCOMPARE(comshow(), QStringLiteral("Disconnect"));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!state->busy);

        const int connects = topc(kConnect).size();
        window->connectdevice();
        QCOMPARE(topc(kConnect).size(), connects + 1);
    }

    void lineHangingUpDuringTheReadClosesThePort()
    {
        // The connect reply is the 1st reply; the line goes after the 10th
        // (block 8), in the middle of the read.
        QVERIFY(startline({"--device", "MAVREL:1", "--hang-up-after", "10"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^serial port .* lost .*: closed$")));
        // What the window shows once it has handled the loss.
        QString labelatloss;
        connect(ctrl->serialport(), &MySerialPort::portlost, this,
                [&] { labelatloss = comshow(); });
        window->connectdevice();
        const QTime returned = QTime::currentTime();

        QCOMPARE(fromsim(kReadBlock).size(), 9);
        const QTime hungup = sim->logLines().last().time;
        QVERIFY2(hungup.msecsTo(returned) < 1000,
                 qPrintable(QStringLiteral("%1 ms").arg(hungup.msecsTo(returned))));
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!ctrl->portopen());
        QVERIFY(!d->online);
        QCOMPARE(labelatloss, QStringLiteral("DisConnect"));
        // The failed read refills the views for the offline device.
        QCOMPARE(comshow(), QStringLiteral("Disconnect"));
        QVERIFY(!child<QAction>("actionRS232")->isChecked());
        QVERIFY(child<QAction>("actionNo_Cone")->isChecked());
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Load Data Failed"));
        QVERIFY(!state->busy);

        // Idle: no thread left spinning on the dead line.
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        QTest::qWait(400);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const auto ms = [](const rusage &r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 +
                   (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
        };
        QVERIFY2(ms(after) - ms(before) < 100,
                 qPrintable(QStringLiteral("%1 ms of CPU").arg(ms(after) - ms(before))));
    }

    void silentLineGivesUp()
    {
        QVERIFY(startline({"--silent"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        QElapsedTimer timer;
        timer.start();
        window->connectdevice();
        QVERIFY(timer.elapsed() >= 1100);
        QVERIFY(sim->waitForLogLines(2));
        QCOMPARE(sim->received().size(), 2);
        QCOMPARE(commandof(sim->received().at(0)), kConnect);
        QCOMPARE(commandof(sim->received().at(1)), kDisconnect);
        QVERIFY(!d->online);
        QVERIFY(!state->busy);
    }

    void disconnectWithoutReplyMarksOffline()
    {
        QVERIFY(startline({"--silent"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        d->online = true; // as after a connect whose processor has since gone quiet
        d->programlistvalid = 1;
        window->connectdevice();
        QVERIFY(sim->waitForLogLines(1));
        QCOMPARE(topc(kDisconnect).size(), 1);
        QVERIFY(!d->online);
        QCOMPARE(d->programlistvalid, 0);
        QCOMPARE(comshow(), QStringLiteral("Disconnect"));
    }

    void connectWithNoDeviceDoesNothing()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        child<QAction>("actionRS232")->setChecked(true);
        window->set232();
        QCOMPARE(state->curid, std::uint8_t(0));
        window->connectdevice();
        waitms(200);
        QVERIFY(sim->received().isEmpty());
        QVERIFY(!state->curdevice->online);
    }

    void clicksDuringAConnectAreIgnored()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *mavrel = openandaddmavrel();
        QVERIFY(mavrel);
        trigger("actionQUARDE"); // TOSKEN:01, now current
        FormChTool *column = window->formchtool();
        QTest::mouseClick(column->button(0), Qt::LeftButton);
        QCOMPARE(state->curdevice, mavrel);
        DeviceData *tosken = finddevicedata(kModelTosken, 1);
        QVERIFY(tosken);

        bool fired = false;
        QTimer::singleShot(1500, this, [&] {
            fired = true;
            QTest::mouseClick(column->button(1), Qt::LeftButton);
            trigger("actionFind_Online");
            window->connectdevice();
        });
        window->connectdevice();
        QVERIFY(fired);

        QCOMPARE(state->curmodel, kModelMavrel);
        QCOMPARE(state->curid, std::uint8_t(1));
        QCOMPARE(state->curdevice, mavrel);
        QVERIFY(column->button(0)->isChecked());
        QVERIFY(!column->button(1)->isChecked());
        QVERIFY(topc(kFind).isEmpty());
        QCOMPARE(topc(kConnect).size(), 1);
        QVERIFY(mavrel->online);
        for (std::uint8_t f : mavrel->blockreceived)
            QCOMPARE(int(f), 1);
        QCOMPARE(spaced(imagebytes(mavrel->programs[kWorkingSlot])), spaced(imagefromsim()));
        for (std::uint8_t f : tosken->blockreceived)
            QCOMPARE(int(f), 0);
        QVERIFY(!tosken->online);
    }

    void noConnectionMarksEveryDeviceOffline()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        window->connectdevice();
        QVERIFY(d->online);
        QCOMPARE(int(state->btnonline[0]), 1);

        trigger("actionNo_Cone");
        QVERIFY(!d->online);
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!ctrl->portopen());
        QVERIFY(ctrl->portname().isEmpty());
        QCOMPARE(comshow(), QStringLiteral("DisConnect"));
        QCOMPARE(int(state->btnonline[0]), 0);
        QVERIFY(child<QAction>("actionNo_Cone")->isChecked());
        QVERIFY(!child<QAction>("actionRS232")->isChecked());
    }

    void rs232OffKeepsTheButtonsOnline()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        window->connectdevice();
        QVERIFY(d->online);

        trigger("actionRS232"); // unchecks it
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!d->online);
        QCOMPARE(comshow(), QStringLiteral("DisConnect"));
        QCOMPARE(int(state->btnonline[0]), 1);
        QVERIFY(child<QAction>("actionNo_Cone")->isChecked());
    }
};

MAVREL_TEST_MAIN(TestConnect)
#include "tst_connect.moc"
