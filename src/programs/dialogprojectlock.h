#pragma once
// Stand-in for the project-lock dialog: it builds its form, closes on its exit button
// and carries the operations that its openers use, so that every connection
// is made; the requests to the processor come with the real dialog.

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
    void initprojectlockdlg();

private slots:
    void on_pushButton_exit_3_clicked();

private:
    Ui::DialogProjectLock *ui;
};
