#pragma once
// The protocol object's port operations: the port search and opening the
// current port on the protocol object's own transport. The device discovery
// and the serial-connection switch of the main window use these.

#include <QString>

class CComCtrl;

// The protocol object's port name.
QString comname(const CComCtrl &ctrl);

// Name of the first listed port that opens, or "nocom". That port becomes the
// current port name, the port index its position in the list; it is left
// closed and the protocol object emits refreshcomdlg.
QString findfirstcom(CComCtrl &ctrl);

// Name of the next listed port after the port index that opens, or "endcom"
// once the list is exhausted; ports that refuse to open are skipped. As for
// findfirstcom, the port found is left closed.
QString findnextcom(CComCtrl &ctrl);

// Opens the current port with the serial settings on the protocol object's
// transport, starts its reads and writes, sets the port-open flag and the
// port name. False when the port does not open (flags and name unchanged).
bool opendevicecom(CComCtrl &ctrl);
