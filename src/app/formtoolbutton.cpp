/*
 * Handles the tool-bar buttons of the main window. It forwards connect, refresh and view-update
 * requests as signals, opens the link, copy and lock dialogs, and saves or loads the current
 * device's program file. The two file handlers share one pattern: they return at once while
 * another operation is busy, hold a BusyScope for their whole run, keep the device store that was
 * current when they began, and pace a progress dialog with short waits that end early once
 * operationaborted() is true.
 */
#include "app/formtoolbutton.h"

#include "dialogs/busycursor.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programfile.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogcopy.h"
#include "programs/dialogdevicelock.h"
#include "programs/dialoglink.h"
#include "programs/dialogstr.h"
#include "serial/showcomdlg.h"

#include "ui_formtoolbutton.h"

#include <QApplication>
#include <QFile>

#include <algorithm>

namespace
{

// Tests slot 0 alone; the main window's add and search handlers each take the lowest free slot, so
// any button at all means slot 0 is used.
bool anydevicebutton()
{
    return appstate()->btnused[0] != 0;
}

} // namespace

FormToolButton::FormToolButton(QWidget *parent) : QWidget(parent), ui(new Ui::FormToolButton)
{
    ui->setupUi(this);
    // Pairs each button with its tip so that one loop can clear the generated captions and set
    // every tip.
    const struct {
        QPushButton *button;
        const char *tip;
    } buttons[] = {
        {ui->btnExcel, "Connect Device"},  {ui->btnOpen, "Main View"},
        {ui->btnSet, "Setting View"},      {ui->btnDownload, "Set Link"},
        {ui->btnSave, "Set Copy"},         {ui->btnLock, "Set Lock Info"},
        {ui->Save_Button, "Save File"},    {ui->Down_Button, "Open File"},
        {ui->btnHelp, "Set Connect Type"},
    };
    for (const auto &b : buttons) {
        b.button->setText(QString());
        b.button->setToolTip(QString::fromLatin1(b.tip));
    }
    // Hidden after the loop, so the serial-port dialog cannot be opened from this row.
    ui->btnHelp->hide();
}

FormToolButton::~FormToolButton()
{
    delete ui;
}

void FormToolButton::refreshconnectbtn()
{
    // curdevice may be null before any device is chosen; null counts as offline and gives the
    // excel1 image and the connect tip.
    const DeviceData *d = appstate()->curdevice;
    if (d && d->online) {
        ui->btnExcel->setStyleSheet(
            QStringLiteral("background-image:url(:/buttons/skin/excel2.png);"));
        ui->btnExcel->setToolTip(QStringLiteral("Disonnect Device"));
    } else {
        ui->btnExcel->setStyleSheet(
            QStringLiteral("background-image:url(:/buttons/skin/excel1.png);"));
        ui->btnExcel->setToolTip(QStringLiteral("Connect  Device"));
    }
    update();
}

void FormToolButton::on_btnExcel_clicked()
{
    emit connectcom();
}

void FormToolButton::on_btnOpen_clicked()
{
    appstate()->raisemainview();
}

void FormToolButton::on_btnSet_clicked()
{
    const DeviceData *d = appstate()->curdevice;
    if (d && d->online)
        emit refprogram();
    else
        userdialogs().critical(this, QStringLiteral("Refresh Program Failed"),
                               QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
    // The set view is raised whether the refresh was requested or refused with an error box.
    appstate()->raisesetview();
}

void FormToolButton::on_btnDownload_clicked()
{
    // The callback emits updataallviews, which the main window routes to startgui to refill every
    // view.
    DialogLink::openfor(this, [this] { emit updataallviews(); });
}

void FormToolButton::on_btnSave_clicked()
{
    DialogCopy::openfor(this, [this] { emit updataallviews(); });
}

void FormToolButton::on_btnLock_clicked()
{
    DialogDeviceLock::openfor(this);
}

void FormToolButton::on_btnHelp_clicked()
{
    showcomdlg();
}

void FormToolButton::on_Save_Button_clicked()
{
    // Returning before the BusyScope exists keeps a click during a running operation from starting
    // a nested one.
    if (appstate()->busy)
        return;
    const BusyScope operation; // no other operation, click or edit meanwhile
    if (!anydevicebutton()) {
        userdialogs().warn(this, QStringLiteral("Save File"),
                           QStringLiteral("please select type first"));
        return;
    }
    // The whole operation works on the store it started with, whatever the
    // user selects during its waits.
    DeviceData *device = appstate()->curdevice;
    if (!device)
        return;
    {
        // The name prompt lives in its own scope, so it is closed and destroyed before the file
        // dialog opens; cancelling it keeps the old name but the save still goes on.
        DialogStr dlg(this);
        userdialogs().rundialog(dlg);
        if (dlg.isaccepted())
            device->setprogramname(dlg.name());
        dlg.close();
    }
    const QString name =
        userdialogs().chooseSaveFile(this, QStringLiteral("Save Program Collection File"),
                                     QString(), programfile::filter(appstate()->curmodel));
    if (name.isEmpty())
        return;

    const auto writeFailed = [this, &name](const QString &reason) {
        userdialogs().warn(this, QStringLiteral("Write File"),
                           QStringLiteral("Cannot write file %1: %2.").arg(name, reason));
    };
    programfile::Writer file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        writeFailed(file.errorString());
        return;
    }

    ProgressOptions options;
    options.title = QStringLiteral("Load Gui Current data...");
    options.label = options.title;
    options.flags = Qt::ToolTip;
    options.value = 0;
    auto progress = userdialogs().progress(nullptr, options);
    bool ok = false;
    QString why;
    {
        BusyCursor busy;
        // Closing the main window meanwhile ends the waits at once; the
        // file is still written (it is the user's data, and writing it takes
        // no wait), but nothing more is shown.
        for (int i = 0; i < 30 && !operationaborted(); ++i) {
            // The first 30 steps take about 2.4 s (30 × 80 ms) before anything is packed or
            // written.
            waitms(80);
            progress->setValue(i);
        }
        device->packprogram();
        const ProgramImage &image = device->programs[kPackedSlot];
        const QByteArray bytes(reinterpret_cast<const char *>(image.data()),
                               static_cast<int>(image.size()));
        // A failed write and a failed commit both leave ok false and keep the error text in why,
        // to be reported only after the progress reaches 100.
        ok = file.writeimage(bytes);
        if (!ok) {
            why = file.errorString();
            file.cancelWriting(); // the temporary file goes; an old file stays
        } else if (!file.commitfile()) {
            ok = false;
            why = file.errorString();
        }
        if (ok) {
            // The remaining 70 steps (about 5.6 s) run only after a successful commit; on failure
            // the bar jumps straight to 100.
            for (int i = 30; i < 100 && !operationaborted(); ++i) {
                waitms(80);
                progress->setValue(i);
            }
        }
        progress->setValue(100);
    }
    // After an abort a failure stays silent, since nothing more is shown once the window closes.
    if (!ok && !operationaborted())
        writeFailed(why);
}

void FormToolButton::on_Down_Button_clicked()
{
    if (appstate()->busy)
        return;
    const BusyScope operation; // no other operation, click or edit meanwhile
    if (!anydevicebutton()) {
        userdialogs().warn(this, QStringLiteral("Read File"),
                           QStringLiteral("please select type first"));
        return;
    }
    DeviceData *device = appstate()->curdevice;
    if (!device)
        return;
    const QString name = userdialogs().chooseOpenFile(this, QString(), QString(),
                                                      programfile::filter(appstate()->curmodel));
    if (name.isEmpty())
        return;
    const auto readFailed = [this, &name](const QString &reason) {
        userdialogs().warn(this, QStringLiteral("Read File"),
                           QStringLiteral("Cannot read file %1: %2.").arg(name, reason));
    };
    // Only a regular file is read: a named pipe or a device would block
    // the program inside the open or the read.
    QFile file(name);
    QString why;
    if (!programfile::openregular(file, &why)) {
        readFailed(why);
        return;
    }
    // This size check is what keeps the copy below within the working image, which must hold at
    // least kFileSize bytes.
    if (file.size() != programfile::kFileSize) {
        userdialogs().critical(this, QStringLiteral("Download Program Failed "),
                               QStringLiteral("Please Try Again"));
        return;
    }
    QByteArray bytes;
    if (!programfile::readimage(file, bytes)) {
        readFailed(file.errorString());
        return;
    }
    file.close();
    // The bytes replace the working slot and unpackprogram runs on it before any view is
    // refreshed.
    ProgramImage &working = device->programs[kWorkingSlot];
    std::copy(bytes.cbegin(), bytes.cend(), working.begin());
    device->unpackprogram();

    ProgressOptions options;
    options.title = QStringLiteral("Write data...");
    options.label = options.title;
    options.flags = Qt::ToolTip;
    options.value = 1;
    auto progress = userdialogs().progress(nullptr, options);
    BusyCursor busy;
    // The pauses keep the window alive (repaints, replies, timers) while the
    // busy state holds off every other operation and device switch.
    for (int i = 0; i < 100 && !operationaborted(); ++i) {
        // 100 steps of 50 ms give about 5 s; the views are refilled only when no abort came.
        waitms(50);
        progress->setValue(i);
    }
    if (!operationaborted())
        emit updataallviews();
    progress->setValue(100);
}
