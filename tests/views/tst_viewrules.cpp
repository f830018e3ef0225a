// Rules that every device view keeps, as tables over the views of the main
// window (frames reach the frame tap):
// - a refill sends nothing and leaves the store byte for byte as it was;
// - an edit made before a view's refill has shown a newly chosen channel or
//   device sends nothing, or that target's own value changed by the edit,
//   never a value of the channel or device shown before;
// - a locked page keeps every control that its lock covers disabled,
//   whatever refills it, chooses a channel, ends a busy operation or changes
//   the model, and no key pressed on such a control sends anything.
//
// Frames are written by hand: 11 22 33, model, ID, command, N, data,
// checksum = (ID + command + N + data) AND 7f, 44 55 66. Commands: 20 PEQ
// band (channel code, band, type, frequency low, high, gain low, high,
// 40 - width), 21 GEQ band (channel code, band, word low, high), 23
// crossover (channel code, 01 low-pass, slope, frequency low, high), 30
// limiter (channel code, knee, threshold, ratio, attack, release), 50 gain
// (channel code, mute, gain low, high), 51 delay (channel code, low, high,
// switch).

#include "appfixture.h"
#include "testmain.h"

#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"
#include "views/geq/formgeq.h"
#include "views/limiter/formlimit.h"
#include "views/peq/ccurvewidget.h"
#include "views/peq/formeq.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <functional>
#include <memory>

using mavreltest::hex;

namespace
{
constexpr int kOut1 = 4;
constexpr int kOut2 = 5;
constexpr int kOut3 = 6;

QString frame(const QString &text)
{
    return hex(QByteArray::fromHex(text.toLatin1()));
}

// Long enough for every batch to come due and every refill to end.
void settle()
{
    QTest::qWait(400);
}

// The controls a person can reach with the mouse or the keyboard.
bool iscontrol(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

void addcontrols(QList<QWidget *> &out, const QWidget *area)
{
    const auto children = area->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (iscontrol(w))
            out.append(w);
    }
}

// Commands that carry an edit to the processor.
const QList<std::uint8_t> kEditCommands = {0x20, 0x21, 0x22, 0x23, 0x30, 0x50, 0x51, 0x52, 0x53};
// The level-meter poll: no send of the store.
constexpr std::uint8_t kReadLight = 0x56;

// A key pressed and let go on a widget, as the keyboard delivers it (an
// event that a disabled widget does not take goes on to its parents).
void press(QWidget *w, Qt::Key key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(w, &down);
    QApplication::sendEvent(w, &up);
}

enum class Trigger {
    DeviceBeforeRefills, // another device, before any view has refilled
    DeviceInFirstWait,   // another device, in the first wait of the refills
    Channel,             // another channel of the page
};
} // namespace

Q_DECLARE_METATYPE(Trigger)

class TestViewRules : public QObject
{
    Q_OBJECT

    std::unique_ptr<mavreltest::WindowFixture> m_fx;

    MainWindow *window() const { return m_fx->window.get(); }
    QWidget *page(ViewSlot slot) const { return m_fx->state.subwindows[slot]->widget(); }
    template <typename T> T *child(ViewSlot slot, const char *name) const
    {
        return mavreltest::requirechild<T>(page(slot), name);
    }
    void raise(ViewSlot slot) const
    {
        AppState &s = m_fx->state;
        switch (slot) {
        case ViewGain:
            s.raisegainview();
            break;
        case ViewDelay:
            s.raisedelayview();
            break;
        case ViewPeq:
            s.raisepeqview();
            break;
        case ViewGeq:
            s.raisegeqview();
            break;
        case ViewLimit:
            s.raiselimitview();
            break;
        default:
            s.raisemainview();
            break;
        }
    }

    // A registered processor, online, nothing muted or linked.
    DeviceData *device(std::uint8_t model, std::uint8_t id) const
    {
        DeviceData *d = m_fx->registry.getdevicedata(model, id);
        d->online = true;
        for (GainRecord &g : d->gains)
            g = {0, 400};
        for (int c = 0; c < kChannelCount; ++c)
            d->linkmask[size_t(c)] = std::uint8_t(ownlinkbit(c));
        return d;
    }
    // Makes a device current as its button does; every view refills.
    void choose(std::uint8_t model, std::uint8_t id) const
    {
        m_fx->state.askfordevice(model, id);
        window()->startgui();
    }
    QStringList sent(std::uint8_t command) const { return hex(m_fx->framesof(command)); }
    QStringList editsent() const
    {
        QStringList out;
        for (const QByteArray &f : m_fx->frames) {
            if (kEditCommands.contains(mavreltest::commandof(f)))
                out << hex(f);
        }
        return out;
    }

    // --- The locked pages: what their lock covers, listed by hand ---------------

    QList<QWidget *> peqcovered() const
    {
        QList<QWidget *> out;
        for (const char *area : {"widgeteqbtns", "widgetoutaa", "widgeteqgain"})
            addcontrols(out, child<QWidget>(ViewPeq, area));
        out << child<QWidget>(ViewPeq, "btneqbypassall") << window()->formeq()->curve();
        return out;
    }
    QList<QWidget *> limitcovered(std::uint8_t model) const
    {
        static const char *const selects[] = {"limit_btnina",  "limit_btninb",  "limit_btninc",
                                              "limit_btnind",  "limit_btnout1", "limit_btnout2",
                                              "limit_btnout3", "limit_btnout4", "limit_btnout5",
                                              "limit_btnout6", "limit_btnout7", "limit_btnout8"};
        QList<QWidget *> out;
        for (int c = 0; c < kChannelCount; ++c) {
            if (!haschannel(model, c))
                continue;
            const QString row = QStringLiteral("widgetlimit%1").arg(c + 1);
            addcontrols(out, child<QWidget>(ViewLimit, qPrintable(row)));
            out << child<QWidget>(ViewLimit, selects[c])
                << child<QWidget>(ViewLimit,
                                  qPrintable(c == 0 ? QStringLiteral("comboxlimit")
                                                    : QStringLiteral("comboxlimit%1").arg(c + 1)));
        }
        out << child<QWidget>(ViewLimit, "Compwidget");
        return out;
    }
    QList<QWidget *> geqcovered() const
    {
        QList<QWidget *> out;
        for (int k = 0; k < 31; ++k) {
            for (const char *stem : {"slidergeqgain", "btngeqpass", "btngeqset0"})
                out << child<QWidget>(ViewGeq,
                                      qPrintable(mavreltest::familyname(QLatin1String(stem), k)));
        }
        out << child<QWidget>(ViewGeq, "btngeqset0_32") << child<QWidget>(ViewGeq, "btneqbypassxx");
        return out;
    }
    QList<QWidget *> covered(ViewSlot slot, std::uint8_t model) const
    {
        if (slot == ViewPeq)
            return peqcovered();
        if (slot == ViewLimit)
            return limitcovered(model);
        return geqcovered();
    }

    // Every covered control is disabled, and Space and the arrow keys are
    // pressed on each (what they would send is looked for at the end).
    void checklocked(ViewSlot slot, std::uint8_t model, const char *after)
    {
        const QList<QWidget *> controls = covered(slot, model);
        QVERIFY(!controls.isEmpty());
        for (QWidget *w : controls)
            QVERIFY2(!w->isEnabled(),
                     qPrintable(
                         QStringLiteral("%1 after %2").arg(w->objectName(), QLatin1String(after))));
        for (QWidget *w : controls) {
            w->setFocus();
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_Right})
                press(w, key);
        }
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<mavreltest::WindowFixture>(mavreltest::AppFixture::Transport::Tap);
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void cleanup() { m_fx.reset(); }

    // --- A refill only shows ---------------------------------------------------

    // Each view's refill, on stores with what a refill could be tempted to
    // write back (values beyond the ranges, linked channels, a focused linked
    // slider, a link marker left by the user): no frame, the store byte for
    // byte as it was, nothing held back, the guard down.
    void refillStoresAndSendsNothing_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *view :
             {"gain", "delay", "graphic EQ", "limiter", "PEQ page", "PEQ band strip", "overview"})
            QTest::newRow(view) << QString::fromLatin1(view);
    }
    void refillStoresAndSendsNothing()
    {
        QFETCH(QString, view);
        DeviceData *d = device(kModelMavrel, 1);
        for (auto &channel : d->peq)
            channel.fill(PeqBand{0, 238, 300, 14});
        choose(kModelMavrel, 1);
        AppState &s = m_fx->state;
        std::function<void()> refill;

        if (view == QLatin1String("gain")) {
            s.inputslinked = true;
            d->linkmask[0] = d->linkmask[2] = 5;
            for (int c = 0; c < kChannelCount; ++c)
                d->gains[size_t(c)].gain = 10 * c + 5;
            d->gains[2].gain = 600; // beyond the slider's range
            d->gains[5].mute = 1;
            raise(ViewGain);
            child<QSlider>(ViewGain, "vlSliderGain")->setFocus(); // focused and linked
            refill = [this] { window()->formgain()->updategainview(0); };
        } else if (view == QLatin1String("delay")) {
            s.outputslinked = true;
            d->linkmask[kOut1] = d->linkmask[kOut2] = 3;
            for (int c = 0; c < kChannelCount; ++c)
                d->delays[size_t(c)] = {0, std::uint8_t(c + 2), c};
            d->delays[3].high = 0x7fff; // beyond the range
            d->delays[8].switchflag = 0x80;
            raise(ViewDelay);
            child<QSlider>(ViewDelay, "sldrdelaymi_5")->setFocus();
            refill = [this] { window()->formdelay()->updatedelayview(0); };
        } else if (view == QLatin1String("graphic EQ")) {
            s.outputslinked = true;
            d->linkmask[kOut3] = d->linkmask[kOut3 + 1] = 0x0c;
            d->geq[kOut3][0] = 0;
            d->geq[kOut3][1] = 0x8000 | 450;
            d->geq[kOut3][2] = 520; // beyond the fader's range
            d->bypass[kOut3] = 0x11;
            raise(ViewGeq);
            refill = [this] { child<QPushButton>(ViewGeq, "btngeqout3")->click(); };
        } else if (view == QLatin1String("limiter")) {
            d->linkmask[0] = d->linkmask[1] = d->linkmask[2] = 0x07;
            d->linkmask[kOut1] = d->linkmask[11] = 0x81;
            s.inputslinked = s.outputslinked = true;
            d->limiters[0] = {9, 80, 9, 100, 20}; // knee beyond the items
            d->limiters[1] = {7, 0, 0, 1, 1};
            d->limiters[6] = {3, 41, 4, 33, 7};
            d->limiters[11] = {0, 12, 6, 2, 3};
            const auto records = d->limiters;
            raise(ViewLimit);
            // A linked change of OUT1 leaves the link marker at OUT8.
            QSlider *attack = child<QSlider>(ViewLimit, "sldrlimita");
            attack->setFocus();
            attack->setValue(55);
            QCOMPARE(d->limiters[11].attack, std::uint8_t(55));
            settle(); // its frame goes out
            d->limiters = records;
            refill = [this] { window()->formlimit()->updatelimitview(0); };
        } else if (view == QLatin1String("PEQ page")) {
            s.outputslinked = true;
            d->linkmask[kOut1] = d->linkmask[kOut3] = 0x05;
            d->lowpass[0] = {13, 20}; // no slope item, below the high-pass
            d->highpass[0] = {3, 60};
            d->lowpass[2] = {1, 100};
            d->gains[kOut1] = {1, 123};
            d->bypass[kOut1] = 0x1f;
            raise(ViewPeq);
            child<QPushButton>(ViewPeq, "eqbtnout1")->click();
            refill = [this] {
                window()->formeq()->updatepeqview(0);
                window()->formeq()->updateeq();
            };
        } else if (view == QLatin1String("PEQ band strip")) {
            s.outputslinked = true;
            d->linkmask[kOut1] = d->linkmask[kOut3] = 0x05;
            // Out of range, shelves, a phase band, types without an item,
            // bypass bits.
            d->peq[kOut1] = {PeqBand{0x00, 500, 600, 90}, PeqBand{0x81, 300, 100, 1},
                             PeqBand{0x04, 50, 300, 4},   PeqBand{0x05, 238, 300, 14},
                             PeqBand{0x87, 398, 0, 40},   PeqBand{0x0f, 0, 450, 0},
                             PeqBand{0x83, 358, 301, 3}};
            d->phase[kOut1][3] = 77;
            d->peq[kOut3][0] = PeqBand{0x02, 100, 100, 2};
            // The strip shows other values first, so that every slider moves.
            d->peq[kOut2].fill(PeqBand{0x01, 120, 320, 7});
            raise(ViewPeq);
            child<QPushButton>(ViewPeq, "eqbtnout2")->click();
            refill = [this] { child<QPushButton>(ViewPeq, "eqbtnout1")->click(); };
        } else {
            d->routing = {8, 0, 10, 0, 0, 0, 0, 1};
            d->deriveroutinglines();
            d->limiton = {1, 0, 2, 0, 0, 0, 0, 1};
            d->bypass[kOut2] = 0x01;
            d->gains[3].mute = 2;
            refill = [this] {
                QWidget *overview = page(ViewMain);
                QVERIFY(QMetaObject::invokeMethod(overview, "updatemainview", Q_ARG(int, 0)));
                QVERIFY(QMetaObject::invokeMethod(overview, "updatemetubtn"));
            };
        }
        settle();
        m_fx->frames.clear();
        const DeviceData before = *d;

        refill();
        settle();
        QStringList frames;
        for (const QByteArray &f : m_fx->frames) {
            if (mavreltest::commandof(f) != kReadLight)
                frames << hex(f);
        }
        QCOMPARE(frames, QStringList());
        QVERIFY(d->sameparameters(before));
        QVERIFY(d->gains == before.gains);
        QVERIFY(d->delays == before.delays);
        QVERIFY(d->geq == before.geq);
        QVERIFY(d->peq == before.peq);
        QVERIFY(d->phase == before.phase);
        QVERIFY(d->limiters == before.limiters);
        QVERIFY(d->bypass == before.bypass);
        QVERIFY(d->linkmask == before.linkmask);
        QVERIFY(d->highpass == before.highpass);
        QVERIFY(d->lowpass == before.lowpass);
        QVERIFY(d->routing == before.routing);
        QVERIFY(d->routinglines == before.routinglines);
        QVERIFY(d->limiton == before.limiton);
        QCOMPARE(s.heldbackcount(), 0);
        for (int g = 0; g < RefreshGuardCount; ++g)
            QVERIFY(!s.refreshing(RefreshGuard(g)));
    }

    // --- An edit starts from its own target's values ---------------------------

    // MAVREL 1 is shown, then MAVREL 2 is chosen (or another channel of
    // MAVREL 1). The edit is made before the view's refill has shown the new
    // target: either it is refused, or it changes the new target's own value.
    // `good` is that value changed by the edit, `bad` the value shown before
    // changed by it. Where the control already shows the new target, the
    // edit must go out.
    void editBeforeTheRefillShowsTheTarget_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("control");
        QTest::addColumn<Trigger>("trigger");
        QTest::addColumn<QString>("good");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<bool>("mustsend");

        const auto before = Trigger::DeviceBeforeRefills;
        const auto wait = Trigger::DeviceInFirstWait;
        const auto channel = Trigger::Channel;
        // OUT1's gain: 300 on MAVREL 1, 200 on MAVREL 2.
        QTest::newRow("gain step, device, before any refill")
            << int(ViewGain) << "btnup_5" << before << "112233 18 02 50 04 10 00 c9 00 2f 445566"
            << "112233 18 02 50 04 10 00 2d 01 14 445566" << false;
        // The gain view refills first: in the first wait it shows MAVREL 2.
        QTest::newRow("gain step, device, in the gain view's own wait")
            << int(ViewGain) << "btnup_5" << wait << "112233 18 02 50 04 10 00 c9 00 2f 445566"
            << "112233 18 02 50 04 10 00 2d 01 14 445566" << true;
        // OUT1's delay: 100 (switched off) on MAVREL 1, 50 (on) on MAVREL 2.
        QTest::newRow("delay step, device") << int(ViewDelay) << "btndelaymiup_5" << wait
                                            << "112233 18 02 51 04 10 33 00 00 1a 445566"
                                            << "112233 18 02 51 04 10 65 00 00 4c 445566" << false;
        QTest::newRow("delay switch, device")
            << int(ViewDelay) << "delayswitch01" << wait
            << "112233 18 02 51 04 10 32 00 80 19 445566"
            << "112233 18 02 51 04 10 32 00 00 19 445566" << false;
        // OUT1's limiter: attack 70 on MAVREL 1, 20 on MAVREL 2.
        QTest::newRow("limiter attack step, device")
            << int(ViewLimit) << "btndelaymioutup_5" << wait
            << "112233 18 02 30 06 10 01 28 02 15 05 0d 445566"
            << "112233 18 02 30 06 10 01 28 02 47 05 3f 445566" << false;
        QTest::newRow("limiter attack step, device, before any refill")
            << int(ViewLimit) << "btndelaymioutup_5" << before
            << "112233 18 02 30 06 10 01 28 02 15 05 0d 445566"
            << "112233 18 02 30 06 10 01 28 02 47 05 3f 445566" << false;
        // IN-A's first GEQ band: 350 on MAVREL 1, 250 on MAVREL 2.
        QTest::newRow("graphic EQ band bypass, device")
            << int(ViewGeq) << "btngeqpass" << wait << "112233 18 02 21 04 00 00 fa 80 21 445566"
            << "112233 18 02 21 04 00 00 5e 81 06 445566" << false;
        // OUT1's first PEQ band: width 5, bypassed on MAVREL 1; width 30 on
        // MAVREL 2. OUT1's low-pass: 263 and 300. OUT1's gain as above.
        QTest::newRow("PEQ width step, device")
            << int(ViewPeq) << "btnupeqq" << wait
            << "112233 18 02 20 08 10 00 00 ee 00 2c 01 09 5e 445566"
            << "112233 18 02 20 08 10 00 00 ee 00 2c 01 22 77 445566" << false;
        QTest::newRow("PEQ band bypass, device")
            << int(ViewPeq) << "btneqbypass" << wait
            << "112233 18 02 20 08 10 00 80 ee 00 2c 01 0a 5f 445566"
            << "112233 18 02 20 08 10 00 00 ee 00 2c 01 0a 5f 445566" << false;
        QTest::newRow("PEQ cut-off step, device")
            << int(ViewPeq) << "btnupeqfreqlow" << wait
            << "112233 18 02 23 05 10 01 06 2d 01 6f 445566"
            << "112233 18 02 23 05 10 01 06 08 01 4a 445566" << false;
        QTest::newRow("PEQ gain step, device")
            << int(ViewPeq) << "eqbtnup" << wait << "112233 18 02 50 04 10 00 c9 00 2f 445566"
            << "112233 18 02 50 04 10 00 2d 01 14 445566" << false;
        // MAVREL 1 from OUT1 to OUT2: width 5 (bypassed) and 30, low-pass
        // 263 and 300, gain 300 and 200; the edit lands in the band strip's
        // wait, before the widths, bypass keys, crossover and gain are shown.
        QTest::newRow("PEQ width step, channel")
            << int(ViewPeq) << "btnupeqq" << channel
            << "112233 18 01 20 08 11 00 00 ee 00 2c 01 09 5e 445566"
            << "112233 18 01 20 08 11 00 00 ee 00 2c 01 22 77 445566" << false;
        QTest::newRow("PEQ band bypass, channel")
            << int(ViewPeq) << "btneqbypass" << channel
            << "112233 18 01 20 08 11 00 80 ee 00 2c 01 0a 5f 445566"
            << "112233 18 01 20 08 11 00 00 ee 00 2c 01 0a 5f 445566" << false;
        QTest::newRow("PEQ cut-off step, channel")
            << int(ViewPeq) << "btnupeqfreqlow" << channel
            << "112233 18 01 23 05 11 01 06 2d 01 6f 445566"
            << "112233 18 01 23 05 11 01 06 08 01 4a 445566" << false;
        QTest::newRow("PEQ gain step, channel")
            << int(ViewPeq) << "eqbtnup" << channel << "112233 18 01 50 04 11 00 c9 00 2f 445566"
            << "112233 18 01 50 04 11 00 2d 01 14 445566" << false;
        // MAVREL 1 from IN-A (350) to IN-B (250): the page shows IN-B before
        // its wait, so the edit counts.
        QTest::newRow("graphic EQ band bypass, channel")
            << int(ViewGeq) << "btngeqpass" << channel << "112233 18 01 21 04 01 00 fa 80 21 445566"
            << "112233 18 01 21 04 01 00 5e 81 06 445566" << true;
    }
    void editBeforeTheRefillShowsTheTarget()
    {
        QFETCH(int, view);
        QFETCH(QString, control);
        QFETCH(Trigger, trigger);
        QFETCH(QString, good);
        QFETCH(QString, bad);
        QFETCH(bool, mustsend);
        const ViewSlot slot = ViewSlot(view);

        DeviceData *a = device(kModelMavrel, 1);
        DeviceData *b = device(kModelMavrel, 2);
        for (DeviceData *d : {a, b}) {
            for (auto &channel : d->peq)
                channel.fill(PeqBand{0, 238, 300, 10});
            for (auto &channel : d->geq)
                channel.fill(300);
            d->limiters.fill(LimiterRecord{1, 40, 2, 70, 5});
            d->highpass.fill(FilterRecord{3, 60});
            d->lowpass.fill(FilterRecord{6, 263});
        }
        a->gains[kOut1].gain = 300;
        a->gains[kOut2].gain = 200;
        b->gains[kOut1].gain = 200;
        a->delays[kOut1] = {0x80, 100, 0};
        b->delays[kOut1] = {0, 50, 0};
        b->limiters[kOut1].attack = 20;
        a->geq[0][0] = 350;
        a->geq[1][0] = 250;
        b->geq[0][0] = 250;
        a->peq[kOut1][0] = PeqBand{0x80, 238, 300, 5};
        a->peq[kOut2][0] = PeqBand{0, 238, 300, 30};
        b->peq[kOut1][0] = PeqBand{0, 238, 300, 30};
        a->lowpass[kOut2 - kInputCount] = {6, 300};
        b->lowpass[0] = {6, 300};

        choose(kModelMavrel, 1);
        raise(slot);
        if (slot == ViewPeq)
            child<QPushButton>(ViewPeq, "eqbtnout1")->click();
        m_fx->frames.clear();

        QAbstractButton *button = child<QAbstractButton>(slot, qPrintable(control));
        bool edited = false;
        const auto edit = [&] {
            button->click();
            edited = true;
        };
        if (trigger == Trigger::DeviceBeforeRefills) {
            // Right after the overview's refill; no detail view has refilled.
            QMetaObject::Connection hook;
            hook = connect(window(), &MainWindow::updatemainview, this, [&] {
                disconnect(hook);
                QCOMPARE(m_fx->state.curdevice, b);
                edit();
            });
            choose(kModelMavrel, 2);
        } else if (trigger == Trigger::DeviceInFirstWait) {
            QTimer::singleShot(0, this, [&] {
                QCOMPARE(m_fx->state.curdevice, b);
                edit();
            });
            choose(kModelMavrel, 2);
        } else {
            QTimer::singleShot(0, this, edit);
            child<QPushButton>(slot, slot == ViewPeq ? "eqbtnout2" : "btngeqinb")->click();
        }
        QVERIFY(edited);
        settle();

        const QString want = frame(good);
        const QString never = frame(bad);
        const QStringList out = sent(mavreltest::commandof(QByteArray::fromHex(good.toLatin1())));
        QVERIFY2(!out.contains(never), qPrintable(out.join(QLatin1Char('\n'))));
        for (const QString &f : out)
            QCOMPARE(f, want);
        if (mustsend)
            QCOMPARE(out, QStringList{want});
    }

    // OUT1 is chosen, then OUT2 while the band strip waits in OUT1's refill:
    // the strip ends showing OUT2's own widths and bypass keys, and edits
    // them from there.
    void nestedChannelChoiceShowsAndEditsTheLastChannel()
    {
        DeviceData *d = device(kModelMavrel, 1);
        // OUT1: width 5, every other band bypassed. OUT2: other widths and
        // other bands bypassed.
        const std::uint8_t out2widths[] = {30, 12, 20, 25, 8, 17, 3};
        const std::uint8_t out2types[] = {0x00, 0x00, 0x80, 0x80, 0x00, 0x00, 0x80};
        for (size_t k = 0; k < size_t(kPeqBandCount); ++k) {
            d->peq[kOut1][k] = PeqBand{std::uint8_t(k % 2 ? 0x80 : 0x00), 238, 300, 5};
            d->peq[kOut2][k] = PeqBand{out2types[k], 238, 300, out2widths[k]};
        }
        choose(kModelMavrel, 1);
        settle();
        raise(ViewPeq);
        FormEq *eq = window()->formeq();
        bool nested = false;
        QTimer::singleShot(0, this, [&] {
            QCOMPARE(eq->currentchannel(), kOut1);
            child<QPushButton>(ViewPeq, "eqbtnout2")->click();
            nested = true;
        });
        child<QPushButton>(ViewPeq, "eqbtnout1")->click();
        QVERIFY(nested);
        settle();
        m_fx->frames.clear();

        QCOMPARE(eq->currentchannel(), kOut2);
        QVERIFY(child<QPushButton>(ViewPeq, "eqbtnout2")->isChecked());
        for (int k = 0; k < kPeqBandCount; ++k) {
            const PeqBand &band = d->peq[kOut2][size_t(k)];
            const QString q = mavreltest::familyname(QStringLiteral("sldreqq"), k);
            const QString bypass = mavreltest::familyname(QStringLiteral("btneqbypass"), k);
            QCOMPARE(child<QSlider>(ViewPeq, qPrintable(q))->value(), int(band.q));
            QCOMPARE(child<QPushButton>(ViewPeq, qPrintable(bypass))->isChecked(),
                     (band.type & 0x80) != 0);
            QVERIFY(child<QSlider>(ViewPeq, qPrintable(q))->isEnabled());
        }

        // Width 30 of OUT2's first band up by one, then OUT2's second band
        // (width 12, not bypassed) bypassed.
        child<QPushButton>(ViewPeq, "btnupeqq")->click();
        QCOMPARE(int(d->peq[kOut2][0].q), 31);
        QCOMPARE(int(d->peq[kOut1][0].q), 5);
        child<QPushButton>(ViewPeq, "btneqbypass_2")->click();
        QCOMPARE(int(d->peq[kOut2][1].type), 0x80);
        QCOMPARE(int(d->peq[kOut1][1].type), 0x80); // as it was
        settle();
        QCOMPARE(sent(0x20),
                 (QStringList{frame("112233 18 01 20 08 11 00 00 ee 00 2c 01 09 5e 445566"),
                              frame("112233 18 01 20 08 11 01 80 ee 00 2c 01 1c 72 445566")}));
    }

    // --- The lock holds ---------------------------------------------------------

    void lockedPageKeepsItsControlsDisabled_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("lock");
        const std::pair<const char *, ViewSlot> views[] = {
            {"PEQ", ViewPeq}, {"limiter", ViewLimit}, {"graphic EQ", ViewGeq}};
        const std::pair<const char *, std::uint8_t> models[] = {
            {"MAVREL", kModelMavrel}, {"TOSKEN", kModelTosken}, {"BRIMOL", kModelBrimol}};
        for (const auto &[viewname, slot] : views) {
            for (const auto &[modelname, model] : models) {
                // "Change Only" and "Change&Mute" lock the pages alike.
                const int lock = model == kModelTosken ? 3 : 1;
                QTest::addRow("%s, %s, lock %d", viewname, modelname, lock)
                    << int(slot) << int(model) << lock;
            }
        }
    }
    void lockedPageKeepsItsControlsDisabled()
    {
        QFETCH(int, view);
        QFETCH(int, model);
        QFETCH(int, lock);
        const ViewSlot slot = ViewSlot(view);
        const std::uint8_t first = std::uint8_t(model);
        const std::uint8_t other = first == kModelMavrel   ? kModelTosken
                                   : first == kModelTosken ? kModelBrimol
                                                           : kModelMavrel;
        for (std::uint8_t m : {first, other}) {
            DeviceData *d = device(m, 1);
            d->lockstate = std::uint8_t(lock);
            // Shelves on every channel: a later PEQ makes the width controls
            // come back.
            for (auto &channel : d->peq)
                channel.fill(PeqBand{0x01, 118, 300, 1});
        }
        DeviceData *d = finddevicedata(first, 1);
        choose(first, 1);
        raise(slot);
        m_fx->frames.clear();
        checklocked(slot, first, "the first refill");

        // A refill in which a band of the channel shown turns from a shelf
        // into a PEQ (and other values change).
        const int shown = slot == ViewPeq   ? window()->formeq()->currentchannel()
                          : slot == ViewGeq ? window()->formgeq()->currentchannel()
                                            : window()->formlimit()->current();
        d->peq[size_t(shown)][2] = PeqBand{0x00, 238, 310, 14};
        d->geq[size_t(shown)][4] = 320;
        d->limiters[size_t(shown)].mode = 2;
        choose(first, 1);
        checklocked(slot, first, "a refill with a type change");

        // Another channel.
        if (slot == ViewPeq) {
            child<QPushButton>(ViewPeq, "eqbtninb")->click();
        } else if (slot == ViewGeq) {
            child<QPushButton>(ViewGeq, "btngeqinb")->click();
        } else {
            m_fx->state.limitrequest = 2;
            window()->formlimit()->updatelimit();
        }
        checklocked(slot, first, "a channel choice");

        // A busy operation ends: the page refills.
        {
            const BusyScope busy;
            QTest::qWait(50);
        }
        settle();
        checklocked(slot, first, "a busy end");

        // Another model, locked as well.
        choose(other, 1);
        raise(slot);
        checklocked(slot, other, "a model change");

        // No key reached anything that sends.
        settle();
        QCOMPARE(editsent(), QStringList());
        // What the lock leaves uncovered stays usable.
        if (slot == ViewPeq)
            QVERIFY(child<QPushButton>(ViewPeq, "eqbtnina")->isEnabled());
        if (slot == ViewGeq)
            QVERIFY(child<QPushButton>(ViewGeq, "btngeqina")->isEnabled());
    }
};

// Runs as 4 CTest tests side by side, one for each test function.
MAVREL_TEST_SHARDS(4)
MAVREL_TEST_MAIN(TestViewRules)
#include "tst_viewrules.moc"
