#include "protocol/replyframer.h"

#include <algorithm>

namespace
{
constexpr char kStart[] = "\x44\x55\x66";
constexpr char kEnd[] = "\x11\x22\x33";
constexpr int kHeader = 7;    // marker, model code, ID, command, N
constexpr int kOverhead = 11; // header, checksum, end marker
} // namespace

bool ReplyFramer::checksumvalid(const QByteArray &frame)
{
    if (frame.size() < kOverhead)
        return false;
    const int n = quint8(frame.at(6));
    if (frame.size() < kOverhead + n)
        return false;
    quint8 sum = 0;
    for (int i = 4; i < kHeader + n; ++i)
        sum = quint8(sum + quint8(frame.at(i)));
    return (sum & 0x7F) == quint8(frame.at(kHeader + n));
}

QList<QByteArray> ReplyFramer::feed(const QByteArray &chunk)
{
    QList<QByteArray> out;
    // Take the chunk in pieces so the buffer never holds more than the cap;
    // each piece is framed before the next one is appended.
    qsizetype pos = 0;
    while (pos < chunk.size()) {
        const qsizetype room = std::max<qsizetype>(1, kCapacity - m_buffer.size());
        const qsizetype take = std::min(room, chunk.size() - pos);
        m_buffer.append(chunk.constData() + pos, take);
        pos += take;
        extract(out);
    }
    return out;
}

void ReplyFramer::extract(QList<QByteArray> &out)
{
    for (;;) {
        const qsizetype start = m_buffer.indexOf(QByteArrayView(kStart, 3));
        if (start < 0) {
            // Keep a tail that may be the beginning of a split start marker.
            if (m_buffer.endsWith(QByteArrayView(kStart, 2)))
                m_buffer = m_buffer.right(2);
            else if (m_buffer.endsWith(kStart[0]))
                m_buffer = m_buffer.right(1);
            else
                m_buffer.clear();
            return;
        }
        if (start > 0)
            m_buffer.remove(0, start);
        const int status = candidate(0);
        if (status == Complete) {
            const int length = kOverhead + quint8(m_buffer.at(6));
            out.append(m_buffer.left(length));
            m_buffer.remove(0, length);
        } else if (status == Broken) {
            m_buffer.remove(0, 1);
        } else {
            // Still incomplete. A start marker of junk (or of a reply that
            // lost bytes) may announce a length that is never coming; a whole
            // valid reply further on shows that, so skip to it.
            const qsizetype next = nextcomplete();
            if (next < 0)
                return;
            m_buffer.remove(0, next);
        }
    }
}

int ReplyFramer::candidate(qsizetype at) const
{
    const qsizetype held = m_buffer.size() - at;
    if (held < kHeader)
        return Incomplete;
    const int n = quint8(m_buffer.at(at + 6));
    if (held < kOverhead + n)
        return Incomplete;
    const QByteArrayView frame(m_buffer.constData() + at, kOverhead + n);
    if (frame.sliced(8 + n, 3) != QByteArrayView(kEnd, 3))
        return Broken;
    quint8 sum = 0;
    for (int i = 4; i < kHeader + n; ++i)
        sum = quint8(sum + quint8(frame.at(i)));
    return (sum & 0x7F) == quint8(frame.at(kHeader + n)) ? Complete : Broken;
}

qsizetype ReplyFramer::nextcomplete() const
{
    qsizetype at = 0;
    while ((at = m_buffer.indexOf(QByteArrayView(kStart, 3), at + 1)) > 0) {
        if (candidate(at) == Complete)
            return at;
    }
    return -1;
}
