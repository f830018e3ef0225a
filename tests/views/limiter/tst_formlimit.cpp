// The limiter page: layouts of the three models and MAVREL's two pages, the
// refill, every control family on one channel with the frame that reaches
// the processor, linked channels, knee selectors, typed entry and the lock.
// Frames are caught at the protocol object's frame tap and compared with
// frames written by hand: 11 22 33, model, ID, 30, 06, channel code, knee,
// threshold, ratio, attack, release, checksum (ID + 30 + 06 + the data bytes,
// AND 7f), 44 55 66.

#include "device/models.h"
#include "views/limiter/compressorcur.h"
#include "views/limiter/formlimit.h"

#include "appfixture.h"
#include "testmain.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

using mavreltest::AppFixture;
using mavreltest::hex;

namespace
{
// Drives the limiter page with a fixture that catches each outgoing frame. The tests check each
// model's widget layout, how a refill redraws the displays, and how each control family writes a
// channel's record and sends it on the next fifth tick of the page's send timer. They also cover
// how linked channels spread a change and which member is sent, how typed text is parsed, and how
// the lock overlay disables the controls. Most tests go through the same steps: init builds the
// page against an online MAVREL device, layout() makes a model current and clears the caught
// frames, the test acts on named child widgets, then it settles the timer and compares sent() with
// frames written by hand. The two end-to-end tests first drop that fixture and use a whole window
// or a simulated port instead.
constexpr std::uint8_t kLimiter = 0x30;

// Object names by value (attack, release, ratio, threshold) and channel.
const char *const kSliders[4][12] = {
    {"sldrlimitina", "sldrlimitina1", "sldrlimitina2", "sldrlimitina3", "sldrlimita", "sldrlimita1",
     "sldrlimita2", "sldrlimita3", "sldrlimita4", "sldrlimita5", "sldrlimita6", "sldrlimita7"},
    {"sldrlimitinb", "sldrlimitinb1", "sldrlimitinb2", "sldrlimitinb3", "sldrlimitb", "sldrlimitb1",
     "sldrlimitb2", "sldrlimitb3", "sldrlimitb4", "sldrlimitb5", "sldrlimitb6", "sldrlimitb7"},
    {"sldrlimitinc", "sldrlimitinc1", "sldrlimitinc2", "sldrlimitinc3", "sldrlimitc", "sldrlimitc1",
     "sldrlimitc2", "sldrlimitc3", "sldrlimitc4", "sldrlimitc5", "sldrlimitc6", "sldrlimitc7"},
    {"sldrlimitind", "sldrlimitind_2", "sldrlimitind_3", "sldrlimitind_4", "sldrlimitd",
     "sldrlimitd_2", "sldrlimitd_3", "sldrlimitd_4", "sldrlimitd_5", "sldrlimitd_6", "sldrlimitd_7",
     "sldrlimitd_8"}};
// Indices 0-3 are the inputs (IN-A first) and 4-11 are OUT1 to OUT8. The same channel index picks
// a column of kSliders, a knee box, a row widget and a record in limiters.
const char *const kSelects[12] = {"limit_btnina",  "limit_btninb",  "limit_btninc",
                                  "limit_btnind",  "limit_btnout1", "limit_btnout2",
                                  "limit_btnout3", "limit_btnout4", "limit_btnout5",
                                  "limit_btnout6", "limit_btnout7", "limit_btnout8"};

// Channel 0's selector has no suffix and every other channel carries c + 1, so OUT3 (channel 6) is
// comboxlimit7.
QString knee(int c)
{
    return c == 0 ? QStringLiteral("comboxlimit") : QStringLiteral("comboxlimit%1").arg(c + 1);
}
// Unlike the knee boxes, every row carries channel + 1, so IN-A's row is widgetlimit1.
QString row(int c)
{
    return QStringLiteral("widgetlimit%1").arg(c + 1);
}

// Strips the spaces that group the bytes for reading, then converts the hex, so "112233 18" gives
// the bytes 11 22 33 18.
QByteArray frame(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Fields are given in the order the frame carries them after the channel code: knee mode,
// threshold, ratio, attack, release.
LimiterRecord record(int mode, int threshold, int ratio, int attack, int release)
{
    LimiterRecord r;
    r.mode = std::uint8_t(mode);
    r.threshold = std::uint8_t(threshold);
    r.ratio = std::uint8_t(ratio);
    r.attack = std::uint8_t(attack);
    r.release = std::uint8_t(release);
    return r;
}

// Delivered synchronously with sendEvent. button is the button that changed and held is the set
// still pressed after the event, so a move passes NoButton with LeftButton held. The global
// position is mapped from the local one.
void sendmouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}
} // namespace

// Lets LimiterRecord be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LimiterRecord)

class TestFormLimit : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fx;
    // Only the simulated-port test fills this. cleanup resets it after the page.
    std::unique_ptr<mavreltest::SimPort> m_port;
    std::unique_ptr<FormLimit> m_page;
    // Points into the selected device's data. layout() and the port test reassign it because
    // selecting a model or rebuilding the fixture gives another object.
    DeviceData *m_device = nullptr;

    // A missing name aborts the whole run with qFatal instead of failing one check, since every
    // later step would use a null widget.
    template <typename T> T *child(const QString &name) const
    {
        T *w = m_page->findChild<T *>(name);
        if (!w)
            qFatal("missing child %s", qPrintable(name));
        return w;
    }
    template <typename T> T *child(const char *name) const
    {
        return child<T>(QString::fromLatin1(name));
    }
    // value picks kSliders' row (0 attack, 1 release, 2 ratio, 3 threshold) and c the channel.
    QSlider *slider(int value, int c) const { return child<QSlider>(kSliders[value][c]); }
    QPushButton *selectbutton(int c) const { return child<QPushButton>(kSelects[c]); }
    QComboBox *kneebox(int c) const { return child<QComboBox>(knee(c)); }
    // Five ticks of the send timer and some room.
    void settle() { mavreltest::settlebatches(m_page.get()); }

    // Writes one record into every channel of the current device. Tests call it before the page is
    // built or refilled.
    void fill(const LimiterRecord &r)
    {
        for (LimiterRecord &l : m_device->limiters)
            l = r;
    }
    // A device becomes current as the main window lays the views out.
    void layout(std::uint8_t model)
    {
        // Selects unit 1 of the model, which can be a different DeviceData than before, so the
        // pointer is refreshed.
        m_device = m_fx->select(model, 1);
        m_device->online = true;
        // Lays the page out for the model's type and refills every display from the records.
        m_page->updatelimitview(guitypeof(model));
        settle();
        // Clearing after the settle leaves only the frames the test's own actions cause.
        m_fx->frames.clear();
    }
    // Focus and key clicks reach widgets only in a shown, active window. A QVERIFY failure here
    // returns from this helper only: the test is marked failed but the caller goes on.
    void showactive()
    {
        m_page->show();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    }
    // Only frames with the limiter command byte, turned into hex strings so that a mismatch prints
    // readably.
    QStringList sent() const { return hex(m_fx->framesof(kLimiter)); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        m_fx = std::make_unique<AppFixture>();
        m_device = m_fx->select(kModelMavrel, 1);
        m_device->online = true;
        // Every channel starts at knee 1, threshold 40 (0 dBu), ratio 2, attack 10, release 5. The
        // hand-written frames below are built on these bytes.
        fill(record(1, 40, 2, 10, 5));
        m_page = std::make_unique<FormLimit>();
    }
    void cleanup()
    {
        // The page goes first, while the port and fixture it was built against still exist.
        m_page.reset();
        m_port.reset();
        m_fx.reset();
        // Undoes the German default set by the locale test, so later tests parse in the C locale.
        QLocale::setDefault(QLocale::c());
    }

    // --- Construction and layouts ---------------------------------------------

    void constructionShowsTheOutputPageAndRunsNoSlot()
    {
        // Building the page sends nothing, so no slot that stores or sends runs while the widgets
        // are set up.
        QVERIFY(m_fx->frames.isEmpty());
        // The slider maxima bound the raw bytes: attack 100, release 20, ratio 9, threshold 80.
        // The typed-entry clamps below stop at the same values.
        QCOMPARE(slider(0, 4)->maximum(), 100);
        QCOMPARE(slider(1, 4)->maximum(), 20);
        QCOMPARE(slider(2, 4)->maximum(), 9);
        QCOMPARE(slider(3, 4)->maximum(), 80);
        QCOMPARE(slider(0, 0)->minimum(), 1);
        for (int c = 0; c < 12; ++c) {
            // Input selectors start hidden because the output page comes first.
            QCOMPARE(selectbutton(c)->isHidden(), c < 4);
            QVERIFY(!selectbutton(c)->isChecked());
            QCOMPARE(kneebox(c)->currentIndex(), 0);
        }
        // The first two knee boxes have different item text, so each one is checked on its own.
        QCOMPARE(kneebox(0)->itemText(1), QStringLiteral("H_KN"));
        QCOMPARE(kneebox(1)->itemText(1), QStringLiteral("H-KN"));
        QVERIFY(child<QPushButton>("btnout58")->isChecked());
        QVERIFY(child<QWidget>("widgetlimitlockback")->isHidden());
        QVERIFY(child<QWidget>("labelfenge")->isHidden());
        // A curve maximum of 20 matches raw 80, which the refill test shows as 20.0dBu.
        QCOMPARE(child<CompressorCur>("Compwidget")->thresholdmaximum(), 20.0f);
        QVERIFY(child<CompressorCur>("Compwidget")->ratiohandle());
        QVERIFY(!child<QLineEdit>("Editdelayfe_5")->isEnabled());
    }

    void mavrelPagesAndOverviewRequest()
    {
        layout(kModelMavrel);
        // The output page selects the output selected last (OUT1 at first).
        QCOMPARE(m_page->current(), 4);
        QVERIFY(selectbutton(4)->isChecked());
        // MAVREL's two-column layout puts rows at x 421, and each selector at x 351 with its knee
        // box 32 px below it (481, then 513).
        QCOMPARE(child<QWidget>(row(9))->geometry(), QRect(421, 358, 500, 63));
        QCOMPARE(selectbutton(11)->geometry(), QRect(351, 481, 57, 29));
        QCOMPARE(kneebox(11)->geometry(), QRect(351, 513, 59, 21));
        QVERIFY(!child<QPushButton>("btnout58")->isHidden());

        // IN-C chosen on the overview: the input page with IN-C.
        m_fx->state.limitrequest = 3;
        // limitrequest is channel + 1, so 3 names IN-C (channel 2). updatelimit turns to the input
        // page and selects that channel.
        m_page->updatelimit();
        QCOMPARE(m_page->current(), 2);
        QVERIFY(selectbutton(2)->isChecked());
        QVERIFY(child<QPushButton>("btnout14")->isChecked());
        QVERIFY(!child<QPushButton>("btnout58")->isChecked());
        QVERIFY(selectbutton(11)->isHidden());
        // On the input page, IN-C's row moves up to y 174.
        QCOMPARE(child<QWidget>(row(2))->geometry(), QRect(421, 174, 500, 63));

        // OUT3 chosen: the output page with OUT3.
        m_fx->state.limitrequest = 7;
        m_page->updatelimit();
        QCOMPARE(m_page->current(), 6);
        QVERIFY(selectbutton(6)->isChecked());
        QVERIFY(selectbutton(2)->isHidden());

        // A new layout returns to the output page and its last output.
        child<QPushButton>("btnout14")->click();
        // Showing the input page makes IN-C current again. A fresh layout must still return to
        // OUT3, the output remembered from the request.
        QCOMPARE(m_page->current(), 2);
        m_page->updatelimitview(0);
        QCOMPARE(m_page->current(), 6);
        QVERIFY(child<QPushButton>("btnout58")->isChecked());
        // Page switches and selections send nothing.
        QVERIFY(m_fx->frames.isEmpty());
    }

    void singleColumnModels_data()
    {
        // rowys is listed, not computed, because the steps are mostly 61 px with one 62 between
        // the third and fourth rows.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QList<int>>("rowys");
        QTest::newRow("TOSKEN") << int(kModelTosken) << 6
                                << QList<int>{194, 255, 316, 378, 439, 500};
        QTest::newRow("BRIMOL") << int(kModelBrimol) << 4 << QList<int>{194, 255, 316, 378};
    }
    void singleColumnModels()
    {
        QFETCH(int, model);
        QFETCH(int, outputs);
        QFETCH(QList<int>, rowys);
        // OUT8 selected on MAVREL: a channel the new model lacks.
        layout(kModelMavrel);
        // OUT8 exists on MAVREL only. It is made current first so the fallback on the smaller
        // model can be seen.
        selectbutton(11)->click();
        QCOMPARE(m_page->current(), 11);
        layout(std::uint8_t(model));

        QVERIFY(child<QPushButton>("btnout14")->isHidden());
        QVERIFY(child<QPushButton>("btnout58")->isHidden());
        QCOMPARE(child<QWidget>("labelfenge")->geometry(), QRect(351, 180, 563, 10));
        QVERIFY(!child<QWidget>("labelfenge")->isHidden());
        for (int c = 0; c < 12; ++c) {
            // Single-column models show only IN-A, IN-B and their own outputs. For TOSKEN these
            // are channels 0, 1 and 4 to 9.
            const bool shown = c < 2 || (c >= 4 && c < 4 + outputs);
            QCOMPARE(selectbutton(c)->isHidden(), !shown);
            QCOMPARE(child<QWidget>(row(c))->isHidden(), !shown);
        }
        QCOMPARE(child<QWidget>(row(1))->geometry(), QRect(421, 113, 500, 63));
        for (int k = 0; k < outputs; ++k) {
            // Selectors step 61 px per output (OUT1 at y 196, OUT2 at 257), and each knee box sits
            // 32 px below its selector.
            QCOMPARE(selectbutton(4 + k)->geometry(), QRect(351, 196 + 61 * k, 57, 29));
            QCOMPARE(kneebox(4 + k)->geometry(), QRect(351, 228 + 61 * k, 59, 21));
            QCOMPARE(child<QWidget>(row(4 + k))->geometry(), QRect(421, rowys[k], 500, 63));
        }
        // IN-A instead of the missing channel, and edits go to present channels.
        QCOMPARE(m_page->current(), 0);
        QVERIFY(selectbutton(0)->isChecked());
        // The overview's request for a missing channel does not make it current.
        m_fx->state.limitrequest = 12;
        // 12 requests OUT8, which these models lack, so IN-A stays current.
        m_page->updatelimit();
        QCOMPARE(m_page->current(), 0);

        // Back on MAVREL the page buttons return and the separator goes.
        layout(kModelMavrel);
        QVERIFY(!child<QPushButton>("btnout14")->isHidden());
        QVERIFY(child<QWidget>("labelfenge")->isHidden());
    }

    // --- Refill -----------------------------------------------------------------

    // What a refill shows. That it stores and sends nothing is a rule of
    // every view (tests/views/tst_viewrules.cpp).
    void refillDrawsEveryDisplay()
    {
        // Knee bytes beyond the items, linked channels, a marker and the
        // focus on a slider.
        m_device->linkmask[0] = m_device->linkmask[1] = m_device->linkmask[2] = 0x07;
        // 0x81 in OUT1 and OUT8 links the two, so a step on OUT1 also writes OUT8, the group's
        // highest member.
        m_device->linkmask[4] = m_device->linkmask[11] = 0x81;
        // Knee bytes 9 and 7 lie beyond the selector's items. IN-A also holds the top value of
        // every range.
        m_device->limiters[0] = record(9, 80, 9, 100, 20);
        m_device->limiters[1] = record(7, 0, 0, 1, 1);
        m_device->limiters[6] = record(3, 41, 4, 33, 7);
        m_device->limiters[11] = record(0, 12, 6, 2, 3);
        // The linked change below writes into the records. The copy lets the test restore the
        // hand-set values while OUT8 stays current.
        const auto before = m_device->limiters;
        layout(kModelMavrel);
        showactive();
        slider(0, 4)->setFocus();
        slider(0, 4)->setValue(55); // OUT1 starts a linked change: marker OUT8
        settle();
        // The link carried the attack to OUT8.
        QCOMPARE(m_device->limiters[11].attack, std::uint8_t(55));
        m_device->limiters = before;
        m_fx->frames.clear();
        // updatelimitvalues is the per-channel caption signal, and its first argument is the
        // channel.
        QSignalSpy captions(m_page.get(), &FormLimit::updatelimitvalues);

        m_page->updatelimitview(0);
        settle();

        // Knee bytes with no matching item leave the selector empty (-1) rather than clamped.
        QCOMPARE(kneebox(0)->currentIndex(), -1);
        QCOMPARE(kneebox(1)->currentIndex(), -1);
        QCOMPARE(kneebox(6)->currentIndex(), 3);
        // Threshold text is (raw - 40) / 2 dBu with one decimal, so raw 80 gives 20.0dBu and raw
        // 41 gives 0.5dBu.
        QCOMPARE(child<QLineEdit>("Editlimitinhold")->text(), QStringLiteral("20.0dBu"));
        QCOMPARE(child<QLineEdit>("Editdelayinfe_5")->text(), QStringLiteral("128:1"));
        // Release shows raw × 50 ms, so raw 1 gives 50ms and raw 7 gives 350ms. Attack shows raw
        // milliseconds, so 33 gives 33ms.
        QCOMPARE(child<QLineEdit>("Editdelayinme_6")->text(), QStringLiteral("50ms"));
        QCOMPARE(child<QLineEdit>("Editlimithold_3")->text(), QStringLiteral("0.5dBu"));
        QCOMPARE(child<QLineEdit>("Editdelayoutmi_7")->text(), QStringLiteral("33ms"));
        QCOMPARE(child<QLineEdit>("Editdelayme_7")->text(), QStringLiteral("350ms"));
        QCOMPARE(child<QLineEdit>("Editdelayfe_7")->text(), QStringLiteral("4:1"));
        // The refill also copies threshold and ratio into the shared state that the overview
        // reads.
        QCOMPARE(m_fx->state.limitthreshold[6], 41);
        QCOMPARE(m_fx->state.limitratio[11], 6);
        QCOMPARE(m_fx->state.limitthreshold[1], 0);
        // Every channel's caption, also where the slider did not move.
        QList<int> channels;
        for (const QList<QVariant> &args : captions)
            channels.append(args.at(0).toInt());
        for (int c = 0; c < 12; ++c)
            QVERIFY2(channels.contains(c), qPrintable(QString::number(c)));
        // The curve shows the current channel (OUT8, which counted the change).
        QCOMPARE(m_page->current(), 11);
        auto *cv = child<CompressorCur>("Compwidget");
        // OUT8's threshold raw 12 gives (12 - 40) / 2 = -14 dBu on the curve.
        QCOMPARE(cv->threshold(), -14.0f);
        QCOMPARE(int(cv->ratioindex()), 6);
        QCOMPARE(int(cv->knee()), 0);
    }

    // --- Each control family on one channel -------------------------------------

    void familyReachesTheRecordAndTheNextFifthTick_data()
    {
        QTest::addColumn<LimiterRecord>("start");
        QTest::addColumn<QString>("action");
        // Every row ends at OUT3's record (1, 40, 2, 10, 5).
        QTest::newRow("attack slider") << record(1, 40, 2, 30, 5) << "slider 0 10";
        QTest::newRow("attack down") << record(1, 40, 2, 11, 5) << "click btndelaymioutdown_7";
        QTest::newRow("attack typed") << record(1, 40, 2, 50, 5) << "type Editdelayoutmi_7 10ms";
        QTest::newRow("attack arrow") << record(1, 40, 2, 9, 5) << "key Editdelayoutmi_7 up";
        QTest::newRow("release slider") << record(1, 40, 2, 10, 20) << "slider 1 5";
        QTest::newRow("release up") << record(1, 40, 2, 10, 4) << "click btndelaymeup_7";
        // Typed 250 ms is 250 / 50 = raw 5. The release box takes text only on Return with the
        // focus.
        QTest::newRow("release typed") << record(1, 40, 2, 10, 1) << "enter Editdelayme_7 250";
        QTest::newRow("ratio slider") << record(1, 40, 7, 10, 5) << "slider 2 2";
        QTest::newRow("ratio up") << record(1, 40, 1, 10, 5) << "click btndelayfeup_7";
        QTest::newRow("threshold slider") << record(1, 7, 2, 10, 5) << "slider 3 40";
        QTest::newRow("threshold down") << record(1, 41, 2, 10, 5) << "click btndelaymidown_15";
        // 0.4 dBu doubles to 0.8, which truncates to 0, so the raw value is 40.
        QTest::newRow("threshold typed") << record(1, 60, 2, 10, 5) << "type Editlimithold_3 0.4";
        QTest::newRow("threshold arrow") << record(1, 41, 2, 10, 5) << "key Editlimithold_3 down";
        QTest::newRow("threshold curve") << record(1, 30, 2, 10, 5) << "drag";
        // Start mode 5 lies beyond the selector's items, so choosing item 1 is still a change.
        QTest::newRow("knee") << record(5, 40, 2, 10, 5) << "knee 1";
    }
    void familyReachesTheRecordAndTheNextFifthTick()
    {
        QFETCH(LimiterRecord, start);
        QFETCH(QString, action);
        m_device->limiters[6] = start;
        layout(kModelMavrel);
        showactive();
        selectbutton(6)->click();
        // Selecting OUT3 sends nothing, as the empty-frames check after settling shows.
        settle();
        QVERIFY(m_fx->frames.isEmpty());

        // An action is a verb followed by arguments, each separated by one space.
        const QStringList words = action.split(QLatin1Char(' '));
        const QString verb = words.at(0);
        if (verb == QLatin1String("slider")) {
            slider(words.at(1).toInt(), 6)->setValue(words.at(2).toInt());
        } else if (verb == QLatin1String("click")) {
            child<QPushButton>(words.at(1))->click();
        } else if (verb == QLatin1String("type")) {
            auto *box = child<QLineEdit>(words.at(1));
            box->setText(words.at(2));
            emit box->editingFinished(); // the output boxes take it without the focus
        } else if (verb == QLatin1String("enter")) {
            auto *box = child<QLineEdit>(words.at(1));
            box->setFocus();
            box->setText(words.at(2));
            // Return with the focus confirms the entry, which the release box requires.
            QTest::keyClick(box, Qt::Key_Return);
        } else if (verb == QLatin1String("key")) {
            auto *box = child<QLineEdit>(words.at(1));
            box->setFocus();
            QTest::keyClick(box, words.at(2) == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
        } else if (verb == QLatin1String("drag")) {
            // Threshold -5 dBu: handle at (157, 125); dragged to 0.2 dBu,
            // which settles on whole decibels: 0 dBu, raw 40.
            auto *cv = child<CompressorCur>("Compwidget");
            sendmouse(cv, QEvent::MouseButtonPress, QPoint(157, 125), Qt::LeftButton,
                      Qt::LeftButton);
            sendmouse(cv, QEvent::MouseMove, QPoint(200, 102), Qt::NoButton, Qt::LeftButton);
            sendmouse(cv, QEvent::MouseButtonRelease, QPoint(200, 102), Qt::LeftButton,
                      Qt::NoButton);
            QCOMPARE(cv->threshold(), 0.0f);
        } else if (verb == QLatin1String("knee")) {
            kneebox(6)->setCurrentIndex(words.at(1).toInt());
        }
        // Every action leaves OUT3 at (1, 40, 2, 10, 5) and keeps it current.
        QCOMPARE(m_device->limiters[6], record(1, 40, 2, 10, 5));
        QCOMPARE(m_page->current(), 6);
        // Not sent at once: only on the next fifth tick.
        QVERIFY(m_fx->frames.isEmpty());
        // Polls for up to a second until exactly one frame arrives. The settle afterwards makes
        // sure no second frame follows.
        QTRY_COMPARE_WITH_TIMEOUT(m_fx->frames.size(), 1, 1000);
        settle();
        // 12 is OUT3's channel code and 18 the model byte. The checksum is 01 + 30 + 06 + 12 + 01
        // + 28 + 02 + 0a + 05 = 0x83, and AND 7f gives 03.
        QCOMPARE(sent(), QStringList{hex(frame("112233 18 01 30 06 12 01 28 02 0a 05 03 445566"))});
    }

    void manyChangesWaitForTheFifthTick()
    {
        layout(kModelMavrel);
        // The page's send timer ticked by hand from here on.
        const auto timers = m_page->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
        // The page owns exactly one direct child timer, its send timer. Stopping it lets
        // timetosend be called by hand so ticks can be counted exactly.
        QCOMPARE(timers.size(), 1);
        timers.first()->stop();
        QSlider *attack = slider(0, 4);
        // A hand-over marks the start of a five-tick window.
        attack->setValue(11);
        // Ticking until the frame appears finds where the five-tick window starts. At most five
        // ticks are needed.
        for (int i = 0; i < 5 && m_fx->frames.isEmpty(); ++i)
            m_page->timetosend();
        QCOMPARE(m_fx->frames.size(), 1);
        m_fx->frames.clear();
        // Many changes pending: nothing before the fifth tick, then one record.
        for (int v = 20; v <= 40; ++v)
            attack->setValue(v);
        // After 21 changes, four ticks send nothing. The fifth sends only the last value.
        for (int i = 0; i < 4; ++i)
            m_page->timetosend();
        QVERIFY(m_fx->frames.isEmpty());
        m_page->timetosend();
        // Attack 40 is 0x28. The sum 01+30+06+10+01+28+02+28+05 = 0x9f, and AND 7f gives 1f.
        QCOMPARE(sent(), QStringList{hex(frame("112233 18 01 30 06 10 01 28 02 28 05 1f 445566"))});
    }

    void everyChangedChannelIsSentLastChangedLast()
    {
        layout(kModelMavrel);
        slider(1, 1)->setValue(20); // IN-B release
        slider(0, 11)->setValue(3); // OUT8 attack, changed last
        slider(1, 1)->setValue(19);
        slider(2, 11)->setValue(9);
        settle();
        // One frame is sent per changed channel, ordered by each channel's last change. IN-B's
        // last change (to 19) came before OUT8's ratio, so IN-B goes first. Its sum is 0x80,
        // giving checksum 00.
        QCOMPARE(sent(),
                 (QStringList{hex(frame("112233 18 01 30 06 01 01 28 02 0a 13 00 445566")),
                              hex(frame("112233 18 01 30 06 17 01 28 09 03 05 08 445566"))}));
        // The channel changed last becomes current.
        QCOMPARE(m_page->current(), 11);
    }

    void offlineEditsAreNotSentLater()
    {
        layout(kModelMavrel);
        m_device->online = false;
        slider(3, 6)->setValue(70);
        settle();
        m_device->online = true;
        settle();
        // Offline edits are stored but never queued, so going online does not replay them.
        QVERIFY(m_fx->frames.isEmpty());
        QCOMPARE(m_device->limiters[6].threshold, std::uint8_t(70));
    }

    // --- Linked channels ---------------------------------------------------------

    void linkedStepSendsTheGroupsHighestChannel_data()
    {
        QTest::addColumn<int>("out8ratio");
        // When OUT8 already holds ratio 3 it does not move, yet it is still the member sent and
        // made current.
        QTest::newRow("OUT8 moves") << 2;
        QTest::newRow("OUT8 already shows the value") << 3;
    }
    void linkedStepSendsTheGroupsHighestChannel()
    {
        QFETCH(int, out8ratio);
        // 0x92 links OUT2, OUT5 and OUT8: bit k stands for output k + 1, as the masks in the
        // absent-channel rows also show.
        m_device->linkmask[5] = m_device->linkmask[8] = m_device->linkmask[11] = 0x92;
        m_device->limiters[11].ratio = std::uint8_t(out8ratio);
        layout(kModelMavrel);
        child<QPushButton>("btndelayfeup_9")->click(); // OUT5's ratio 2 -> 3
        for (int c : {5, 8, 11})
            QCOMPARE(m_device->limiters[size_t(c)].ratio, std::uint8_t(3));
        // OUT3 lies outside the group and is untouched.
        QCOMPARE(m_device->limiters[6].ratio, std::uint8_t(2));
        QCOMPARE(m_page->current(), 11);
        QVERIFY(selectbutton(11)->isChecked());
        QCOMPARE(child<QLineEdit>("Editdelayfe_12")->text(), QStringLiteral("3:1"));
        settle();
        // Only OUT8 (code 17) is sent, carrying ratio 3. The sum 0x89 gives checksum 09.
        QCOMPARE(sent(), QStringList{hex(frame("112233 18 01 30 06 17 01 28 03 0a 05 09 445566"))});
    }

    void linkedMaskWithoutMembersStillSends()
    {
        m_device->linkmask[0] = 0x11; // IN-A, naming no other input
        layout(kModelMavrel);
        child<QPushButton>("btndelayinmiup_5")->click(); // IN-A attack 10 -> 11
        QCOMPARE(m_device->limiters[0].attack, std::uint8_t(11));
        settle();
        // IN-A, the only member, is sent with attack 0b. The sum 0x72 gives checksum 72.
        QCOMPARE(sent(), QStringList{hex(frame("112233 18 01 30 06 00 01 28 02 0b 05 72 445566"))});
    }

    // A mask that names a channel the model lacks: that channel is no member
    // of the group. OUT1's step stores, selects and sends OUT1 alone.
    void absentLinkedChannelIsNeverCurrent_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QByteArray>("expected");
        // OUT1 (10), knee 1, threshold 28, ratio 2, attack 0b, release 5.
        QTest::newRow("TOSKEN, OUT7")
            << int(kModelTosken) << 0x41 << frame("112233 16 01 30 06 10 01 28 02 0b 05 02 445566");
        QTest::newRow("TOSKEN, OUT8")
            << int(kModelTosken) << 0x81 << frame("112233 16 01 30 06 10 01 28 02 0b 05 02 445566");
        QTest::newRow("BRIMOL, OUT5")
            << int(kModelBrimol) << 0x11 << frame("112233 14 01 30 06 10 01 28 02 0b 05 02 445566");
        QTest::newRow("BRIMOL, OUT6 and OUT8")
            << int(kModelBrimol) << 0xa1 << frame("112233 14 01 30 06 10 01 28 02 0b 05 02 445566");
    }
    void absentLinkedChannelIsNeverCurrent()
    {
        QFETCH(int, model);
        QFETCH(int, mask);
        QFETCH(QByteArray, expected);
        // The model's unit 1 is filled and masked before layout makes it current.
        DeviceData *d = m_fx->registry.getdevicedata(std::uint8_t(model), 1);
        for (LimiterRecord &l : d->limiters)
            l = record(1, 40, 2, 10, 5);
        d->linkmask[4] = std::uint8_t(mask);
        layout(std::uint8_t(model));
        // This mask turns the outputs' link flag on, so OUT1's step goes through the linked path.
        QVERIFY(m_fx->state.outputslinked);
        QSignalSpy captions(m_page.get(), &FormLimit::updatelimitvalues);

        child<QPushButton>("btndelaymioutup_5")->click(); // OUT1's attack 10 -> 11
        QCOMPARE(m_device->limiters[4].attack, std::uint8_t(11));
        for (int c = 0; c < 12; ++c) {
            if (c != 4)
                QCOMPARE(m_device->limiters[size_t(c)], record(1, 40, 2, 10, 5));
        }
        QCOMPARE(m_page->current(), 4);
        QVERIFY(selectbutton(4)->isChecked());
        settle();
        QCOMPARE(sent(), QStringList{hex(expected)});
        QCOMPARE(m_page->current(), 4);
        // No other channel was written, so no caption signal fires.
        QCOMPARE(captions.count(), 0);
    }

    // With the group's link flag clear a knee stays on its own channel,
    // whatever the masks hold.
    void kneeWithTheLinkFlagClearStaysOnItsChannel_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("partner");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("OUT1 with OUT2")
            << 4 << 5 << 0x03 << frame("112233 18 01 30 06 10 03 28 02 0a 05 03 445566");
        QTest::newRow("IN-A with IN-C")
            << 0 << 2 << 0x05 << frame("112233 18 01 30 06 00 03 28 02 0a 05 73 445566");
    }
    void kneeWithTheLinkFlagClearStaysOnItsChannel()
    {
        QFETCH(int, channel);
        QFETCH(int, partner);
        QFETCH(int, mask);
        QFETCH(QByteArray, expected);
        m_device->linkmask[size_t(channel)] = m_device->linkmask[size_t(partner)] =
            std::uint8_t(mask);
        layout(kModelMavrel);
        // Clearing both flags after layout overrides what the masks set.
        m_fx->state.inputslinked = m_fx->state.outputslinked = false;
        QSignalSpy captions(m_page.get(), &FormLimit::updatelimitvalues);

        kneebox(channel)->setCurrentIndex(3);
        QCOMPARE(m_device->limiters[size_t(channel)].mode, std::uint8_t(3));
        QCOMPARE(m_device->limiters[size_t(partner)].mode, std::uint8_t(1));
        QCOMPARE(kneebox(partner)->currentIndex(), 1);
        QCOMPARE(m_page->current(), channel);
        // Only the changed channel emits a caption.
        QCOMPARE(captions.count(), 1);
        QCOMPARE(captions.first().at(0).toInt(), channel);
        settle();
        QCOMPARE(sent(), QStringList{hex(expected)});
    }

    void linkedKneeCascadeEnds()
    {
        // IN-A, IN-B and IN-C linked; IN-B's knee byte 7 leaves its selector empty.
        m_device->linkmask[0] = m_device->linkmask[1] = m_device->linkmask[2] = 0x07;
        m_device->limiters[0].mode = 0;
        m_device->limiters[1].mode = 7;
        m_device->limiters[2].mode = 0;
        layout(kModelMavrel);
        QCOMPARE(kneebox(1)->currentIndex(), -1);
        QSignalSpy captions(m_page.get(), &FormLimit::updatelimitvalues);

        // A selector set beyond its items: nothing is stored or sent.
        kneebox(0)->setCurrentIndex(7);
        // QComboBox treats an index outside its items as no selection. The box goes to -1 and the
        // page stores nothing.
        QCOMPARE(kneebox(0)->currentIndex(), -1);
        QCOMPARE(m_device->limiters[0].mode, std::uint8_t(0));
        QCOMPARE(captions.count(), 0);

        // Knee 2 on IN-A spreads to IN-B and IN-C and stops at the group's edge, so the fourth
        // input keeps mode 1.
        kneebox(0)->setCurrentIndex(2);
        for (int c : {0, 1, 2}) {
            QCOMPARE(m_device->limiters[size_t(c)].mode, std::uint8_t(2));
            QCOMPARE(kneebox(c)->currentIndex(), 2);
        }
        QCOMPARE(m_device->limiters[3].mode, std::uint8_t(1));
        // The group's highest member becomes current, and the curve shows its knee.
        QCOMPARE(m_page->current(), 2);
        QCOMPARE(int(child<CompressorCur>("Compwidget")->knee()), 2);
        QList<int> channels;
        for (const QList<QVariant> &args : captions)
            channels.append(args.at(0).toInt());
        // Captions arrive in channel order, once per member.
        QCOMPARE(channels, (QList<int>{0, 1, 2}));
        settle();
        // Only IN-C (02) is sent. The sum 01+30+06+02+02+28+02+0a+05 = 0x74 gives checksum 74.
        QCOMPARE(sent(), QStringList{hex(frame("112233 18 01 30 06 02 02 28 02 0a 05 74 445566"))});
    }

    // --- Typed entry ---------------------------------------------------------------

    void typedThreshold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("raw");
        // Raw is 40 plus twice the dBu value truncated toward zero, clamped to 0..80. For example,
        // 7.3 gives 14.6, then 14, then 54, and -7.3 gives 26. Text that does not parse, nan and a
        // "db" suffix all give 40.
        QTest::newRow("-20.0dBu") << "-20.0dBu" << 0;
        QTest::newRow("+20") << "+20" << 80;
        QTest::newRow("-7.3") << "-7.3" << 26;
        QTest::newRow("7.3") << "7.3" << 54;
        QTest::newRow("7.75") << "7.75" << 55;
        QTest::newRow("-0.4") << "-0.4" << 40;
        QTest::newRow("-30") << "-30" << 0;
        QTest::newRow("30") << "30" << 80;
        QTest::newRow("1e12") << "1e12" << 80;
        QTest::newRow("1e39") << "1e39" << 80;
        QTest::newRow("inf") << "inf" << 80;
        QTest::newRow("-inf") << "-inf" << 0;
        QTest::newRow("nan") << "nan" << 40;
        QTest::newRow("abc") << "abc" << 40;
        QTest::newRow("-5db") << "-5db" << 40;
    }
    void typedThreshold()
    {
        QFETCH(QString, text);
        QFETCH(int, raw);
        QCOMPARE(FormLimit::typedthreshold(text), raw);
    }

    void typedThresholdInTheUsersLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The default locale's decimal comma is accepted.
        QCOMPARE(FormLimit::typedthreshold(QStringLiteral("7,3")), 54);
        QCOMPARE(FormLimit::typedthreshold(QStringLiteral("-7,3dBu")), 26);
        QCOMPARE(FormLimit::typedthreshold(QStringLiteral("7.5")), 55); // the C form
    }

    void typedAttackAndRelease_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("attack");
        QTest::addColumn<int>("release");
        // Attack is whole milliseconds clamped to 100. Release is milliseconds / 50, truncated and
        // clamped to 20, so 75 gives 1, 250 gives 5 and 5000 gives 20. Fractions, an upper-case
        // unit, stray letters or values overflowing 32 bits give 0 for both. Spaces around the
        // number and before "ms" are allowed.
        QTest::newRow("20ms") << "20ms" << 20 << 0;
        QTest::newRow(" 35 ms ") << " 35 ms " << 35 << 0;
        QTest::newRow("250") << "250" << 100 << 5;
        QTest::newRow("1000ms") << "1000ms" << 100 << 20;
        QTest::newRow("75") << "75" << 75 << 1;
        QTest::newRow("5000") << "5000" << 100 << 20;
        QTest::newRow("abc") << "abc" << 0 << 0;
        QTest::newRow("12.5") << "12.5" << 0 << 0;
        QTest::newRow("20MS") << "20MS" << 0 << 0;
        QTest::newRow("1m2") << "1m2" << 0 << 0;
        QTest::newRow("beyond 32 bits") << "99999999999" << 0 << 0;
    }
    void typedAttackAndRelease()
    {
        QFETCH(QString, text);
        QFETCH(int, attack);
        QFETCH(int, release);
        QCOMPARE(FormLimit::typedattack(text), attack);
        QCOMPARE(FormLimit::typedrelease(text), release);
    }

    void releaseBoxTakesOnlyAConfirmedEntry()
    {
        layout(kModelMavrel);
        auto *box = child<QLineEdit>("Editdelayme_7");
        box->setText(QStringLiteral("1000ms"));
        emit box->editingFinished(); // left without Return: no focus
        // Release stays 5 and the text stays as typed, unlike the attack box in the family test.
        QCOMPARE(m_device->limiters[6].release, std::uint8_t(5));
        QCOMPARE(box->text(), QStringLiteral("1000ms"));
    }

    // --- Lock ----------------------------------------------------------------------

    void lockDisablesEveryCoveredControl_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("lockstate");
        // Lock states 1 and 3 both cover the page.
        QTest::newRow("MAVREL, lock 1") << int(kModelMavrel) << 1;
        QTest::newRow("MAVREL, lock 3") << int(kModelMavrel) << 3;
        QTest::newRow("TOSKEN, lock 1") << int(kModelTosken) << 1;
        QTest::newRow("TOSKEN, lock 3") << int(kModelTosken) << 3;
        QTest::newRow("BRIMOL, lock 3") << int(kModelBrimol) << 3;
    }
    void lockDisablesEveryCoveredControl()
    {
        QFETCH(int, model);
        QFETCH(int, lockstate);
        layout(std::uint8_t(model));
        m_device->lockstate = std::uint8_t(lockstate);
        // updatelimitlock reads the device's lockstate and shows both overlays.
        m_page->updatelimitlock();
        QVERIFY(!child<QWidget>("widgetlimitlockback")->isHidden());
        QVERIFY(!child<QWidget>("widgetlimitlockback_2")->isHidden());
        const auto before = m_device->limiters;
        showactive();
        // Tab through the page, stepping whatever takes the keys.
        for (int i = 0; i < 60; ++i) {
            QWidget *focus = QApplication::focusWidget();
            // With no focus widget, the keys go to the page itself.
            QWidget *target = focus ? focus : m_page.get();
            QTest::keyClick(target, Qt::Key_Up);
            QTest::keyClick(target, Qt::Key_Down);
            QTest::keyClick(target, Qt::Key_Down);
            QTest::keyClick(target, Qt::Key_Tab);
        }
        settle();
        QVERIFY(m_device->limiters == before);
        QVERIFY(m_fx->frames.isEmpty());
        for (int c = 0; c < 12; ++c) {
            for (int v = 0; v < 4; ++v)
                QVERIFY2(!slider(v, c)->isEnabled(), kSliders[v][c]);
            QVERIFY(!kneebox(c)->isEnabled());
            QVERIFY(!selectbutton(c)->isEnabled());
        }
        // A present channel stays current.
        QVERIFY(haschannel(std::uint8_t(model), m_page->current()));

        // Unlocked again, or offline: usable.
        m_device->online = false;
        // Going offline hides the overlay and enables the controls again, even with lockstate
        // still set.
        m_page->updatelimitlock();
        QVERIFY(child<QWidget>("widgetlimitlockback")->isHidden());
        QVERIFY(slider(3, 5)->isEnabled());
    }

    // --- End to end ------------------------------------------------------------------

    void overviewCaptionsFollowThePage()
    {
        // The whole-window fixture brings its own page and state, so this test's page and fixture
        // are dropped first.
        m_page.reset();
        m_fx.reset();
        mavreltest::WindowFixture fx(AppFixture::Transport::Tap);
        DeviceData *device = fx.select(kModelMavrel, 1);
        device->online = true;
        for (LimiterRecord &l : device->limiters)
            l = record(1, 40, 2, 10, 5);
        device->limiters[6] = record(0, 50, 2, 10, 5);
        fx.window->startgui();
        // Gives the started window time to fill its views before the captions are read.
        QTest::qWait(100);
        auto *caption = fx.child<QLabel>("label_limit6"); // OUT3
        // Knee 0 shows "off".
        QCOMPARE(caption->text(), QStringLiteral("off"));
        FormLimit *page = fx.window->formlimit();
        // comboxlimit7 is OUT3's knee box (channel 6). Knee 2 makes the caption show OUT3's
        // threshold, raw 50, as 5.0dB.
        page->findChild<QComboBox *>(QStringLiteral("comboxlimit7"))->setCurrentIndex(2);
        QCOMPARE(caption->text(), QStringLiteral("5.0dB"));
        // sldrlimitd_3 is OUT3's threshold slider. Raw 41 gives 0.5dB at once, without waiting for
        // the send timer.
        page->findChild<QSlider *>(QStringLiteral("sldrlimitd_3"))->setValue(41);
        QCOMPARE(caption->text(), QStringLiteral("0.5dB"));
        QCOMPARE(fx.state.limitthreshold[6], 41);
    }

    void twoChannelsInOneWindowReachTheProcessor()
    {
        m_page.reset();
        m_fx.reset();
        m_port = std::make_unique<mavreltest::SimPort>();
        // The port must start before its device is used.
        QVERIFY(m_port->start());
        m_device = m_port->device;
        fill(record(1, 40, 2, 10, 5));
        m_page = std::make_unique<FormLimit>();
        m_page->updatelimitview(0);

        slider(3, 2)->setValue(41); // IN-C threshold
        slider(0, 6)->setValue(99); // OUT3 attack, changed last
        // IN-C's threshold 41 (29) sums to 0x74. OUT3's attack 99 (63) sums to 0xdc, and AND 7f
        // gives 5c. IN-C changed first, so it is sent first.
        const QStringList expected{hex(frame("112233 18 01 30 06 02 01 29 02 0a 05 74 445566")),
                                   hex(frame("112233 18 01 30 06 12 01 28 02 63 05 5c 445566"))};
        // The page's own send timer runs here, so the port is polled for up to 3 s.
        QTRY_COMPARE_WITH_TIMEOUT(m_port->received(kLimiter), expected, 3000);
    }
};

// Runs as 3 CTest tests side by side.
MAVREL_TEST_SHARDS(3)
MAVREL_TEST_MAIN(TestFormLimit)
#include "tst_formlimit.moc"
