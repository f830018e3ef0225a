// The channel overview: routing, mute and limit-on clicks (store, widgets and
// the one frame each sends), the layout per model, the lock overlay, the
// value captions and the opening of detail views.
#include "appfixture.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "overview/formmainview.h"
#include "protocol/comctrl.h"
#include "testmain.h"

#include "ui_formmainview.h"
#include <QTimer>

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using mavreltest::hex;

// Each test gets a fresh fixture with MAVREL device ID 1 selected, online and with every gain
// unmuted, plus a new view. The fixture's tap records every frame that a click sends.
class TestFormMainView : public QObject
{
    Q_OBJECT

private:
    // The fixture owns the application state, so m_state and m_device point into it and are valid
    // only while it lives.
    std::unique_ptr<mavreltest::AppFixture> m_fx;
    AppState *m_state = nullptr;
    std::unique_ptr<FormMainView> m_view;
    DeviceData *m_device = nullptr;
    // This returns a reference so tests can clear the captured frames between two clicks.
    QList<QByteArray> &frames() const { return m_fx->frames; }

    // The frames are compared as hex strings, so a failure prints readable bytes. The count and
    // the order of the frames must match too.
    void compareframes(const QList<QByteArray> &expected)
    {
        QStringList got, want;
        for (const QByteArray &f : frames())
            got << hex(f);
        for (const QByteArray &f : expected)
            want << hex(f);
        QCOMPARE(got, want);
    }

    // The colour of one pixel of the routing-line strip as it paints now,
    // over a transparent background.
    QRgb linepixel(int x, int y)
    {
        QImage image(m_view->widgetdrawlines->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        m_view->widgetdrawlines->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image.pixel(x, y);
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::AppFixture>(); // frames reach only the tap
        m_state = &m_fx->state;
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        for (GainRecord &g : m_device->gains) // the factory program starts muted
            g.mute = 0;
        // The view is built after the device is selected and prepared, so its first state comes
        // from this store.
        m_view = std::make_unique<FormMainView>();
    }

    // The view goes first because it may refer to the state that the fixture owns.
    void cleanup()
    {
        m_view.reset();
        m_state = nullptr;
        m_fx.reset();
    }

    void constructionShowsOffAndHidesOverlay()
    {
        for (int o = 0; o < 8; ++o)
            QCOMPARE(m_view->routingcaption(o)->text(), QStringLiteral("Off"));
        QVERIFY(m_view->widgetlockback->isHidden());
    }

    // The output code is 0x10 plus the output index: OUT1 is 10, OUT5 is 14, OUT8 is 17. The
    // routing byte is 8 >> input (A 8, C 2, D 1) when on and 00 when off. The checksum is the sum
    // from the ID byte on, masked with 7f; for A on that is 01+53+02+10+08 = 6e. The caption has
    // the input's letter at its own position among four.
    void routingClick_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QByteArray>("onframe");
        QTest::addColumn<QByteArray>("offframe");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QPoint>("enddot"); // centre of the route's end dot
        QTest::addColumn<QRgb>("colour");
        // 11 22 33, model, ID, 53, N 02, output code, routing byte, checksum, 44 55 66
        QTest::newRow("A to OUT1")
            << 0 << 0 << QByteArray::fromHex("112233 18 01 53 02 10 08 6e 445566")
            << QByteArray::fromHex("112233 18 01 53 02 10 00 66 445566") << QStringLiteral("A   ")
            << QPoint(101, 11) << qRgb(252, 213, 82);
        QTest::newRow("C to OUT5")
            << 2 << 4 << QByteArray::fromHex("112233 18 01 53 02 14 02 6c 445566")
            << QByteArray::fromHex("112233 18 01 53 02 14 00 6a 445566") << QStringLiteral("  C ")
            << QPoint(98, 332) << qRgb(228, 4, 4);
        QTest::newRow("D to OUT8")
            << 3 << 7 << QByteArray::fromHex("112233 18 01 53 02 17 01 6e 445566")
            << QByteArray::fromHex("112233 18 01 53 02 17 00 6d 445566") << QStringLiteral("   D")
            << QPoint(101, 565) << qRgb(79, 100, 205);
    }

    // The first click switches the route on and the second switches it off. Each click is checked
    // in the frame, the store, the caption, the button skin and the painted end dot.
    void routingClick()
    {
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QByteArray, onframe);
        QFETCH(QByteArray, offframe);
        QFETCH(QString, caption);
        QFETCH(QPoint, enddot);
        QFETCH(QRgb, colour);
        // Each input's on-skin file name contains its letter.
        static const char *const skins[4] = {"outbackA", "outbackB", "outbackC", "outbackD"};
        QPushButton *button = m_view->routingbutton(input, output);
        // This confirms that the end-dot pixel does not already have the input's colour before the
        // click.
        QVERIFY(linepixel(enddot.x(), enddot.y()) != colour);

        QTest::mouseClick(button, Qt::LeftButton);
        compareframes({onframe});
        // routing[output] holds a bitmask with A as 8 down to D as 1. routinglines holds the same
        // as one flag per input.
        QCOMPARE(int(m_device->routing[size_t(output)]), 8 >> input);
        QCOMPARE(int(m_device->routinglines[size_t(input)][size_t(output)]), 1);
        QCOMPARE(m_view->routingcaption(output)->text(), caption);
        QVERIFY(button->styleSheet().contains(QLatin1String(skins[input])));
        QCOMPARE(linepixel(enddot.x(), enddot.y()), colour);

        frames().clear();
        QTest::mouseClick(button, Qt::LeftButton);
        compareframes({offframe});
        QCOMPARE(int(m_device->routing[size_t(output)]), 0);
        QCOMPARE(int(m_device->routinglines[size_t(input)][size_t(output)]), 0);
        QCOMPARE(m_view->routingcaption(output)->text(), QStringLiteral("Off"));
        QCOMPARE(button->styleSheet(),
                 QStringLiteral("background-image:none;color: rgb(255, 255, 255);"));
        QVERIFY(linepixel(enddot.x(), enddot.y()) != colour);
    }

    // Two inputs on one output combine their bits: 8 | 2 = 10 gives "A C ". Switching A off leaves
    // 2 and "  C " rather than "Off". Each of the three clicks sends one frame.
    void routingKeepsOtherLetters()
    {
        QTest::mouseClick(m_view->btnoutA_2, Qt::LeftButton);
        QTest::mouseClick(m_view->btnoutC_2, Qt::LeftButton);
        QCOMPARE(m_view->labelout2->text(), QStringLiteral("A C "));
        QCOMPARE(int(m_device->routing[1]), 10);
        QTest::mouseClick(m_view->btnoutA_2, Qt::LeftButton);
        QCOMPARE(m_view->labelout2->text(), QStringLiteral("  C "));
        QCOMPARE(int(m_device->routing[1]), 2);
        QCOMPARE(frames().size(), 3);
    }

    // While offline, a click still changes the store: OUT1's mute is gains[4], after the four
    // inputs. Nothing is sent.
    void offlineEditsSendNothing()
    {
        m_device->online = false;
        QTest::mouseClick(m_view->btnoutA, Qt::LeftButton);
        QTest::mouseClick(m_view->btnoutmute, Qt::LeftButton);
        QTest::mouseClick(m_view->btnlimitinon, Qt::LeftButton);
        QCOMPARE(int(m_device->routing[0]), 8);
        QCOMPARE(int(m_device->gains[4].mute), 1);
        QCOMPARE(int(m_device->limiton[0]), 1);
        QCOMPARE(frames().size(), 0);
    }

    // Columns are whether inputs are linked, IN-A's link mask, and whether IN-C's mute should
    // follow. 0x05 sets bits 0 and 2 (IN-A and IN-C). The mask is ignored when inputslinked is
    // false.
    void muteSendsOnlyTheClickedChannel_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("incmuted");
        QTest::newRow("unlinked") << false << 0x05 << false;
        QTest::newRow("own bit only") << true << 0x01 << false;
        QTest::newRow("linked to IN-C") << true << 0x05 << true;
    }

    // Even when IN-C follows in the store and on screen, only IN-A's frame is sent.
    void muteSendsOnlyTheClickedChannel()
    {
        QFETCH(bool, linked);
        QFETCH(int, mask);
        QFETCH(bool, incmuted);
        m_state->inputslinked = linked;
        m_device->linkmask[0] = std::uint8_t(mask);
        m_device->gains[0].gain = 400;
        m_device->gains[2].mute = 0;
        // This is a marker stylesheet: it survives only if the view does not restyle the button
        // checked together with gains[2].
        m_view->btninmute1_4->setStyleSheet(QStringLiteral("untouched"));

        QTest::mouseClick(m_view->btninmute1, Qt::LeftButton);
        // 50: N 04, IN-A, muted, gain 400 low first; checksum 01+50+04+00+01+90+01 = e7 & 7f
        compareframes({QByteArray::fromHex("112233 18 01 50 04 00 01 90 01 67 445566")});
        QCOMPARE(int(m_device->gains[0].mute), 1);
        QCOMPARE(m_view->btninmute1->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/inputbackmute01.png);"));
        QCOMPARE(int(m_device->gains[2].mute), incmuted ? 1 : 0);
        QCOMPARE(m_view->btninmute1_4->styleSheet(),
                 incmuted
                     ? QStringLiteral("background-image:url(:/buttons/skin/inputbackmute01.png);")
                     : QStringLiteral("untouched"));
    }

    // Another device made current during the click's pause: the click still
    // goes to, and is stored in, the device it was made on.
    void muteGoesToTheDeviceItWasMadeOn()
    {
        m_state->inputslinked = true;
        m_device->linkmask[0] = 0x05; // IN-A with IN-C
        m_device->gains[0].gain = 400;
        // This gives the other device unmuted gains of 300, so that any store change or skin from
        // it would show.
        DeviceData *other = getdevicedata(kModelTosken, 3);
        other->online = true;
        for (GainRecord &g : other->gains)
            g = {0, 300};
        QTimer::singleShot(10, this, [this, other] { m_state->setcurrent(other); });
        QTest::mouseClick(m_view->btninmute1, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 50 04 00 01 90 01 67 445566")});
        QCOMPARE(int(m_device->gains[0].mute), 1);
        QCOMPARE(int(m_device->gains[2].mute), 1);
        // The other device's store is left untouched, including its linked IN-C.
        QCOMPARE(int(other->gains[0].mute), 0);
        QCOMPARE(int(other->gains[2].mute), 0);
        // The skins show the device now current.
        QCOMPARE(m_view->btninmute1->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/inputback-mute.png);"));
    }

    // While a BusyScope lives, the buttons that would send a frame are disabled. A button that
    // only opens a view stays enabled.
    void busyDisablesWhatSendsThenRefreshes()
    {
        {
            const BusyScope busy;
            QVERIFY(!m_view->btninmute1->isEnabled());
            QVERIFY(!m_view->btnoutB_3->isEnabled());
            QVERIFY(!m_view->btnlimiton_8->isEnabled());
            QVERIFY(m_view->btningain1->isEnabled()); // opens a view, sends nothing
            m_device->gains[0].mute = 1;              // what a program read brings
        }
        // QTRY_VERIFY waits through the event loop, because the buttons come back after the scope
        // ends rather than at once. Their skins are then redrawn from the store, which shows the
        // mute set inside the scope without any frame being sent.
        QTRY_VERIFY(m_view->btninmute1->isEnabled());
        QVERIFY(m_view->btnlimiton_8->isEnabled());
        QCOMPARE(m_view->btninmute1->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/inputbackmute01.png);"));
        QVERIFY(frames().isEmpty());
    }

    // OUT3's mute uses channel code 12 and gains[6]. The checksum is 01+50+04+12+01+90+01 = f9,
    // masked with 7f to 79; unmuting gives 78.
    void outputMuteSkins()
    {
        m_device->gains[6].gain = 400;
        QTest::mouseClick(m_view->btnoutmute_3, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 50 04 12 01 90 01 79 445566")});
        QCOMPARE(m_view->btnoutmute_3->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/outbackmute01.png);"));
        frames().clear();
        QTest::mouseClick(m_view->btnoutmute_3, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 50 04 12 00 90 01 78 445566")});
        QCOMPARE(m_view->btnoutmute_3->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/outbackmute.png);"));
    }

    // With outputs linked and OUT1's mask 0x03, OUT2 follows in the store and on its button. Only
    // OUT1's frame (command 52, channel 10, checksum 66 or 65) is sent.
    void limitOnFollowsLinkInStoreOnly()
    {
        m_state->outputslinked = true;
        m_device->linkmask[4] = 0x03;
        QTest::mouseClick(m_view->btnlimitinon, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 52 02 10 01 66 445566")});
        QCOMPARE(int(m_device->limiton[0]), 1);
        QCOMPARE(int(m_device->limiton[1]), 1);
        QVERIFY(m_view->btnlimitinon->isChecked());
        QVERIFY(m_view->btnlimitinon_2->isChecked());

        frames().clear();
        QTest::mouseClick(m_view->btnlimitinon, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 52 02 10 00 65 445566")});
        QCOMPARE(int(m_device->limiton[0]), 0);
        QCOMPARE(int(m_device->limiton[1]), 0);
        QVERIFY(!m_view->btnlimitinon_2->isChecked());
    }

    // OUT8's code is 17, so the checksum is 01+52+02+17+01 = 6d.
    void limitOnOfOut8()
    {
        QTest::mouseClick(m_view->btnlimiton_8, Qt::LeftButton);
        compareframes({QByteArray::fromHex("112233 18 01 52 02 17 01 6d 445566")});
        QCOMPARE(int(m_device->limiton[7]), 1);
    }

    // The GUI types are applied in order: 0 MAVREL, 1 TOSKEN, 2 BRIMOL. The other columns are the
    // visible input and output strips and whether the C and D routing buttons of OUT1 to OUT6 are
    // shown. An unknown type 7 leaves the last layout in place.
    void layoutPerModel_data()
    {
        QTest::addColumn<QList<int>>("guitypes");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<bool>("routecd");
        QTest::newRow("MAVREL") << QList<int>{0} << 4 << 8 << true;
        QTest::newRow("TOSKEN") << QList<int>{1} << 2 << 6 << false;
        QTest::newRow("BRIMOL") << QList<int>{2} << 2 << 4 << false;
        QTest::newRow("TOSKEN after BRIMOL") << QList<int>{2, 1} << 2 << 6 << false;
        QTest::newRow("MAVREL after TOSKEN") << QList<int>{1, 0} << 4 << 8 << true;
        QTest::newRow("unknown keeps TOSKEN") << QList<int>{1, 7} << 2 << 6 << false;
    }

    // Each row also checks that the layout comes from the last known type, not from the first one
    // applied.
    void layoutPerModel()
    {
        QFETCH(QList<int>, guitypes);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(bool, routecd);
        for (int g : guitypes)
            m_view->updatemainview(g);
        QWidget *const instrips[4] = {m_view->widgetintone, m_view->widgetintone_2,
                                      m_view->widgetintone_3, m_view->widgetintone_4};
        QWidget *const outstrips[8] = {
            m_view->widgetout,   m_view->widgetout_2, m_view->widgetout_3, m_view->widgetout_4,
            m_view->widgetout_5, m_view->widgetout_6, m_view->widgetout_7, m_view->widgetout_8};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(instrips[i]->isHidden(), i >= inputs);
        for (int o = 0; o < 8; ++o)
            QCOMPARE(outstrips[o]->isHidden(), o >= outputs);
        for (int o = 0; o < 8; ++o) {
            QVERIFY(!m_view->routingbutton(0, o)->isHidden());
            QVERIFY(!m_view->routingbutton(1, o)->isHidden());
            // C and D of OUT7 and OUT8 go with their strips.
            QCOMPARE(m_view->routingbutton(2, o)->isHidden(), o < 6 && !routecd);
            QCOMPARE(m_view->routingbutton(3, o)->isHidden(), o < 6 && !routecd);
        }
        // Changing the layout sends nothing.
        QCOMPARE(frames().size(), 0);
    }

    // What a refresh shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refreshShowsTheStore()
    {
        m_device->routing = {8, 0, 10, 0, 0, 0, 0, 1};
        m_device->deriveroutinglines();
        m_device->limiton = {1, 0, 2, 0, 0, 0, 0, 1};
        m_device->bypass[5] = 0x01;
        m_view->updatemainview(0);
        QCOMPARE(m_view->labelout1->text(), QStringLiteral("A   "));
        QCOMPARE(m_view->labelout2->text(), QStringLiteral("    "));
        QCOMPARE(m_view->labelout3->text(), QStringLiteral("A C "));
        QCOMPARE(m_view->labelout8->text(), QStringLiteral("   D"));
        QVERIFY(m_view->btnlimitinon->isChecked());
        QVERIFY(!m_view->btnlimitinon_3->isChecked()); // 2 is not "on"
        QVERIFY(m_view->btnlimiton_8->isChecked());
        QCOMPARE(m_view->peqbypass_7->styleSheet(), QStringLiteral("color: rgb(84,84, 84);"));
        QCOMPARE(m_view->peqbypass->styleSheet(), QStringLiteral("color: rgb(152,176, 255);"));
        // The refresh does not rewrite the value 2.
        QCOMPARE(m_device->limiton[2], std::uint8_t(2)); // kept
        // The next switch-off of a single route shows "Off" again.
        QTest::mouseClick(m_view->btnoutA, Qt::LeftButton);
        QCOMPARE(m_view->labelout1->text(), QStringLiteral("Off"));
    }

    // Each lock state from 1 to 4 has its own skin and geometry while the device is online. When
    // offline, or for state 0 or 7, the overlay stays hidden.
    void lockOverlay_data()
    {
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lockstate");
        QTest::addColumn<QString>("style"); // empty: hidden
        QTest::addColumn<QRect>("rect");
        QTest::newRow("1 online") << true << 1
                                  << "background-image:url(:/back/skin/amainlock01.png);"
                                  << QRect(70, 0, 805, 610);
        QTest::newRow("2 online") << true << 2
                                  << "background-image:url(:/back/skin/amainlock02.png);"
                                  << QRect(73, -2, 795, 610);
        QTest::newRow("3 online") << true << 3
                                  << "background-image:url(:/back/skin/alockchange.png);"
                                  << QRect(0, 0, 1014, 700);
        QTest::newRow("4 online") << true << 4 << "background-image:url(:/back/skin/blacklock.png);"
                                  << QRect(0, 0, 1014, 700);
        QTest::newRow("2 offline") << false << 2 << QString() << QRect();
        QTest::newRow("0 online") << true << 0 << QString() << QRect();
        QTest::newRow("7 online") << true << 7 << QString() << QRect();
    }

    // The dialog has 100 push buttons, 12 of which are mute buttons, found by name.
    void lockOverlay()
    {
        QFETCH(bool, online);
        QFETCH(int, lockstate);
        QFETCH(QString, style);
        QFETCH(QRect, rect);
        m_device->online = online;
        m_device->lockstate = std::uint8_t(lockstate);
        m_view->updatemainlock();
        const bool shown = !style.isEmpty();
        QCOMPARE(m_view->widgetlockback->isHidden(), !shown);
        if (shown) {
            QCOMPARE(m_view->widgetlockback->styleSheet(), style);
            QCOMPARE(m_view->widgetlockback->geometry(), rect);
        }
        // What the overlay covers is disabled too; the mute buttons that stick
        // out of the overlay in states 1 and 2 stay usable.
        const bool mutesfree = !shown || lockstate <= 2;
        const auto buttons = m_view->formmaindlg->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 100);
        int mutes = 0;
        for (QPushButton *b : buttons) {
            const bool ismute = b->objectName().contains(QLatin1String("mute"));
            mutes += ismute ? 1 : 0;
            QVERIFY2(b->isEnabled() == (ismute ? mutesfree : !shown), qPrintable(b->objectName()));
        }
        QCOMPARE(mutes, 12);

        // Unlocking gives every button back.
        m_device->lockstate = 0;
        m_view->updatemainlock();
        for (QPushButton *b : buttons)
            QVERIFY(b->isEnabled());
    }

    // Gain captions use one decimal and "dB", delay captions two decimals and "ms". A limit
    // caption shows (threshold - 40) / 2 dB: 41 gives 0.5 and 0 gives -20.0. Mode 0 shows "off"
    // whatever the threshold. The loop also passes -1 and 12, on either side of the channels
    // checked.
    void valueCaptions()
    {
        m_state->gaindb[0] = -3.5f;
        m_state->gaindb[11] = -40.0f;
        m_state->delayms[6] = 12.5f;
        m_state->delayms[1] = 1000.0f;
        m_state->limitthreshold[4] = 41;
        m_device->limiters[4].mode = 1;
        m_state->limitthreshold[5] = 80;
        m_device->limiters[5].mode = 0;
        m_state->limitthreshold[3] = 0;
        m_device->limiters[3].mode = 2;
        for (int c = -1; c <= 12; ++c) {
            m_view->updategainvalues(c);
            m_view->updatedelayvalues(c);
            m_view->updatelimitvalues(c);
        }
        QCOMPARE(m_view->label_gaina->text(), QStringLiteral("-3.5dB"));
        QCOMPARE(m_view->label_gainout8->text(), QStringLiteral("-40.0dB"));
        QCOMPARE(m_view->label_gainb->text(), QStringLiteral("0.0dB"));
        QCOMPARE(m_view->label_delay7->text(), QStringLiteral("12.50ms"));
        QCOMPARE(m_view->label_delay2->text(), QStringLiteral("1000.00ms"));
        QCOMPARE(m_view->label_limit4->text(), QStringLiteral("0.5dB"));
        QCOMPARE(m_view->label_limit5->text(), QStringLiteral("off"));
        QCOMPARE(m_view->label_limit3->text(), QStringLiteral("-20.0dB"));
        m_device->limiters[5].mode = 1;
        m_view->updatelimitvalues(5);
        QCOMPARE(m_view->label_limit5->text(), QStringLiteral("20.0dB"));
    }

    // Columns are the button's object name, the signal it must emit, which request field it sets,
    // and the channel number. Inputs are numbered 1 to 4 and outputs 5 to 12, so OUT3 is 7 and
    // OUT8 is 12.
    void openButtonsRequestTheirChannel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("which"); // 0 gain, 1 delay, 2 peq, 3 limit
        QTest::addColumn<int>("number");
        QTest::newRow("delay OUT3")
            << "btnoutdelay_3" << QByteArray(SIGNAL(updatedelaydlg())) << 1 << 7;
        QTest::newRow("gain IN-A") << "btningain1" << QByteArray(SIGNAL(updategaindlg())) << 0 << 1;
        QTest::newRow("gain OUT8")
            << "btnoutgain2_8" << QByteArray(SIGNAL(updategaindlg())) << 0 << 12;
        QTest::newRow("peq IN-D") << "btneq1_5" << QByteArray(SIGNAL(updateeqdlg())) << 2 << 4;
        QTest::newRow("limit IN-B")
            << "btninlimit_2" << QByteArray(SIGNAL(updatelimitdlg())) << 3 << 2;
        QTest::newRow("limit OUT5")
            << "btnoutlimit_5" << QByteArray(SIGNAL(updatelimitdlg())) << 3 << 9;
    }

    void openButtonsRequestTheirChannel()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, signal);
        QFETCH(int, which);
        QFETCH(int, number);
        // The spy checks that the signal is emitted exactly once; the lambda checks the field's
        // value at the moment of emission.
        QSignalSpy spy(m_view.get(), signal.constData());
        int seen = -1;
        const std::int32_t *fields[4] = {&m_state->gainrequest, &m_state->delayrequest,
                                         &m_state->peqrequest, &m_state->limitrequest};
        // The receiver finds the channel in the application state when the
        // signal arrives.
        QMetaObject::Connection c;
        // The lambda captures by reference, so it is disconnected before the locals it reads go
        // away.
        const auto record = [&] { seen = *fields[which]; };
        switch (which) {
        case 0:
            c = connect(m_view.get(), &FormMainView::updategaindlg, this, record);
            break;
        case 1:
            c = connect(m_view.get(), &FormMainView::updatedelaydlg, this, record);
            break;
        case 2:
            c = connect(m_view.get(), &FormMainView::updateeqdlg, this, record);
            break;
        default:
            c = connect(m_view.get(), &FormMainView::updatelimitdlg, this, record);
            break;
        }
        auto *b = m_view->findChild<QPushButton *>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
        disconnect(c);
        // Opening a view sends no frame.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(seen, number);
        QCOMPARE(*fields[which], number);
        QCOMPARE(frames().size(), 0);
    }

    // The slot is called directly, not through a click. It sets geqrequest to 12 and emits
    // updategeqdlg once.
    void graphicEqOpenIsAPlainOperation()
    {
        QSignalSpy spy(m_view.get(), &FormMainView::updategeqdlg);
        m_view->on_btngeq_12_clicked();
        QCOMPARE(m_state->geqrequest, 12);
        QCOMPARE(spy.count(), 1);
        const QMetaObject *mo = m_view->metaObject();
        QCOMPARE(mo->indexOfMethod("on_btngeq_clicked()"), -1);
        // Finding on_btnoutA_clicked() shows that the meta-object does list the view's slots, so
        // the -1 above means there is no on_btngeq_clicked() slot.
        QVERIFY(mo->indexOfMethod("on_btnoutA_clicked()") >= 0);
    }
};

MAVREL_TEST_MAIN(TestFormMainView)
#include "tst_formmainview.moc"
