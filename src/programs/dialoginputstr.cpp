#include "programs/dialoginputstr.h"

#include "ui_dialoginputstr.h"

namespace
{

// Blanks only: other characters at the ends are part of the name.
QString trimblanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

} // namespace

DialogInputStr::DialogInputStr(QWidget *parent) : QDialog(parent), ui(new Ui::DialogInputStr)
{
    ui->setupUi(this);
    ui->EditNewName->clear();
    ui->cbxnewid->setCurrentIndex(0);
}

DialogInputStr::~DialogInputStr()
{
    delete ui;
}

void DialogInputStr::setnewid(int index)
{
    // An index outside the list would leave no program chosen.
    if (index >= 0 && index < ui->cbxnewid->count())
        ui->cbxnewid->setCurrentIndex(index);
}

void DialogInputStr::setnewname(const QString &name)
{
    ui->EditNewName->setText(trimblanks(name));
}

void DialogInputStr::on_pushButton_ok_clicked()
{
    m_name = ui->EditNewName->text();
    m_index = ui->cbxnewid->currentIndex();
    m_accepted = true;
    close();
}

void DialogInputStr::on_pushButton_cancel_2_clicked()
{
    m_accepted = false;
    close();
}
