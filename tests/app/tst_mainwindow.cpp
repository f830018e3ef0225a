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

class TestMainWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<mavreltest::WindowFixture> fx;
    CComCtrl *ctrl = nullptr;
    DeviceRegistry *registry = nullptr;
    AppState *state = nullptr;
    MainWindow *window = nullptr;

    template <typename T> T *child(const char *name) const { return fx->child<T>(name); }
    void trigger(const char *action) { fx->trigger(action); }

private slots:
    void init()
    {
        // Without the compiled-in skin the style sheets name images that
        // are not there; every other warning still fails.
        if (QFile::exists(QStringLiteral(":/style/style.txt")))
            mavreltest::failOnWarnings();
        else
            QTest::failOnWarning(
                QRegularExpression(QStringLiteral("^(?!Could not create pixmap from :/).*")));
        fx = std::make_unique<mavreltest::WindowFixture>();
        ctrl = &fx->ctrl;
        registry = &fx->registry;
        state = &fx->state;
        window = fx->window.get();
    }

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
        QCOMPARE(window->size(), QSize(1014, 708));
        QCOMPARE(window->minimumSize(), QSize(1014, 708));
        QCOMPARE(window->maximumSize(), QSize(1014, 708));
        QCOMPARE(child<QLabel>("comshow")->text(), QStringLiteral("DisConnect"));
        QCOMPARE(child<QMdiArea>("mdiArea")->geometry(), QRect(90, 45, 1014, 591));
        QCOMPARE(child<FormChTool>("formchtool")->geometry(), QRect(0, 0, 85, 684));
        QCOMPARE(child<FormToolButton>("formtoolbutton")->geometry(), QRect(95, 5, 470, 43));
        for (int k = 0; k < FormChTool::kButtonCount; ++k)
            QVERIFY(window->formchtool()->button(k)->isHidden());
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
        QVERIFY(QObject::disconnect(window, &MainWindow::updategainview, window->formgain(),
                                    &FormGain::updategainview));
        QVERIFY(QObject::disconnect(window->formeq(), &FormEq::sendtogainview, window->formgain(),
                                    &FormGain::messgeformpeq));
    }

    void handAddedDevicesAreSelected()
    {
        QSignalSpy mainview(window, &MainWindow::updatemainview);
        QSignalSpy views[] = {
            QSignalSpy(window, &MainWindow::updategainview),
            QSignalSpy(window, &MainWindow::updatedelayview),
            QSignalSpy(window, &MainWindow::updategeqview),
            QSignalSpy(window, &MainWindow::updatepeqview),
            QSignalSpy(window, &MainWindow::updatelimitview),
        };
        QSignalSpy setview(window, &MainWindow::updatesetview);
        trigger("actionZIRPAC");
        trigger("actionZIRPAC");
        trigger("actionQUARDE");
        FormChTool *column = window->formchtool();
        QCOMPARE(column->button(0)->text(), QStringLiteral("MAVREL:01"));
        QCOMPARE(column->button(1)->text(), QStringLiteral("MAVREL:02"));
        QCOMPARE(column->button(2)->text(), QStringLiteral("TOSKEN:01"));
        for (int k = 0; k < 3; ++k) {
            QVERIFY(column->button(k)->isVisible());
            QVERIFY(column->button(k)->styleSheet().startsWith(
                QStringLiteral("QPushButton { color:rgb(200,200,200); }")));
        }
        QVERIFY(column->button(3)->isHidden());
        QVERIFY(column->button(2)->isChecked());
        QCOMPARE(state->curmodel, std::uint8_t(22));
        QCOMPARE(state->curid, std::uint8_t(1));
        QCOMPARE(state->curdevice, finddevicedata(22, 1));
        QCOMPARE(registry->count(), 3);

        // Every addition selected its device: three refills of every view.
        QCOMPARE(mainview.count(), 3);
        QCOMPARE(mainview.last().at(0).toInt(), 1);
        for (QSignalSpy &spy : views) {
            QCOMPARE(spy.count(), 3);
            QCOMPARE(spy.last().at(0).toInt(), 1);
        }
        QCOMPARE(setview.count(), 3);
        QCOMPARE(child<QLabel>("comshow")->text(), QStringLiteral("Disconnect"));
        QCOMPARE(child<QPushButton>("btnonlinetype")->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/aoutline.png);"));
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
        window->findcomok(24, 1);
        QCOMPARE(window->formchtool()->button(0)->text(), QStringLiteral("MAVREL:01"));
        QVERIFY(window->formchtool()->button(0)->styleSheet().startsWith(
            QStringLiteral("QPushButton { color:rgb(0,200,200); }")));
        trigger("actionZIRPAC");
        QCOMPARE(window->formchtool()->button(1)->text(), QStringLiteral("MAVREL:02"));
        QVERIFY(window->formchtool()->button(1)->isChecked());
        QCOMPARE(state->curid, std::uint8_t(2));
        QCOMPARE(state->curdevice, finddevicedata(24, 2));
    }

    void thirteenSlotsAtMost()
    {
        for (int i = 0; i < 14; ++i)
            trigger("actionFENLOW");
        QCOMPARE(registry->count(), 13);
        QCOMPARE(window->formchtool()->button(12)->text(), QStringLiteral("BRIMOL:0d"));
    }

    void unknownPairKeepsTheCurrentStore()
    {
        DeviceData *first = state->curdevice;
        QVERIFY(first);
        window->startgui(); // nothing asked for
        QCOMPARE(state->curdevice, first);

        state->askfordevice(24, 0);
        window->startgui();
        QCOMPARE(state->curdevice, first);
        QCOMPARE(state->curid, std::uint8_t(0));

        QSignalSpy mainview(window, &MainWindow::updatemainview);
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
        ctrl->dataReceived(QByteArray::fromHex("445566 18 00 02 07 00000000000000 09 112233"));
        QCOMPARE(registry->count(), 0);
        QVERIFY(!state->btnused[0]);
        QVERIFY(window->formchtool()->button(0)->isHidden());
        QVERIFY(!state->curdevice->online);
        // Neither does a find answer that names ID 0.
        window->findcomok(kModelMavrel, 0);
        QCOMPARE(registry->count(), 0);
    }

    void setViewButtonOffline()
    {
        ScriptedDialogs dialogs;
        child<QPushButton>("pushButton_7")->click();
        QCOMPARE(dialogs.boxes().size(), 1);
        QCOMPARE(dialogs.boxes().at(0).kind, ScriptedDialogs::Kind::Critical);
        QCOMPARE(dialogs.boxes().at(0).parent, window);
        QCOMPARE(dialogs.boxes().at(0).title, QStringLiteral("Refresh Program Failed"));
        QCOMPARE(dialogs.boxes().at(0).text,
                 QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
        QVERIFY(state->subwindows[ViewSet]->isVisible());
    }

    void helpWithoutTheFileDoesNothing()
    {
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
        QCOMPARE(::openpty(&master, &slave, name, nullptr, nullptr), 0);
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        setcurrentcom(QString::fromLocal8Bit(name));
        QVERIFY(portsearch::opendevicecom(*ctrl->serialport()));
        ctrl->setportopen(true);
        ctrl->setportname(QString::fromLocal8Bit(name));
        trigger("actionZIRPAC");
        trigger("actionQUARDE");
        trigger("actionQUARDE");

        QVERIFY(window->close());
        QVERIFY(!ctrl->serialport()->isopen());
        QVERIFY(!ctrl->portopen());
        QVERIFY(ctrl->portname().isEmpty());

        QByteArray got;
        const QByteArray want = QByteArray::fromHex("112233 18 01 03 00 04 445566"
                                                    "112233 16 01 03 00 04 445566"
                                                    "112233 16 02 03 00 05 445566");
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
        QCOMPARE(mavreltest::hex(got), mavreltest::hex(want));
    }

    void replyFlags()
    {
        DeviceData *d = state->curdevice;
        window->loadcopy();
        window->loadname();
        window->lockreturn(true);
        window->lockreturn(false);
        window->logreturn();
        window->logreturn();
        QCOMPARE(d->loadcopy, std::uint8_t(1));
        QCOMPARE(d->loadname, std::uint8_t(1));
        QCOMPARE(d->lockresult, std::uint8_t(0));
        QCOMPARE(state->logoacks, 2);
    }
};

MAVREL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
