#include "device/requestcycle.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/hextext.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace
{
// The runs now waiting, innermost last (a run can wait inside another's
// wait when events start a second operation).
std::vector<RequestCycle *> g_waiting;
} // namespace

RequestCycle::RequestCycle(DeviceData &device, const AwaitedReply &awaited,
                           const RequestTiming &timing)
    : m_device(device), m_awaited(awaited), m_timing(timing)
{
    m_timing.cyclelimit = std::max(1, m_timing.cyclelimit);
    m_timing.pausems = std::max(0, m_timing.pausems);
    m_timing.timeoutms = std::max(0, m_timing.timeoutms);
    m_timing.pollms = std::max(1, m_timing.pollms);
}

RequestCycle::~RequestCycle()
{
    g_waiting.erase(std::remove(g_waiting.begin(), g_waiting.end(), this), g_waiting.end());
}

bool RequestCycle::shouldstop() const
{
    return operationaborted() || (m_wasonline && !m_device.online);
}

bool RequestCycle::run(const std::function<void()> &send)
{
    m_answered = false;
    m_stopped = false;
    m_cycles = 0;
    m_reply.clear();
    m_wasonline = m_device.online;

    g_waiting.push_back(this);
    m_waiting = true;

    while (!m_answered && m_cycles < m_timing.cyclelimit) {
        if (shouldstop()) {
            m_stopped = true;
            break;
        }
        ++m_cycles;
        send();
        waitms(m_timing.pausems);
        // The time-out runs from the end of the pause, as a request timer
        // started after it would.
        QElapsedTimer timer;
        timer.start();
        const qint64 timeout = scaledms(m_timing.timeoutms);
        while (!m_answered && !shouldstop() && timer.elapsed() < timeout)
            waitms(m_timing.pollms);
        if (m_aftercycle)
            m_aftercycle(m_cycles);
    }
    if (!m_answered && shouldstop())
        m_stopped = true;

    m_waiting = false;
    g_waiting.erase(std::remove(g_waiting.begin(), g_waiting.end(), this), g_waiting.end());
    return m_answered;
}

void RequestCycle::offer(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                         const QByteArray &data)
{
    if (!m_waiting || m_answered)
        return;
    if (model != m_device.modelcode || id != m_device.deviceid || command != m_awaited.command)
        return;
    if (m_awaited.program >= 0 && (data.isEmpty() || std::uint8_t(data.at(0)) != m_awaited.program))
        return;
    m_answered = true;
    m_reply = data;
}

void RequestCycle::notereply(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                             const QString &data)
{
    if (g_waiting.empty())
        return;
    const QByteArray bytes = hextobytes(data);
    // A run may end (and go) inside offer's caller only; copy the list so
    // that the loop never sees it change.
    const std::vector<RequestCycle *> waiting = g_waiting;
    for (RequestCycle *cycle : waiting)
        cycle->offer(model, id, command, bytes);
}
