// Band edits end to end: the strip, the protocol object and its serial
// transport on the pseudo-terminal of mavrel-sim, whose log shows what
// reached the processor. Bands changed within one batch window, on two
// channels, all arrive with their final values.

#include "device/devicedata.h"
#include "views/peq/formeqbtns.h"

#include "appfixture.h"
#include "testmain.h"

#include <QSlider>

class TestFormEqbtnsSim : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::SimPort> m_port;

    QStringList received(std::uint8_t command) const { return m_port->received(command); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_port = std::make_unique<mavreltest::SimPort>();
        QVERIFY(m_port->start());
        for (auto &channel : m_port->device->peq)
            channel.fill(PeqBand{0, 238, 300, 14});
    }
    void cleanup() { m_port.reset(); }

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
