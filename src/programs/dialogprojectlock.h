#pragma once
// The project-lock dialog ("Project Lock"): sets the processor's project
// lock with a password and a restart count, or clears it with the password.
// The processor keeps both and decides; the dialog sends the request, waits
// for the verdict, reports it and, when accepted, asks the processor for its
// status, which brings the new project-lock state and restart count into the
// store. Mode 0x01 locks, 0x00 unlocks; both send the restart count.

#include <QDialog>

namespace Ui
{
class DialogProjectLock;
}

class DialogProjectLock : public QDialog
{
    Q_OBJECT
public:
    explicit DialogProjectLock(QWidget *parent = nullptr);
    ~DialogProjectLock() override;

    // Project-lock state 1: UnLock shown, Lock hidden; otherwise the
    // reverse. The restart count edit shows the device's restart count.
    void initprojectlockdlg();
    // The restart count edit as a decimal number; 0 when it is not one.
    int restartcount() const;

    // Opens the dialog on `opener` for the current device while it is online
    // and no operation runs; otherwise does nothing. `close` closes the
    // dialog after it has run (the project-lock button does, the gesture
    // does not).
    static void openfor(QWidget *opener, bool close);

private slots:
    void on_pushButton_unlock_clicked();
    void on_pushButton_exit_3_clicked();
    void on_pushButton_lock_2_clicked();

private:
    Ui::DialogProjectLock *ui;
};
