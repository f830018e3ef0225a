#pragma once
// Everything the program knows of one processor (DeviceData) and the list of
// all of them for the run (DeviceRegistry).
//
// Channel arrays have 12 entries in channel-index order IN-A..IN-D,
// OUT1..OUT8; output arrays have 8 entries OUT1..OUT8. Values read from a
// processor or a file are stored as they come; whoever uses a stored value as
// a table index clamps it (see eqtables.h).

#include "device/models.h"
#include "device/programimage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int kPeqBandCount = 7;      // parametric bands per channel
constexpr int kGeqBandCount = 31;     // graphic-EQ bands per channel
constexpr int kProgramSlotCount = 33; // program slots of a store
constexpr int kWorkingSlot = 0;       // the working program
constexpr int kFirstUserSlot = 1;     // user programs 1..30 in slots 1..30
constexpr int kLastUserSlot = 30;
constexpr int kStagingSlot = 31;    // the image being written to the processor
constexpr int kPackedSlot = 32;     // the image packprogram builds
constexpr int kNameEntryCount = 45; // program-name table entries
constexpr int kNameLength = 20;     // bytes of a program name

// Gain and mute of one channel.
struct GainRecord {
    std::uint8_t mute = 0; // 0 unmuted, 1 muted (any other value counts as muted)
    std::int32_t gain = 0; // raw 0..520, dB = raw / 10 - 40 (400 is 0 dB)
    bool operator==(const GainRecord &o) const { return mute == o.mute && gain == o.gain; }
};

// One parametric band.
struct PeqBand {
    std::uint8_t type = 0; // bits 0..3 filter type, bit 7 band bypass
    std::int32_t freq = 0; // index into freqtable (0..398)
    std::int32_t gain = 0; // raw, dB = (raw - 300) / 10 (300 is 0 dB)
    std::uint8_t q = 0;    // width index q: 40 minus the width/Q table position
    bool operator==(const PeqBand &o) const
    {
        return type == o.type && freq == o.freq && gain == o.gain && q == o.q;
    }
};

// Delay of one channel: count = high * 256 + low (0..47619, 0.021 ms steps).
struct DelayRecord {
    std::uint8_t switchflag = 0; // 0x80 when the delay is switched off, 0 when on
    std::uint8_t low = 0;        // count bits 0..7
    std::int32_t high = 0;       // count / 256 (bits 8..22 of the count)
    bool operator==(const DelayRecord &o) const
    {
        return switchflag == o.switchflag && low == o.low && high == o.high;
    }
};

// Limiter of one channel, the five bytes in image order.
struct LimiterRecord {
    std::uint8_t mode = 0;      // 0 off
    std::uint8_t threshold = 0; // dB = raw * 0.5 - 20
    std::uint8_t ratio = 0;     // ratio index 0..9
    std::uint8_t attack = 0;
    std::uint8_t release = 0;
    bool operator==(const LimiterRecord &o) const
    {
        return mode == o.mode && threshold == o.threshold && ratio == o.ratio &&
               attack == o.attack && release == o.release;
    }
};

// High-pass or low-pass filter of one output.
struct FilterRecord {
    std::uint8_t slope = 0;
    std::int32_t freq = 0; // index into freqtable
    bool operator==(const FilterRecord &o) const { return slope == o.slope && freq == o.freq; }
};

// One entry of the program-name table (22 bytes on the wire).
struct ProgramNameEntry {
    std::uint8_t number = 0;                 // program number 1..45
    std::uint8_t exists = 0;                 // exists flag as the processor sent it
    std::array<char, kNameLength> name = {}; // 8-bit characters, blank-padded
};
using ProgramNameTable = std::array<ProgramNameEntry, kNameEntryCount>;

class DeviceData
{
public:
    // Factory defaults, model code 24, device ID 0, data source "PC Init Data".
    DeviceData();

    std::uint8_t modelcode = kModelMavrel; // 24, 22 or 20
    std::uint8_t deviceid = 0;             // 1..32; 0 until the registry sets it
    // "PC Init Data" or "Online Data" (set by whoever reads the working program).
    QString datasource;

    ProgramImage receivebuffer{};                           // image being read block by block
    std::array<ProgramImage, kProgramSlotCount> programs{}; // slots, see the k*Slot constants
    std::array<std::uint8_t, kBlockCount> blockreceived{};  // 1: block arrived in receivebuffer
    std::array<std::uint8_t, kBlockCount> blockwritten{};   // 1: block write acknowledged
    // Program 0..40 whose blocks a read is waiting for (ProgramReadBack); -1
    // while no read runs.
    std::int32_t awaitedprogram = -1;

    // Reply flags: set by the reply router's slots when this device's reply
    // comes, cleared by the waiter.
    std::uint8_t loadcurprogramisready = 0;
    std::uint8_t loadcurprogram1to25isokflag = 0;
    std::uint8_t loadwritecurprogram1to25isokflag = 0;
    std::uint8_t loadcopy = 0;
    std::uint8_t loadname = 0;
    std::uint8_t connectack = 0; // connect acknowledged (reply 0x02 seen by connectok)
    std::uint8_t getgainisok = 0;

    ProgramNameTable nametable{}; // entry n - 1 holds program n

    std::array<char, kNameLength> name{}; // working program name, blank-padded

    std::array<GainRecord, kChannelCount> gains{};
    std::array<std::array<PeqBand, kPeqBandCount>, kChannelCount> peq{};
    // Value of a band that replaces its gain when the band's type is 5.
    std::array<std::array<std::int32_t, kPeqBandCount>, kChannelCount> phase{};
    // Bits 0..14 the band's raw gain (300 is 0 dB), bit 15 the band's bypass.
    std::array<std::array<std::uint32_t, kGeqBandCount>, kChannelCount> geq{};
    std::array<DelayRecord, kChannelCount> delays{};
    std::array<LimiterRecord, kChannelCount> limiters{};

    bool online = false;               // answered the connect, not disconnected since
    std::uint8_t lockstate = 0;        // LockState 0..4 from the connect reply
    std::uint8_t projectlockstate = 0; // from the connect reply
    std::uint8_t lockresult = 0;       // 1 when the last lock request was accepted
    std::int32_t restartcount = 0;     // restarts left under the project lock
    std::uint8_t curprogram = 0;       // the processor's running program
    std::int32_t programlistvalid = 0; // 1 once the program names have been read

    std::array<std::uint8_t, kChannelCount> bypass{}; // bit 0 PEQ bypass-all, bit 4 GEQ bypass-all
    std::array<std::uint8_t, kChannelCount> linkmask{}; // bit k: channel k of the group follows
    std::array<std::uint8_t, kOutputCount> routing{};   // bit 3 IN-A, 2 IN-B, 1 IN-C, 0 IN-D
    std::array<std::uint8_t, kOutputCount> limiton{};   // output limiter switch 0 or 1
    // Entries 0..7 are OUT1..OUT8; entries 8..11 carry no meaning.
    std::array<FilterRecord, kChannelCount> highpass{};
    std::array<FilterRecord, kChannelCount> lowpass{};
    // routinglines[i][o]: 1 when input i (A..D) feeds output o; derived from routing.
    std::array<std::array<std::uint8_t, kOutputCount>, kInputCount> routinglines{};

    // --- Reply store operations; `text` is the reply's data bytes as hex text.
    // Sets the block-written flag of block data byte 1; ignores a block outside
    // 0..25 or a reply without that byte.
    void markblockwritten(const QString &text);
    // Mute byte of channel i := data byte i for the bytes present (at most 12);
    // channels the reply does not reach keep their mute byte.
    void storemutestate(const QString &text);
    // Block b = data byte 1 of the receive buffer := data bytes 2..65, then its
    // received flag is set; ignores b outside 0..25 or fewer than 66 data bytes.
    void storeblock(const QString &text);
    // True when a block reply's data (program, block, ...) name the program
    // that a running read awaits and a block 0..25: only such a reply is
    // stored, so that a late reply of another read cannot slip into this one.
    bool blockawaited(const QString &text) const;
    // Entry p - 1 (p = data byte 0) := number p, exists data byte 1, name data
    // bytes 2..21; ignores p outside 1..45 or fewer than 22 data bytes.
    void storenameentry(const QString &text);

    // --- Image slots (k outside 0..32 is ignored).
    void stageprogram(int k);      // slot k -> staging slot
    void stageworking();           // working slot -> staging slot
    void receivedtoprogram(int k); // receive buffer -> slot k
    void receivedtoworking();      // receive buffer -> working slot

    // Working slot -> program name and channel parameters.
    void unpackprogram();
    // Program name and channel parameters -> packed slot.
    void packprogram();
    // Program name "TARVELCOMBRIX" and channel parameters from the factory image.
    void loaddefaults();

    // --- Single fields.
    // Name := text blank-padded to 20, as 8-bit characters, first 20 bytes.
    void setprogramname(const QString &text);
    // The program name up to its first zero byte (trailing blanks kept).
    QString programname() const;
    // Name of program-name table entry `index` (0..44) up to its first zero
    // byte; empty outside 0..44.
    QString nameentry(int index) const;
    // GEQ word := value & 0x7FFF, plus bit 15 when bypass.
    void setgeqband(int channel, int band, int value, bool bypass);
    // Band type := type, keeping the old bit 7 (the band bypass).
    void setpeqtype(int channel, int band, int type);
    // Band type := low four bits, plus 0x80 when on.
    void setpeqbypass(int channel, int band, bool on);
    // False only when the eight output link masks are 1, 2, 4, ... 128.
    bool outputslinked() const;
    // True when any input mask differs from its own bit (1, 2, 4, 8).
    bool inputslinked() const;

    // A channel counts as muted for any mute byte other than 0.
    bool ismuted(int channel) const;
    // Routing lines := the bits of the routing bytes.
    void deriveroutinglines();
    // True when the name and every channel parameter equal those of `o`.
    bool sameparameters(const DeviceData &o) const;
};

// The list of all DeviceData of the run, searched by (model code, device ID).
// Entries are appended and live as long as the registry (the whole run).
class DeviceRegistry
{
public:
    // The first registry constructed becomes the process-wide one (see
    // deviceregistry()); it stops being so when destroyed.
    DeviceRegistry();
    ~DeviceRegistry();
    DeviceRegistry(const DeviceRegistry &) = delete;
    DeviceRegistry &operator=(const DeviceRegistry &) = delete;

    // First entry with both values, or nullptr.
    DeviceData *finddevicedata(std::uint8_t modelcode, std::uint8_t deviceid) const;
    // That entry; created, keyed and appended when there is none.
    DeviceData *getdevicedata(std::uint8_t modelcode, std::uint8_t deviceid);
    bool hasdevicedata(std::uint8_t modelcode, std::uint8_t deviceid) const;
    int count() const { return static_cast<int>(m_list.size()); }
    DeviceData *at(int i) const { return m_list.at(static_cast<size_t>(i)).get(); }

private:
    std::vector<std::unique_ptr<DeviceData>> m_list;
};

// The process-wide registry (created in main), or nullptr.
DeviceRegistry *deviceregistry();
// Replaces the process-wide registry (not owned); for tests and start-up.
void setdeviceregistry(DeviceRegistry *registry);

// The free registry operations over the process-wide registry. With no
// registry, find returns nullptr, has false, and get an unlisted store.
DeviceData *finddevicedata(std::uint8_t modelcode, std::uint8_t deviceid);
DeviceData *getdevicedata(std::uint8_t modelcode, std::uint8_t deviceid);
bool hasdevicedata(std::uint8_t modelcode, std::uint8_t deviceid);

// A new DeviceData kept until the process ends but not entered in the
// registry (the store that is current before any device is selected).
DeviceData *makeunlisteddevicedata();
