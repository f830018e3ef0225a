#pragma once
// Stand-in for the limiter and compressor view: it carries the signals, slots and operations that
// the main window and the tool bar use, so that every connection is made; the real view replaces
// it.

#include <QWidget>

class FormLimit : public QWidget
{
    Q_OBJECT
public:
    explicit FormLimit(QWidget *parent = nullptr);

signals:
    void updatelimitvalues(int btnnum);

public slots:
    void updatelimitlock();
    void updatelimitview(int guitype);
    void updatelimit();
};
