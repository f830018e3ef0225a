#include "views/peq/formeqbtns.h"

#include "ui_formeqbtns.h"

Formeqbtns::Formeqbtns(QWidget *parent) : QWidget(parent), ui(new Ui::Formeqbtns)
{
    ui->setupUi(this);
}

Formeqbtns::~Formeqbtns()
{
    delete ui;
}
