#pragma once
// The row of image buttons at the top of the main window: connect, overview,
// device and program view, link, copy and device-lock dialogs, and saving and
// loading the single-program file. The ninth button (serial-port settings)
// is hidden.

#include <QWidget>

namespace Ui
{
class FormToolButton;
}

class FormToolButton : public QWidget
{
    Q_OBJECT
public:
    explicit FormToolButton(QWidget *parent = nullptr);
    ~FormToolButton() override;

    // Shows on btnExcel whether the current processor is online.
    void refreshconnectbtn();

signals:
    void connectcom();
    void updataallviews();
    void refprogram();

private slots:
    void on_btnExcel_clicked();
    void on_btnOpen_clicked();
    void on_btnSet_clicked();
    void on_btnDownload_clicked();
    void on_btnSave_clicked();
    void on_btnLock_clicked();
    void on_btnHelp_clicked();
    void on_Save_Button_clicked();
    void on_Down_Button_clicked();

private:
    Ui::FormToolButton *ui;
};
