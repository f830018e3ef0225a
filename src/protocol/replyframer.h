#pragma once
// Cuts the processor's replies out of the bytes that the serial line
// delivers, in whatever pieces they arrive.
//
// A reply is found by its start marker 44 55 66 and framed by its length
// byte N: it is complete when 11 + N bytes are there. It is accepted when
// bytes 8 + N to 10 + N are the end marker 11 22 33 and byte 7 + N is the
// checksum ((ID + command + N + data) AND 0x7F). A candidate that is
// complete and fails either check costs one byte and the search goes on, so
// junk, broken replies and markers inside data never swallow the reply that
// follows.
//
// A candidate that is not yet complete is waited for: the bytes after its
// start marker are its own data, even when they hold something that looks
// like a whole reply. It is given up only when its own bytes prove it wrong
// (above), when the buffer reaches its cap, or when no byte has come for
// kSilenceMs: then the bytes after its start are framed again. The framer
// keeps no clock of its own; the caller passes the time with every call.

#include <QByteArray>
#include <QList>

class ReplyFramer
{
public:
    // Most bytes ever held: a reply is at most 266 bytes long.
    static constexpr int kCapacity = 4096;
    // A silence this long (milliseconds) ends an unfinished candidate.
    static constexpr qint64 kSilenceMs = 100;

    // Takes one chunk that arrived at `nowms` (any monotonic millisecond
    // clock) and returns every reply completed by it, in order, each as its
    // whole frame (markers, checksum and all). A silence of kSilenceMs
    // before the chunk first gives up an unfinished candidate, as expire.
    QList<QByteArray> feed(const QByteArray &chunk, qint64 nowms);
    // Called when no byte has come for a while: once kSilenceMs have passed
    // since the last byte, gives up every unfinished candidate and returns
    // the replies found behind them.
    QList<QByteArray> expire(qint64 nowms);
    // True while an unfinished candidate is held (expire may then free
    // replies once the line has been silent long enough).
    bool waiting() const;
    // Bytes held that may still become (part of) a reply.
    int buffered() const { return int(m_buffer.size()); }
    void clear() { m_buffer.clear(); }

    // True when the frame's checksum byte matches its body.
    static bool checksumvalid(const QByteArray &frame);

private:
    enum { Incomplete, Broken, Complete };
    void extract(QList<QByteArray> &out);
    // State of the candidate reply that starts at a start marker at offset 0.
    int candidate() const;

    QByteArray m_buffer;
    qint64 m_lastbyte = 0;
};
