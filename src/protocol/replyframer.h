#pragma once
// Cuts the processor's replies out of the bytes that the serial line
// delivers, in whatever pieces they arrive.
//
// A reply is found by its start marker 44 55 66 and framed by its length
// byte N: it is complete when 11 + N bytes are there. It is accepted when
// bytes 8 + N to 10 + N are the end marker 11 22 33 and byte 7 + N is the
// checksum ((ID + command + N + data) AND 0x7F). Anything else costs one
// byte and the search goes on, so junk, broken replies and markers inside
// data never swallow the reply that follows. While a candidate is still
// short of its length, a whole valid reply found after it wins: the
// candidate was junk or lost bytes on the way.

#include <QByteArray>
#include <QList>

class ReplyFramer
{
public:
    // Most bytes ever held: a reply is at most 266 bytes long.
    static constexpr int kCapacity = 4096;

    // Takes one chunk and returns every reply completed by it, in order,
    // each as its whole frame (markers, checksum and all).
    QList<QByteArray> feed(const QByteArray &chunk);
    // Bytes held that may still become (part of) a reply.
    int buffered() const { return int(m_buffer.size()); }
    void clear() { m_buffer.clear(); }

    // True when the frame's checksum byte matches its body.
    static bool checksumvalid(const QByteArray &frame);

private:
    enum { Incomplete, Broken, Complete };
    void extract(QList<QByteArray> &out);
    // State of the candidate reply that starts at a start marker at `at`.
    int candidate(qsizetype at) const;
    // Offset of the first start marker after offset 0 that begins a whole
    // valid reply, or -1.
    qsizetype nextcomplete() const;

    QByteArray m_buffer;
};
