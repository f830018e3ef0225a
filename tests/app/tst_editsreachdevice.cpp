// Every edit reaches the processor it was made on, end to end: the main
// window and its views talk through the real serial transport to mavrel-sim
// hosting MAVREL 1 and TOSKEN 3, and the simulator's log shows what reached
// each processor. Expected frames are written by hand:
// 11 22 33, model, ID, command, N, data, checksum (ID + command + N + data,
// AND 7f), 44 55 66.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "protocol/comctrl.h"
#include "serial/myserialport.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <memory>

using mavreltest::commandof;
using mavreltest::hex;

namespace
{
constexpr quint8 kConnect = 0x02;
constexpr quint8 kReadBlock = 0x61;

QString frame(const char *text)
{
    return hex(QByteArray::fromHex(text));
}
} // namespace

class TestEditsReachDevice : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<mavreltest::SimLine> m_line;
    SimProcess *m_sim = nullptr;
    AppState *m_state = nullptr;
    MainWindow *m_window = nullptr;
    DeviceData *m_mavrel = nullptr; // MAVREL 1, button 1
    DeviceData *m_tosken = nullptr; // TOSKEN 3, button 2

    template <typename T> T *child(const char *name) const { return m_line->fx->child<T>(name); }
    QSlider *viewslider(ViewSlot view, const char *name) const
    {
        QWidget *page = m_state->subwindows[view]->widget();
        return mavreltest::requirechild<QSlider>(page, name);
    }
    void clickdevice(int slot) const
    {
        QTest::mouseClick(m_window->formchtool()->button(slot), Qt::LeftButton);
    }

    // Frames from the PC to one processor with one command code.
    QStringList topc(quint8 model, quint8 id, quint8 command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : m_line->topc(command)) {
            if (quint8(f.at(3)) == model && quint8(f.at(4)) == id)
                out << f;
        }
        return hex(out);
    }
    // The running program one processor sent, block by block.
    QByteArray imagefrom(quint8 model, quint8 id) const
    {
        QByteArray image(kImageSize, '\0');
        for (const QByteArray &f : m_sim->sent()) {
            if (quint8(f.at(3)) == model && quint8(f.at(4)) == id && commandof(f) == kReadBlock)
                image.replace(quint8(f.at(8)) * kBlockSize, kBlockSize, f.mid(9, kBlockSize));
        }
        return image;
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_line = std::make_unique<mavreltest::SimLine>();
        QVERIFY(m_line->start({"--device", "MAVREL:1", "--device", "TOSKEN:3"}));
        m_sim = m_line->sim.get();
        m_state = &m_line->fx->state;
        m_window = m_line->fx->window.get();
        child<QAction>("actionRS232")->setChecked(true);
        m_window->set232();
        QCOMPARE(m_line->comshow(), m_sim->portPath() + QStringLiteral(":OK"));
        // As a search finds them: two buttons, nothing current yet.
        m_window->findcomok(kModelMavrel, 1);
        m_window->findcomok(kModelTosken, 3);
        m_mavrel = finddevicedata(kModelMavrel, 1);
        m_tosken = finddevicedata(kModelTosken, 3);
        QVERIFY(m_mavrel && m_tosken);
        for (DeviceData *d : {m_mavrel, m_tosken}) {
            for (GainRecord &g : d->gains)
                g = {0, 400};
            for (DelayRecord &r : d->delays)
                r = {0, 0, 0};
        }
    }

    void cleanup()
    {
        m_window = nullptr;
        m_state = nullptr;
        m_sim = nullptr;
        m_line.reset();
        m_dialogs.reset();
    }

    // The user picks TOSKEN 3; while its views refill, MAVREL 1's button is
    // clicked and OUT3's gain is moved on the gain view, which still shows
    // TOSKEN 3. The edit is stored in TOSKEN 3 and goes to TOSKEN 3.
    void switchAskedForDuringARefillThenAnEdit()
    {
        m_mavrel->online = true;
        m_tosken->online = true;
        clickdevice(0);
        QCOMPARE(m_state->curdevice, m_mavrel);
        bool edited = false;
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(m_state->curdevice, m_tosken);
            clickdevice(0); // asked for; the refill in progress ends first
            viewslider(ViewGain, "vlSliderGain_7")->setValue(450);
            edited = true;
        });
        clickdevice(1);
        QVERIFY(edited);
        QCOMPARE(m_state->curdevice, m_mavrel);
        QCOMPARE(m_state->curmodel, kModelMavrel);
        QCOMPARE(m_state->curid, std::uint8_t(1));
        QCOMPARE(m_tosken->gains[6].gain, 450);
        QCOMPARE(m_mavrel->gains[6].gain, 400);
        // TOSKEN 3, OUT3 (code 12), not muted, gain 450 = 01c2.
        QTRY_COMPARE_WITH_TIMEOUT(topc(kModelTosken, 3, 0x50),
                                  QStringList{frame("112233 16 03 50 04 12 00 c2 01 2c 445566")},
                                  2000);
        QVERIFY(topc(kModelMavrel, 1, 0x50).isEmpty());
    }

    // The user picks TOSKEN 3 while the limiter page shows MAVREL 1 and
    // steps OUT1's attack before the page has refilled: the page still shows
    // MAVREL 1's 70 ms, so the step is refused. Once the page shows TOSKEN
    // 3's 20 ms, the same step sends 21 ms to TOSKEN 3.
    void limiterStepDuringADeviceSwitchStartsFromTheNewDevice()
    {
        m_mavrel->online = true;
        m_tosken->online = true;
        for (DeviceData *d : {m_mavrel, m_tosken})
            d->limiters.fill(LimiterRecord{1, 40, 2, 70, 5});
        m_tosken->limiters[4].attack = 20;
        clickdevice(0);
        m_state->raiselimitview();
        auto *up = mavreltest::requirechild<QPushButton>(m_state->subwindows[ViewLimit]->widget(),
                                                         "btndelaymioutup_5");
        bool stepped = false;
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(m_state->curdevice, m_tosken);
            up->click(); // the limiter page has not refilled yet
            stepped = true;
        });
        clickdevice(1);
        QVERIFY(stepped);
        QTest::qWait(400);
        QCOMPARE(topc(kModelTosken, 3, 0x30), QStringList());
        QCOMPARE(int(m_tosken->limiters[4].attack), 20);

        up->click();
        // TOSKEN 3, OUT1 (code 10): knee 1, threshold 40, ratio 2, attack 21,
        // release 5.
        QTRY_COMPARE_WITH_TIMEOUT(
            topc(kModelTosken, 3, 0x30),
            QStringList{frame("112233 16 03 30 06 10 01 28 02 15 05 0e 445566")}, 2000);
        QCOMPARE(int(m_tosken->limiters[4].attack), 21);
        QCOMPARE(int(m_mavrel->limiters[4].attack), 70);
        QVERIFY(topc(kModelMavrel, 1, 0x30).isEmpty());
    }

    // Connect pressed in that same window connects the device whose store
    // the views show, and its program lands in that store.
    void connectDuringARefillReadsIntoTheRightStore()
    {
        m_mavrel->programs[kWorkingSlot].fill(0xAA);
        m_tosken->programs[kWorkingSlot].fill(0xAA);
        const ProgramImage mavrelbefore = m_mavrel->programs[kWorkingSlot];
        clickdevice(0);
        bool connected = false;
        QTimer::singleShot(0, this, [&] {
            clickdevice(0);
            m_window->connectdevice();
            connected = true;
        });
        clickdevice(1);
        QVERIFY(connected);
        QCOMPARE(m_state->curdevice, m_mavrel);
        QCOMPARE(topc(kModelTosken, 3, kConnect).size(), 1);
        QVERIFY(topc(kModelMavrel, 1, kConnect).isEmpty());
        QVERIFY(m_tosken->online);
        QVERIFY(!m_mavrel->online);
        QCOMPARE(hex(imagebytes(m_tosken->programs[kWorkingSlot])),
                 hex(imagefrom(kModelTosken, 3)));
        QVERIFY(m_mavrel->programs[kWorkingSlot] == mavrelbefore);
    }

    // Edits made while startgui's refills hold the refresh guards are held
    // back, not dropped: a delay edit during the gain view's refill and a mute
    // click on the overview reach the processor with their final values.
    void editsDuringARefillArrive()
    {
        m_mavrel->online = true;
        clickdevice(0);
        QPushButton *mute = mavreltest::requirechild<QPushButton>(
            m_state->subwindows[ViewMain]->widget(), "btnoutmute_2");
        bool edited = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(m_state->refreshing(RefreshDelay));
            QSlider *out1 = viewslider(ViewDelay, "sldrdelaymi_5");
            out1->setValue(999);
            out1->setValue(1000);
            mute->click();
            edited = true;
        });
        clickdevice(0); // the same device again: every view refills
        QVERIFY(edited);
        // MAVREL 1: OUT1 (code 10) delay 1000 = 03e8; OUT2 (code 11) muted,
        // gain 400 = 0190.
        QTRY_COMPARE_WITH_TIMEOUT(topc(kModelMavrel, 1, 0x51),
                                  QStringList{frame("112233 18 01 51 04 10 e8 03 00 51 445566")},
                                  2000);
        QTRY_COMPARE_WITH_TIMEOUT(topc(kModelMavrel, 1, 0x50),
                                  QStringList{frame("112233 18 01 50 04 11 01 90 01 78 445566")},
                                  2000);
        QCOMPARE(m_state->heldbackcount(), 0);
    }

    // IN-A and IN-C linked; IN-C already holds 5.0 dB. Setting IN-A to 5.0 dB
    // on the gain view moves the group, and the group's value reaches the
    // processor (as IN-C, the member that carries it).
    void linkedChangeWhoseSentMemberShowedTheValueArrives()
    {
        m_mavrel->online = true;
        m_mavrel->linkmask[0] = 5;
        m_mavrel->linkmask[2] = 5;
        m_mavrel->gains[2].gain = 450;
        clickdevice(0);
        QVERIFY(m_state->inputslinked);
        QWidget *page = m_state->subwindows[ViewGain]->widget();
        auto *ina = mavreltest::requirechild<QDoubleSpinBox>(page, "lineEdit");
        ina->setValue(5.0);
        emit ina->editingFinished();
        QCOMPARE(m_mavrel->gains[0].gain, 450);
        QTRY_COMPARE_WITH_TIMEOUT(topc(kModelMavrel, 1, 0x50),
                                  QStringList{frame("112233 18 01 50 04 02 00 c2 01 1a 445566")},
                                  2000);
    }

    // While the connect reads the running program (the busy state holds),
    // the views take no edit: what would send is disabled. Afterwards they
    // show the program read, under the lock state the processor reported.
    void editsDuringAProgramReadAreRefused()
    {
        m_mavrel->gains[0].gain = 123;
        clickdevice(0);
        senddevicelock(*m_mavrel, 0x81, QStringLiteral("3132333435363738")); // lock type 1
        QVERIFY(m_sim->waitForLogLines(2));
        QWidget *overview = m_state->subwindows[ViewMain]->widget();
        QWidget *gain = m_state->subwindows[ViewGain]->widget();
        QWidget *delay = m_state->subwindows[ViewDelay]->widget();
        auto *overviewmute = mavreltest::requirechild<QPushButton>(overview, "btninmute1");
        auto *route = mavreltest::requirechild<QPushButton>(overview, "btnoutA");
        auto *gainmute = mavreltest::requirechild<QPushButton>(gain, "btngainm");
        QSlider *gainslider = viewslider(ViewGain, "vlSliderGain");
        QSlider *delayslider = viewslider(ViewDelay, "sldrdelaymi");
        QVERIFY(gainslider->isEnabled() && overviewmute->isEnabled());
        // In the middle of the read (once block 12 is asked for) the user
        // tries the controls.
        bool tried = false;
        bool reading = false;
        QMetaObject::Connection watch =
            connect(&m_line->fx->ctrl, &CComCtrl::framequeued, this, [&](const QByteArray &f) {
                if (!reading && commandof(f) == kReadBlock && quint8(f.at(8)) == 12) {
                    reading = true;
                    QTimer::singleShot(0, this, [&] {
                        QVERIFY(m_state->busy);
                        for (QWidget *w :
                             {static_cast<QWidget *>(overviewmute), static_cast<QWidget *>(route),
                              static_cast<QWidget *>(gainmute), static_cast<QWidget *>(gainslider),
                              static_cast<QWidget *>(delayslider)})
                            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
                        overviewmute->click();
                        route->click();
                        gainmute->click();
                        tried = true;
                    });
                }
            });
        m_window->connectdevice();
        disconnect(watch);
        QVERIFY(tried);
        QVERIFY(m_mavrel->online);
        QVERIFY(topc(kModelMavrel, 1, 0x50).isEmpty());
        QVERIFY(topc(kModelMavrel, 1, 0x53).isEmpty());
        // The store holds the program read, untouched by the clicks.
        DeviceData expected;
        expected.programs[kWorkingSlot] = imagefrombytes(imagefrom(kModelMavrel, 1));
        expected.unpackprogram();
        QVERIFY(m_mavrel->sameparameters(expected));
        QVERIFY(m_mavrel->gains[0].gain != 123);
        // Then every view refills and takes its lock state (type 1): the gain
        // view's overlay leaves the mute buttons free, the delay view's covers
        // it all, the overview's leaves the outer mute buttons free.
        QTRY_COMPARE_WITH_TIMEOUT(gainslider->value(), std::min(m_mavrel->gains[0].gain, 520),
                                  2000);
        QTRY_VERIFY_WITH_TIMEOUT(gainmute->isEnabled(), 2000);
        QVERIFY(!gainslider->isEnabled());
        QVERIFY(!delayslider->isEnabled());
        QVERIFY(overviewmute->isEnabled());
        QVERIFY(!route->isEnabled());
        QVERIFY(!mavreltest::requirechild<QWidget>(gain, "widgetgainlockback")->isHidden());
        QVERIFY(!mavreltest::requirechild<QWidget>(delay, "widgetdelaylockback")->isHidden());
    }
};

MAVREL_TEST_MAIN(TestEditsReachDevice)
#include "tst_editsreachdevice.moc"
