#include "views/sendbatch.h"

#include "device/appstate.h"
#include "device/devicedata.h"

#include <algorithm>

namespace
{
std::vector<SendBatch *> &livebatches()
{
    static std::vector<SendBatch *> list;
    return list;
}
} // namespace

SendBatch::SendBatch(Sender sender, int period, int burst)
    : m_sender(std::move(sender)), m_period(std::max(1, period)), m_burst(burst)
{
    livebatches().push_back(this);
}

SendBatch::~SendBatch()
{
    auto &list = livebatches();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void SendBatch::add(int first, int second)
{
    const AppState *state = appstate();
    DeviceData *device = state ? state->curdevice : nullptr;
    if (!m_items.empty() && device != m_device)
        handover();
    if (m_items.empty())
        m_device = device;
    const BatchItem item{first, second};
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
    std::vector<BatchItem> items;
    items.swap(m_items);
    DeviceData *device = m_device;
    m_device = nullptr;
    m_pending = 0;
    if (items.empty() || !device || !m_sender)
        return;
    for (const BatchItem &item : items)
        m_sender(*device, item.first, item.second);
}

void SendBatch::handoverall()
{
    const std::vector<SendBatch *> list = livebatches();
    for (SendBatch *batch : list) {
        // A batch handed over earlier in this loop may have deleted another.
        const auto &now = livebatches();
        if (std::find(now.begin(), now.end(), batch) != now.end())
            batch->handover();
    }
    // And the sends that a refresh guard holds back, each to its own device.
    if (AppState *state = appstate())
        state->sendheldback();
}
