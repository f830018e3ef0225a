#pragma once
// Stand-in for the graphic-EQ view: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QWidget>

class FormGeq : public QWidget
{
    Q_OBJECT
public:
    explicit FormGeq(QWidget *parent = nullptr);

signals:
    void geqbypassalltomain();

public slots:
    void updategeqlock();
    void updategeqview(int guitype);
    void updategeq();
    void timetosend();
};
