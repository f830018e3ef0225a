#pragma once
// Stand-in for the copy dialog: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QDialog>

class DialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCopy(QWidget *parent = nullptr);
    void initcopydlg(quint8 modelcode);

signals:
    void updataallviews();
};
