#include "views/limiter/formlimit.h"

FormLimit::FormLimit(QWidget *parent) : QWidget(parent) {}

void FormLimit::updatelimitlock() {}

void FormLimit::updatelimitview(int) {}

void FormLimit::updatelimit() {}
