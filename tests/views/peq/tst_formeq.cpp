// The PEQ page: crossover edits batched as (output, filter) items, the
// crossing rule, typed cut-offs, gain through the gain view, mute and
// bypass-all sent at once, channel choice and model layout, the lock
// overlays, the refill, the graph's cut-off points and the painted curve.
//
// Frames are written by hand: 11 22 33, model, ID, command, N, data,
// checksum = (ID + command + N + data) mod 256 AND 0x7F, 44 55 66.
// CMD_CROSSOVER 23: channel code, 00 high-pass / 01 low-pass, slope,
// frequency index low, high.

#include "appfixture.h"

#include "device/eqtables.h"
#include "device/models.h"
#include "views/peq/ccurvewidget.h"
#include "views/peq/crossoverterms.h"
#include "views/peq/formeq.h"
#include "views/peq/formeqdraw.h"
#include "views/peq/graphaxis.h"
#include "views/peq/response.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

#include <algorithm>

namespace
{

// Channel numbers of OUT1 to OUT3 in the order select() lists the buttons: the four inputs IN-A to
// IN-D come first, so OUT1 is 4, and its crossover records are highpass[0] and lowpass[0].
constexpr int kOut1 = 4;
constexpr int kOut2 = 5;
constexpr int kOut3 = 6;

// Turns the spaced hex of a written frame into its bytes; QByteArray::fromHex skips the spaces, so
// "112233 18 01" gives the same bytes as "1122331801".
QByteArray frame(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex));
}

void mouse(QWidget *w, QEvent::Type type, QPoint pos)
{
    // A move carries no button of its own but still has the left one held, as during a drag; a
    // release names the left button with none left held. The event is sent synchronously, so the
    // page has handled it by the time this returns.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses a point of the curve, drags it to `to` and lets go.
void drag(CCurveWidget *curve, const CHoverPoint &point, QPoint to)
{
    // The press starts on the point's own pixel so that the curve picks up that point and no
    // other.
    const QPoint from(point.x, point.y);
    mouse(curve, QEvent::MouseButtonPress, from);
    mouse(curve, QEvent::MouseMove, to);
    mouse(curve, QEvent::MouseButtonRelease, to);
}

// Writes raw band fields. The type's low nibble picks the filter kind and bit 0x80 bypasses the
// band; the gain is in tenths of a dB above 300, so 400 is +10 dB and 240 is -6 dB; q is the
// stored width index.
void setband(DeviceData &d, int c, int k, int type, int freq, int gain, int q)
{
    PeqBand &b = d.peq[size_t(c)][size_t(k)];
    b.type = std::uint8_t(type);
    b.freq = freq;
    b.gain = gain;
    b.q = std::uint8_t(q);
}

// y of curve point i of channel c from the section functions: 75 minus the
// truncated 5-pixels-per-dB term of each band (a shelf at its full gain on
// its flat side), plus an output's crossover terms.
int referencey(const DeviceData &d, int c, int i)
{
    const bool output = c >= kInputCount;
    // Bit 0 of an output's bypass byte is bypass-all, which zeroes every band's gain; for an input
    // this bit is not applied here.
    const bool bypassall = d.bypass[size_t(c)] & 1;
    const float fs = float(freqtable[size_t(i)]);
    int y = 75;
    for (const PeqBand &b : d.peq[size_t(c)]) {
        const float f0 = float(freqtable[size_t(b.freq)]);
        // A bypassed band (bit 0x80) adds nothing. Otherwise raw 345 gives (345 - 300) / 10 = +4.5
        // dB.
        const float gain =
            (b.type & 0x80) || (output && bypassall) ? 0.0f : float(b.gain - 300) / 10.0f;
        const int type = b.type & 0x0f;
        // Types 1 and 3 use 0.707 and types 2 and 4 use 0.95; a peaking band (type 0) looks its q
        // up at 40 minus the stored width, so width 14 reads qtable[26]; any other type keeps 2.9.
        float q = 2.9f;
        if (type == 0)
            q = float(qtable[size_t(40 - b.q)]);
        else if (type == 1 || type == 3)
            q = 0.707f;
        else if (type == 2 || type == 4)
            q = 0.95f;
        // On a shelf's flat side (at or below the corner index for types 1 and 2, at or above it
        // for 3 and 4) the band is evaluated at its own centre with q 3, which gives its full
        // gain.
        const int corner = freqtoindex(f0);
        const bool flat =
            ((type == 1 || type == 2) && i <= corner) || ((type == 3 || type == 4) && i >= corner);
        // Each band's term is truncated to whole pixels before it is summed. At 5 pixels per dB,
        // row 75 is 0 dB, so +10 dB lands at row 25 and -5 dB at row 100.
        y -= int(5.0 *
                 (flat ? peakingresponse(f0, gain, 3.0f, f0) : peakingresponse(f0, gain, q, fs)));
    }
    // Only outputs have crossover records; their high-pass and low-pass terms are added in pixels
    // for the same index i.
    if (output) {
        const size_t o = size_t(c - kInputCount);
        y += highpassterm(d.highpass[o].slope, d.highpass[o].freq, i) +
             lowpassterm(d.lowpass[o].slope, d.lowpass[o].freq, i);
    }
    return y;
}

// Picks out the curve's red pen by thresholds, so that anti-aliased edges of the line still count.
bool curvered(const QColor &c)
{
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

} // namespace

// Each test starts from init(): a MAVREL device that is online, fixed crossover, gain and band
// values, and a page showing IN-A with no frames recorded.
class TestFormEq : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::AppFixture> m_fx;
    // Points into the fixture's selected device record; a test that selects another model sets it
    // to the record that the selection returns.
    DeviceData *m_device = nullptr;
    std::unique_ptr<FormEq> m_page;

    // Looks up a control of the page by its object name.
    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(m_page.get(), name);
    }
    QSlider *lowslider() const { return child<QSlider>("sldreqfreqlow"); }
    QSlider *highslider() const { return child<QSlider>("sldreqfreqhigh"); }
    // Index c follows the channel order: 0 to 3 are the inputs IN-A to IN-D, 4 to 11 are OUT1 to
    // OUT8.
    QPushButton *select(int c) const
    {
        static const char *const names[] = {"eqbtnina",  "eqbtninb",  "eqbtninc",  "eqbtnind",
                                            "eqbtnout1", "eqbtnout2", "eqbtnout3", "eqbtnout4",
                                            "eqbtnout5", "eqbtnout6", "eqbtnout7", "eqbtnout8"};
        return child<QPushButton>(names[c]);
    }
    // The frames the fixture recorded whose command byte is `command`, such as 0x23 for crossover
    // edits.
    QList<QByteArray> frames(std::uint8_t command) const { return m_fx->framesof(command); }
    // Long enough for any batch to come due.
    void settle() { mavreltest::settlebatches(m_page.get()); }
    // Typed edits and key clicks need keyboard focus, which needs an active window.
    void showactive()
    {
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    // Shows channel c as its button does, then forgets the frames.
    void open(int c)
    {
        // Clicking and then settling lets whatever the page had pending go out before the frames
        // are cleared, so a test sees only the frames of its own edits.
        select(c)->click();
        settle();
        m_fx->frames.clear();
    }

private slots:
    void init()
    {
        // Any Qt warning during a test fails it.
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>();
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        // These start values appear in the expected frames below: 60 is 3c 00 and 263 is 07 01,
        // low byte first.
        for (int o = 0; o < kOutputCount; ++o) {
            m_device->highpass[size_t(o)] = {3, 60}; // "Lnk/Ril 12" at 31.9 Hz
            m_device->lowpass[size_t(o)] = {6, 263}; // "Lnk/Ril 24" at 1620 Hz
        }
        for (GainRecord &g : m_device->gains)
            g = {0, 400};
        // Band points at +10 dB, clear of the cut-off points at 0 dB.
        for (int c = 0; c < kChannelCount; ++c)
            for (int k = 0; k < kPeqBandCount; ++k)
                setband(*m_device, c, k, 0, 60 + 45 * k, 400, 14);
        // The page is built after the store is filled and then shown on IN-A, and anything it
        // sends while settling is dropped, so each test starts with an empty frame list.
        m_page = std::make_unique<FormEq>();
        m_page->updatepeqview(0);
        settle();
        m_fx->frames.clear();
    }
    void cleanup()
    {
        // The page goes first, before the fixture whose state it uses.
        m_page.reset();
        m_fx.reset();
    }

    // A second page built on its own must show its defaults, with both crossover sliders, the view
    // slider at 4 and the gain range up to 520, and it must neither send nor change the store.
    void constructionStoresAndSendsNothing()
    {
        DeviceData before = *m_device;
        FormEq page;
        QCOMPARE(page.windowTitle(), QStringLiteral("EQ"));
        QCOMPARE(mavreltest::requirechild<QSlider>(&page, "sldreqfreqlow")->value(), 35);
        QCOMPARE(mavreltest::requirechild<QSlider>(&page, "sldreqfreqhigh")->value(), 40);
        QCOMPARE(mavreltest::requirechild<QSlider>(&page, "vlSlidereqview")->value(), 4);
        QCOMPARE(mavreltest::requirechild<QSlider>(&page, "vlSliderGain_1")->maximum(), 520);
        QVERIFY(mavreltest::requirechild<QWidget>(&page, "widgetoutaa")->isHidden());
        QVERIFY(mavreltest::requirechild<QWidget>(&page, "widgetpeqlockback")->isHidden());
        QVERIFY(mavreltest::requirechild<QWidget>(&page, "widgetpeqlockback_2")->isHidden());
        // Strip row 0 at y 0 matches view value 4; stripScrollsInWholeRows gives y as -52 x (4 -
        // value).
        QCOMPARE(mavreltest::requirechild<QWidget>(&page, "widgeteqbtn")->geometry(),
                 QRect(0, 0, 748, 500));
        QCOMPARE(page.currentchannel(), 0);
        settle();
        QVERIFY(m_fx->frames.isEmpty());
        QVERIFY(m_device->sameparameters(before));
    }

    // Pins the signals and slots that FormEq itself declares, in declaration order: methodOffset()
    // skips those inherited from QWidget. Renaming, adding or reordering any of them fails this
    // test.
    void metaObjectOrder()
    {
        const QMetaObject &mo = FormEq::staticMetaObject;
        QStringList methods;
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
            methods << QString::fromLatin1(mo.method(i).methodSignature());
        QStringList expected{"sendtogainview(int,int)",
                             "sendtodelayview(int,int)",
                             "peqbypassalltomain()",
                             "onsldreqfreqlow(int)",
                             "onsldreqfreqhigh(int)",
                             "timetosend()",
                             "peqredrawallbtns()",
                             "peqredraw(int)",
                             "peqredrawbypass()",
                             "updatenewdata()",
                             "updatepeqview(int)",
                             "updatepeqlock()",
                             "updateeq()",
                             "updateoutphase(int)",
                             "btnscutchangevalue(int,int)",
                             "btnschanged(int)"};
        for (const char *b : {"ina", "inb", "inc", "ind", "out1", "out2", "out3", "out4", "out5",
                              "out6", "out7", "out8"})
            expected << QStringLiteral("on_eqbtn%1_clicked()").arg(QLatin1String(b));
        // The on_<object>_<signal> slots follow the naming pattern that Qt uses to connect a slot
        // to a child's signal by name.
        expected << "on_vlSliderGain_1_valueChanged(int)"
                 << "on_eqbtnup_clicked()"
                 << "on_eqbtndown_clicked()"
                 << "on_eq_lineEdit_editingFinished()"
                 << "on_eq_btngainm_clicked()"
                 << "on_btneqbypassall_clicked()"
                 << "on_cbxHPFSlopelow_currentIndexChanged(int)"
                 << "on_cbxHPFSlopehigh_currentIndexChanged(int)"
                 << "on_btnupeqfreqlow_clicked()"
                 << "on_btndowneqfreqlow_clicked()"
                 << "on_btnupeqfreqhigh_clicked()"
                 << "on_btndowneqfreqhigh_clicked()"
                 << "on_vlSlidereqview_valueChanged(int)"
                 << "on_Editeqfreqhigh_editingFinished()"
                 << "on_Editeqfreqlow_editingFinished()";
        QCOMPARE(methods, expected);
    }

    // Each row names a control, the value it is given, the crossover records expected afterwards
    // for OUT1 and the one frame expected.
    void crossoverControlSendsItsRecord_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("highslope");
        QTest::addColumn<int>("highfreq");
        QTest::addColumn<int>("lowslope");
        QTest::addColumn<int>("lowfreq");
        QTest::addColumn<QByteArray>("sent");
        // Data 10 01 06 2c 01: OUT1, low-pass, slope 6, index 300 as 2c 01. Checksum
        // 01+23+05+10+01+06+2c+01 = 0x6d.
        QTest::newRow("low-pass slider") << "lowslider" << 300 << 3 << 60 << 6 << 300
                                         << frame("112233 18 01 23 05 10 01 06 2c 01 6d 445566");
        // The high-pass at index 100 is sent as 64 00 with slope 3; the low-pass record does not
        // change.
        QTest::newRow("high-pass slider") << "highslider" << 100 << 3 << 100 << 6 << 263
                                          << frame("112233 18 01 23 05 10 00 03 64 00 20 445566");
        // Combo index 12 becomes slope 12 (0c), sent with the unchanged low-pass index 263 as 07
        // 01.
        QTest::newRow("low-pass slope") << "lowslope" << 12 << 3 << 60 << 12 << 263
                                        << frame("112233 18 01 23 05 10 01 0c 07 01 4e 445566");
        // Slope index 0 is sent as 00 with the high-pass index 60 (3c 00).
        QTest::newRow("high-pass slope") << "highslope" << 0 << 0 << 60 << 6 << 263
                                         << frame("112233 18 01 23 05 10 00 00 3c 00 75 445566");
        // One step up moves the high-pass from 60 to 61 (3d).
        QTest::newRow("high-pass step up") << "highup" << 0 << 3 << 61 << 6 << 263
                                           << frame("112233 18 01 23 05 10 00 03 3d 00 79 445566");
        // One step down moves the low-pass from 263 to 262 (06 01).
        QTest::newRow("low-pass step down") << "lowdown" << 0 << 3 << 60 << 6 << 262
                                            << frame("112233 18 01 23 05 10 01 06 06 01 47 445566");
        // The graph's "L" at x 400 is index 200; "H" past the low-pass stops
        // one below it; "L" far left (index 11) is raised by the slider to
        // 35 and then stops one above the high-pass.
        QTest::newRow("low-pass point dragged")
            << "lowpoint" << 400 << 3 << 60 << 6 << 200
            << frame("112233 18 01 23 05 10 01 06 c8 00 08 445566");
        // Index 262 sent as 06 01, one below the low-pass at 263.
        QTest::newRow("high-pass point dragged past the low-pass")
            << "highpoint" << 850 << 3 << 262 << 6 << 263
            << frame("112233 18 01 23 05 10 00 03 06 01 43 445566");
        // Index 61 is sent as 3d 00: one above the high-pass at 60.
        QTest::newRow("low-pass point dragged far left")
            << "lowpoint" << 20 << 3 << 60 << 6 << 61
            << frame("112233 18 01 23 05 10 01 06 3d 00 7d 445566");
    }

    // `value` is a slider value, a combo index or a drag's target x, and is unused for the step
    // buttons; drags end on row 75, the 0 dB line.
    void crossoverControlSendsItsRecord()
    {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, highslope);
        QFETCH(int, highfreq);
        QFETCH(int, lowslope);
        QFETCH(int, lowfreq);
        QFETCH(QByteArray, sent);
        open(kOut1);
        CCurveWidget *curve = m_page->curve();
        if (control == QLatin1String("lowslider"))
            lowslider()->setValue(value);
        else if (control == QLatin1String("highslider"))
            highslider()->setValue(value);
        else if (control == QLatin1String("lowslope"))
            child<QComboBox>("cbxHPFSlopelow")->setCurrentIndex(value);
        else if (control == QLatin1String("highslope"))
            child<QComboBox>("cbxHPFSlopehigh")->setCurrentIndex(value);
        else if (control == QLatin1String("highup"))
            child<QPushButton>("btnupeqfreqhigh")->click();
        else if (control == QLatin1String("lowdown"))
            child<QPushButton>("btndowneqfreqlow")->click();
        else if (control == QLatin1String("lowpoint"))
            drag(curve, curve->lowpasspoint(), QPoint(value, 75));
        else if (control == QLatin1String("highpoint"))
            drag(curve, curve->highpasspoint(), QPoint(value, 75));
        // Index 0 of the crossover arrays is OUT1, the channel opened above.
        const FilterRecord high = m_device->highpass[0];
        const FilterRecord low = m_device->lowpass[0];
        QCOMPARE(int(high.slope), highslope);
        QCOMPARE(high.freq, highfreq);
        QCOMPARE(int(low.slope), lowslope);
        QCOMPARE(low.freq, lowfreq);
        // The graph's point follows the store.
        QCOMPARE(curve->lowpasspoint().x, freqtocolumn(freqtable[size_t(lowfreq)]));
        QCOMPARE(curve->highpasspoint().x, freqtocolumn(freqtable[size_t(highfreq)]));
        // Waits up to a second for the batch to send its crossover frame, then settles so that any
        // later frame would show up too: exactly one frame may go out in all.
        QTRY_COMPARE_WITH_TIMEOUT(frames(0x23).size(), 1, 1000);
        settle();
        QCOMPARE(mavreltest::hex(m_fx->frames), QStringList{mavreltest::hex(sent)});
    }

    // Dragging a band point stores the new frequency and gain, copies the band to the linked
    // output in the store, updates the strip, and sends one band frame for OUT1.
    void draggingABandPointSendsThatBand()
    {
        m_fx->state.outputslinked = true;
        // The link masks use one bit per output, bit 0 for OUT1.
        m_device->linkmask[kOut1] = 0x05; // OUT1 with OUT3
        m_device->linkmask[kOut3] = 0x05;
        open(kOut1);
        CCurveWidget *curve = m_page->curve();
        // Band "4" (+10 dB) dragged to x 478 (index 239, 1020 Hz) at
        // height 100 (raw gain 2 x (225 - 100) = 250, -5 dB).
        drag(curve, curve->bandpoint(3), QPoint(478, 100));
        const PeqBand band = m_device->peq[kOut1][3];
        QCOMPARE(band.freq, 239);
        QCOMPARE(band.gain, 250);
        QCOMPARE(int(band.type), 0);
        QVERIFY(m_device->peq[kOut3][3] == band); // the linked output follows
        // OUT2 is not linked and keeps the +10 dB set in init().
        QCOMPARE(m_device->peq[kOut1 + 1][3].gain, 400);
        // The strip shows it, its band selected and in view.
        QCOMPARE(child<QSlider>("sldreqfreq_4")->value(), 239);
        QCOMPARE(child<QSlider>("sldreqgain_4")->value(), 250);
        QCOMPARE(child<QLineEdit>("Editeqgain_4")->text(), QStringLiteral("-5.0"));
        QVERIFY(child<QPushButton>("btn1eqbtn_4")->isChecked());
        // Band 4 (index 3) is brought into view at view value 2, which puts the strip at -52 x (4
        // - 2) = -104.
        QCOMPARE(child<QSlider>("vlSlidereqview")->value(), 2);
        QCOMPARE(child<QWidget>("widgeteqbtn")->y(), -104);
        // The point sits where the store puts it.
        QCOMPARE(QPoint(curve->bandpoint(3).x, curve->bandpoint(3).y),
                 QPoint(freqtocolumn(freqtable[239]), 100));
        // CMD_PEQBAND 20: channel, band, type, frequency, gain, 40 - width.
        QTRY_COMPARE_WITH_TIMEOUT(frames(0x20).size(), 1, 1000);
        settle();
        QCOMPARE(mavreltest::hex(m_fx->frames),
                 QStringList{mavreltest::hex(
                     frame("112233 18 01 20 08 10 03 00 ef 00 fa 00 1a 3f 445566"))});
    }

    // Linked outputs change only in the store, while OUT1's pending items are sent when another
    // channel is chosen, without waiting for the batch.
    void everyChangedFilterOfEveryOutputIsSent()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut1] = 0x05; // OUT1 with OUT3
        m_device->linkmask[kOut3] = 0x05;
        open(kOut1);
        lowslider()->setValue(300);
        child<QComboBox>("cbxHPFSlopehigh")->setCurrentIndex(0);
        // Linked outputs follow in the store only.
        QCOMPARE(m_device->lowpass[2].freq, 300);
        QCOMPARE(int(m_device->highpass[2].slope), 0);
        // Another output: what OUT1 had pending goes out first, as OUT1's.
        select(kOut2)->click();
        // Expected order: the low-pass item, then the high-pass item, both addressed to OUT1 (10).
        QCOMPARE(
            mavreltest::hex(m_fx->frames),
            (QStringList{mavreltest::hex(frame("112233 18 01 23 05 10 01 06 2c 01 6d 445566")),
                         mavreltest::hex(frame("112233 18 01 23 05 10 00 00 3c 00 75 445566"))}));
        m_fx->frames.clear();
        lowslider()->setValue(250);
        settle();
        // OUT2's edit goes out addressed to 11 with index 250 (fa 00), and OUT1's stored low-pass
        // stays at 300.
        QCOMPARE(
            mavreltest::hex(m_fx->frames),
            QStringList{mavreltest::hex(frame("112233 18 01 23 05 11 01 06 fa 00 3b 445566"))});
        QCOMPARE(m_device->lowpass[0].freq, 300);
    }

    void inputsHaveNoCrossover()
    {
        // Opening OUT1 first makes the page come to IN-B from an output, where the crossover
        // controls were shown.
        open(kOut1);
        open(1); // IN-B
        QVERIFY(child<QWidget>("widgetoutaa")->isHidden());
        const DeviceData before = *m_device;
        lowslider()->setValue(320);
        highslider()->setValue(36);
        child<QComboBox>("cbxHPFSlopelow")->setCurrentIndex(1);
        // The slot is called by name through the meta-object, in the same way as a signal would
        // call it, to show that it too leaves an input's records alone.
        QMetaObject::invokeMethod(m_page.get(), "btnscutchangevalue", Q_ARG(int, 0),
                                  Q_ARG(int, 300));
        settle();
        QVERIFY(m_fx->frames.isEmpty());
        QVERIFY(m_device->sameparameters(before));
    }

    // The low-pass must stay above the high-pass and the high-pass below the low-pass; a slider
    // asked to cross is held one index away, and the store follows the slider.
    void crossingRule()
    {
        open(kOut1); // high-pass 60, low-pass 263
        lowslider()->setValue(50);
        // The request of 50 is raised to 61, one above the high-pass at 60.
        QCOMPARE(lowslider()->value(), 61);
        QCOMPARE(m_device->lowpass[0].freq, 61);
        highslider()->setValue(200);
        // With the low-pass now at 61, the request of 200 is held at 60.
        QCOMPARE(highslider()->value(), 60);
        QCOMPARE(m_device->highpass[0].freq, 60);
        // Step buttons at the rule's edge change nothing.
        child<QPushButton>("btndowneqfreqlow")->click();
        child<QPushButton>("btnupeqfreqhigh")->click();
        QCOMPARE(m_device->lowpass[0].freq, 61);
        QCOMPARE(m_device->highpass[0].freq, 60);
        // The edit shows the table frequency, as a float, with one decimal.
        QCOMPARE(child<QLineEdit>("Editeqfreqlow")->text(),
                 QString::number(double(float(freqtable[61])), 'f', 1));
    }

    // A typed cut-off selects the table entry at or above the number, within
    // the crossing rule. A number far beyond the table selects its end, as
    // in the bands' frequency edits: the top (21.4 kHz for the high-pass,
    // 21.9 kHz for the low-pass) or the bottom that the crossing rule leaves;
    // those rows also check the frame: 23 05, OUT1 (10), filter (00
    // high-pass, 01 low-pass), slope, index low byte first.
    void typedCutoff_data()
    {
        // starthigh and startlow are stored before the page opens, so the crossing rule sees them.
        QTest::addColumn<int>("starthigh");
        QTest::addColumn<int>("startlow");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("sent"); // empty: frames not checked
        QTest::newRow("1000 Hz") << 40 << 300 << true << "1000" << 238 << QByteArray();
        // 999 Hz selects entry 238, the same one as 1000 Hz, since entry 238 is the first at or
        // above 999 Hz.
        QTest::newRow("999 Hz") << 40 << 300 << true << "999" << 238 << QByteArray();
        QTest::newRow("1001 Hz takes the next entry")
            << 40 << 300 << true << "1001" << 239 << QByteArray();
        QTest::newRow("low-pass above 21.9 kHz")
            << 40 << 300 << true << "25000" << 398 << QByteArray();
        // With the low-pass at the top entry 398, the high-pass can go no higher than 397.
        QTest::newRow("high-pass above 21.4 kHz")
            << 40 << 398 << false << "25000" << 397 << QByteArray();
        QTest::newRow("high-pass stops below the low-pass")
            << 40 << 300 << false << "5000" << 299 << QByteArray();
        // Numbers below the table, text that is not a number, nan and -inf all select entry 35,
        // the bottom of the high-pass slider.
        QTest::newRow("below 19.7 Hz") << 40 << 300 << false << "10" << 35 << QByteArray();
        QTest::newRow("not a number") << 40 << 300 << false << "abc" << 35 << QByteArray();
        QTest::newRow("infinite") << 40 << 398 << false << "inf" << 397 << QByteArray();
        QTest::newRow("minus infinite") << 40 << 300 << false << "-inf" << 35 << QByteArray();
        QTest::newRow("nan") << 40 << 300 << false << "nan" << 35 << QByteArray();
        QTest::newRow("high-pass 1e300 stops below the low-pass")
            << 40 << 300 << false << "1e300" << 299 << QByteArray();
        // 1e39 is above the largest float value, about 3.4e38. Index 398 is sent as 8e 01, and the
        // checksum 01+23+05+10+01+06+8e+01 = 0xcf, AND 0x7F, gives 0x4f.
        QTest::newRow("low-pass 1e39") << 40 << 300 << true << "1e39" << 398
                                       << frame("112233 18 01 23 05 10 01 06 8e 01 4f 445566");
        QTest::newRow("high-pass 1e39") << 40 << 398 << false << "1e39" << 397
                                        << frame("112233 18 01 23 05 10 00 03 8d 01 4a 445566");
        // The high-pass goes to the bottom entry 35, sent as 23 00.
        QTest::newRow("high-pass -1e39") << 40 << 300 << false << "-1e39" << 35
                                         << frame("112233 18 01 23 05 10 00 03 23 00 5f 445566");
        // With the high-pass at 35, the low-pass can go no lower than 36 (24 00).
        QTest::newRow("low-pass -1e39") << 35 << 300 << true << "-1e39" << 36
                                        << frame("112233 18 01 23 05 10 01 06 24 00 64 445566");
        QTest::newRow("low-pass 1e300") << 40 << 300 << true << "1e300" << 398
                                        << frame("112233 18 01 23 05 10 01 06 8e 01 4f 445566");
    }
    // Return ends the edit; the stored index and the edit's text, rewritten to the table value,
    // are checked, and rows with a frame also check what is sent.
    void typedCutoff()
    {
        QFETCH(int, starthigh);
        QFETCH(int, startlow);
        QFETCH(bool, low);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QByteArray, sent);
        m_device->highpass[0] = {3, starthigh};
        m_device->lowpass[0] = {6, startlow};
        showactive();
        open(kOut1);
        QLineEdit *edit = child<QLineEdit>(low ? "Editeqfreqlow" : "Editeqfreqhigh");
        edit->setFocus();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE((low ? m_device->lowpass[0] : m_device->highpass[0]).freq, index);
        QCOMPARE(edit->text(), QString::number(double(float(freqtable[size_t(index)])), 'f', 1));
        if (sent.isEmpty())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(frames(0x23).size(), 1, 1000);
        settle();
        QCOMPARE(mavreltest::hex(m_fx->frames), QStringList{mavreltest::hex(sent)});
    }

    // Leaving the edit does not apply the typed text: the store keeps 263 and the text stays as
    // typed.
    void typedCutoffAppliesOnlyOnReturn()
    {
        showactive();
        open(kOut1);
        QLineEdit *edit = child<QLineEdit>("Editeqfreqlow");
        edit->setFocus();
        edit->setText(QStringLiteral("1000"));
        child<QSlider>("vlSliderGain_1")->setFocus(); // leaves the edit
        QCOMPARE(m_device->lowpass[0].freq, 263);
        QCOMPARE(edit->text(), QStringLiteral("1000"));
        // Up and Down in the edit step its slider.
        edit->setFocus();
        // Up and Down step the low-pass slider one index, 263 to 264 and then to 262, and the
        // store follows.
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(m_device->lowpass[0].freq, 264);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(m_device->lowpass[0].freq, 262);
    }

    // Gain is never stored or sent by this page; it is passed on through sendtogainview(channel,
    // raw gain), where raw 400 is 0 dB in tenths of a dB above -40 dB.
    void gainGoesThroughTheGainView()
    {
        open(kOut2);
        QSignalSpy togain(m_page.get(), &FormEq::sendtogainview);
        QSlider *slider = child<QSlider>("vlSliderGain_1");
        slider->setValue(365);
        QCOMPARE(togain.size(), 1);
        QCOMPARE(togain.last(), (QList<QVariant>{kOut2, 365}));
        // Raw 365 is shown as (365 - 400) / 10 = -3.5 dB.
        QCOMPARE(child<QDoubleSpinBox>("eq_lineEdit")->value(), -3.5);
        // The page never stores the gain itself.
        QCOMPARE(m_device->gains[kOut2].gain, 400);

        // Its own refresh passes nothing on, and leaves a guard that someone
        // else holds standing.
        {
            // The test holds the gain refresh guard itself while the page refreshes, to show that
            // the page neither emits during its refill nor drops a guard it does not own.
            const RefreshHold hold(RefreshGain);
            m_page->refreshgainmute();
            QCOMPARE(slider->value(), 400);
            QCOMPARE(togain.size(), 1);
            QVERIFY(m_fx->state.refreshing(RefreshGain));
            // A user move during any gain refill still reaches the gain view.
            child<QPushButton>("eqbtnup")->click();
            QCOMPARE(togain.size(), 2);
            QCOMPARE(togain.last(), (QList<QVariant>{kOut2, 401}));
            QVERIFY(m_fx->state.refreshing(RefreshGain));
        }
        // A typed gain: tenths of a dB above -40 dB.
        QDoubleSpinBox *spin = child<QDoubleSpinBox>("eq_lineEdit");
        // -0.7 dB becomes raw 400 - 7 = 393, set on the slider and passed on.
        spin->setValue(-0.7);
        emit spin->editingFinished();
        QCOMPARE(slider->value(), 393);
        QCOMPARE(togain.last(), (QList<QVariant>{kOut2, 393}));
        settle();
        // The gain path produces no frames of its own.
        QVERIFY(m_fx->frames.isEmpty());
    }

    // Mute goes out at once, without waiting for a batch, and is copied to the linked output in
    // the store only.
    void muteIsSentAtOnce()
    {
        m_fx->state.outputslinked = true;
        // Mask 0x0a sets bits 1 and 3, OUT2 and OUT4.
        m_device->linkmask[kOut2] = 0x0a; // OUT2 with OUT4
        m_device->linkmask[kOut2 + 2] = 0x0a;
        open(kOut2);
        QPushButton *mute = child<QPushButton>("eq_btngainm");
        QVERIFY(mute->styleSheet().contains(QLatin1String("PEQ03c.png")));
        mute->click();
        // One frame, addressed to OUT2 (11), carrying 90 01, the stored gain 400 low byte first.
        // Checksum 01+50+04+11+01+90+01 = 0xf8, AND 0x7F, gives 0x78.
        QCOMPARE(mavreltest::hex(m_fx->frames),
                 QStringList{mavreltest::hex(frame("112233 18 01 50 04 11 01 90 01 78 445566"))});
        QCOMPARE(m_device->gains[kOut2].mute, std::uint8_t(1));
        QCOMPARE(m_device->gains[kOut2 + 2].mute, std::uint8_t(1));
        QCOMPARE(m_device->gains[kOut3].mute, std::uint8_t(0));
        QVERIFY(mute->styleSheet().contains(QLatin1String("PEQ05.png")));
        mute->click();
        QCOMPARE(m_device->gains[kOut2].mute, std::uint8_t(0));
        // The second click adds a second frame at once, and settling then adds no others.
        QCOMPARE(m_fx->frames.size(), 2);
        settle();
        QCOMPARE(m_fx->frames.size(), 2);
    }

    // Bypass-all is sent at once, written into both linked outputs' bypass bytes, and reported
    // through peqbypassalltomain on each click.
    void bypassAllIsSentAtOnce()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut2] = 0x0a; // OUT2 with OUT4
        m_device->linkmask[kOut2 + 2] = 0x0a;
        // 0x1e has bits 1 to 4 set; 0x0e has bits 1 to 3.
        m_device->bypass[kOut2] = 0x1e;
        m_device->bypass[kOut2 + 2] = 0x0e;
        open(kOut2);
        QSignalSpy tomain(m_page.get(), &FormEq::peqbypassalltomain);
        QPushButton *all = child<QPushButton>("btneqbypassall");
        QVERIFY(!all->isChecked());
        all->click();
        // Bit 0 set, bits 1..3 cleared, the graphic EQ's bit 4 kept.
        QCOMPARE(m_device->bypass[kOut2], std::uint8_t(0x11));
        QCOMPARE(m_device->bypass[kOut2 + 2], std::uint8_t(0x01));
        QVERIFY(all->isChecked());
        // Data 11 11: OUT2's code, then its new byte 0x11. Checksum 01+22+02+11+11 = 0x47. No
        // frame goes out for OUT4.
        QCOMPARE(mavreltest::hex(m_fx->frames),
                 QStringList{mavreltest::hex(frame("112233 18 01 22 02 11 11 47 445566"))});
        QCOMPARE(tomain.size(), 1);
        // The graph draws the bypassed response.
        child<FormEqDraw>("widgetdraw")->grab();
        QVERIFY(!mavreltest::requirechild<QLabel>(m_page->curve(), "labelbypass")->isHidden());
        all->click();
        // Clearing bit 0 leaves 0x10: bits 1 to 3 stay clear and bit 4 is kept.
        QCOMPARE(m_device->bypass[kOut2], std::uint8_t(0x10));
        QVERIFY(!all->isChecked());
        QCOMPARE(tomain.size(), 2);
    }

    // What a refill shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refillShowsTheStore()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut1] = 0x05;
        m_device->linkmask[kOut3] = 0x05;
        // Slope 13 has no item in the slope combo, and index 20 lies below the high-pass at 60.
        m_device->lowpass[0] = {13, 20}; // no slope item, below the high-pass
        m_device->highpass[0] = {3, 60};
        m_device->lowpass[2] = {1, 100};
        // The gain record's raw gain 123 is to show on the gain slider.
        m_device->gains[kOut1] = {1, 123};
        m_device->bypass[kOut1] = 0x1f;
        open(kOut1);
        QSignalSpy togain(m_page.get(), &FormEq::sendtogainview);
        // A refill while OUT1 is shown; the spy is attached first, so any gain passed on would be
        // counted.
        m_page->updatepeqview(0);
        m_page->updateeq();
        settle();
        QCOMPARE(togain.size(), 0); // the gain view is not asked to store it
        // Shown within the crossing rule, not corrected in the store.
        QCOMPARE(lowslider()->value(), 61);
        QVERIFY(highslider()->value() < lowslider()->value());
        QCOMPARE(child<QLineEdit>("Editeqfreqlow")->text(),
                 QString::number(double(float(freqtable[61])), 'f', 1));
        QCOMPARE(child<QLineEdit>("Editeqfreqhigh")->text(),
                 QString::number(double(float(freqtable[size_t(highslider()->value())])), 'f', 1));
        // A slope with no item leaves the combo at -1, with nothing selected.
        QCOMPARE(child<QComboBox>("cbxHPFSlopelow")->currentIndex(), -1);
        QCOMPARE(child<QSlider>("vlSliderGain_1")->value(), 123);
        QVERIFY(child<QPushButton>("btneqbypassall")->isChecked());
        QCOMPARE(m_device->lowpass[0].freq, 20); // not corrected in the store
    }

    // The request counts channels from 1, so 9 is channel 8 (OUT5) and 3 is channel 2 (IN-C); 0,
    // 13 and -1 lie outside 1 to 12 and leave OUT2 shown.
    void overviewRequestShowsItsChannel_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("shown");
        QTest::newRow("OUT5") << 9 << kOut1 + 4;
        QTest::newRow("IN-C") << 3 << 2;
        QTest::newRow("0 does nothing") << 0 << kOut2;
        QTest::newRow("13 does nothing") << 13 << kOut2;
        QTest::newRow("-1 does nothing") << -1 << kOut2;
    }

    // The chosen channel must agree in the page, the shared state, the checked button, the
    // crossover panel and the curve, and showing it sends nothing.
    void overviewRequestShowsItsChannel()
    {
        QFETCH(int, request);
        QFETCH(int, shown);
        open(kOut2);
        m_fx->state.peqrequest = request;
        m_page->updateeq();
        QCOMPARE(m_page->currentchannel(), shown);
        QCOMPARE(m_fx->state.peqchannel, shown);
        QVERIFY(select(shown)->isChecked());
        QCOMPARE(child<QWidget>("widgetoutaa")->isHidden(), shown < kInputCount);
        QCOMPARE(m_page->curve()->channel(), shown);
        settle();
        QVERIFY(m_fx->frames.isEmpty());
    }

    // Switching to a model with fewer channels hides the buttons it lacks and moves the page off a
    // channel that is gone; switching back shows all twelve again.
    void modelShowsOnlyItsChannels()
    {
        open(kOut1 + 6); // OUT7
        // m_device now points at the TOSKEN record, so the crossover values below are stored
        // there.
        m_device = m_fx->select(kModelTosken, 1);
        m_device->online = true;
        m_device->highpass[0] = {3, 60};
        m_device->lowpass[0] = {6, 263};
        m_page->updatepeqview(1);
        for (int c = 0; c < kChannelCount; ++c)
            QCOMPARE(select(c)->isHidden(), !haschannel(kModelTosken, c));
        // OUT7 is gone: IN-A instead.
        QCOMPARE(m_page->currentchannel(), 0);
        QCOMPARE(m_fx->state.peqchannel, 0);
        QVERIFY(select(0)->isChecked());
        QVERIFY(child<QWidget>("widgetoutaa")->isHidden());
        // A request for a channel the model lacks shows nothing.
        m_fx->state.peqrequest = 12;
        m_page->updateeq();
        QCOMPARE(m_page->currentchannel(), 0);
        // An edit goes to the TOSKEN.
        open(kOut1);
        lowslider()->setValue(300);
        settle();
        // The same edit as the MAVREL's first crossover row, with model byte 16 instead of 18; the
        // checksum does not cover the model byte, so it stays 6d.
        QCOMPARE(
            mavreltest::hex(m_fx->frames),
            QStringList{mavreltest::hex(frame("112233 16 01 23 05 10 01 06 2c 01 6d 445566"))});
        // Back to the MAVREL: all twelve.
        m_device = m_fx->select(kModelMavrel, 1);
        m_page->updatepeqview(0);
        for (int c = 0; c < kChannelCount; ++c)
            QVERIFY(!select(c)->isHidden());
        // Channel 4 (OUT1), chosen last, stays shown after the switch back.
        QCOMPARE(m_page->currentchannel(), kOut1);
    }

    void lockDisablesWhatItCovers_data()
    {
        // In these rows only an online device with bit 0 of lockstate set (1 and 3) is locked;
        // lockstate 2 and an offline device are not.
        QTest::addColumn<int>("lockstate");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("locked");
        QTest::newRow("change lock") << 1 << true << true;
        QTest::newRow("change and mute lock") << 3 << true << true;
        QTest::newRow("view lock") << 2 << true << false;
        QTest::newRow("offline") << 1 << false << false;
        QTest::newRow("unlocked") << 0 << true << false;
    }

    void lockDisablesWhatItCovers()
    {
        QFETCH(int, lockstate);
        QFETCH(bool, online);
        QFETCH(bool, locked);
        open(kOut1);
        m_device->lockstate = std::uint8_t(lockstate);
        m_device->online = online;
        m_page->updatepeqlock();
        // Both overlays are shown only while locked.
        QCOMPARE(child<QWidget>("widgetpeqlockback")->isHidden(), !locked);
        QCOMPARE(child<QWidget>("widgetpeqlockback_2")->isHidden(), !locked);
        for (const char *name : {"sldreqfreqlow", "sldreqfreqhigh", "vlSliderGain_1"})
            QCOMPARE(child<QSlider>(name)->isEnabled(), !locked);
        for (const char *name : {"btneqbypassall", "eq_btngainm", "eqbtnup", "btnupeqfreqlow"})
            QCOMPARE(child<QPushButton>(name)->isEnabled(), !locked);
        QCOMPARE(child<QLineEdit>("Editeqfreqlow")->isEnabled(), !locked);
        QCOMPARE(child<QComboBox>("cbxHPFSlopehigh")->isEnabled(), !locked);
        QCOMPARE(m_page->curve()->isEnabled(), !locked);
        // Every control of the strip, the rows scrolled out of view included.
        QWidget *strip = child<QWidget>("widgeteqbtn");
        QCOMPARE(strip->isEnabled(), !locked);
        const auto stripcontrols = strip->findChildren<QWidget *>();
        QVERIFY(!stripcontrols.isEmpty());
        // Only the locked rows require every child of the strip to be disabled; the unlocked rows
        // check only the strip itself.
        if (locked) {
            for (QWidget *w : stripcontrols)
                QVERIFY(!w->isEnabled());
        }
        // The channel buttons and the view slider stay usable.
        for (int c = 0; c < kChannelCount; ++c)
            QVERIFY(select(c)->isEnabled());
        QVERIFY(child<QSlider>("vlSlidereqview")->isEnabled());

        // Clearing the lock and refreshing again enables the controls again.
        m_device->lockstate = 0;
        m_page->updatepeqlock();
        QVERIFY(lowslider()->isEnabled());
        QVERIFY(child<QPushButton>("btneqbypassall")->isEnabled());
    }

    void stripScrollsInWholeRows()
    {
        QWidget *strip = child<QWidget>("widgeteqbtn");
        QSlider *view = child<QSlider>("vlSlidereqview");
        // Pairs of band index and expected view value: bands 0 and 1 need no scroll (4), bands 2
        // and 3 need two rows (2), and bands 4 to 6 scroll to the end (0).
        const QList<std::pair<int, int>> rows = {{0, 4}, {1, 4}, {2, 2}, {3, 2},
                                                 {4, 0}, {5, 0}, {6, 0}};
        for (const auto &[band, value] : rows) {
            QMetaObject::invokeMethod(m_page.get(), "btnschanged", Q_ARG(int, band));
            QCOMPARE(view->value(), value);
            // Each view step is one 52-pixel row: value 0 puts the strip at y -208.
            QCOMPARE(strip->geometry(), QRect(0, -52 * (4 - value), 748, 500));
        }
        // The view slider also takes odd values: 3 puts the strip one row up, at -52.
        view->setValue(3);
        QCOMPARE(strip->y(), -52);
    }

    void graphOfAChannel_data()
    {
        QTest::addColumn<bool>("handmade");
        QTest::newRow("factory OUT1") << false;
        QTest::newRow("hand-made OUT3") << true;
    }

    // Compares the painted curve with referencey() at sampled indices, for a channel with factory
    // values and for one with hand-made bands and crossover.
    void graphOfAChannel()
    {
        QFETCH(bool, handmade);
        // A default-built DeviceData supplies the factory bands, crossover and bypass, copied over
        // what init() set.
        DeviceData factory;
        int channel = kOut1;
        m_device->peq = factory.peq;
        m_device->highpass = factory.highpass;
        m_device->lowpass = factory.lowpass;
        m_device->bypass = factory.bypass;
        if (handmade) {
            channel = kOut3;
            setband(*m_device, kOut3, 0, 0, 238, 420, 14);    // peaking +12 dB at 1 kHz
            setband(*m_device, kOut3, 1, 2, 118, 240, 0);     // low shelf -6 dB at 99 Hz
            setband(*m_device, kOut3, 2, 3, 358, 345, 0);     // high shelf +4.5 dB at 10.1 kHz
            setband(*m_device, kOut3, 3, 0x80, 150, 400, 14); // bypassed
            setband(*m_device, kOut3, 4, 0, 300, 220, 20);    // peaking -8 dB at 3300 Hz
            setband(*m_device, kOut3, 5, 0, 60, 300, 14);     // flat
            setband(*m_device, kOut3, 6, 0, 200, 300, 14);    // flat
            m_device->highpass[2] = {11, 60};                 // "Butwrth 48" at 31.9 Hz
            m_device->lowpass[2] = {4, 370};                  // "Bessel  24" at 12.7 kHz
        }
        open(channel);
        auto *draw = child<FormEqDraw>("widgetdraw");
        const QImage image = draw->grab().toImage();
        QList<int> pointx;
        for (const CHoverPoint *p : m_page->curve()->drawlist())
            if (p->visible)
                pointx << p->x;
        int checked = 0;
        // Samples every ninth index from 5 to 392, 44 in all.
        for (int i = 5; i < 396; i += 9) {
            const int x = freqtocolumn(freqtable[size_t(i)]);
            const int y = referencey(*m_device, channel, i);
            // Points within 16 pixels of a visible hover point are skipped, since a point's glyph
            // covers the curve there.
            if (std::any_of(pointx.cbegin(), pointx.cend(),
                            [x](int px) { return std::abs(px - x) < 16; }))
                continue;
            // Rows outside 8 to 215 fall off the plotted area, so they are not checked.
            if (y < 8 || y > 215)
                continue;
            bool pen = false;
            // Accepts red on any of four rows around y, to allow for rounding, with the curve's
            // origin at (30, 13) in the draw widget's image.
            for (int row = y - 2; row <= y + 1; ++row)
                pen = pen || curvered(image.pixelColor(30 + x, 13 + row));
            QVERIFY2(pen, qPrintable(QStringLiteral("point %1 (x %2, y %3)").arg(i).arg(x).arg(y)));
            ++checked;
        }
        // At least eight points must be checked, so that the test cannot pass by skipping every
        // sample.
        QVERIFY(checked >= 8);
    }

    void writesAScreenshot()
    {
        open(kOut1);
        QFile style(QStringLiteral(":/style/style.txt"));
        // Without the style resource the page is saved with its plain look.
        if (style.open(QIODevice::ReadOnly))
            m_page->setStyleSheet(QString::fromUtf8(style.readAll()));
        m_page->resize(1014, 900);
        const QString path = mavreltest::outputDir() + QStringLiteral("/peq-page-out1.png");
        // Saves the page at 1014 x 900 into the test output directory and reads the file back to
        // check that it was written whole.
        QVERIFY(m_page->grab().save(path));
        QCOMPARE(QImage(path).size(), QSize(1014, 900));
    }
};

// Runs as 4 CTest tests side by side.
MAVREL_TEST_SHARDS(4)
MAVREL_TEST_MAIN(TestFormEq)
#include "tst_formeq.moc"
