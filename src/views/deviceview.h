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
//         m_view(this, ViewGain, RefreshGain),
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
//          calls its routine in views/linkedchannels.h)
//   refill:
//       const DeviceView::Refill refill = m_view.refill(); // guard held, nothing stored
//       ... set the widgets from m_view.device() ...
//       refill.settle(200);                                 // wait, user edits count again
//   lock:  lay the overlays out by the view's lock table, then m_view.applylock()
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
// What the helper does by itself:
// - hands every batch over when the page is hidden, when its sub-window
//   stops being the active one, before a channel is opened from the overview;
//   SendBatch::handoverall() (device switch, close) reaches them too;
// - on a close of the page (the detail views and the Set Device view, every
//   page but the overview) hides its sub-window and keeps the page;
// - disables what a shown overlay covers whole, and while a busy operation
//   runs everything that edits; when the operation ends it runs the view's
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
    // page: the view. slot: its sub-window slot in the AppState (its channel
    // request and its close rule). guard: its refresh guard, or
    // RefreshGuardCount for a view without one (the overview).
    DeviceView(QWidget *page, ViewSlot slot, RefreshGuard guard = RefreshGuardCount);
    ~DeviceView() override;
    DeviceView(const DeviceView &) = delete;
    DeviceView &operator=(const DeviceView &) = delete;

    // --- The device -------------------------------------------------------
    // The current device's store (nullptr before there is one).
    static DeviceData *device();
    // guitype of the current model (-1 unknown).
    static int guitype();
    // False while a busy operation runs: the view takes no edit.
    static bool editable();

    // --- Channel buttons and the current channel -------------------------
    template <typename T> void setselects(const std::array<T *, 12> &buttons)
    {
        for (size_t c = 0; c < buttons.size(); ++c)
            m_selects[c] = buttons[c];
    }
    // The channel index 0..11 the view works on (0 at first).
    int current() const { return m_current; }
    // Makes a channel current and checks its button.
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
    // and waits with events while the guard still stands.
    class Refill
    {
    public:
        explicit Refill(DeviceView &view);
        ~Refill();
        Refill(const Refill &) = delete;
        Refill &operator=(const Refill &) = delete;
        void settle(int ms) const;

    private:
        DeviceView &m_view;
        mutable bool m_filling = true;
        std::unique_ptr<RefreshHold> m_hold;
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

    // --- Lock overlays and the busy state ---------------------------------
    // What runs when a busy operation ends: the view's refill and lock
    // update (normally its update-view slot for the current model).
    void setrefresh(std::function<void()> refresh);
    // An overlay of the view; applylock() disables what it covers while shown.
    void addoverlay(QWidget *overlay);
    // The controls that edit (disabled while busy). By default every button,
    // slider, spin box, line edit and combo box of the page.
    void seteditcontrols(const std::vector<QWidget *> &controls);
    // The controls that applylock() enables and disables at all, in place of
    // that default (a page whose form keeps other controls disabled for good,
    // as the Set Device view's status fields, names the ones to manage).
    void setcontrols(const std::vector<QWidget *> &controls);
    // Enables each control of the page unless a shown overlay covers it
    // whole or, for a control that edits, a busy operation runs.
    void applylock();

    static constexpr int kSendPeriodMs = 50;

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
    void refreshnow();
    std::vector<QWidget *> controls() const;

    QPointer<QWidget> m_page;
    ViewSlot m_slot;
    RefreshGuard m_guard;
    int m_current = 0;
    int m_filling = 0;
    std::array<QAbstractButton *, 12> m_selects{};
    std::vector<std::unique_ptr<SendBatch>> m_batches;
    QPointer<QMdiSubWindow> m_subwindow;
    QMetaObject::Connection m_subwindowconnection;

    std::function<void()> m_refresh;
    std::vector<QPointer<QWidget>> m_overlays;
    std::vector<QPointer<QWidget>> m_editcontrols;
    bool m_editdefault = true;
    std::vector<QPointer<QWidget>> m_controls;
    bool m_controldefault = true;
    bool m_refreshqueued = false;
    AppState *m_state = nullptr; // where the busy watcher is registered
    int m_busywatcher = 0;
};
