#pragma once
// Stand-in for the gain view: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QWidget>

class FormGain : public QWidget
{
    Q_OBJECT
public:
    explicit FormGain(QWidget *parent = nullptr);
    void refreshmuteimages();

signals:
    void updategainvalues(int btnnum);
    void upmetubtns();

public slots:
    void timetosend();
    void timetosendlight();
    void readlight(const QString &strdata);
    void updatenewdata();
    void updategainview(int guitype);
    void updategainlock();
    void updategain();
    void messgeformpeq(int cur, int value);
};
