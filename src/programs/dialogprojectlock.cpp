#include "programs/dialogprojectlock.h"

#include "ui_dialogprojectlock.h"

DialogProjectLock::DialogProjectLock(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogProjectLock)
{
    ui->setupUi(this);
}

DialogProjectLock::~DialogProjectLock()
{
    delete ui;
}

void DialogProjectLock::initprojectlockdlg() {}

void DialogProjectLock::on_pushButton_exit_3_clicked()
{
    close();
}
