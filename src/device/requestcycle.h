#pragma once
// One request to a processor, asked until it is answered or a bound is
// reached: the send, pause, time-out and poll cycle that the program view,
// the link, copy and lock dialogs and the program-file transfers share.
//
// One cycle: send; wait `pausems`; then test for the answer every `pollms`
// until it is in or `timeoutms` have passed since the pause ended. A cycle
// that timed out is followed by another (the same request sent again), up
// to `cyclelimit` cycles in all; 1 means the request is never resent. Every
// wait runs the event loop (waitms, so the test time scale applies to the
// pause, the poll and the time-out alike).
//
// What counts as the answer: a reply of the awaited command, from the
// processor asked (model code and ID of the DeviceData given), and, when
// `program` is set, whose first data byte names that program (replies to
// names, recall, store and delete carry it there). The reply flags of the
// DeviceData (ready, acknowledge, name ...) are set alike by several
// replies and by any program's name, so they are not what ends the wait.
// Replies come through the reply router (device/replyrouter.h), which
// stores each in its sender's DeviceData, flags included, before it offers
// it here: when a cycle sees its answer, the store holds it already.
//
// A run ends early, without an answer, when the running operation is
// aborted (the main window closes) or when the device, online when the run
// began, has gone offline (disconnected, or the port was lost). Nothing here
// shows progress or messages: the caller gets the cycle count through
// `aftercycle` and reports the outcome itself.
//
//   RequestCycle recall(device, {CMD_RECALL, p}, {100, 4000});
//   recall.setaftercycle([&](int k) { progress->setValue(5 * k); });
//   if (!recall.run([&] { sendrecall(device, p); }))
//       ... "please try again" ...
//
// A lock request that waits in 100 ms steps, 30 of them, and is not resent:
//   RequestCycle lock(device, {CMD_DEVICELOCK}, {100, 2900, 100, 1});
//   lock.run([&] { senddevicelock(device, mode, password); });
//   const bool accepted = lock.answered() && lock.reply().value(0) == 1;

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class DeviceData;

// The reply a request waits for.
struct AwaitedReply {
    std::uint8_t command = 0; // reply command code (the request's own code)
    int program = -1;         // first data byte to match, -1: any
};

struct RequestTiming {
    int pausems = 100;    // after each send, before the time-out starts
    int timeoutms = 2000; // of one cycle, from the end of its pause
    int pollms = 350;     // between two tests for the answer
    int cyclelimit = 11;  // sends at most (at least 1)
};

class RequestCycle
{
public:
    RequestCycle(DeviceData &device, const AwaitedReply &awaited, const RequestTiming &timing);
    ~RequestCycle();
    RequestCycle(const RequestCycle &) = delete;
    RequestCycle &operator=(const RequestCycle &) = delete;

    // Called after every cycle, answered or timed out, with its number
    // 1, 2, ... (for progress values).
    void setaftercycle(std::function<void(int cycle)> aftercycle)
    {
        m_aftercycle = std::move(aftercycle);
    }

    // Runs cycles with `send` as the request until it is answered, the
    // cycle limit is reached or the run is stopped (see above). True when
    // answered. A run may be repeated; each starts afresh.
    bool run(const std::function<void()> &send);

    bool answered() const { return m_answered; }
    // Cycles of the last run (sends made).
    int cycles() const { return m_cycles; }
    // Data bytes of the reply that answered (empty without an answer).
    QByteArray reply() const { return m_reply; }
    // Why the last run ended without an answer: the operation was aborted
    // or the device went offline (false: the cycle limit was reached).
    bool stopped() const { return m_stopped; }

    // Offers a reply to the runs now waiting: model code, device ID and
    // command of the reply and its data bytes as hex text. The reply router
    // offers every reply of a registered processor; tests may call it
    // directly.
    static void notereply(std::uint8_t model, std::uint8_t id, std::uint8_t command,
                          const QString &data);

private:
    bool shouldstop() const;
    void offer(std::uint8_t model, std::uint8_t id, std::uint8_t command, const QByteArray &data);

    DeviceData &m_device;
    AwaitedReply m_awaited;
    RequestTiming m_timing;
    std::function<void(int)> m_aftercycle;
    bool m_wasonline = false;
    bool m_waiting = false;
    bool m_answered = false;
    bool m_stopped = false;
    int m_cycles = 0;
    QByteArray m_reply;
};
