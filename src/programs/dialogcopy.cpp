#include "programs/dialogcopy.h"

#include "ui_dialogcopy.h"

DialogCopy::DialogCopy(QWidget *parent) : QDialog(parent), ui(new Ui::DialogCopy)
{
    ui->setupUi(this);
}

DialogCopy::~DialogCopy()
{
    delete ui;
}

void DialogCopy::initcopydlg(quint8) {}

void DialogCopy::on_pushButton_copy_clicked()
{
    close();
}
