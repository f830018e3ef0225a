#pragma once
// Connecting and disconnecting one processor: the request and a bounded
// wait for its reply, at most 11 polls 100 ms apart (waitms, so the test
// time scale applies). The reply router stores the reply in the store of the
// device that sent it, whichever device is current meanwhile; these only
// ask and wait. The tool bar's connect and the Set Device view's Connect and
// Disconnect use them while they hold the busy state.
//
// The waits end at once when the running operation is aborted (the main
// window closes); nothing is sent or marked after that.

class DeviceData;

// Clears the connect acknowledgement of `device`, sends CMD_CONNECT to it and
// waits for its status reply. True when it came (the device is online then).
bool connectandwait(DeviceData &device);

// Marks the program list of `device` invalid, sends CMD_DISCONNECT to it and
// waits for its reply. When none comes the device counts as disconnected
// all the same (markoffline). False when the wait was aborted.
bool disconnectandwait(DeviceData &device);
