/*
 * Encodes the simulator's replies and cuts the PC's byte stream into request frames, both using
 * one shared checksum. RequestFramer keeps unparsed bytes in m_buffer. feed first lets expire give
 * up a candidate that a silence ended, then appends the new bytes and calls extract. extract finds
 * a start marker, waits for the full length given by N, checks the end marker and only then
 * parses. m_lastByteMs is set only by non-empty feeds and is what expire measures silence against.
 */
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
    // N is summed as a byte and the model is not: id 1, cmd 2 and one data byte 0x10 give 1+2+1+16
    // = 20, and 20 & 0x7F = 20; a total of 200 gives 72.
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

QList<RequestFramer::Item> RequestFramer::feed(const QByteArray &bytes, qint64 nowMs)
{
    // expire runs before m_lastByteMs is updated, so a gap before this chunk ends any held
    // candidate before the new bytes join it.
    QList<Item> items = expire(nowMs);
    if (bytes.isEmpty())
        return items;
    m_lastByteMs = nowMs;
    m_buffer.append(bytes);
    extract(items);
    return items;
}

QList<RequestFramer::Item> RequestFramer::expire(qint64 nowMs)
{
    QList<Item> items;
    if (nowMs - m_lastByteMs < SilenceMs)
        return items;
    while (waiting()) {
        ++m_dropped;
        m_buffer.remove(0, 1);
        extract(items);
    }
    return items;
}

void RequestFramer::extract(QList<Item> &items)
{
    for (;;) {
        const int start = m_buffer.indexOf(PcStart);
        if (start < 0) {
            // Keep a possible partial start marker at the end.
            const int keep = qMin<int>(m_buffer.size(), PcStart.size() - 1);
            m_dropped += m_buffer.size() - keep;
            m_buffer.remove(0, m_buffer.size() - keep);
            return;
        }
        if (start > 0) {
            m_dropped += start;
            m_buffer.remove(0, start);
        }
        // The length byte sits at offset 6; a frame with N = 2 is 13 bytes long, with data at
        // 7..8, the sum at 9 and the end marker at 10..12.
        const int n = m_buffer.size() >= 7 ? static_cast<uint8_t>(m_buffer.at(6)) : 0;
        const int length = 11 + n;
        if (m_buffer.size() < 7 || m_buffer.size() < length) {
            if (m_buffer.size() < MaxBuffer)
                return; // wait for the rest of the candidate
            ++m_dropped;
            m_buffer.remove(0, 1);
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
}

QByteArray spacedHex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

} // namespace sim
