#pragma once
// Worker of the serial transport's I/O thread. Owns the QSerialPort, writes
// the queued frames and reads the port on a timer. Only MySerialPort uses it.

#include "serial/myserialport.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>

#include <deque>

class QSerialPort;
class QTimer;

Q_DECLARE_LOGGING_CATEGORY(lcSerial)

// One frame waiting for the I/O thread, with the mode it is written in.
struct SerialFrame {
    QByteArray bytes;
    bool block = false;
};

// Queue shared by the GUI side (which appends) and the I/O thread (which
// takes). Every field is guarded by the mutex.
struct SerialFrameQueue {
    QMutex mutex;
    std::deque<SerialFrame> frames;
    // The worker that drains the queue; null while the port is closed.
    SerialIo *io = nullptr;
    // A drain request is posted to the worker and has not yet found the
    // queue empty.
    bool drainPosted = false;
};

// A device-lock or project-lock frame from the program.
bool islockframe(const QByteArray &frame);
// Text for the log that never shows the bytes of a lock frame.
QString describeframe(const QByteArray &frame);

class SerialIo : public QObject
{
    Q_OBJECT
public:
    SerialIo(std::shared_ptr<SerialFrameQueue> queue, QThread *home);
    ~SerialIo() override;

    // All of these run on the I/O thread.
    bool open(const QString &name, QString *error);
    bool apply(const SerialSettings &settings);
    void startreading();
    bool flushall(QDeadlineTimer deadline);
    // Stops the timer, closes and deletes the port, and hands this object
    // back to the thread that made it so that it can be deleted there.
    void shutdown();

public slots:
    void drain();

signals:
    void bytesRead(QByteArray data);

private:
    bool takeframe(SerialFrame &frame);
    void writeframe(const SerialFrame &frame);
    void readport();

    std::shared_ptr<SerialFrameQueue> m_queue;
    QThread *m_home;
    QSerialPort *m_port = nullptr;
    QTimer *m_timer = nullptr;
    int m_periodMs = 10;
};
