#include "programs/dialogdevicelock.h"

DialogDeviceLock::DialogDeviceLock(QWidget *parent) : QDialog(parent) {}

void DialogDeviceLock::initlockdlg() {}
