/*
 * Implements what the processor dialogs share. DialogOperation is a scope guard: it takes the busy
 * hold, disables the enabled buttons and installs CloseGuard, and it undoes all of this through
 * release() or its destructor. runchanneloperation repeats a RequestCycle until the request is
 * acknowledged, then runs a ProgramReadBack, and only a whole read replaces and unpacks the
 * program. runlockrequest turns the typed password into hex and runs lockrequest under a
 * DialogOperation, then reports the verdict. Each copy of a password is overwritten with
 * wipesecret once it is no longer needed.
 */
#include "programs/dialogrequests.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programreadback.h"
#include "device/requestcycle.h"
#include "device/serializers.h"
#include "protocol/hextext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>

#include <algorithm>

namespace
{
constexpr int kAckSends = 11;      // sends of a link or copy request at most
constexpr int kAckPauseMs = 100;   // after each send
constexpr int kPollMs = 350;       // between two looks for the reply
constexpr int kReadPauseMs = 150;  // after each block request of the read-back
constexpr int kSettleMs = 50;      // before the read-back, after unpacking
constexpr int kLockWaitMs = 100;   // one wait of a lock request
// 8 bytes, which become 16 hex digits.
constexpr int kPasswordLength = 8; // bytes of a lock password

// Keeps a dialog open while its operation runs: its window frame and the
// Escape key would otherwise close it under the running operation.
class CloseGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    // Close events are ignored and consumed, so the dialog stays open. Escape is consumed before
    // QDialog can reject. Every other event passes on.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

DialogOperation::DialogOperation(QDialog &dialog, bool busycursor) : m_dialog(dialog)
{
    // The busy hold comes first, so dialogsmayrun is false for the whole operation. The destructor
    // gives it back after release().
    if (AppState *state = appstate())
        state->holdbusy();
    const auto buttons = dialog.findChildren<QAbstractButton *>();
    for (QAbstractButton *b : buttons) {
        // Only buttons enabled at this moment are recorded, so release does not enable buttons the
        // dialog had disabled itself.
        if (b->isEnabled()) {
            b->setEnabled(false);
            m_disabled.append(b);
        }
    }
    // The guard is a child of the dialog; release removes it and deletes it.
    m_closeguard = new CloseGuard(&dialog);
    dialog.installEventFilter(m_closeguard);
    if (busycursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursor = true;
    }
}

DialogOperation::~DialogOperation()
{
    // release may already have run before a message box; a second call only restores a cursor that
    // is already restored.
    release();
    if (AppState *state = appstate())
        state->releasebusy();
    // The main window is closing: the dialog goes with the operation.
    if (operationaborted())
        m_dialog.done(QDialog::Rejected);
}

void DialogOperation::restorecursor()
{
    // m_cursor keeps the override cursor stack balanced, with one restore for each set.
    if (m_cursor) {
        QApplication::restoreOverrideCursor();
        m_cursor = false;
    }
}

void DialogOperation::release()
{
    restorecursor();
    // The cursor is restored on every call; the remaining steps run once, guarded by m_released.
    if (m_released)
        return;
    m_released = true;
    for (QWidget *w : std::as_const(m_disabled))
        w->setEnabled(true);
    m_disabled.clear();
    m_dialog.removeEventFilter(m_closeguard);
    delete m_closeguard;
    m_closeguard = nullptr;
}

bool dialogsmayrun()
{
    const AppState *state = appstate();
    return state && !state->busy;
}

DeviceData *openabledevice(bool unlocked)
{
    if (!dialogsmayrun())
        return nullptr;
    DeviceData *device = appstate()->curdevice;
    // LockState is checked only when unlocked is asked for, because the lock dialogs must open on
    // a locked device.
    if (!device || !device->online || (unlocked && device->lockstate != 0))
        return nullptr;
    return device;
}

bool runchanneloperation(QDialog &dialog, DeviceData &device, const ChannelOperation &operation,
                         const std::function<void()> &send, const std::function<void()> &readdone)
{
    // progress is declared before running, so it is destroyed after it and stays up while
    // DialogOperation ends.
    const auto progress = userdialogs().progress(nullptr, operation.progress);
    DialogOperation running(dialog, true);

    device.loadcopy = 0;
    RequestCycle request(device, {operation.command, -1},
                         {kAckPauseMs, operation.acktimeoutms, kPollMs, kAckSends});
    // After each send, the progress shows sends × ackstep. Example: 3 sends with ackstep 3 show 9.
    request.setaftercycle([&](int sends) { progress->setValue(sends * operation.ackstep); });
    const bool acknowledged = request.run(send);
    // The abort is tested before the acknowledgement, so closing the main window shows no box.
    if (operationaborted()) {
        progress->setValue(100);
        return false;
    }
    if (!acknowledged) {
        progress->setValue(100);
        // Released before the box so the user can close the dialog or try again; the busy hold
        // remains until running goes out of scope.
        running.release();
        userdialogs().critical(&dialog, QStringLiteral("Copy Data Failed"),
                               QStringLiteral("please try again"));
        return false;
    }

    waitms(kSettleMs);
    bool whole = false;
    {
        // The read-back is scoped so it has ended before the settle wait. Block k shows readbase +
        // 2k, e.g. block 5 with readbase 30 shows 40.
        ProgramReadBack read(device, 0, cyclereadtiming(kReadPauseMs, operation.readtimeoutms));
        read.setprogress([&](int block) { progress->setValue(operation.readbase + 2 * block); });
        // The read-back is not started at all when the main window closed during the settle pause.
        whole = !operationaborted() && read.run();
    }
    if (!operationaborted())
        waitms(kSettleMs);
    if (operationaborted()) {
        progress->setValue(100);
        return false;
    }
    progress->setValue(80);
    if (!whole) {
        // Only a whole program replaces the store.
        progress->setValue(100);
        running.release();
        userdialogs().warn(&dialog, QStringLiteral("Load Data Failed"),
                           QStringLiteral("Please Try Again"));
        return false;
    }
    // Reached only after a whole read, so the store is replaced only by complete data.
    device.receivedtoworking();
    device.unpackprogram();
    progress->setValue(90);
    waitms(kSettleMs);
    device.datasource = QStringLiteral("Online Data");
    // readdone is skipped when the main window closed during the last settle wait.
    if (readdone && !operationaborted())
        readdone();
    progress->setValue(100);
    return true;
}

QString lockpasswordhex(const QString &typed)
{
    // Empty text gives an empty string rather than eight blanks.
    if (typed.isEmpty())
        return QString();
    // Example: "ab" becomes "ab" followed by six blanks, bytes 61 62 20 20 20 20 20 20, hex
    // "6162202020202020". A 10-character text gives 20 digits, and left() keeps the first 16.
    QString padded = typed.leftJustified(kPasswordLength, QLatin1Char(' '));
    QByteArray bytes = padded.toLatin1();
    QString all;
    bytestohex(bytes, all);
    QString hex = all.left(2 * kPasswordLength);
    // Each intermediate copy is overwritten: the two strings through wipesecret, the byte array
    // with zero bytes before it is cleared.
    wipesecret(padded);
    bytes.fill('\0');
    bytes.clear();
    wipesecret(all);
    return hex;
}

bool passwordmissing(QDialog &dialog, const QString &typed)
{
    if (!typed.isEmpty())
        return false;
    userdialogs().critical(&dialog, QStringLiteral("Password is empty"),
                           QStringLiteral("Please input password"));
    return true;
}

bool passwordnotlatin1(QDialog &dialog, const QString &typed)
{
    // 0xFF is the highest code point Latin-1 holds. The halves of a surrogate pair lie above it,
    // so such characters are refused.
    const bool latin1 =
        std::all_of(typed.cbegin(), typed.cend(), [](QChar ch) { return ch.unicode() <= 0xFF; });
    if (latin1)
        return false;
    userdialogs().critical(&dialog, QStringLiteral("Password is invalid"),
                           QStringLiteral("Please input a password of Latin-1 characters only"));
    return true;
}

void wipesecret(QString &text)
{
    // fill writes '0' over every character, then clear empties the string.
    text.fill(QLatin1Char('0'));
    text.clear();
}

bool lockrequest(DeviceData &device, std::uint8_t command, const std::function<void()> &send,
                 int waits)
{
    // Both are cleared before sending, so values left by an earlier request are not taken as this
    // one's.
    device.loadcurprogramisready = 0;
    device.lockresult = 0;
    // Sent once; the first wait is the pause, the others the polls.
    RequestCycle request(device, {command, -1},
                         {kLockWaitMs, (waits - 1) * kLockWaitMs, kLockWaitMs, 1});
    request.run(send);
    const QByteArray reply = request.reply();
    // Accepted only when answered with a non-empty reply whose first byte is 1; any other first
    // byte is a refusal.
    return request.answered() && !reply.isEmpty() && std::uint8_t(reply.at(0)) == 1;
}

void runlockrequest(QDialog &dialog, DeviceData &device, std::uint8_t command, QString &typed,
                    const std::function<void(const QString &password)> &send, int waits,
                    bool busycursor, const LockTexts &texts)
{
    // typed is wiped right after the conversion, so only the hex copy lives until the send.
    QString password = lockpasswordhex(typed);
    wipesecret(typed);
    bool accepted = false;
    {
        DialogOperation running(dialog, busycursor);
        accepted = lockrequest(
            device, command, [&] { send(password); }, waits);
        // The hex copy is wiped before the abort test, so no return path leaves it intact.
        wipesecret(password);
        if (operationaborted())
            return;
        // Released before the boxes. The busy hold ends at the closing brace, so sendconnect runs
        // after it is released.
        running.release();
    }
    if (!accepted) {
        userdialogs().inform(&dialog, texts.failtitle, QStringLiteral("Please Try Again"));
        return;
    }
    // Only an accepted request asks for the status again.
    sendconnect(device);
    userdialogs().inform(&dialog, texts.oktitle, texts.oktext);
    dialog.close();
}
