// Closing the main window: the running operation stops at once (no frame,
// no port, no box after the close), edits still waiting in a view's batch go
// out first, then the goodbye frames, then the port closes.
#include "appfixture.h"
#include "realprogress.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/mainwindow.h"
#include "programs/formsetview.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

using mavreltest::commandof;
using mavreltest::hex;
using mavreltest::shownprogress;

namespace
{
constexpr quint8 kFind = 0x01;
constexpr quint8 kDisconnect = 0x03;
constexpr quint8 kGainMute = 0x50;
constexpr quint8 kWriteBlock = 0x60;
constexpr quint8 kReadBlock = 0x61;
constexpr quint8 kReadName = 0x64;
// Time-out of one block request of the program files.
constexpr int kRequestTimeoutMs = 2000;

// Closes the window as the window manager does (its close button, Alt+F4).
// Qt does not pass the window manager's close on to a window that another
// modal window blocks (the main window is modal itself, so only a later one
// does), so the window can be closed that way only while none is up; false
// without closing it otherwise. (QWindow::close itself passes a modal window
// by: it is the program's own close.)
bool closeaswindowmanager(QWidget *window)
{
    QWindow *handle = window->windowHandle();
    const QWindow *modal = QGuiApplication::modalWindow();
    if (modal && modal != handle)
        return false;
    return handle->close();
}
} // namespace

class TestClosing : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;
    mavreltest::WindowFixture *fx = nullptr;
    SimProcess *sim = nullptr;

    bool startline(const QStringList &options)
    {
        line = std::make_unique<mavreltest::SimLine>();
        if (!line->start(options))
            return false;
        fx = line->fx.get();
        sim = line->sim.get();
        return true;
    }

    DeviceData *openandaddmavrel() { return line->openandaddmavrel(); }
    QList<QByteArray> topc(quint8 command) const { return line->topc(command); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
    }

    void cleanup()
    {
        fx = nullptr;
        sim = nullptr;
        line.reset();
        dialogs.reset();
    }

    void closeDuringFindOnlineEndsAtOnce()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        int probesatclose = -1;
        QElapsedTimer sinceclose;
        QElapsedTimer sincestart;
        qint64 beforeclose = -1;
        // The search runs inside the application's event loop, as in the
        // program; a second into it the user closes the window, which is the
        // last one, so the application quits.
        QTimer::singleShot(0, fx->window.get(), [this] { fx->trigger("actionFind_Online"); });
        QTimer::singleShot(1000, fx->window.get(), [&] {
            probesatclose = int(fx->framesof(kFind).size());
            beforeclose = sincestart.elapsed();
            sinceclose.start();
            fx->window->close();
        });
        // Should the close not end the application, the test still ends.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
        safety.start(20000);
        sincestart.start();
        const int rc = QApplication::exec();
        const qint64 ended = sinceclose.elapsed();
        safety.stop();
        QCOMPARE(rc, 0);

        QVERIFY(probesatclose > 0 && probesatclose < 96);
        // Closing ends the search sooner than the search ran before it.
        QVERIFY2(ended < beforeclose,
                 qPrintable(QStringLiteral("%1 %2").arg(ended).arg(beforeclose)));
        // Nothing was probed after the close, no port is open, no box.
        QCOMPARE(int(fx->framesof(kFind).size()), probesatclose);
        QTest::qWait(200);
        QCOMPARE(int(topc(kFind).size()), probesatclose);
        QVERIFY(!fx->ctrl.serialport()->isopen());
        QVERIFY(dialogs->records.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    void closeDuringConnectReadsNoMoreBlocks()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        int requestsatclose = -1;
        QElapsedTimer clock;
        qint64 closeat = -1;
        QTimer::singleShot(300, fx->window.get(), [&] {
            requestsatclose = int(fx->framesof(kReadBlock).size());
            closeat = clock.elapsed();
            fx->window->close();
        });
        clock.start();
        fx->window->connectdevice();
        // The read ends after the close sooner than it ran before it, twice over.
        QVERIFY(closeat > 0);
        QVERIFY2((clock.elapsed() - closeat) < 2 * closeat,
                 qPrintable(QStringLiteral("%1 %2").arg(clock.elapsed()).arg(closeat)));

        QVERIFY(requestsatclose > 0 && requestsatclose < kBlockCount);
        QCOMPARE(int(fx->framesof(kReadBlock).size()), requestsatclose);
        // The store keeps what it had: an unfinished read is never unpacked.
        QVERIFY(d->datasource != QStringLiteral("Online Data"));
        QVERIFY(!fx->ctrl.serialport()->isopen());
        QVERIFY(dialogs->records.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A long operation of the device view with its progress window up: the
    // window manager's close ends it at once (no frame of it after the
    // close, no box, the port closed), and the program with it.
    void windowManagerCloseDuringProgress_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command");  // what the operation sends over and over
        QTest::addColumn<int>("filesize"); // of the file it loads, 0: none
        QTest::addColumn<int>("closeat");  // the progress value at which the user closes
        QTest::newRow("Load all from PC") << "btnloadcurdata_5" << int(kWriteBlock) << 49920 << 0;
        QTest::newRow("Load all from PC, after the blocks")
            << "btnloadcurdata_5" << int(kWriteBlock) << 49920 << 80;
        QTest::newRow("Save all to PC") << "btnloadcurdata_4" << int(kReadBlock) << 0 << 0;
        QTest::newRow("Save all to PC, after the blocks")
            << "btnloadcurdata_4" << int(kReadBlock) << 0 << 77;
        QTest::newRow("Load from PC") << "btnloadFromPc" << int(kWriteBlock) << 1664 << 0;
        QTest::newRow("Refresh") << "btn_ref" << int(kReadName) << 0 << 0;
    }

    void windowManagerCloseDuringProgress()
    {
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(int, filesize);
        QFETCH(int, closeat);
        dialogs.reset(); // the Qt progress windows instead
        RealProgressDialogs real;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("programs.KAA"));
        if (filesize > 0) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(QByteArray(filesize, '\x11')), qint64(filesize));
            real.openAnswers.enqueue(file);
        } else {
            real.saveAnswers.enqueue(file);
        }
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        fx->window->connectdevice();
        QVERIFY(d->online);
        auto *view = fx->child<FormSetView>("FormSetView");
        view->refreshdata();
        // User program 1 selected.
        mavreltest::requirechild<QTabWidget>(view, "tabWidget")->setCurrentIndex(0);
        const auto sent = [this, command] { return int(fx->framesof(quint8(command)).size()); };
        const int sentbefore = sent();

        // The operation runs inside the application's event loop, as in the
        // program. As soon as its progress window shows, the user closes the
        // main window from its frame; it is the last window, so the program
        // ends.
        bool shown = false;
        bool closed = false;
        int sentatclose = -1;
        QElapsedTimer sincestart;
        QElapsedTimer sinceclose;
        qint64 beforeclose = -1;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!shownprogress() || shownprogress()->value() < closeat) {
                if (sincestart.elapsed() > 20000) {
                    watch.stop();
                    QCoreApplication::exit(1); // never shown
                }
                return;
            }
            watch.stop();
            shown = true;
            sentatclose = sent();
            beforeclose = sincestart.elapsed();
            sinceclose.start();
            closed = closeaswindowmanager(fx->window.get()) && !fx->window->isVisible();
            if (!closed)
                QCoreApplication::exit(1); // refused: the test fails below
        });
        QPushButton *start = mavreltest::requirechild<QPushButton>(view, qPrintable(button));
        QTimer::singleShot(0, start, [start] { start->click(); });
        // Should the close not end the program, the test still ends.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, this, [] { QCoreApplication::exit(2); });
        safety.start(40000);
        sincestart.start();
        watch.start();
        const int rc = QApplication::exec();
        const qint64 ended = sinceclose.isValid() ? sinceclose.elapsed() : -1;
        watch.stop();
        safety.stop();

        QVERIFY(shown);
        QVERIFY(closed);
        QCOMPARE(rc, 0);
        // The program ends within the time-out of one of the operation's
        // requests, which the close cuts short.
        QVERIFY2(ended >= 0 && ended < scaledms(kRequestTimeoutMs),
                 qPrintable(QStringLiteral("%1 %2").arg(ended).arg(beforeclose)));
        QVERIFY(sentatclose > sentbefore);
        QCOMPARE(sent(), sentatclose);
        QTest::qWait(200);
        QCOMPARE(int(topc(quint8(command)).size()), sentatclose);
        QVERIFY(!shownprogress());
        QVERIFY(!fx->ctrl.serialport()->isopen());
        QVERIFY(real.boxes().isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!fx->state.busy);
    }

    void pendingGainEditGoesOutBeforeTheGoodbye()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = openandaddmavrel();
        QVERIFY(d);
        d->online = true; // as after a connect
        for (GainRecord &g : d->gains)
            g.mute = 0;
        fx->window->startgui();
        fx->child<QPushButton>("pushButton_2")->click(); // the gain view
        auto *out3 = fx->child<QSlider>("vlSliderGain_7");
        out3->setValue(340);
        out3->setValue(350); // the final value, still in the batch
        QVERIFY(fx->framesof(kGainMute).isEmpty());

        QVERIFY(fx->window->close());

        // 11 22 33 18 01 50 04, OUT3 (12), unmuted, 350 = 5e 01, sum
        // (01 + 50 + 04 + 12 + 00 + 5e + 01) AND 7f = 46, 44 55 66; then
        // the goodbye.
        const QStringList expected{
            hex(QByteArray::fromHex("112233 18 01 50 04 12 00 5e 01 46 445566")),
            hex(QByteArray::fromHex("112233 18 01 03 00 04 445566"))};
        const auto gainandgoodbye = [this] {
            QList<QByteArray> out;
            for (const QByteArray &f : sim->received()) {
                if (commandof(f) == kGainMute || commandof(f) == kDisconnect)
                    out.append(f);
            }
            return hex(out);
        };
        QTRY_COMPARE(gainandgoodbye(), expected);
        QCOMPARE(topc(kDisconnect).size(), 1);
        QVERIFY(!fx->ctrl.serialport()->isopen());
    }
};

MAVREL_TEST_MAIN(TestClosing)
#include "tst_closing.moc"
