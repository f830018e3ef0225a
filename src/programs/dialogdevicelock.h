#pragma once
// Stand-in for the device-lock dialog: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QDialog>

class DialogDeviceLock : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDeviceLock(QWidget *parent = nullptr);
    void initlockdlg();
};
