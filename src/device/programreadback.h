#pragma once
// Reading one program of a processor back into the PC: the 26 blocks of
// program p (0: the running settings, 1..40 the stored programs) requested
// one by one into the receive buffer of that processor's DeviceData.
//
// Every operation that reads a program uses this one routine with its own
// waits: the connect sweeps all blocks 120 ms apart and then asks again for
// the missing ones; the program view, the link and the copy dialogs run a
// request cycle per block (pause, time-out, poll). Either way the number of
// requests is bounded. A block reply counts only when it names the program
// and a block that this read asked for (DeviceData::blockawaited); the
// routine never unpacks anything, and the caller unpacks only a read that
// returned complete.
//
// The requests are addressed to the device read from, whichever is current.
// The waits run the event loop (waitms); the read stops early when the
// running operation is aborted (the main window closes) or the device goes
// offline (disconnected, or the port was lost).

#include <functional>

class DeviceData;

struct ReadBackTiming {
    enum class Style {
        // Every block requested once, `pausems` apart; then the lowest
        // missing block again, `pausems` after each, `requestlimit` times at
        // most (the connect).
        Sweep,
        // Per block: request, wait `pausems`, then poll every `pollms` until
        // the block is in or `timeoutms` have passed; asked again after a
        // time-out, `requestlimit` requests of one block at most (the
        // program view, link and copy).
        Cycles,
    };
    Style style = Style::Sweep;
    int pausems = 120;
    int timeoutms = 0;
    int pollms = 350;
    int requestlimit = 11;
    // Cycles only: block 0 with its own pause and time-out where these are
    // not negative (the program files wait longer for the first block).
    int firstpausems = -1;
    int firsttimeoutms = -1;
};

// The connect's read of the running program: 120 ms per block, then at most
// 11 re-requests of missing blocks.
ReadBackTiming connectreadtiming();
// A request cycle per block with the given pause and time-out, polled every
// 350 ms, each block asked at most 11 times.
ReadBackTiming cyclereadtiming(int pausems, int timeoutms);

class ProgramReadBack
{
public:
    // device: the processor read from (its receive buffer and block flags
    // are used); program: 0..40.
    ProgramReadBack(DeviceData &device, int program, const ReadBackTiming &timing);
    ~ProgramReadBack();
    ProgramReadBack(const ProgramReadBack &) = delete;
    ProgramReadBack &operator=(const ProgramReadBack &) = delete;

    // Called after each block's turn with the block number (for progress).
    void setprogress(std::function<void(int block)> progress) { m_progress = std::move(progress); }
    // Clears the block flags, requests the blocks and waits for them. True
    // when all 26 blocks of the program are in the receive buffer.
    bool run();
    // Requests sent by the last run.
    int requests() const { return m_requests; }

private:
    bool stopped() const;
    bool complete() const;
    void request(int block);
    bool sweep();
    bool cycles();

    DeviceData &m_device;
    int m_program;
    ReadBackTiming m_timing;
    std::function<void(int)> m_progress;
    int m_requests = 0;
};
