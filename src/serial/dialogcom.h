#pragma once
// The serial-port dialog: shows the port list and the fixed serial settings,
// and reads both again on request.

#include <QDialog>

#include <memory>

class MySerialPort;

namespace Ui
{
class DialogCom;
}

class DialogCom : public QDialog
{
    Q_OBJECT
public:
    // Builds the form, reads the port list, sets the settings and disables
    // the four settings boxes.
    explicit DialogCom(QWidget *parent = nullptr);
    ~DialogCom() override;

    // Reads the port list and sets the settings again, on the one dialog
    // (comdlg()); with no dialog, only the list and the settings.
    static void rescancom();

    // Reads the port list into the port box and the global list, and sets
    // the settings from the boxes.
    void readcomlist();

public slots:
    // Selects the current port in the port box.
    void refreshcomdlg();

private slots:
    void on_m_btn_open_clicked();
    void on_m_btn_close_clicked();
    void on_pushButton_exit_clicked();

private:
    std::unique_ptr<MySerialPort> m_searchport; // the "Find com" search's own transport
    std::unique_ptr<Ui::DialogCom> ui;
};

// The one serial-port dialog, created in main as a child of the main window
// (nullptr before and after).
DialogCom *comdlg();
void setcomdlg(DialogCom *dialog);
