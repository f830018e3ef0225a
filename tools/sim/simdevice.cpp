/*
 * Simulates one processor: it keeps a working image, stored programs 1..40, lock and project-lock
 * state, a logo buffer and a meter counter. handle() first checks the data length against
 * requestLength() and then dispatches on the command byte. Most commands map a channel code with
 * channelIndex() or outputIndex() and write a few bytes into the working image at offsets from the
 * image helpers. Block, recall, store, name and delete commands move images between the working
 * image and the stored programs. reply() builds every answer; a request that is not taken gives no
 * frame.
 */
#include "simdevice.h"

#include "simimage.h"

namespace sim
{

namespace
{
// Codes as carried in a frame's cmd byte. MuteReport is only ever sent: requestLength() gives -1
// for it, so handle() refuses it as a request.
enum Command : uint8_t {
    Find = 0x01,
    Connect = 0x02,
    Disconnect = 0x03,
    DeviceLock = 0x10,
    ProjectLock = 0x12,
    Logo = 0x13,
    PeqBand = 0x20,
    GeqBand = 0x21,
    EqBypass = 0x22,
    Crossover = 0x23,
    Limiter = 0x30,
    GainMute = 0x50,
    Delay = 0x51,
    OutLimitOn = 0x52,
    Routing = 0x53,
    Link = 0x54,
    Copy = 0x55,
    ReadLight = 0x56,
    MuteReport = 0x57,
    WriteBlock = 0x60,
    ReadBlock = 0x61,
    Recall = 0x62,
    Store = 0x63,
    ReadName = 0x64,
    ResetAll = 0x65,
    Delete = 0x66,
};

// Data length that each request must carry.
int requestLength(uint8_t cmd)
{
    // Unlisted codes give -1, which no data size can equal, so handle() drops them at its length
    // check. Some lengths are field sums: DeviceLock 9 is a mode byte and an 8-byte password,
    // ProjectLock 11 adds a 2-byte restart count, and Logo 49 is a slice byte and 48 logo bytes.
    switch (cmd) {
    case Find:
    case Connect:
    case Disconnect:
    case ReadLight:
    case ResetAll:
        return 0;
    case DeviceLock:
        return 9;
    case ProjectLock:
        return 11;
    case Logo:
        return 49;
    case PeqBand:
        return 8;
    case GeqBand:
    case GainMute:
    case Delay:
        return 4;
    case EqBypass:
    case OutLimitOn:
    case Routing:
    case Copy:
    case ReadBlock:
        return 2;
    case Crossover:
        return 5;
    case Limiter:
        return 6;
    case Link:
        return 12;
    case WriteBlock:
        return 66;
    case Recall:
    case ReadName:
    case Delete:
        return 1;
    case Store:
        return 21;
    default:
        return -1;
    }
}

// Channel code to channel index, -1 for a code that names no channel.
int channelIndex(uint8_t code)
{
    // Input codes 0x00..0x03 give indices 0..3 and output codes 0x10..0x17 give 4..11, so 0x12
    // gives 6.
    if (code <= 0x03)
        return code;
    if (code >= 0x10 && code <= 0x17)
        return 4 + (code - 0x10);
    return -1;
}

// Numbers outputs from 0 for the per-output fields (crossover, limit-on, routing), so 0x12 gives
// 2.
int outputIndex(uint8_t code)
{
    return code >= 0x10 && code <= 0x17 ? code - 0x10 : -1;
}

// Reads the byte unsigned, so codes above 0x7F compare as 128..255 and not as negatives.
uint8_t byteAt(const QByteArray &data, int i)
{
    return static_cast<uint8_t>(data.at(i));
}
} // namespace

// Returns 0 for an unknown name, and parseTarget treats 0 as a failed model.
uint8_t Processor::modelCode(const QString &name)
{
    if (name == QLatin1String("MAVREL"))
        return 24;
    if (name == QLatin1String("TOSKEN"))
        return 22;
    if (name == QLatin1String("BRIMOL"))
        return 20;
    return 0;
}

// The logo starts as LogoSize zero bytes, and resetPrograms() fills the program slots.
Processor::Processor(uint8_t model, uint8_t id)
    : m_model(model), m_id(id), m_working(factoryImage()), m_logo(LogoSize, '\0')
{
    resetPrograms();
}

void Processor::resetPrograms()
{
    // Slot 0 is never filled, because program 0 in block commands means the working image.
    for (int p = 1; p <= Programs; ++p) {
        Program &prog = m_programs[p];
        prog.image = factoryImage();
        if (p <= UserPrograms) {
            // User slots get an empty padded name and count as absent, so Recall refuses them
            // until a Store or a block-0 write.
            prog.image.replace(image::Name, image::NameSize, paddedName(QByteArray()));
            prog.exists = false;
        } else {
            // Presets are numbered from 01: program 31 is "PRESET 01" and program 40 is "PRESET
            // 10".
            const QByteArray name =
                "PRESET " + QByteArray::number(p - UserPrograms).rightJustified(2, '0');
            prog.image.replace(image::Name, image::NameSize, paddedName(name));
            prog.exists = true;
        }
    }
}

// Every answer carries this processor's model and ID, so wrongReply must overwrite those fields to
// fake another device.
Frame Processor::reply(uint8_t cmd, const QByteArray &data) const
{
    Frame f;
    f.model = m_model;
    f.id = m_id;
    f.cmd = cmd;
    f.data = data;
    return f;
}

// One byte per channel, in channel order, taken from the first byte of each gain record; levels()
// reads a nonzero byte there as muted.
Frame Processor::muteReport() const
{
    QByteArray mutes;
    for (int c = 0; c < image::Channels; ++c)
        mutes.append(m_working.at(image::gain(c)));
    return reply(MuteReport, mutes);
}

// Worked values: at step 1, channel 0 shows 7 and channel 2 shows 7+22=29; at step 9, channel 0
// shows 63%61=2.
QByteArray Processor::levels()
{
    // Levels move on every request so that meters visibly change; a muted
    // channel shows nothing. The meters span 0..60.
    ++m_meterStep;
    QByteArray out;
    for (int c = 0; c < image::Channels; ++c) {
        const bool muted = m_working.at(image::gain(c)) != 0;
        const int level = muted ? 0 : static_cast<int>((m_meterStep * 7 + c * 11) % 61);
        out.append(static_cast<char>(level));
    }
    return out;
}

bool Processor::copyChannel(int from, int to)
{
    using namespace image;
    // Indices 0..3 are inputs. An input cannot be copied to an output or the other way round, and
    // a channel cannot be copied onto itself.
    const bool fromInput = from < 4;
    const bool toInput = to < 4;
    if (fromInput != toInput || from == to)
        return false;
    auto copy = [this](int src, int dst, int size) {
        // mid() takes a copy of the source bytes before replace() writes the destination.
        m_working.replace(dst, size, m_working.mid(src, size));
    };
    copy(gain(from), gain(to), 3);
    copy(peq(from, 0), peq(to, 0), 6 * PeqRecords);
    copy(geq(from, 0), geq(to, 0), 2 * GeqBands);
    copy(bypass(from), bypass(to), 1);
    copy(delay(from), delay(to), 3);
    copy(limiter(from), limiter(to), 5);
    // Only outputs have crossover, limit-on and routing fields, and these are indexed from 0, so
    // channel 6 maps to output 2.
    if (!fromInput) {
        const int a = from - 4;
        const int b = to - 4;
        copy(crossover(a), crossover(b), 6);
        copy(limitOn(a), limitOn(b), 1);
        copy(routing(a), routing(b), 1);
    }
    return true;
}

std::optional<Frame> Processor::handle(const Frame &request)
{
    using namespace image;
    const QByteArray &d = request.data;
    // Checking the length first lets every byteAt() and mid() below stay inside the data.
    if (requestLength(request.cmd) != d.size())
        return std::nullopt;
    const uint8_t cmd = request.cmd;

    switch (cmd) {
    case Find:
    case Disconnect:
        return reply(cmd);

    case Connect: {
        // Layout: byte 0 is 1; byte 1 is the lock state; byte 2 is the project lock; bytes 3 and 4
        // are the restart count, low byte first; byte 5 is the last recalled program (0 before any
        // Recall or after ResetAll); byte 6 is 0.
        QByteArray status(7, '\0');
        status[0] = 1;
        status[1] = static_cast<char>(m_lockState);
        status[2] = static_cast<char>(m_projectLock);
        status[3] = static_cast<char>(m_restartCount & 0xFF);
        status[4] = static_cast<char>(m_restartCount >> 8);
        status[5] = static_cast<char>(m_currentProgram);
        status[6] = 0;
        return reply(cmd, status);
    }

    case DeviceLock: {
        const uint8_t mode = byteAt(d, 0);
        const QByteArray password = d.mid(1, 8);
        bool ok = false;
        // Locking needs an unlocked device and a mode from 0x81 to 0x84, and 0x83 stores lock
        // state 3. Unlocking needs mode 0 and the same 8-byte password. The reply byte is 1 on
        // success and 0 otherwise.
        if (mode >= 0x81 && mode <= 0x84 && m_lockState == 0) {
            m_lockState = mode - 0x80;
            m_lockPassword = password;
            ok = true;
        } else if (mode == 0x00 && m_lockState != 0 && password == m_lockPassword) {
            m_lockState = 0;
            m_lockPassword.clear();
            ok = true;
        }
        return reply(cmd, QByteArray(1, ok ? 1 : 0));
    }

    case ProjectLock: {
        const uint8_t mode = byteAt(d, 0);
        const QByteArray password = d.mid(1, 8);
        bool ok = false;
        if (mode == 0x01 && m_projectLock == 0) {
            m_projectLock = 1;
            m_projectPassword = password;
            // The restart count is little-endian, so bytes 0x2C and 0x01 give 300. Unlocking
            // clears it to 0.
            m_restartCount = static_cast<uint16_t>(byteAt(d, 9) | (byteAt(d, 10) << 8));
            ok = true;
        } else if (mode == 0x00 && m_projectLock != 0 && password == m_projectPassword) {
            m_projectLock = 0;
            m_projectPassword.clear();
            m_restartCount = 0;
            ok = true;
        }
        return reply(cmd, QByteArray(1, ok ? 1 : 0));
    }

    case Logo: {
        const int slice = byteAt(d, 0);
        // Slices 0..10 give 11 slices of 48 bytes, which is 528 = LogoSize; slice 10 covers bytes
        // 480..527.
        if (slice > 10)
            return std::nullopt;
        m_logo.replace(slice * LogoSlice, LogoSlice, d.mid(1, LogoSlice));
        return reply(cmd, QByteArray(1, static_cast<char>(slice)));
    }

    case PeqBand: {
        const int c = channelIndex(byteAt(d, 0));
        const int band = byteAt(d, 1);
        if (c < 0 || band > 6)
            return std::nullopt;
        m_working.replace(peq(c, band), 6, d.mid(2, 6));
        return reply(cmd);
    }

    case GeqBand: {
        const int c = channelIndex(byteAt(d, 0));
        const int band = byteAt(d, 1);
        if (c < 0 || band >= GeqBands)
            return std::nullopt;
        m_working.replace(geq(c, band), 2, d.mid(2, 2));
        return reply(cmd);
    }

    case EqBypass: {
        const int c = channelIndex(byteAt(d, 0));
        if (c < 0)
            return std::nullopt;
        m_working[bypass(c)] = d.at(1);
        return reply(cmd);
    }

    case Crossover: {
        const int o = outputIndex(byteAt(d, 0));
        const uint8_t filter = byteAt(d, 1);
        if (o < 0 || filter > 1)
            return std::nullopt;
        // Each output holds two 3-byte filter records, so filter 1 writes at offset +3.
        m_working.replace(crossover(o) + 3 * filter, 3, d.mid(2, 3));
        return reply(cmd);
    }

    case Limiter: {
        const int c = channelIndex(byteAt(d, 0));
        if (c < 0)
            return std::nullopt;
        m_working.replace(limiter(c), 5, d.mid(1, 5));
        return reply(cmd);
    }

    case GainMute: {
        const int c = channelIndex(byteAt(d, 0));
        if (c < 0)
            return std::nullopt;
        m_working.replace(gain(c), 3, d.mid(1, 3));
        return reply(cmd);
    }

    case Delay: {
        const int c = channelIndex(byteAt(d, 0));
        if (c < 0)
            return std::nullopt;
        m_working.replace(delay(c), 3, d.mid(1, 3));
        return reply(cmd);
    }

    case OutLimitOn:
    case Routing: {
        const int o = outputIndex(byteAt(d, 0));
        if (o < 0)
            return std::nullopt;
        m_working[cmd == Routing ? routing(o) : limitOn(o)] = d.at(1);
        return reply(cmd);
    }

    case Link:
        m_working.replace(link(0), Channels, d);
        return reply(cmd);

    case Copy: {
        const int from = channelIndex(byteAt(d, 0));
        const int to = channelIndex(byteAt(d, 1));
        // A copy that copyChannel() refuses also gets no reply.
        if (from < 0 || to < 0 || !copyChannel(from, to))
            return std::nullopt;
        return reply(cmd);
    }

    case ReadLight:
        return reply(cmd, levels());

    case WriteBlock: {
        const int program = byteAt(d, 0);
        const int block = byteAt(d, 1);
        // The program byte is unsigned, so only the upper bound needs checking; program 0 selects
        // the working image.
        if (program > Programs || block >= Blocks)
            return std::nullopt;
        QByteArray &target = program == 0 ? m_working : m_programs[program].image;
        target.replace(block * BlockSize, BlockSize, d.mid(2, BlockSize));
        // Writing block 0 marks a stored program as existing, even a user slot that was empty. The
        // reply echoes the program and block bytes.
        if (program != 0 && block == 0)
            m_programs[program].exists = true;
        return reply(cmd, d.left(2));
    }

    case ReadBlock: {
        const int program = byteAt(d, 0);
        const int block = byteAt(d, 1);
        if (program > Programs || block >= Blocks)
            return std::nullopt;
        const QByteArray &source = program == 0 ? m_working : m_programs[program].image;
        // Also reads slots that do not exist; those hold the factory image.
        return reply(cmd, d.left(2) + source.mid(block * BlockSize, BlockSize));
    }

    case Recall: {
        const int program = byteAt(d, 0);
        // Only an existing program can be recalled. It replaces the whole working image and is
        // recorded for the Connect status.
        if (program < 1 || program > Programs || !m_programs[program].exists)
            return std::nullopt;
        m_working = m_programs[program].image;
        m_currentProgram = static_cast<uint8_t>(program);
        return reply(cmd, d);
    }

    case Store: {
        const int program = byteAt(d, 0);
        if (program < 1 || program > Programs)
            return std::nullopt;
        Program &prog = m_programs[program];
        prog.image = m_working;
        // The stored copy takes the request's name bytes in place of the working image's name.
        prog.image.replace(Name, NameSize, d.mid(1, NameSize));
        prog.exists = true;
        return reply(cmd, d.left(1));
    }

    case ReadName: {
        const int program = byteAt(d, 0);
        if (program < 1 || program > Programs)
            return std::nullopt;
        const Program &prog = m_programs[program];
        QByteArray entry;
        entry.append(static_cast<char>(program));
        entry.append(static_cast<char>(prog.exists ? 1 : 0));
        // An absent program reports flag 0 and an empty padded name, whatever its image holds.
        entry.append(prog.exists ? prog.image.mid(Name, NameSize) : paddedName(QByteArray()));
        return reply(cmd, entry);
    }

    // Programs, the working image and the current program go back to factory state; locks, restart
    // count and logo are kept.
    case ResetAll:
        resetPrograms();
        m_working = factoryImage();
        m_currentProgram = 0;
        return reply(cmd);

    case Delete: {
        const int program = byteAt(d, 0);
        if (program < 1 || program > Programs)
            return std::nullopt;
        Program &prog = m_programs[program];
        // Presets can be deleted too. Only ResetAll restores their names, and Recall refuses them
        // until then.
        prog.image = factoryImage();
        prog.image.replace(Name, NameSize, paddedName(QByteArray()));
        prog.exists = false;
        return reply(cmd, d);
    }

    default:
        return std::nullopt;
    }
}

} // namespace sim
