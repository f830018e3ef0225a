/*
 * Builds transcript lines from port traffic and renders them as text. When a sent lock frame
 * becomes a line, its password bytes are zeroed and the line is flagged, so the text form prints
 * stars for those bytes.
 */
#include "serial/transcript.h"

#include "serial/serialio.h"

#include <QDeadlineTimer>

namespace
{
// A lock frame carries its eight password bytes after the mode byte.
constexpr int kPasswordAt = 8;
constexpr int kPasswordLength = 8;
} // namespace

TranscriptLine transcriptline(bool sent, const QByteArray &bytes)
{
    TranscriptLine line;
    line.time = QTime::currentTime();
    // Milliseconds on the monotonic clock, which wall-clock changes do not shift, so pauses
    // between lines can be measured.
    line.monotonicms = QDeadlineTimer::current().deadline();
    line.sent = sent;
    line.bytes = bytes;
    if (sent && islockframe(bytes)) {
        // Detaching gives the line its own buffer, so zeroing never writes into the caller's
        // bytes.
        line.bytes.detach();
        // A frame shorter than 16 bytes is zeroed only up to its end.
        for (int i = kPasswordAt; i < kPasswordAt + kPasswordLength && i < line.bytes.size(); ++i)
            line.bytes[i] = '\0';
        line.masked = true;
    }
    return line;
}

QString transcripttext(const QList<TranscriptLine> &lines)
{
    QString out;
    for (const TranscriptLine &l : lines) {
        QString hex = QString::fromLatin1(l.bytes.toHex(' '));
        if (l.masked) {
            // toHex(' ') uses three characters per byte, so byte i starts at 3*i. For example,
            // byte 8 covers characters 24 and 25.
            for (int i = kPasswordAt; i < kPasswordAt + kPasswordLength && 3 * i < hex.size(); ++i)
                hex.replace(3 * i, 2, QStringLiteral("**"));
        }
        out += l.time.toString(QStringLiteral("HH:mm:ss.zzz"));
        out += l.sent ? QStringLiteral(" sent ") : QStringLiteral(" recv ");
        out += hex;
        out += QLatin1Char('\n');
    }
    return out;
}
