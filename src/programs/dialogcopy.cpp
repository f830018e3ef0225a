#include "programs/dialogcopy.h"

DialogCopy::DialogCopy(QWidget *parent) : QDialog(parent) {}

void DialogCopy::initcopydlg(quint8) {}
