#pragma once
// Stand-in for the link dialog: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QDialog>

class DialogLink : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLink(QWidget *parent = nullptr);
    void initlinkdlg(quint8 modelcode);

signals:
    void updataallviews();
};
