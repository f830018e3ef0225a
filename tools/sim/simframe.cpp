#include "simframe.h"

namespace sim
{

namespace
{
constexpr int MaxBuffer = 4096;
const QByteArray PcStart = QByteArray::fromHex("112233");
const QByteArray PcEnd = QByteArray::fromHex("445566");
const QByteArray DevStart = QByteArray::fromHex("445566");
const QByteArray DevEnd = QByteArray::fromHex("112233");
} // namespace

uint8_t frameSum(uint8_t id, uint8_t cmd, const QByteArray &data)
{
    unsigned sum = id + cmd + static_cast<uint8_t>(data.size());
    for (char c : data)
        sum += static_cast<uint8_t>(c);
    return static_cast<uint8_t>(sum & 0x7F);
}

QByteArray encodeReply(const Frame &frame)
{
    QByteArray out = DevStart;
    out.append(static_cast<char>(frame.model));
    out.append(static_cast<char>(frame.id));
    out.append(static_cast<char>(frame.cmd));
    out.append(static_cast<char>(frame.data.size()));
    out.append(frame.data);
    out.append(static_cast<char>(frameSum(frame.id, frame.cmd, frame.data)));
    out.append(DevEnd);
    return out;
}

int RequestFramer::nextCompleteFrame(int from) const
{
    for (int at = m_buffer.indexOf(PcStart, from); at >= 0;
         at = m_buffer.indexOf(PcStart, at + 1)) {
        if (m_buffer.size() - at < 11)
            return -1;
        const int n = static_cast<uint8_t>(m_buffer.at(at + 6));
        if (m_buffer.size() - at < 11 + n)
            continue;
        if (m_buffer.mid(at + 8 + n, 3) != PcEnd)
            continue;
        const QByteArray data = m_buffer.mid(at + 7, n);
        if (static_cast<uint8_t>(m_buffer.at(at + 7 + n)) ==
            frameSum(static_cast<uint8_t>(m_buffer.at(at + 4)),
                     static_cast<uint8_t>(m_buffer.at(at + 5)), data))
            return at;
    }
    return -1;
}

QList<RequestFramer::Item> RequestFramer::feed(const QByteArray &bytes)
{
    m_buffer.append(bytes);
    QList<Item> items;
    for (;;) {
        const int start = m_buffer.indexOf(PcStart);
        if (start < 0) {
            // Keep a possible partial start marker at the end.
            const int keep = qMin<int>(m_buffer.size(), PcStart.size() - 1);
            m_dropped += m_buffer.size() - keep;
            m_buffer.remove(0, m_buffer.size() - keep);
            break;
        }
        if (start > 0) {
            m_dropped += start;
            m_buffer.remove(0, start);
        }
        if (m_buffer.size() < 7)
            break;
        const int n = static_cast<uint8_t>(m_buffer.at(6));
        const int length = 11 + n;
        if (m_buffer.size() < length) {
            // A false start may claim more bytes than will ever come; a
            // complete, well-formed frame further on wins over it.
            const int next = nextCompleteFrame(1);
            if (next < 0)
                break;
            m_dropped += next;
            m_buffer.remove(0, next);
            continue;
        }
        if (m_buffer.mid(8 + n, 3) != PcEnd) {
            ++m_dropped;
            m_buffer.remove(0, 1);
            continue;
        }
        Item item;
        item.raw = m_buffer.left(length);
        item.frame.model = static_cast<uint8_t>(item.raw.at(3));
        item.frame.id = static_cast<uint8_t>(item.raw.at(4));
        item.frame.cmd = static_cast<uint8_t>(item.raw.at(5));
        item.frame.data = item.raw.mid(7, n);
        item.sumOk = static_cast<uint8_t>(item.raw.at(7 + n)) ==
                     frameSum(item.frame.id, item.frame.cmd, item.frame.data);
        items.append(item);
        m_buffer.remove(0, length);
    }
    if (m_buffer.size() > MaxBuffer) {
        m_dropped += m_buffer.size() - MaxBuffer;
        m_buffer.remove(0, m_buffer.size() - MaxBuffer);
    }
    return items;
}

QByteArray spacedHex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

} // namespace sim
