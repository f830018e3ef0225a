// Band edits end to end: the strip, the protocol object and its serial
// transport on the pseudo-terminal of mavrel-sim, whose log shows what
// reached the processor. Bands changed within one batch window, on two
// channels, all arrive with their final values.

#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/myserialport.h"
#include "views/peq/formeqbtns.h"

#include "appfixture.h"
#include "simprocess.h"
#include "testmain.h"

#include <QSlider>

class TestFormEqbtnsSim : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<mavreltest::AppFixture> m_fx;
    DeviceData *m_device = nullptr;

    QStringList received(std::uint8_t command) const
    {
        return mavreltest::hex(mavreltest::framesof(m_sim->received(), command));
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_sim = std::make_unique<SimProcess>();
        QVERIFY2(m_sim->start({QStringLiteral("--device"), QStringLiteral("MAVREL:1")}),
                 qPrintable(m_sim->errorString()));
        m_fx = std::make_unique<mavreltest::AppFixture>(mavreltest::AppFixture::Transport::Serial);
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        for (auto &channel : m_device->peq)
            channel.fill(PeqBand{0, 238, 300, 14});
        setcomlist({m_sim->portPath()});
        setcurrentcom(m_sim->portPath());
        QVERIFY(opendevicecom(m_fx->ctrl));
    }
    void cleanup()
    {
        if (m_fx) {
            m_fx->ctrl.serialport()->closecom();
            m_fx->ctrl.setportopen(false);
        }
        m_fx.reset();
        m_sim.reset();
        setcomlist({});
        setcurrentcom(QString());
    }

    void bandsOfTwoChannelsInOneWindowAllArrive()
    {
        Formeqbtns strip;
        strip.refresh(4); // OUT1
        auto *gain1 = strip.findChild<QSlider *>(QStringLiteral("sldreqgain"));
        auto *freq4 = strip.findChild<QSlider *>(QStringLiteral("sldreqfreq_4"));
        QVERIFY(gain1 && freq4);
        gain1->setValue(250);
        freq4->setValue(250);
        gain1->setValue(320); // band 1's final value
        strip.refresh(5);     // OUT2
        auto *q3 = strip.findChild<QSlider *>(QStringLiteral("sldreqq_3"));
        QVERIFY(q3);
        q3->setValue(20);
        const QStringList expected = mavreltest::hex(QList<QByteArray>{
            QByteArray::fromHex("112233 18 01 20 08 10 03 00 fa 00 2c 01 1a 7d 445566"),
            QByteArray::fromHex("112233 18 01 20 08 10 00 00 ee 00 40 01 1a 02 445566"),
            QByteArray::fromHex("112233 18 01 20 08 11 02 00 ee 00 2c 01 14 6b 445566")});
        QTRY_COMPARE_WITH_TIMEOUT(received(0x20), expected, 5000);
    }
};

MAVREL_TEST_MAIN(TestFormEqbtnsSim)
#include "tst_formeqbtnssim.moc"
