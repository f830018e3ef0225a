// Connecting and disconnecting the current processor, end to end: the main
// window talks through the real serial transport to mavrel-sim on a
// pseudo-terminal, which is the only port the program lists.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "programs/formsetview.h"
#include "protocol/comctrl.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

#include <sys/resource.h>

using mavreltest::commandof;
using mavreltest::hex;

namespace
{
constexpr quint8 kFind = 0x01;
constexpr quint8 kConnect = 0x02;
constexpr quint8 kDisconnect = 0x03;
constexpr quint8 kReadBlock = 0x61;
} // namespace

class TestConnect : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;
    SimProcess *sim = nullptr;
    CComCtrl *ctrl = nullptr;
    AppState *state = nullptr;
    MainWindow *window = nullptr;

    template <typename T> T *child(const char *name) const { return line->fx->child<T>(name); }
    void trigger(const char *action) { line->fx->trigger(action); }
    QString comshow() const { return line->comshow(); }

    // Starts the simulator with `options` and builds the program around it.
    bool startline(const QStringList &options)
    {
        line = std::make_unique<mavreltest::SimLine>();
        if (!line->start(options))
            return false;
        sim = line->sim.get();
        ctrl = &line->fx->ctrl;
        state = &line->fx->state;
        window = line->fx->window.get();
        return true;
    }

    DeviceData *openandaddmavrel() { return line->openandaddmavrel(); }
    QList<QByteArray> fromsim(quint8 command) const { return line->fromsim(command); }
    QList<QByteArray> topc(quint8 command) const { return line->topc(command); }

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
        window = nullptr;
        state = nullptr;
        ctrl = nullptr;
        sim = nullptr;
        line.reset();
        dialogs.reset();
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
        QCOMPARE(hex(imagebytes(d->programs[kWorkingSlot])), hex(image));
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
        QCOMPARE(hex(imagebytes(d->programs[kWorkingSlot])), hex(imagefromsim()));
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

        // Idle: no thread left spinning on the dead line. A spinning thread
        // uses a whole core, so the process's CPU time would reach the wall
        // time of the wait; an idle one stays well below it.
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(400);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const qint64 wallms = wall.elapsed();
        const auto ms = [](const rusage &r) {
            return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 +
                   (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
        };
        QVERIFY2(
            ms(after) - ms(before) < wallms * 3 / 4,
            qPrintable(
                QStringLiteral("%1 ms of CPU in %2 ms").arg(ms(after) - ms(before)).arg(wallms)));
    }

    void silentLineGivesUp()
    {
        QVERIFY(startline({"--silent"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        QElapsedTimer timer;
        timer.start();
        window->connectdevice();
        // Eleven polls for the reply before it gives up.
        QVERIFY(timer.elapsed() >= 11 * scaledms(100));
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

        // In the middle of the program read (once block 12 is asked for)
        // the user clicks the other device, Find Online and connect.
        bool fired = false;
        QMetaObject::Connection reading =
            connect(ctrl, &CComCtrl::framequeued, this, [&](const QByteArray &frame) {
                if (fired || commandof(frame) != kReadBlock || quint8(frame.at(8)) != 12)
                    return;
                fired = true;
                QTimer::singleShot(0, this, [&] {
                    QTest::mouseClick(column->button(1), Qt::LeftButton);
                    trigger("actionFind_Online");
                    window->connectdevice();
                });
            });
        window->connectdevice();
        disconnect(reading);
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
        QCOMPARE(hex(imagebytes(mavrel->programs[kWorkingSlot])), hex(imagefromsim()));
        for (std::uint8_t f : tosken->blockreceived)
            QCOMPARE(int(f), 0);
        QVERIFY(!tosken->online);
    }

    // The Set Device view's Disconnect (Connect) on MAVREL:01, whose reply
    // the processor holds back 1.5 s; the user clicks TOSKEN:01 100 ms after
    // the press and again once the view's wait is over, before the reply
    // comes. The press runs as an operation: the first click is refused
    // while it waits, and the wait is bounded. The late reply changes
    // MAVREL:01 only: TOSKEN:01, current by then, keeps its connection.
    void setViewChangesOnlyTheDeviceAsked_data()
    {
        QTest::addColumn<bool>("connecting");
        QTest::newRow("Disconnect, reply 03 late") << false;
        QTest::newRow("Connect, reply 02 late") << true;
    }
    void setViewChangesOnlyTheDeviceAsked()
    {
        QFETCH(bool, connecting);
        const quint8 command = connecting ? kConnect : kDisconnect;
        QVERIFY(startline({"--device", "MAVREL:1", "--device", "TOSKEN:1", "--delay-reply",
                           QStringLiteral("cmd:%1,1500").arg(command, 2, 16, QLatin1Char('0'))}));
        DeviceData *mavrel = openandaddmavrel();
        QVERIFY(mavrel);
        trigger("actionQUARDE"); // TOSKEN:01, now current
        DeviceData *tosken = finddevicedata(kModelTosken, 1);
        QVERIFY(tosken);
        QCOMPARE(state->curdevice, tosken);
        FormChTool *column = window->formchtool();
        if (!connecting) {
            // Both online first, through the tool bar's connect.
            window->connectdevice();
            QTest::mouseClick(column->button(0), Qt::LeftButton);
            window->connectdevice();
            QVERIFY(tosken->online);
        } else {
            QTest::mouseClick(column->button(0), Qt::LeftButton);
        }
        QCOMPARE(state->curdevice, mavrel);
        QCOMPARE(mavrel->online, !connecting);
        const int asked = topc(command).size();

        auto *button =
            window->formsetview()->findChild<QPushButton *>(QStringLiteral("btnconnect"));
        QVERIFY(button);
        QCOMPARE(button->text(),
                 connecting ? QStringLiteral("   Connect") : QStringLiteral("Disconnect"));
        bool busyatclick = false;
        DeviceData *currentafterclick = nullptr;
        QTimer::singleShot(100, this, [&] {
            busyatclick = state->busy;
            QTest::mouseClick(column->button(1), Qt::LeftButton);
            currentafterclick = state->curdevice;
        });
        QElapsedTimer pressed;
        pressed.start();
        button->click();
        QTRY_VERIFY(currentafterclick);
        QTRY_VERIFY(!state->busy);
        // The wait ended before the reply came.
        QVERIFY2(pressed.elapsed() < 1500, qPrintable(QString::number(pressed.elapsed())));
        QVERIFY(fromsim(command).isEmpty());

        QTest::mouseClick(column->button(1), Qt::LeftButton);
        QCOMPARE(state->curdevice, tosken);
        // The held-back reply arrives (the simulator logs it as it goes
        // out) and is handled.
        QTRY_COMPARE_WITH_TIMEOUT(fromsim(command).size(), 1, 5000);
        QCOMPARE(quint8(fromsim(command).at(0).at(3)), kModelMavrel);
        QTest::qWait(200);

        QCOMPARE(topc(command).size(), asked + 1);
        QCOMPARE(mavrel->online, connecting);
        QVERIFY(tosken->online == !connecting);
        QCOMPARE(state->curdevice, tosken);
        // What the window shows is TOSKEN:01's state.
        QCOMPARE(button->text(),
                 connecting ? QStringLiteral("   Connect") : QStringLiteral("Disconnect"));
        QCOMPARE(comshow(),
                 connecting ? QStringLiteral("Disconnect") : QStringLiteral("Online..."));
        // The click during the wait was refused.
        QVERIFY(busyatclick);
        QCOMPARE(currentafterclick, mavrel);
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

// Runs as 2 CTest tests side by side, each running every other test function.
MAVREL_TEST_SHARDS(2)
MAVREL_TEST_MAIN(TestConnect)
#include "tst_connect.moc"
