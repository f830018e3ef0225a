#pragma once
// Stand-in for the device and program view: it carries the signals, slots and operations that the
// main window and the tool bar use, so that every connection is made; the
// real view replaces it.

#include <QWidget>

class FormSetView : public QWidget
{
    Q_OBJECT
public:
    explicit FormSetView(QWidget *parent = nullptr);

signals:
    void updataallviews();

public slots:
    void refreshdata();
    void on_btn_ref1_clicked();
};
