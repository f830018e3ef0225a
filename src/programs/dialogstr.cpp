/*
 * Runs a modal name prompt: OK copies the line edit's text into the name and marks it accepted,
 * Cancel clears the flag, and both close it.
 */
#include "programs/dialogstr.h"

#include "ui_dialogstr.h"

DialogStr::DialogStr(QWidget *parent) : QDialog(parent), ui(new Ui::DialogStr)
{
    ui->setupUi(this);
    setModal(true);
    ui->lineEdit_STR->clear();
}

DialogStr::~DialogStr()
{
    delete ui;
}

void DialogStr::on_pushButton_ok1_clicked()
{
    m_name = ui->lineEdit_STR->text();
    m_accepted = true;
    close();
}

void DialogStr::on_pushButton_cancel2_clicked()
{
    // Cleared here too, so a dialog reused after an earlier OK reports Cancel.
    m_accepted = false;
    close();
}
