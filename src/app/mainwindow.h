#pragma once
// The program's one top-level window and its switchboard: menus, the
// device-button column, the tool bar, the seven views as frameless
// sub-windows of the document area, and the status strip. Its reply router
// (device/replyrouter.h) puts every reply into the store of the device that
// sent it; the window shows what a reply changed (connection, lock state,
// mute bytes, meters) when it concerns the device shown, and tells the
// views to refill themselves (the update-view signals) or to redraw their
// lock overlays.

#include <QMainWindow>
#include <QString>

#include <cstdint>

class FormChTool;
class FormDelay;
class FormEq;
class FormGain;
class FormGeq;
class FormLimit;
class FormMainView;
class FormSetView;
class FormToolButton;
class DeviceData;
class QCloseEvent;
class ReplyRouter;

namespace Ui
{
class MainWindow;
}

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using byte = std::uint8_t;

    MainWindow();
    ~MainWindow() override;

    // Called by startgui, by the port switches and when a connection
    // changes: the tool bar's connect button, comshow and btnonlinetype
    // follow the current device's online flag.
    void refreshonlinestatus();

    // The views, for the code that talks to them directly.
    FormMainView *formmainview() const { return m_mainview; }
    FormGain *formgain() const { return m_gain; }
    FormDelay *formdelay() const { return m_delay; }
    FormGeq *formgeq() const { return m_geq; }
    FormEq *formeq() const { return m_eq; }
    FormLimit *formlimit() const { return m_limit; }
    FormSetView *formsetview() const { return m_setview; }
    FormChTool *formchtool() const;
    FormToolButton *formtoolbutton() const;

signals:
    void updatemainview(int guitype);
    void updategainview(int guitype);
    void updatedelayview(int guitype);
    void updategeqview(int guitype);
    void updatepeqview(int guitype);
    void updatelimitview(int guitype);
    void updateguibtns(int btnnum);
    void updatesetview();
    void refprogram();
    void updatemainlock();
    void updategainlock();
    void updatedelaylock();
    void updategeqlock();
    void updatelimitlock();
    void updatepeqlock();

public slots:
    // Makes the device that a device button asked for current (see
    // AppState::askfordevice) and tells every view to refill itself. A pair
    // that names no registered device leaves the current device as it is.
    void startgui();
    void finddevice();
    void findcomok(byte guitype, byte guitypeid);
    // Connects the current device and reads its running program, or
    // disconnects it (the tool bar's connect).
    void connectdevice();
    void cutconnect();
    void set232();
    // Add a device by hand: MAVREL, TOSKEN, BRIMOL.
    void addnewbtns();
    void addnewbtnsqrd();
    void addnewbtnsfnw();

    void sethelp();
    void setabout();

private slots:
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_7_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void addnewdevice(byte modelcode);
    byte &nextid(byte modelcode);

    // Serial link (mainwindow_connect.cpp).
    void startguionce();
    bool portisopen() const;
    // Closes the transport and clears the port name and the port-open flag.
    void closeport();
    // The transport lost its port (the line hung up): as when the user
    // closes it, every device goes offline and the switches show no port.
    void portlost();
    // Every device offline, the indicator and the views' lock overlays told.
    void markalloffline();
    void emitlocksignals();
    // What a connect status, a disconnect or a mute report of `device`
    // changes on screen. The indicator, the views and the overview show the
    // current device: a reply of another device leaves them as they are
    // (and does not raise the overview); a status still puts its device's
    // button online.
    void showconnection(DeviceData *device, bool online);
    void showmutes(DeviceData *device);

    ReplyRouter *m_router = nullptr;
    bool m_instartgui = false;
    bool m_startguiagain = false;

    Ui::MainWindow *ui;

    byte m_nextmavrel = 1;
    byte m_nexttosken = 1;
    byte m_nextbrimol = 1;
    int m_handadded = 0;

    FormMainView *m_mainview = nullptr;
    FormGain *m_gain = nullptr;
    FormDelay *m_delay = nullptr;
    FormGeq *m_geq = nullptr;
    FormEq *m_eq = nullptr;
    FormLimit *m_limit = nullptr;
    FormSetView *m_setview = nullptr;
};

class QDialog;
// The about box, created in main as a child of the main window (nullptr
// before and after).
QDialog *aboutdlg();
void setaboutdlg(QDialog *dialog);
