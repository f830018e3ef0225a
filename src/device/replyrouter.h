#pragma once
// Where the processor's replies reach the program: the one place that takes
// a reply to the store of the device whose address it carries (found in the
// registry by model code and ID, whichever device is current) and then to
// the request cycles that wait for it.
//
// The slots have the names of the protocol object's reply signals, to which
// the constructor connects them; each acts on the DeviceData of the
// processor that sent the reply now handed on (CComCtrl::replymodel and
// replyid). A reply from a processor that is not in the registry changes no
// store and answers no request. After a reply has changed what the windows
// show (connection, mute bytes) or brought meter levels, a signal names the
// device, so that the windows show it only when it is theirs.
//
//   reply 0x64 from TOSKEN:03  ->  readprogramname: TOSKEN:03's name table
//                              ->  loadname: TOSKEN:03's name flag
//                              ->  replyaccepted: the name request to
//                                  TOSKEN:03 that waits for program p
//
// The main window owns the router of the program (the first one made is the
// process-wide one); a test without the main window makes its own.

#include "protocol/commands.h"

#include <QObject>
#include <QString>

class CComCtrl;
class DeviceData;

class ReplyRouter : public QObject
{
    Q_OBJECT
public:
    explicit ReplyRouter(CComCtrl &ctrl, QObject *parent = nullptr);
    ~ReplyRouter() override;
    ReplyRouter(const ReplyRouter &) = delete;
    ReplyRouter &operator=(const ReplyRouter &) = delete;

    // The store of the processor whose reply is being handled now, or
    // nullptr (no reply, or a sender that is not registered).
    DeviceData *replydevice() const;

    // The device counts as disconnected although no reply said so (its
    // disconnect reply did not come, or a connection was given up): it goes
    // offline and is told as after a disconnect reply.
    void markoffline(DeviceData &device);

public slots:
    // Replies 0x02 (status: online, lock states, restart count, running
    // program, connect acknowledged) and 0x03 (offline).
    void connectok(const QString &strdata);
    // Reply 0x64: the name-table entry of the program it names.
    void readprogramname(const QString &strall);
    // Reply 0x61: the block, when it is one that a read of this device
    // awaits.
    void loadcurprogramdata(const QString &strall);
    // Reply 0x60: the block-written flag of the block it names.
    void writeok(const QString &str);
    // Report 0x57: the twelve mute bytes.
    void muterevok(const QString &str);
    // Reply 0x56: nothing is stored; levelsreported names the device.
    void readlight(const QString &strlight);
    // Reply flags of the store, set by the replies that the protocol object
    // names for each (several replies set the same flag).
    void loadcurprogramisready();
    void loadcurprogram1to25isokflag();
    void loadwritecurprogram1to25isokflag();
    void loadcopy();
    void loadname();
    void getgainisok();
    // Replies 0x10 and 0x12: the lock result.
    void lockreturn(bool value);
    // Reply 0x13: one more logo acknowledgement (counted in the AppState).
    void logreturn();
    // After a reply's own slots: offered to the request cycles waiting.
    void replyaccepted(byte modelcode, byte deviceid, byte command, const QString &data);

signals:
    // The device's online flag (and, for a status, its lock states) changed
    // by a reply or by markoffline.
    void connectionchanged(DeviceData *device, bool online);
    // A mute report has been stored into the device's mute bytes.
    void mutereported(DeviceData *device);
    // The device's meter levels (hex text of 12 bytes, IN-A..OUT8).
    void levelsreported(DeviceData *device, const QString &strlight);

private:
    CComCtrl &m_ctrl;
};

// The process-wide router (the first one made and not yet destroyed), or
// nullptr.
ReplyRouter *replyrouter();
// The device counts as disconnected although no reply said so: through the
// process-wide router (which tells the windows), or, without one, only its
// online flag.
void markoffline(DeviceData &device);
