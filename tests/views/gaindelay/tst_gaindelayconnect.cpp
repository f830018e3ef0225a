// The gain and delay views inside the main window: making a device current
// refills both views without changing the store or sending anything, the
// display values follow the new device, and edits still waiting in a batch
// go to the device they were made on before another device becomes current.

#include "app/mainwindow.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"

#include "testmain.h"
#include "viewfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSlider>

class TestGainDelayConnect : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> m_fx;
    std::unique_ptr<MainWindow> m_window;

    void makecurrent(std::uint8_t model, std::uint8_t id)
    {
        // As a device button does: the pair asked for, then startgui.
        m_fx->state.askfordevice(model, id);
        m_window->startgui();
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<ViewFixture>();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_fx->frames.clear();
    }
    void cleanup()
    {
        m_window.reset();
        m_fx.reset();
    }

    void connectRefillsWithoutChangingTheStore()
    {
        DeviceData *d = m_fx->registry.getdevicedata(kModelTosken, 5);
        d->online = true;
        for (int c = 0; c < kChannelCount; ++c) {
            d->gains[size_t(c)].gain = 300 + c;
            d->delays[size_t(c)].low = std::uint8_t(c);
            d->delays[size_t(c)].high = 1;
        }
        d->linkmask[4] = 3; // OUT1 with OUT2: linked, so copies would show
        d->linkmask[5] = 3;
        d->gains[5].gain = 450;
        const DeviceData before = *d;
        makecurrent(kModelTosken, 5);
        QTest::qWait(400);

        QCOMPARE(m_fx->state.curdevice, d);
        QVERIFY(m_fx->frames.isEmpty());
        QVERIFY(d->sameparameters(before));
        QVERIFY(d->gains == before.gains);
        QVERIFY(d->delays == before.delays);
        // The display values that the overview's captions show follow the device.
        QCOMPARE(m_fx->state.gaindb[0], -10.0f);
        QCOMPARE(m_fx->state.gaindb[5], 5.0f);
        QCOMPARE(QStringLiteral("%1").arg(double(m_fx->state.delayms[2]), 0, 'f', 2),
                 QStringLiteral("5.42")); // raw 258
        auto *gain6 = m_window->formgain()->findChild<QSlider *>(QStringLiteral("vlSliderGain_6"));
        QCOMPARE(gain6->value(), 450);
        // The overview's captions show the new device's values.
        auto caption = [this](const char *name) {
            QWidget *overview = m_fx->state.subwindows[ViewMain]->widget();
            return overview->findChild<QLabel *>(QLatin1String(name))->text();
        };
        QCOMPARE(caption("label_gaina"), QStringLiteral("-10.0dB"));
        QCOMPARE(caption("label_gainout2"), QStringLiteral("5.0dB"));
        QCOMPARE(caption("label_delay3"), QStringLiteral("5.42ms"));
    }

    void pendingEditsGoToTheirDeviceBeforeASwitch()
    {
        DeviceData *first = m_fx->registry.getdevicedata(kModelMavrel, 2);
        first->online = true;
        first->gains[6].mute = 0;
        makecurrent(kModelMavrel, 2);
        QTest::qWait(300);
        m_fx->frames.clear();

        auto *out3 = m_window->formgain()->findChild<QSlider *>(QStringLiteral("vlSliderGain_7"));
        out3->setValue(450);
        DeviceData *second = m_fx->registry.getdevicedata(kModelBrimol, 3);
        second->online = true;
        makecurrent(kModelBrimol, 3);
        QCOMPARE(m_fx->state.curdevice, second);
        QTest::qWait(400);
        // OUT3 of MAVREL 2 (code 12, gain 450), sent before the switch.
        QCOMPARE(hex(m_fx->framesof(0x50)),
                 QStringList{hex(hexframe("112233 18 02 50 04 12 00 c2 01 2b 445566"))});
        QCOMPARE(first->gains[6].gain, 450);
    }

    void switchingViewHandsOverAtOnce()
    {
        DeviceData *d = m_fx->registry.getdevicedata(kModelMavrel, 2);
        d->online = true;
        d->gains[6].mute = 0;
        makecurrent(kModelMavrel, 2);
        m_fx->state.raisegainview();
        m_fx->state.meterpolling = false; // no level polls in between
        QTest::qWait(300);
        m_fx->frames.clear();

        auto *out3 = m_window->formgain()->findChild<QSlider *>(QStringLiteral("vlSliderGain_7"));
        out3->setValue(450);
        m_fx->state.raisedelayview();
        // Sent by the switch itself, before any tick of the send timer.
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 02 50 04 12 00 c2 01 2b 445566"))});
    }

    void closingAViewOnlyHidesIt()
    {
        m_fx->state.raisedelayview();
        QWidget *delay = m_window->formdelay();
        QVERIFY(!delay->close());
        QVERIFY(m_fx->state.subwindows[ViewDelay]->isHidden());
        QVERIFY(m_fx->state.subwindows[ViewMain]->windowState() & Qt::WindowMaximized);
        m_fx->state.raisegainview();
        QVERIFY(!m_window->formgain()->close());
        QVERIFY(m_fx->state.subwindows[ViewGain]->isHidden());
        // Raised again, the same page shows.
        m_fx->state.raisedelayview();
        QCOMPARE(m_fx->state.subwindows[ViewDelay]->widget(), delay);
        QVERIFY(delay->isVisible());
    }
};

MAVREL_TEST_MAIN(TestGainDelayConnect)
#include "tst_gaindelayconnect.moc"
