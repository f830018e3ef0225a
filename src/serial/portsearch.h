#pragma once
// Search of the listed serial ports and opening of the current one, on a
// given transport. The protocol object's port operations are built on these.

#include <QString>

class MySerialPort;

namespace portsearch
{

// Tries the listed ports from the first. The first that opens becomes the
// current port name and portindex its position in the list; it is closed
// again and its name returned. "nocom" when none opens or the list is empty.
QString findfirstcom(MySerialPort &port, int &portindex);

// Tries the ports after portindex in order, skipping those that do not open.
// The first that opens becomes the current port name and portindex its
// position; it is closed again and its name returned. "endcom" once the list
// is exhausted.
QString findnextcom(MySerialPort &port, int &portindex);

// Opens the current port with the serial settings, creates both roles and
// starts the receive role. False when the port does not open.
bool opendevicecom(MySerialPort &port);

} // namespace portsearch
