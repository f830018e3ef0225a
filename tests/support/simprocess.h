#pragma once
// Starts mavrel-sim for a test and reads its frame log.
//
//   SimProcess sim;
//   QVERIFY2(sim.start({"--device", "MAVREL:1", "--device", "TOSKEN:3"}),
//            qPrintable(sim.errorString()));
//   ... open sim.slavePath() as the serial port ...
//   const auto lines = sim.logLines();   // every frame on the line so far
//
// start() always adds "--log <file in a private temporary folder>" unless
// the options already hold --log. The simulator is stopped (SIGTERM, then
// killed if it lingers) by stop() or the destructor. Its standard error is
// forwarded to the test's.
//
// Log line format, shared with the program's transport log:
//   <HH:mm:ss.zzz> <sent|recv> <frame as spaced lower-case hex>
// In the simulator's log "recv" is a frame from the PC, "sent" one from a
// processor. Password bytes of lock frames and their checksum are written
// as "**"; the parser gives them as 0x00 and sets `masked`.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <memory>
#include <optional>

class SimProcess
{
public:
    struct LogLine {
        QTime time;
        bool sent = false; // direction: true "sent", false "recv"
        QByteArray bytes;  // the frame
        bool masked = false;
    };

    SimProcess() = default;
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    // Starts MAVREL_SIM_PATH with the options and waits (up to 5 s) for the
    // slave path on its first output line. False, with errorString(), when
    // it does not come.
    bool start(const QStringList &options = {});
    void stop();
    bool isRunning() const;
    QString errorString() const { return m_error; }

    // Slave side of the pseudo-terminal, as the simulator printed it.
    QString slavePath() const { return m_slavePath; }
    // The name the program opens as its serial port: a symbolic link to the
    // slave in a private folder. The serial library names its lock file after
    // the port, and pseudo-terminal numbers are reused at once by other test
    // programs running beside this one, so /dev/pts/N could still be locked
    // by a program whose line has already gone; the private link never is.
    QString portPath() const { return m_portPath; }
    QString logPath() const { return m_logPath; }

    // The log as it stands, and parsed; unparsable lines are skipped.
    QString logText() const;
    QList<LogLine> logLines() const;
    // Only the frames of one direction.
    QList<QByteArray> received() const; // from the PC
    QList<QByteArray> sent() const;     // from the processors
    // Waits, processing events, until the log holds at least `count` lines.
    bool waitForLogLines(int count, int timeoutMs = 5000) const;

    static std::optional<LogLine> parseLogLine(const QString &line);

private:
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_linkDir;
    QString m_slavePath;
    QString m_portPath;
    QString m_logPath;
    QString m_error;
};
