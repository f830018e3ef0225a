#pragma once
// Stand-in for the device-lock dialog: it builds its form, closes on its exit button
// and carries the operations that its openers use, so that every connection
// is made; the requests to the processor come with the real dialog.

#include <QDialog>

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
    void initlockdlg();

private slots:
    void on_pushButton_exit_3_clicked();

private:
    Ui::DialogDeviceLock *ui;
};
