#pragma once
// The protocol object's transport over the serial port: frames go to the
// port's send role while the port is open and the send role exists.

#include "protocol/frametransport.h"

class MySerialPort;

class SerialPortTransport : public FrameTransport
{
public:
    explicit SerialPortTransport(MySerialPort *port) : m_port(port) {}

    bool readytosend() const override;
    // The port's own log never shows the bytes of a lock frame.
    void queueframe(const QByteArray &frame, FrameMode mode, bool secret) override;

private:
    MySerialPort *m_port;
};
