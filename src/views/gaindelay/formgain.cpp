#include "views/gaindelay/formgain.h"

FormGain::FormGain(QWidget *parent) : QWidget(parent) {}

void FormGain::timetosend() {}

void FormGain::timetosendlight() {}

void FormGain::readlight(const QString &) {}

void FormGain::updatenewdata() {}

void FormGain::updategainview(int) {}

void FormGain::updategainlock() {}

void FormGain::updategain() {}

void FormGain::messgeformpeq(int, int) {}

void FormGain::refreshmuteimages() {}
