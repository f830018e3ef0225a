// Application state: sub-window set-up, raising with the lock rule, the
// button captions, the band accessors and the wait with events.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/eqtables.h"
#include "testmain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QThread>
#include <QTimer>

#include <memory>

namespace
{
// A document area with the seven view sub-windows stored in an AppState.
struct Fixture {
    // Each view slot except ViewSpare gets a sub-window with a plain widget. It is added to the
    // area and its pointer is stored in the state before initsubwindows runs, because that call
    // works on the stored pointers. The initsubwindows test checks what the call leaves behind:
    // flags, visibility and minimum sizes.
    Fixture()
    {
        for (int s = 0; s < ViewSlotCount; ++s) {
            // ViewSpare gets no sub-window, so the fixture creates seven, one per view that the
            // raising tests use.
            if (s == ViewSpare)
                continue;
            auto *w = new QMdiSubWindow;
            w->setWidget(new QWidget);
            area->addSubWindow(w);
            state->subwindows[size_t(s)] = w;
        }
        state->initsubwindows();
        // 1000 by 700 is larger than the minimum sizes of 919 by 605 or 608 that initsubwindows
        // gives the sub-windows. The area is shown so that isVisible on a raised sub-window means
        // something.
        area->resize(1000, 700);
        area->show();
    }
    QMdiSubWindow *sub(ViewSlot s) const { return state->subwindows[size_t(s)]; }

    // The holder owns the area, and area is only a raw alias to it for shorter test code.
    std::unique_ptr<QMdiArea> holder = std::make_unique<QMdiArea>();
    QMdiArea *area = holder.get();
    // Declared after holder, so it is destroyed first. As deletedSubWindowIsNotDeletedAgain shows,
    // destroying the state deletes the sub-windows it still points to, and this order does that
    // while the area is still alive.
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
};

using Raise = void (AppState::*)();
} // namespace

// Registers the member-function pointer type so raising_data can carry it in a QTest data column.
Q_DECLARE_METATYPE(Raise)

class TestAppState : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void construction()
    {
        AppState s;
        // The default model code 24 is the same code the registry tests and hasdevicedata(24, ...)
        // use.
        QCOMPARE(int(s.curmodel), 24);
        QCOMPARE(int(s.curid), 0);
        QVERIFY(s.payload.isEmpty());
        // Every refresh guard starts released.
        for (int g = 0; g < RefreshGuardCount; ++g)
            QVERIFY(!s.refreshing(RefreshGuard(g)));
        QVERIFY(!s.busy);
        QVERIFY(!s.meterpolling && !s.inputslinked && !s.outputslinked);
        QCOMPARE(s.logoacks, 0);
        QCOMPARE(s.curdevice, nullptr);
    }

    void currentStoreModelAndIdChangeTogether()
    {
        AppState s;
        DeviceData d;
        d.modelcode = kModelTosken;
        d.deviceid = 7;
        // setcurrent takes the model code and device id from the store, so curdevice, curmodel and
        // curid change in one call.
        s.setcurrent(&d);
        QCOMPARE(s.curdevice, &d);
        QCOMPARE(s.curmodel, kModelTosken);
        QCOMPARE(s.curid, std::uint8_t(7));

        // A device asked for changes nothing until it is taken.
        QCOMPARE(s.askedmodel(), kModelTosken);
        // askfordevice only records the request: the current device stays until takeaskeddevice
        // hands the request out.
        s.askfordevice(kModelBrimol, 2);
        QCOMPARE(s.curdevice, &d);
        QCOMPARE(s.curmodel, kModelTosken);
        QCOMPARE(s.askedmodel(), kModelBrimol);
        std::uint8_t model = 0;
        std::uint8_t id = 0;
        // The request is handed out once. The second call returns false because taking it cleared
        // it.
        QVERIFY(s.takeaskeddevice(model, id));
        QCOMPARE(model, kModelBrimol);
        QCOMPARE(id, std::uint8_t(2));
        QVERIFY(!s.takeaskeddevice(model, id));
    }

    void refreshGuardsNest()
    {
        AppState s;
        DeviceData d;
        QList<int> sent;
        // The lambda captures nothing, so it reaches the list through this static pointer. The
        // pointer is reset to null at the end so no later call writes through a dangling pointer.
        static QList<int> *log = nullptr;
        log = &sent;
        const auto record = [](DeviceData &, int first, int second) {
            // Packs both arguments into one number: a send of (1, 2) logs 12 and a send of (3, 0)
            // logs 30.
            log->append(first * 10 + second);
        };
        {
            // Two holds on RefreshGain nest. Only the release of the outer one clears the guard
            // and sends what was held back.
            const RefreshHold outer(RefreshGain);
            {
                const RefreshHold inner(RefreshGain);
                s.holdback(RefreshGain, HeldSend{record, &d, 1, 2});
                s.holdback(RefreshGain, HeldSend{record, &d, 3, 0});
                // A repeated (1, 2) is stored once and moved behind (3, 0). That gives a count of
                // 2 and, on release, the order 30 then 12.
                s.holdback(RefreshGain, HeldSend{record, &d, 1, 2}); // once, now last
            }
            // The first release leaves the guard standing.
            QVERIFY(s.refreshing(RefreshGain));
            QVERIFY(!s.refreshing(RefreshDelay));
            QVERIFY(sent.isEmpty());
            QCOMPARE(s.heldbackcount(), 2);
        }
        // The outer release clears the guard, runs the held sends in queue order and empties the
        // queue.
        QVERIFY(!s.refreshing(RefreshGain));
        QCOMPARE(sent, (QList<int>{30, 12}));
        QCOMPARE(s.heldbackcount(), 0);
        // A release on a guard that is not held leaves it released.
        s.releaserefresh(RefreshGain); // one release too many is harmless
        QVERIFY(!s.refreshing(RefreshGain));
        log = nullptr;
    }

    void busyNestsAndTellsWatchers()
    {
        AppState s;
        QList<bool> seen;
        // The returned id is what removebusywatcher needs later.
        const int id = s.addbusywatcher([&seen](bool busy) { seen.append(busy); });
        {
            const BusyScope outer;
            QVERIFY(s.busy);
            {
                const BusyScope inner;
            }
            QVERIFY(s.busy);
            // Watchers hear only the change into busy. The nested inner scope does not report
            // again.
            QCOMPARE(seen, QList<bool>{true});
        }
        QVERIFY(!s.busy);
        // The watcher hears false only when the outermost scope ends.
        QCOMPARE(seen, (QList<bool>{true, false}));
        s.removebusywatcher(id);
        {
            const BusyScope again;
        }
        // After removal the scope still toggles busy, but the list stays at two entries.
        QCOMPARE(seen.size(), 2);
    }

    void processWideAccessor()
    {
        // No AppState is alive between tests, so the accessor is null here.
        QCOMPARE(appstate(), nullptr);
        {
            AppState first;
            AppState second;
            // The first AppState constructed becomes the process-wide one and a second does not
            // replace it. Destroying them clears the accessor again.
            QCOMPARE(appstate(), &first);
        }
        QCOMPARE(appstate(), nullptr);
    }

    void captions()
    {
        AppState s;
        // Index 12 is stored. Index 13 and -1 are dropped on set and read back as empty strings.
        QCOMPARE(s.btncaption(0), QString());
        QCOMPARE(s.btncaption(12), QString());
        s.setbtncaption(12, QStringLiteral("MAVREL:0a"));
        QCOMPARE(s.btncaption(12), QStringLiteral("MAVREL:0a"));
        s.setbtncaption(13, QStringLiteral("x"));
        s.setbtncaption(-1, QStringLiteral("x"));
        QCOMPARE(s.btncaption(13), QString());
        QCOMPARE(s.btncaption(-1), QString());
    }

    void initsubwindows()
    {
        Fixture f;
        QVERIFY(f.state->maximise);
        QVERIFY(f.state->curdevice);
        // initsubwindows gives the state a current device. Its program name is the same padded
        // 20-character default that a freshly registered store has in the registry test.
        QCOMPARE(f.state->curdevice->programname(), QStringLiteral("TARVELCOMBRIX       "));
        QCOMPARE(f.state->gainrequest + f.state->delayrequest + f.state->geqrequest +
                     f.state->peqrequest + f.state->limitrequest,
                 0);
        QCOMPARE(f.state->peqchannel, 0);
        QCOMPARE(f.state->geqchannel, 0);
        QVERIFY(f.sub(ViewMain)->isVisible());
        QVERIFY(f.sub(ViewMain)->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(f.sub(ViewMain)->windowState() & Qt::WindowMaximized);
        for (ViewSlot s : {ViewGain, ViewDelay, ViewLimit, ViewPeq, ViewGeq, ViewSet}) {
            QVERIFY(f.sub(s)->isHidden());
            QVERIFY(f.sub(s)->windowFlags() & Qt::FramelessWindowHint);
            // The GEQ and settings views need a minimum height of 608 and the other detail views
            // 605. All of them share the width 919.
            const int h = (s == ViewGeq || s == ViewSet) ? 608 : 605;
            QCOMPARE(f.sub(s)->minimumSize(), QSize(919, h));
        }
    }

    void firstStoreIsNotRegistered()
    {
        // The registry exists before the fixture, yet the device that initsubwindows sets up is
        // not entered in it: the count stays 0 and model 24 with id 0 is not found.
        DeviceRegistry reg;
        Fixture f;
        QCOMPARE(reg.count(), 0);
        QVERIFY(!hasdevicedata(24, 0));
    }

    // Seven views times lock values 0 to 4 give 35 rows. The five detail views stay closed at lock
    // 2 and 4, while the settings and main views open at every lock. Only raising the gain view is
    // expected to leave meter polling on.
    void raising_data()
    {
        QTest::addColumn<Raise>("raise");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("lock");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("polling");
        const struct {
            const char *name;
            Raise raise;
            ViewSlot slot;
            bool detail;
        } views[] = {
            {"gain", &AppState::raisegainview, ViewGain, true},
            {"delay", &AppState::raisedelayview, ViewDelay, true},
            {"limit", &AppState::raiselimitview, ViewLimit, true},
            {"geq", &AppState::raisegeqview, ViewGeq, true},
            {"peq", &AppState::raisepeqview, ViewPeq, true},
            {"set", &AppState::raisesetview, ViewSet, false},
            {"main", &AppState::raisemainview, ViewMain, false},
        };
        for (const auto &v : views) {
            for (int lock = 0; lock <= 4; ++lock) {
                // Example: gain at lock 2 is a detail view with lock 2, so opens is false. Set at
                // lock 2 is not a detail view, so opens is true.
                const bool opens = !v.detail || (lock != 2 && lock != 4);
                QTest::addRow("%s lock %d", v.name, lock)
                    << v.raise << int(v.slot) << lock << opens << (v.slot == ViewGain);
            }
        }
    }
    void raising()
    {
        QFETCH(Raise, raise);
        QFETCH(int, slot);
        QFETCH(int, lock);
        QFETCH(bool, opens);
        QFETCH(bool, polling);
        Fixture f;
        f.state->curdevice->lockstate = std::uint8_t(lock);
        // Polling is preset to the opposite of the expected result, so the comparison proves the
        // raise set it rather than left it as it was.
        f.state->meterpolling = !polling;
        (f.state.get()->*raise)();
        QCOMPARE(f.state->meterpolling, polling);
        QMdiSubWindow *w = f.sub(ViewSlot(slot));
        QCOMPARE(w->isVisible(), opens);
        if (opens) {
            QCOMPARE(f.area->activeSubWindow(), w);
            QVERIFY(w->windowState() & Qt::WindowMaximized);
            QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        } else {
            // A refused raise keeps the main view active, because initsubwindows made it the
            // active one.
            QCOMPARE(f.area->activeSubWindow(), f.sub(ViewMain));
        }
    }

    void raisingWithoutMaximiseKeepsState()
    {
        Fixture f;
        // With maximise off, raising must leave the sub-window's state and flags as they were. The
        // next two steps remove the ways they could change anyway.
        f.state->maximise = false;
        // A maximised active sub-window makes the area maximise the next one.
        f.sub(ViewMain)->setWindowState(Qt::WindowNoState);
        QMdiSubWindow *w = f.sub(ViewDelay);
        w->setWindowState(Qt::WindowNoState);
        // Plain Window flags without FramelessWindowHint, so the later check shows the raise did
        // not add the hint.
        w->setWindowFlags(Qt::Window);
        f.state->raisedelayview();
        QVERIFY(w->isVisible());
        QCOMPARE(f.area->activeSubWindow(), w);
        QVERIFY(!(w->windowState() & Qt::WindowMaximized));
        QVERIFY(!(w->windowFlags() & Qt::FramelessWindowHint));
    }

    void deletedSubWindowIsNotDeletedAgain()
    {
        auto f = std::make_unique<Fixture>();
        QPointer<QMdiSubWindow> gain = f->sub(ViewGain);
        QPointer<QMdiSubWindow> set = f->sub(ViewSet);
        // Deleting the sub-window clears the state's stored pointer, as the next check shows, so
        // the state holds no dangling pointer to it.
        delete f->sub(ViewDelay); // Qt (or anyone) deleted it first
        QVERIFY(!f->state->subwindows[ViewDelay]);
        f->state->raisedelayview(); // nothing to raise, nothing happens
        // Destroying the state deletes the two remaining tracked sub-windows, and the QPointers
        // confirm they are gone. The delay window is not touched a second time.
        f->state.reset();           // deletes the remaining ones once
        QVERIFY(gain.isNull());
        QVERIFY(set.isNull());
    }

    void bandAccessors()
    {
        AppState s;
        DeviceData d;
        s.setcurrent(&d);
        // peqchannel picks the channel whose bands the peqband accessors read.
        s.peqchannel = 5;
        // The expected values fit a gain of -30 dB plus a tenth of a dB per step: 420 gives 12.0
        // and 0 gives -30.0.
        d.peq[5][2] = {0, 100, 420, 14};
        d.phase[5][2] = 90;
        QCOMPARE(s.peqbandgaindb(2), 12.0f);
        QCOMPARE(s.peqbandphase(2), 90);
        // A stored q of 14 selects the mirrored table position 40 - 14 = 26, whose Q is 2.9.
        QCOMPARE(s.peqbandq(2), float(qtable[26]));
        QCOMPARE(s.peqbandq(2), 2.9f);
        d.peq[5][2].q = 0;
        // q 0 mirrors to position 40, the largest Q of 86.6.
        QCOMPARE(s.peqbandq(2), 86.6f);
        d.peq[5][2].q = 200; // from a hostile image: clamped into the table
        // q 200 mirrors to -160, which is clamped to position 0 with Q 0.2.
        QCOMPARE(s.peqbandq(2), 0.2f);
        // For these types the q field is not used and each type has a fixed Q: 1 and 3 give 0.707,
        // 2 and 4 give 0.95, and 5 and 15 give 2.9 even though q is still 200. 0x81 gives 0.707
        // like type 1, so bit 7 does not change the result.
        const struct {
            int type;
            float q;
        } rows[] = {{1, 0.707f}, {3, 0.707f}, {2, 0.95f},    {4, 0.95f},
                    {5, 2.9f},   {15, 2.9f},  {0x81, 0.707f}};
        for (const auto &r : rows) {
            d.peq[5][2].type = std::uint8_t(r.type);
            QCOMPARE(s.peqbandq(2), r.q);
        }
        d.peq[5][0].gain = 0;
        QCOMPARE(s.peqbandgaindb(0), -30.0f);
        // An out-of-range channel reads as 0.0 dB rather than reading past the channel arrays.
        s.peqchannel = 99; // clamped, no read outside the store
        QCOMPARE(s.peqbandgaindb(0), 0.0f);
    }

    void waitZeroReturnsAtOnce()
    {
        bool fired = false;
        QTimer::singleShot(0, this, [&] { fired = true; });
        QElapsedTimer t;
        t.start();
        // A zero wait returns without running events, so the zero-delay timer has not fired yet.
        waitms(0);
        const qint64 zero = t.elapsed();
        QVERIFY(!fired);
        // Against a wait of 100 ms on the same machine.
        t.restart();
        waitms(100);
        QVERIFY(zero < t.elapsed());
        // QTRY_VERIFY runs the event loop until the pending timer fires.
        QTRY_VERIFY(fired);
    }

    void waitHandlesEvents()
    {
        int ticks = 0;
        QTimer timer;
        // A 50 ms timer during a 350 ms wait could tick seven times. At least five are asked for
        // to leave room for a slow machine.
        timer.setInterval(50);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        QElapsedTimer t;
        t.start();
        waitms(350);
        QVERIFY(t.elapsed() >= 350);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void waitEndsAfterLongEventPass()
    {
        bool slept = false;
        // The slot blocks for 1100 ms inside the wait. The wait must still run that slot to
        // completion and last the full 1500 ms of wall time.
        QTimer::singleShot(10, this, [&] {
            QThread::msleep(1100);
            slept = true;
        });
        QElapsedTimer t;
        t.start();
        waitms(1500);
        QVERIFY(slept);
        QVERIFY(t.elapsed() >= 1500);
    }

    void nestedWaits()
    {
        bool inner = false;
        // An inner wait of 200 ms starts inside the outer wait of 100 ms. The outer one still
        // lasts at least 100 ms, and QTRY_VERIFY waits for the inner one to end.
        QTimer::singleShot(20, this, [&] {
            waitms(200);
            inner = true;
        });
        QElapsedTimer t;
        t.start();
        waitms(100);
        QVERIFY(t.elapsed() >= 100);
        QTRY_VERIFY(inner);
    }

    void abortEndsTheRunningWaitAndLaterOnes()
    {
        AppState s;
        // abortoperation and operationaborted are free functions that act on the state set here,
        // so the test installs it and clears it before the state goes out of scope.
        setappstate(&s);
        QTimer::singleShot(50, this, [] { abortoperation(); });
        QElapsedTimer t;
        t.start();
        waitms(2000);
        // Ended well before the 2000 ms asked for.
        QVERIFY2(t.elapsed() * 2 < 2000, qPrintable(QString::number(t.elapsed())));
        QVERIFY(operationaborted());
        t.restart();
        waitms(350);
        // The abort stays set, so a later wait of 350 ms also returns at once, here in under about
        // 117 ms.
        QVERIFY(t.elapsed() * 3 < 350);
        setappstate(nullptr);
        // A new state knows nothing of the old abort.
        AppState fresh;
        setappstate(&fresh);
        QVERIFY(!operationaborted());
        setappstate(nullptr);
    }

    void quittingTheApplicationEndsWaits()
    {
        AppState s;
        setappstate(&s);
        qint64 waited = -1;
        int passes = 0;
        // The zero-delay slot runs inside exec and keeps waiting in a loop until quit is called at
        // 300 ms. From then on each wait must return and operationaborted must turn true.
        QTimer::singleShot(0, this, [&] {
            QElapsedTimer t;
            t.start();
            // An operation that waits over and over: once the application
            // quits, it must neither go on waiting nor spin.
            for (int i = 0; i < 20 && !operationaborted(); ++i) {
                waitms(200);
                ++passes;
            }
            waited = t.elapsed();
        });
        QTimer::singleShot(300, this, [] { QCoreApplication::quit(); });
        QApplication::exec();
        // A quarter of the 20 waits of 200 ms at most.
        QVERIFY2(waited >= 0 && waited * 4 < 20 * 200, qPrintable(QString::number(waited)));
        QVERIFY(passes < 5);
        QVERIFY(operationaborted());
        setappstate(nullptr);
    }

    // Expected values fit rounding ms times scale, but never below the floor (default 40, or
    // shortest) unless ms itself is smaller. For example, 350 * 0.25 = 87.5 becomes 88, and 120 *
    // 0.25 = 30 is held at 40. 30 stays 30 because it is under the floor, and 150 * 0.15 = 22.5
    // becomes 23.
    void scaledWaits_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("shortest"); // 0: the default
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("scaled");
        QTest::newRow("scale 1") << 1.0 << 0 << 350 << 350;
        QTest::newRow("quarter of 350") << 0.25 << 0 << 350 << 88;
        QTest::newRow("quarter of 2000") << 0.25 << 0 << 2000 << 500;
        QTest::newRow("200 to 50") << 0.25 << 0 << 200 << 50;
        QTest::newRow("120 held at 40") << 0.25 << 0 << 120 << 40;
        QTest::newRow("50 held at 40") << 0.25 << 0 << 50 << 40;
        QTest::newRow("30 stays 30") << 0.25 << 0 << 30 << 30;
        QTest::newRow("zero") << 0.25 << 0 << 0 << 0;
        QTest::newRow("tenth of 350 held at 40") << 0.1 << 0 << 350 << 40;
        QTest::newRow("shortest 10: 150 to 23") << 0.15 << 10 << 150 << 23;
        QTest::newRow("shortest 10: 50 held at 10") << 0.15 << 10 << 50 << 10;
        QTest::newRow("shortest 10 at scale 1") << 1.0 << 10 << 50 << 50;
    }

    void scaledWaits()
    {
        QFETCH(double, scale);
        QFETCH(int, shortest);
        QFETCH(int, ms);
        QFETCH(int, scaled);
        if (shortest > 0)
            settimescale(scale, shortest);
        else
            settimescale(scale);
        QCOMPARE(scaledms(ms), scaled);
        // The scale is reset so later tests see unscaled waits, and scale 1 gives each ms back
        // unchanged.
        settimescale(1.0);
        QCOMPARE(scaledms(ms), ms);
    }

    void scaledWaitLastsTheScaledTime()
    {
        // At a quarter, a 2000 ms wait should take about 500 ms: at least 500 and clearly under
        // 2000.
        settimescale(0.25);
        QElapsedTimer t;
        t.start();
        waitms(2000);
        const qint64 took = t.elapsed();
        settimescale(1.0);
        QVERIFY2(took >= 500 && took < 2000, qPrintable(QString::number(took)));
    }
};

MAVREL_TEST_MAIN(TestAppState)
#include "tst_appstate.moc"
