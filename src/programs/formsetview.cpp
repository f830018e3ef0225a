#include "programs/formsetview.h"

#include "ui_formsetview.h"

FormSetView::FormSetView(QWidget *parent) : QWidget(parent), ui(new Ui::FormSetView)
{
    ui->setupUi(this);
}

FormSetView::~FormSetView()
{
    delete ui;
}

void FormSetView::refreshdata() {}

void FormSetView::on_btn_ref1_clicked() {}
