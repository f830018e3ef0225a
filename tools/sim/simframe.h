#pragma once
// The simulator's own frame codec.
//
// A frame from the PC:     11 22 33 model id cmd N data[N] sum 44 55 66
// A frame from a processor: 44 55 66 model id cmd N data[N] sum 11 22 33
// sum = (id + cmd + N + every data byte) mod 256, AND 0x7F; the model code
// is not summed. Both directions use the same sum.

#include <QByteArray>
#include <QList>

#include <cstdint>

namespace sim
{

struct Frame {
    uint8_t model = 0;
    uint8_t id = 0;
    uint8_t cmd = 0;
    QByteArray data;
};

// Checksum over id, cmd, N and the data bytes.
uint8_t frameSum(uint8_t id, uint8_t cmd, const QByteArray &data);

// A processor's frame (reply or report) as bytes on the line.
QByteArray encodeReply(const Frame &frame);

// Collects bytes from the line and cuts them into PC frames by length: a
// frame starts at 11 22 33, is 11 + N bytes long and ends with 44 55 66.
// A candidate whose end marker is wrong is not a frame: one byte is dropped
// and the search goes on. A candidate still short of its length is waited
// for (what follows its start is its data, whatever it looks like) until
// the line has been silent for SilenceMs or the buffer reaches its cap;
// then it is given up and the bytes after its start are framed again. The
// caller passes the time (any monotonic millisecond clock).
class RequestFramer
{
public:
    static constexpr qint64 SilenceMs = 100;

    struct Item {
        Frame frame;
        QByteArray raw;     // the frame's bytes as they came
        bool sumOk = false; // checksum right
    };

    // Appends bytes that arrived at nowMs and returns every complete frame
    // now in the buffer (after giving up a candidate that a silence ended).
    QList<Item> feed(const QByteArray &bytes, qint64 nowMs);
    // Gives up every unfinished candidate once SilenceMs have passed since
    // the last byte, and returns the frames found behind them.
    QList<Item> expire(qint64 nowMs);
    // An unfinished candidate is held.
    bool waiting() const { return m_buffer.size() >= 3; }
    // Bytes dropped while searching for a start marker so far.
    qint64 droppedBytes() const { return m_dropped; }

private:
    void extract(QList<Item> &items);

    QByteArray m_buffer;
    qint64 m_dropped = 0;
    qint64 m_lastByteMs = 0;
};

// Bytes as spaced lower-case hex ("11 22 33").
QByteArray spacedHex(const QByteArray &bytes);

} // namespace sim
