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

QList<QByteArray> ReplyFramer::feed(const QByteArray &chunk, qint64 nowms)
{
    QList<QByteArray> out = expire(nowms);
    if (chunk.isEmpty())
        return out;
    m_lastbyte = nowms;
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

QList<QByteArray> ReplyFramer::expire(qint64 nowms)
{
    QList<QByteArray> out;
    if (nowms - m_lastbyte < kSilenceMs)
        return out;
    // Every byte held came before the silence: no unfinished candidate will
    // be completed now. Give each up in turn and frame what follows it.
    while (waiting()) {
        m_buffer.remove(0, 1);
        extract(out);
    }
    return out;
}

bool ReplyFramer::waiting() const
{
    // After extract the buffer holds nothing, the beginning of a split start
    // marker (at most two bytes) or an unfinished candidate.
    return m_buffer.size() >= 3;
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
        const int status = candidate();
        if (status == Complete) {
            const int length = kOverhead + quint8(m_buffer.at(6));
            out.append(m_buffer.left(length));
            m_buffer.remove(0, length);
        } else if (status == Broken || m_buffer.size() >= kCapacity) {
            m_buffer.remove(0, 1);
        } else {
            return; // wait for the rest of the candidate
        }
    }
}

int ReplyFramer::candidate() const
{
    const qsizetype held = m_buffer.size();
    if (held < kHeader)
        return Incomplete;
    const int n = quint8(m_buffer.at(6));
    if (held < kOverhead + n)
        return Incomplete;
    const QByteArrayView frame(m_buffer.constData(), kOverhead + n);
    if (frame.sliced(8 + n, 3) != QByteArrayView(kEnd, 3))
        return Broken;
    quint8 sum = 0;
    for (int i = 4; i < kHeader + n; ++i)
        sum = quint8(sum + quint8(frame.at(i)));
    return (sum & 0x7F) == quint8(frame.at(kHeader + n)) ? Complete : Broken;
}
