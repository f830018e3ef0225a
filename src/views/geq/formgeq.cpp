#include "views/geq/formgeq.h"

FormGeq::FormGeq(QWidget *parent) : QWidget(parent) {}

void FormGeq::updategeqlock() {}

void FormGeq::updategeqview(int) {}

void FormGeq::updategeq() {}

void FormGeq::timetosend() {}
