#include "programs/dialogdevicelock.h"

#include "ui_dialogdevicelock.h"

DialogDeviceLock::DialogDeviceLock(QWidget *parent) : QDialog(parent), ui(new Ui::DialogDeviceLock)
{
    ui->setupUi(this);
}

DialogDeviceLock::~DialogDeviceLock()
{
    delete ui;
}

void DialogDeviceLock::initlockdlg() {}

void DialogDeviceLock::on_pushButton_exit_3_clicked()
{
    close();
}
