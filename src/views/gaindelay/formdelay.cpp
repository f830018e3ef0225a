#include "views/gaindelay/formdelay.h"

FormDelay::FormDelay(QWidget *parent) : QDialog(parent) {}

void FormDelay::updatedelay() {}

void FormDelay::updatedelayview(int) {}

void FormDelay::updatenewdata() {}

void FormDelay::timetosend() {}

void FormDelay::updatedelaylock() {}

void FormDelay::messgeformpeq(int, int) {}
