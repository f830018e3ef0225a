#include "simline.h"

#include <QSocketNotifier>
#include <QTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace sim
{

namespace
{
// 38400 baud, 10 bits a byte on the wire.
constexpr qint64 ByteTimeUs = 1000000 * 10 / 38400;
constexpr qint64 SplitGapUs = 30000;
constexpr int MergeHoldMs = 200;
constexpr int HangUpDelayMs = 50;
constexpr int MergeMaxReplies = 3;
constexpr qint64 MaxQueuedBytes = 64 * 1024;
constexpr uint8_t FindCmd = 0x01;
constexpr uint8_t ConnectCmd = 0x02;
constexpr uint8_t DeviceLockCmd = 0x10;
constexpr uint8_t ProjectLockCmd = 0x12;
} // namespace

Line::Line(const LineOptions &options, QObject *parent) : QObject(parent), m_options(options)
{
    m_clock.start();
    m_pumpTimer.setSingleShot(true);
    m_pumpTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_pumpTimer, &QTimer::timeout, this, &Line::pump);
    m_silenceTimer.setSingleShot(true);
    m_silenceTimer.setTimerType(Qt::PreciseTimer);
    m_silenceTimer.setInterval(static_cast<int>(RequestFramer::SilenceMs));
    connect(&m_silenceTimer, &QTimer::timeout, this, &Line::silence);
    m_mergeTimer.setSingleShot(true);
    connect(&m_mergeTimer, &QTimer::timeout, this, &Line::flushMerged);
    if (m_options.muteReportEveryMs > 0) {
        connect(&m_muteTimer, &QTimer::timeout, this, [this] {
            for (const auto &p : m_processors)
                sendFrame(p->muteReport());
        });
    }
}

Line::~Line()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void Line::addProcessor(uint8_t model, uint8_t id)
{
    m_processors.push_back(std::make_unique<Processor>(model, id));
}

bool Line::open(QString *error)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        *error = QStringLiteral("openpty failed: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // Raw 8N1 at 38400 on the slave side, as the program will set it anyway;
    // the slave descriptor stays open so the program may close and reopen
    // the port without the master seeing a hang-up.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::cfsetispeed(&tio, B38400);
        ::cfsetospeed(&tio, B38400);
        tio.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    m_slavePath = QString::fromLocal8Bit(name);

    if (!m_options.logPath.isEmpty()) {
        m_log.setFileName(m_options.logPath);
        if (!m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            *error = QStringLiteral("cannot write log %1: %2")
                         .arg(m_options.logPath, m_log.errorString());
            return false;
        }
    }

    m_readNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_readNotifier, &QSocketNotifier::activated, this, &Line::readMaster);
    if (m_options.muteReportEveryMs > 0)
        m_muteTimer.start(m_options.muteReportEveryMs);
    return true;
}

void Line::readMaster()
{
    char buf[4096];
    while (m_master >= 0) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            const auto items =
                m_framer.feed(QByteArray(buf, static_cast<int>(n)), m_clock.elapsed());
            for (const auto &item : items)
                handleRequest(item);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // EAGAIN: drained. EIO cannot happen while the own slave is open.
        break;
    }
    if (m_framer.waiting())
        m_silenceTimer.start();
    else
        m_silenceTimer.stop();
}

void Line::silence()
{
    const auto items = m_framer.expire(m_clock.elapsed());
    for (const auto &item : items)
        handleRequest(item);
    if (m_framer.waiting())
        m_silenceTimer.start();
}

void Line::handleRequest(const RequestFramer::Item &item)
{
    const bool lock = item.frame.cmd == DeviceLockCmd || item.frame.cmd == ProjectLockCmd;
    logFrame("recv", item.raw, lock);
    if (!item.sumOk)
        return;
    for (const auto &p : m_processors) {
        if (p->model() != item.frame.model || p->id() != item.frame.id)
            continue;
        if (!takesRequest(item.frame.cmd))
            continue;
        if (const auto reply = p->handle(item.frame))
            answer(*p, item.frame, *reply);
    }
}

bool Line::takesRequest(uint8_t cmd) const
{
    return !m_options.answerOnly || cmd == FindCmd || cmd == ConnectCmd ||
           m_options.answerOnly->contains(cmd);
}

void Line::answer(Processor &processor, const Frame &request, Frame reply)
{
    // The processor has done what was asked; only its reply is changed.
    ReplyRules &rules = m_options.replyRules;
    if (rules.take(ReplyRule::Drop, request))
        return;
    if (const ReplyRule *wrong = rules.take(ReplyRule::Wrong, request))
        reply = wrongReply(processor, request, reply, *wrong);
    if (const ReplyRule *delay = rules.take(ReplyRule::Delay, request)) {
        QTimer::singleShot(delay->delayMs, Qt::PreciseTimer, this,
                           [this, reply] { sendFrame(reply); });
        return;
    }
    sendFrame(reply);
}

void Line::sendFrame(const Frame &frame)
{
    if (m_options.silent || m_master < 0)
        return;
    // The line is about to go: nothing more is answered.
    if (m_options.hangUpAfter > 0 && m_replyCount >= m_options.hangUpAfter)
        return;
    ++m_replyCount;
    if (m_options.dropEvery > 0 && m_replyCount % m_options.dropEvery == 0)
        return;
    const QByteArray bytes = encodeReply(frame);
    logFrame("sent", bytes);
    if (m_options.hangUpAfter > 0 && m_replyCount == m_options.hangUpAfter)
        m_hangUpPending = true;
    if (m_options.mergeReplies) {
        m_merged.append(bytes);
        ++m_mergedCount;
        if (m_mergedCount >= MergeMaxReplies)
            flushMerged();
        else if (!m_mergeTimer.isActive())
            m_mergeTimer.start(MergeHoldMs);
        return;
    }
    if (m_options.splitReplies && bytes.size() > 4) {
        // Cut inside the header and inside the end marker, so that neither
        // the start nor the end of a frame arrives in one piece.
        const qint64 now = nowUs();
        enqueue(bytes.left(4), now);
        enqueue(bytes.mid(4, bytes.size() - 5), now + SplitGapUs);
        enqueue(bytes.right(1), now + 2 * SplitGapUs);
    } else {
        enqueue(bytes, nowUs());
    }
}

void Line::flushMerged()
{
    m_mergeTimer.stop();
    if (m_merged.isEmpty())
        return;
    enqueue(m_merged, nowUs());
    m_merged.clear();
    m_mergedCount = 0;
}

void Line::enqueue(const QByteArray &bytes, qint64 notBeforeUs)
{
    if (m_outBytes + bytes.size() > MaxQueuedBytes) {
        std::fprintf(stderr, "mavrel-sim: output queue full, frame dropped\n");
        return;
    }
    // Keep the order of writes: a chunk never goes before the one ahead.
    if (!m_out.empty())
        notBeforeUs = qMax(notBeforeUs, m_out.back().notBeforeUs);
    m_out.push_back({bytes, notBeforeUs});
    m_outBytes += bytes.size();
    pump();
}

void Line::hangUp()
{
    if (m_master < 0)
        return;
    // Possibly inside the notifier's own signal: let it go later.
    m_readNotifier->setEnabled(false);
    m_readNotifier->deleteLater();
    m_readNotifier = nullptr;
    m_silenceTimer.stop();
    m_pumpTimer.stop();
    m_muteTimer.stop();
    m_out.clear();
    m_outBytes = 0;
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = -1;
    m_slave = -1;
    std::fprintf(stderr, "mavrel-sim: line hung up after %lld replies\n",
                 static_cast<long long>(m_replyCount));
}

void Line::pump()
{
    if (m_master < 0)
        return;
    while (!m_out.empty()) {
        Chunk &chunk = m_out.front();
        const qint64 now = nowUs();
        qint64 waitUs = 0;
        int count = chunk.bytes.size();
        if (now < chunk.notBeforeUs) {
            waitUs = chunk.notBeforeUs - now;
            count = 0;
        } else if (m_options.baudPacing) {
            // Each byte takes one byte time after the one before it.
            const qint64 first = qMax(m_lastByteUs + ByteTimeUs, chunk.notBeforeUs);
            if (first > now) {
                count = 0;
                waitUs = first - now;
            } else {
                count = qMin<qint64>(chunk.bytes.size(), 1 + (now - first) / ByteTimeUs);
            }
        }
        if (count > 0) {
            const ssize_t n = ::write(m_master, chunk.bytes.constData(), count);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                waitUs = 10000; // the slave's buffer is full: try again soon
            } else {
                const QByteArray written = chunk.bytes.left(static_cast<int>(n));
                if (m_options.baudPacing)
                    m_lastByteUs =
                        qMax(m_lastByteUs + ByteTimeUs, chunk.notBeforeUs) + (n - 1) * ByteTimeUs;
                chunk.bytes.remove(0, static_cast<int>(n));
                m_outBytes -= n;
                if (chunk.bytes.isEmpty())
                    m_out.pop_front();
                continue;
            }
        }
        m_pumpTimer.start(static_cast<int>(qMax<qint64>(1, (waitUs + 999) / 1000)));
        return;
    }
    if (m_hangUpPending) {
        // Closing the master discards what the slave has not read yet: give
        // the reader time to take the last reply first.
        m_hangUpPending = false;
        QTimer::singleShot(HangUpDelayMs, this, &Line::hangUp);
    }
}

void Line::logFrame(const char *direction, const QByteArray &bytes, bool maskPassword)
{
    if (!m_log.isOpen())
        return;
    QByteArray hex = spacedHex(bytes);
    if (maskPassword && bytes.size() >= 11) {
        // Lock frames: the 8 password bytes follow the mode byte (frame
        // offsets 8..15, as far as the data reach); they are not written to
        // the log, nor is the checksum, which would tell their sum.
        const int sumAt = bytes.size() - 4;
        for (int i = 8; i < qMin(16, sumAt); ++i)
            hex.replace(3 * i, 2, "**");
        hex.replace(3 * sumAt, 2, "**");
    }
    const QByteArray line =
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1() + ' ' + direction +
        ' ' + hex + '\n';
    m_log.write(line);
    m_log.flush();
}

} // namespace sim
