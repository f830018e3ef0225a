#include "programs/programtransfer.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programreadback.h"
#include "device/requestcycle.h"
#include "device/serializers.h"
#include "programs/logobitmap.h"
#include "protocol/commands.h"

#include <QApplication>

#include <algorithm>
#include <initializer_list>

namespace programtransfer
{

namespace
{

constexpr int kCycleLimit = 11;
constexpr int kLastBlock = kBlockCount - 1; // 25
// One write cycle of a block (resent by writestaged), a name re-read up to
// 11 cycles.
constexpr RequestTiming kWriteTiming{150, 2000, 350, 1};
constexpr RequestTiming kNameTiming{150, 2000, 350, kCycleLimit};

// Block 0 after a 100 ms pause, 3 s time-out; the others 150 ms, 2 s; each
// block asked 11 times at most.
ReadBackTiming filereadtiming()
{
    ReadBackTiming timing = cyclereadtiming(150, 2000);
    timing.firstpausems = 100;
    timing.firsttimeoutms = 3000;
    timing.requestlimit = kCycleLimit;
    return timing;
}

bool stopped(const DeviceData &device)
{
    return operationaborted() || !device.online;
}

// The waits and progress steps between the reads of one program and its
// copy (value after each 100 ms wait; -1 waits without a step).
void pauses(OperationProgress &progress, std::initializer_list<int> values)
{
    for (int value : values) {
        if (operationaborted())
            return;
        waitms(100);
        if (value >= 0)
            progress.setvalue(value);
    }
}

// Reads `program` into the receive buffer with the progress steps that both
// readers share: 5 x requests after block 0, then 100 ms and 50, then
// 50 + block after each further block.
bool readblocks(DeviceData &device, int program, OperationProgress &progress)
{
    ProgramReadBack read(device, program, filereadtiming());
    read.setprogress([&](int block) {
        if (block == 0) {
            progress.setvalue(5 * read.requests());
            waitms(100);
            progress.setvalue(50);
        } else {
            progress.setvalue(50 + block);
        }
    });
    return read.run();
}

} // namespace

bool readtoworking(DeviceData &device, int program)
{
    OperationProgress progress(nullptr, QStringLiteral("Load Device Program data..."),
                               QStringLiteral("Load Device Program data..."), 0);
    if (!readblocks(device, program, progress))
        return false;
    pauses(progress, {80, -1});
    device.receivedtoworking();
    pauses(progress, {85, 90, 100});
    return true;
}

bool readtoslot(DeviceData &device, int program)
{
    if (program < kFirstUserProgram || program > kLastUserProgram)
        return false;
    OperationProgress progress(nullptr, QStringLiteral("Load All Program data..."),
                               QString::number(program) + QStringLiteral(" ::Load data..."), 0);
    if (!readblocks(device, program, progress))
        return false;
    pauses(progress, {77, 78, 79, 80, -1});
    device.receivedtoprogram(program);
    pauses(progress, {90, 95, 100});
    return true;
}

bool writestaged(DeviceData &device, int program, OperationProgress &progress)
{
    if (program < kFirstUserProgram || program > kLastUserProgram)
        return false;
    device.blockwritten.fill(0);
    for (int block = 0; block <= kLastBlock; ++block) {
        device.loadwritecurprogram1to25isokflag = 0;
        const bool last = block == kLastBlock;
        // A cycle ends on any write reply for this program; only one that
        // names this block writes it, any other is asked again at once.
        bool written = false;
        bool timedout = false;
        for (int sent = 0; sent < (last ? 1 : kCycleLimit) && !written; ++sent) {
            if (stopped(device))
                return false;
            RequestCycle cycle(device, {CMD_WRITEBLOCK, program}, kWriteTiming);
            cycle.run([&] { sendwriteblock(device, block, program); });
            progress.setvalue(3 * block);
            const QByteArray reply = cycle.reply();
            written = cycle.answered() && reply.size() >= 2 && std::uint8_t(reply.at(1)) == block;
            timedout = !cycle.answered() && !cycle.stopped();
        }
        if (!written && last && timedout) {
            // The processors leave this reply out at times; block 25 then
            // counts as written, as the reply would have marked it.
            device.markblockwritten(QStringLiteral("%1%2")
                                        .arg(program, 2, 16, QLatin1Char('0'))
                                        .arg(kLastBlock, 2, 16, QLatin1Char('0')));
        } else if (!written) {
            return false;
        }
    }
    return std::all_of(device.blockwritten.cbegin(), device.blockwritten.cend(),
                       [](std::uint8_t f) { return f != 0; });
}

bool rereadname(DeviceData &device, int program, OperationProgress &progress, int value)
{
    device.loadname = 0;
    RequestCycle name(device, {CMD_READNAME, program}, kNameTiming);
    name.setaftercycle([&](int) { progress.setvalue(value); });
    return name.run([&] { sendreadname(device, program); });
}

int sendlogo(DeviceData &device)
{
    AppState *state = appstate();
    if (!state)
        return 0;
    state->logoacks = 0;
    copylogobuffer();
    for (int slice = 0; slice < logobitmap::kSlices; ++slice) {
        if (stopped(device))
            return state->logoacks;
        ::sendlogo(device, slice);
        waitms(150);
    }
    waitms(150);
    return state->logoacks;
}

} // namespace programtransfer
