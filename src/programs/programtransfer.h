#pragma once
// Moving whole programs and the logo between the PC and one processor, for
// the program files of the device view.
//
// Reads run on the read-back routine (programreadback.h): block 0 waits up
// to 3 s after a 100 ms pause, blocks 1..25 up to 2 s after 150 ms, every
// block asked 11 times at most; a block reply counts only when it names the
// program asked. Writes send the staging image block by block, each block up
// to 11 times (150 ms pause, 2 s time-out, device/requestcycle.h), and a
// block counts as written only when a reply of that processor names this
// program and this block. Block 25 is the exception the
// processors rely on: when its one write cycle times out it counts as
// written, as its reply would, and is not sent again.
//
// Every routine works on the DeviceData it is given (the device the
// operation started on), waits with events (waitms) and stops at once when
// the operation is aborted (the main window closes) or the device goes
// offline. None shows a message: the callers report the outcome.

#include "dialogs/operationprogress.h"

#include <QString>

#include <memory>

class DeviceData;

namespace programtransfer
{

constexpr int kFirstUserProgram = 1;
constexpr int kLastUserProgram = 30;

// Reads program 0..40 (0: the running settings) into the working image,
// with its own progress window "Load Device Program data...". The image is
// copied only when all 26 blocks of that program came; nothing is unpacked.
bool readtoworking(DeviceData &device, int program);

// Reads user program 1..30 into its program slot, with its own progress
// window "Load All Program data..." labelled "<p> ::Load data...". The slot
// is written only when all 26 blocks came.
bool readtoslot(DeviceData &device, int program);

// Writes the staging image into user program 1..30, blocks 0..25 in order;
// the progress value is 3 x block after each cycle. True when every block
// counts as written (the block-written flags of the device are all set).
bool writestaged(DeviceData &device, int program, OperationProgress &progress);

// Asks for the name of program 1..40 again until a reply names it, 11 times
// at most (150 ms pause, 2 s time-out); `value` is shown after each cycle.
// The reply router stores the name in the device's name table.
bool rereadname(DeviceData &device, int program, OperationProgress &progress, int value);

// Sends the logo bitmap of the application state to the device: copied into
// the send copy, then slices 0..10, 150 ms apart, and 150 ms more for the
// last replies. Returns the replies counted (the logo-ack count).
int sendlogo(DeviceData &device);

} // namespace programtransfer
