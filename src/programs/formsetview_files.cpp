// The device view's program files on the PC and the logo: reading programs
// from the processor into files, writing files into the processor, and the
// start-up logo from a picture file.
//
// Each operation holds the busy state for its whole run and works on the
// device it started on. A file is written (all or nothing) only once every
// block of every program it holds has been read; a failed read or write is
// reported, never shown as done. Closing the main window aborts a running
// transfer: it stops at once and reports nothing more.
#include "programs/formsetview.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programfile.h"
#include "dialogs/userdialogs.h"
#include "programs/logobitmap.h"
#include "programs/programtransfer.h"

#include "ui_formsetview.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace
{

// One entry whose patterns are separated by blanks, so that every listed
// kind shows (extensions match in either case).
QString logofilter()
{
    return QStringLiteral("single program File (*.bmp *.jpg *.png *.JPEG)");
}

void readfailed(QWidget *parent, const QString &name, const QString &reason)
{
    userdialogs().warn(parent, QStringLiteral("Read File"),
                       QStringLiteral("Cannot read file %1: %2.").arg(name, reason));
}

void writefailed(QWidget *parent, const QString &name, const QString &reason)
{
    userdialogs().warn(parent, QStringLiteral("Write File"),
                       QStringLiteral("Cannot write file %1: %2.").arg(name, reason));
}

void downloadfailed(QWidget *parent)
{
    userdialogs().critical(parent, QStringLiteral("Download Program Failed "),
                           QStringLiteral("Please Try Again"));
}

// The program's name did not come back after it was written: the tables
// may be stale, so the list counts as not read.
void namefailed(QWidget *parent, DeviceData &device)
{
    device.programlistvalid = 0;
    userdialogs().critical(parent, QStringLiteral("Refresh Program Failed"),
                           QStringLiteral("Please Try Again"));
}

// Writes `bytes` to a file opened by the caller and commits it; the
// reason in *why on failure (nothing replaced then).
bool writeandcommit(programfile::Writer &file, const QByteArray &bytes, QString *why)
{
    if (!file.writeimage(bytes)) {
        *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commitfile()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

} // namespace

void FormSetView::on_btnloadcurdata_3_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    DeviceData &device = *state->curdevice;
    const int program = selectedprogram();
    if (device.nametable[size_t(program - 1)].exists == 0) {
        userdialogs().critical(this, QStringLiteral("Can't Load Program"),
                               QStringLiteral("This Program Is Not Exist"));
        return;
    }
    const QString proposed = programfile::proposedname(device.nameentry(program - 1));
    const QString name =
        userdialogs().chooseSaveFile(this, QStringLiteral("Save Program Collection File"), proposed,
                                     programfile::filter(device.modelcode));
    if (name.isEmpty())
        return;
    // Opened first, so that a folder that cannot take the file is reported
    // before the read; the target is only replaced by the commit.
    programfile::Writer file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        writefailed(this, name, file.errorString());
        return;
    }
    waitms(50);
    if (!programtransfer::readtoworking(device, program)) {
        file.cancelWriting();
        if (!operationaborted())
            userdialogs().critical(this, QStringLiteral("Cannot Save To PC "),
                                   QStringLiteral("Please Try Again"));
        return;
    }
    QString why;
    if (!writeandcommit(file, imagebytes(device.programs[kWorkingSlot]), &why))
        writefailed(this, name, why);
}

void FormSetView::on_btnloadFromPc_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    DeviceData &device = *state->curdevice;
    // A preset cannot be written: refused before any file is read.
    const int program = selectedprogram();
    if (program > programtransfer::kLastUserProgram) {
        userdialogs().critical(this, QStringLiteral("Preset Program Cannot Reset "),
                               QStringLiteral("Preset Program Cannot Reset \nPlease Select Again"));
        return;
    }
    const QString name = userdialogs().chooseOpenFile(this, QString(), QString(),
                                                      programfile::filter(device.modelcode));
    if (name.isEmpty())
        return;
    QFile file(name);
    QString why;
    if (!programfile::openregular(file, &why)) {
        readfailed(this, name, why);
        return;
    }
    if (file.size() != programfile::kFileSize) {
        downloadfailed(this);
        return;
    }
    QByteArray bytes;
    if (!programfile::readimage(file, bytes)) {
        readfailed(this, name, file.errorString());
        return;
    }
    file.close();
    device.programs[kWorkingSlot] = imagefrombytes(bytes);
    device.stageworking();

    waitms(50);
    if (!writestagedprogram(device, program, QStringLiteral("Write data..."), {80, 85, -1, 92, 90}))
        return;
    refreshsaveedprogram(program - 1);
    refreshprogram();
}

bool FormSetView::writestagedprogram(DeviceData &device, int program, const QString &label,
                                     std::initializer_list<int> after)
{
    OperationProgress progress(nullptr, QStringLiteral("Write data..."), label, 1);
    const bool written = programtransfer::writestaged(device, program, progress);
    for (int value : after) {
        waitms(100);
        if (value >= 0)
            progress.setvalue(value);
    }
    if (operationaborted())
        return false;
    if (!written) {
        progress.close();
        downloadfailed(this);
        return false;
    }
    if (!programtransfer::rereadname(device, program, progress, 95)) {
        progress.close();
        if (!operationaborted())
            namefailed(this, device);
        return false;
    }
    return true;
}

void FormSetView::on_btnloadcurdata_4_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    DeviceData &device = *state->curdevice;
    const QString name =
        userdialogs().chooseSaveFile(this, QStringLiteral("Save Program Collection File"),
                                     QString(), programfile::allfilter(device.modelcode));
    if (name.isEmpty())
        return;
    programfile::Writer file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        writefailed(this, name, file.errorString());
        return;
    }
    // The first program that cannot be read ends the save: the file could
    // not be complete.
    bool complete = true;
    for (int p = programtransfer::kFirstUserProgram;
         p <= programtransfer::kLastUserProgram && complete; ++p)
        complete = programtransfer::readtoslot(device, p);
    if (!complete) {
        file.cancelWriting();
        if (!operationaborted())
            userdialogs().critical(
                this, QStringLiteral("Cannot Save To PC "),
                QStringLiteral(
                    "this file is save error\n can not be used and opened\n Please save Again"));
        return;
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(programfile::kAllFileSize));
    for (int p = programtransfer::kFirstUserProgram; p <= programtransfer::kLastUserProgram; ++p)
        bytes += imagebytes(device.programs[size_t(p)]);
    QString why;
    if (!writeandcommit(file, bytes, &why)) {
        writefailed(this, name, why);
        return;
    }
    // The working image holds the running settings again.
    programtransfer::readtoworking(device, 0);
    if (!operationaborted())
        userdialogs().inform(this, QStringLiteral("Save All Data To PC OK "),
                             QStringLiteral("Save All Data To PC OK"));
}

void FormSetView::on_btnloadcurdata_5_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    DeviceData &device = *state->curdevice;
    const QString name = userdialogs().chooseOpenFile(this, QString(), QString(),
                                                      programfile::allfilter(device.modelcode));
    if (name.isEmpty())
        return;
    QFile file(name);
    QString why;
    if (!programfile::openregular(file, &why)) {
        readfailed(this, name, why);
        return;
    }
    if (file.size() != programfile::kAllFileSize) {
        userdialogs().critical(this, QStringLiteral("Load File Error "),
                               QStringLiteral("This File is not integrity \nPlease Select Again"));
        return;
    }
    waitms(50);
    QByteArray bytes;
    if (!programfile::readbytes(file, programfile::kAllFileSize, bytes)) {
        readfailed(this, name, file.errorString());
        return;
    }
    file.close();
    for (int p = programtransfer::kFirstUserProgram; p <= programtransfer::kLastUserProgram; ++p)
        device.programs[size_t(p)] = imagefrombytes(
            bytes.mid(qsizetype(p - 1) * programfile::kFileSize, programfile::kFileSize));

    for (int p = programtransfer::kFirstUserProgram; p <= programtransfer::kLastUserProgram; ++p) {
        device.stageprogram(p);
        if (!writestagedprogram(device, p, QString::number(p) + QStringLiteral(" ::Write data..."),
                                {80, 83, -1, 85, 90}))
            return;
        waitms(100);
        refreshsaveedprogram(p - 1);
        refreshprogram();
    }
    // The working image holds the running settings again.
    programtransfer::readtoworking(device, 0);
}

void FormSetView::on_pushButton_51_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    if (!state->curdevice->online) {
        userdialogs().critical(this, QStringLiteral("Can't Load Log"),
                               QStringLiteral("Please Connect First"));
        return;
    }
    const QString name = userdialogs().chooseOpenFile(this, QString(), QString(), logofilter());
    if (name.isEmpty())
        return;
    QFile file(name);
    QString why;
    if (!programfile::openregular(file, &why)) {
        readfailed(this, name, why);
        return;
    }
    // The reader tells the format from the content, whatever the name.
    QImageReader reader(&file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        readfailed(this, name, reader.errorString());
        return;
    }
    const QByteArray bitmap = logobitmap::frompicture(picture);
    std::copy(bitmap.cbegin(), bitmap.cend(), state->logobitmap.begin());
    // The preview shows the part of the picture that is sent, not the whole.
    ui->label_12->setPixmap(QPixmap::fromImage(logobitmap::preview(picture)));
    ui->pushButton_61->show();
}

void FormSetView::on_pushButton_61_clicked()
{
    AppState *state = appstate();
    if (!state || state->busy || !state->curdevice)
        return;
    const BusyScope operation;
    DeviceData &device = *state->curdevice;
    if (!device.online) {
        userdialogs().critical(this, QStringLiteral("Can't Mody Log"),
                               QStringLiteral("Please Connect First"));
        return;
    }
    if (device.lockstate != 0) {
        userdialogs().critical(this, QStringLiteral("Can't Mody Log"),
                               QStringLiteral("Please Unlock First"));
        return;
    }
    int acks = 0;
    {
        const BusyCursor cursor;
        acks = programtransfer::sendlogo(device);
    }
    if (operationaborted())
        return;
    if (acks >= logobitmap::kSlices)
        userdialogs().inform(this, QStringLiteral("Mody Log Ok"),
                             QStringLiteral("Restart Device You Can See The New Log"));
    else
        userdialogs().critical(this, QStringLiteral("Can't Mody Log"),
                               QStringLiteral("Please Try Again"));
}
