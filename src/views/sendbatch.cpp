#include "views/sendbatch.h"

#include "device/appstate.h"
#include "device/devicedata.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>

namespace
{
std::vector<SendBatch *> &livebatches()
{
    static std::vector<SendBatch *> list;
    return list;
}

} // namespace

SendBatch::SendBatch(QWidget *page, Sender sender, int period, int burst)
    : m_sender(std::move(sender)), m_period(std::max(1, period)), m_burst(burst), m_page(page)
{
    livebatches().push_back(this);
    if (page) {
        page->installEventFilter(this);
        watchsubwindow();
    }
}

SendBatch::~SendBatch()
{
    auto &list = livebatches();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SendBatch::add(int item)
{
    const AppState *state = appstate();
    DeviceData *device = state ? state->curdevice : nullptr;
    if (!m_items.empty() && device != m_device)
        handover();
    if (m_items.empty())
        m_device = device;
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
    m_items.push_back(item);
    ++m_pending;
}

bool SendBatch::tick()
{
    if (m_burst > 0 && m_pending >= m_burst)
        return true; // the tick count is left as it is
    if (++m_ticks < m_period)
        return false;
    m_ticks = 0;
    return m_pending > 0;
}

void SendBatch::handover()
{
    // Take the set first: a serializer may wait with events, and whatever is
    // counted meanwhile belongs to the next hand-over.
    std::vector<int> items;
    items.swap(m_items);
    DeviceData *device = m_device;
    m_device = nullptr;
    m_pending = 0;
    if (items.empty() || !device || !m_sender)
        return;
    // An offline device's set is simply dropped: its serializers send nothing.
    for (int item : items)
        m_sender(*device, item);
}

void SendBatch::handoverall()
{
    const std::vector<SendBatch *> list = livebatches();
    for (SendBatch *batch : list)
        batch->handover();
    // And the sends that a refresh guard holds back, each to its own device.
    if (AppState *state = appstate())
        state->sendheldback();
}

bool SendBatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::ParentChange)
            watchsubwindow();
        else if (event->type() == QEvent::Hide)
            handover();
    }
    return QObject::eventFilter(watched, event);
}

void SendBatch::watchsubwindow()
{
    auto *subwindow = m_page ? qobject_cast<QMdiSubWindow *>(m_page->parentWidget()) : nullptr;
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
