/*
 * Holds the program-wide interface state behind one global AppState, together with the helpers
 * around it. The current device changes only through setcurrent, which tells the device watchers.
 * A device button parks a model/id pair with askfordevice, and the next takeaskeddevice consumes
 * it. Busy and refresh holds are counters: BusyScope and RefreshHold raise them for a scope, busy
 * watchers hear only the first hold and the last release, and sends held back under a refresh
 * guard go out when that guard's last hold ends. waitms sleeps in nested local event loops, and
 * abortoperation can end all of them at once.
 */
#include "device/appstate.h"

#include "device/devicedata.h"
#include "device/eqtables.h"
#include "device/lockstate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QMdiArea>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
// Only the first AppState constructed registers itself here; setappstate can replace it.
AppState *g_appstate = nullptr;

// Makes a sub-window frameless without losing its visibility (changing the
// window flags re-parents and hides a widget).
void setframeless(QMdiSubWindow *w)
{
    // The comparison skips setWindowFlags when the flags already match, so an unchanged window is
    // never hidden and shown again.
    if (w->windowFlags() == Qt::WindowFlags(Qt::FramelessWindowHint))
        return;
    const bool wasvisible = !w->isHidden();
    w->setWindowFlags(Qt::FramelessWindowHint);
    if (wasvisible)
        w->show();
}

void layout(QMdiSubWindow *w, int height)
{
    if (!w)
        return;
    setframeless(w);
    w->setMinimumSize(919, height);
    w->setGeometry(0, 0, 919, height);
}
} // namespace

AppState::AppState()
{
    if (!g_appstate)
        g_appstate = this;
}

AppState::~AppState()
{
    // Sub-windows that were already destroyed read as null through QPointer, and deleting null
    // does nothing.
    for (QPointer<QMdiSubWindow> &w : subwindows)
        delete w.data();
    if (g_appstate == this)
        g_appstate = nullptr;
}

void AppState::initsubwindows()
{
    maximise = true;
    setcurrent(makeunlisteddevicedata());

    if (QMdiSubWindow *w = subwindows[ViewMain]) {
        w->setWindowState(Qt::WindowMaximized);
        setframeless(w);
        w->setMinimumSize(919, 605);
        w->setGeometry(0, 0, 919, 605);
    }
    for (ViewSlot s : {ViewGain, ViewDelay, ViewLimit, ViewPeq}) {
        layout(subwindows[s], 605);
        if (subwindows[s])
            subwindows[s]->hide();
    }
    for (ViewSlot s : {ViewGeq, ViewSet}) {
        layout(subwindows[s], 608);
        if (subwindows[s])
            subwindows[s]->hide();
    }
    gainrequest = delayrequest = geqrequest = peqrequest = limitrequest = 0;
    peqchannel = geqchannel = 0;
}

void AppState::setcurrent(DeviceData *device)
{
    // Watchers fire only when the pointer changes. Model and id are refreshed even for the same
    // pointer, and they are kept when the device is null.
    const bool other = device != m_curdevice;
    m_curdevice = device;
    if (device) {
        m_curmodel = device->modelcode;
        m_curid = device->deviceid;
    }
    if (!other)
        return;
    // Because the loop runs over a copy, a watcher removed during it still gets this call.
    const auto watchers = m_devicewatchers; // a watcher may add or remove others
    for (const auto &w : watchers)
        w.second(device);
}

int AppState::adddevicewatcher(DeviceWatcher watcher)
{
    // Device and busy watchers share one id counter, so no id appears in both lists.
    const int id = m_nextwatcher++;
    m_devicewatchers.emplace_back(id, std::move(watcher));
    return id;
}

void AppState::removedevicewatcher(int id)
{
    m_devicewatchers.erase(std::remove_if(m_devicewatchers.begin(), m_devicewatchers.end(),
                                          [id](const auto &w) { return w.first == id; }),
                           m_devicewatchers.end());
}

void AppState::askfordevice(std::uint8_t model, std::uint8_t id)
{
    m_asked = true;
    m_askedmodel = model;
    m_askedid = id;
}

std::uint8_t AppState::askedmodel() const
{
    // Without a pending ask this falls back to the current model, which is the last non-null
    // device's model.
    return m_asked ? m_askedmodel : m_curmodel;
}

bool AppState::takeaskeddevice(std::uint8_t &model, std::uint8_t &id)
{
    // The ask is one-shot: a second call returns false until the next askfordevice, and a newer
    // ask overwrites one that was never taken.
    if (!m_asked)
        return false;
    m_asked = false;
    model = m_askedmodel;
    id = m_askedid;
    return true;
}

void AppState::holdbusy()
{
    // Nested holds only count. Two holdbusy calls followed by one releasebusy leave the state
    // busy, and watchers hear nothing until the count reaches zero again.
    if (m_busyholds++ > 0)
        return;
    m_busy = true;
    const auto watchers = m_busywatchers; // a watcher may add or remove others
    for (const auto &w : watchers)
        w.second(true);
}

void AppState::releasebusy()
{
    // A release without a matching hold is ignored, so the count never drops below zero.
    if (m_busyholds <= 0 || --m_busyholds > 0)
        return;
    m_busy = false;
    const auto watchers = m_busywatchers;
    for (const auto &w : watchers)
        w.second(false);
}

int AppState::addbusywatcher(BusyWatcher watcher)
{
    const int id = m_nextwatcher++;
    m_busywatchers.emplace_back(id, std::move(watcher));
    return id;
}

void AppState::removebusywatcher(int id)
{
    m_busywatchers.erase(std::remove_if(m_busywatchers.begin(), m_busywatchers.end(),
                                        [id](const auto &w) { return w.first == id; }),
                         m_busywatchers.end());
}

bool AppState::refreshing(RefreshGuard guard) const
{
    // A guard outside the range always reads as not refreshing.
    return guard >= 0 && guard < RefreshGuardCount && m_refreshholds[size_t(guard)] > 0;
}

void AppState::holdrefresh(RefreshGuard guard)
{
    if (guard >= 0 && guard < RefreshGuardCount)
        ++m_refreshholds[size_t(guard)];
}

void AppState::releaserefresh(RefreshGuard guard)
{
    if (guard < 0 || guard >= RefreshGuardCount || m_refreshholds[size_t(guard)] <= 0)
        return;
    // Only the last release sends. With two nested holds on one guard, the inner release sends
    // nothing.
    if (--m_refreshholds[size_t(guard)] == 0)
        sendheld(guard);
}

void AppState::holdback(RefreshGuard guard, const HeldSend &send)
{
    // A held send without a function or a device is dropped at once.
    if (guard < 0 || guard >= RefreshGuardCount || !send.send || !send.device)
        return;
    std::vector<HeldSend> &list = m_heldback[size_t(guard)];
    // The same item held twice goes out once, with the value it has then.
    list.erase(std::remove(list.begin(), list.end(), send), list.end());
    list.push_back(send);
}

void AppState::sendheld(RefreshGuard guard)
{
    // Take the list first: a sender may wait, and what is held meanwhile
    // waits for the next release.
    std::vector<HeldSend> list;
    list.swap(m_heldback[size_t(guard)]);
    for (const HeldSend &s : list)
        s.send(*s.device, s.first, s.second);
}

void AppState::sendheldback()
{
    // Each guard's list is sent, even while holds on that guard remain.
    for (int g = 0; g < RefreshGuardCount; ++g)
        sendheld(RefreshGuard(g));
}

int AppState::heldbackcount() const
{
    int n = 0;
    for (const auto &list : m_heldback)
        n += int(list.size());
    return n;
}

std::int32_t AppState::channelrequest(ViewSlot slot) const
{
    switch (slot) {
    case ViewGain:
        return gainrequest;
    case ViewDelay:
        return delayrequest;
    case ViewGeq:
        return geqrequest;
    case ViewPeq:
        return peqrequest;
    case ViewLimit:
        return limitrequest;
    // The main and settings views have no channel request and read 0.
    default:
        return 0;
    }
}

void AppState::setbtncaption(int slot, const QString &text)
{
    // Slots outside 0..kButtonSlotCount-1 are ignored when set and read back as an empty string.
    if (slot >= 0 && slot < kButtonSlotCount)
        m_captions[size_t(slot)] = text;
}

QString AppState::btncaption(int slot) const
{
    if (slot < 0 || slot >= kButtonSlotCount)
        return QString();
    return m_captions[size_t(slot)];
}

void AppState::raiseview(ViewSlot slot, bool detail, bool polling)
{
    // The polling flag is set before the lock check. A raisegainview on a device whose views are
    // closed turns polling on but raises nothing.
    meterpolling = polling;
    if (detail && viewsclosed(curdevice))
        return;
    QMdiSubWindow *w = subwindows[slot];
    if (!w)
        return;
    if (maximise) {
        w->setWindowState(Qt::WindowMaximized);
        setframeless(w);
    }
    // The main view is never shown from here; it is only focused and made active.
    if (slot != ViewMain)
        w->show();
    w->setFocus(Qt::OtherFocusReason);
    if (QMdiArea *area = w->mdiArea())
        area->setActiveSubWindow(w);
}

void AppState::raisemainview()
{
    raiseview(ViewMain, false, false);
}

void AppState::raisegainview()
{
    raiseview(ViewGain, true, true);
}

void AppState::raisedelayview()
{
    raiseview(ViewDelay, true, false);
}

void AppState::raiselimitview()
{
    raiseview(ViewLimit, true, false);
}

void AppState::raisegeqview()
{
    raiseview(ViewGeq, true, false);
}

void AppState::raisepeqview()
{
    raiseview(ViewPeq, true, false);
}

void AppState::raisesetview()
{
    raiseview(ViewSet, false, false);
}

float AppState::peqbandgaindb(int band) const
{
    if (!curdevice)
        return 0.0f;
    // Channel and band are clamped, so band 9 reads band 6 and a channel of -1 reads channel 0.
    const int c = std::clamp(peqchannel, 0, kChannelCount - 1);
    const int b = std::clamp(band, 0, 6);
    // Gain is stored in tenths of a dB offset by 300: 420 gives 12.0 dB, 300 gives 0.0 and 180
    // gives -12.0.
    return float(curdevice->peq[size_t(c)][size_t(b)].gain - 300) / 10.0f;
}

std::int32_t AppState::peqbandphase(int band) const
{
    if (!curdevice)
        return 0;
    const int c = std::clamp(peqchannel, 0, kChannelCount - 1);
    const int b = std::clamp(band, 0, 6);
    return curdevice->phase[size_t(c)][size_t(b)];
}

float AppState::peqbandq(int band) const
{
    if (!curdevice)
        return 0.0f;
    const int c = std::clamp(peqchannel, 0, kChannelCount - 1);
    const int b = std::clamp(band, 0, 6);
    const PeqBand &p = curdevice->peq[size_t(c)][size_t(b)];
    return bandgraphq(p.type, p.q);
}

AppState *appstate()
{
    return g_appstate;
}

void setappstate(AppState *state)
{
    g_appstate = state;
}

BusyScope::BusyScope() : m_state(appstate())
{
    if (m_state)
        m_state->holdbusy();
}

BusyScope::~BusyScope()
{
    // The hold is released only if this AppState is still the global one; after setappstate
    // changes it, the destructor releases nothing.
    if (m_state && m_state == appstate())
        m_state->releasebusy();
}

RefreshHold::RefreshHold(RefreshGuard guard) : m_state(appstate()), m_guard(guard)
{
    if (m_state)
        m_state->holdrefresh(guard);
}

RefreshHold::~RefreshHold()
{
    if (m_state && m_state == appstate())
        m_state->releaserefresh(m_guard);
}

namespace
{
double g_timescale = 1.0;
int g_shortestwait = kShortestScaledWait;
// The local event loops of the waits now running, innermost last.
QList<QEventLoop *> g_waits;
} // namespace

void abortoperation()
{
    if (AppState *state = appstate())
        state->aborted = true;
    // Each running wait wakes up, sees the flag and returns.
    for (QEventLoop *loop : std::as_const(g_waits))
        loop->quit();
}

bool operationaborted()
{
    const AppState *state = appstate();
    return state && state->aborted;
}

void settimescale(double scale, int shortestms)
{
    // A scale of zero or below becomes 1.0, and at 1.0 the shortest wait goes back to
    // kShortestScaledWait.
    g_timescale = scale > 0.0 ? scale : 1.0;
    g_shortestwait = g_timescale == 1.0 ? kShortestScaledWait : std::max(1, shortestms);
}

double timescale()
{
    return g_timescale;
}

int scaledms(int ms)
{
    if (ms <= 0 || g_timescale == 1.0)
        return ms;
    const int scaled = int(std::lround(ms * g_timescale));
    // The result lies between min(ms, shortest) and ms. With scale 0.1 and shortest 5, 200 gives
    // 20, 30 gives 3 and is raised to 5, and 4 gives 0 and is raised to 4.
    return std::clamp(scaled, std::min(ms, g_shortestwait), ms);
}

void waitms(int ms)
{
    // Once the flag is set, every later wait returns at once, because nothing here clears the
    // flag.
    if (ms <= 0 || operationaborted())
        return;
    const int total = scaledms(ms);
    QElapsedTimer clock; // monotonic, 64-bit: does not wrap
    clock.start();
    // The remaining time is measured again on each pass, so a timer that fired before the clock
    // reached the total starts another loop.
    for (;;) {
        const qint64 left = total - clock.elapsed();
        if (left <= 0)
            return;
        // Sleep in a local event loop until the deadline; events (timers,
        // replies, input) are handled meanwhile.
        QEventLoop loop;
        bool deadline = false;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop,
                           [&loop, &deadline] {
                               deadline = true;
                               loop.quit();
                           });
        // Registered so that abortoperation can quit this loop from inside a nested wait.
        g_waits.append(&loop);
        loop.exec();
        g_waits.removeOne(&loop);
        if (operationaborted())
            return;
        if (!deadline) {
            // Only quitting the application ends every event loop of the
            // thread: no wait may go on (each new loop would return at
            // once), and neither may the operation.
            abortoperation();
            return;
        }
    }
}
