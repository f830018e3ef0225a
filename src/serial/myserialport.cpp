/*
 * Runs one serial port on a worker thread made afresh for each open. MySerialPort, on the GUI
 * thread, reaches the SerialIo worker in two ways: blocking queued calls for open, settings, flush
 * and shutdown, and the shared SerialFrameQueue for frames. The worker's timer reads while bytes
 * arrive and emits bytesRead, which surfaces as mycom_dataReceived. A lost port passes from
 * porterror to lose, then to portlost, then to lostport, which closes everything on the GUI side.
 */
#include "serial/myserialport.h"

#include "serial/serialio.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcSerial, "mavrel.serial")

bool islockframe(const QByteArray &frame)
{
    // Device-lock (0x10) and project-lock (0x12) frames carry a password.
    static const QByteArray pcStart = QByteArray::fromHex("112233");
    // The size test keeps at(5) in range: a frame needs at least six bytes, so that the command
    // byte at index 5 exists.
    if (frame.size() <= 5 || !frame.startsWith(pcStart))
        return false;
    const auto command = static_cast<quint8>(frame.at(5));
    return command == 0x10 || command == 0x12;
}

QString describeframe(const QByteArray &frame)
{
    // A lock frame is logged by its length and command only.
    if (islockframe(frame))
        return QStringLiteral("lock frame 0x%1, %2 bytes")
            .arg(static_cast<quint8>(frame.at(5)), 2, 16, QLatin1Char('0'))
            .arg(frame.size());
    return QString::fromLatin1(frame.toHex(' '));
}

// ---------------------------------------------------------------- SerialIo

SerialIo::SerialIo(std::shared_ptr<SerialFrameQueue> queue, QThread *home)
    : m_queue(std::move(queue)), m_home(home)
{
}

SerialIo::~SerialIo() = default;

bool SerialIo::open(const QString &name, QString *error)
{
    // The port is a child of this worker, so it lives on the I/O thread. On failure it is deleted
    // at once and m_port stays null, which apply and lose test. error is written only on failure.
    m_port = new QSerialPort(this);
    m_port->setPortName(name);
    if (!m_port->open(QIODevice::ReadWrite)) {
        *error = m_port->errorString();
        delete m_port;
        m_port = nullptr;
        return false;
    }
    // The timer exists only after a successful open, so code that has checked m_port may use it.
    m_timer = new QTimer(this);
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, &SerialIo::readport);
    connect(m_port, &QSerialPort::readyRead, this, &SerialIo::bytesarrived);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialIo::porterror);
    return true;
}

void SerialIo::porterror(QSerialPort::SerialPortError error)
{
    // A hung-up line or a device that went away shows as a resource error
    // (a write) or a read error (the reads: every read then fails with an
    // input/output error, at once and for good). The port will not work
    // again, and a port left open on it would keep this thread spinning and
    // its lock file held. The port's own call is still running here: it is
    // closed once that call has returned.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || m_lost)
        return;
    m_lost = true;
    m_lostreason = m_port->errorString();
    QMetaObject::invokeMethod(this, &SerialIo::lose, Qt::QueuedConnection);
}

void SerialIo::lose()
{
    if (!m_port)
        return;
    qCWarning(lcSerial).noquote()
        << QStringLiteral("serial port %1 lost (%2): closed").arg(m_port->portName(), m_lostreason);
    if (m_timer)
        m_timer->stop();
    {
        // Frames still queued are dropped. The port is only closed here; shutdown deletes it
        // later.
        QMutexLocker lock(&m_queue->mutex);
        m_queue->frames.clear();
    }
    m_port->close();
    // Reaches MySerialPort::lostport on the GUI thread through the connection made in startio.
    emit portlost(m_lostreason);
}

bool SerialIo::apply(const SerialSettings &s)
{
    if (!m_port)
        return false;
    // Each setter runs even after an earlier one failed, because the call stands before "&& ok"
    // and short-circuiting never skips it.
    bool ok = m_port->setBaudRate(s.baudRate);
    ok = m_port->setDataBits(s.dataBits) && ok;
    ok = m_port->setParity(s.parity) && ok;
    ok = m_port->setStopBits(s.stopBits) && ok;
    ok = m_port->setFlowControl(s.flowControl) && ok;
    // A period of zero or less falls back to 10 ms.
    m_periodMs = s.readPeriodMs > 0 ? s.readPeriodMs : 10;
    m_timer->setInterval(m_periodMs);
    return ok;
}

void SerialIo::startreading()
{
    m_reading = true;
    // One cycle at once: bytes may have come before reading started.
    bytesarrived();
}

void SerialIo::bytesarrived()
{
    // Starts the timer only when it is idle, so a burst of readyRead notices does not push the
    // read back. Before startreading, arrivals are ignored.
    if (m_reading && m_timer && !m_timer->isActive())
        m_timer->start(m_periodMs);
}

void SerialIo::readport()
{
    // Counted even when nothing is read: one burst costs at least two cycles, the read that finds
    // the bytes and the empty one that stops the timer.
    m_cycles.fetch_add(1, std::memory_order_relaxed);
    const QByteArray data =
        m_port && m_port->isOpen() && !m_lost ? m_port->readAll() : QByteArray();
    if (data.isEmpty()) {
        // Nothing came in the last period: rest until the port has bytes.
        m_timer->stop();
        return;
    }
    transcribe(false, data);
    emit bytesRead(data);
}

void SerialIo::transcribe(bool sent, const QByteArray &bytes)
{
    QMutexLocker lock(&m_queue->mutex);
    if (m_queue->transcribing)
        m_queue->transcript.append(transcriptline(sent, bytes));
}

bool SerialIo::takeframe(SerialFrame &frame)
{
    QMutexLocker lock(&m_queue->mutex);
    if (m_queue->frames.empty()) {
        // Cleared only when the queue is found empty under the mutex. A frame queued after that
        // posts a fresh drain; one queued during the loop is taken by it.
        m_queue->drainPosted = false;
        return false;
    }
    frame = std::move(m_queue->frames.front());
    m_queue->frames.pop_front();
    return true;
}

void SerialIo::writeframe(const SerialFrame &frame)
{
    if (m_lost)
        return; // the loss has been logged once; the port is closed
    if (!m_port || !m_port->isOpen()) {
        qCWarning(lcSerial) << "frame not written, port closed:" << describeframe(frame.bytes);
        return;
    }
    // Hand the bytes to the system at once; a failure shows as the port's
    // error (a hung-up line reports a resource error, not a write error).
    auto written = [this](qint64 n, qint64 want) {
        if (m_lost)
            return false;
        m_port->flush();
        return n == want && m_port->error() == QSerialPort::NoError;
    };
    m_port->clearError();
    // Noted as the frame starts to go out: the pauses between frames are
    // measured where they are made.
    transcribe(true, frame.bytes);
    bool ok = true;
    if (frame.block) {
        ok = written(m_port->write(frame.bytes), frame.bytes.size());
    } else {
        // One write call per byte.
        for (qsizetype i = 0; i < frame.bytes.size() && ok; ++i)
            ok = written(m_port->write(frame.bytes.constData() + i, 1), 1);
    }
    if (!ok && m_lost)
        return; // the loss is logged once, when the port is closed
    if (!ok)
        qCWarning(lcSerial) << "frame not written to" << m_port->portName() << ":"
                            << m_port->errorString() << describeframe(frame.bytes);
}

void SerialIo::drain()
{
    SerialFrame frame;
    // Stops as soon as the port is lost; lose clears what is left.
    while (!m_lost && takeframe(frame)) {
        writeframe(frame);
        // The port has its own copy now; do not leave a password behind.
        if (islockframe(frame.bytes))
            frame.bytes.fill('\0');
    }
}

bool SerialIo::flushall(QDeadlineTimer deadline)
{
    // Drains first so that frames still queued reach the port before the wait; a closed port
    // returns false.
    drain();
    if (!m_port || !m_port->isOpen())
        return false;
    // Each wait gets the time left; a failed or timed-out wait ends the loop.
    while (m_port->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_port->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            break;
    }
    return m_port->bytesToWrite() == 0;
}

void SerialIo::shutdown()
{
    // Runs on the I/O thread through a blocking call, so the timer and port are destroyed on their
    // own thread.
    delete m_timer;
    m_timer = nullptr;
    if (m_port) {
        m_port->close();
        delete m_port;
        m_port = nullptr;
    }
    moveToThread(m_home);
}

// -------------------------------------------------------------- SendThread

SendThread::SendThread(std::shared_ptr<SerialFrameQueue> queue, QObject *parent)
    : QObject(parent), m_queue(std::move(queue))
{
}

SendThread::~SendThread() = default;

bool SendThread::queuebytes(const QByteArray &bytes)
{
    return queueframe(bytes, false);
}

bool SendThread::queueblock(const QByteArray &bytes)
{
    return queueframe(bytes, true);
}

bool SendThread::queueframe(const QByteArray &bytes, bool block)
{
    if (bytes.isEmpty())
        return true;
    QMutexLocker lock(&m_queue->mutex);
    // io is null while the port is closed, so frames are refused then. The lock is released before
    // logging.
    if (!m_queue->io) {
        lock.unlock();
        qCWarning(lcSerial) << "frame not written, port closed:" << describeframe(bytes);
        return false;
    }
    m_queue->frames.push_back(SerialFrame{bytes, block});
    // One drain call per batch: three frames queued back to back post one drain, which writes all
    // three in order.
    if (!m_queue->drainPosted) {
        m_queue->drainPosted = true;
        QMetaObject::invokeMethod(m_queue->io, &SerialIo::drain, Qt::QueuedConnection);
    }
    return true;
}

int SendThread::pendingframes() const
{
    QMutexLocker lock(&m_queue->mutex);
    return static_cast<int>(m_queue->frames.size());
}

// ----------------------------------------------------------- ReceiveThread

ReceiveThread::ReceiveThread(QObject *parent) : QObject(parent) {}

ReceiveThread::~ReceiveThread() = default;

// ------------------------------------------------------------ MySerialPort

MySerialPort::MySerialPort(QObject *parent)
    : QObject(parent), m_queue(std::make_shared<SerialFrameQueue>())
{
}

MySerialPort::~MySerialPort()
{
    closecom();
}

void MySerialPort::startio()
{
    // A new thread and worker for each open. The worker's home is this object's thread, where
    // stopio deletes it.
    m_iothread = new QThread;
    m_iothread->setObjectName(QStringLiteral("serial-io"));
    m_io = new SerialIo(m_queue, thread());
    // The generation is captured in the lambda, so lostport ignores a loss report from an earlier
    // worker.
    const int generation = ++m_iogeneration;
    connect(m_io, &SerialIo::portlost, this,
            [this, generation](const QString &reason) { lostport(generation, reason); });
    m_io->moveToThread(m_iothread);
    m_iothread->start();
}

void MySerialPort::stopio()
{
    if (!m_iothread)
        return;
    {
        QMutexLocker lock(&m_queue->mutex);
        m_queue->frames.clear();
        // Nulling io under the mutex stops queueframe from posting to the worker being shut down.
        // drainPosted is reset so that the next open posts again.
        m_queue->io = nullptr;
        m_queue->drainPosted = false;
    }
    SerialIo *io = m_io;
    // Blocks until shutdown has run, so the worker is back on this thread before the join and
    // delete.
    QMetaObject::invokeMethod(
        m_io, [io] { io->shutdown(); }, Qt::BlockingQueuedConnection);
    m_iothread->quit();
    m_iothread->wait();
    delete m_io;
    m_io = nullptr;
    delete m_iothread;
    m_iothread = nullptr;
}

bool MySerialPort::opencom(const QString &name)
{
    // closecom also records which roles exist, so they are restored below.
    if (m_open)
        closecom();
    startio();
    bool ok = false;
    SerialIo *io = m_io;
    QString error;
    // error is captured by reference, which holds because the call blocks until the worker
    // returns.
    QMetaObject::invokeMethod(
        m_io, [io, name, &error] { return io->open(name, &error); }, Qt::BlockingQueuedConnection,
        &ok);
    m_error = error;
    if (ok) {
        m_settings = SerialSettings();
        QMutexLocker lock(&m_queue->mutex);
        m_queue->io = m_io;
    } else {
        // A failed open joins the thread again at once; io stays null.
        stopio();
    }
    m_open = ok;
    m_name = name;

    // Runs whether or not the port opened. Example: after closecom with both roles started, the
    // next opencom creates both and starts reading.
    if (m_reopenPending) {
        if (m_sendRestart)
            createsendthread();
        if (m_receiveRestart)
            createreceivethread();
        if (m_receiveStarted)
            startreceivethread();
        m_reopenPending = false;
    }
    return ok;
}

void MySerialPort::closecom()
{
    // Notes which roles exist for the next opencom; m_receiveStarted is left as it was.
    m_sendRestart = m_send != nullptr;
    m_receiveRestart = m_receive != nullptr;
    m_reopenPending = true;
    // Deleting the receive role also discards reads still queued to it.
    delete m_receive;
    m_receive = nullptr;
    delete m_send;
    m_send = nullptr;
    stopio();
    m_open = false;
}

void MySerialPort::lostport(int generation, const QString &reason)
{
    // A report of a worker that an earlier closecom has ended comes late.
    if (generation != m_iogeneration || !m_open)
        return;
    closecom();
    m_error = reason;
    emit portlost(reason);
}

bool MySerialPort::applysettings(const SerialSettings &settings)
{
    if (!m_open)
        return false;
    bool ok = false;
    SerialIo *io = m_io;
    QMetaObject::invokeMethod(
        m_io, [io, settings] { return io->apply(settings); }, Qt::BlockingQueuedConnection, &ok);
    m_settings = settings;
    return ok;
}

void MySerialPort::createsendthread()
{
    if (!m_send)
        m_send = new SendThread(m_queue, this);
}

void MySerialPort::createreceivethread()
{
    if (m_receive)
        return;
    m_receive = new ReceiveThread(this);
    connect(m_receive, &ReceiveThread::dataReceived, this, &MySerialPort::OnReadThreadCom);
}

int MySerialPort::startreceivethread()
{
    if (!m_open)
        return 2;
    if (!m_receive)
        return 3;
    if (m_receive->m_running)
        return 1;
    m_receiveStarted = true;
    // This is a signal-to-signal connection. The receive role lives on the GUI thread, so each
    // read crosses as a queued call.
    m_receive->m_running = true;
    connect(m_io, &SerialIo::bytesRead, m_receive, &ReceiveThread::dataReceived);
    SerialIo *io = m_io;
    QMetaObject::invokeMethod(
        m_io, [io] { io->startreading(); }, Qt::QueuedConnection);
    return 1;
}

bool MySerialPort::queuebytes(const QByteArray &frame)
{
    if (!m_send) {
        qCWarning(lcSerial) << "frame not written, no open port:" << describeframe(frame);
        return false;
    }
    return m_send->queuebytes(frame);
}

bool MySerialPort::queueblock(const QByteArray &frame)
{
    if (!m_send) {
        qCWarning(lcSerial) << "frame not written, no open port:" << describeframe(frame);
        return false;
    }
    return m_send->queueblock(frame);
}

int MySerialPort::readcycles() const
{
    // Zero while closed. Counts start over with each open, because each open makes a new worker.
    return m_io ? m_io->readcycles() : 0;
}

bool MySerialPort::flush(int timeoutMs)
{
    if (!m_open)
        return false;
    bool ok = false;
    SerialIo *io = m_io;
    // The deadline starts here, so the time spent waiting for the worker counts against timeoutMs.
    const QDeadlineTimer deadline(timeoutMs);
    QMetaObject::invokeMethod(
        m_io, [io, deadline] { return io->flushall(deadline); }, Qt::BlockingQueuedConnection, &ok);
    return ok;
}

void MySerialPort::settranscribing(bool on)
{
    // The queue lives as long as this object, and stopio leaves the transcript alone.
    QMutexLocker lock(&m_queue->mutex);
    m_queue->transcribing = on;
}

QList<TranscriptLine> MySerialPort::transcript() const
{
    QMutexLocker lock(&m_queue->mutex);
    return m_queue->transcript;
}

void MySerialPort::cleartranscript()
{
    QMutexLocker lock(&m_queue->mutex);
    m_queue->transcript.clear();
}

void MySerialPort::OnReadThreadCom(QByteArray dataReceived)
{
    // Empty chunks are not passed on.
    if (!dataReceived.isEmpty())
        emit mycom_dataReceived(dataReceived);
}
