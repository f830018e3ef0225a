#pragma once
// Stand-in for the parametric-EQ and crossover view: it carries the signals, slots and operations
// that the main window and the tool bar use, so that every connection is made; the real view
// replaces it.

#include <QWidget>

class FormEq : public QWidget
{
    Q_OBJECT
public:
    explicit FormEq(QWidget *parent = nullptr);
    void refreshgainmute();

signals:
    void sendtogainview(int cur, int value);
    void sendtodelayview(int cur, int value);
    void peqbypassalltomain();

public slots:
    void updatepeqlock();
    void updatepeqview(int guitype);
    void updateeq();
};
