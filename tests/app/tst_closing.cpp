// Closing the main window: the running operation stops at once (no frame,
// no port, no box after the close), edits still waiting in a view's batch go
// out first, then the goodbye frames, then the port closes.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/mainwindow.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

using mavreltest::commandof;
using mavreltest::hex;

namespace
{
constexpr quint8 kFind = 0x01;
constexpr quint8 kDisconnect = 0x03;
constexpr quint8 kGainMute = 0x50;
constexpr quint8 kReadBlock = 0x61;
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
