#include "device/appstate.h"

#include "device/devicedata.h"
#include "device/eqtables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QTimer>

#include <algorithm>

namespace
{
AppState *g_appstate = nullptr;

// Makes a sub-window frameless without losing its visibility (changing the
// window flags re-parents and hides a widget).
void setframeless(QMdiSubWindow *w)
{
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
    for (QPointer<QMdiSubWindow> &w : subwindows)
        delete w.data();
    if (g_appstate == this)
        g_appstate = nullptr;
}

void AppState::initsubwindows()
{
    maximise = true;
    curdevice = makeunlisteddevicedata();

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

void AppState::setbtncaption(int slot, const QString &text)
{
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
    meterpolling = polling;
    if (detail && curdevice && (curdevice->lockstate == 2 || curdevice->lockstate == 4))
        return;
    QMdiSubWindow *w = subwindows[slot];
    if (!w)
        return;
    if (maximise) {
        w->setWindowState(Qt::WindowMaximized);
        setframeless(w);
    }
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
    const int c = std::clamp(peqchannel, 0, kChannelCount - 1);
    const int b = std::clamp(band, 0, 6);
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

void waitms(int ms)
{
    if (ms <= 0)
        return;
    QElapsedTimer clock; // monotonic, 64-bit: does not wrap
    clock.start();
    for (;;) {
        const qint64 left = ms - clock.elapsed();
        if (left <= 0)
            return;
        // Sleep in a local event loop until the deadline; events (timers,
        // replies, input) are handled meanwhile.
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(left), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}
