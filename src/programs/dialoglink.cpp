#include "programs/dialoglink.h"

#include "ui_dialoglink.h"

DialogLink::DialogLink(QWidget *parent) : QDialog(parent), ui(new Ui::DialogLink)
{
    ui->setupUi(this);
}

DialogLink::~DialogLink()
{
    delete ui;
}

void DialogLink::initlinkdlg(quint8) {}

void DialogLink::on_pushButton_close_clicked()
{
    close();
}
