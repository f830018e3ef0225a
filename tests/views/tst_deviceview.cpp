// The helper every device view owns: several batches with their own tick
// rules, hand-overs when the page hides or stops being the active
// sub-window and before a channel is opened, the refill that holds the
// view's refresh guard and stores nothing, the close rule of the detail
// views, lock overlays and the busy state.
#include "views/deviceview.h"

#include "device/models.h"
#include "device/serializers.h"

#include "gaindelay/viewfixture.h"
#include "testmain.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>

namespace
{
// A page with twelve channel buttons, a slider and an overlay over its top.
struct Page : QWidget {
    Page()
    {
        for (int c = 0; c < 12; ++c) {
            selects[size_t(c)] = new QPushButton(this);
            selects[size_t(c)]->setCheckable(true);
            selects[size_t(c)]->setAutoExclusive(true);
            selects[size_t(c)]->setGeometry(10 + 40 * c, 10, 30, 20);
        }
        slider = new QSlider(this);
        slider->setGeometry(10, 50, 20, 100);
        bottom = new QPushButton(this);
        bottom->setGeometry(10, 300, 30, 20);
        overlay = new QWidget(this);
        overlay->setGeometry(0, 0, 600, 200);
        overlay->hide();
        resize(600, 400);
    }
    std::array<QPushButton *, 12> selects{};
    QSlider *slider = nullptr;
    QPushButton *bottom = nullptr;
    QWidget *overlay = nullptr;
};
} // namespace

class TestDeviceView : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void batchesTickByTheirOwnRules()
    {
        ViewFixture fx;
        Page page;
        DeviceView view(&page, ViewPeq, RefreshPeq);
        view.setselects(page.selects);
        QList<QString> sent;
        view.addbatch([&sent](DeviceData &, int c, int b) {
            sent << QStringLiteral("band %1 %2").arg(c).arg(b);
        });
        view.addbatch([&sent](DeviceData &, int c,
                              int f) { sent << QStringLiteral("filter %1 %2").arg(c).arg(f); },
                      4, 0);
        view.count(4, 6);    // a band of OUT1
        view.count(5, 1, 1); // the low-pass of OUT2
        QCOMPARE(view.current(), 5);
        QVERIFY(page.selects[5]->isChecked());
        for (int t = 1; t <= 3; ++t)
            QVERIFY(!view.tick());
        QVERIFY(view.tick()); // fourth tick: the crossover
        QCOMPARE(sent, QList<QString>{"filter 5 1"});
        QVERIFY(view.tick()); // fifth tick: the bands
        QCOMPARE(sent, (QList<QString>{"filter 5 1", "band 4 6"}));

        // One batch alone, from a timer of its own.
        view.count(6, 3);
        for (int t = 1; t <= 4; ++t)
            QVERIFY(!view.tick(0));
        QVERIFY(view.tick(0));
        QCOMPARE(sent.last(), QStringLiteral("band 6 3"));
    }

    void switchingViewOrHidingHandsOver()
    {
        ViewFixture fx;
        QMdiArea area;
        auto *page = new Page;
        auto *other = new QWidget;
        DeviceView view(page, ViewGain, RefreshGain);
        QList<int> sent;
        view.addbatch([&sent](DeviceData &, int item, int) { sent.append(item); });
        QMdiSubWindow *mine = area.addSubWindow(page);
        QMdiSubWindow *theirs = area.addSubWindow(other);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.setActiveSubWindow(mine);
        view.count(5);
        area.setActiveSubWindow(theirs);
        QCOMPARE(sent, QList<int>{5});

        view.count(6);
        mine->hide();
        QCOMPARE(sent, (QList<int>{5, 6}));
    }

    void openingAChannelHandsOverFirst()
    {
        ViewFixture fx;
        Page page;
        DeviceView view(&page, ViewDelay, RefreshDelay);
        view.setselects(page.selects);
        QList<int> sent;
        view.addbatch([&sent](DeviceData &, int item, int) { sent.append(item); });
        view.count(3);
        fx.state.delayrequest = 9;
        QCOMPARE(view.openatrequest(), 8);
        QCOMPARE(sent, QList<int>{3});
        QCOMPARE(view.current(), 8);
        QVERIFY(page.selects[8]->isChecked());
        fx.state.delayrequest = 13;
        QCOMPARE(view.openatrequest(), -1);
        QCOMPARE(view.current(), 8);
    }

    void refillHoldsTheGuardAndTheEditsMadeMeanwhile()
    {
        ViewFixture fx;
        Page page;
        DeviceView view(&page, ViewGain, RefreshGain);
        fx.device->gains[2] = {0, 100};
        {
            const DeviceView::Refill refill = view.refill();
            QVERIFY(view.refilling());
            QVERIFY(fx.state.refreshing(RefreshGain));
            refill.settle(0);
            QVERIFY(!view.refilling());  // edits count again
            sendgainmute(*fx.device, 2); // an edit while the guard stands
            fx.device->gains[2].gain = 400;
            QVERIFY(fx.frames.isEmpty());
        }
        QVERIFY(!fx.state.refreshing(RefreshGain));
        // Held back, then sent with the final value.
        QCOMPARE(hex(fx.frames),
                 QStringList{hex(hexframe("112233 18 01 50 04 02 00 90 01 68 445566"))});
    }

    void closeHidesTheSubWindowAndKeepsThePage()
    {
        ViewFixture fx;
        QMdiArea area;
        auto *main = new QWidget;
        auto *page = new Page;
        DeviceView view(page, ViewLimit, RefreshLimit);
        fx.state.subwindows[ViewMain] = area.addSubWindow(main);
        fx.state.subwindows[ViewLimit] = area.addSubWindow(page);
        fx.state.maximise = true;
        area.show();
        fx.state.subwindows[ViewLimit]->show();
        QVERIFY(!page->close());
        QVERIFY(fx.state.subwindows[ViewLimit]->isHidden());
        QVERIFY(fx.state.subwindows[ViewMain]->windowState() & Qt::WindowMaximized);
        fx.state.subwindows[ViewMain].clear(); // the area deletes them
        fx.state.subwindows[ViewLimit].clear();
    }

    void overlayAndBusyDisable()
    {
        ViewFixture fx;
        Page page;
        DeviceView view(&page, ViewGain, RefreshGain);
        view.addoverlay(page.overlay);
        int refreshes = 0;
        view.setrefresh([&] {
            ++refreshes;
            view.applylock();
        });
        page.overlay->show();
        view.applylock();
        QVERIFY(!page.slider->isEnabled());
        QVERIFY(!page.selects[0]->isEnabled());
        QVERIFY(page.bottom->isEnabled()); // outside the overlay

        {
            const BusyScope busy;
            QVERIFY(!page.bottom->isEnabled());
            {
                const BusyScope nested;
            }
            QVERIFY(!page.bottom->isEnabled());
        }
        QCOMPARE(refreshes, 0); // queued: after the operation has returned
        QTRY_COMPARE(refreshes, 1);
        QVERIFY(page.bottom->isEnabled());
        QVERIFY(!page.slider->isEnabled()); // the overlay still covers it
        page.overlay->hide();
        view.applylock();
        QVERIFY(page.slider->isEnabled());
        QCOMPARE(refreshes, 1);
    }

    void busyLeavesWhatDoesNotEdit()
    {
        ViewFixture fx;
        Page page;
        DeviceView view(&page, ViewMain);
        view.seteditcontrols({page.slider});
        const BusyScope busy;
        QVERIFY(!page.slider->isEnabled());
        QVERIFY(page.bottom->isEnabled());
    }

    // A view of one channel: from a channel or device change until its
    // refill has shown the new target, what edits is held (the channel
    // buttons and the choosers are not); a refill that waits between its
    // steps releases each step's controls; a refill that ends after another
    // target was chosen releases nothing.
    void aNewTargetHoldsTheEditsUntilTheRefillShowsIt()
    {
        ViewFixture fx;
        Page page;
        auto *scroll = new QSlider(&page);
        scroll->setGeometry(500, 300, 20, 80);
        DeviceView view(&page, ViewPeq, RefreshPeq, DeviceView::OneChannel);
        view.setselects(page.selects);
        view.addchooser(scroll);
        QVERIFY(view.takesedit(page.slider));

        view.makecurrent(5);
        QVERIFY(!page.slider->isEnabled());
        QVERIFY(!page.bottom->isEnabled());
        QVERIFY(page.selects[3]->isEnabled());
        QVERIFY(scroll->isEnabled());
        QVERIFY(!view.takesedit(page.slider));
        view.shown({page.slider}); // one step of a refill
        QVERIFY(page.slider->isEnabled());
        QVERIFY(view.takesedit(page.slider));
        QVERIFY(!page.bottom->isEnabled());
        QVERIFY(!view.takesedit(page.bottom));
        {
            const DeviceView::Refill refill = view.refill();
            QVERIFY(!page.bottom->isEnabled());
            refill.settle(0);
            QVERIFY(page.bottom->isEnabled()); // edits in the wait count
        }

        // Another device is another target too.
        fx.select(kModelTosken, 2);
        QVERIFY(!page.slider->isEnabled());
        {
            const DeviceView::Refill refill = view.refill();
            view.makecurrent(6); // chosen while the refill fills
            refill.settle(0);
            QVERIFY(!page.slider->isEnabled());
        }
        {
            const DeviceView::Refill refill = view.refill();
        }
        QVERIFY(page.slider->isEnabled());
        // Busy holds what edits whatever the view shows.
        {
            const BusyScope busy;
            QVERIFY(!view.takesedit(page.slider));
        }
    }

    // A view of every channel shows every channel: a channel choice is no
    // new target; a view without a refresh guard shows the store as it is.
    void viewsOfEveryChannelWaitOnlyForADevice()
    {
        ViewFixture fx;
        Page page;
        Page overview;
        DeviceView view(&page, ViewGain, RefreshGain);
        DeviceView plain(&overview, ViewMain);
        view.makecurrent(7);
        QVERIFY(page.slider->isEnabled());
        fx.select(kModelMavrel, 3);
        QVERIFY(!page.slider->isEnabled());
        QVERIFY(overview.slider->isEnabled());
        QVERIFY(plain.takesedit(overview.slider));
        {
            const DeviceView::Refill refill = view.refill();
        }
        QVERIFY(page.slider->isEnabled());
    }

    // One rule decides: what two adjacent overlays cover together, a panel
    // named as covered, what the view keeps disabled; nothing re-enables
    // them, neither applylock() nor the end of a busy operation.
    void theLockRuleCoversWhatAdjacentOverlaysAndNamedPanelsCover()
    {
        ViewFixture fx;
        Page page;
        auto *lower = new QWidget(&page); // 3 pixels below the overlay (0..199)
        lower->setGeometry(0, 203, 600, 60);
        lower->hide();
        auto *across = new QPushButton(&page); // across the gap
        across->setGeometry(100, 190, 30, 30);
        auto *panel = new QWidget(&page); // sticks out of both overlays
        panel->setGeometry(300, 150, 200, 200);
        auto *inpanel = new QPushButton(panel);
        inpanel->setGeometry(0, 150, 30, 30);
        auto *shelf = new QPushButton(&page);
        shelf->setGeometry(500, 350, 30, 20);
        DeviceView view(&page, ViewLimit, RefreshLimit);
        view.addoverlay(page.overlay);
        view.addoverlay(lower);
        view.addcovered(panel);
        int refreshes = 0;
        view.setrefresh([&] {
            ++refreshes;
            view.applylock();
        });
        view.keepdisabled({shelf}, true);
        QVERIFY(!shelf->isEnabled());

        page.overlay->show();
        lower->show();
        view.applylock();
        QVERIFY(!across->isEnabled());
        QVERIFY(!panel->isEnabled());
        QVERIFY(!inpanel->isEnabled());
        QVERIFY(page.bottom->isEnabled());
        view.keepdisabled({shelf}, false);
        QVERIFY(shelf->isEnabled());
        {
            const BusyScope busy;
        }
        QTRY_COMPARE(refreshes, 1); // queued after the busy end
        QVERIFY(!across->isEnabled());
        QVERIFY(!inpanel->isEnabled());

        // Overlays further apart leave the strip between them free.
        lower->move(0, 210);
        view.applylock();
        QVERIFY(across->isEnabled());
        page.overlay->hide();
        lower->hide();
        view.applylock();
        QVERIFY(panel->isEnabled());
        QVERIFY(inpanel->isEnabled());
    }

    void channelsOfTheModel()
    {
        Page page;
        std::array<QWidget *, 12> strips{};
        for (int c = 0; c < 12; ++c)
            strips[size_t(c)] = new QWidget(&page);
        DeviceView::showchannels(*modelinfo(kModelBrimol), strips, page.selects);
        for (int c = 0; c < 12; ++c) {
            QCOMPARE(!strips[size_t(c)]->isHidden(), haschannel(kModelBrimol, c));
            QCOMPARE(!page.selects[size_t(c)]->isHidden(), haschannel(kModelBrimol, c));
        }
    }
};

MAVREL_TEST_MAIN(TestDeviceView)
#include "tst_deviceview.moc"
