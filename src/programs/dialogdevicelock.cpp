/*
 * Drives the device-lock dialog. initlockdlg reads the current device's LockState and shows either
 * Lock or UnLock. lockmode turns the checked type button into the mode byte. The two button slots
 * check the typed password, wrap the send in a closure and pass it to runlockrequest with that
 * request's wait count, cursor choice and texts. openfor opens the dialog, runs it through
 * userdialogs and closes it afterwards. m_types holds the buttons in LockState order, so index i
 * stands for state i + 1; both initlockdlg and lockmode rely on this.
 */
#include "programs/dialogdevicelock.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogrequests.h"
#include "protocol/commands.h"

#include "ui_dialogdevicelock.h"

namespace
{
// Example: with type 3 ("Change&Mute") checked, Lock sends 0x80 + 3 = 0x83.
constexpr std::uint8_t kLockBase = 0x80; // lock mode = 0x80 + LockState
constexpr std::uint8_t kUnlockMode = 0x00;
// 56 waits come to about 5.6 s for a lock verdict, and 16 come to about 1.6 s for an unlock.
constexpr int kLockWaits = 56;   // waits of 100 ms for the verdict on a lock
constexpr int kUnlockWaits = 16; // and on an unlock
} // namespace

DialogDeviceLock::DialogDeviceLock(QWidget *parent) : QDialog(parent), ui(new Ui::DialogDeviceLock)
{
    ui->setupUi(this);
    // This order must follow LockState 1..4, because initlockdlg indexes with lockstate - 1 and
    // lockmode returns index + 1.
    m_types = {ui->rbcopya, ui->rbcopyb, ui->rbcopyc, ui->rbcopyd};
    for (QRadioButton *b : m_types)
        Q_ASSERT(b);
}

DialogDeviceLock::~DialogDeviceLock()
{
    delete ui;
}

void DialogDeviceLock::openfor(QWidget *opener)
{
    // The false argument lets a locked device open the dialog, which is the only way to unlock it.
    if (!openabledevice(false))
        return;
    DialogDeviceLock dlg(opener);
    dlg.initlockdlg();
    userdialogs().rundialog(dlg);
    dlg.close();
}

void DialogDeviceLock::initlockdlg()
{
    const AppState *state = appstate();
    const DeviceData *device = state ? state->curdevice : nullptr;
    const int lockstate = device ? device->lockstate : 0;
    // Any value outside 1..4 counts as unlocked, which also keeps the lockstate - 1 index below
    // within m_types.
    const bool locked = lockstate >= 1 && lockstate <= 4;
    ui->pushButton_unlock->setVisible(locked);
    ui->pushButton_lock_2->setVisible(!locked);
    if (locked) {
        // Example: lockstate 2 checks m_types[1], "Change&View".
        m_types[size_t(lockstate - 1)]->setChecked(true);
        return;
    }
    // A checked button of an exclusive set cannot be unchecked on its own.
    for (QRadioButton *b : m_types) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

std::uint8_t DialogDeviceLock::lockmode() const
{
    // The first checked button decides; while the buttons are exclusive at most one is checked.
    for (size_t i = 0; i < m_types.size(); ++i) {
        if (m_types[i]->isChecked())
            return std::uint8_t(kLockBase + i + 1);
    }
    return kLockBase + 1; // none checked: Change Only
}

void DialogDeviceLock::on_pushButton_exit_3_clicked()
{
    close();
}

void DialogDeviceLock::on_pushButton_lock_2_clicked()
{
    DeviceData *device = appstate()->curdevice;
    if (!device || !dialogsmayrun())
        return;
    const std::uint8_t mode = lockmode();
    QString typed = ui->Editname->text();
    // An empty password shows its box and sends nothing; there is nothing to wipe.
    if (passwordmissing(*this, typed))
        return;
    // From here on, every early return wipes typed, since it now holds a non-empty password.
    if (passwordnotlatin1(*this, typed)) {
        wipesecret(typed);
        return;
    }
    if (!userdialogs().ask(this, QStringLiteral("Lock"), QStringLiteral("Do you Set Lock?"))) {
        wipesecret(typed);
        return;
    }
    // runlockrequest wipes typed itself and hands its hex form to the closure, which captures mode
    // by value. Only the lock runs under the busy cursor.
    runlockrequest(
        *this, *device, CMD_DEVICELOCK, typed,
        [device, mode](const QString &password) { senddevicelock(*device, mode, password); },
        kLockWaits, true,
        {QStringLiteral("Set Lock OK"),
         QStringLiteral("This Device Is Locked\nPlease Remember This Password"),
         QStringLiteral("Set Lock Failed")});
}

void DialogDeviceLock::on_pushButton_unlock_clicked()
{
    DeviceData *device = appstate()->curdevice;
    if (!device || !dialogsmayrun())
        return;
    QString typed = ui->Editname->text();
    if (passwordmissing(*this, typed))
        return;
    // Unlock skips the Latin-1 check and the confirmation, and runs without the busy cursor.
    runlockrequest(
        *this, *device, CMD_DEVICELOCK, typed,
        [device](const QString &password) { senddevicelock(*device, kUnlockMode, password); },
        kUnlockWaits, false,
        {QStringLiteral("Set Unlock Ok"),
         QStringLiteral("This Device Is UnLocked \n You Can Set New Password"),
         QStringLiteral("Set Unlock Failed")});
}
