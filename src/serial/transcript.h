#pragma once
// The transport's transcript: every frame written to the port and every chunk
// read from it, with the time it happened. Its text form is the one the
// simulator's frame log uses, so that both sides of a line read alike:
//   <HH:mm:ss.zzz> <sent|recv> <bytes as spaced lower-case hex>
// "sent" is a frame from the PC, "recv" bytes that came from the line. The
// password bytes of a lock frame are never kept: they are written "**".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTime>

struct TranscriptLine {
    QTime time;             // wall-clock time, for the text
    qint64 monotonicms = 0; // monotonic clock, for measuring pauses
    bool sent = false;      // true: written to the port; false: read from it
    QByteArray bytes;       // password bytes of a lock frame are zero
    bool masked = false;    // the bytes held a password that was left out
};

// A line for `bytes` taken now; a lock frame's password is left out.
TranscriptLine transcriptline(bool sent, const QByteArray &bytes);

// The lines as text, one per line.
QString transcripttext(const QList<TranscriptLine> &lines);
