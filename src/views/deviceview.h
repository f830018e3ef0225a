#pragma once
// DeviceView: what every view of the current device shares. Each view owns
// one as a member, constructed with the page itself; it watches the page's
// events (nothing sits between the view and its Qt base class, and the view
// adds no event handler for it). A view keeps only its widget families, its
// refill and its senders.
//
// How a view uses it (the gain view is the model):
//
//   FormGain::FormGain(QWidget *parent)
//       : QWidget(parent), ui(new Ui::FormGain),
//         m_view(this, ViewGain, RefreshGain),      // OneChannel for the EQ pages
//         m_gains(m_view, show, store)              // linked sliders, if any
//   {
//       ui->setupUi(this);
//       ... gather the families (requirefamily) ...
//       m_view.setselects(m_selects);              // the channel buttons
//       m_view.addbatch([](DeviceData &d, int channel, int) { sendgainmute(d, channel); });
//       m_sendtimer = m_view.startsendtimer(this, &FormGain::timetosend);
//       m_view.addoverlay(ui->widgetgainlockback);
//       m_view.setrefresh([this] { updategainview(DeviceView::guitype()); });
//   }
//   void FormGain::timetosend() { m_view.tick(); }
//   edit:  store the value, then m_view.count(channel): current + pending
//          (LinkedSliders does this for its sliders; a switch sent at once
//          calls its routine in views/linkedchannels.h). An edit that starts
//          from what a control shows (a step, a toggle of the shown state)
//          first asks takesedit(control).
//   refill:
//       const DeviceView::Refill refill = m_view.refill(); // guard held, nothing stored
//       ... set the widgets from m_view.device() ...
//       refill.settle(200);  // the view shows its target; wait, user edits count again
//   lock:  show or hide the overlays (editslocked()), then m_view.applylock()
//   open:  m_view.openatrequest() in the slot the overview's request reaches
//   model: DeviceView::showchannels(*model, m_strips, m_selects)
//
// Send batches: a view may hold several (the PEQ page: its bands as
// (channel, band) with period 5 and burst 4, its crossover as (output,
// filter) with period 4 and no burst; the limiter: period 5, no burst). tick()
// ticks each and hands over the ones due; count() and batch(i).add() feed
// them. A part of a view with a timer of its own (the PEQ band strip) is
// handed the page's DeviceView and ticks its own batch with tick(index)
// from that timer; it asks refilling() of the page's helper as well.
//
// The target: a view with a refresh guard shows its target, the current
// device and, for a view of one channel (the EQ pages), its current channel.
// When the target changes (another device becomes current, another channel
// is made current) the controls still show the previous one until the view's
// refill has run, and a step or toggle there would start from another
// channel's or device's value. So from that moment the controls that edit are
// held: disabled as while busy, and takesedit() refuses. A Refill releases
// them all when its filling ends (shown()); a refill that waits between its
// steps releases each step's controls as it shows them (shown(controls)).
// The channel buttons and the other choosers (addchooser) are never held.
// A view counts as showing the device current when it is built (or, built
// before any, the first one made current); a view without a refresh guard
// (the overview) shows the store as it is and never waits.
//
// One rule decides whether a control is enabled, and only applylock() applies
// it (every later change re-applies it: busy begins or ends, the target
// changes or is shown, keepdisabled()); a control is disabled when
// - the shown overlays cover it: one overlay whole, or adjacent overlays
//   together (across the few pixels between them), or it lies in a widget
//   that addcovered() names while any overlay shows;
// - it edits and a busy operation runs, or it waits for the target (above);
// - the view keeps it disabled (keepdisabled(): a shelf band's width).
// A view never enables a control itself, so nothing enables a covered one.
//
// What the helper does by itself:
// - hands every batch over when the page is hidden, when its sub-window
//   stops being the active one, before a channel is opened from the overview;
//   SendBatch::handoverall() (device switch, close) reaches them too;
// - on a close of the page (the detail views and the Set Device view, every
//   page but the overview) hides its sub-window and keeps the page;
// - applies the rule above, and when a busy operation ends runs the view's
//   refresh (queued, once), which refills and re-applies the lock state.

#include "device/appstate.h"
#include "views/sendbatch.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class DeviceData;
class QAbstractButton;
class QMdiSubWindow;
class QRegion;
class QWidget;
struct ModelInfo;

// Checks once that every member of a widget family was found.
template <typename T, size_t N> void requirefamily(const std::array<T *, N> &family)
{
    for (T *w : family)
        Q_ASSERT(w);
    Q_UNUSED(family);
}

class DeviceView : public QObject
{
    Q_OBJECT
public:
    // What a view shows of its device at a time.
    enum Shows {
        AllChannels, // every channel at once (gain, delay, limiter, overview)
        OneChannel,  // its current channel (the EQ pages)
    };

    // page: the view. slot: its sub-window slot in the AppState (its channel
    // request and its close rule). guard: its refresh guard, or
    // RefreshGuardCount for a view without one (the overview, which shows
    // the store as it is and has no target to wait for).
    DeviceView(QWidget *page, ViewSlot slot, RefreshGuard guard = RefreshGuardCount,
               Shows shows = AllChannels);
    ~DeviceView() override;
    DeviceView(const DeviceView &) = delete;
    DeviceView &operator=(const DeviceView &) = delete;

    // --- The device -------------------------------------------------------
    // The current device's store (nullptr before there is one).
    static DeviceData *device();
    // guitype of the current model (-1 unknown).
    static int guitype();
    // False while a busy operation runs: no view takes an edit.
    static bool editable();

    // --- The target and what the controls show ------------------------------
    // The whole view shows its target now (a Refill calls it when its
    // filling ends): no control waits any more.
    void shown();
    // These controls show the target now (one step of a refill that waits
    // between its steps); the others still wait.
    void shown(const std::vector<QWidget *> &controls);
    // True when the control (nullptr: every control of the view) shows the
    // view's target.
    bool showing(const QWidget *control = nullptr) const;
    // An edit of the control may start from what the control shows: no busy
    // operation runs and the control shows the target.
    bool takesedit(const QWidget *control = nullptr) const;
    // A control that chooses what the view shows rather than editing it (the
    // strip's view slider, the limiter's page buttons). Like the channel
    // buttons it is never held while the view waits for its target.
    void addchooser(QWidget *control);

    // --- Channel buttons and the current channel -------------------------
    template <typename T> void setselects(const std::array<T *, 12> &buttons)
    {
        for (size_t c = 0; c < buttons.size(); ++c)
            m_selects[c] = buttons[c];
    }
    // The channel index 0..11 the view works on (0 at first).
    int current() const { return m_current; }
    // Makes a channel current and checks its button. For a view of one
    // channel another channel is another target (see above).
    void makecurrent(int channel);
    // The overview asks for a channel: hands the batches over, reads the
    // view's channel request (1..12) and makes that channel current. The
    // channel index, or -1 for a request outside 1..12.
    int openatrequest();

    // --- Send batches -----------------------------------------------------
    SendBatch &addbatch(SendBatch::Sender sender, int period = 5, int burst = 4);
    SendBatch &batch(int index = 0) { return *m_batches.at(size_t(index)); }
    // The view's 50 ms send timer (under the time scale), a child of the
    // page, started, its timeout() connected to the view's timetosend slot.
    template <typename View> QTimer *startsendtimer(View *view, void (View::*slot)())
    {
        auto *timer = new QTimer(view);
        connect(timer, &QTimer::timeout, view, slot);
        timer->start(scaledms(kSendPeriodMs));
        return timer;
    }
    // One tick for every batch; hands over the ones due. True when any did.
    bool tick();
    // The same for one batch (for a view whose parts tick their own batch
    // from their own timer: it then ticks each batch this way).
    bool tick(int batchindex);
    // Hands over every batch of the view now.
    void handover();
    // One change of an item: its channel becomes current, the item pending.
    void count(int channel, int second = 0, int batchindex = 0);

    // --- Refill -----------------------------------------------------------
    // Held while the view fills its widgets from the store: the view's
    // refresh guard stands, and refilling() tells the widgets' handlers to
    // show only (store, copy and count nothing). settle() ends the filling
    // and waits with events while the guard still stands. When the filling
    // ends the view shows the target it was filled for (shown()), unless
    // another one was made current meanwhile.
    class Refill
    {
    public:
        explicit Refill(DeviceView &view);
        ~Refill();
        Refill(const Refill &) = delete;
        Refill &operator=(const Refill &) = delete;
        void settle(int ms) const;

    private:
        void endfilling() const;

        DeviceView &m_view;
        mutable bool m_filling = true;
        std::unique_ptr<RefreshHold> m_hold;
        DeviceData *m_device = nullptr; // the target filled for
        int m_channel = -1;
    };
    Refill refill() { return Refill(*this); }
    bool refilling() const { return m_filling > 0; }

    // Shows the members of each family whose channel the model has; hides
    // the others in place.
    template <typename... Families>
    static void showchannels(const ModelInfo &model, const Families &...families)
    {
        (showfamily(model, families), ...);
    }

    // --- Lock overlays, the busy state and the enabled rule -----------------
    // What runs when a busy operation ends: the view's refill and lock
    // update (normally its update-view slot for the current model).
    void setrefresh(std::function<void()> refresh);
    // An overlay of the view; applylock() disables what the shown overlays
    // cover (see the rule above).
    void addoverlay(QWidget *overlay);
    // A widget that the view's overlays lie over as a whole although no
    // overlay covers every pixel of it (a panel partly scrolled out of its
    // window, a button whose edge sticks out): while any overlay shows, it
    // and every control in it are disabled.
    void addcovered(QWidget *widget);
    // A widget that edits although it is none of the standard controls (a
    // graph whose points are dragged): a control of the view that edits.
    void addeditwidget(QWidget *widget);
    // The controls that edit (disabled while busy and while they wait for
    // the target). By default every button, slider, spin box, line edit and
    // combo box of the page, and the edit widgets.
    void seteditcontrols(const std::vector<QWidget *> &controls);
    // Controls that the view keeps disabled for a reason of its own (the
    // width controls of a shelf band), or no longer: re-applies the rule.
    void keepdisabled(const std::vector<QWidget *> &controls, bool keep);
    // Applies the enabled rule to every control of the page. Call it after
    // showing or hiding the overlays and after moving controls.
    void applylock();

    static constexpr int kSendPeriodMs = 50;
    // Overlays at most this many pixels apart cover the strip between them.
    static constexpr int kAdjacentGap = 4;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename T>
    static void showfamily(const ModelInfo &model, const std::array<T *, 12> &f)
    {
        for (size_t c = 0; c < f.size(); ++c)
            showchannel(model, int(c), f[c]);
    }
    static void showchannel(const ModelInfo &model, int channel, QWidget *w);
    void watchsubwindow();
    void closepage();
    void busychanged(bool busy);
    void devicechanged(DeviceData *device);
    void refreshnow();
    std::vector<QWidget *> controls() const;
    // The channel part of the target: the current channel, or -1 for a view
    // of every channel.
    int targetchannel() const { return m_shows == OneChannel ? m_current : -1; }
    bool istarget(const DeviceData *device, int channel) const;
    bool chooser(const QWidget *w) const;
    bool edits(const QWidget *w) const;
    bool lockcovers(const QWidget *w, const QRegion &covered, bool anyshown) const;

    QPointer<QWidget> m_page;
    ViewSlot m_slot;
    RefreshGuard m_guard;
    Shows m_shows;
    bool m_tracks = false; // fills itself from its target (has a refresh guard)
    int m_current = 0;
    int m_filling = 0;

    // What the controls show: the whole view m_shown*; since the target
    // last changed, also the controls in m_partial.
    DeviceData *m_showndevice = nullptr;
    int m_shownchannel = -1;
    std::vector<const QWidget *> m_partial;
    std::vector<QPointer<QWidget>> m_choosers;
    std::array<QAbstractButton *, 12> m_selects{};
    std::vector<std::unique_ptr<SendBatch>> m_batches;
    QPointer<QMdiSubWindow> m_subwindow;
    QMetaObject::Connection m_subwindowconnection;

    std::function<void()> m_refresh;
    std::vector<QPointer<QWidget>> m_overlays;
    std::vector<QPointer<QWidget>> m_covered;
    std::vector<QPointer<QWidget>> m_editwidgets;
    std::vector<QPointer<QWidget>> m_editcontrols;
    std::vector<const QWidget *> m_keptdisabled;
    bool m_editdefault = true;
    bool m_refreshqueued = false;
    AppState *m_state = nullptr; // where the watchers are registered
    int m_busywatcher = 0;
    int m_devicewatcher = 0;
};
