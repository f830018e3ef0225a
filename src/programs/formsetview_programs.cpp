// The device and program view's operations: connect and disconnect, the
// program list, recall, store, delete, reset and reading the running
// program.
//
// Connect and disconnect wait for their reply as the tool bar's do
// (device/connection.h). Every other request is a bounded request cycle
// (device/requestcycle.h) with the pause and time-out of its kind and at
// most 11 sends; a request that gets no answer ends the operation with its
// failure box. Block reads go through
// the read-back routine (device/programreadback.h), and only a program read
// whole is unpacked. While an operation waits it holds the busy state:
// another operation of this view, the tool bar or the main window does
// nothing, a device click is refused, and the operation works on the
// DeviceData it started on. Progress goes through the dialog seam and
// closes, and the busy cursor is restored, on every way out; when the main
// window closes meanwhile the operation stops and reports nothing.

#include "dialogs/operationprogress.h"
#include "programs/formsetview.h"

#include "device/appstate.h"
#include "device/connection.h"
#include "device/devicedata.h"
#include "device/programreadback.h"
#include "device/requestcycle.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "programs/dialoginputstr.h"
#include "protocol/commands.h"
#include "protocol/hextext.h"

#include "ui_formsetview.h"

#include <QApplication>
#include <QCursor>
#include <QTabWidget>
#include <QTableWidget>

#include <memory>

namespace
{
constexpr int kProgramCount = 40;
constexpr int kUserProgramCount = 30;

// Request cycles of the operations: pause and time-out in milliseconds, at
// most 11 sends each.
constexpr RequestTiming kNameTiming{150, 2000, 350, 11};
constexpr RequestTiming kRecallTiming{100, 4000, 350, 11};
constexpr RequestTiming kStoreTiming{100, 3000, 350, 11};
constexpr RequestTiming kDeleteTiming{100, 2000, 350, 11};
constexpr RequestTiming kResetTiming{100, 15000, 350, 11};
// Reading the running program: a cycle per block.
constexpr int kBlockPauseMs = 150;
constexpr int kBlockTimeoutMs = 3500;

const QString kRefreshFailedTitle = QStringLiteral("Refresh Program Failed");
const QString kTryAgain = QStringLiteral("Please Try Again");

DeviceData *current()
{
    AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

// Program p exists when its name-table entry's exists flag is set.
bool programexists(const DeviceData &device, int program)
{
    return program >= 1 && program <= kProgramCount &&
           device.nametable[size_t(program - 1)].exists != 0;
}

// The 20 name bytes of a store as hex text: blank-padded to 20 characters,
// Latin-1 (a character it cannot hold becomes '?'), the first 20 bytes.
QString storenamehex(const QString &name)
{
    QString padded = name;
    while (padded.size() < kNameLength)
        padded.append(QLatin1Char(' '));
    return bytestohex(padded.toLatin1()).left(2 * kNameLength);
}
} // namespace

int FormSetView::selectedprogram() const
{
    if (ui->tabWidget->currentIndex() == 0)
        return ui->progwidget->currentRow() + 1;
    return ui->effectwidget->currentRow() + kUserProgramCount + 1;
}

void FormSetView::on_btnconnect_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    // Before a device is selected there is nothing to connect (no ID).
    if (!device || device->deviceid == 0 || state->busy)
        return;
    // The caption that refreshdata wrote decides; before the first one
    // ("No Device") the button does nothing.
    const QString caption = ui->btnconnect->text();
    const bool connecting = caption == QLatin1String("   Connect");
    if (!connecting && caption != QLatin1String("Disconnect"))
        return;
    // The device asked is the one that changes: its reply goes to its own
    // store, and the view shows the outcome through the main window's
    // update. The wait is bounded: a status that does not come leaves the
    // device offline; a disconnect that is not answered counts all the same.
    const BusyScope busy;
    if (connecting)
        connectandwait(*device);
    else
        disconnectandwait(*device);
}

void FormSetView::on_btn_ref_clicked()
{
    refreshlist(false);
}

void FormSetView::on_btn_ref1_clicked()
{
    refreshlist(true);
}

void FormSetView::refreshlist(bool onlyifinvalid)
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    if (!device->online) {
        userdialogs().critical(this, kRefreshFailedTitle,
                               QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
        return;
    }
    if (onlyifinvalid && device->programlistvalid != 0)
        return;
    const BusyScope busy;
    DeviceData &d = *device;

    OperationProgress progress(this, tr("Refresh Programs List"), 0, false);
    for (int p = 1; p <= kProgramCount; ++p) {
        d.loadname = 0;
        RequestCycle name(d, {CMD_READNAME, p}, kNameTiming);
        name.setaftercycle([&progress, p](int) { progress.setvalue(2 * p); });
        if (!name.run([&d, p] { sendreadname(d, p); })) {
            // The list stays invalid; the tables keep what they showed.
            progress.close();
            d.programlistvalid = 0;
            if (!operationaborted())
                userdialogs().critical(this, kRefreshFailedTitle, kTryAgain);
            return;
        }
    }
    waitms(100);
    if (operationaborted())
        return;
    refreshprogram();
    d.programlistvalid = 1;
    progress.setvalue(100);
}

bool FormSetView::rereadname(DeviceData &device, int program,
                             const std::function<void(int cycle)> &aftercycle)
{
    device.loadname = 0;
    RequestCycle name(device, {CMD_READNAME, program}, kNameTiming);
    name.setaftercycle(aftercycle);
    if (name.run([&device, program] { sendreadname(device, program); }))
        return true;
    device.programlistvalid = 0;
    return false;
}

bool FormSetView::loadrunningprogram(DeviceData &device)
{
    OperationProgress progress(this, QStringLiteral("Load Cur Data..."), 1, true);
    ProgramReadBack read(device, 0, cyclereadtiming(kBlockPauseMs, kBlockTimeoutMs));
    read.setprogress([&progress](int block) { progress.setvalue(3 * block); });
    if (!read.run() || operationaborted())
        return false;
    waitms(100);
    progress.setvalue(80);
    device.receivedtoworking();
    device.unpackprogram();
    progress.setvalue(90);
    waitms(50);
    device.datasource = QStringLiteral("Online Data");
    emit updataallviews();
    progress.close();
    return true;
}

void FormSetView::on_btnloadcurdata_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    const BusyScope busy;
    if (!loadrunningprogram(*device) && !operationaborted())
        userdialogs().warn(this, QStringLiteral("Load Data Failed"), kTryAgain);
}

void FormSetView::on_btn_loadprogram_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    DeviceData &d = *device;
    const int p = selectedprogram();
    if (!programexists(d, p)) {
        userdialogs().critical(this, QStringLiteral("Can't Load Program"),
                               QStringLiteral("This Program Is Not Exist"));
        return;
    }
    const BusyScope busy;
    const QString failedtitle = QStringLiteral("This Program Load Failed");
    const QString failedtext = QStringLiteral("please try again");

    OperationProgress progress(this, QStringLiteral("ReCall Program..."), 1, true);
    d.loadcurprogramisready = 0;
    RequestCycle recall(d, {CMD_RECALL}, kRecallTiming);
    recall.setaftercycle([&progress](int k) { progress.setvalue(5 * k); });
    const bool answered = recall.run([&d, p] { sendrecall(d, p); });
    waitms(100);
    progress.setvalue(90);
    waitms(100);
    progress.close();
    if (operationaborted())
        return;
    if (!answered) {
        userdialogs().critical(this, failedtitle, failedtext);
        return;
    }
    d.curprogram = std::uint8_t(p);
    waitms(50);
    if (!loadrunningprogram(d) && !operationaborted())
        userdialogs().critical(this, failedtitle, failedtext);
}

void FormSetView::on_btnloadcurdata_2_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    const BusyScope busy;
    DeviceData &d = *device;

    // The current row of the table on the current tab, without the preset
    // offset: on the preset tab row r proposes user program r + 1 and its
    // name.
    QTableWidget *table = ui->tabWidget->currentIndex() == 0 ? ui->progwidget : ui->effectwidget;
    const int row = table->currentRow();
    QString name = d.nameentry(row);
    if (name == QString(kNameLength, QLatin1Char(' ')))
        name.clear();

    int index = 0;
    {
        DialogInputStr dialog(this);
        dialog.setnewid(row);
        dialog.setnewname(name);
        userdialogs().rundialog(dialog);
        const bool accepted = dialog.isaccepted();
        index = dialog.index();
        name = dialog.name();
        dialog.close();
        if (!accepted)
            return;
    }

    BusyCursor cursor;
    const int p = index + 1;
    const QString namehex = storenamehex(name);
    d.loadcopy = 0;
    RequestCycle store(d, {CMD_STORE}, kStoreTiming);
    const bool stored = store.run([&d, p, &namehex] { sendstoreprogram(d, p, namehex); });
    waitms(50);
    if (operationaborted())
        return;
    if (!stored) {
        cursor.restore();
        userdialogs().critical(this, QStringLiteral("Save This Program Failed"), kTryAgain);
        return;
    }
    const bool named = rereadname(d, p);
    if (operationaborted())
        return;
    waitms(100);
    refreshsaveedprogram(p - 1);
    refreshprogram();
    cursor.restore();
    if (!named)
        userdialogs().critical(this, kRefreshFailedTitle, kTryAgain);
}

void FormSetView::on_btndelete_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    DeviceData &d = *device;
    const int p = selectedprogram();
    const QString cannotdelete = QStringLiteral("Can't Delete This Program");
    if (p > kUserProgramCount) {
        userdialogs().critical(
            this, QStringLiteral("Preset Program Cannot Delete "),
            QStringLiteral("Preset Program Cannot Delete \nPlease Select Again"));
        return;
    }
    if (!programexists(d, p)) {
        userdialogs().critical(this, cannotdelete, QStringLiteral("This Program Is Not Exist"));
        return;
    }
    // The running program, as the status field shows it (0 when it shows
    // no number).
    if (ui->Editsetproid->text().trimmed().toInt() == p) {
        userdialogs().critical(this, cannotdelete, QStringLiteral("This Program Is Running"));
        return;
    }
    if (!userdialogs().ask(this, QStringLiteral("Delete"),
                           QStringLiteral("Do you Delete this program?")))
        return;
    const BusyScope busy;

    d.loadcurprogramisready = 0;
    OperationProgress progress(this, QStringLiteral("Delete Program Waitting..."), 1, true);
    RequestCycle remove(d, {CMD_DELETE}, kDeleteTiming);
    remove.setaftercycle([&progress](int k) { progress.setvalue(15 + 3 * k); });
    const bool deleted = remove.run([&d, p] { senddeleteprogram(d, p); });
    waitms(100);
    progress.setvalue(55);
    if (operationaborted())
        return;
    if (!deleted) {
        progress.close();
        userdialogs().critical(this, QStringLiteral("Delete Program Failed "), kTryAgain);
        return;
    }
    const bool named = rereadname(d, p, [&progress](int) { progress.setvalue(80); });
    if (operationaborted())
        return;
    waitms(100);
    refreshsaveedprogram(p - 1);
    refreshprogram();
    progress.close();
    if (!named)
        userdialogs().critical(this, kRefreshFailedTitle, kTryAgain);
}

void FormSetView::on_btnreset_clicked()
{
    AppState *state = appstate();
    DeviceData *device = current();
    if (!device || state->busy)
        return;
    DeviceData &d = *device;
    if (!userdialogs().ask(this, QStringLiteral("Reset Programes"),
                           QStringLiteral("Do you Reset all programes?")))
        return;
    const BusyScope busy;
    const QString failedtitle = QStringLiteral("Reset Program Failed ");

    d.loadcurprogramisready = 0;
    OperationProgress progress(this, QStringLiteral("Reset Waitting..."), 0, true);
    RequestCycle reset(d, {CMD_RESETALL}, kResetTiming);
    reset.setaftercycle([&progress](int k) { progress.setvalue(5 + 5 * k); });
    const bool done = reset.run([&d] { sendresetall(d); });
    waitms(100);
    progress.setvalue(55);
    if (operationaborted())
        return;
    if (!done) {
        progress.close();
        userdialogs().critical(this, failedtitle, kTryAgain);
        return;
    }
    for (int n = 1; n <= kProgramCount; ++n) {
        if (!rereadname(d, n, [&progress, n](int) { progress.setvalue(n + 55); })) {
            progress.close();
            if (!operationaborted())
                userdialogs().critical(this, kRefreshFailedTitle, kTryAgain);
            return;
        }
    }
    waitms(100);
    if (operationaborted())
        return;
    refreshprogram();
    progress.close();
    if (!loadrunningprogram(d) && !operationaborted())
        userdialogs().critical(this, failedtitle, kTryAgain);
}
