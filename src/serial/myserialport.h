#pragma once
// Serial transport between the protocol object and one serial port.
//
// The QSerialPort lives on one I/O thread that does both sides of the link:
// it writes the queued frames (the send role, SendThread) and reads the port
// every read period while bytes come in (the receive role, ReceiveThread);
// an idle line is not polled. The I/O thread exists exactly while the port is
// open: opencom starts it and opens the port there, closecom drops what is
// still queued, closes the port and joins the thread.
//
// MySerialPort, SendThread and ReceiveThread themselves belong to the GUI
// thread. Frames cross to the I/O thread through one mutex-guarded
// first-in-first-out queue of whole frames, each written in its own mode;
// received bytes come back through ReceiveThread's queued dataReceived
// signal, which MySerialPort re-emits as mycom_dataReceived on the GUI
// thread.

#include "serial/transcript.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <memory>

// The serial link's log: frames that do not reach the line, port faults.
Q_DECLARE_LOGGING_CATEGORY(lcSerial)

class QThread;
class SerialIo;
struct SerialFrameQueue;

// Settings with which a port is opened. The defaults are those the program
// always uses: 38400 baud, 8 data bits, no parity, 1 stop bit, no flow
// control, and a 10 ms read period.
struct SerialSettings {
    qint32 baudRate = 38400;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
    int readPeriodMs = 10;
};

// Send role: queues whole frames for the I/O thread. Byte mode writes a frame
// one byte per write call, block mode writes it with one write call. Frames
// go out in the order they were queued, whatever their modes.
class SendThread : public QObject
{
    Q_OBJECT
public:
    ~SendThread() override;

    // Both return false (and log a warning) when the frame cannot be queued
    // because the port is closed.
    bool queuebytes(const QByteArray &bytes);
    bool queueblock(const QByteArray &bytes);

    // Frames queued and not yet handed to the port.
    int pendingframes() const;

private:
    friend class MySerialPort;
    SendThread(std::shared_ptr<SerialFrameQueue> queue, QObject *parent);
    bool queueframe(const QByteArray &bytes, bool block);

    std::shared_ptr<SerialFrameQueue> m_queue;
};

// Receive role: the I/O thread reads the port every read period while bytes
// come in and emits what it read here, queued to the GUI thread. Empty reads
// are not emitted; an idle line is not read until bytes arrive.
class ReceiveThread : public QObject
{
    Q_OBJECT
public:
    ~ReceiveThread() override;

    bool isrunning() const { return m_running; }

signals:
    void dataReceived(QByteArray dataReceived);

private:
    friend class MySerialPort;
    explicit ReceiveThread(QObject *parent);

    bool m_running = false;
};

class MySerialPort : public QObject
{
    Q_OBJECT
public:
    explicit MySerialPort(QObject *parent = nullptr);
    // Closes the port; no thread outlives the object.
    ~MySerialPort() override;

    // Opens the named port for reading and writing with the default
    // settings above; true when it opened. After an earlier closecom the
    // send and receive roles that existed are created again, and the
    // receive role is started again if it had been started before.
    bool opencom(const QString &name);
    // Drops every queued frame, stops both roles, closes the port and ends
    // the I/O thread. Safe to call on a closed port.
    void closecom();

    bool isopen() const { return m_open; }
    QString portname() const { return m_name; }
    // Why the last opencom failed (empty after a successful one).
    QString errorstring() const { return m_error; }

    // Applies settings to the open port; false when the port is closed or
    // refuses one of them.
    bool applysettings(const SerialSettings &settings);

    void createsendthread();
    void createreceivethread();
    // 2 when the port is not open, 3 when no receive role exists, 1 otherwise
    // (started now or already running).
    int startreceivethread();

    SendThread *sendthread() const { return m_send; }
    ReceiveThread *receivethread() const { return m_receive; }
    bool sendthreadcreated() const { return m_send != nullptr; }

    // Queue one whole frame on the send role; false (and a warning in the
    // log) when the port is closed or the send role does not exist.
    bool queuebytes(const QByteArray &frame);
    bool queueblock(const QByteArray &frame);

    // Waits at most timeoutMs until every queued frame has been written to
    // the port. True when nothing is left to write.
    bool flush(int timeoutMs = 300);

    // Read cycles of the receive role since the port opened. The cycle runs
    // every read period while bytes come in and rests while the line is idle.
    int readcycles() const;

    // The transcript of the line (serial/transcript.h): while transcribing,
    // every frame as it is written and every chunk as it is read, across
    // closes and reopens. Off and empty at first.
    void settranscribing(bool on);
    QList<TranscriptLine> transcript() const;
    void cleartranscript();

signals:
    void mycom_dataReceived(QByteArray dataReceived);
    // The open port failed for good (a hung-up line, a device unplugged):
    // the I/O side closed it, and closecom has run since. `reason` is the
    // port's error text, also kept as errorstring().
    void portlost(QString reason);

private slots:
    void OnReadThreadCom(QByteArray dataReceived);

private:
    void startio();
    void stopio();
    void lostport(int generation, const QString &reason);

    QString m_name;
    QString m_error;
    bool m_open = false;
    SerialSettings m_settings;

    QThread *m_iothread = nullptr;
    SerialIo *m_io = nullptr;
    int m_iogeneration = 0; // counts the I/O workers made, to tell stale reports
    std::shared_ptr<SerialFrameQueue> m_queue;

    SendThread *m_send = nullptr;
    bool m_sendRestart = false;
    ReceiveThread *m_receive = nullptr;
    bool m_receiveRestart = false;
    bool m_receiveStarted = false;
    bool m_reopenPending = false;
};
