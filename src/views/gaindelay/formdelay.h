#pragma once
// Stand-in for the delay view: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QDialog>

class FormDelay : public QDialog
{
    Q_OBJECT
public:
    explicit FormDelay(QWidget *parent = nullptr);

signals:
    void updatedelayvalues(int btnnum);

public slots:
    void updatedelay();
    void updatedelayview(int guitype);
    void updatenewdata();
    void timetosend();
    void updatedelaylock();
    void messgeformpeq(int cur, int value);
};
