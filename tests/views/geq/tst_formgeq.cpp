// The graphic EQ view: batched band frames, band bypass at once, set-0 and
// set-all, bypass-all, linked channels, the refill, the lock overlay, the
// model layout and the response display it drives. Frames are caught at the
// protocol object's frame tap and compared with frames written by hand:
// 11 22 33, model, ID, command, N, data, checksum (ID + command + N + data,
// AND 7f), 44 55 66. Band frames (0x21) carry the channel code, the band and
// the band word low byte first, the band bypass in bit 7 of the high byte.

#include "appfixture.h"
#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/eqtables.h"
#include "views/geq/formgeq.h"
#include "views/geq/formgeqdraw.h"
#include "views/geq/formshowdraw.h"
#include "views/geq/geqresponse.h"
#include "views/peq/response.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <cmath>
#include <memory>

using mavreltest::hex;

namespace
{
// Command byte of a graphic EQ band frame, and the filter that sent() applies to the tap when it
// is called with no argument.
constexpr std::uint8_t kGeqBand = 0x21;
// Command byte of the EQ bypass-all frame. Its data is the channel code followed by the channel's
// bypass byte, as bypassAll checks.
constexpr std::uint8_t kEqBypass = 0x22;
// Channel indexes into the device arrays and into kSelects. Indexes 0 to 3 are the inputs, so OUT1
// is 4; in frames OUT3 (index 6) goes out as channel code 12 and OUT1 as 10.
constexpr int kOut1 = 4;
constexpr int kOut2 = 5;
constexpr int kOut3 = 6;
constexpr int kOut4 = 7;

// Channel buttons in channel order, from IN-A at index 0 to OUT8 at index 11, so select(kOut3)
// finds "btngeqout3".
const char *const kSelects[12] = {"btngeqina",  "btngeqinb",  "btngeqinc",  "btngeqind",
                                  "btngeqout1", "btngeqout2", "btngeqout3", "btngeqout4",
                                  "btngeqout5", "btngeqout6", "btngeqout7", "btngeqout8"};

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals only
// group fields for reading. The bytes then go through hex, the same form sent() gives, so the two
// compare as like strings.
QString frame(const char *text)
{
    return hex(QByteArray::fromHex(text));
}
// Keeps the order of the texts, so a comparison against sent() also checks the order in which
// frames went out.
QStringList frames(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *t : texts)
        out << frame(t);
    return out;
}
} // namespace

// Each test gets a fresh fixture, with MAVREL ID 1 current and online, and a fresh page. The
// frames are read back from the fixture's tap.
class TestFormGeq : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::AppFixture> m_fx;
    // Rebuilt in init for each test, so fader values, the current channel and pending batches
    // never carry over from one test to the next.
    std::unique_ptr<FormGeq> m_page;
    // Points into the fixture's registry, so it is valid only while m_fx lives. Tests write the
    // store through it directly, to set up a refill or to check an edit.
    DeviceData *m_device = nullptr;

    // Band indexes run from 0 to 30, one per fader, and familyname builds the object name of that
    // band's slider. bypasskey and zerokey below use the same scheme.
    QSlider *fader(int band) const
    {
        return mavreltest::requirechild<QSlider>(
            m_page.get(),
            qPrintable(mavreltest::familyname(QStringLiteral("slidergeqgain"), band)));
    }
    QPushButton *bypasskey(int band) const
    {
        return mavreltest::requirechild<QPushButton>(
            m_page.get(), qPrintable(mavreltest::familyname(QStringLiteral("btngeqpass"), band)));
    }
    QPushButton *zerokey(int band) const
    {
        return mavreltest::requirechild<QPushButton>(
            m_page.get(), qPrintable(mavreltest::familyname(QStringLiteral("btngeqset0"), band)));
    }
    QPushButton *select(int channel) const
    {
        return mavreltest::requirechild<QPushButton>(m_page.get(), kSelects[channel]);
    }
    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(m_page.get(), name);
    }
    // Only the frames that carry the given command, so a level poll or any other frame on the tap
    // cannot break a comparison.
    QStringList sent(std::uint8_t command = kGeqBand) const { return hex(m_fx->framesof(command)); }
    // Long enough for any pending hand-over of the 50 ms timer (five ticks).
    void settle() { mavreltest::settlebatches(m_page.get()); }

private slots:
    // The device is made current and online before the page is built. The page then refills from
    // it, and the tap is cleared last, so each test sees only the frames it causes.
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>();
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        m_page = std::make_unique<FormGeq>();
        m_page->updategeqview(0); // the faders show the store (every band at 0 dB)
        m_fx->frames.clear();
    }
    void cleanup()
    {
        // The page goes first, while the fixture it was built against still exists.
        m_page.reset();
        m_fx.reset();
        // Restores the test time scale, which setAll changes to 1.0, so later tests do not run at
        // the slow real timing.
        settimescale(mavreltest::kTestTimeScale);
    }

    // Built on its own, with no refill: channel 0 and band 0 current, faders running from 0 to
    // 450, and the lock overlay hidden.
    void asBuilt()
    {
        FormGeq page;
        QCOMPARE(page.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(page.currentchannel(), 0);
        QCOMPARE(page.lastband(), 0);
        auto *first = page.findChild<QSlider *>(QStringLiteral("slidergeqgain"));
        auto *last = page.findChild<QSlider *>(QStringLiteral("slidergeqgain_31"));
        QVERIFY(first && last);
        QCOMPARE(first->maximum(), 450);
        QCOMPARE(last->maximum(), 450);
        QCOMPARE(last->minimum(), 0);
        QVERIFY(page.findChild<QWidget *>(QStringLiteral("widgetgeqlockback"))->isHidden());
        QVERIFY(page.findChild<FormGeqDraw *>(QStringLiteral("widgetgeqdraw")));
    }

    // Band 17 moves twice, then band 1 moves once. Only the final word of each band goes out, one
    // frame per band. First frame: code 12, band 11 (17), word af 00 = 175, checksum
    // 01+21+04+12+11+af+00 = f8, and f8 AND 7f = 78.
    void bandsMovedInOneWindowAreAllSent()
    {
        select(kOut3)->click();
        m_fx->frames.clear();
        fader(17)->setValue(180);
        fader(17)->setValue(175); // 1016 Hz to -12.5 dB
        fader(1)->setValue(310);  // 25.2 Hz to +1.0 dB, moved last
        QCOMPARE(m_device->geq[kOut3][17], 175u);
        QCOMPARE(m_device->geq[kOut3][1], 310u);
        const QStringList expected = frames({"112233 18 01 21 04 12 11 af 00 78 445566",
                                             "112233 18 01 21 04 12 01 36 01 70 445566"});
        QTRY_COMPARE_WITH_TIMEOUT(sent(), expected, 1000);
        // After every pending tick has passed, the list is unchanged, so no band is sent a second
        // time.
        settle();
        QCOMPARE(sent(), expected);
    }

    // A band still waiting in the batch must go out for the channel it was edited on, before the
    // switch makes another channel current.
    void pendingBandsGoOutBeforeAChannelSwitch()
    {
        select(kOut3)->click();
        m_fx->frames.clear();
        QList<int> shownwhensent;
        // The connection ends with this object at the end of the test, so the lambda never runs
        // after the locals it captures are gone.
        const QObject scope;
        connect(&m_fx->ctrl, &CComCtrl::framequeued, &scope,
                [&](const QByteArray &, FrameMode, bool) {
                    shownwhensent << m_page->currentchannel();
                });
        fader(17)->setValue(175);
        // The flush happens inside the click itself, which is why sent() is read at once, without
        // waiting.
        select(kOut1)->click();
        QCOMPARE(sent(), frames({"112233 18 01 21 04 12 11 af 00 78 445566"}));
        QCOMPARE(shownwhensent, QList<int>{kOut3});
        QCOMPARE(m_page->currentchannel(), kOut1);
        QCOMPARE(m_fx->state.geqchannel, kOut1);
        QVERIFY(select(kOut1)->isChecked());
        QVERIFY(!select(kOut3)->isChecked());
        settle();
        // The flushed band is not sent again when the batch timer runs.
        QCOMPARE(sent().size(), 1);
    }

    // The bypass bit sets bit 15 of the band word, so 0x8000 | 300 = 0x812c, sent low byte first
    // as 2c 81. It goes out at once instead of waiting for the batch.
    void bandBypassIsSentAtOnce()
    {
        select(kOut3)->click();
        m_fx->frames.clear();
        bypasskey(0)->click();
        QCOMPARE(m_device->geq[kOut3][0], 0x8000u | 300u);
        QCOMPARE(sent(), frames({"112233 18 01 21 04 12 00 2c 81 65 445566"}));
        QCOMPARE(m_page->lastband(), 0);
        // A fader move keeps the band's bypass bit.
        fader(0)->setValue(301);
        QCOMPARE(m_device->geq[kOut3][0], 0x8000u | 301u);
        bypasskey(0)->click();
        QCOMPARE(m_device->geq[kOut3][0], 301u);
        // The two frames the bypass key sent at once: 0x812c, then 0x012d, which is 301 with the
        // bit cleared.
        QCOMPARE(sent().mid(0, 2), frames({"112233 18 01 21 04 12 00 2c 81 65 445566",
                                           "112233 18 01 21 04 12 00 2d 01 66 445566"}));
        settle();
        // The fader move goes out with the word as it stands then.
        QCOMPARE(sent().mid(2), frames({"112233 18 01 21 04 12 00 2d 01 66 445566"}));
    }

    // The set-0 key returns its band to 300 (0 dB) in both the fader and the store. The frame goes
    // through the batch, hence the wait.
    void setZeroKeyResetsItsBand()
    {
        select(kOut3)->click();
        fader(4)->setValue(0);
        settle();
        m_fx->frames.clear();
        zerokey(4)->click();
        QCOMPARE(fader(4)->value(), 300);
        QCOMPARE(m_device->geq[kOut3][4], 300u);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), frames({"112233 18 01 21 04 12 04 2c 01 69 445566"}),
                                  1000);
        // A band at 0 dB: nothing changes, nothing is sent.
        m_fx->frames.clear();
        zerokey(4)->click();
        settle();
        QVERIFY(sent().isEmpty());
    }

    // Only bands that are not at 300 are reset and sent: band 2 (0) and band 30 (0x8000 | 450),
    // which keeps its bit and goes out as 2c 81. Both frames carry OUT1's code 10, although OUT2
    // becomes current after the first frame. OUT2's own band 30 stays at 450 and shows on fader
    // 30.
    void setAllResetsEachBandOnItsOwnOnTheChannelItStartedOn()
    {
        settimescale(1.0); // the 400 ms between bands as the program has them
        m_device->geq[kOut1][2] = 0;
        m_device->geq[kOut1][30] = 0x8000 | 450; // keeps its bypass
        m_device->geq[kOut2][30] = 450;
        select(kOut1)->click();
        m_fx->frames.clear();
        std::uint32_t band30whenfirstsent = 0;
        const QObject scope;
        connect(&m_fx->ctrl, &CComCtrl::framequeued, &scope,
                [&](const QByteArray &, FrameMode, bool) {
                    // Reacts to the first queued frame only, so the channel switch is scheduled
                    // exactly once.
                    if (m_fx->frames.size() != 1)
                        return;
                    band30whenfirstsent = m_device->geq[kOut1][30];
                    // Another channel chosen while the reset runs.
                    QTimer::singleShot(0, this, [this] { select(kOut2)->click(); });
                });
        child<QPushButton>("btngeqset0_32")->click();
        QTRY_COMPARE_WITH_TIMEOUT(sent(),
                                  frames({"112233 18 01 21 04 10 02 2c 01 65 445566",
                                          "112233 18 01 21 04 10 1e 2c 81 01 445566"}),
                                  1000);
        // The first band went out before the next one was reset.
        QCOMPARE(band30whenfirstsent, 0x8000u | 450u);
        QCOMPARE(m_device->geq[kOut1][2], 300u);
        QCOMPARE(m_device->geq[kOut1][30], 0x8000u | 300u);
        QCOMPARE(m_device->geq[kOut2][30], 450u);
        QCOMPARE(m_page->currentchannel(), kOut2);
        QCOMPARE(fader(30)->value(), 450);
    }

    // After init every band is at 300, so set-all queues nothing, not even at the moment of the
    // click.
    void setAllWithEveryBandAtZeroReturnsAtOnce()
    {
        QSignalSpy queued(&m_fx->ctrl, &CComCtrl::framequeued);
        child<QPushButton>("btngeqset0_32")->click();
        QVERIFY(queued.isEmpty());
        settle();
        QVERIFY(sent().isEmpty());
    }

    // What a refill shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refillShowsTheStore()
    {
        // geqdb is first filled with 7.0, so a band the refill left out would still read 7. The
        // display gain is (value - 300) / 10: a word of 0 gives -30, and 450 gives +15.
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut3] = 0x0c; // OUT3 with OUT4
        m_device->linkmask[kOut4] = 0x0c;
        m_device->geq[kOut3][0] = 0;
        m_device->geq[kOut3][1] = 0x8000 | 450;
        m_device->geq[kOut3][2] = 520; // out of range: the fader stops at 450
        // Bit 0x10 is the GEQ bypass-all flag that checks btneqbypassxx; bit 0x01 belongs to the
        // PEQ (see bypassAll).
        m_device->bypass[kOut3] = 0x11;
        m_fx->state.geqdb.fill(7.0);
        select(kOut3)->click();
        QCOMPARE(fader(0)->value(), 0);
        QCOMPARE(fader(1)->value(), 450);
        QCOMPARE(fader(2)->value(), 450);
        QVERIFY(!bypasskey(0)->isChecked());
        QVERIFY(bypasskey(1)->isChecked());
        QVERIFY(child<QPushButton>("btneqbypassxx")->isChecked());
        // Display gains of every band, also of the faders that did not move.
        QCOMPARE(m_fx->state.geqdb[0], -30.0);
        QCOMPARE(m_fx->state.geqdb[1], 15.0);
        QCOMPARE(m_fx->state.geqdb[3], 0.0);
        QCOMPARE(m_fx->state.geqdb[30], 0.0);
        QCOMPARE(fader(0)->toolTip(), QStringLiteral("Gain:-30.0dB\nFreq:20Hz"));
        QCOMPARE(fader(3)->toolTip(), QStringLiteral("Gain:0.0dB\nFreq:40Hz"));
        QCOMPARE(m_device->geq[kOut3][2], 520u); // shown at 450, kept
    }

    // The single-shot fires inside the wait that the channel click runs for its refill. The edit
    // must survive that refill: word 40 01 = 320 for band 3.
    void editDuringTheRefillWaitIsKept()
    {
        QTimer::singleShot(0, this, [this] { fader(3)->setValue(320); });
        select(kOut3)->click(); // the edit lands in the refill's wait
        QCOMPARE(m_device->geq[kOut3][3], 320u);
        QTRY_COMPARE_WITH_TIMEOUT(sent(), frames({"112233 18 01 21 04 12 03 40 01 7c 445566"}),
                                  1000);
    }

    // The edit is copied to OUT4 only when the group flag is set and the mask holds OUT4's bit.
    // 0x0c holds the bits of OUT3 and OUT4, while 0x04 holds OUT3's bit alone.
    void linkedChannels_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("mask");
        QTest::addColumn<std::uint32_t>("out4");

        QTest::newRow("linked") << true << 0x0c << (0x8000u | 175u);
        QTest::newRow("group flag clear") << false << 0x0c << 300u;
        QTest::newRow("own bit only") << true << 0x04 << 300u;
    }
    // The bypass frame goes out at once (300 with the bit: 2c 81). The batched fader frame
    // follows, with 175 and the bit (af 80). Both carry only OUT3's code 12, even when OUT4 is
    // changed in the store.
    void linkedChannels()
    {
        QFETCH(bool, flag);
        QFETCH(int, mask);
        QFETCH(std::uint32_t, out4);
        m_fx->state.outputslinked = flag;
        m_device->linkmask[kOut3] = std::uint8_t(mask);
        m_device->linkmask[kOut4] = std::uint8_t(mask);
        select(kOut3)->click();
        m_fx->frames.clear();
        bypasskey(17)->click();
        fader(17)->setValue(175);
        QCOMPARE(m_device->geq[kOut3][17], 0x8000u | 175u);
        QCOMPARE(m_device->geq[kOut4][17], out4);
        QCOMPARE(m_device->geq[kOut2][17], 300u);
        // The processor gets the shown channel only.
        QTRY_COMPARE_WITH_TIMEOUT(sent(),
                                  frames({"112233 18 01 21 04 12 11 2c 81 76 445566",
                                          "112233 18 01 21 04 12 11 af 80 78 445566"}),
                                  1000);
    }

    // Each click toggles bit 0x10 on the shown channel and on its linked partner. The first click
    // also clears the stray upper bits: 0xe1 becomes 0x11, then 0x01. OUT2 is not linked, and only
    // OUT3's byte is sent, once for each click.
    void bypassAll()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut3] = 0x0c;
        m_device->linkmask[kOut4] = 0x0c;
        m_device->bypass[kOut3] = 0xe1; // PEQ bypass-all and stray upper bits
        m_device->bypass[kOut4] = 0x00;
        m_device->bypass[kOut2] = 0x00;
        select(kOut3)->click();
        m_fx->frames.clear();
        QSignalSpy announced(m_page.get(), &FormGeq::geqbypassalltomain);
        auto *button = child<QPushButton>("btneqbypassxx");
        button->click();
        QCOMPARE(m_device->bypass[kOut3], std::uint8_t(0x11));
        QCOMPARE(m_device->bypass[kOut4], std::uint8_t(0x10));
        QCOMPARE(m_device->bypass[kOut2], std::uint8_t(0x00));
        QVERIFY(button->isChecked());
        QCOMPARE(announced.count(), 1);
        button->click();
        QCOMPARE(m_device->bypass[kOut3], std::uint8_t(0x01));
        QCOMPARE(m_device->bypass[kOut4], std::uint8_t(0x00));
        QVERIFY(!button->isChecked());
        QCOMPARE(sent(kEqBypass), frames({"112233 18 01 22 02 12 11 48 445566",
                                          "112233 18 01 22 02 12 01 38 445566"}));
        QCOMPARE(announced.count(), 2);
    }

    // The gain text is (value - 300) / 10 with one decimal, and the frequency is that band's
    // centre.
    void tooltips_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("1016 Hz at -12.5") << 17 << 175 << "Gain:-12.5dB\nFreq:1016Hz";
        QTest::newRow("20 Hz at -30") << 0 << 0 << "Gain:-30.0dB\nFreq:20Hz";
        QTest::newRow("25.2 Hz at 0") << 1 << 300 << "Gain:0.0dB\nFreq:25.2Hz";
        QTest::newRow("31.7 Hz at -0.1") << 2 << 299 << "Gain:-0.1dB\nFreq:31.7Hz";
        QTest::newRow("12902 Hz at +4.7") << 28 << 347 << "Gain:4.7dB\nFreq:12902Hz";
        QTest::newRow("20480 Hz at +15") << 30 << 450 << "Gain:15.0dB\nFreq:20480Hz";
    }
    void tooltips()
    {
        QFETCH(int, band);
        QFETCH(int, value);
        QFETCH(QString, text);
        // Moves first to some other value, so that setValue(value) is a real change; QSlider emits
        // valueChanged only when the value changes.
        fader(band)->setValue(value == 300 ? 301 : 300);
        fader(band)->setValue(value);
        QCOMPARE(fader(band)->toolTip(), text);
        QCOMPARE(m_page->lastband(), band);
        QCOMPARE(m_fx->state.geqdb[size_t(band)], (value - 300) / 10.0);
        // The response display's hover marker carries the same text as the fader's tooltip.
        const CHoverPoint &marker = child<FormGeqDraw>("widgetgeqdraw")->showdraw()->marker();
        QCOMPARE(marker.labeltext, text);
    }

    // Band 5 is bypassed after its move, so it counts as 0 dB in the curve. Band 24 is moved last,
    // so the marker sits on it.
    void responseFollowsTheFaders()
    {
        select(kOut3)->click();
        fader(17)->setValue(175); // 1016 Hz, -12.5 dB
        fader(20)->setValue(333); // 2032 Hz, +3.3 dB
        fader(5)->setValue(263);  // 63.5 Hz, -3.7 dB, bypassed
        bypasskey(5)->click();
        fader(24)->setValue(412); // 5120 Hz, +11.2 dB, moved last
        FormShowDraw *show = child<FormGeqDraw>("widgetgeqdraw")->showdraw();
        show->grab(); // paints the curve

        // The marker on the band moved last, at its gain: 80 - trunc(11.2 x 5).
        QCOMPARE(show->marker().y, 80 - 56);
        QCOMPARE(show->marker().x, geqbandcolumn(24) + 3);

        // Against the single-section response, at points off the band centres.
        const GeqGains &gains = show->bandgains();
        QCOMPARE(gains[5], 0.0);
        QCOMPARE(gains[17], -12.5);
        // Compared within a tolerance, not exactly as bands 5 and 17 are.
        QVERIFY(std::abs(gains[20] - 3.3) < 1e-12);
        for (int i : {100, 180, 215, 222, 250, 262, 300, 377}) {
            const float f = float(freqtable[size_t(i)]);
            // The expected curve is worked out independently of geqcurvey. It starts at 75, and
            // each band's peaking response at f, scaled by 5, is truncated by int and subtracted,
            // so rounding happens band by band.
            int y = 75;
            for (size_t k = 0; k < gains.size(); ++k)
                y -= int(5.0 * peakingresponse(float(geqcentres[k]), float(gains[k]), 4.3f, f));
            QCOMPARE(geqcurvey(gains, f), y);
        }
    }

    // The overlay covers only an online device with lock state 1 or 3. Going offline removes an
    // overlay that was showing.
    void lock_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lock");
        QTest::addColumn<bool>("covered");

        QTest::newRow("online, lock 1") << true << 1 << true;
        QTest::newRow("online, lock 3") << true << 3 << true;
        QTest::newRow("online, lock 0") << true << 0 << false;
        QTest::newRow("online, lock 2") << true << 2 << false;
        QTest::newRow("online, lock 4") << true << 4 << false;
        QTest::newRow("offline after lock 1") << false << 1 << false;
    }
    void lock()
    {
        QFETCH(bool, online);
        QFETCH(int, lock);
        QFETCH(bool, covered);
        m_device->lockstate = std::uint8_t(lock);
        // The first call runs while the device is still online, so in the offline row the overlay
        // is shown first and must then be taken away by the second call.
        m_page->updategeqlock();
        m_device->online = online;
        m_page->updategeqlock();
        QCOMPARE(!child<QWidget>("widgetgeqlockback")->isHidden(), covered);
        QCOMPARE(child<QPushButton>("btneqbypassxx")->isEnabled(), !covered);
        for (int k : {0, 15, 30}) {
            QCOMPARE(fader(k)->isEnabled(), !covered);
            QCOMPARE(bypasskey(k)->isEnabled(), !covered);
            QCOMPARE(zerokey(k)->isEnabled(), !covered);
        }
        QCOMPARE(child<QPushButton>("btngeqset0_32")->isEnabled(), !covered);
        // The channel buttons stay above the overlay.
        for (int c = 0; c < 12; ++c)
            QVERIFY(select(c)->isEnabled());
    }

    // While the BusyScope lives, every edit control is disabled. A store change made during that
    // time shows once the scope ends. The refill comes later, hence QTRY, and it sends no frames.
    void busyOperationStopsEditsAndRefillsAfterwards()
    {
        select(kOut3)->click();
        {
            const BusyScope busy;
            QVERIFY(!fader(0)->isEnabled());
            QVERIFY(!bypasskey(0)->isEnabled());
            QVERIFY(!child<QPushButton>("btngeqset0_32")->isEnabled());
            QVERIFY(!child<QPushButton>("btneqbypassxx")->isEnabled());
            // What the operation reads into the store is shown once it ends.
            m_device->geq[kOut3][0] = 123;
        }
        QTRY_COMPARE_WITH_TIMEOUT(fader(0)->value(), 123, 1000);
        QVERIFY(fader(0)->isEnabled());
        QVERIFY(child<QPushButton>("btneqbypassxx")->isEnabled());
        settle();
        QVERIFY(m_fx->frames.isEmpty());
    }

    // Each guitype hides some channel buttons. When the current channel is hidden, the page moves
    // to OUT1, or to IN-A for an input. The faders then refill from the channel now shown, where
    // band 9 was set to 123. A guitype outside 0 to 2 leaves both the buttons and the channel as
    // they were.
    void modelLayout_data()
    {
        QTest::addColumn<int>("guitype");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("hidden");

        QTest::newRow("MAVREL keeps OUT7") << 0 << 10 << 10 << QList<int>{};
        QTest::newRow("TOSKEN, OUT7 gives way to OUT1") << 1 << 10 << 4 << QList<int>{2, 3, 10, 11};
        QTest::newRow("TOSKEN keeps OUT6") << 1 << 9 << 9 << QList<int>{2, 3, 10, 11};
        QTest::newRow("TOSKEN, IN-D gives way to IN-A") << 1 << 3 << 0 << QList<int>{2, 3, 10, 11};
        QTest::newRow("BRIMOL, OUT5 gives way to OUT1")
            << 2 << 8 << 4 << QList<int>{2, 3, 8, 9, 10, 11};
        QTest::newRow("unknown guitype changes nothing") << 7 << 10 << 10 << QList<int>{};
    }
    void modelLayout()
    {
        QFETCH(int, guitype);
        QFETCH(int, start);
        QFETCH(int, shown);
        QFETCH(QList<int>, hidden);
        select(start)->click();
        m_device->geq[size_t(shown)][9] = 123;
        m_page->updategeqview(guitype);
        QCOMPARE(m_page->currentchannel(), shown);
        QCOMPARE(m_fx->state.geqchannel, shown);
        QVERIFY(select(shown)->isChecked());
        for (int c = 0; c < 12; ++c)
            QCOMPARE(select(c)->isHidden(), hidden.contains(c));
        if (guitype >= 0 && guitype <= 2)
            QCOMPARE(fader(9)->value(), 123);
    }

    // The request counts from 1, so 8 shows index 7 (OUT4) and 12 shows index 11. A request of 0,
    // 13 or -1 keeps OUT2 current.
    void channelChosenOnTheOverview_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("shown");

        QTest::newRow("OUT4") << 8 << kOut4;
        QTest::newRow("IN-A") << 1 << 0;
        QTest::newRow("OUT8") << 12 << 11;
        QTest::newRow("none") << 0 << kOut2;
        QTest::newRow("past OUT8") << 13 << kOut2;
        QTest::newRow("negative") << -1 << kOut2;
    }
    void channelChosenOnTheOverview()
    {
        QFETCH(int, request);
        QFETCH(int, shown);
        select(kOut2)->click();
        // Band 0 of each channel gets 10 plus the channel index, so fader 0 tells which channel's
        // store it shows. 300 means the faders were not refilled after the OUT2 click.
        for (size_t c = 0; c < kChannelCount; ++c)
            m_device->geq[c][0] = std::uint32_t(10 + c);
        m_fx->state.geqrequest = request;
        m_page->updategeq();
        QCOMPARE(m_page->currentchannel(), shown);
        QCOMPARE(m_fx->state.geqchannel, shown);
        QVERIFY(select(shown)->isChecked());
        // Only a channel request refills the faders.
        const bool refilled = request >= 1 && request <= 12;
        QCOMPARE(fader(0)->value(), refilled ? 10 + shown : 300);
    }

    // Renders the page with the application style sheet and a spread of band values, with band 4
    // bypassed and band 23 moved last. It checks the 1014 x 700 size and saves the image to the
    // test output folder.
    void renderedPageToTestOutput()
    {
        QFile sheet(QStringLiteral(":/style/style.txt"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        m_page->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        const int values[31] = {325, 340, 355, 360, 345, 310, 280, 255, 240, 260, 285,
                                305, 315, 300, 270, 215, 180, 220, 265, 300, 325, 350,
                                375, 390, 405, 395, 360, 320, 260, 190, 100};
        for (size_t k = 0; k < 31; ++k)
            m_device->geq[kOut3][k] = std::uint32_t(values[k]);
        m_device->geq[kOut3][4] |= 0x8000;
        select(kOut3)->click();
        fader(23)->setValue(391);
        const QImage shot = m_page->grab().toImage();
        QCOMPARE(shot.size(), QSize(1014, 700));
        QVERIFY(shot.save(mavreltest::outputDir() + QStringLiteral("/geq-page.png")));
    }
};

MAVREL_TEST_MAIN(TestFormGeq)
#include "tst_formgeq.moc"
