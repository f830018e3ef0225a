/*
 * Keeps the serial-port dialog and the global port list in step. Each scan reads the ports once
 * and puts a non-empty list into both the port box and the global list, then writes settings taken
 * from the boxes. A guarded pointer to the one dialog lets the static rescan reach it when it
 * exists. The Find com button probes the listed ports on the dialog's own transport and selects
 * the first that opens.
 */
#include "serial/dialogcom.h"

#include "serial/comports.h"
#include "serial/myserialport.h"
#include "ui_dialogcom.h"

#include <QPointer>

namespace
{
// QPointer becomes null by itself when the dialog is destroyed, so comdlg() never returns a
// dangling pointer.
QPointer<DialogCom> g_comdlg;

// Reads the ports once; on a non-empty list the first becomes the current
// port. An empty list leaves the list and the current port as they were.
QStringList rescanlist()
{
    const QStringList ports = readcomports();
    if (!ports.isEmpty()) {
        setcurrentcom(ports.first());
        setcomlist(ports);
    }
    return ports;
}
} // namespace

DialogCom *comdlg()
{
    return g_comdlg;
}

void setcomdlg(DialogCom *dialog)
{
    g_comdlg = dialog;
}

DialogCom::DialogCom(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::DialogCom>())
{
    ui->setupUi(this);
    readcomlist();
    ui->baudRateComboBox->setEnabled(false);
    ui->dataBitsComboBox->setEnabled(false);
    ui->parityComboBox->setEnabled(false);
    ui->stopBitsComboBox->setEnabled(false);
}

DialogCom::~DialogCom() = default;

void DialogCom::rescancom()
{
    if (DialogCom *dialog = comdlg()) {
        dialog->readcomlist();
        return;
    }
    // With no dialog the settings go back to the ComSettingIndices defaults, the same baud and
    // data-bits indices that readcomlist selects.
    rescanlist();
    setcomsettings(ComSettingIndices());
}

void DialogCom::readcomlist()
{
    const QStringList ports = rescanlist();
    if (!ports.isEmpty()) {
        ui->portNameComboBox->clear();
        ui->portNameComboBox->addItems(ports);
    }
    ui->baudRateComboBox->setCurrentIndex(15);
    ui->dataBitsComboBox->setCurrentIndex(3);

    ComSettingIndices s;
    s.baudindex = ui->baudRateComboBox->currentIndex();
    s.databitsindex = ui->dataBitsComboBox->currentIndex();
    s.parityindex = ui->parityComboBox->currentIndex();
    s.stopbitsindex = ui->stopBitsComboBox->currentIndex();
    s.flowcontrol = 0;
    s.timeout = 10;
    setcomsettings(s);
}

void DialogCom::refreshcomdlg()
{
    const QStringList list = getcomlist();
    const int row = static_cast<int>(list.indexOf(currentcom()));
    if (row >= 0)
        ui->portNameComboBox->setCurrentIndex(row);
}

void DialogCom::on_m_btn_open_clicked()
{
    if (!m_searchport)
        m_searchport = std::make_unique<MySerialPort>();
    const QStringList list = getcomlist();
    for (int i = 0; i < list.size(); ++i) {
        // Each probe closes the port again at once, so the transport is left closed. Index i
        // selects the same port in the box because readcomlist fills both lists from the same
        // scan.
        if (m_searchport->opencom(list.at(i))) {
            setcurrentcom(list.at(i));
            ui->portNameComboBox->setCurrentIndex(i);
            m_searchport->closecom();
            return;
        }
    }
}

void DialogCom::on_m_btn_close_clicked() {}

void DialogCom::on_pushButton_exit_clicked()
{
    close();
}
