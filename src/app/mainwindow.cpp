#include "app/mainwindow.h"

#include "app/formchtool.h"
#include "app/formtoolbutton.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/replyrouter.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "overview/formmainview.h"
#include "programs/formsetview.h"
#include "protocol/comctrl.h"
#include "serial/myserialport.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"
#include "views/geq/formgeq.h"
#include "views/limiter/formlimit.h"
#include "views/peq/formeq.h"
#include "views/sendbatch.h"

#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QUrl>

namespace
{
QDialog *g_about = nullptr;

// Time the transport gets to put the goodbye frames on the line.
constexpr int kGoodbyeFlushMs = 500;
} // namespace

QDialog *aboutdlg()
{
    return g_about;
}

void setaboutdlg(QDialog *dialog)
{
    g_about = dialog;
}

MainWindow::MainWindow() : QMainWindow(nullptr), ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    // Replies of the processor and the menu actions. A search answer comes
    // here; every other reply goes through the router to its sender's store.
    CComCtrl *ctrl = comctrl();
    if (ctrl) {
        connect(ctrl, &CComCtrl::findok, this, &MainWindow::findcomok);
        m_router = new ReplyRouter(*ctrl, this);
        connect(m_router, &ReplyRouter::connectionchanged, this, &MainWindow::showconnection);
        connect(m_router, &ReplyRouter::mutereported, this, &MainWindow::showmutes);
        connect(ctrl->serialport(), &MySerialPort::portlost, this, [this] { portlost(); });
    }
    connect(ui->actionNo_Cone, &QAction::triggered, this, &MainWindow::cutconnect);
    connect(ui->actionRS232, &QAction::triggered, this, &MainWindow::set232);
    connect(ui->actionAbout, &QAction::triggered, this, &MainWindow::setabout);
    connect(ui->actionHelp, &QAction::triggered, this, &MainWindow::sethelp);
    connect(ui->actionZIRPAC, &QAction::triggered, this, &MainWindow::addnewbtns);
    connect(ui->actionQUARDE, &QAction::triggered, this, &MainWindow::addnewbtnsqrd);
    connect(ui->actionFENLOW, &QAction::triggered, this, &MainWindow::addnewbtnsfnw);
    connect(ui->actionFind_Online, &QAction::triggered, this, &MainWindow::finddevice);

    connect(this, &MainWindow::updateguibtns, ui->formchtool, &FormChTool::refreshguibtns);
    connect(ui->formchtool, &FormChTool::startgui, this, &MainWindow::startgui);

    // The seven views, each in a sub-window of the document area.
    AppState *state = appstate();
    const auto addview = [this, state](QWidget *view, const char *title, ViewSlot slot) {
        view->setWindowTitle(QString::fromLatin1(title));
        state->subwindows[slot] = ui->mdiArea->addSubWindow(view);
    };
    m_mainview = new FormMainView(ui->mdiArea);
    addview(m_mainview, "Main Control View", ViewMain);
    m_gain = new FormGain(ui->mdiArea);
    addview(m_gain, "Gain View", ViewGain);
    m_delay = new FormDelay(ui->mdiArea);
    addview(m_delay, "Delay View", ViewDelay);
    m_geq = new FormGeq(ui->mdiArea);
    addview(m_geq, "GEQ View", ViewGeq);
    m_eq = new FormEq(ui->mdiArea);
    addview(m_eq, "PEQ View", ViewPeq);
    m_limit = new FormLimit(ui->mdiArea);
    addview(m_limit, "Limit View", ViewLimit);
    m_setview = new FormSetView(ui->mdiArea);
    addview(m_setview, "Set Device View", ViewSet);

    // The tool bar and the views among each other.
    FormToolButton *toolbar = ui->formtoolbutton;
    connect(toolbar, &FormToolButton::connectcom, this, &MainWindow::connectdevice);
    connect(toolbar, &FormToolButton::updataallviews, this, &MainWindow::startgui);
    connect(toolbar, &FormToolButton::refprogram, m_setview, &FormSetView::on_btn_ref1_clicked);
    connect(m_mainview, &FormMainView::updategaindlg, m_gain, &FormGain::updategain);
    connect(m_gain, &FormGain::upmetubtns, m_mainview, &FormMainView::updatemetubtn);
    connect(m_gain, &FormGain::updategainvalues, m_mainview, &FormMainView::updategainvalues);
    // The gain view shows the meters of the current device only.
    if (m_router)
        connect(m_router, &ReplyRouter::levelsreported, m_gain,
                [this](DeviceData *device, const QString &strlight) {
                    if (device == appstate()->curdevice)
                        m_gain->readlight(strlight);
                });
    connect(m_mainview, &FormMainView::updatedelaydlg, m_delay, &FormDelay::updatedelay);
    connect(m_delay, &FormDelay::updatedelayvalues, m_mainview, &FormMainView::updatedelayvalues);
    connect(m_mainview, &FormMainView::updategeqdlg, m_geq, &FormGeq::updategeq);
    // The graphic-EQ view's bypass-all signal would go to an overview slot
    // updategeqbypass(), which the overview does not have: no connection.
    connect(m_mainview, &FormMainView::updatelimitdlg, m_limit, &FormLimit::updatelimit);
    connect(m_limit, &FormLimit::updatelimitvalues, m_mainview, &FormMainView::updatelimitvalues);
    connect(m_mainview, &FormMainView::updateeqdlg, m_eq, &FormEq::updateeq);
    connect(m_eq, &FormEq::peqbypassalltomain, m_mainview, &FormMainView::updatepeqbypass);
    connect(m_setview, &FormSetView::updataallviews, this, &MainWindow::startgui);

    state->initsubwindows();

    // Broadcasts.
    connect(this, &MainWindow::updatemainview, m_mainview, &FormMainView::updatemainview);
    connect(this, &MainWindow::updatemainlock, m_mainview, &FormMainView::updatemainlock);
    connect(this, &MainWindow::updatedelaylock, m_delay, &FormDelay::updatedelaylock);
    connect(this, &MainWindow::updategeqlock, m_geq, &FormGeq::updategeqlock);
    connect(this, &MainWindow::updatelimitlock, m_limit, &FormLimit::updatelimitlock);
    connect(this, &MainWindow::updatepeqlock, m_eq, &FormEq::updatepeqlock);
    connect(this, &MainWindow::updategainlock, m_gain, &FormGain::updategainlock);
    connect(this, &MainWindow::updategainview, m_gain, &FormGain::updategainview);
    connect(this, &MainWindow::updatedelayview, m_delay, &FormDelay::updatedelayview);
    connect(this, &MainWindow::updategeqview, m_geq, &FormGeq::updategeqview);
    connect(this, &MainWindow::updatepeqview, m_eq, &FormEq::updatepeqview);
    connect(this, &MainWindow::updatelimitview, m_limit, &FormLimit::updatelimitview);
    connect(this, &MainWindow::updatesetview, m_setview, &FormSetView::refreshdata);
    connect(this, &MainWindow::refprogram, m_setview, &FormSetView::on_btn_ref1_clicked);
    connect(m_eq, &FormEq::sendtogainview, m_gain, &FormGain::messgeformpeq);
    connect(m_eq, &FormEq::sendtodelayview, m_delay, &FormDelay::messgeformpeq);
}

MainWindow::~MainWindow()
{
    // The views go with the document area; the about box, the serial-port
    // dialog and the AppState are destroyed by main, in reverse order of
    // their creation.
    delete ui;
}

FormChTool *MainWindow::formchtool() const
{
    return ui->formchtool;
}

FormToolButton *MainWindow::formtoolbutton() const
{
    return ui->formtoolbutton;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The running operation (search, connect, file...) ends here: its waits
    // return at once and it sends, opens and reports nothing more.
    abortoperation();
    // Edits still pending in the views' batches go out first. Then tell
    // every known processor that the PC leaves while the port is still open,
    // give the transport a bounded time to put those frames on the line, and
    // close the port (which ends its thread).
    SendBatch::handoverall();
    if (CComCtrl *ctrl = comctrl()) {
        MySerialPort *port = ctrl->serialport();
        if (port && port->isopen()) {
            disconnectall();
            port->flush(kGoodbyeFlushMs);
        }
        if (port)
            port->closecom();
        ctrl->setportopen(false);
        ctrl->setportname(QString());
    }
    event->accept();
}

void MainWindow::refreshonlinestatus()
{
    ui->formtoolbutton->refreshconnectbtn();
    const DeviceData *d = appstate()->curdevice;
    if (d && d->online) {
        ui->comshow->setText(QStringLiteral("Online..."));
        ui->btnonlinetype->setStyleSheet(
            QStringLiteral("background-image:url(:/buttons/skin/aonline.png);"));
    } else {
        ui->comshow->setText(QStringLiteral("Disconnect"));
        ui->btnonlinetype->setStyleSheet(
            QStringLiteral("background-image:url(:/buttons/skin/aoutline.png);"));
    }
    update();
}

void MainWindow::startguionce()
{
    // Edits still waiting in a view's batch go to the device they were made
    // on before another one becomes current.
    SendBatch::handoverall();
    AppState *state = appstate();
    // Every view's guard stands until all refills have run; what the guards
    // hold back meanwhile goes out, to its own device, when they fall.
    const RefreshHold holds[] = {RefreshHold(RefreshGain), RefreshHold(RefreshDelay),
                                 RefreshHold(RefreshGeq), RefreshHold(RefreshPeq),
                                 RefreshHold(RefreshLimit)};
    Q_UNUSED(holds);

    // The device a button asked for becomes current: store, model code and ID
    // together. A pair that names no registered device keeps the current
    // one: the views always work on a valid store.
    std::uint8_t model = 0;
    std::uint8_t id = 0;
    if (state->takeaskeddevice(model, id)) {
        if (DeviceData *d = finddevicedata(model, id))
            state->setcurrent(d);
    }

    refreshonlinestatus();
    emit updatesetview();

    const DeviceData *d = state->curdevice;
    state->inputslinked = d->inputslinked();
    state->outputslinked = d->outputslinked();

    const int guitype = guitypeof(state->curmodel);
    if (guitype >= 0) {
        emit updatemainview(guitype);
        emit updategainview(guitype);
        emit updatedelayview(guitype);
        emit updategeqview(guitype);
        emit updatepeqview(guitype);
        emit updatelimitview(guitype);
    }
}

MainWindow::byte &MainWindow::nextid(byte modelcode)
{
    if (modelcode == kModelTosken)
        return m_nexttosken;
    if (modelcode == kModelBrimol)
        return m_nextbrimol;
    return m_nextmavrel;
}

void MainWindow::addnewdevice(byte modelcode)
{
    AppState *state = appstate();
    int slot = 0;
    while (slot < FormChTool::kButtonCount && state->btnused[static_cast<size_t>(slot)])
        ++slot;
    if (slot == FormChTool::kButtonCount)
        return;
    byte &id = nextid(modelcode);
    while (hasdevicedata(modelcode, id))
        ++id;
    state->btnused[static_cast<size_t>(slot)] = 1;
    getdevicedata(modelcode, id);
    state->setbtncaption(slot, devicecaption(modelcode, id));
    ++m_handadded;
    // Select the new button itself (its slot may follow buttons that a
    // search made, so the hand-added count would name another one).
    emit updateguibtns(slot + 1);
}

void MainWindow::addnewbtns()
{
    addnewdevice(kModelMavrel);
}

void MainWindow::addnewbtnsqrd()
{
    addnewdevice(kModelTosken);
}

void MainWindow::addnewbtnsfnw()
{
    addnewdevice(kModelBrimol);
}

void MainWindow::findcomok(byte guitype, byte guitypeid)
{
    // IDs are 1 to 32: no button for anything else.
    if (guitypeid < 1 || guitypeid > 32)
        return;
    AppState *state = appstate();
    const QString caption = devicecaption(guitype, guitypeid);
    if (hasdevicedata(guitype, guitypeid)) {
        for (int k = 0; k < FormChTool::kButtonCount; ++k) {
            const auto i = static_cast<size_t>(k);
            if (state->btnused[i] && state->btncaption(k) == caption) {
                state->btnonline[i] = 1;
                emit updateguibtns(FormChTool::kSelectNone);
                return;
            }
        }
        return;
    }
    for (int k = 0; k < FormChTool::kButtonCount; ++k) {
        const auto i = static_cast<size_t>(k);
        if (state->btnused[i])
            continue;
        getdevicedata(guitype, guitypeid);
        state->btnused[i] = 1;
        state->setbtncaption(k, caption);
        state->btnonline[i] = 1;
        emit updateguibtns(FormChTool::kSelectNone);
        return;
    }
}

void MainWindow::showmutes(DeviceData *device)
{
    if (device != appstate()->curdevice)
        return;
    m_mainview->updatemetubtn();
    m_gain->refreshmuteimages();
}

void MainWindow::on_pushButton_clicked()
{
    m_mainview->updatemetubtn();
    emit updatemainlock();
    appstate()->raisemainview();
}

void MainWindow::on_pushButton_2_clicked()
{
    m_gain->refreshmuteimages();
    emit updategainlock();
    appstate()->raisegainview();
}

void MainWindow::on_pushButton_3_clicked()
{
    emit updatedelaylock();
    appstate()->raisedelayview();
}

void MainWindow::on_pushButton_5_clicked()
{
    emit updatelimitlock();
    appstate()->raiselimitview();
}

void MainWindow::on_pushButton_6_clicked()
{
    m_eq->refreshgainmute();
    emit updatepeqlock();
    appstate()->raisepeqview();
}

void MainWindow::on_pushButton_7_clicked()
{
    const DeviceData *d = appstate()->curdevice;
    if (d && d->online) {
        appstate()->raisesetview();
        emit refprogram();
        return;
    }
    userdialogs().critical(this, QStringLiteral("Refresh Program Failed"),
                           QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
    appstate()->raisesetview();
}

void MainWindow::sethelp()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/MAVREL.chm");
    const QFileInfo info(path);
    // Ask the desktop only for a file that is there: some desktops show an
    // error box of their own for a missing one.
    if (!info.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void MainWindow::setabout()
{
    if (g_about)
        g_about->exec();
}
