// The gain view: batched gain frames, mute at once, linked channels, meters,
// refill, lock overlay and the per-model layout. Frames are caught at the
// protocol object's frame tap and compared with frames written by hand:
// 11 22 33, model, ID, 50, 04, channel code, mute, gain low, high, checksum,
// 44 55 66.

#include "device/models.h"
#include "views/gaindelay/formgain.h"

#include "testmain.h"
#include "viewfixture.h"

#include <QDoubleSpinBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

// Each test gets a fresh fixture and page from init. The fixture's frames list records every frame
// the page sends.
class TestFormGain : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> m_fx;
    // Built after the fixture and after init clears every mute, so the page starts with all
    // channels unmuted. It is reset first in cleanup.
    std::unique_ptr<FormGain> m_page;

    // Sliders hold the raw gain, which these tests keep between 0 and 520; 400 is 0 dB.
    QSlider *slider(int c) const
    {
        return m_page->findChild<QSlider *>(
            mavreltest::familyname(QStringLiteral("vlSliderGain"), c));
    }
    QPushButton *mute(int c) const
    {
        return m_page->findChild<QPushButton *>(
            mavreltest::familyname(QStringLiteral("btngainm"), c));
    }
    // Channel c's gain in dB, as shown and typed.
    QDoubleSpinBox *spin(int c) const
    {
        return m_page->findChild<QDoubleSpinBox *>(
            mavreltest::familyname(QStringLiteral("lineEdit"), c));
    }
    // Channel c's meter cover. Its height shrinks as the level rises, and it is hidden at height
    // 0.
    QWidget *light(int c) const
    {
        return m_page->findChild<QWidget *>(
            mavreltest::familyname(QStringLiteral("widgetlights"), c));
    }
    QWidget *strip(int c) const
    {
        return m_page->findChild<QWidget *>(QStringLiteral("widgetgain%1").arg(c + 1));
    }
    // The page shown and active, so that a slider can take keyboard focus.
    void showactive()
    {
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    // Lets the send timer run long enough for any pending hand-over.
    void settle() { mavreltest::settlebatches(m_page.get()); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<ViewFixture>();
        for (GainRecord &g : m_fx->device->gains)
            g.mute = 0; // the factory defaults mute some channels
        m_page = std::make_unique<FormGain>();
    }
    void cleanup()
    {
        m_page.reset();
        m_fx.reset();
    }

    void draggingOut3SendsItsFrameOnce()
    {
        showactive();
        QSlider *out3 = slider(6);
        out3->setValue(400);
        settle();
        m_fx->frames.clear();
        out3->setFocus();
        // Fifty Up presses step the slider one at a time. The store holds 450 at once, while the
        // frame waits for the timer.
        for (int i = 0; i < 50; ++i)
            QTest::keyClick(out3, Qt::Key_Up); // 400 -> 450
        QCOMPARE(m_fx->device->gains[6].gain, 450);
        // Exactly one frame goes out: 450 is 0x01c2, sent as low c2 and high 01 under OUT3's code
        // 12.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->frames.size(), 1, 1000);
        settle();
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 12 00 c2 01 2a 445566"))});
    }

    void twoChannelsInOneBatchAreBothSent()
    {
        // IN-B's 300 is 0x012c and OUT8's 520 is 0x0208; each channel changed in the batch gets
        // its own frame.
        slider(1)->setValue(300);  // IN-B
        slider(11)->setValue(520); // OUT8, changed last
        settle();
        QCOMPARE(hex(m_fx->frames),
                 (QStringList{hex(hexframe("112233 18 01 50 04 01 00 2c 01 03 445566")),
                              hex(hexframe("112233 18 01 50 04 17 00 08 02 76 445566"))}));
    }

    void changeMadeOfflineIsNotSentLater()
    {
        m_fx->device->online = false;
        slider(6)->setValue(123);
        settle();
        m_fx->device->online = true;
        settle();
        QVERIFY(m_fx->frames.isEmpty());
        // The store keeps the offline value, although no frame is sent for it, then or later.
        QCOMPARE(m_fx->device->gains[6].gain, 123);
    }

    void muteIsSentAtOnceAndLinkedChannelsFollowInTheStore()
    {
        m_fx->state.inputslinked = true;
        m_fx->device->linkmask[0] = 5; // IN-A with IN-C
        m_fx->device->linkmask[2] = 5;
        // IN-C's gain 400 (0x0190) travels in the mute frame next to the mute byte 01.
        m_fx->device->gains[2].gain = 400;
        QSignalSpy mutes(m_page.get(), &FormGain::upmetubtns);
        mute(2)->click();
        // Sent within the click, not by the timer.
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 02 01 90 01 69 445566"))});
        // IN-A follows the mute in the store, while IN-B, which is not linked, stays unmuted.
        // gain-mute.png marks a muted button and gain-mute-a.png an unmuted one.
        QCOMPARE(m_fx->device->gains[2].mute, std::uint8_t(1));
        QCOMPARE(m_fx->device->gains[0].mute, std::uint8_t(1));
        QCOMPARE(m_fx->device->gains[1].mute, std::uint8_t(0));
        QVERIFY(mute(0)->styleSheet().contains(QLatin1String("gain-mute.png")));
        QVERIFY(mute(1)->styleSheet().contains(QLatin1String("gain-mute-a.png")));
        // upmetubtns is emitted once per click, and the settle after it shows that no timer frame
        // follows.
        QCOMPARE(mutes.count(), 1);
        settle();
        QCOMPARE(m_fx->frames.size(), 1);
    }

    void muteGoesToTheDeviceItWasMadeOn()
    {
        m_fx->state.outputslinked = true;
        m_fx->device->linkmask[4] = 0x03; // OUT1 with OUT2
        m_fx->device->linkmask[5] = 0x03;
        m_fx->device->gains[4].gain = 400;
        DeviceData *first = m_fx->device;
        DeviceData *other = m_fx->registry.getdevicedata(kModelBrimol, 2);
        other->online = true;
        for (GainRecord &g : other->gains)
            g.mute = 0;
        // The device switch is queued for 10 ms later, so any event loop run inside the click may
        // change the selected device. The frame and the store changes must still go to the device
        // that was current at the click.
        QTimer::singleShot(10, this, [this] { m_fx->select(kModelBrimol, 2); });
        mute(4)->click();
        // MAVREL 1, OUT1 (code 10) muted, gain 400.
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 10 01 90 01 77 445566"))});
        QCOMPARE(first->gains[4].mute, std::uint8_t(1));
        QCOMPARE(first->gains[5].mute, std::uint8_t(1));
        // The other device's OUT2 keeps its mute.
        QCOMPARE(other->gains[5].mute, std::uint8_t(0));
    }

    // The group's value reaches the processor also when the member that
    // carries it (the highest) already showed that value.
    void linkedChangeReachesTheProcessorWhenTheSentMemberShowedIt()
    {
        m_fx->device->linkmask[0] = 5; // IN-A with IN-C, not yet in effect
        m_fx->device->linkmask[2] = 5;
        // IN-C takes 450 alone, before the link takes effect.
        slider(2)->setValue(450);
        settle();
        m_fx->frames.clear();
        m_fx->state.inputslinked = true;
        // IN-A goes to 450. IN-C already showed 450, yet its frame still carries the group value,
        // and its select button btninc is checked.
        m_page->messgeformpeq(0, 450); // as from IN-A's own controls
        QCOMPARE(m_fx->device->gains[0].gain, 450);
        QVERIFY(m_page->findChild<QPushButton *>(QStringLiteral("btninc"))->isChecked());
        settle();
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 02 00 c2 01 1a 445566"))});
    }

    void muteByteTwoCountsAsMuted()
    {
        // A mute byte of 2 counts as muted, so the click unmutes to 0 and shows the unmuted icon.
        m_fx->device->gains[4].mute = 2;
        mute(4)->click();
        QCOMPARE(m_fx->device->gains[4].mute, std::uint8_t(0));
        QVERIFY(mute(4)->styleSheet().contains(QLatin1String("gain-mute-a.png")));
    }

    void linkedGainIsSentFromTheHighestMember()
    {
        m_fx->state.inputslinked = true;
        m_fx->device->linkmask[0] = 5;
        m_fx->device->linkmask[2] = 5;
        // IN-A's own change sets both members, in the store and on screen; only the highest
        // member's frame is sent.
        m_page->messgeformpeq(0, 450); // as from IN-A's own controls
        QCOMPARE(slider(2)->value(), 450);
        QCOMPARE(m_fx->device->gains[0].gain, 450);
        QCOMPARE(m_fx->device->gains[2].gain, 450);
        settle();
        // IN-C (code 02) alone carries the group's value.
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 02 00 c2 01 1a 445566"))});
    }

    void linkFlagClearMovesOneChannel()
    {
        // With the link flag off, the masks are ignored: IN-C's slider stays 0 and its store keeps
        // 123.
        m_fx->state.inputslinked = false;
        m_fx->device->linkmask[0] = 5;
        m_fx->device->linkmask[2] = 5;
        m_fx->device->gains[2].gain = 123;
        m_page->messgeformpeq(0, 450);
        QCOMPARE(slider(2)->value(), 0);
        QCOMPARE(m_fx->device->gains[2].gain, 123);
        QCOMPARE(m_fx->device->gains[0].gain, 450);
    }

    void spinBoxSetsRawGain_data()
    {
        // The rows are consistent with raw = 400 + 10 × dB: -12.3 dB gives 400 − 123 = 277, -40
        // gives 0 and 12 gives 520.
        QTest::addColumn<double>("db");
        QTest::addColumn<int>("raw");
        QTest::newRow("-40.0") << -40.0 << 0;
        QTest::newRow("0.0") << 0.0 << 400;
        QTest::newRow("-12.3") << -12.3 << 277;
        QTest::newRow("12.0") << 12.0 << 520;
    }
    void spinBoxSetsRawGain()
    {
        QFETCH(double, db);
        QFETCH(int, raw);
        slider(3)->setValue(100);
        spin(3)->setValue(db);
        // setValue does not emit editingFinished, so the signal is emitted by hand to apply the
        // value.
        emit spin(3)->editingFinished();
        QCOMPARE(slider(3)->value(), raw);
        QCOMPARE(m_fx->device->gains[3].gain, raw);
    }

    void stepButtonsStopAtTheEnds()
    {
        // btnup_5 and btndown_5 step channel index 4. The reset buttons Button5 and Bttton0 set
        // channels 4 and 0 to 400.
        auto *up = m_page->findChild<QPushButton *>(QStringLiteral("btnup_5"));
        auto *down = m_page->findChild<QPushButton *>(QStringLiteral("btndown_5"));
        slider(4)->setValue(520);
        up->click();
        QCOMPARE(slider(4)->value(), 520);
        slider(4)->setValue(0);
        down->click();
        QCOMPARE(slider(4)->value(), 0);
        up->click();
        QCOMPARE(slider(4)->value(), 1);
        m_page->findChild<QPushButton *>(QStringLiteral("Button5"))->click();
        QCOMPARE(slider(4)->value(), 400);
        m_page->findChild<QPushButton *>(QStringLiteral("Bttton0"))->click();
        QCOMPARE(slider(0)->value(), 400);
    }

    void gainChangeShowsDisplayValue()
    {
        QSignalSpy values(m_page.get(), &FormGain::updategainvalues);
        slider(7)->setValue(277);
        QCOMPARE(values.count(), 1);
        QCOMPARE(values.at(0).at(0).toInt(), 7);
        // Raw 277 stores -12.3 dB in the shared state, compared as a float. The single
        // updategainvalues signal names channel 7.
        QCOMPARE(m_fx->state.gaindb[7], -12.3f);
        QCOMPARE(spin(7)->value(), -12.3);
    }

    void meterCoverHeights_data()
    {
        // The rows are consistent with height = 85 × (60 − level) / 60, truncated and never below
        // 0. Level 1 gives 83.6 → 83, 30 gives 42.5 → 42, 59 gives 1.4 → 1, and 60 and above give
        // 0.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("height");
        QTest::newRow("0") << 0 << 85;
        QTest::newRow("1") << 1 << 83;
        QTest::newRow("30") << 30 << 42;
        QTest::newRow("59") << 59 << 1;
        QTest::newRow("60") << 60 << 0;
        QTest::newRow("255") << 255 << 0;
    }
    void meterCoverHeights()
    {
        QFETCH(int, level);
        QFETCH(int, height);
        // OUT8 gets the level, IN-A level 0; the rest 0x3c (fully lit).
        QString text;
        // Each channel's level is two hex digits, in channel order; 3c is level 60.
        for (int c = 0; c < kChannelCount; ++c)
            text += c == 11 ? QStringLiteral("%1").arg(level, 2, 16, QLatin1Char('0'))
                            : (c == 0 ? QStringLiteral("00") : QStringLiteral("3c"));
        m_page->readlight(text);
        QCOMPARE(light(11)->geometry(), QRect(38, 30, 19, height));
        // A cover of height 0 is hidden, as channel 5's is at 3c.
        QCOMPARE(!light(11)->isHidden(), height > 0);
        QCOMPARE(light(0)->geometry(), QRect(38, 30, 19, 85));
        QVERIFY(!light(0)->isHidden());
        QVERIFY(light(5)->isHidden());
    }

    void shortMeterReplyGivesLevelZero()
    {
        // A full reply first hides every cover. The reply "3c" then keeps channel 0 hidden, and
        // every channel with no digits gets level 0 and the full height 85.
        m_page->readlight(QStringLiteral("3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c3c"));
        m_page->readlight(QStringLiteral("3c"));
        QVERIFY(light(0)->isHidden());
        QCOMPARE(light(1)->geometry().height(), 85);
        QCOMPARE(light(11)->geometry().height(), 85);
    }

    void metersArePolledOnlyOnlineAndRaised()
    {
        // The frame expected for each meter poll.
        const QByteArray poll = hexframe("112233 18 01 56 00 57 445566");
        m_fx->state.meterpolling = false;
        // With polling off, 250 ms pass without a frame.
        QTest::qWait(250);
        QVERIFY(m_fx->frames.isEmpty());
        m_fx->state.meterpolling = true;
        // Once polling is on, at least two polls arrive within a second.
        QTRY_VERIFY_WITH_TIMEOUT(m_fx->frames.size() >= 2, 1000);
        QCOMPARE(hex(m_fx->frames.first()), hex(poll));
        m_fx->device->online = false;
        // The short wait lets a poll already under way finish before the list is cleared. After
        // that, an offline device gets no poll for 250 ms.
        QTest::qWait(50);
        m_fx->frames.clear();
        QTest::qWait(250);
        QVERIFY(m_fx->frames.isEmpty());
    }

    // What a refill shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refillShowsTheStore()
    {
        showactive();
        DeviceData *d = m_fx->device;
        m_fx->state.inputslinked = true;
        d->linkmask[0] = 5;
        d->linkmask[2] = 5;
        for (int c = 0; c < kChannelCount; ++c)
            d->gains[size_t(c)].gain = 10 * c + 5;
        d->gains[2].gain = 600; // beyond the slider's range: shown clamped, kept
        d->gains[5].mute = 1;
        slider(0)->setFocus(); // a focused linked slider
        QSignalSpy values(m_page.get(), &FormGain::updategainvalues);
        // Guitype 0 refills all channels in order, with one updategainvalues signal per channel
        // carrying its index.
        m_page->updategainview(0);
        settle();
        QCOMPARE(values.count(), kChannelCount);
        for (int c = 0; c < kChannelCount; ++c) {
            QCOMPARE(values.at(c).at(0).toInt(), c);
            QCOMPARE(slider(c)->value(), c == 2 ? 520 : 10 * c + 5);
        }
        QCOMPARE(m_fx->state.gaindb[1], -38.5f);
        QCOMPARE(spin(1)->value(), -38.5);
        QVERIFY(mute(5)->styleSheet().contains(QLatin1String("gain-mute.png")));
        QCOMPARE(d->gains[2].gain, 600); // shown clamped, kept

        // Edits after the refill are counted and sent again.
        slider(1)->setValue(300);
        settle();
        // Exactly one frame goes out, which shows the refill itself sent none.
        QCOMPARE(m_fx->frames.size(), 1);
    }

    void lockOverlay_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("height"); // 0: overlay hidden
        // Online, lock 1 and 2 give a cover 535 high and lock 3 one 700 high. Lock 0, lock 4 and
        // an offline device show no cover.
        QTest::newRow("offline 3") << false << 3 << 0;
        QTest::newRow("online 0") << true << 0 << 0;
        QTest::newRow("online 1") << true << 1 << 535;
        QTest::newRow("online 2") << true << 2 << 535;
        QTest::newRow("online 3") << true << 3 << 700;
        QTest::newRow("online 4") << true << 4 << 0;
    }
    void lockOverlay()
    {
        QFETCH(bool, online);
        QFETCH(int, lock);
        QFETCH(int, height);
        m_fx->device->online = online;
        m_fx->device->lockstate = std::uint8_t(lock);
        m_page->updategainlock();
        auto *overlay = m_page->findChild<QWidget *>(QStringLiteral("widgetgainlockback"));
        QCOMPARE(!overlay->isHidden(), height > 0);
        if (height > 0)
            QCOMPARE(overlay->geometry(), QRect(0, 0, 1014, height));
        // Covered widgets take no input; the mute buttons only under the full one.
        QCOMPARE(slider(4)->isEnabled(), height == 0);
        QCOMPARE(spin(4)->isEnabled(), height == 0);
        QCOMPARE(m_page->findChild<QPushButton *>(QStringLiteral("btnout1"))->isEnabled(),
                 height == 0);
        QCOMPARE(mute(4)->isEnabled(), height != 700);

        // Unlocking gives everything back.
        m_fx->device->lockstate = 0;
        // Lock 0 re-enables every control that the overlay disabled.
        m_page->updategainlock();
        QVERIFY(slider(4)->isEnabled());
        QVERIFY(mute(4)->isEnabled());
    }

    // A busy operation disables every control; when it ends the page
    // refills from the store and takes the lock state it finds.
    void busyRefusesEditsThenRefills()
    {
        {
            // While the scope lives, every control is off and messgeformpeq is refused, so slider
            // 3 keeps 0.
            const BusyScope busy;
            QVERIFY(!slider(3)->isEnabled());
            QVERIFY(!mute(3)->isEnabled());
            QVERIFY(!spin(3)->isEnabled());
            m_page->messgeformpeq(3, 300); // refused
            QCOMPARE(slider(3)->value(), 0);
            m_fx->device->gains[3].gain = 222; // what a program read brings
            m_fx->device->lockstate = 1;
            QCOMPARE(m_fx->device->gains[3].gain, 222);
        }
        // The refill after the scope is awaited with QTRY_COMPARE. It shows 222 and the overlay
        // for lockstate 1.
        QTRY_COMPARE(slider(3)->value(), 222);
        QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widgetgainlockback"))->isHidden());
        QVERIFY(!slider(3)->isEnabled()); // under the overlay
        // Lock 1 gives the 535-high cover, which leaves mute enabled; the refill sends nothing.
        QVERIFY(mute(3)->isEnabled());
        settle();
        QVERIFY(m_fx->frames.isEmpty());
    }

    void modelShowsOnlyItsChannels_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("MAVREL") << int(kModelMavrel);
        QTest::newRow("TOSKEN") << int(kModelTosken);
        QTest::newRow("BRIMOL") << int(kModelBrimol);
    }
    void modelShowsOnlyItsChannels()
    {
        QFETCH(int, model);
        // updategainview(0) runs first; then the model's guitype decides visibility.
        m_page->updategainview(0);
        m_page->updategainview(guitypeof(std::uint8_t(model)));
        static const char *const selects[] = {"btnina",  "btninb",  "btninc",  "btnind",
                                              "btnout1", "btnout2", "btnout3", "btnout4",
                                              "btnout5", "btnout6", "btnout7", "btnout8"};
        // For each channel index, haschannel decides whether the strip and its select button show.
        for (int c = 0; c < kChannelCount; ++c) {
            const bool present = haschannel(std::uint8_t(model), c);
            QCOMPARE(!strip(c)->isHidden(), present);
            QCOMPARE(!m_page->findChild<QWidget *>(QLatin1String(selects[c]))->isHidden(), present);
        }
    }

    void channelChosenOnTheOverview()
    {
        // Request 9 checks btnout5 and sends nothing.
        m_fx->state.gainrequest = 9;
        m_page->updategain();
        QVERIFY(m_page->findChild<QPushButton *>(QStringLiteral("btnout5"))->isChecked());
        QVERIFY(m_fx->frames.isEmpty());
    }

    void metaObjectMethodOrder()
    {
        // The expected list is 10 named methods and 12 slider slots, then 24 up and down slots in
        // channel pairs. Then come 12 mute slots, 12 edit slots and 12 reset-button slots: 82 in
        // all.
        QStringList expected{
            QStringLiteral("updategainvalues(int)"), QStringLiteral("upmetubtns()"),
            QStringLiteral("timetosend()"),          QStringLiteral("timetosendlight()"),
            QStringLiteral("readlight(QString)"),    QStringLiteral("updatenewdata()"),
            QStringLiteral("updategainview(int)"),   QStringLiteral("updategainlock()"),
            QStringLiteral("updategain()"),          QStringLiteral("messgeformpeq(int,int)")};
        for (int c = 0; c < kChannelCount; ++c)
            expected << QStringLiteral("on_%1_valueChanged(int)")
                            .arg(mavreltest::familyname(QStringLiteral("vlSliderGain"), c));
        for (int c = 0; c < kChannelCount; ++c)
            expected << QStringLiteral("on_%1_clicked()")
                            .arg(mavreltest::familyname(QStringLiteral("btnup"), c))
                     << QStringLiteral("on_%1_clicked()")
                            .arg(mavreltest::familyname(QStringLiteral("btndown"), c));
        for (int c = 0; c < kChannelCount; ++c)
            expected << QStringLiteral("on_%1_clicked()")
                            .arg(mavreltest::familyname(QStringLiteral("btngainm"), c));
        for (int c = 0; c < kChannelCount; ++c)
            expected << QStringLiteral("on_%1_editingFinished()")
                            .arg(mavreltest::familyname(QStringLiteral("lineEdit"), c));
        // The reset slots carry their names as they stand: Bttton0, Button1, then Button3 to
        // Button12.
        expected << QStringLiteral("on_Bttton0_clicked()")
                 << QStringLiteral("on_Button1_clicked()");
        for (int k = 3; k <= 12; ++k)
            expected << QStringLiteral("on_Button%1_clicked()").arg(k);
        const QMetaObject *mo = m_page->metaObject();
        QStringList actual;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            actual << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(actual, expected);
    }

    void pendingSetGoesBeforeAChannelChoice()
    {
        // The set on index 3 is still waiting for the timer when the channel choice arrives.
        slider(3)->setValue(10);
        m_fx->state.gainrequest = 1;
        m_page->updategain();
        // Sent at once, not a fifth tick later.
        QCOMPARE(m_fx->frames.size(), 1);
        // Byte 7 of a frame is the channel code; 03 shows that the pending set on index 3 went out
        // at once.
        QCOMPARE(std::uint8_t(m_fx->frames.at(0).at(7)), std::uint8_t(0x03));
    }
};

MAVREL_TEST_MAIN(TestFormGain)
#include "tst_formgain.moc"
