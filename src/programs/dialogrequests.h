#pragma once
// What the link, copy, device-lock and project-lock dialogs share while they
// talk to the processor.
//
// A dialog's operation works on the store it started on, holds the one busy
// state for its whole length (no other operation, device switch or edit
// meanwhile), keeps the dialog's buttons disabled and the dialog open, and
// ends every wait when the main window closes (operationaborted()).
//
// Link and copy: the request is sent until the processor acknowledges it
// (pause, time-out, polls every 350 ms, a bounded number of sends), then the
// running program is read back with the read-back routine and unpacked only
// when it came back whole.
//
// Locks: the request is sent once and answered within a fixed number of
// 100 ms waits; only a lock reply of the device asked ends the wait. The
// password never goes anywhere but into the frame: every copy of it that
// these routines make is overwritten once it has been sent.

#include "dialogs/userdialogs.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

class DeviceData;
class QDialog;
class QObject;
class QWidget;

// The running operation of one dialog, for its lifetime: the busy state, the
// dialog's push buttons disabled, closing the dialog (Escape, its window
// frame) refused, optionally the busy cursor. When the main window closes
// meanwhile, the dialog is closed as the operation ends.
class DialogOperation
{
public:
    DialogOperation(QDialog &dialog, bool busycursor);
    ~DialogOperation();
    DialogOperation(const DialogOperation &) = delete;
    DialogOperation &operator=(const DialogOperation &) = delete;

    // Restores the cursor now (the operation goes on otherwise).
    void restorecursor();
    // Gives the dialog back to the user now (buttons, closing, cursor),
    // before the message box that ends the operation.
    void release();

private:
    QDialog &m_dialog;
    QObject *m_closeguard = nullptr;
    QList<QWidget *> m_disabled;
    bool m_cursor = false;
    bool m_released = false;
};

// True when no operation that waits for replies is running, so that a dialog
// may open or start one.
bool dialogsmayrun();
// The current store when it is online (and, with `unlocked`, its LockState
// is 0); otherwise nullptr: the openers then do nothing and say nothing.
DeviceData *openabledevice(bool unlocked);

// The link and copy operations, which differ only in their constants.
struct ChannelOperation {
    std::uint8_t command = 0; // of the request and its acknowledgement
    ProgressOptions progress; // the progress window of the operation
    int ackstep = 0;          // progress added per send of the request
    int acktimeoutms = 0;     // time-out of one send
    int readtimeoutms = 0;    // time-out of one block request of the read-back
    int readbase = 0;         // progress of block k of the read-back: readbase + 2k
};

// Sends the request (`send`) in request cycles (requestcycle.h) until the
// device acknowledges it with a reply of the request's command: after each
// send a 100 ms pause, then polls every 350 ms until the acknowledgement or
// the time-out; at most 11 sends. Once
// acknowledged, reads the running program back (150 ms after each block
// request, at most 11 requests of a block); a whole read goes into the
// working program and is unpacked, the data source becomes "Online Data" and
// `readdone` runs (the dialog refreshes the views).
//
// No acknowledgement: the critical box "please try again" titled "Copy Data
// Failed". A read-back that did not come back whole: the warning "Please Try
// Again" titled "Load Data Failed", and the store keeps what it held. Closing
// the main window ends the operation without a box. True when read back.
bool runchanneloperation(QDialog &dialog, DeviceData &device, const ChannelOperation &operation,
                         const std::function<void()> &send, const std::function<void()> &readdone);

// The password as the processor takes it: the typed text as it is (blanks
// included), blank-filled to 8 characters, as Latin-1 bytes (a character
// Latin-1 cannot hold becomes '?'), the first 8 bytes as 16 hex digits.
// Empty when the text is empty.
QString lockpasswordhex(const QString &typed);
// Shows "Please input password" titled "Password is empty" on `dialog` when
// `typed` is empty; true then.
bool passwordmissing(QDialog &dialog, const QString &typed);
// A password being set must reach the processor as typed: a character that
// Latin-1 cannot hold would go out as '?', and another password with '?' in
// its place would then open the lock. Shows "Please input a password of
// Latin-1 characters only" titled "Password is invalid" on `dialog` when
// `typed` holds such a character; true then. (An unlock takes any text, so
// that a lock set with such a password earlier still opens.)
bool passwordnotlatin1(QDialog &dialog, const QString &typed);
// Overwrites a text that held a password, then empties it.
void wipesecret(QString &text);

// One lock request of `command` to `device`: clears its ready flag and lock
// result, calls `send` once, then waits up to `waits` times 100 ms for the
// reply of that command from that device (no other reply ends the wait).
// True when the device accepted the request.
bool lockrequest(DeviceData &device, std::uint8_t command, const std::function<void()> &send,
                 int waits);

// What a lock dialog says after a request: the information boxes of an
// accepted and of a refused (or unanswered) request.
struct LockTexts {
    QString oktitle;
    QString oktext;
    QString failtitle; // its text is "Please Try Again"
};

// A lock dialog's request of `command` with the typed password (not empty;
// overwritten here): `send` gets the password's hex text, then the verdict is
// awaited
// (lockrequest) under a DialogOperation. Accepted: the status is asked for
// again (CMD_CONNECT), the OK box shown and the dialog closed. Otherwise the
// failure box, and the dialog stays open with its input. Nothing is shown
// when the main window closes meanwhile.
void runlockrequest(QDialog &dialog, DeviceData &device, std::uint8_t command, QString &typed,
                    const std::function<void(const QString &password)> &send, int waits,
                    bool busycursor, const LockTexts &texts);
