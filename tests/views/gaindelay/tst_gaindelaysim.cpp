// Gain and delay edits end to end: the views, the protocol object and its
// serial transport on the pseudo-terminal of mavrel-sim, whose log shows what
// reached the processor. Two channels changed within one batch window must
// both arrive with their final values.

#include "protocol/comctrlports.h"
#include "serial/comports.h"
#include "serial/myserialport.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"

#include "simprocess.h"
#include "testmain.h"
#include "viewfixture.h"

#include <QSlider>

class TestGainDelaySim : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimProcess> m_sim;
    std::unique_ptr<ViewFixture> m_fx;

    // Frames from the PC in the simulator's log with this command code.
    QList<QByteArray> received(std::uint8_t command) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : m_sim->received()) {
            if (f.size() > 5 && std::uint8_t(f.at(5)) == command)
                out.append(f.toHex(' '));
        }
        return out;
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_sim = std::make_unique<SimProcess>();
        QVERIFY2(m_sim->start({QStringLiteral("--device"), QStringLiteral("MAVREL:1")}),
                 qPrintable(m_sim->errorString()));
        m_fx = std::make_unique<ViewFixture>(kModelMavrel, 1, true);
        for (GainRecord &g : m_fx->device->gains)
            g.mute = 0;
        for (DelayRecord &d : m_fx->device->delays)
            d.switchflag = 0;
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

    void twoGainChannelsInOneBatchBothArrive()
    {
        FormGain page;
        auto *inb = page.findChild<QSlider *>(QStringLiteral("vlSliderGain_2"));
        auto *out8 = page.findChild<QSlider *>(QStringLiteral("vlSliderGain_12"));
        inb->setValue(250);
        out8->setValue(510);
        inb->setValue(300);  // IN-B's final value
        out8->setValue(520); // OUT8's final value, changed last
        const QList<QByteArray> expected{
            hexframe("112233 18 01 50 04 01 00 2c 01 03 445566").toHex(' '),
            hexframe("112233 18 01 50 04 17 00 08 02 76 445566").toHex(' ')};
        QTRY_COMPARE_WITH_TIMEOUT(received(0x50), expected, 3000);
    }

    void twoDelayChannelsInOneBatchBothArrive()
    {
        FormDelay page;
        auto *ina = page.findChild<QSlider *>(QStringLiteral("sldrdelaymi"));
        auto *out3 = page.findChild<QSlider *>(QStringLiteral("sldrdelaymi_7"));
        ina->setValue(999);
        ina->setValue(1000);   // IN-A's final value
        out3->setValue(47619); // OUT3, changed last
        const QList<QByteArray> expected{
            hexframe("112233 18 01 51 04 00 e8 03 00 41 445566").toHex(' '),
            hexframe("112233 18 01 51 04 12 03 ba 00 25 445566").toHex(' ')};
        QTRY_COMPARE_WITH_TIMEOUT(received(0x51), expected, 3000);
    }
};

MAVREL_TEST_MAIN(TestGainDelaySim)
#include "tst_gaindelaysim.moc"
