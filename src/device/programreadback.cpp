/*
 * Reads one program's blocks from a processor. run clears the device's block flags and sets
 * awaitedprogram, so replies store only this program's blocks. It then runs the sweep or the
 * per-block cycle loop and clears awaitedprogram again. Each send goes through request, which
 * counts it and uses the running-settings read for program 0. Completion is judged only from the
 * block flags, which replies set while waitms runs the event loop. The destructor repeats the
 * reset, so a read that was left early stops taking blocks.
 */
#include "device/programreadback.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"

#include <QElapsedTimer>

#include <algorithm>

ReadBackTiming connectreadtiming()
{
    ReadBackTiming t;
    t.style = ReadBackTiming::Style::Sweep;
    t.pausems = 120;
    t.requestlimit = 11;
    return t;
}

ReadBackTiming cyclereadtiming(int pausems, int timeoutms)
{
    ReadBackTiming t;
    t.style = ReadBackTiming::Style::Cycles;
    t.pausems = pausems;
    t.timeoutms = timeoutms;
    t.pollms = 350;
    t.requestlimit = 11;
    return t;
}

ProgramReadBack::ProgramReadBack(DeviceData &device, int program, const ReadBackTiming &timing)
    : m_device(device), m_program(std::clamp(program, 0, 40)), m_timing(timing)
{
    // Without this floor, a limit of 0 would make cycles send nothing and fail at block 0.
    m_timing.requestlimit = std::max(1, m_timing.requestlimit);
}

ProgramReadBack::~ProgramReadBack()
{
    // Replies that come after the read are not awaited any more.
    m_device.awaitedprogram = -1;
}

bool ProgramReadBack::stopped() const
{
    return operationaborted() || !m_device.online;
}

bool ProgramReadBack::complete() const
{
    return std::all_of(m_device.blockreceived.cbegin(), m_device.blockreceived.cend(),
                       [](std::uint8_t f) { return f != 0; });
}

void ProgramReadBack::request(int block)
{
    ++m_requests;
    if (m_program == 0)
        sendreadcurblock(m_device, block);
    else
        sendreadblock(m_device, m_program, block);
}

bool ProgramReadBack::run()
{
    m_requests = 0;
    // Flags left from an earlier read would otherwise count as received before any request goes
    // out.
    m_device.blockreceived.fill(0);
    m_device.awaitedprogram = m_program;
    const bool ok = m_timing.style == ReadBackTiming::Style::Sweep ? sweep() : cycles();
    m_device.awaitedprogram = -1;
    // Both loops can return true with blocks still missing, so the flags decide the result.
    return ok && complete();
}

bool ProgramReadBack::sweep()
{
    for (int b = 0; b < kBlockCount; ++b) {
        if (stopped())
            return false;
        request(b);
        waitms(m_timing.pausems);
        if (m_progress)
            m_progress(b);
    }
    // Each pass asks again for the lowest missing block. With blocks 3 and 17 missing and a limit
    // of 11, block 3 is asked until it arrives, then 17, with 11 requests in all.
    for (int i = 0; i < m_timing.requestlimit && !complete(); ++i) {
        if (stopped())
            return false;
        const auto missing = std::find(m_device.blockreceived.cbegin(),
                                       m_device.blockreceived.cend(), std::uint8_t(0));
        // complete() was false, so a zero flag exists and the index stays below kBlockCount.
        request(int(missing - m_device.blockreceived.cbegin()));
        waitms(m_timing.pausems);
    }
    return true;
}

bool ProgramReadBack::cycles()
{
    for (int b = 0; b < kBlockCount; ++b) {
        // A reference, so the loops below see the flag that a reply sets during waitms.
        const std::uint8_t &in = m_device.blockreceived[size_t(b)];
        const bool first = b == 0;
        const int pause =
            first && m_timing.firstpausems >= 0 ? m_timing.firstpausems : m_timing.pausems;
        const int timeoutms =
            first && m_timing.firsttimeoutms >= 0 ? m_timing.firsttimeoutms : m_timing.timeoutms;
        for (int sends = 0; sends < m_timing.requestlimit && !in; ++sends) {
            if (stopped())
                return false;
            request(b);
            waitms(pause);
            // The time-out runs from the end of the pause, like a request
            // timer started after it.
            QElapsedTimer timer;
            timer.start();
            const int timeout = scaledms(timeoutms);
            while (!in && timer.elapsed() < timeout && !stopped())
                waitms(m_timing.pollms);
        }
        // One block still missing after requestlimit sends fails the whole read; later blocks are
        // not asked.
        if (!in)
            return false;
        if (m_progress)
            m_progress(b);
    }
    return true;
}
