#pragma once
// Worker of the serial transport's I/O thread. Owns the QSerialPort, writes
// the queued frames and reads the port on a timer. Only MySerialPort uses it.
//
// The read timer runs only while bytes come in: a read that finds nothing
// stops it, and the port's notice that bytes have arrived starts it again, so
// they are read at the end of the read period in which they came. An idle
// line thus wakes the thread not at all instead of a hundred times a second.

#include "serial/myserialport.h"
#include "serial/transcript.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QSerialPort>

#include <atomic>
#include <deque>

class QTimer;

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
    // While set, the worker notes every frame it writes and every chunk it
    // reads in the transcript.
    bool transcribing = false;
    QList<TranscriptLine> transcript;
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
    // Read cycles run since the port opened (any thread may ask).
    int readcycles() const { return m_cycles.load(std::memory_order_relaxed); }
    // Stops the timer, closes and deletes the port, and hands this object
    // back to the thread that made it so that it can be deleted there.
    void shutdown();

public slots:
    void drain();

signals:
    void bytesRead(QByteArray data);
    // The port failed for good (the line hung up, the device went away): it
    // has been closed here; `reason` is the port's error text.
    void portlost(QString reason);

private:
    // Watches the port's errors: a resource or read error closes the port.
    void porterror(QSerialPort::SerialPortError error);
    void lose();
    bool takeframe(SerialFrame &frame);
    void transcribe(bool sent, const QByteArray &bytes);
    void writeframe(const SerialFrame &frame);
    void readport();
    void bytesarrived();

    std::shared_ptr<SerialFrameQueue> m_queue;
    QThread *m_home;
    QSerialPort *m_port = nullptr;
    QTimer *m_timer = nullptr;
    int m_periodMs = 10;
    bool m_reading = false;
    std::atomic<int> m_cycles{0};
    bool m_lost = false; // the port was lost; queued frames are dropped
    QString m_lostreason;
};
