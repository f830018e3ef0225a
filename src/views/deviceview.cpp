/*
 * Helper that each view owns to share page-level behaviour: it registers a busy watcher with the
 * AppState and filters the page's events. It owns the view's send batches, ticking them and
 * handing them over when the page hides, loses sub-window activation or opens at a channel
 * request. applylock() enables or disables the page's controls from the shown overlays and the
 * busy state. When busy ends, one queued refresh runs the view's refill or reapplies the lock.
 * Refill objects count nested fills and hold the view's refresh guard.
 */
#include "views/deviceview.h"

#include "device/devicedata.h"
#include "device/models.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace
{
// Used by controls() when no explicit list was given: standard buttons, sliders, spin boxes, line
// edits and combo boxes.
bool iscontrol(const QWidget *w)
{
    // The line edit inside a spin box or combo box goes with its owner.
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

// The widget's rectangle in the page's coordinates.
QRect inpage(const QWidget *w, const QWidget *page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}
} // namespace

// Parented to the page, so it is deleted with the page. The AppState is remembered so the
// destructor removes the watcher from the same instance that registered it.
DeviceView::DeviceView(QWidget *page, ViewSlot slot, RefreshGuard guard)
    : QObject(page), m_page(page), m_slot(slot), m_guard(guard), m_state(appstate())
{
    if (m_state)
        m_busywatcher = m_state->addbusywatcher([this](bool busy) { busychanged(busy); });
    if (page) {
        page->installEventFilter(this);
        // Finds the sub-window in case the page already sits in one.
        watchsubwindow();
    }
}

DeviceView::~DeviceView()
{
    // An AppState that is gone took its watchers with it.
    if (m_state && m_state == appstate())
        m_state->removebusywatcher(m_busywatcher);
}

DeviceData *DeviceView::device()
{
    const AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

int DeviceView::guitype()
{
    const AppState *state = appstate();
    // Returns -1 when no AppState exists.
    return state ? guitypeof(state->curmodel) : -1;
}

bool DeviceView::editable()
{
    const AppState *state = appstate();
    // With no AppState, nothing counts as busy.
    return !state || !state->busy;
}

// --- Channel ---------------------------------------------------------------

void DeviceView::makecurrent(int channel)
{
    // Out-of-range channels are ignored. A null button (no setselects) changes only m_current.
    if (channel < 0 || channel >= kChannelCount)
        return;
    m_current = channel;
    QAbstractButton *select = m_selects[size_t(channel)];
    if (select && !select->isChecked())
        select->setChecked(true);
}

int DeviceView::openatrequest()
{
    // Pending edits of the previous channel go out before the channel changes.
    handover();
    const AppState *state = appstate();
    // The request is 1-based: a request of 3 gives channel 2, and a request of 0 yields -1 and
    // leaves the current channel unchanged.
    const int channel = state ? state->channelrequest(m_slot) - 1 : -1;
    if (channel < 0 || channel >= kChannelCount)
        return -1;
    makecurrent(channel);
    return channel;
}

// --- Batches ---------------------------------------------------------------

SendBatch &DeviceView::addbatch(SendBatch::Sender sender, int period, int burst)
{
    // Each batch is held by unique_ptr, so the returned reference stays valid when the vector
    // grows.
    m_batches.push_back(std::make_unique<SendBatch>(std::move(sender), period, burst));
    return *m_batches.back();
}

bool DeviceView::tick()
{
    bool any = false;
    // Every batch is ticked, even after an earlier one was handed over.
    for (const auto &b : m_batches) {
        if (b->tick()) {
            b->handover();
            any = true;
        }
    }
    return any;
}

bool DeviceView::tick(int batchindex)
{
    // batch() uses at(), so a bad index throws std::out_of_range.
    SendBatch &b = batch(batchindex);
    if (!b.tick())
        return false;
    b.handover();
    return true;
}

void DeviceView::handover()
{
    for (const auto &b : m_batches)
        b->handover();
}

void DeviceView::count(int channel, int second, int batchindex)
{
    makecurrent(channel);
    batch(batchindex).add(channel, second);
}

// --- Refill ----------------------------------------------------------------

DeviceView::Refill::Refill(DeviceView &view) : m_view(view)
{
    // A guard outside 0..RefreshGuardCount-1 (the overview) takes no hold. The counter lets nested
    // refills keep refilling() true until the last one ends.
    if (view.m_guard >= 0 && view.m_guard < RefreshGuardCount)
        m_hold = std::make_unique<RefreshHold>(view.m_guard);
    ++m_view.m_filling;
}

DeviceView::Refill::~Refill()
{
    // settle() may already have decremented the counter; the flag prevents a second decrement.
    // m_hold is released after this body, as members are destroyed.
    if (m_filling)
        --m_view.m_filling;
    // m_hold releases the guard: what it held back goes out now.
}

void DeviceView::Refill::settle(int ms) const
{
    // m_filling is mutable, so a const Refill can end its filling here. The wait runs while the
    // guard is still held.
    if (m_filling) {
        m_filling = false;
        --m_view.m_filling;
    }
    waitms(ms);
}

void DeviceView::showchannel(const ModelInfo &model, int channel, QWidget *w)
{
    // model.present is indexed by channel 0..11. A null member of a family is skipped.
    if (w)
        w->setVisible(model.present[size_t(channel)]);
}

// --- Page events -----------------------------------------------------------

bool DeviceView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the page's own events are handled. ParentChange and Show search again for the
    // sub-window because the page may be placed into one after construction.
    if (watched == m_page) {
        switch (event->type()) {
        case QEvent::ParentChange:
        case QEvent::Show:
            watchsubwindow();
            break;
        case QEvent::Hide:
            handover();
            break;
        case QEvent::Close:
            // Accepting the close would close the page. Ignoring it and returning true keeps the
            // page alive while its sub-window is hidden; the main view closes normally.
            if (m_slot != ViewMain) {
                // A view is only hidden: it lives as long as the main window.
                closepage();
                event->ignore();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DeviceView::closepage()
{
    AppState *state = appstate();
    if (!state)
        return;
    if (QMdiSubWindow *w = state->subwindows[m_slot])
        w->hide();
    // Hiding one sub-window would otherwise leave the main one unmaximised.
    if (state->maximise) {
        if (QMdiSubWindow *w = state->subwindows[ViewMain])
            w->setWindowState(Qt::WindowMaximized);
    }
}

void DeviceView::watchsubwindow()
{
    QMdiSubWindow *subwindow = nullptr;
    // Walks the ancestors up to the nearest QMdiSubWindow.
    for (QWidget *w = m_page ? m_page->parentWidget() : nullptr; w && !subwindow;
         w = w->parentWidget())
        subwindow = qobject_cast<QMdiSubWindow *>(w);
    // An unchanged sub-window keeps its connection, so a repeated Show does not connect twice.
    if (subwindow == m_subwindow)
        return;
    disconnect(m_subwindowconnection);
    m_subwindow = subwindow;
    if (!subwindow)
        return;
    // Another view raised: its sub-window becomes active and this one stops being so.
    m_subwindowconnection =
        connect(subwindow, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates oldstate, Qt::WindowStates newstate) {
                    if ((oldstate & Qt::WindowActive) && !(newstate & Qt::WindowActive))
                        handover();
                });
}

// --- Lock and busy ---------------------------------------------------------

void DeviceView::setrefresh(std::function<void()> refresh)
{
    m_refresh = std::move(refresh);
}

void DeviceView::addoverlay(QWidget *overlay)
{
    if (overlay)
        m_overlays.emplace_back(overlay);
}

void DeviceView::seteditcontrols(const std::vector<QWidget *> &controls)
{
    // An explicit list replaces the default, under which every control counts as editing.
    m_editdefault = false;
    m_editcontrols.assign(controls.begin(), controls.end());
}

void DeviceView::setcontrols(const std::vector<QWidget *> &controls)
{
    m_controldefault = false;
    m_controls.assign(controls.begin(), controls.end());
}

std::vector<QWidget *> DeviceView::controls() const
{
    std::vector<QWidget *> out;
    if (!m_page)
        return out;
    // Controls from an explicit list that were destroyed are skipped through their QPointer.
    if (!m_controldefault) {
        for (const QPointer<QWidget> &w : m_controls) {
            if (w)
                out.push_back(w);
        }
        return out;
    }
    // findChildren searches recursively, so controls nested in inner widgets are included.
    const auto children = m_page->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (iscontrol(w))
            out.push_back(w);
    }
    return out;
}

void DeviceView::applylock()
{
    if (!m_page)
        return;
    std::vector<QRect> covered;
    for (const QPointer<QWidget> &overlay : m_overlays) {
        // isHidden() is false for an overlay not hidden itself, even if an ancestor is hidden, so
        // such an overlay still counts.
        if (overlay && !overlay->isHidden())
            covered.push_back(inpage(overlay, m_page));
    }
    const bool busy = !editable();
    for (QWidget *w : controls()) {
        const QRect r = inpage(w, m_page);
        // Only a single overlay containing the whole control covers it. With an overlay at
        // (0,0,200,100), a control at (10,10,50,20) is covered, while one at (190,10,50,20) sticks
        // out and is not.
        const bool under = std::any_of(covered.begin(), covered.end(),
                                       [&r](const QRect &o) { return o.contains(r); });
        const bool edits = m_editdefault || std::find(m_editcontrols.begin(), m_editcontrols.end(),
                                                      w) != m_editcontrols.end();
        // A control stays enabled only if no overlay covers it and it is not an editing control
        // during a busy operation.
        w->setEnabled(!under && !(busy && edits));
    }
}

void DeviceView::busychanged(bool busy)
{
    if (busy) {
        applylock(); // nothing that edits stays usable
        return;
    }
    // Refill once the operation has returned, not inside its last step.
    if (m_refreshqueued)
        return;
    m_refreshqueued = true;
    QMetaObject::invokeMethod(this, &DeviceView::refreshnow, Qt::QueuedConnection);
}

void DeviceView::refreshnow()
{
    // The flag is cleared first, so a later end of busy can queue again.
    m_refreshqueued = false;
    if (!editable())
        return; // another operation began meanwhile; its end refreshes
    if (m_refresh)
        m_refresh();
    else
        applylock();
}
