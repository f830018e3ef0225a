/*
 * Hands each reply from the protocol object to the DeviceData of its sender. Every slot looks the
 * device up by the reply's model code and ID, drops the reply when none is registered, and
 * otherwise stores data or sets a flag. Some slots also emit a signal naming the device. g_router
 * holds the first router built; the free functions replyrouter and markoffline use it, and only
 * that router clears it on destruction. replyaccepted passes the reply on to the request cycles
 * that wait.
 */
#include "device/replyrouter.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/requestcycle.h"
#include "protocol/comctrl.h"
#include "protocol/hextext.h"

namespace
{
ReplyRouter *g_router = nullptr;
} // namespace

ReplyRouter *replyrouter()
{
    return g_router;
}

// Without a router only the flag changes, and no connectionchanged signal tells the windows.
void markoffline(DeviceData &device)
{
    if (g_router)
        g_router->markoffline(device);
    else
        device.online = false;
}

ReplyRouter::ReplyRouter(CComCtrl &ctrl, QObject *parent) : QObject(parent), m_ctrl(ctrl)
{
    // A second router still handles replies but does not replace the process-wide one.
    if (!g_router)
        g_router = this;
    // The signals carry DeviceData pointers; registering the type lets queued connections carry
    // them too.
    qRegisterMetaType<DeviceData *>();
    // Direct connections: the reply's address is readable only while its
    // signals run.
    connect(&ctrl, &CComCtrl::connectok, this, &ReplyRouter::connectok, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::readprogramname, this, &ReplyRouter::readprogramname,
            Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadcurprogramdata, this, &ReplyRouter::loadcurprogramdata,
            Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadcurprogramisready, this, &ReplyRouter::loadcurprogramisready,
            Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadcurprogram1to25isokflag, this,
            &ReplyRouter::loadcurprogram1to25isokflag, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadwritecurprogram1to25isokflag, this,
            &ReplyRouter::loadwritecurprogram1to25isokflag, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadcopy, this, &ReplyRouter::loadcopy, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::loadname, this, &ReplyRouter::loadname, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::getgainisok, this, &ReplyRouter::getgainisok, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::writeok, this, &ReplyRouter::writeok, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::muterevok, this, &ReplyRouter::muterevok, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::lockreturn, this, &ReplyRouter::lockreturn, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::logreturn, this, &ReplyRouter::logreturn, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::readlight, this, &ReplyRouter::readlight, Qt::DirectConnection);
    connect(&ctrl, &CComCtrl::replyaccepted, this, &ReplyRouter::replyaccepted,
            Qt::DirectConnection);
}

ReplyRouter::~ReplyRouter()
{
    if (g_router == this)
        g_router = nullptr;
}

DeviceData *ReplyRouter::replydevice() const
{
    // replymodel and replyid describe the reply being handed on now, which is why the slots run
    // through direct connections.
    return finddevicedata(m_ctrl.replymodel(), m_ctrl.replyid());
}

void ReplyRouter::markoffline(DeviceData &device)
{
    device.online = false;
    emit connectionchanged(&device, false);
}

void ReplyRouter::connectok(const QString &strdata)
{
    DeviceData *d = replydevice();
    if (!d)
        return;
    // The text: model code, ID, command, N, then the status bytes.
    if (strdata.mid(4, 2) == QLatin1String("03")) {
        markoffline(*d);
        return;
    }
    // The data bytes start after model code, ID, command and N, which take 8 characters.
    const QByteArray data = hextobytes(strdata.mid(8));
    const auto at = [&data](int i) { return std::uint8_t(data.at(i)); };
    d->online = true;
    // Each field is stored only when the reply is long enough; a short status still marks the
    // device online.
    if (data.size() > 1)
        d->lockstate = at(1);
    if (data.size() > 2)
        d->projectlockstate = at(2);
    // Little-endian, with the top bit of the high byte dropped. For example, 0x10 and 0x82 give 16
    // + 256 × 2 = 528.
    if (data.size() > 4)
        d->restartcount = at(3) + 256 * (at(4) & 0x7F);
    if (data.size() > 5)
        d->curprogram = at(5);
    // Set before the signal, so its receivers already see the acknowledgement.
    d->connectack = 1;
    emit connectionchanged(d, true);
}

void ReplyRouter::readprogramname(const QString &strall)
{
    if (DeviceData *d = replydevice())
        d->storenameentry(strall);
}

void ReplyRouter::loadcurprogramdata(const QString &strall)
{
    // Only a block of the program that a read of this device waits for.
    DeviceData *d = replydevice();
    // blockawaited rejects blocks of another program or ones no read asked for, so a late reply
    // cannot overwrite the buffer.
    if (d && d->blockawaited(strall))
        d->storeblock(strall);
}

void ReplyRouter::writeok(const QString &str)
{
    if (DeviceData *d = replydevice())
        d->markblockwritten(str);
}

void ReplyRouter::muterevok(const QString &str)
{
    DeviceData *d = replydevice();
    if (!d)
        return;
    d->storemutestate(str);
    // Emitted after storing, so receivers read the new mute bytes.
    emit mutereported(d);
}

void ReplyRouter::readlight(const QString &strlight)
{
    if (DeviceData *d = replydevice())
        emit levelsreported(d, strlight);
}

void ReplyRouter::loadcurprogramisready()
{
    if (DeviceData *d = replydevice())
        d->loadcurprogramisready = 1;
}

void ReplyRouter::loadcurprogram1to25isokflag()
{
    if (DeviceData *d = replydevice())
        d->loadcurprogram1to25isokflag = 1;
}

void ReplyRouter::loadwritecurprogram1to25isokflag()
{
    if (DeviceData *d = replydevice())
        d->loadwritecurprogram1to25isokflag = 1;
}

void ReplyRouter::loadcopy()
{
    if (DeviceData *d = replydevice())
        d->loadcopy = 1;
}

void ReplyRouter::loadname()
{
    if (DeviceData *d = replydevice())
        d->loadname = 1;
}

void ReplyRouter::getgainisok()
{
    if (DeviceData *d = replydevice())
        d->getgainisok = 1;
}

void ReplyRouter::lockreturn(bool value)
{
    if (DeviceData *d = replydevice())
        d->lockresult = value ? 1 : 0;
}

void ReplyRouter::logreturn()
{
    AppState *state = appstate();
    // Only replies from a registered processor are counted, and only while an AppState exists.
    if (state && replydevice())
        ++state->logoacks;
}

void ReplyRouter::replyaccepted(byte modelcode, byte deviceid, byte command, const QString &data)
{
    // The store has taken the reply by now; a request of this device that
    // waits for it sees it next.
    if (finddevicedata(modelcode, deviceid))
        RequestCycle::notereply(modelcode, deviceid, command, data);
}
