// The delay view: texts in three units, typed values, on/off switches sent at
// once, linked channels, batching, refill, lock overlay, per-model layout and
// the order of its meta-object methods. Frames are caught at the protocol
// object's frame tap and compared with frames written by hand:
// 11 22 33, model, ID, 51, 04, channel code, delay low, high part low byte,
// (high part >> 8) | off flag, checksum, 44 55 66.

#include "device/models.h"
#include "views/gaindelay/delayunits.h"
#include "views/gaindelay/formdelay.h"

#include "testmain.h"
#include "viewfixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

// Each test gets a fresh fixture and page from init. The fixture's frames list collects every
// frame the page sends, so tests either compare it with hand-written frames or clear it after
// setup.
class TestFormDelay : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewFixture> m_fx;
    // Created after the fixture in init and reset before it in cleanup, so the page never outlives
    // the device data and frame tap it was built against.
    std::unique_ptr<FormDelay> m_page;

    // Channel c's slider, found by its family name for index c. The slider holds the raw delay
    // value, and the store and frames use the same number.
    QSlider *slider(int c) const
    {
        return m_page->findChild<QSlider *>(
            mavreltest::familyname(QStringLiteral("sldrdelaymi"), c));
    }
    QLineEdit *edit(int c) const
    {
        return m_page->findChild<QLineEdit *>(
            mavreltest::familyname(QStringLiteral("Editdelaymi"), c));
    }
    QPushButton *button(const char *name) const
    {
        return m_page->findChild<QPushButton *>(QLatin1String(name));
    }
    // Inputs and outputs each have their own unit box. The box's index is a delay unit: the
    // typed-value rows use 0 for ms, 1 for m and 2 for ft.
    QComboBox *unitbox(bool inputs) const
    {
        return m_page->findChild<QComboBox *>(inputs ? QStringLiteral("comboBox_3")
                                                     : QStringLiteral("comboBox_4"));
    }
    // Typing and key tests need the page active. Otherwise setFocus gives the edit no focus and
    // the QVERIFY in type fails.
    void showactive()
    {
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    // Types a text into channel c's edit and presses Return.
    void type(int c, const QString &text)
    {
        edit(c)->setFocus();
        QVERIFY(edit(c)->hasFocus());
        edit(c)->setText(text);
        // Return ends editing and applies the text; leavingAnEditChangesNothing shows that losing
        // focus alone does not.
        QTest::keyClick(edit(c), Qt::Key_Return);
    }
    // Runs the page until its batched sends have gone out, so the frames list is complete before
    // it is checked.
    void settle() { mavreltest::settlebatches(m_page.get()); }

private slots:
    void init()
    {
        // Any Qt warning during a test fails it.
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<ViewFixture>();
        m_page = std::make_unique<FormDelay>();
    }
    void cleanup()
    {
        m_page.reset();
        m_fx.reset();
        // Resets the default locale that the locale test sets to German, so later tests read
        // numbers in C.
        QLocale::setDefault(QLocale::c());
    }

    // The rows are consistent with ms ≈ raw × 1000 / 47619: raw 476 gives 9.996, shown as 10.00.
    // Raw 47618 and 47619 pin the last step below the top and the top itself.
    void texts_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("ms");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("ft");
        QTest::newRow("0") << 0 << "0.00"
                           << "0.00"
                           << "0.00";
        QTest::newRow("1") << 1 << "0.02"
                           << "0.01"
                           << "0.03";
        QTest::newRow("476") << 476 << "10.00"
                             << "3.44"
                             << "11.29";
        QTest::newRow("47618") << 47618 << "999.98"
                               << "344.42"
                               << "1129.99";
        QTest::newRow("47619") << 47619 << "1000.00"
                               << "344.43"
                               << "1130.02";
    }
    void texts()
    {
        QFETCH(int, raw);
        QFETCH(QString, ms);
        QFETCH(QString, m);
        QFETCH(QString, ft);
        // delaytext formats a raw value in the given unit with two decimals, independent of the
        // page.
        QCOMPARE(delaytext(raw, DelayMilliseconds), ms);
        QCOMPARE(delaytext(raw, DelayMetres), m);
        QCOMPARE(delaytext(raw, DelayFeet), ft);

        // On the page: inputs in metres, outputs in feet; the overview in ms.
        unitbox(true)->setCurrentIndex(DelayMetres);
        unitbox(false)->setCurrentIndex(DelayFeet);
        // A slider emits valueChanged only when its value changes, so it is first moved elsewhere
        // (to 5 for raw 0, else to 0). That way setValue(raw) always refreshes the edit, even when
        // raw equals the starting value.
        slider(1)->setValue(raw == 0 ? 5 : 0);
        slider(1)->setValue(raw);
        slider(9)->setValue(raw == 0 ? 5 : 0);
        slider(9)->setValue(raw);
        QCOMPARE(edit(1)->text(), m);
        QCOMPARE(edit(9)->text(), ft);
        // The overview value is kept in milliseconds in the shared state, whatever unit the page
        // shows.
        QCOMPARE(QStringLiteral("%1").arg(double(m_fx->state.delayms[1]), 0, 'f', 2), ms);
        unitbox(false)->setCurrentIndex(DelayMilliseconds);
        QCOMPARE(edit(9)->text(), ms);
        QCOMPARE(edit(1)->text(), m); // the other group keeps its unit
    }

    // unit is the outputs unit-box index. raw is what both the slider and the store must hold
    // after typing.
    void typedValues_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("raw");
        QTest::addColumn<QString>("shown"); // empty: not checked
        // The rows are consistent with rounding to the nearest step: 0.01 ms is 0.48 steps and
        // gives 0, 0.02 ms is 0.95 and gives 1, and 999.99 ms is 47618.5 and gives 47619. Values
        // above the top clamp to 47619; negative or unreadable text gives 0.
        QTest::newRow("12.5 ms") << 0 << "12.5" << 595 << "12.50";
        QTest::newRow("0.01 ms") << 0 << "0.01" << 0 << "0.00";
        QTest::newRow("0.02 ms") << 0 << "0.02" << 1 << "0.02";
        QTest::newRow("1000 ms") << 0 << "1000" << 47619 << "1000.00";
        QTest::newRow("999.99 ms") << 0 << "999.99" << 47619 << "1000.00";
        QTest::newRow("1000.01 ms") << 0 << "1000.01" << 47619 << "1000.00";
        QTest::newRow("1 m") << 1 << "1" << 138 << "";
        QTest::newRow("344.43 m") << 1 << "344.43" << 47619 << "344.43";
        QTest::newRow("344.44 m") << 1 << "344.44" << 47619 << "344.43";
        QTest::newRow("1 ft") << 2 << "1" << 42 << "";
        QTest::newRow("1130.02 ft") << 2 << "1130.02" << 47619 << "1130.02";
        QTest::newRow("1130.03 ft") << 2 << "1130.03" << 47619 << "1130.02";
        QTest::newRow("not a number") << 0 << "abc" << 0 << "0.00";
        QTest::newRow("negative") << 0 << "-5" << 0 << "0.00";
        QTest::newRow("huge") << 0 << "1e30" << 47619 << "1000.00";
    }
    void typedValues()
    {
        QFETCH(int, unit);
        QFETCH(QString, typed);
        QFETCH(int, raw);
        QFETCH(QString, shown);
        showactive();
        unitbox(false)->setCurrentIndex(unit);
        // Starting at 1000 means a row expecting 0 (unreadable, negative or 0.01) proves that the
        // typed text moved the slider, rather than leaving it where it was.
        slider(6)->setValue(1000);
        type(6, typed);
        QCOMPARE(slider(6)->value(), raw);
        const DelayRecord &r = m_fx->device->delays[6];
        // The store keeps the raw value split into low and high parts. They are recombined here to
        // check the value that reached the device data.
        QCOMPARE((r.high << 8) | r.low, raw);
        if (!shown.isEmpty())
            QCOMPARE(edit(6)->text(), shown);
    }

    // At slider 0, a typed -3 changes no value, so no valueChanged refreshes the edit. The test
    // checks that the edit still returns to 0.00 instead of keeping -3.
    void negativeAtZeroShowsTheValue()
    {
        showactive();
        slider(0)->setValue(0);
        type(0, QStringLiteral("-3"));
        QCOMPARE(slider(0)->value(), 0);
        QCOMPARE(edit(0)->text(), QStringLiteral("0.00"));
    }

    void leavingAnEditChangesNothing()
    {
        showactive();
        slider(0)->setValue(100);
        edit(0)->setFocus();
        edit(0)->setText(QStringLiteral("500"));
        // Losing focus leaves the slider at 100, although the edit says 500.
        slider(1)->setFocus(); // focus leaves the edit
        QCOMPARE(slider(0)->value(), 100);
    }

    void typedNumbersReadInTheDefaultLocaleThenC_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("decimal comma") << "12,5";
        QTest::newRow("decimal point") << "12.5";
    }
    void typedNumbersReadInTheDefaultLocaleThenC()
    {
        QFETCH(QString, typed);
        // With a German default locale, "12,5" is read directly and "12.5" through the C fallback.
        // Both give 595 steps, as 12.5 ms does in typedValues.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        showactive();
        type(0, typed);
        QCOMPARE(slider(0)->value(), 595);
    }

    void switchIsSentAtOnceAndLinkedSwitchesFollow()
    {
        // Linking needs both the outputs-linked flag and the masks. Mask 0x0c on indices 6 and 7
        // names OUT3 and OUT4 together.
        m_fx->state.outputslinked = true;
        m_fx->device->linkmask[6] = 0x0c; // OUT3 with OUT4
        m_fx->device->linkmask[7] = 0x0c;
        m_fx->device->delays[6].low = 0x34;
        m_fx->device->delays[6].high = 0x12;
        // The frame must come from the click itself, with no settle before the check. It carries
        // code 12, delay low 34, high part 12, and 80 in the byte that holds the off flag.
        button("delayswitch03")->click();
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 51 04 12 34 12 80 2e 445566"))});
        // OUT4 takes the flag in the store only. One frame carries the switch, and the later
        // settle shows the timer sends nothing more.
        QCOMPARE(m_fx->device->delays[6].switchflag, std::uint8_t(0x80));
        QCOMPARE(m_fx->device->delays[7].switchflag, std::uint8_t(0x80));
        QVERIFY(button("delayswitch04")->isChecked());
        // The switched channel also becomes the selected channel.
        QVERIFY(button("delay_btnout3")->isChecked());
        settle();
        QCOMPARE(m_fx->frames.size(), 1);
    }

    void twoChannelsInOneBatchAreBothSent()
    {
        // Two channels changed within one batch each get their own frame. IN-A's 1000 is 0x03e8
        // and OUT3's 47619 is 0xba03, each split into low and high bytes.
        slider(0)->setValue(1000);  // IN-A
        slider(6)->setValue(47619); // OUT3, changed last
        settle();
        QCOMPARE(hex(m_fx->frames),
                 (QStringList{hex(hexframe("112233 18 01 51 04 00 e8 03 00 41 445566")),
                              hex(hexframe("112233 18 01 51 04 12 03 ba 00 25 445566"))}));
    }

    void burstIsSentOnTheNextTick()
    {
        // Six changes before the send tick collapse into one frame carrying the last value, 6.
        for (int v = 1; v <= 6; ++v)
            slider(6)->setValue(v);
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->frames.size(), 1, 1000);
        QCOMPARE(hex(m_fx->frames.at(0)),
                 hex(hexframe("112233 18 01 51 04 12 06 00 00 6e 445566")));
    }

    void changeMadeOfflineIsNotSentLater()
    {
        m_fx->device->online = false;
        // Offline changes are dropped, not queued: going online again and settling sends nothing.
        slider(2)->setValue(77);
        settle();
        m_fx->device->online = true;
        settle();
        QVERIFY(m_fx->frames.isEmpty());
    }

    void linkedStepIsSentFromTheHighestMember()
    {
        m_fx->state.inputslinked = true;
        // Mask 3 links IN-A and IN-B. Both start at 9 and the setup frames are cleared, so only
        // the step's frames remain.
        m_fx->device->linkmask[0] = 3;
        m_fx->device->linkmask[1] = 3;
        slider(0)->setValue(9);
        slider(1)->setValue(9);
        settle();
        m_fx->frames.clear();
        button("btndelaymiup")->click(); // IN-A to 10, IN-B follows
        QCOMPARE(slider(1)->value(), 10);
        // IN-B's store follows at once. The group's value goes out once, under IN-B's code 01,
        // with 0a.
        QCOMPARE(int(m_fx->device->delays[1].low), 10);
        QVERIFY(button("delay_btninb")->isChecked());
        settle();
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 51 04 01 0a 00 00 61 445566"))});
    }

    void linkedStepReachesTheProcessorWhenTheSentMemberShowedIt()
    {
        // The masks are set while the link flag is off, so IN-B can be given 10 alone before the
        // link takes effect.
        m_fx->device->linkmask[0] = 3;
        m_fx->device->linkmask[1] = 3;
        slider(0)->setValue(9);
        slider(1)->setValue(10); // IN-B shows the value already
        settle();
        m_fx->frames.clear();
        m_fx->state.inputslinked = true;
        // Moving IN-A to 10 leaves IN-B's shown value unchanged. The frame under IN-B's code must
        // still be sent.
        button("btndelaymiup")->click(); // IN-A to 10
        QCOMPARE(int(m_fx->device->delays[0].low), 10);
        settle();
        QCOMPARE(hex(m_fx->frames),
                 QStringList{hex(hexframe("112233 18 01 51 04 01 0a 00 00 61 445566"))});
    }

    void stepButtonsStopAtTheEnds()
    {
        // Down at 0 and up at kDelayMax leave the value where it is; a step down from the top
        // still moves by one.
        slider(2)->setValue(0);
        button("btndelaymidown_3")->click();
        QCOMPARE(slider(2)->value(), 0);
        slider(2)->setValue(kDelayMax);
        button("btndelaymiup_3")->click();
        QCOMPARE(slider(2)->value(), kDelayMax);
        button("btndelaymidown_3")->click();
        QCOMPARE(slider(2)->value(), kDelayMax - 1);
    }

    void upAndDownKeysStepAFocusedEdit()
    {
        showactive();
        slider(4)->setValue(10);
        edit(4)->setFocus();
        // Up and Down in a focused edit step the raw value by one: 10 to 11, then two Downs reach
        // 9.
        QTest::keyClick(edit(4), Qt::Key_Up);
        QCOMPARE(slider(4)->value(), 11);
        QTest::keyClick(edit(4), Qt::Key_Down);
        QTest::keyClick(edit(4), Qt::Key_Down);
        QCOMPARE(slider(4)->value(), 9);
    }

    // What a refill shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refillShowsTheStore()
    {
        showactive();
        DeviceData *d = m_fx->device;
        m_fx->state.outputslinked = true;
        d->linkmask[4] = 3; // OUT1 with OUT2
        d->linkmask[5] = 3;
        for (int c = 0; c < kChannelCount; ++c) {
            // Channel c gets low c+2 and high c. So channel 5 reads (5 << 8) | 7 = 1287, and
            // channel 1 reads 259, shown as 5.44 ms.
            d->delays[size_t(c)].low = std::uint8_t(c + 2);
            d->delays[size_t(c)].high = c;
        }
        d->delays[3].high = 0x7fff; // beyond the range: shown clamped, kept
        d->delays[8].switchflag = 0x80;
        // The refill still overwrites this focused, linked slider.
        slider(4)->setFocus(); // a focused linked slider
        QSignalSpy values(m_page.get(), &FormDelay::updatedelayvalues);
        // Guitype 0 refills every channel, with one updatedelayvalues signal per channel.
        m_page->updatedelayview(0);
        settle();
        QCOMPARE(values.count(), kChannelCount);
        QCOMPARE(slider(5)->value(), (5 << 8) | 7);
        QCOMPARE(slider(3)->value(), kDelayMax);
        QCOMPARE(edit(1)->text(), QStringLiteral("5.44")); // raw 259
        QCOMPARE(QStringLiteral("%1").arg(double(m_fx->state.delayms[1]), 0, 'f', 2),
                 QStringLiteral("5.44"));
        // Index 8 has the 0x80 flag and its switch shows checked; index 9, without the flag, does
        // not.
        QVERIFY(button("delayswitch05")->isChecked());
        QVERIFY(!button("delayswitch06")->isChecked());
        QCOMPARE(d->delays[3].high, 0x7fff); // shown clamped, kept
    }

    void lockOverlay_data()
    {
        // Online, lock states 1 and 3 cover the page while 0, 2 and 4 do not. Offline, nothing is
        // covered.
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lock");
        QTest::addColumn<bool>("locked");
        QTest::newRow("offline 1") << false << 1 << false;
        QTest::newRow("online 0") << true << 0 << false;
        QTest::newRow("online 1") << true << 1 << true;
        QTest::newRow("online 2") << true << 2 << false;
        QTest::newRow("online 3") << true << 3 << true;
        QTest::newRow("online 4") << true << 4 << false;
    }
    void lockOverlay()
    {
        QFETCH(bool, online);
        QFETCH(int, lock);
        QFETCH(bool, locked);
        showactive();
        slider(0)->setValue(10);
        // The edit holds the focus, so the Up key sent to the page would step channel 0 if the
        // controls were live.
        edit(0)->setFocus();
        m_fx->device->online = online;
        m_fx->device->lockstate = std::uint8_t(lock);
        m_page->updatedelaylock();
        auto *overlay = m_page->findChild<QWidget *>(QStringLiteral("widgetdelaylockback"));
        QCOMPARE(!overlay->isHidden(), locked);
        QCOMPARE(slider(0)->isEnabled(), !locked);
        QCOMPARE(button("delayswitch1")->isEnabled(), !locked);
        QCOMPARE(unitbox(true)->isEnabled(), !locked);
        // Up in the edit that had the focus edits nothing while locked.
        QTest::keyClick(m_page.get(), Qt::Key_Up);
        // Unlocked, Up moves 10 to 11; locked, the value stays at 10.
        QCOMPARE(slider(0)->value(), locked ? 10 : 11);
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
        static const char *const selects[] = {"delay_btnina",  "delay_btninb",  "delay_btninc",
                                              "delay_btnind",  "delay_btnout1", "delay_btnout2",
                                              "delay_btnout3", "delay_btnout4", "delay_btnout5",
                                              "delay_btnout6", "delay_btnout7", "delay_btnout8"};
        static const char *const switches[] = {"delayswitch1",  "delayswitch2",  "delayoswitch3",
                                               "delayswitch4",  "delayswitch01", "delayswitch02",
                                               "delayswitch03", "delayswitch04", "delayswitch05",
                                               "delayswitch06", "delayswitch07", "delayswitch08"};
        // updatedelayview(0) runs first; then the model's guitype sets which strips show.
        m_page->updatedelayview(0);
        m_page->updatedelayview(guitypeof(std::uint8_t(model)));
        for (int c = 0; c < kChannelCount; ++c) {
            // For each channel index, haschannel decides whether the strip, its select button and
            // its switch are visible. The names in both arrays are used as they stand.
            const bool present = haschannel(std::uint8_t(model), c);
            auto *strip = m_page->findChild<QWidget *>(QStringLiteral("widgetdelay%1").arg(c + 1));
            QCOMPARE(!strip->isHidden(), present);
            QCOMPARE(!button(selects[c])->isHidden(), present);
            QCOMPARE(!button(switches[c])->isHidden(), present);
        }
    }

    void otherGuitypeOnlySetsTheOverlay()
    {
        m_fx->device->delays[0].low = 50;
        m_fx->device->lockstate = 1;
        // Guitype 3 leaves slider 0 at 1, although the store holds 50. It only shows the overlay
        // that lockstate 1 asks for.
        m_page->updatedelayview(3);
        QCOMPARE(slider(0)->value(), 1);
        QVERIFY(!m_page->findChild<QWidget *>(QStringLiteral("widgetdelaylockback"))->isHidden());
    }

    void metaObjectMethodOrder()
    {
        // The expected list is 7 named methods and 24 step slots (two per channel, the first
        // without a number). Then come 12 edit, 12 slider and 12 switch slots, and 2 unit-box
        // slots: 69 in all.
        QStringList expected{
            QStringLiteral("updatedelayvalues(int)"), QStringLiteral("updatedelay()"),
            QStringLiteral("updatedelayview(int)"),   QStringLiteral("updatenewdata()"),
            QStringLiteral("timetosend()"),           QStringLiteral("updatedelaylock()"),
            QStringLiteral("messgeformpeq(int,int)")};
        for (int k = 1; k <= 12; ++k) {
            const QString n = k == 1 ? QString() : QString::number(k);
            expected << QStringLiteral("onbtndelaymichecked%1()").arg(n)
                     << QStringLiteral("onbtndelaymidown%1()").arg(n);
        }
        for (int k = 1; k <= 12; ++k)
            expected << QStringLiteral("on_%1_editingFinished()")
                            .arg(mavreltest::familyname(QStringLiteral("Editdelaymi"), k - 1));
        for (int k = 1; k <= 12; ++k)
            expected << QStringLiteral("on_%1_valueChanged(int)")
                            .arg(mavreltest::familyname(QStringLiteral("sldrdelaymi"), k - 1));
        // The switch slots are expected in exactly this order, with delayswitch03 before
        // delayswitch02.
        for (const char *s : {"delayswitch1", "delayswitch2", "delayoswitch3", "delayswitch4",
                              "delayswitch01", "delayswitch03", "delayswitch02", "delayswitch04",
                              "delayswitch05", "delayswitch06", "delayswitch07", "delayswitch08"})
            expected << QStringLiteral("on_%1_clicked()").arg(QLatin1String(s));
        expected << QStringLiteral("on_comboBox_3_currentIndexChanged(int)")
                 << QStringLiteral("on_comboBox_4_currentIndexChanged(int)");

        const QMetaObject *mo = m_page->metaObject();
        QCOMPARE(QLatin1String(mo->className()), QLatin1String("FormDelay"));
        QCOMPARE(mo->superClass(), &QDialog::staticMetaObject);
        // Both the count and the order matter, because stepDownThroughTheMetaObject calls a slot
        // by its index.
        QCOMPARE(mo->methodCount() - mo->methodOffset(), 69);
        QStringList actual;
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
            actual << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(actual, expected);
        QCOMPARE(mo->method(mo->methodOffset()).methodType(), QMetaMethod::Signal);
        // Offset 6 is messgeformpeq(int,int) and offset 68 is the outputs unit-box slot; both are
        // checked for their parameter names.
        QCOMPARE(mo->method(mo->methodOffset() + 6).parameterNames(),
                 (QList<QByteArray>{"cur", "value"}));
        QCOMPARE(mo->method(mo->methodOffset() + 68).parameterNames(), QList<QByteArray>{"index"});
        // qt_metacast with the class's own name returns the page itself.
        QCOMPARE(m_page->qt_metacast("FormDelay"), static_cast<void *>(m_page.get()));
    }

    void stepDownThroughTheMetaObject()
    {
        // Method 16 is OUT1's step down; as from OUT1's own controls.
        m_fx->state.outputslinked = true;
        m_fx->device->linkmask[4] = 3;
        m_fx->device->linkmask[5] = 3;
        slider(4)->setValue(10);
        const QMetaObject *mo = m_page->metaObject();
        // Index 16 follows from the list: 7 named methods, then step pairs from 7, so the fifth
        // pair (channel index 4) has its down slot at 16. OUT2 follows because the outputs are
        // linked.
        QVERIFY(mo->method(mo->methodOffset() + 16).invoke(m_page.get()));
        QCOMPARE(slider(4)->value(), 9);
        QCOMPARE(slider(5)->value(), 9);
    }
};

MAVREL_TEST_MAIN(TestFormDelay)
#include "tst_formdelay.moc"
