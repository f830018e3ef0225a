#pragma once
// The device-lock dialog ("Set Lock"): locks the current processor with a
// password in one of four lock types, or unlocks it with the password. The
// processor keeps the password and decides; the dialog sends the request,
// waits for the verdict, reports it and, when accepted, asks the processor
// for its status, which brings the new LockState into the store.
//
// LockState 1 "Change Only", 2 "Change&View", 3 "Change&Mute",
// 4 "Everything"; the lock mode sent is 0x80 + LockState (0x81 when no type
// is checked), 0x00 to unlock.

#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;

namespace Ui
{
class DialogDeviceLock;
}

class DialogDeviceLock : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDeviceLock(QWidget *parent = nullptr);
    ~DialogDeviceLock() override;

    // Locked (LockState 1..4): UnLock shown, Lock hidden, that state's type
    // checked. Any other state: Lock shown, UnLock hidden, no type checked.
    void initlockdlg();
    // The lock mode that Lock sends for the checked type.
    std::uint8_t lockmode() const;

    // Opens the dialog on `opener` for the current device while it is online
    // and no operation runs; otherwise does nothing.
    static void openfor(QWidget *opener);

private slots:
    void on_pushButton_exit_3_clicked();
    void on_pushButton_unlock_clicked();
    void on_pushButton_lock_2_clicked();

private:
    Ui::DialogDeviceLock *ui;
    // The lock types, LockState 1..4 in order.
    std::array<QRadioButton *, 4> m_types{};
};
