/*
 * Runs the simulator as a child process and reads back the frame log it writes. start() supplies
 * --log and --link with paths in private temporary folders when the caller gives none, then waits
 * for the slave path on the first output line and for the link to appear. Each failure after the
 * process starts leaves a message in m_error and the process stopped. The log readers reopen the
 * file on every call, so logLines(), received() and sent() see the log as it stands, and
 * waitForLogLines() polls logLines() while processing events.
 */
#include "simprocess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

SimProcess::~SimProcess()
{
    stop();
}

bool SimProcess::start(const QStringList &options)
{
    // A second start() first ends the previous simulator, and the error and both line paths are
    // cleared so that a failed start reports none of the previous run's values.
    stop();
    m_error.clear();
    m_slavePath.clear();
    m_portPath.clear();
#ifndef MAVREL_SIM_PATH
    // Without the simulator's path compiled in, start() fails at once and never runs a process.
    Q_UNUSED(options);
    m_error = QStringLiteral("mavrel-sim was not built");
    return false;
#else
    QStringList args = options;
    const int logAt = args.indexOf(QStringLiteral("--log"));
    // A --log followed by a value is used as given; a trailing --log with no value does not count,
    // and a second --log naming a private file is appended after it.
    if (logAt >= 0 && logAt + 1 < args.size()) {
        m_logPath = args.at(logAt + 1);
    } else {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            m_error = QStringLiteral("no temporary folder for the log");
            return false;
        }
        m_logPath = m_dir->filePath(QStringLiteral("sim.log"));
        args << QStringLiteral("--log") << m_logPath;
    }

    const int linkAt = args.indexOf(QStringLiteral("--link"));
    if (linkAt >= 0 && linkAt + 1 < args.size()) {
        m_portPath = args.at(linkAt + 1);
    } else {
        m_linkDir = std::make_unique<QTemporaryDir>();
        if (!m_linkDir->isValid()) {
            m_error = QStringLiteral("no temporary folder for the port link");
            return false;
        }
        m_portPath = m_linkDir->filePath(QStringLiteral("port"));
        args << QStringLiteral("--link") << m_portPath;
    }

    m_process = std::make_unique<QProcess>();
    // Standard error goes straight to the test's own, while standard output stays readable for the
    // slave path.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process->start(QStringLiteral(MAVREL_SIM_PATH), args);
    if (!m_process->waitForStarted(5000)) {
        m_error = QStringLiteral("mavrel-sim did not start: %1").arg(m_process->errorString());
        m_process.reset();
        return false;
    }
    QByteArray first;
    QElapsedTimer clock;
    clock.start();
    // Polls in 100 ms steps within one 5 s budget, and stops early once the simulator exits, so a
    // rejected option fails without waiting out the budget.
    while (!m_process->canReadLine() && clock.elapsed() < 5000 &&
           m_process->state() == QProcess::Running)
        m_process->waitForReadyRead(100);
    if (m_process->canReadLine())
        first = m_process->readLine().trimmed();
    // No line, or a blank one, means the simulator gave no slave path; its exit code goes into the
    // message.
    if (first.isEmpty()) {
        m_error = QStringLiteral("mavrel-sim printed no slave path (exit code %1)")
                      .arg(m_process->exitCode());
        stop();
        return false;
    }
    m_slavePath = QString::fromLocal8Bit(first);
    // The clock is not restarted, so the wait for the link gets only what is left of the same 5 s;
    // qWait processes events meanwhile.
    while (!QFileInfo(m_portPath).isSymLink() && clock.elapsed() < 5000)
        QTest::qWait(10);
    if (!QFileInfo(m_portPath).isSymLink()) {
        m_error = QStringLiteral("mavrel-sim made no link at %1").arg(m_portPath);
        stop();
        return false;
    }
    return true;
#endif
}

void SimProcess::stop()
{
    if (!m_process)
        return;
    // Asks the simulator to end first and kills it only if it is still running after 3 s.
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
}

bool SimProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QString SimProcess::logText() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromLatin1(file.readAll());
}

std::optional<SimProcess::LogLine> SimProcess::parseLogLine(const QString &line)
{
    // Example: "09:57:24.885 recv 11 22" gives that time, sent false and the bytes 0x11 0x22; a
    // line with fewer than three tokens, that is with no byte, gives nothing.
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() < 3)
        return std::nullopt;
    LogLine out;
    out.time = QTime::fromString(parts.at(0), QStringLiteral("HH:mm:ss.zzz"));
    if (!out.time.isValid())
        return std::nullopt;
    if (parts.at(1) == QLatin1String("sent"))
        out.sent = true;
    else if (parts.at(1) != QLatin1String("recv"))
        return std::nullopt;
    for (int i = 2; i < parts.size(); ++i) {
        const QString &tok = parts.at(i);
        if (tok == QLatin1String("**")) {
            // A masked byte still takes one place, so the frame keeps its length.
            out.bytes.append('\0');
            out.masked = true;
            continue;
        }
        bool ok = false;
        const uint value = tok.toUInt(&ok, 16);
        // The length check rejects tokens such as "1" or "123" that toUInt would accept: each byte
        // must be exactly two hex digits.
        if (!ok || tok.size() != 2)
            return std::nullopt;
        out.bytes.append(static_cast<char>(value));
    }
    return out;
}

QList<SimProcess::LogLine> SimProcess::logLines() const
{
    QList<LogLine> out;
    // A line the simulator is still writing, or any line that fails to parse, is dropped rather
    // than reported.
    const QStringList lines = logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (auto parsed = parseLogLine(line))
            out.append(*parsed);
    }
    return out;
}

QList<QByteArray> SimProcess::received() const
{
    QList<QByteArray> out;
    for (const LogLine &l : logLines()) {
        if (!l.sent)
            out.append(l.bytes);
    }
    return out;
}

QList<QByteArray> SimProcess::sent() const
{
    QList<QByteArray> out;
    for (const LogLine &l : logLines()) {
        if (l.sent)
            out.append(l.bytes);
    }
    return out;
}

bool SimProcess::waitForLogLines(int count, int timeoutMs) const
{
    // Each poll reads and parses the whole log again.
    return QTest::qWaitFor([&] { return logLines().size() >= count; }, timeoutMs);
}
