#include "views/peq/formeq.h"

FormEq::FormEq(QWidget *parent) : QWidget(parent) {}

void FormEq::updatepeqlock() {}

void FormEq::updatepeqview(int) {}

void FormEq::updateeq() {}

void FormEq::refreshgainmute() {}
