#include "overview/formmainview.h"

FormMainView::FormMainView(QWidget *parent) : QWidget(parent) {}

void FormMainView::updatemainview(int) {}

void FormMainView::updatepeqbypass() {}

void FormMainView::updateabcdbtn() {}

void FormMainView::updatephasebtns() {}

void FormMainView::updatemetubtn() {}

void FormMainView::updategainvalues(int) {}

void FormMainView::updatedelayvalues(int) {}

void FormMainView::updatelimitvalues(int) {}

void FormMainView::updatemainlock() {}
