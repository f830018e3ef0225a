// The PEQ page inside the main window: the overview's PEQ buttons open it at
// their channel, the model's channels alone are offered, its gain moves reach
// the processor through the gain view, and the status strip's PEQ button
// refreshes its gain and mute.
//
// Frames are written by hand: 11 22 33, model, ID, command, N, data,
// checksum = (ID + command + N + data) mod 256 AND 0x7F, 44 55 66.

#include "appfixture.h"

#include "device/models.h"
#include "views/peq/formeq.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

namespace
{
const char *const kSelects[] = {"eqbtnina",  "eqbtninb",  "eqbtninc",  "eqbtnind",
                                "eqbtnout1", "eqbtnout2", "eqbtnout3", "eqbtnout4",
                                "eqbtnout5", "eqbtnout6", "eqbtnout7", "eqbtnout8"};
} // namespace

class TestFormEqWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::WindowFixture> m_fx;

    // Registers (model, 1), online, and makes it current as a device click does.
    DeviceData *choose(std::uint8_t model)
    {
        DeviceData *d = m_fx->registry.getdevicedata(model, 1);
        d->online = true;
        for (GainRecord &g : d->gains)
            g = {0, 400};
        m_fx->state.askfordevice(model, 1);
        m_fx->window->startgui();
        mavreltest::settlebatches(m_fx->window.get());
        m_fx->frames.clear();
        return d;
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::WindowFixture>(mavreltest::AppFixture::Transport::Tap);
    }
    void cleanup() { m_fx.reset(); }

    void overviewPeqButtonOpensItsChannel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("channel");
        QTest::newRow("MAVREL OUT5") << int(kModelMavrel) << "btnouteq_5" << 8;
        QTest::newRow("MAVREL IN-D") << int(kModelMavrel) << "btneq1_5" << 3;
        QTest::newRow("TOSKEN OUT5") << int(kModelTosken) << "btnouteq_5" << 8;
        QTest::newRow("TOSKEN IN-B") << int(kModelTosken) << "btneq1_3" << 1;
        QTest::newRow("BRIMOL OUT4") << int(kModelBrimol) << "btnouteq_4" << 7;
    }

    void overviewPeqButtonOpensItsChannel()
    {
        QFETCH(int, model);
        QFETCH(QString, button);
        QFETCH(int, channel);
        choose(std::uint8_t(model));
        FormEq *eq = m_fx->window->formeq();
        m_fx->child<QPushButton>(qPrintable(button))->click();
        QCOMPARE(eq->currentchannel(), channel);
        QCOMPARE(m_fx->state.peqchannel, channel);
        QVERIFY(mavreltest::requirechild<QPushButton>(eq, kSelects[channel])->isChecked());
        QVERIFY(m_fx->state.subwindows[ViewPeq]->isVisible());
        QCOMPARE(mavreltest::requirechild<QWidget>(eq, "widgetoutaa")->isHidden(),
                 channel < kInputCount);
        for (int c = 0; c < kChannelCount; ++c)
            QCOMPARE(mavreltest::requirechild<QPushButton>(eq, kSelects[c])->isHidden(),
                     !haschannel(std::uint8_t(model), c));
        mavreltest::settlebatches(m_fx->window.get());
        QVERIFY(m_fx->frames.isEmpty());
    }

    void gainMoveReachesTheProcessorThroughTheGainView()
    {
        DeviceData *d = choose(kModelMavrel);
        FormEq *eq = m_fx->window->formeq();
        m_fx->child<QPushButton>("btnouteq")->click(); // OUT1's PEQ button
        QCOMPARE(eq->currentchannel(), 4);
        mavreltest::requirechild<QSlider>(eq, "vlSliderGain_1")->setValue(420);
        QCOMPARE(d->gains[4].gain, 420);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->framesof(0x50).size(), 1, 1000);
        QCOMPARE(mavreltest::hex(m_fx->framesof(0x50)),
                 QStringList{mavreltest::hex(
                     QByteArray::fromHex("112233 18 01 50 04 10 00 a4 01 0a 445566"))});

        // The status strip's PEQ button shows what the gain view stored since.
        d->gains[4].gain = 300;
        d->gains[4].mute = 1;
        QSignalSpy togain(eq, &FormEq::sendtogainview);
        m_fx->child<QPushButton>("pushButton_6")->click();
        QCOMPARE(mavreltest::requirechild<QSlider>(eq, "vlSliderGain_1")->value(), 300);
        QVERIFY(mavreltest::requirechild<QPushButton>(eq, "eq_btngainm")
                    ->styleSheet()
                    .contains(QLatin1String("PEQ05.png")));
        QCOMPARE(togain.size(), 0);
        QVERIFY(m_fx->state.subwindows[ViewPeq]->isVisible());
    }
};

MAVREL_TEST_MAIN(TestFormEqWindow)
#include "tst_formeqwindow.moc"
