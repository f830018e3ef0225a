/*
 * Runs the project-lock dialog. initprojectlockdlg shows Lock or UnLock from the device's
 * project-lock state and fills the restart count edit from the device. restartcount parses that
 * edit back into a number. Each button slot checks the password, reads the count and hands a send
 * closure to runlockrequest with its own wait count, cursor choice and texts. openfor opens the
 * dialog and runs it through userdialogs.
 */
#include "programs/dialogprojectlock.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogrequests.h"
#include "protocol/commands.h"

#include "ui_dialogprojectlock.h"

#include <cstdint>

namespace
{
constexpr std::uint8_t kLockMode = 0x01;
constexpr std::uint8_t kUnlockMode = 0x00;
// 36 waits come to about 3.6 s for a lock verdict, and 16 to about 1.6 s for an unlock.
constexpr int kLockWaits = 36;   // waits of 100 ms for the verdict on a lock
constexpr int kUnlockWaits = 16; // and on an unlock
} // namespace

DialogProjectLock::DialogProjectLock(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogProjectLock)
{
    ui->setupUi(this);
}

DialogProjectLock::~DialogProjectLock()
{
    delete ui;
}

void DialogProjectLock::openfor(QWidget *opener, bool close)
{
    if (!openabledevice(false))
        return;
    DialogProjectLock dlg(opener);
    dlg.initprojectlockdlg();
    userdialogs().rundialog(dlg);
    if (close)
        dlg.close();
}

void DialogProjectLock::initprojectlockdlg()
{
    const AppState *state = appstate();
    const DeviceData *device = state ? state->curdevice : nullptr;
    // Only exactly 1 counts as locked; any other value, or no device, shows Lock.
    const bool locked = device && device->projectlockstate == 1;
    ui->pushButton_unlock->setVisible(locked);
    ui->pushButton_lock_2->setVisible(!locked);
    // Without a device the edit shows 0.
    ui->Editsetid->setText(QString::number(device ? device->restartcount : 0));
}

int DialogProjectLock::restartcount() const
{
    bool ok = false;
    // The text is read in base 10 only. An empty edit, letters, or a number beyond int all fail,
    // which gives 0.
    const int count = ui->Editsetid->text().toInt(&ok, 10);
    return ok ? count : 0;
}

void DialogProjectLock::on_pushButton_exit_3_clicked()
{
    close();
}

void DialogProjectLock::on_pushButton_lock_2_clicked()
{
    DeviceData *device = appstate()->curdevice;
    if (!device || !dialogsmayrun())
        return;
    // Every return after the Latin-1 check wipes typed, since it holds a non-empty password.
    QString typed = ui->Editname->text();
    if (passwordmissing(*this, typed))
        return;
    if (passwordnotlatin1(*this, typed)) {
        wipesecret(typed);
        return;
    }
    if (!userdialogs().ask(this, QStringLiteral("Project Lock"),
                           QStringLiteral("Do you Set Project Lock?"))) {
        wipesecret(typed);
        return;
    }
    // The count is read after the confirmation box and captured by value in the closure.
    const int count = restartcount();
    runlockrequest(*this, *device, CMD_PROJECTLOCK, typed,
                   [device, count](const QString &password) {
                       sendprojectlock(*device, kLockMode, password, count);
                   },
                   kLockWaits, true,
                   {QStringLiteral("Set Project Lock OK"),
                    QStringLiteral("Project Is Locked\nPlease Remember This Password"),
                    QStringLiteral("Set Project Lock Failed")});
}

void DialogProjectLock::on_pushButton_unlock_clicked()
{
    DeviceData *device = appstate()->curdevice;
    if (!device || !dialogsmayrun())
        return;
    // Unlock also sends the count, as the edit shows it at the moment of the click.
    QString typed = ui->Editname->text();
    if (passwordmissing(*this, typed))
        return;
    const int count = restartcount();
    // The unlock runs without the busy cursor; the lock runs with it.
    runlockrequest(*this, *device, CMD_PROJECTLOCK, typed,
                   [device, count](const QString &password) {
                       sendprojectlock(*device, kUnlockMode, password, count);
                   },
                   kUnlockWaits, false,
                   {QStringLiteral("Set Project Unlock OK"),
                    QStringLiteral("Project Is UnLocked \nYou Can Set New Password"),
                    QStringLiteral("Set Project Unlock Failed")});
}
