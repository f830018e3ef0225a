#pragma once
// The protocol object: builds command frames around payload texts and hands
// them to the transport, frames the processor's replies and raises one
// signal per reply kind.

#include "protocol/commands.h"
#include "protocol/replyframer.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class FrameTransport;
class MySerialPort;

class CComCtrl : public QObject
{
    Q_OBJECT
public:
    explicit CComCtrl(QObject *parent = nullptr);
    ~CComCtrl() override;

    // Builds the frame around a payload text (N first) and sends it in byte
    // mode or in block mode.
    void sendframebytes(byte modelcode, byte deviceid, byte command, const QString &payload);
    void sendframeblock(byte modelcode, byte deviceid, byte command, const QString &payload);
    // Checksum of a frame body (ID, command, N, data) as two hex digits.
    static QString framechecksum(const QString &body);
    // Turn a frame text into bytes and queue them.
    void sendhexbytes(const QString &frametext);
    void sendhexblock(const QString &frametext);

    // Parses one reply: its text from the start marker up to the last data
    // byte (checksum and end marker already checked and cut off), and raises
    // its signals. Every reply of a processor (an ID from 1 to 32) is handed
    // on, whichever device was asked last: the receivers find the device it
    // comes from by its address (replymodel, replyid).
    void parsereply(const QString &text);

    // The processor whose reply is being handed on: its model code and ID
    // while the signals of one reply are emitted (receivers connected
    // directly read them there), 0 and 0 otherwise. A receiver that waits
    // with events may see another reply's signals meanwhile; the address is
    // its own again when that reply is done.
    byte replymodel() const { return m_replymodel; }
    byte replyid() const { return m_replyid; }

    // The serial port that this object owns for the whole run. Its received
    // chunks reach dataReceived through one connection made here.
    MySerialPort *serialport() const { return m_serialport; }

    // Where frames go: by default the owned serial port (frames sent while it
    // is closed are dropped). Tests may put another transport in its place
    // (not owned), or nullptr: then frames only reach the frame tap.
    void settransport(FrameTransport *transport) { m_transport = transport; }
    FrameTransport *transport() const { return m_transport; }

    QString portname() const { return m_portname; }
    void setportname(const QString &name) { m_portname = name; }
    bool portopen() const { return m_portopen; }
    // Opening the port also starts a new closed-port episode for the warning
    // of sendhex.
    void setportopen(bool open);
    bool devicefound() const { return m_devicefound; }
    void setdevicefound(bool found) { m_devicefound = found; }
    int portindex() const { return m_portindex; }
    void setportindex(int index) { m_portindex = index; }

    // Scratch texts of the last frame built (emptied after a lock frame).
    QString frametext() const { return m_frametext; }
    QString bodytext() const { return m_bodytext; }
    QString checksumtext() const { return m_checksumtext; }

signals:
    void refreshcomdlg();
    void findok(byte guitype, byte guitypeid);
    void connectok(QString strok);
    void readprogramname(QString strall);
    void loadcurprogramdata(QString strall);
    void loadcurprogramisready();
    void loadcurprogram1to25isokflag();
    void loadwritecurprogram1to25isokflag();
    void loadcopy();
    void loadname();
    void getgainisok();
    void lockreturn(bool value);
    void writeok(QString str);
    void muterevok(QString str);
    void logreturn();
    void readlight(QString strlight);
    // Every reply of a processor but the search answer, after its own
    // signals: model code, device ID, command and the data bytes as hex
    // text (what request cycles compare with the request they wait for).
    void replyaccepted(byte modelcode, byte deviceid, byte command, const QString &data);

    // Frame tap: every frame handed to the transport (or, with no transport
    // set, every frame built). secret marks a frame that carries a password;
    // it must not be logged or shown.
    void framequeued(const QByteArray &frame, FrameMode mode, bool secret);

public slots:
    // One chunk of bytes from the transport.
    void dataReceived(const QByteArray &dataReceived);

private:
    void parseframes(const QList<QByteArray> &frames);
    // Once the line has been silent long enough, gives up an unfinished
    // reply and parses what follows it.
    void silence();
    void buildframe(byte modelcode, byte deviceid, byte command, const QString &payload);
    void sendframe(byte modelcode, byte deviceid, byte command, const QString &payload,
                   FrameMode mode);
    void sendhex(const QString &frametext, FrameMode mode, bool secret);
    void scrubframe();

    QString m_frametext;
    QString m_bodytext;
    QString m_checksumtext;
    QString m_portname;
    MySerialPort *m_serialport = nullptr;
    std::unique_ptr<FrameTransport> m_serialtransport;
    FrameTransport *m_transport = nullptr;
    ReplyFramer m_framer;
    QElapsedTimer m_clock; // the framer's time
    QTimer m_silencetimer; // runs while the framer holds an unfinished reply
    bool m_portopen = false;
    // A frame was dropped on the closed port and the warning given; cleared
    // once a frame reaches the transport again or the port is opened.
    bool m_closedwarned = false;
    bool m_devicefound = false;
    byte m_replymodel = 0; // address of the reply being handed on
    byte m_replyid = 0;
    int m_portindex = 0;
};

Q_DECLARE_METATYPE(FrameMode)

// The process-wide protocol object, created in main (nullptr before).
CComCtrl *comctrl();
void setcomctrl(CComCtrl *ctrl);
