// The main window: its form, the seven sub-windows, the menus, adding
// devices by hand and making one current, which refills every view.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "app/formchtool.h"
#include "app/formtoolbutton.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"
#include "serial/comports.h"
#include "serial/portsearch.h"
#include "views/gaindelay/formgain.h"
#include "views/geq/formgeq.h"
#include "views/peq/formeq.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

#include <QDeadlineTimer>
#include <QRegularExpression>

#include <memory>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

// Checks the main window built by a fresh fixture for each test: its fixed form, the seven
// sub-windows, the menus, how devices are added by hand or found on the line, which store a reply
// changes, and the goodbye frames sent on close.
class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    // Owns the fixture; the four raw pointers below point into it, so they are valid only while it
    // lives and are cleared before it is reset.
    std::unique_ptr<mavreltest::WindowFixture> fx;
    CComCtrl *ctrl = nullptr;
    DeviceRegistry *registry = nullptr;
    AppState *state = nullptr;
    MainWindow *window = nullptr;

    // Looks a child up by object name through the fixture, so every lookup in these tests goes
    // through the same helper.
    template <typename T> T *child(const char *name) const { return fx->child<T>(name); }
    void trigger(const char *action) { fx->trigger(action); }

    // The window again, with frames going only to the tap.
    void usetap()
    {
        // The old fixture is destroyed before the new one is built, so two windows never exist at
        // once; the pointers are then taken again from the new fixture.
        cleanup();
        fx = std::make_unique<mavreltest::WindowFixture>(mavreltest::AppFixture::Transport::Tap);
        ctrl = &fx->ctrl;
        registry = &fx->registry;
        state = &fx->state;
        window = fx->window.get();
    }

    // Makes (model, id) current as a device click does.
    DeviceData *selectdevice(std::uint8_t model, std::uint8_t id)
    {
        // The store is fetched from the registry before the pair is asked for; startgui then makes
        // the asked pair current and refills the views, the same path a device click takes.
        DeviceData *d = registry->getdevicedata(model, id);
        state->askfordevice(model, id);
        window->startgui();
        return d;
    }

    static QByteArray replyframe(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                                 const QByteArray &data)
    {
        return mavreltest::replyframe(model, id, command, data);
    }

    // One field of a store that a reply may change.
    static int field(const DeviceData &d, const QString &name)
    {
        // Index 4 holds program number 5, which is what the "program name" row writes.
        const ProgramNameEntry &five = d.nametable[4];
        if (name == QLatin1String("online"))
            return d.online ? 1 : 0;
        if (name == QLatin1String("lockstate"))
            return d.lockstate;
        if (name == QLatin1String("projectlock"))
            return d.projectlockstate;
        if (name == QLatin1String("restarts"))
            return d.restartcount;
        if (name == QLatin1String("program"))
            return d.curprogram;
        if (name == QLatin1String("connectack"))
            return d.connectack;
        if (name == QLatin1String("name5"))
            return five.number == 5 && QByteArray(five.name.data(), 4) == "HALL" ? 1 : 0;
        if (name == QLatin1String("name5exists"))
            return five.exists;
        if (name == QLatin1String("nameflag"))
            return d.loadname;
        if (name == QLatin1String("block2"))
            return d.blockreceived[2];
        // Block 2 starts 2 * kBlockSize bytes into the buffer; the block row fills it with 0x5a,
        // so a changed store reads 90 here.
        if (name == QLatin1String("blockbyte"))
            return d.receivebuffer[2 * kBlockSize];
        if (name == QLatin1String("blockflag"))
            return d.loadcurprogram1to25isokflag;
        if (name == QLatin1String("written7"))
            return d.blockwritten[7];
        if (name == QLatin1String("writeflag"))
            return d.loadwritecurprogram1to25isokflag;
        if (name == QLatin1String("ready"))
            return d.loadcurprogramisready;
        if (name == QLatin1String("ack"))
            return d.loadcopy;
        if (name == QLatin1String("lockresult"))
            return d.lockresult;
        if (name == QLatin1String("mute0"))
            return d.gains[0].mute;
        if (name == QLatin1String("mute11"))
            return d.gains[11].mute;
        if (name == QLatin1String("gainflag"))
            return d.getgainisok;
        // qFatal aborts the run, so a misspelt name in an expected string fails loudly instead of
        // comparing against a default value.
        qFatal("unknown field %s", qPrintable(name));
    }
    // Takes all twenty fields in a fixed order, so two snapshots compare equal only when none of
    // the fields changed.
    static QList<int> fieldsof(const DeviceData &d)
    {
        QList<int> out;
        for (const char *name :
             {"online",     "lockstate",  "projectlock", "restarts",  "program",
              "connectack", "name5",      "name5exists", "nameflag",  "block2",
              "blockbyte",  "blockflag",  "written7",    "writeflag", "ready",
              "ack",        "lockresult", "mute0",       "mute11",    "gainflag"})
            out.append(field(d, QString::fromLatin1(name)));
        return out;
    }

    // Which of the gain view's twelve meters are lit whole (no cover).
    static QList<bool> meterslit(const FormGain *gain)
    {
        // Each meter has a cover widget; the meter counts as lit whole when its cover is hidden,
        // giving one entry per channel, 0 to 11.
        QList<bool> out;
        for (int c = 0; c < 12; ++c) {
            const QString name = mavreltest::familyname(QStringLiteral("widgetlights"), c);
            out.append(mavreltest::requirechild<QWidget>(gain, qPrintable(name))->isHidden());
        }
        return out;
    }

private slots:
    // Warnings are turned into failures; without the skin resource, only the "Could not create
    // pixmap from :/" warnings are let through by the negative lookahead.
    void init()
    {
        // Without the compiled-in skin the style sheets name images that
        // are not there; every other warning still fails.
        if (QFile::exists(QStringLiteral(":/style/style.txt")))
            mavreltest::failOnWarnings();
        else
            QTest::failOnWarning(
                QRegularExpression(QStringLiteral("^(?!Could not create pixmap from :/).*")));
        // Each test gets a fresh window on the default transport; only usetap swaps in the tap.
        fx = std::make_unique<mavreltest::WindowFixture>();
        ctrl = &fx->ctrl;
        registry = &fx->registry;
        state = &fx->state;
        window = fx->window.get();
    }

    // The pointers are cleared before the fixture goes, so none dangles into a freed window
    // between tests.
    void cleanup()
    {
        window = nullptr;
        state = nullptr;
        registry = nullptr;
        ctrl = nullptr;
        fx.reset();
    }

    void form()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("ZR-MAVREL-GUI"));
        // Minimum and maximum equal the size, so the window cannot be resized.
        QCOMPARE(window->size(), QSize(1014, 708));
        QCOMPARE(window->minimumSize(), QSize(1014, 708));
        QCOMPARE(window->maximumSize(), QSize(1014, 708));
        QCOMPARE(child<QLabel>("comshow")->text(), QStringLiteral("DisConnect"));
        QCOMPARE(child<QMdiArea>("mdiArea")->geometry(), QRect(90, 45, 1014, 591));
        QCOMPARE(child<FormChTool>("formchtool")->geometry(), QRect(0, 0, 85, 684));
        QCOMPARE(child<FormToolButton>("formtoolbutton")->geometry(), QRect(95, 5, 470, 43));
        // With no device added yet, every channel button in the column is hidden.
        for (int k = 0; k < FormChTool::kButtonCount; ++k)
            QVERIFY(window->formchtool()->button(k)->isHidden());
        // These six status-strip buttons are checkable, auto-exclusive and textless; the list has
        // no pushButton_4.
        const char *viewButtons[] = {"pushButton",   "pushButton_2", "pushButton_3",
                                     "pushButton_5", "pushButton_6", "pushButton_7"};
        for (const char *name : viewButtons) {
            auto *b = child<QPushButton>(name);
            QVERIFY(b->isCheckable() && b->autoExclusive() && b->text().isEmpty());
            QCOMPARE(b->parentWidget()->objectName(), QStringLiteral("widgetstatus"));
        }
        QCOMPARE(child<QPushButton>("btnonlinetype")->geometry(), QRect(832, 17, 92, 30));
    }

    void subwindows()
    {
        // Creation order is the order the views are indexed in AppState, ViewMain through ViewSet,
        // which the comparisons below depend on.
        const QList<QMdiSubWindow *> subs =
            child<QMdiArea>("mdiArea")->subWindowList(QMdiArea::CreationOrder);
        const QStringList titles = {"Main Control View", "Gain View",  "Delay View",     "GEQ View",
                                    "PEQ View",          "Limit View", "Set Device View"};
        QCOMPARE(subs.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(subs.at(i)->widget()->windowTitle(), titles.at(i));
            QVERIFY(subs.at(i)->windowFlags() & Qt::FramelessWindowHint);
        }
        QVERIFY(subs.at(0)->isVisible());
        QVERIFY(subs.at(0)->isMaximized());
        for (int i = 1; i < 7; ++i)
            QVERIFY2(subs.at(i)->isHidden(), qPrintable(titles.at(i)));
        QCOMPARE(state->subwindows[ViewMain].data(), subs.at(0));
        QCOMPARE(state->subwindows[ViewGain].data(), subs.at(1));
        QCOMPARE(state->subwindows[ViewDelay].data(), subs.at(2));
        QCOMPARE(state->subwindows[ViewGeq].data(), subs.at(3));
        QCOMPARE(state->subwindows[ViewPeq].data(), subs.at(4));
        QCOMPARE(state->subwindows[ViewLimit].data(), subs.at(5));
        QCOMPARE(state->subwindows[ViewSet].data(), subs.at(7 - 1));
        // A current store exists even before any device is added.
        QVERIFY(state->curdevice);

        // The status strip raises a detail view; the overview comes back.
        child<QPushButton>("pushButton_3")->click();
        QVERIFY(subs.at(2)->isVisible());
        QCOMPARE(child<QMdiArea>("mdiArea")->activeSubWindow(), subs.at(2));
        child<QPushButton>("pushButton")->click();
        QCOMPARE(child<QMdiArea>("mdiArea")->activeSubWindow(), subs.at(0));
    }

    void menus()
    {
        QMenuBar *bar = window->findChild<QMenuBar *>(QStringLiteral("menuBar"));
        QVERIFY(bar);
        QStringList titles;
        for (QAction *a : bar->actions())
            titles << a->text();
        // The first menu title is empty; it is menuTools, which also has no entries.
        QCOMPARE(titles, QStringList({"", " File", "Device", "Remote", "Help"}));
        const auto entries = [this](const char *menu) {
            QStringList out;
            for (QAction *a : child<QMenu>(menu)->actions())
                out << a->text();
            return out;
        };
        QCOMPARE(entries("menuTools"), QStringList());
        QCOMPARE(entries("menuFile"),
                 QStringList({"Add New MAVREL", "Add New TOSKEN", "Add New BRIMOL"}));
        QCOMPARE(entries("menuView"), QStringList({"Find Online"}));
        QCOMPARE(entries("menuEdit"), QStringList({"RS232", "No Connection"}));
        QCOMPARE(entries("menuHelp"), QStringList({"Help", "About"}));
        QCOMPARE(child<QAction>("actionZIRPAC")->toolTip(),
                 QStringLiteral("<html><head/><body><p><span style=\" "
                                "color:#ffffff;\">Add New MAVREL</span></p></body></html>"));
        // These actions exist on the window but sit in no menu or tool bar, so no object is
        // associated with them.
        const char *unlisted[] = {"actionOpen_perset", "actionQuit", "actionRS485", "actionTCP_IP",
                                  "actionConnect"};
        for (const char *name : unlisted)
            QVERIFY(child<QAction>(name)->associatedObjects().size() == 0);
        QVERIFY(child<QAction>("actionRS232")->isCheckable());
        QVERIFY(!child<QAction>("actionRS232")->isChecked());
    }

    void geqBypassAllGoesNowhere()
    {
        // disconnect() reports whether there was a connection to break.
        QVERIFY(!QObject::disconnect(window->formgeq(), &FormGeq::geqbypassalltomain, nullptr,
                                     nullptr));
        // Each successful disconnect really removes the connection; that is harmless only because
        // this is the last step and the next test builds a new window.
        QVERIFY(QObject::disconnect(window, &MainWindow::updategainview, window->formgain(),
                                    &FormGain::updategainview));
        QVERIFY(QObject::disconnect(window->formeq(), &FormEq::sendtogainview, window->formgain(),
                                    &FormGain::messgeformpeq));
    }

    void handAddedDevicesAreSelected()
    {
        // The spies are attached before any trigger, so they count every refill the additions
        // cause.
        QSignalSpy mainview(window, &MainWindow::updatemainview);
        QSignalSpy views[] = {
            QSignalSpy(window, &MainWindow::updategainview),
            QSignalSpy(window, &MainWindow::updatedelayview),
            QSignalSpy(window, &MainWindow::updategeqview),
            QSignalSpy(window, &MainWindow::updatepeqview),
            QSignalSpy(window, &MainWindow::updatelimitview),
        };
        QSignalSpy setview(window, &MainWindow::updatesetview);
        // IDs are counted per model: two MAVRELs become 01 and 02, and the first TOSKEN is 01
        // again.
        trigger("actionZIRPAC");
        trigger("actionZIRPAC");
        trigger("actionQUARDE");
        FormChTool *column = window->formchtool();
        QCOMPARE(column->button(0)->text(), QStringLiteral("MAVREL:01"));
        QCOMPARE(column->button(1)->text(), QStringLiteral("MAVREL:02"));
        QCOMPARE(column->button(2)->text(), QStringLiteral("TOSKEN:01"));
        for (int k = 0; k < 3; ++k) {
            QVERIFY(column->button(k)->isVisible());
            // Hand-added devices get grey text; a device found on the line gets rgb(0,200,200)
            // instead.
            QVERIFY(column->button(k)->styleSheet().startsWith(
                QStringLiteral("QPushButton { color:rgb(200,200,200); }")));
        }
        QVERIFY(column->button(3)->isHidden());
        QVERIFY(column->button(2)->isChecked());
        // The last addition, TOSKEN:01, is the current one: model 22, ID 1.
        QCOMPARE(state->curmodel, std::uint8_t(22));
        QCOMPARE(state->curid, std::uint8_t(1));
        QCOMPARE(state->curdevice, finddevicedata(22, 1));
        QCOMPARE(registry->count(), 3);

        // Every addition selected its device: three refills of every view.
        QCOMPARE(mainview.count(), 3);
        // The refill argument is 1 while the TOSKEN is current and 0 once the MAVREL is (checked
        // further down).
        QCOMPARE(mainview.last().at(0).toInt(), 1);
        for (QSignalSpy &spy : views) {
            QCOMPARE(spy.count(), 3);
            QCOMPARE(spy.last().at(0).toInt(), 1);
        }
        QCOMPARE(setview.count(), 3);
        QCOMPARE(child<QLabel>("comshow")->text(), QStringLiteral("Disconnect"));
        QCOMPARE(child<QPushButton>("btnonlinetype")->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/aoutline.png);"));
        // After the additions, no refresh guard is left set.
        for (int g = 0; g < RefreshGuardCount; ++g)
            QVERIFY(!state->refreshing(RefreshGuard(g)));

        // Selecting the first MAVREL refills every view for that model.
        QTest::mouseClick(column->button(0), Qt::LeftButton);
        QCOMPARE(state->curdevice, finddevicedata(24, 1));
        QCOMPARE(mainview.count(), 4);
        QCOMPARE(mainview.last().at(0).toInt(), 0);
        for (QSignalSpy &spy : views)
            QCOMPARE(spy.last().at(0).toInt(), 0);
    }

    // A device found on the line holds slot 0: the next hand-added device
    // is selected by its own button, not by the hand-added count.
    void handAddSelectsTheNewButton()
    {
        // A find answer for MAVREL ID 1 takes slot 0 with the cyan colour of a found device.
        window->findcomok(24, 1);
        QCOMPARE(window->formchtool()->button(0)->text(), QStringLiteral("MAVREL:01"));
        QVERIFY(window->formchtool()->button(0)->styleSheet().startsWith(
            QStringLiteral("QPushButton { color:rgb(0,200,200); }")));
        trigger("actionZIRPAC");
        // The hand-added MAVREL takes the next free ID, 02, in slot 1.
        QCOMPARE(window->formchtool()->button(1)->text(), QStringLiteral("MAVREL:02"));
        QVERIFY(window->formchtool()->button(1)->isChecked());
        QCOMPARE(state->curid, std::uint8_t(2));
        QCOMPARE(state->curdevice, finddevicedata(24, 2));
    }

    void thirteenSlotsAtMost()
    {
        // Fourteen requests, but the column has thirteen slots, so the last one adds nothing.
        for (int i = 0; i < 14; ++i)
            trigger("actionFENLOW");
        QCOMPARE(registry->count(), 13);
        // The thirteenth BRIMOL is labelled with its ID in two hex digits: 13 is "0d".
        QCOMPARE(window->formchtool()->button(12)->text(), QStringLiteral("BRIMOL:0d"));
    }

    void unknownPairKeepsTheCurrentStore()
    {
        DeviceData *first = state->curdevice;
        QVERIFY(first);
        // Without a request, startgui keeps the current store.
        window->startgui(); // nothing asked for
        QCOMPARE(state->curdevice, first);

        // ID 0 finds no store, so the store stays while the current ID becomes 0.
        state->askfordevice(24, 0);
        window->startgui();
        QCOMPARE(state->curdevice, first);
        QCOMPARE(state->curid, std::uint8_t(0));

        QSignalSpy mainview(window, &MainWindow::updatemainview);
        // Model 7 is unknown: the store stays, and so do both current model 24 and ID 0.
        state->askfordevice(7, 1);
        window->startgui();
        QCOMPARE(state->curdevice, first);
        QCOMPARE(state->curmodel, std::uint8_t(24));
        QCOMPARE(state->curid, std::uint8_t(0));
        // The views refill for the device that stays current.
        QCOMPARE(mainview.count(), 1);
        QCOMPARE(mainview.last().at(0).toInt(), 0);
    }

    void connectReplyFromIdZeroAddsNoDevice()
    {
        // Nothing selected yet: the current ID is 0. An unasked connect
        // reply naming ID 0 (44 55 66 18 00 02 07, status, sum 09) makes
        // no button and changes no store.
        QCOMPARE(state->curid, std::uint8_t(0));
        // The reply opens with 44 55 66 and ends with 11 22 33 after its sum; model 0x18 is 24.
        ctrl->dataReceived(QByteArray::fromHex("445566 18 00 02 07 00000000000000 09 112233"));
        QCOMPARE(registry->count(), 0);
        QVERIFY(!state->btnused[0]);
        QVERIFY(window->formchtool()->button(0)->isHidden());
        // The current store exists even with no button, and this reply did not mark it online.
        QVERIFY(!state->curdevice->online);
        // Neither does a find answer that names ID 0.
        window->findcomok(kModelMavrel, 0);
        QCOMPARE(registry->count(), 0);
    }

    void setViewButtonOffline()
    {
        // ScriptedDialogs records message boxes instead of showing them, so the test can read the
        // kind, parent, title and text.
        ScriptedDialogs dialogs;
        child<QPushButton>("pushButton_7")->click();
        QCOMPARE(dialogs.boxes().size(), 1);
        QCOMPARE(dialogs.boxes().at(0).kind, ScriptedDialogs::Kind::Critical);
        QCOMPARE(dialogs.boxes().at(0).parent, window);
        QCOMPARE(dialogs.boxes().at(0).title, QStringLiteral("Refresh Program Failed"));
        QCOMPARE(dialogs.boxes().at(0).text,
                 QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
        // The refresh is refused, but the set view is still raised.
        QVERIFY(state->subwindows[ViewSet]->isVisible());
    }

    void helpWithoutTheFileDoesNothing()
    {
        // There is no help file next to the executable; since init makes warnings fail, sethelp
        // must stay quiet when the file is absent.
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/MAVREL.chm"));
        window->sethelp(); // no warning, no box
    }

    // Closing the window tells every known processor goodbye while the port
    // is still open, lets the frames reach the line, then closes the port.
    void closingSaysGoodbye()
    {
        int master = -1;
        int slave = -1;
        char name[256] = {};
        // A pseudo-terminal pair: the port is opened on the slave's name, and the test reads what
        // was sent from the master.
        QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        // Raw mode stops the line discipline from echoing or translating bytes, so the master sees
        // the frames exactly as written.
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        // The port is opened and the controller is marked open with its name, as a connect would,
        // so that close has something to say goodbye on.
        setcurrentcom(QString::fromLocal8Bit(name));
        QVERIFY(portsearch::opendevicecom(*ctrl->serialport()));
        ctrl->setportopen(true);
        ctrl->setportname(QString::fromLocal8Bit(name));
        // Three known processors: MAVREL:01, TOSKEN:01 and TOSKEN:02.
        trigger("actionZIRPAC");
        trigger("actionQUARDE");
        trigger("actionQUARDE");

        // close() returns true, so the window accepted the close event.
        QVERIFY(window->close());
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!ctrl->portopen());
        QVERIFY(ctrl->portname().isEmpty());

        QByteArray got;
        // One frame per processor, in the order they were added. Sent frames open with 11 22 33
        // and close with 44 55 66, the reverse of replies. Then come model (0x18 = 24, 0x16 = 22),
        // ID, command 03 and 00. The byte before the tail equals ID + 03 + 00: 04 for ID 1, 05 for
        // ID 2.
        const QByteArray want = QByteArray::fromHex("112233 18 01 03 00 04 445566"
                                                    "112233 16 01 03 00 04 445566"
                                                    "112233 16 02 03 00 05 445566");
        // Polling every 50 ms up to two seconds, the loop stops once enough bytes arrive; a read
        // can return only part of the frames.
        QDeadlineTimer deadline(2000);
        while (got.size() < want.size() && !deadline.hasExpired()) {
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0) {
                char buf[256];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, static_cast<int>(n));
            }
        }
        ::close(slave);
        ::close(master);
        // Comparing in hex gives a readable message when the bytes differ.
        QCOMPARE(mavreltest::hex(got), mavreltest::hex(want));
    }

    // A reply changes the store of the processor that sent it, found by
    // the address it carries, never the store of the device shown: here
    // TOSKEN:03 answers (a request went to it) while MAVREL:01 is current.
    void repliesChangeTheStoreOfTheirSender_data()
    {
        QTest::addColumn<quint8>("command");
        QTest::addColumn<QByteArray>("data");
        // Both stores get this online state before the reply, so "disconnect" has an online flag
        // to clear.
        QTest::addColumn<bool>("online"); // both devices before the reply
        QTest::addColumn<QString>("expected");
        QTest::newRow("connect status")
            << quint8(0x02) << QByteArray::fromHex("00 03 01 2c 01 07 00") << false
            << "online=1 lockstate=3 projectlock=1 restarts=300 program=7 connectack=1";
        QTest::newRow("disconnect") << quint8(0x03) << QByteArray() << true << "online=0";
        QTest::newRow("program name")
            << quint8(0x64) << QByteArray::fromHex("05 01") + QByteArray("HALL").leftJustified(20)
            << true << "name5=1 name5exists=1 nameflag=1";
        QTest::newRow("block of the running program")
            << quint8(0x61) << QByteArray::fromHex("00 02") + QByteArray(64, '\x5a') << true
            << "block2=1 blockbyte=90 blockflag=1";
        QTest::newRow("write acknowledged")
            << quint8(0x60) << QByteArray::fromHex("03 07") << true << "written7=1 writeflag=1";
        QTest::newRow("recall done") << quint8(0x62) << QByteArray() << true << "ready=1";
        QTest::newRow("store acknowledged") << quint8(0x63) << QByteArray() << true << "ack=1";
        QTest::newRow("lock accepted")
            << quint8(0x10) << QByteArray::fromHex("01") << true << "lockresult=1 ready=1";
        QTest::newRow("mute report")
            << quint8(0x57) << QByteArray::fromHex("01 00 00 00 00 00 00 00 00 00 00 01") << true
            << "mute0=1 mute11=1";
        QTest::newRow("gain acknowledged") << quint8(0x50) << QByteArray() << true << "gainflag=1";
    }
    void repliesChangeTheStoreOfTheirSender()
    {
        QFETCH(quint8, command);
        QFETCH(QByteArray, data);
        QFETCH(bool, online);
        QFETCH(QString, expected);
        // The tap keeps every frame the test sends away from a real port.
        usetap();
        DeviceData *shown = selectdevice(kModelMavrel, 1);
        DeviceData *sender = registry->getdevicedata(kModelTosken, 3);
        for (DeviceData *d : {shown, sender}) {
            d->online = online;
            d->awaitedprogram = 0; // as while a read of the running program runs
        }
        // A snapshot of the shown store, taken before the reply, to show that the reply leaves it
        // untouched.
        const QList<int> shownbefore = fieldsof(*shown);

        // The request goes out first, so the reply that follows is one that was asked for.
        ctrl->sendframebytes(kModelTosken, 3, command, QStringLiteral("00"));
        ctrl->dataReceived(replyframe(kModelTosken, 3, command, data));

        // Each "name=value" pair is split at '=' and checked on the sender's store alone.
        for (const QString &pair : expected.split(QLatin1Char(' '))) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            QCOMPARE(field(*sender, name), pair.section(QLatin1Char('='), 1).toInt());
        }
        QCOMPARE(fieldsof(*shown), shownbefore);
        QCOMPARE(state->curdevice, shown);
    }

    // A mute report or meter reply of MAVREL:01 that comes after a switch to
    // TOSKEN:03 changes MAVREL:01's store and nothing that shows TOSKEN:03.
    void lateReplyOfTheDeviceLeft_data()
    {
        QTest::addColumn<quint8>("command");
        QTest::newRow("mute report") << quint8(0x57);
        QTest::newRow("meter reply") << quint8(0x56);
    }
    void lateReplyOfTheDeviceLeft()
    {
        QFETCH(quint8, command);
        usetap();
        DeviceData *left = selectdevice(kModelMavrel, 1);
        left->online = true;
        // The request goes out while MAVREL:01 is shown.
        ctrl->sendframebytes(kModelMavrel, 1, command == 0x56 ? 0x56 : 0x50, QStringLiteral("00"));
        // The switch happens after the request and before the reply, so the reply comes from a
        // device that is no longer shown.
        DeviceData *shown = selectdevice(kModelTosken, 3);
        shown->online = true;
        const QList<int> shownbefore = fieldsof(*shown);
        FormGain *gain = window->formgain();
        const QString mutestyle =
            mavreltest::requirechild<QPushButton>(gain, "btngainm")->styleSheet();
        const QList<bool> lit = meterslit(gain);
        // Before the reply, no cover is hidden, so no meter is lit.
        QCOMPARE(lit, QList<bool>(12, false));

        // Every mute byte 1, every level 60 (which lights a whole meter).
        const QByteArray data(12, char(command == 0x57 ? 0x01 : 0x3c));
        ctrl->dataReceived(replyframe(kModelMavrel, 1, command, data));

        QCOMPARE(fieldsof(*shown), shownbefore);
        QCOMPARE(mavreltest::requirechild<QPushButton>(gain, "btngainm")->styleSheet(), mutestyle);
        QCOMPARE(meterslit(gain), lit);
        if (command == 0x57) {
            // The mute report still lands in the store of the device that sent it.
            for (const GainRecord &g : left->gains)
                QCOMPARE(int(g.mute), 1);
        }

        // The same reply of the device shown reaches the gain view.
        ctrl->sendframebytes(kModelTosken, 3, 0x56, QStringLiteral("00"));
        ctrl->dataReceived(replyframe(kModelTosken, 3, 0x56, QByteArray(12, char(0x3c))));
        QCOMPARE(meterslit(gain), QList<bool>(12, true));
    }
};

MAVREL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
