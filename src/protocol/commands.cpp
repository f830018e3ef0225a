/*
 * Holds one table that describes each command of the serial protocol and answers lookups into it.
 * commandtable hands out the whole array with its row count, and commandinfo finds one row by its
 * code. The rows are static, so pointers into them stay valid for the whole run.
 */
#include "protocol/commands.h"

#include <iterator>

namespace
{
// Each row holds the code, its name, whether the PC sends it, how it is framed and N. CMD_MUTEREV
// is the only row the PC never sends, and CMD_LOGO and CMD_WRITEBLOCK are the only block-mode
// rows.
const CommandInfo kCommands[] = {
    {CMD_FIND, "CMD_FIND", true, FrameMode::Bytes, 0},
    {CMD_CONNECT, "CMD_CONNECT", true, FrameMode::Bytes, 0},
    {CMD_DISCONNECT, "CMD_DISCONNECT", true, FrameMode::Bytes, 0},
    {CMD_DEVICELOCK, "CMD_DEVICELOCK", true, FrameMode::Bytes, 9},
    {CMD_PROJECTLOCK, "CMD_PROJECTLOCK", true, FrameMode::Bytes, 11},
    {CMD_LOGO, "CMD_LOGO", true, FrameMode::Block, 49},
    {CMD_PEQBAND, "CMD_PEQBAND", true, FrameMode::Bytes, 8},
    {CMD_GEQBAND, "CMD_GEQBAND", true, FrameMode::Bytes, 4},
    {CMD_EQBYPASS, "CMD_EQBYPASS", true, FrameMode::Bytes, 2},
    {CMD_CROSSOVER, "CMD_CROSSOVER", true, FrameMode::Bytes, 5},
    {CMD_LIMITER, "CMD_LIMITER", true, FrameMode::Bytes, 6},
    {CMD_GAINMUTE, "CMD_GAINMUTE", true, FrameMode::Bytes, 4},
    {CMD_DELAY, "CMD_DELAY", true, FrameMode::Bytes, 4},
    {CMD_OUTLIMITON, "CMD_OUTLIMITON", true, FrameMode::Bytes, 2},
    {CMD_ROUTING, "CMD_ROUTING", true, FrameMode::Bytes, 2},
    {CMD_LINK, "CMD_LINK", true, FrameMode::Bytes, 12},
    {CMD_COPY, "CMD_COPY", true, FrameMode::Bytes, 2},
    {CMD_READLIGHT, "CMD_READLIGHT", true, FrameMode::Bytes, 0},
    {CMD_MUTEREV, "CMD_MUTEREV", false, FrameMode::Bytes, 12},
    {CMD_WRITEBLOCK, "CMD_WRITEBLOCK", true, FrameMode::Block, 66},
    {CMD_READBLOCK, "CMD_READBLOCK", true, FrameMode::Bytes, 2},
    {CMD_RECALL, "CMD_RECALL", true, FrameMode::Bytes, 1},
    {CMD_STORE, "CMD_STORE", true, FrameMode::Bytes, 21},
    {CMD_READNAME, "CMD_READNAME", true, FrameMode::Bytes, 1},
    {CMD_RESETALL, "CMD_RESETALL", true, FrameMode::Bytes, 0},
    {CMD_DELETE, "CMD_DELETE", true, FrameMode::Bytes, 1},
};
} // namespace

const CommandInfo *commandtable(int *count)
{
    // count may be null when only the array is wanted; otherwise it receives 26, one per command
    // code.
    if (count)
        *count = int(std::size(kCommands));
    return kCommands;
}

const CommandInfo *commandinfo(byte code)
{
    // Linear scan that returns the first matching row: commandinfo(0x61) gives the CMD_READBLOCK
    // row with N 2, while 0x11 matches nothing and gives nullptr.
    for (const CommandInfo &c : kCommands) {
        if (c.code == code)
            return &c;
    }
    return nullptr;
}
