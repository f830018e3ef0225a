#pragma once
// Command codes of the serial protocol and the table that describes each one.

#include <QtGlobal>

using byte = quint8;

constexpr byte CMD_FIND = 0x01;
constexpr byte CMD_CONNECT = 0x02;
constexpr byte CMD_DISCONNECT = 0x03;
constexpr byte CMD_DEVICELOCK = 0x10;
constexpr byte CMD_PROJECTLOCK = 0x12;
constexpr byte CMD_LOGO = 0x13;
constexpr byte CMD_PEQBAND = 0x20;
constexpr byte CMD_GEQBAND = 0x21;
constexpr byte CMD_EQBYPASS = 0x22;
constexpr byte CMD_CROSSOVER = 0x23;
constexpr byte CMD_LIMITER = 0x30;
constexpr byte CMD_GAINMUTE = 0x50;
constexpr byte CMD_DELAY = 0x51;
constexpr byte CMD_OUTLIMITON = 0x52;
constexpr byte CMD_ROUTING = 0x53;
constexpr byte CMD_LINK = 0x54;
constexpr byte CMD_COPY = 0x55;
constexpr byte CMD_READLIGHT = 0x56;
constexpr byte CMD_MUTEREV = 0x57;
constexpr byte CMD_WRITEBLOCK = 0x60;
constexpr byte CMD_READBLOCK = 0x61;
constexpr byte CMD_RECALL = 0x62;
constexpr byte CMD_STORE = 0x63;
constexpr byte CMD_READNAME = 0x64;
constexpr byte CMD_RESETALL = 0x65;
constexpr byte CMD_DELETE = 0x66;

// How a frame is handed to the send thread: one queue entry per byte, or
// the whole frame as one block written in a single call.
enum class FrameMode { Bytes, Block };

struct CommandInfo {
    byte code;
    const char *name;
    bool fromPc;    // false: only the processor sends it (the mute report)
    FrameMode mode; // how the PC sends it
    int datalength; // N of the PC's request (the mute report: of the report)
};

// Every command of the protocol, in code order.
const CommandInfo *commandtable(int *count);
// The table row of a code, or nullptr for a code outside the table.
const CommandInfo *commandinfo(byte code);
