#pragma once
// What the protocol object needs of the serial transport: whether a frame
// queued now would go out, and a way to queue one whole frame.

#include "protocol/commands.h"

#include <QByteArray>

class FrameTransport
{
public:
    virtual ~FrameTransport() = default;

    // True while the port is open and the sender exists; frames handed over
    // otherwise are dropped by the protocol object.
    virtual bool readytosend() const = 0;
    // Queues one whole frame, byte by byte or as one block. A secret frame
    // carries a password: it must never be logged or shown, and the
    // transport should overwrite its copy once written.
    virtual void queueframe(const QByteArray &frame, FrameMode mode, bool secret) = 0;
};
