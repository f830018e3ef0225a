#pragma once
// Stand-in for the channel overview: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QWidget>

class FormMainView : public QWidget
{
    Q_OBJECT
public:
    explicit FormMainView(QWidget *parent = nullptr);

signals:
    void updategaindlg();
    void updatedelaydlg();
    void updategeqdlg();
    void updateeqdlg();
    void updatelimitdlg();

public slots:
    void updatemainview(int guitype);
    void updatepeqbypass();
    void updateabcdbtn();
    void updatephasebtns();
    void updatemetubtn();
    void updategainvalues(int btnnum);
    void updatedelayvalues(int btnnum);
    void updatelimitvalues(int btnnum);
    void updatemainlock();
};
