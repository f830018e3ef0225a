// The main window's side of the serial link: searching the ports for
// processors, the serial switch, connecting and disconnecting the current
// processor with the reading of its running program, and the connect reply.
//
// Every wait here runs the event loop, so the user can act meanwhile. The
// busy state (AppState::busy, held by a BusyScope) makes a second search,
// connect or switch, a device click and every edit in the views do nothing
// while one of these runs; the operation keeps the DeviceData it started on.
// Replies do not depend on it: the reply router stores each in the store of
// the device that sent it, and the window shows what changed when that
// device is the current one.

#include "app/formchtool.h"
#include "app/mainwindow.h"

#include "device/appstate.h"
#include "device/connection.h"
#include "device/devicedata.h"
#include "device/lockstate.h"
#include "device/programreadback.h"
#include "device/replyrouter.h"
#include "device/serializers.h"
#include "dialogs/busycursor.h"
#include "dialogs/userdialogs.h"
#include "protocol/comctrl.h"
#include "protocol/comctrlports.h"
#include "protocol/hextext.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"

#include "ui_mainwindow.h"

#include <QApplication>
#include <QCursor>

namespace
{

constexpr int kSearchBudget = 30; // passes after the first

} // namespace

bool MainWindow::portisopen() const
{
    const CComCtrl *ctrl = comctrl();
    return ctrl && (ctrl->portopen() || ctrl->serialport()->isopen());
}

void MainWindow::closeport()
{
    CComCtrl *ctrl = comctrl();
    if (!ctrl)
        return;
    ctrl->serialport()->closecom();
    ctrl->setportname(QString());
    ctrl->setportopen(false);
}

void MainWindow::portlost()
{
    closeport();
    markalloffline();
    ui->actionRS232->setChecked(false);
    ui->actionNo_Cone->setChecked(true);
    ui->comshow->setText(QStringLiteral("DisConnect"));
}

void MainWindow::markalloffline()
{
    if (DeviceRegistry *registry = deviceregistry()) {
        for (int i = 0; i < registry->count(); ++i)
            registry->at(i)->online = false;
    }
    if (DeviceData *d = appstate()->curdevice)
        d->online = false;
    refreshonlinestatus();
    emitlocksignals();
}

void MainWindow::emitlocksignals()
{
    emit updatesetview();
    emit updatemainlock();
    emit updategainlock();
    emit updatedelaylock();
    emit updategeqlock();
    emit updatepeqlock();
    emit updatelimitlock();
}

void MainWindow::startgui()
{
    // The views' refills wait with events; a startgui asked for meanwhile
    // runs once afterwards instead of inside this one.
    if (m_instartgui) {
        m_startguiagain = true;
        return;
    }
    m_instartgui = true;
    do {
        m_startguiagain = false;
        startguionce();
    } while (m_startguiagain);
    m_instartgui = false;
}

void MainWindow::finddevice()
{
    AppState *state = appstate();
    CComCtrl *ctrl = comctrl();
    if (state->busy || !ctrl)
        return;
    const BusyScope busy;

    DialogCom::rescancom();
    if (portisopen()) {
        closeport();
        markalloffline();
    }
    state->btnonline.fill(0);
    ctrl->setdevicefound(false);
    ctrl->setportindex(0);
    BusyCursor cursor;

    for (int pass = 0, budget = kSearchBudget; budget >= 0; ++pass, --budget) {
        if (pass == 0) {
            if (findfirstcom(*ctrl) == QLatin1String("nocom"))
                break;
            if (opendevicecom(*ctrl))
                probedevices();
            waitms(200);
        } else if (pass >= 2) {
            if (portisopen()) {
                waitms(100);
                if (operationaborted())
                    return;
                closeport();
            }
            const QString name = findnextcom(*ctrl);
            if (name == QLatin1String("endcom"))
                break;
            if (name != QLatin1String("nocom") && opendevicecom(*ctrl))
                probedevices();
            waitms(200);
        }
        // Closed meanwhile: the window's close sequence owns the port now;
        // the search opens, probes and reports nothing more.
        if (operationaborted())
            return;
        if (ctrl->devicefound())
            break;
    }
    // A port probed without an answer is not left open.
    if (!ctrl->devicefound() && portisopen())
        closeport();
    cursor.restore();

    if (ctrl->devicefound()) {
        ui->comshow->setText(comname(*ctrl) + QStringLiteral(":OK"));
        ui->actionRS232->setChecked(true);
        ui->actionNo_Cone->setChecked(false);
    } else {
        ui->comshow->setText(QStringLiteral("Can't Open"));
        ui->actionRS232->setChecked(false);
        ui->actionNo_Cone->setChecked(true);
    }
    emit updateguibtns(FormChTool::kSelectNone);
}

void MainWindow::set232()
{
    AppState *state = appstate();
    CComCtrl *ctrl = comctrl();
    if (state->busy || !ctrl) {
        // The action has toggled itself already; an ignored switch keeps its mark.
        ui->actionRS232->setChecked(!ui->actionRS232->isChecked());
        return;
    }
    if (!ui->actionRS232->isChecked()) {
        if (portisopen()) {
            closeport();
            markalloffline();
        }
        ui->actionNo_Cone->setChecked(true);
        ui->comshow->setText(QStringLiteral("DisConnect"));
        return;
    }

    const bool found = ctrl->devicefound();
    if (found && portisopen())
        return;
    if (!found && portisopen()) {
        closeport();
        markalloffline();
        ui->actionNo_Cone->setChecked(true);
        ui->comshow->setText(QStringLiteral("DisConnect"));
        return;
    }
    if (DialogCom *dialog = comdlg())
        connect(ctrl, &CComCtrl::refreshcomdlg, dialog, &DialogCom::refreshcomdlg,
                Qt::UniqueConnection);
    if (!found)
        findfirstcom(*ctrl); // chooses the first port that opens
    if (opendevicecom(*ctrl)) {
        ui->comshow->setText(comname(*ctrl) + QStringLiteral(":OK"));
        ui->actionNo_Cone->setChecked(false);
    } else {
        ui->comshow->setText(QStringLiteral("Can't Open"));
    }
}

void MainWindow::cutconnect()
{
    AppState *state = appstate();
    if (state->busy) {
        ui->actionNo_Cone->setChecked(!ui->actionNo_Cone->isChecked());
        return;
    }
    ui->actionNo_Cone->setChecked(true);
    ui->actionRS232->setChecked(false);
    if (portisopen()) {
        closeport();
        markalloffline();
    }
    ui->comshow->setText(QStringLiteral("DisConnect"));
    state->btnonline.fill(0);
    emit updateguibtns(FormChTool::kSelectNone);
}

void MainWindow::connectdevice()
{
    AppState *state = appstate();
    DeviceData *d = state->curdevice;
    if (state->busy || !d || d->deviceid == 0)
        return;
    const BusyScope busy;

    if (d->online) {
        disconnectandwait(*d);
        return;
    }
    if (!connectandwait(*d)) {
        if (!operationaborted())
            senddisconnect(*d);
        return;
    }

    waitms(50);
    if (operationaborted())
        return;
    state->raisemainview();
    ui->comshow->setText(QStringLiteral("Load Data..."));
    BusyCursor cursor;

    ProgramReadBack read(*d, 0, connectreadtiming());
    const bool complete = read.run();
    if (operationaborted()) {
        // The window is closing: nothing more is sent, stored or shown.
        return;
    }
    if (complete) {
        // Only a whole program replaces the store.
        d->receivedtoworking();
        d->unpackprogram();
    }
    waitms(50);
    if (complete) {
        startgui();
        d->datasource = QStringLiteral("Online Data");
        cursor.restore();
        return;
    }
    // A read that failed ends the connection (unless the line has ended it
    // already), so that one press of the connect button tries again.
    if (d->online) {
        d->programlistvalid = 0;
        senddisconnect(*d);
        markoffline(*d);
    }
    cursor.restore();
    userdialogs().warn(this, QStringLiteral("Load Data Failed"),
                       QStringLiteral("Please Try Again"));
    startgui();
}

void MainWindow::showconnection(DeviceData *device, bool online)
{
    AppState *state = appstate();
    const bool current = device == state->curdevice;
    refreshonlinestatus();
    // The device's button goes online, or the device gets one.
    if (online)
        findcomok(device->modelcode, device->deviceid);
    emitlocksignals();
    // Offline, or locked so that the detail views stay closed: the
    // overview comes to the front, for the device it shows.
    if (current && (!online || viewsclosed(device)))
        state->raisemainview();
}
