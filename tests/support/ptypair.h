#pragma once
// A pseudo-terminal pair for transport tests: the program opens the slave by
// name as its serial port, the test reads and writes the master.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

class PtyPair
{
public:
    PtyPair()
    {
        m_master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0)
            return;
        const char *name = ptsname(m_master);
        if (!name)
            return;
        // The program opens the slave through a link in a private folder: the
        // serial library names its lock file after the port, and a number of
        // /dev/pts is reused at once by test programs running beside this one.
        m_slaveName = m_dir.filePath(QStringLiteral("tty"));
        if (!m_dir.isValid() || ::symlink(name, m_slaveName.toLocal8Bit().constData()) != 0)
            return;
        // Keep one slave descriptor open so that the master never sees a
        // hang-up while the program closes and reopens its side; make the
        // line raw so bytes pass unchanged.
        m_slave = ::open(name, O_RDWR | O_NOCTTY);
        termios t{};
        if (m_slave >= 0 && tcgetattr(m_slave, &t) == 0) {
            cfmakeraw(&t);
            tcsetattr(m_slave, TCSANOW, &t);
        }
    }
    ~PtyPair()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        if (m_master >= 0)
            ::close(m_master);
    }
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    // Hangs up the line: the program's further writes fail.
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

    bool isValid() const { return m_master >= 0 && m_slave >= 0; }
    QString slaveName() const { return m_slaveName; }
    int masterFd() const { return m_master; }

    // What arrived on the master so far, without waiting.
    QByteArray readAvailable()
    {
        QByteArray out;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(m_master, buf, sizeof buf);
            if (n <= 0)
                break;
            out.append(buf, n);
        }
        return out;
    }

    // Reads until `count` bytes arrived or the time is up, keeping the
    // event loop of the calling thread running.
    QByteArray readBytes(int count, int timeoutMs = 3000)
    {
        QByteArray out;
        QDeadlineTimer deadline(timeoutMs);
        while (out.size() < count && !deadline.hasExpired()) {
            out += readAvailable();
            if (out.size() < count)
                QTest::qWait(5);
        }
        return out;
    }

    // Everything that arrives until the line has been quiet for quietMs.
    QByteArray readUntilQuiet(int quietMs = 150)
    {
        QByteArray out;
        QDeadlineTimer quiet(quietMs);
        while (!quiet.hasExpired()) {
            const QByteArray got = readAvailable();
            if (!got.isEmpty()) {
                out += got;
                quiet.setRemainingTime(quietMs);
            }
            QTest::qWait(5);
        }
        return out;
    }

    bool write(const QByteArray &bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(m_master, bytes.constData() + done, bytes.size() - done);
            if (n < 0 && errno != EAGAIN)
                return false;
            if (n > 0)
                done += n;
        }
        return true;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QTemporaryDir m_dir;
    QString m_slaveName;
};
