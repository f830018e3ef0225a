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
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace
{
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

template <typename List, typename T> bool holds(const List &list, const T *item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The strip between two overlays `gap` pixels apart or closer: a above b,
// or a left of b, over the stretch where both lie.
QRect between(const QRect &a, const QRect &b, int gap)
{
    if (a.bottom() < b.top() && b.top() - a.bottom() - 1 <= gap) {
        const int left = std::max(a.left(), b.left());
        const int right = std::min(a.right(), b.right());
        if (left <= right)
            return QRect(QPoint(left, a.bottom() + 1), QPoint(right, b.top() - 1));
    }
    if (a.right() < b.left() && b.left() - a.right() - 1 <= gap) {
        const int top = std::max(a.top(), b.top());
        const int bottom = std::min(a.bottom(), b.bottom());
        if (top <= bottom)
            return QRect(QPoint(a.right() + 1, top), QPoint(b.left() - 1, bottom));
    }
    return QRect();
}
} // namespace

DeviceView::DeviceView(QWidget *page, ViewSlot slot, RefreshGuard guard, Shows shows)
    : QObject(page), m_page(page), m_slot(slot), m_guard(guard), m_shows(shows),
      m_tracks(guard >= 0 && guard < RefreshGuardCount), m_state(appstate())
{
    // Until its target changes, a view counts as showing the device current
    // when it is built.
    m_showndevice = device();
    m_shownchannel = targetchannel();
    if (m_state) {
        m_busywatcher = m_state->addbusywatcher([this](bool busy) { busychanged(busy); });
        m_devicewatcher =
            m_state->adddevicewatcher([this](DeviceData *device) { devicechanged(device); });
    }
    if (page) {
        page->installEventFilter(this);
        watchsubwindow();
    }
}

DeviceView::~DeviceView()
{
    // An AppState that is gone took its watchers with it.
    if (m_state && m_state == appstate()) {
        m_state->removebusywatcher(m_busywatcher);
        m_state->removedevicewatcher(m_devicewatcher);
    }
}

DeviceData *DeviceView::device()
{
    const AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

int DeviceView::guitype()
{
    const AppState *state = appstate();
    return state ? guitypeof(state->curmodel) : -1;
}

bool DeviceView::editable()
{
    const AppState *state = appstate();
    return !state || !state->busy;
}

// --- The target ------------------------------------------------------------

bool DeviceView::istarget(const DeviceData *device, int channel) const
{
    return device == DeviceView::device() && channel == targetchannel();
}

bool DeviceView::showing(const QWidget *control) const
{
    if (!m_tracks || istarget(m_showndevice, m_shownchannel))
        return true;
    return control && holds(m_partial, control);
}

bool DeviceView::takesedit(const QWidget *control) const
{
    return editable() && showing(control);
}

void DeviceView::shown()
{
    const bool waited = !showing() || !m_partial.empty();
    m_showndevice = device();
    m_shownchannel = targetchannel();
    m_partial.clear();
    if (waited)
        applylock();
}

void DeviceView::shown(const std::vector<QWidget *> &controls)
{
    if (showing())
        return;
    for (const QWidget *w : controls) {
        if (w && !holds(m_partial, w))
            m_partial.push_back(w);
    }
    applylock();
}

void DeviceView::devicechanged(DeviceData *device)
{
    if (!m_tracks)
        return;
    // Before any device, the view showed the form's own values, none of a
    // device: it shows the first one as the one it was built for.
    if (!m_showndevice) {
        m_showndevice = device;
        return;
    }
    m_partial.clear();
    applylock();
}

void DeviceView::addchooser(QWidget *control)
{
    if (control)
        m_choosers.emplace_back(control);
}

bool DeviceView::chooser(const QWidget *w) const
{
    return holds(m_selects, w) || holds(m_choosers, w);
}

// --- Channel ---------------------------------------------------------------

void DeviceView::makecurrent(int channel)
{
    if (channel < 0 || channel >= kChannelCount)
        return;
    const bool other = channel != m_current;
    m_current = channel;
    QAbstractButton *select = m_selects[size_t(channel)];
    if (select && !select->isChecked())
        select->setChecked(true);
    if (other && m_tracks && m_shows == OneChannel) {
        m_partial.clear();
        applylock();
    }
}

int DeviceView::openatrequest()
{
    handover();
    const AppState *state = appstate();
    const int channel = state ? state->channelrequest(m_slot) - 1 : -1;
    if (channel < 0 || channel >= kChannelCount)
        return -1;
    makecurrent(channel);
    return channel;
}

// --- Batches ---------------------------------------------------------------

SendBatch &DeviceView::addbatch(SendBatch::Sender sender, int period, int burst)
{
    m_batches.push_back(std::make_unique<SendBatch>(std::move(sender), period, burst));
    return *m_batches.back();
}

bool DeviceView::tick()
{
    bool any = false;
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

DeviceView::Refill::Refill(DeviceView &view)
    : m_view(view), m_device(DeviceView::device()), m_channel(view.targetchannel())
{
    if (view.m_guard >= 0 && view.m_guard < RefreshGuardCount)
        m_hold = std::make_unique<RefreshHold>(view.m_guard);
    ++m_view.m_filling;
}

DeviceView::Refill::~Refill()
{
    endfilling();
    // m_hold releases the guard: what it held back goes out now.
}

void DeviceView::Refill::endfilling() const
{
    if (!m_filling)
        return;
    m_filling = false;
    --m_view.m_filling;
    // The controls show the target filled for, unless another one became
    // current meanwhile (its own refill shows that one).
    if (m_view.istarget(m_device, m_channel))
        m_view.shown();
}

void DeviceView::Refill::settle(int ms) const
{
    endfilling();
    waitms(ms);
}

void DeviceView::showchannel(const ModelInfo &model, int channel, QWidget *w)
{
    if (w)
        w->setVisible(model.present[size_t(channel)]);
}

// --- Page events -----------------------------------------------------------

bool DeviceView::eventFilter(QObject *watched, QEvent *event)
{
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
    if (state->maximise) {
        if (QMdiSubWindow *w = state->subwindows[ViewMain])
            w->setWindowState(Qt::WindowMaximized);
    }
}

void DeviceView::watchsubwindow()
{
    QMdiSubWindow *subwindow = nullptr;
    for (QWidget *w = m_page ? m_page->parentWidget() : nullptr; w && !subwindow;
         w = w->parentWidget())
        subwindow = qobject_cast<QMdiSubWindow *>(w);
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

void DeviceView::addcovered(QWidget *widget)
{
    if (widget)
        m_covered.emplace_back(widget);
}

void DeviceView::addeditwidget(QWidget *widget)
{
    if (widget)
        m_editwidgets.emplace_back(widget);
}

void DeviceView::seteditcontrols(const std::vector<QWidget *> &controls)
{
    m_editdefault = false;
    m_editcontrols.assign(controls.begin(), controls.end());
}

void DeviceView::keepdisabled(const std::vector<QWidget *> &controls, bool keep)
{
    for (const QWidget *w : controls) {
        if (!w)
            continue;
        m_keptdisabled.erase(std::remove(m_keptdisabled.begin(), m_keptdisabled.end(), w),
                             m_keptdisabled.end());
        if (keep)
            m_keptdisabled.push_back(w);
    }
    applylock();
}

std::vector<QWidget *> DeviceView::controls() const
{
    std::vector<QWidget *> out;
    if (!m_page)
        return out;
    const auto children = m_page->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (iscontrol(w) || holds(m_editwidgets, w))
            out.push_back(w);
    }
    return out;
}

bool DeviceView::edits(const QWidget *w) const
{
    return m_editdefault || holds(m_editcontrols, w) || holds(m_editwidgets, w);
}

bool DeviceView::lockcovers(const QWidget *w, const QRegion &covered, bool anyshown) const
{
    if (!anyshown)
        return false;
    for (const QWidget *p = w; p && p != m_page; p = p->parentWidget()) {
        if (holds(m_covered, p))
            return true;
    }
    const QRect r = inpage(w, m_page);
    return !r.isEmpty() && QRegion(r).subtracted(covered).isEmpty();
}

void DeviceView::applylock()
{
    if (!m_page)
        return;
    // What the shown overlays cover: each one, and the strip between two
    // adjacent ones.
    std::vector<QRect> shown;
    for (const QPointer<QWidget> &overlay : m_overlays) {
        if (overlay && !overlay->isHidden())
            shown.push_back(inpage(overlay, m_page));
    }
    QRegion covered;
    for (const QRect &r : shown)
        covered += r;
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = 0; j < shown.size(); ++j) {
            if (i != j)
                covered += between(shown[i], shown[j], kAdjacentGap);
        }
    }
    const bool anyshown = !shown.empty();
    const bool busy = !editable();
    const std::vector<QWidget *> all = controls();
    for (QWidget *w : all) {
        const bool held = edits(w) && (busy || (!chooser(w) && !showing(w)));
        const bool kept = holds(m_keptdisabled, w);
        w->setEnabled(!lockcovers(w, covered, anyshown) && !held && !kept);
    }
    // The covered panels themselves: nothing in them takes input meanwhile.
    for (const QPointer<QWidget> &panel : m_covered) {
        if (panel && !holds(all, panel.data()))
            panel->setEnabled(!anyshown);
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
    m_refreshqueued = false;
    if (!editable())
        return; // another operation began meanwhile; its end refreshes
    if (m_refresh)
        m_refresh();
    else
        applylock();
}
