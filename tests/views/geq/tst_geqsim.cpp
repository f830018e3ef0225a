// Graphic EQ edits end to end: the view, the protocol object and its serial
// transport on the pseudo-terminal of mavrel-sim, whose log shows what
// reached the processor. Two bands moved within one batch window must both
// arrive with their final values, and a band bypass at once. Frames written
// by hand: 11 22 33, model, ID, 21, 04, channel code, band, word low, high,
// checksum (ID + command + N + data, AND 7f), 44 55 66.

#include "appfixture.h"
#include "testmain.h"

#include "views/geq/formgeq.h"

#include <QPushButton>
#include <QSlider>

#include <memory>

using mavreltest::hex;

class TestGeqSim : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::SimPort> m_port;

    // Band frames from the PC in the simulator's log.
    QStringList received() const { return m_port->received(0x21); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_port = std::make_unique<mavreltest::SimPort>();
        QVERIFY(m_port->start());
    }
    void cleanup() { m_port.reset(); }

    void twoBandsInOneWindowBothArrive()
    {
        FormGeq page;
        page.findChild<QPushButton *>(QStringLiteral("btngeqout8"))->click();
        auto *band6 = page.findChild<QSlider *>(QStringLiteral("slidergeqgain_6"));
        auto *band31 = page.findChild<QSlider *>(QStringLiteral("slidergeqgain_31"));
        band6->setValue(305);
        band6->setValue(310);  // 63.5 Hz: +1.0 dB
        band31->setValue(450); // 20480 Hz: +15.0 dB, moved last
        const QStringList expected{
            hex(QByteArray::fromHex("112233 18 01 21 04 17 05 36 01 79 445566")),
            hex(QByteArray::fromHex("112233 18 01 21 04 17 1e c2 01 1e 445566"))};
        QTRY_COMPARE_WITH_TIMEOUT(received(), expected, 3000);
    }

    void bandBypassArrivesAtOnce()
    {
        FormGeq page;
        page.updategeqview(0); // the faders show the store: every band at 0 dB
        page.findChild<QPushButton *>(QStringLiteral("btngeqpass_18"))->click(); // IN-A, 1016 Hz
        QTRY_COMPARE_WITH_TIMEOUT(
            received(),
            QStringList{hex(QByteArray::fromHex("112233 18 01 21 04 00 11 2c 81 64 445566"))},
            3000);
    }
};

MAVREL_TEST_MAIN(TestGeqSim)
#include "tst_geqsim.moc"
