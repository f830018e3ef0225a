#include "programs/formsetview.h"

FormSetView::FormSetView(QWidget *parent) : QWidget(parent) {}

void FormSetView::refreshdata() {}

void FormSetView::on_btn_ref1_clicked() {}
