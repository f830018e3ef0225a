#pragma once
// One simulated processor: its working program, 40 stored programs, locks,
// logo and meters, and how it answers each request addressed to it.

#include "simframe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace sim
{

class Processor
{
public:
    static constexpr int Programs = 40; // 1..30 user, 31..40 preset
    static constexpr int UserPrograms = 30;
    static constexpr int LogoSize = 528;
    static constexpr int LogoSlice = 48;

    Processor(uint8_t model, uint8_t id);

    uint8_t model() const { return m_model; }
    uint8_t id() const { return m_id; }

    // The reply to a request addressed to this processor, or nothing for a
    // request that it does not take (unknown command, wrong length, a value
    // out of range, a program that does not exist).
    std::optional<Frame> handle(const Frame &request);

    // The unsolicited report of the twelve mute bytes.
    Frame muteReport() const;

    const QByteArray &working() const { return m_working; }

    // Model names as the command line gives them; 0 when unknown.
    static uint8_t modelCode(const QString &name);

private:
    struct Program {
        QByteArray image;
        bool exists = false;
    };

    Frame reply(uint8_t cmd, const QByteArray &data = {}) const;
    void resetPrograms();
    bool copyChannel(int from, int to);
    QByteArray levels();

    uint8_t m_model;
    uint8_t m_id;
    QByteArray m_working;
    std::array<Program, Programs + 1> m_programs; // index 0 unused
    uint8_t m_currentProgram = 0;
    uint8_t m_lockState = 0;
    QByteArray m_lockPassword;
    uint8_t m_projectLock = 0;
    QByteArray m_projectPassword;
    uint16_t m_restartCount = 0;
    QByteArray m_logo;
    unsigned m_meterStep = 0;
};

} // namespace sim
