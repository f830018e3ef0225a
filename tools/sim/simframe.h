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
// and the search goes on. The buffer is capped so that noise cannot make it
// grow without end.
class RequestFramer
{
public:
    struct Item {
        Frame frame;
        QByteArray raw;     // the frame's bytes as they came
        bool sumOk = false; // checksum right
    };

    // Appends bytes and returns every complete frame now in the buffer.
    QList<Item> feed(const QByteArray &bytes);
    // Bytes dropped while searching for a start marker so far.
    qint64 droppedBytes() const { return m_dropped; }

private:
    // Offset of the first complete frame with right markers and checksum at
    // or after `from`, or -1.
    int nextCompleteFrame(int from) const;

    QByteArray m_buffer;
    qint64 m_dropped = 0;
};

// Bytes as spaced lower-case hex ("11 22 33").
QByteArray spacedHex(const QByteArray &bytes);

} // namespace sim
