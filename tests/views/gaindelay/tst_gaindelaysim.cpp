// Gain and delay edits end to end: the views, the protocol object and its
// serial transport on the pseudo-terminal of mavrel-sim, whose log shows what
// reached the processor. Two channels changed within one batch window must
// both arrive with their final values.

#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"

#include "appfixture.h"
#include "testmain.h"
#include "viewfixture.h"

#include <QSlider>

using mavreltest::hex;

class TestGainDelaySim : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::SimPort> m_port;

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_port = std::make_unique<mavreltest::SimPort>();
        QVERIFY(m_port->start());
        for (GainRecord &g : m_port->device->gains)
            g.mute = 0;
        for (DelayRecord &d : m_port->device->delays)
            d.switchflag = 0;
    }
    void cleanup() { m_port.reset(); }

    void twoGainChannelsInOneBatchBothArrive()
    {
        FormGain page;
        auto *inb = page.findChild<QSlider *>(QStringLiteral("vlSliderGain_2"));
        auto *out8 = page.findChild<QSlider *>(QStringLiteral("vlSliderGain_12"));
        inb->setValue(250);
        out8->setValue(510);
        inb->setValue(300);  // IN-B's final value
        out8->setValue(520); // OUT8's final value, changed last
        const QStringList expected{hex(hexframe("112233 18 01 50 04 01 00 2c 01 03 445566")),
                                   hex(hexframe("112233 18 01 50 04 17 00 08 02 76 445566"))};
        QTRY_COMPARE_WITH_TIMEOUT(m_port->received(0x50), expected, 3000);
    }

    void twoDelayChannelsInOneBatchBothArrive()
    {
        FormDelay page;
        auto *ina = page.findChild<QSlider *>(QStringLiteral("sldrdelaymi"));
        auto *out3 = page.findChild<QSlider *>(QStringLiteral("sldrdelaymi_7"));
        ina->setValue(999);
        ina->setValue(1000);   // IN-A's final value
        out3->setValue(47619); // OUT3, changed last
        const QStringList expected{hex(hexframe("112233 18 01 51 04 00 e8 03 00 41 445566")),
                                   hex(hexframe("112233 18 01 51 04 12 03 ba 00 25 445566"))};
        QTRY_COMPARE_WITH_TIMEOUT(m_port->received(0x51), expected, 3000);
    }
};

MAVREL_TEST_MAIN(TestGainDelaySim)
#include "tst_gaindelaysim.moc"
