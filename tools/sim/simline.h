#pragma once
// The serial line of the simulator: a pseudo-terminal whose master side it
// reads and writes, the processors hosted on it, the frame log and the
// fault injection applied to what the processors send.

#include "simdevice.h"
#include "simfaults.h"
#include "simframe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace sim
{

struct LineOptions {
    bool baudPacing = false;   // write no faster than 38400 baud (8N1)
    int muteReportEveryMs = 0; // 0: never
    bool splitReplies = false; // each reply in three writes, 30 ms apart
    bool mergeReplies = false; // replies held back and written together
    int dropEvery = 0;         // leave out every Nth reply; 0: none
    bool silent = false;       // never send anything
    // When set, processors take only find, connect and these commands and
    // ignore every other request as if it had not come.
    std::optional<QSet<uint8_t>> answerOnly;
    ReplyRules replyRules; // replies left out, held back or made wrong
    int hangUpAfter = 0;   // close the line 50 ms after the Nth reply is written; 0: never
    QString logPath;
};

class Line : public QObject
{
    Q_OBJECT
public:
    explicit Line(const LineOptions &options, QObject *parent = nullptr);
    ~Line() override;

    void addProcessor(uint8_t model, uint8_t id);
    // Opens the pseudo-terminal; on success slavePath() names its slave.
    bool open(QString *error);
    QString slavePath() const { return m_slavePath; }

private:
    struct Chunk {
        QByteArray bytes;
        qint64 notBeforeUs = 0;
    };

    void readMaster();
    // Closes both sides of the pseudo-terminal: the PC's port sees a hang-up.
    void hangUp();
    // The line has been silent: a request left unfinished is given up.
    void silence();
    void handleRequest(const RequestFramer::Item &item);
    bool takesRequest(uint8_t cmd) const;
    void answer(Processor &processor, const Frame &request, Frame reply);
    void sendFrame(const Frame &frame);
    void enqueue(const QByteArray &bytes, qint64 notBeforeUs);
    void flushMerged();
    void pump();
    void logFrame(const char *direction, const QByteArray &bytes, bool maskPassword = false);
    qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }

    LineOptions m_options;
    std::vector<std::unique_ptr<Processor>> m_processors;
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
    QSocketNotifier *m_readNotifier = nullptr;
    RequestFramer m_framer;
    QTimer m_silenceTimer;
    QFile m_log;
    QElapsedTimer m_clock;

    std::deque<Chunk> m_out;
    qint64 m_outBytes = 0;
    qint64 m_lastByteUs = -1000000;
    QTimer m_pumpTimer;

    QByteArray m_merged;
    int m_mergedCount = 0;
    QTimer m_mergeTimer;

    QTimer m_muteTimer;
    qint64 m_replyCount = 0;
    bool m_hangUpPending = false;
};

} // namespace sim
