/*
 * Passes each frame to the serial port's block queue or byte queue; the secret flag is ignored
 * here.
 */
#include "protocol/serialporttransport.h"

#include "serial/myserialport.h"

bool SerialPortTransport::readytosend() const
{
    return m_port && m_port->isopen() && m_port->sendthreadcreated();
}

void SerialPortTransport::queueframe(const QByteArray &frame, FrameMode mode, bool)
{
    if (mode == FrameMode::Block)
        m_port->queueblock(frame);
    else
        m_port->queuebytes(frame);
}
