#include "programs/dialoglink.h"

DialogLink::DialogLink(QWidget *parent) : QDialog(parent) {}

void DialogLink::initlinkdlg(quint8) {}
