// The parametric band strips: every control family edits the band record of
// the channel shown (and of its linked channels) in the current store, and
// the strip's band batch sends the changed bands as CMD_PEQBAND frames. The
// strip's timer is stopped and ticked by hand, so that no test waits for it.
// Frames are written by hand: 11 22 33, model 18, ID 01, command 20, N 08,
// channel code, band, type byte, frequency index low, high, raw gain (or a
// phase band's phase value) low, high, 40 - width index, checksum
// ((ID + command + N + data) mod 256 AND 7f), 44 55 66.

#include "device/appstate.h"
#include "device/devicedata.h"
#include "views/deviceview.h"
#include "views/peq/formeqbtns.h"

#include "appfixture.h"
#include "testmain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <memory>

namespace
{
constexpr int kOut1 = 4; // channel code 10
constexpr int kOut2 = 5; // channel code 11
constexpr int kOut3 = 6; // channel code 12

const PeqBand kPlain{0, 238, 300, 14}; // PEQ, 1000 Hz, 0 dB, 0.5 octave
} // namespace

class TestFormEqbtns : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::AppFixture> m_fx;
    DeviceData *m_device = nullptr;
    std::unique_ptr<Formeqbtns> m_strip;

    template <typename T> T *member(const char *stem, int band) const
    {
        T *w = m_strip->findChild<T *>(mavreltest::familyname(QLatin1String(stem), band));
        if (!w)
            qFatal("missing %s of band %d", stem, band);
        return w;
    }
    QSlider *slider(const char *control, int band) const
    {
        return member<QSlider>(qPrintable(QStringLiteral("sldreq") + QLatin1String(control)), band);
    }
    QLineEdit *edit(const char *control, int band) const
    {
        return member<QLineEdit>(qPrintable(QStringLiteral("Editeq") + QLatin1String(control)),
                                 band);
    }
    QComboBox *typelist(int band) const { return member<QComboBox>("cbxHPFSlope", band); }

    // The strip's timer, stopped: the tests tick the batch themselves.
    void ticks(int n) const
    {
        for (int i = 0; i < n; ++i)
            m_strip->timetosend();
    }
    QStringList sent() const { return mavreltest::hex(m_fx->framesof(0x20)); }
    static QStringList frames(const QStringList &hexframes)
    {
        QStringList out;
        for (const QString &h : hexframes)
            out << mavreltest::hex(QByteArray::fromHex(h.toLatin1()));
        return out;
    }
    void showactive()
    {
        m_strip->show();
        m_strip->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_strip.get()));
    }
    void typeandenter(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>();
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        for (auto &channel : m_device->peq)
            channel.fill(kPlain);
        for (auto &channel : m_device->phase)
            channel.fill(0);
        for (int c = 0; c < kChannelCount; ++c)
            m_device->linkmask[size_t(c)] = std::uint8_t(ownlinkbit(c));
        m_fx->state.inputslinked = m_fx->state.outputslinked = false;
        m_strip = std::make_unique<Formeqbtns>();
        QTimer *timer = m_strip->findChild<QTimer *>();
        QVERIFY(timer);
        timer->stop();
    }
    void cleanup()
    {
        m_strip.reset();
        m_fx.reset();
    }

    // One control of one band, on bands of each type: the stored record and
    // the frame of the next hand-over.
    void controlFamilies_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("gain");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("action"); // control and what is done to it
        QTest::addColumn<QString>("text");   // typed text, or the type list's index
        QTest::addColumn<int>("xtype");
        QTest::addColumn<int>("xfreq");
        QTest::addColumn<int>("xgain");
        QTest::addColumn<int>("xwidth");
        QTest::addColumn<int>("xphase");
        QTest::addColumn<QString>("frame");

        QTest::newRow("frequency step up, PEQ")
            << 0 << 0x00 << 238 << 300 << 14 << 0 << "freq up"
            << "" << 0x00 << 239 << 300 << 14 << 0
            << "112233 18 01 20 08 10 00 00 ef 00 2c 01 1a 6f 445566";
        QTest::newRow("frequency step down, L_shelf 6dB")
            << 1 << 0x01 << 118 << 300 << 1 << 0 << "freq down"
            << "" << 0x01 << 117 << 300 << 1 << 0
            << "112233 18 01 20 08 10 01 01 75 00 2c 01 27 04 445566";
        QTest::newRow("frequency typed, H_shelf 12dB")
            << 2 << 0x04 << 358 << 300 << 4 << 0 << "freq edit"
            << "5000" << 0x04 << 322 << 300 << 4 << 0
            << "112233 18 01 20 08 10 02 04 42 01 2c 01 24 53 445566";
        QTest::newRow("frequency typed below the H_shelf range")
            << 3 << 0x03 << 358 << 300 << 3 << 0 << "freq edit"
            << "100" << 0x03 << 308 << 300 << 3 << 0
            << "112233 18 01 20 08 10 03 03 34 01 2c 01 25 46 445566";
        QTest::newRow("gain step up, PEQ")
            << 4 << 0x00 << 238 << 300 << 14 << 0 << "gain up"
            << "" << 0x00 << 238 << 301 << 14 << 0
            << "112233 18 01 20 08 10 04 00 ee 00 2d 01 1a 73 445566";
        QTest::newRow("gain typed, L_shelf 12dB")
            << 5 << 0x02 << 118 << 300 << 2 << 0 << "gain edit"
            << "-3.55" << 0x02 << 118 << 265 << 2 << 0
            << "112233 18 01 20 08 10 05 02 76 00 09 01 26 66 445566";
        QTest::newRow("gain typed far above the range")
            << 6 << 0x00 << 238 << 300 << 14 << 0 << "gain edit"
            << "1e30" << 0x00 << 238 << 450 << 14 << 0
            << "112233 18 01 20 08 10 06 00 ee 00 c2 01 1a 0a 445566";
        QTest::newRow("gain typed far below the range")
            << 0 << 0x00 << 238 << 300 << 14 << 0 << "gain edit"
            << "-1e30" << 0x00 << 238 << 0 << 14 << 0
            << "112233 18 01 20 08 10 00 00 ee 00 00 00 1a 41 445566";
        QTest::newRow("Set0") << 0 << 0x00 << 238 << 123 << 14 << 0 << "set0"
                              << "" << 0x00 << 238 << 300 << 14 << 0
                              << "112233 18 01 20 08 10 00 00 ee 00 2c 01 1a 6e 445566";
        QTest::newRow("width step up, PEQ")
            << 1 << 0x00 << 238 << 300 << 14 << 0 << "width up"
            << "" << 0x00 << 238 << 300 << 15 << 0
            << "112233 18 01 20 08 10 01 00 ee 00 2c 01 19 6e 445566";
        QTest::newRow("width typed, PEQ") << 2 << 0x00 << 238 << 300 << 14 << 0 << "width edit"
                                          << "0.02" << 0x00 << 238 << 300 << 1 << 0
                                          << "112233 18 01 20 08 10 02 00 ee 00 2c 01 27 7d 445566";
        QTest::newRow("width typed, phase band: the phase value")
            << 3 << 0x05 << 238 << 300 << 14 << 10 << "width edit"
            << "0.5" << 0x05 << 238 << 300 << 14 << 14
            << "112233 18 01 20 08 10 03 05 ee 00 0e 00 1a 57 445566";
        QTest::newRow("width step down, phase band")
            << 3 << 0x05 << 238 << 300 << 14 << 10 << "width down"
            << "" << 0x05 << 238 << 300 << 14 << 9
            << "112233 18 01 20 08 10 03 05 ee 00 09 00 1a 52 445566";
        QTest::newRow("type H_shelf 12dB chosen on a PEQ band: its defaults")
            << 4 << 0x00 << 238 << 250 << 14 << 0 << "type"
            << "4" << 0x04 << 358 << 300 << 4 << 0
            << "112233 18 01 20 08 10 04 04 66 01 2c 01 24 79 445566";
        QTest::newRow("type chosen on a bypassed band keeps the bypass")
            << 5 << 0x80 << 238 << 300 << 14 << 0 << "type"
            << "1" << 0x81 << 118 << 300 << 1 << 0
            << "112233 18 01 20 08 10 05 81 76 00 2c 01 27 09 445566";
        QTest::newRow("type whose defaults the band already has is still sent")
            << 5 << 0x01 << 118 << 300 << 2 << 0 << "type"
            << "2" << 0x02 << 118 << 300 << 2 << 0
            << "112233 18 01 20 08 10 05 02 76 00 2c 01 26 09 445566";
        QTest::newRow("bypass on") << 6 << 0x02 << 118 << 300 << 2 << 0 << "bypass"
                                   << "" << 0x82 << 118 << 300 << 2 << 0
                                   << "112233 18 01 20 08 10 06 82 76 00 2c 01 26 0a 445566";
        QTest::newRow("bypass off") << 0 << 0x83 << 358 << 300 << 3 << 0 << "bypass"
                                    << "" << 0x03 << 358 << 300 << 3 << 0
                                    << "112233 18 01 20 08 10 00 03 66 01 2c 01 25 75 445566";
        QTest::newRow("graph point dragged")
            << 3 << 0x00 << 200 << 200 << 14 << 0 << "graph"
            << "" << 0x00 << 238 << 300 << 14 << 0
            << "112233 18 01 20 08 10 03 00 ee 00 2c 01 1a 71 445566";
        QTest::newRow("Up in the gain edit")
            << 2 << 0x00 << 238 << 300 << 14 << 0 << "gain key up"
            << "" << 0x00 << 238 << 301 << 14 << 0
            << "112233 18 01 20 08 10 02 00 ee 00 2d 01 1a 71 445566";
        QTest::newRow("Down in the frequency edit at the range's end")
            << 1 << 0x01 << 35 << 300 << 1 << 0 << "freq key down"
            << "" << 0x01 << 35 << 300 << 1 << 0 << "";
    }

    void controlFamilies()
    {
        QFETCH(int, band);
        QFETCH(int, type);
        QFETCH(int, freq);
        QFETCH(int, gain);
        QFETCH(int, width);
        QFETCH(int, phase);
        QFETCH(QString, action);
        QFETCH(QString, text);
        PeqBand &record = m_device->peq[kOut1][size_t(band)];
        record = PeqBand{std::uint8_t(type), freq, gain, std::uint8_t(width)};
        m_device->phase[kOut1][size_t(band)] = phase;
        showactive();
        m_strip->refresh(kOut1);
        ticks(5);
        QVERIFY(sent().isEmpty());

        const QStringList parts = action.split(QLatin1Char(' '));
        const QByteArray control =
            parts.value(0).toLatin1() == "width" ? QByteArray("q") : parts.value(0).toLatin1();
        const QString what = parts.value(1);
        if (action == QLatin1String("set0")) {
            member<QPushButton>("btneqset0", band)->click();
        } else if (action == QLatin1String("bypass")) {
            member<QPushButton>("btneqbypass", band)->click();
        } else if (action == QLatin1String("type")) {
            typelist(band)->setCurrentIndex(text.toInt());
        } else if (action == QLatin1String("graph")) {
            m_strip->btnschangegainvalue(band, 238, 75);
        } else if (what == QLatin1String("up") || what == QLatin1String("down")) {
            const QByteArray stem =
                (what == QLatin1String("up") ? "btnupeq" : "btndowneq") + control;
            member<QPushButton>(stem.constData(), band)->click();
        } else if (what == QLatin1String("edit")) {
            typeandenter(edit(control.constData(), band), text);
        } else if (what == QLatin1String("key")) {
            QLineEdit *e = edit(control.constData(), band);
            e->setFocus();
            QTest::keyClick(e, parts.value(2) == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else {
            QFAIL(qPrintable(action));
        }

        QTEST(int(record.type), "xtype");
        QTEST(record.freq, "xfreq");
        QTEST(record.gain, "xgain");
        QTEST(int(record.q), "xwidth");
        QTEST(m_device->phase[kOut1][size_t(band)], "xphase");
        ticks(5);
        QFETCH(QString, frame);
        QCOMPARE(sent(), frame.isEmpty() ? QStringList() : frames({frame}));
    }

    // The batch rule: four changes go out on the next tick, fewer on the
    // fifth tick; every band changed goes out, the one changed last last.
    void fourChangesGoOutOnTheNextTick()
    {
        m_strip->refresh(kOut1);
        QSlider *gain = slider("gain", 0);
        for (int v = 301; v <= 304; ++v)
            gain->setValue(v);
        ticks(1);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 00 00 ee 00 30 01 1a 72 445566"}));
    }

    void fewerChangesGoOutOnTheFifthTick()
    {
        m_strip->refresh(kOut1);
        ticks(2); // the tick count runs on whatever is pending
        m_fx->frames.clear();
        slider("gain", 0)->setValue(301);
        int n = 0;
        while (sent().isEmpty() && n < 10) {
            ticks(1);
            ++n;
        }
        QVERIFY2(n >= 1 && n <= 5, qPrintable(QString::number(n)));
        ticks(10);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 00 00 ee 00 2d 01 1a 6f 445566"}));
    }

    void everyBandChangedInOneBatchIsSent()
    {
        m_strip->refresh(kOut1);
        slider("gain", 0)->setValue(310); // band 1
        slider("freq", 3)->setValue(250); // band 4
        slider("gain", 0)->setValue(320); // band 1 again, its final value
        ticks(1);
        QVERIFY(sent().isEmpty());
        ticks(4);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 03 00 fa 00 2c 01 1a 7d 445566",
                                 "112233 18 01 20 08 10 00 00 ee 00 40 01 1a 02 445566"}));
    }

    // A pending band goes out to the channel it was changed on before the
    // strip shows another channel.
    void pendingBandGoesOutBeforeAChannelSwitch()
    {
        m_strip->refresh(kOut1);
        slider("gain", 2)->setValue(310);
        m_strip->refresh(kOut2);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 02 00 ee 00 36 01 1a 7a 445566"}));
        slider("gain", 2)->setValue(290);
        ticks(5);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 02 00 ee 00 36 01 1a 7a 445566",
                                 "112233 18 01 20 08 11 02 00 ee 00 22 01 1a 67 445566"}));
        QCOMPARE(m_device->peq[kOut1][2].gain, 310);
        QCOMPARE(m_device->peq[kOut2][2].gain, 290);
    }

    // A tick while the PEQ refresh guard stands keeps the changes: they go
    // out when the guard falls.
    void changesWaitForTheGuard()
    {
        m_strip->refresh(kOut1);
        slider("gain", 5)->setValue(301);
        {
            const RefreshHold hold(RefreshPeq);
            ticks(5);
            QVERIFY(sent().isEmpty());
        }
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 05 00 ee 00 2d 01 1a 74 445566"}));
    }

    void offlineChangeIsStoredOnly()
    {
        m_strip->refresh(kOut1);
        m_device->online = false;
        slider("gain", 1)->setValue(400);
        ticks(5);
        m_device->online = true;
        ticks(5);
        QVERIFY(sent().isEmpty());
        QCOMPARE(m_device->peq[kOut1][1].gain, 400);
    }

    // Linked outputs: the edit is written into every member of the mask;
    // only the channel shown is sent.
    void linkedChannelsFollowInTheStoreOnly()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut1] = 0x05; // OUT1 with OUT3
        m_device->linkmask[kOut3] = 0x05;
        m_device->peq[kOut3][1].type = 0x83;
        m_strip->refresh(kOut1);
        slider("gain", 1)->setValue(200);
        typelist(1)->setCurrentIndex(1); // the defaults follow too
        member<QPushButton>("btneqbypass", 1)->click();
        QCOMPARE(m_device->peq[kOut1][1], (PeqBand{0x81, 118, 300, 1}));
        // OUT3 keeps its own bypass bit until the bypass click sets it.
        QCOMPARE(m_device->peq[kOut3][1], (PeqBand{0x81, 118, 300, 1}));
        QCOMPARE(m_device->peq[kOut2][1], kPlain);
        ticks(5);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 01 81 76 00 2c 01 27 05 445566"}));
    }

    void unlinkedMaskCopiesNothing()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut3] = 0x05; // OUT3 links OUT1, OUT1 only itself
        m_strip->refresh(kOut1);
        slider("gain", 1)->setValue(200);
        QCOMPARE(m_device->peq[kOut1][1].gain, 200);
        QCOMPARE(m_device->peq[kOut3][1].gain, 300);
    }

    // What a refill of a linked channel shows. That it stores and sends
    // nothing is a rule of every view (tests/views/tst_viewrules.cpp).
    void refillOfALinkedChannelShows()
    {
        m_fx->state.outputslinked = true;
        m_device->linkmask[kOut1] = 0x05;
        m_device->linkmask[kOut3] = 0x05;
        // Values each control shows differently: out of range, shelves,
        // a phase band, types the list does not have, bypass bits.
        m_device->peq[kOut1] = {PeqBand{0x00, 500, 600, 90}, PeqBand{0x81, 300, 100, 1},
                                PeqBand{0x04, 50, 300, 4},   PeqBand{0x05, 238, 300, 14},
                                PeqBand{0x87, 398, 0, 40},   PeqBand{0x0f, 0, 450, 0},
                                PeqBand{0x83, 358, 301, 3}};
        m_device->phase[kOut1][3] = 77;
        m_device->peq[kOut3][0] = PeqBand{0x02, 100, 100, 2};
        // The strip first shows other values, so every slider moves.
        m_device->peq[kOut2].fill(PeqBand{0x01, 120, 320, 7});
        m_strip->refresh(kOut2);
        m_strip->refresh(kOut1);

        QCOMPARE(typelist(3)->currentIndex(), -1); // phase band
        QCOMPARE(edit("q", 3)->text(), QStringLiteral("77"));
        QCOMPARE(typelist(4)->currentIndex(), -1); // type 7
        QCOMPARE(typelist(2)->currentIndex(), 4);
        QCOMPARE(slider("freq", 2)->value(), 308); // 50 lies below the H_shelf range
        QCOMPARE(slider("freq", 0)->value(), 398);
        QCOMPARE(slider("gain", 0)->value(), 450);
        QCOMPARE(slider("q", 0)->value(), 40);
        QCOMPARE(edit("q", 2)->text(), QStringLiteral("-------"));
        QVERIFY(member<QPushButton>("btneqbypass", 1)->isChecked());
        QVERIFY(!member<QPushButton>("btneqbypass", 2)->isChecked());
    }

    // An edit made during the refill's wait is stored and sent.
    void editDuringTheRefillWaitIsStoredAndSent()
    {
        m_strip->refresh(kOut1);
        bool done = false;
        QTimer::singleShot(0, this, [&] {
            slider("freq", 6)->setValue(250);
            done = true;
        });
        m_strip->refreshbandtypes(kOut1);
        m_strip->refreshbandfreqs(kOut1);
        m_strip->refreshbandgains(kOut1); // waits with events
        QVERIFY(done);
        QCOMPARE(m_device->peq[kOut1][6].freq, 250);
        m_strip->refreshbandwidths(kOut1);
        m_strip->refreshbandbypass(kOut1);
        ticks(5);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 06 00 fa 00 2c 01 1a 00 445566"}));
    }

    // After a refill the first move of any band is stored, whatever its type.
    void firstMoveAfterARefillIsStored_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("PEQ") << 0x00;
        QTest::newRow("phase band") << 0x05;
        QTest::newRow("type without an item") << 0x0c;
    }
    void firstMoveAfterARefillIsStored()
    {
        QFETCH(int, type);
        m_device->peq[kOut1][4].type = std::uint8_t(type);
        m_strip->refresh(kOut1);
        slider("freq", 4)->setValue(240);
        slider("q", 4)->setValue(20);
        QCOMPARE(m_device->peq[kOut1][4].freq, 240);
        if (type == 0x05)
            QCOMPARE(m_device->phase[kOut1][4], 20);
        else
            QCOMPARE(int(m_device->peq[kOut1][4].q), 20);
        ticks(5);
        QCOMPARE(sent().size(), 1);
    }

    // A type chosen by the user: the slider moved by the new range is shown,
    // not stored; then the defaults are stored; shelves disable the width.
    void typeChangeRangesDefaultsAndEnables()
    {
        m_strip->refresh(kOut1);
        QSignalSpy redraws(m_strip.get(), &Formeqbtns::peqredraw);
        QStringList shown;
        connect(slider("freq", 0), &QSlider::valueChanged, this,
                [&](int v) { shown << QString::number(v); });
        typelist(0)->setCurrentIndex(4); // H_shelf 12dB
        QCOMPARE(shown, (QStringList{"308", "358"}));
        QCOMPARE(m_device->peq[kOut1][0], (PeqBand{0x04, 358, 300, 4}));
        QCOMPARE(slider("freq", 0)->minimum(), 308);
        QVERIFY(!slider("q", 0)->isEnabled());
        QVERIFY(!member<QPushButton>("btnupeqq", 0)->isEnabled());
        QVERIFY(!member<QPushButton>("btndowneqq", 0)->isEnabled());
        QVERIFY(slider("gain", 0)->isEnabled());
        QCOMPARE(edit("q", 0)->text(), QStringLiteral("-------"));
        QCOMPARE(edit("freq", 0)->text(), QStringLiteral("10100.0"));
        QVERIFY(!redraws.isEmpty());
        QCOMPARE(redraws.last().at(0).toInt(), 0);

        typelist(0)->setCurrentIndex(0); // PEQ again
        QCOMPARE(m_device->peq[kOut1][0], kPlain);
        QVERIFY(slider("q", 0)->isEnabled());
        QCOMPARE(edit("q", 0)->text(), QStringLiteral("0.500"));
        QCOMPARE(slider("freq", 0)->minimum(), 35);
    }

    // A refill that changes a band's type sets ranges and enables only.
    void refillSetsTypeWithoutDefaults()
    {
        m_strip->refresh(kOut1);
        m_device->peq[kOut2][3] = PeqBand{0x03, 320, 250, 9};
        m_strip->refresh(kOut2);
        QCOMPARE(typelist(3)->currentIndex(), 3);
        QCOMPARE(m_device->peq[kOut2][3], (PeqBand{0x03, 320, 250, 9}));
        QVERIFY(!slider("q", 3)->isEnabled());
        QCOMPARE(slider("freq", 3)->minimum(), 308);
        QCOMPARE(edit("q", 3)->text(), QStringLiteral("-------"));
    }

    // Typed text applies on Return only; a number is read in the user's
    // locale, then in the C form.
    void typedTextAppliesOnReturnOnly()
    {
        showactive();
        m_strip->refresh(kOut1);
        QLineEdit *e = edit("gain", 0);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("5"));
        edit("freq", 0)->setFocus(); // leaves the edit: nothing happens
        QCOMPARE(e->text(), QStringLiteral("5"));
        QCOMPARE(m_device->peq[kOut1][0].gain, 300);
        typeandenter(e, QStringLiteral("5"));
        QCOMPARE(m_device->peq[kOut1][0].gain, 350);
        QCOMPARE(e->text(), QStringLiteral("5.0"));

        const QLocale saved;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        typeandenter(e, QStringLiteral("-3,5"));
        const int german = m_device->peq[kOut1][0].gain;
        typeandenter(e, QStringLiteral("2.5"));
        const int c = m_device->peq[kOut1][0].gain;
        QLocale::setDefault(saved);
        QCOMPARE(german, 265);
        QCOMPARE(c, 325);
    }

    void bandButtonsSelectOneBand()
    {
        QSignalSpy redraws(m_strip.get(), &Formeqbtns::peqredraw);
        member<QPushButton>("btn1eqbtn", 2)->click();
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(redraws.at(0).at(0).toInt(), 2);
        m_strip->btnschanged(5);
        for (int b = 0; b < Formeqbtns::kBands; ++b)
            QCOMPARE(member<QPushButton>("btn1eqbtn", b)->isChecked(), b == 5);
        m_strip->btnschanged(9); // not a band
        m_strip->btnschangegainvalue(9, 100, 0);
        QVERIFY(member<QPushButton>("btn1eqbtn", 5)->isChecked());
        QCOMPARE(m_device->peq[kOut1], m_device->peq[kOut2]);
    }

    void refreshAsksForAllPointsAndBypassForARepaint()
    {
        QSignalSpy all(m_strip.get(), &Formeqbtns::peqredrawallbtns);
        QSignalSpy bypass(m_strip.get(), &Formeqbtns::peqredrawbypass);
        QSignalSpy one(m_strip.get(), &Formeqbtns::peqredraw);
        m_strip->refresh(kOut1);
        QCOMPARE(all.count(), 1);
        QCOMPARE(one.count(), 0);
        member<QPushButton>("btneqbypass", 3)->click();
        QCOMPARE(bypass.count(), 1);
        QVERIFY(member<QPushButton>("btn1eqbtn", 3)->isChecked());
    }

    // No edit while a busy operation runs.
    void busyRefusesEdits()
    {
        m_strip->refresh(kOut1);
        m_fx->state.holdbusy();
        member<QPushButton>("btneqset0", 0)->click();
        member<QPushButton>("btnupeqgain", 0)->click();
        m_strip->btnschangegainvalue(0, 100, 0);
        m_fx->state.releasebusy();
        QCOMPARE(m_device->peq[kOut1][0], kPlain);
    }

    // After a busy operation the controls come back, except the width
    // controls of a shelf band.
    void busyEndKeepsShelfWidthDisabled()
    {
        m_device->peq[kOut1][2].type = 0x01;
        m_strip->refresh(kOut1);
        QVERIFY(!slider("q", 2)->isEnabled());
        m_fx->state.holdbusy();
        QVERIFY(!slider("gain", 2)->isEnabled());
        QVERIFY(!slider("q", 1)->isEnabled());
        m_fx->state.releasebusy();
        QTRY_VERIFY(slider("gain", 2)->isEnabled());
        QTRY_VERIFY(slider("q", 1)->isEnabled());
        QVERIFY(!slider("q", 2)->isEnabled());
        QVERIFY(!member<QPushButton>("btnupeqq", 2)->isEnabled());
        QVERIFY(member<QPushButton>("btnupeqq", 1)->isEnabled());
    }

    // Embedded in a page, the band batch lives in the page's helper: its
    // hand-overs reach the bands, and the strip's timer ticks them.
    void pageHelperTakesTheBandBatch()
    {
        QWidget page;
        DeviceView view(&page, ViewPeq, RefreshPeq);
        auto *strip = new Formeqbtns(&page);
        strip->findChild<QTimer *>()->stop();
        strip->refresh(kOut1);
        strip->findChild<QSlider *>(QStringLiteral("sldreqgain_2"))->setValue(301);
        strip->useview(view); // what was pending goes out first
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 01 00 ee 00 2d 01 1a 70 445566"}));
        strip->findChild<QSlider *>(QStringLiteral("sldreqgain_2"))->setValue(302);
        QCOMPARE(view.batch(strip->batchindex()).pending(), 1);
        page.show();
        page.hide(); // the page's hand-over on hide
        QCOMPARE(sent().size(), 2);
        QCOMPARE(sent().last(), mavreltest::hex(QByteArray::fromHex(
                                    "112233 18 01 20 08 10 01 00 ee 00 2e 01 1a 71 "
                                    "445566")));
        strip->findChild<QSlider *>(QStringLiteral("sldreqgain_2"))->setValue(303);
        for (int i = 0; i < 5; ++i)
            strip->timetosend();
        QCOMPARE(sent().size(), 3);
    }

    // Each edit goes to the device it was made on, even when another device
    // becomes current before the hand-over.
    void editGoesToItsOwnDevice()
    {
        m_strip->refresh(kOut1);
        slider("gain", 0)->setValue(301);
        DeviceData *other = m_fx->select(kModelTosken, 2);
        other->online = true;
        ticks(5);
        QCOMPARE(sent(), frames({"112233 18 01 20 08 10 00 00 ee 00 2d 01 1a 6f 445566"}));
        QCOMPARE(other->peq[kOut1][0].gain, DeviceData().peq[kOut1][0].gain);
    }
};

MAVREL_TEST_MAIN(TestFormEqbtns)
#include "tst_formeqbtns.moc"
