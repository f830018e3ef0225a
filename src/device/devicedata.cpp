/*
 * Turns processor replies (hex text) into stored state, moves program images between the slots,
 * converts between the working image and the parameter fields, and keeps the run's stores keyed by
 * model code and device ID. A read fills receivebuffer block by block through storeblock;
 * receivedtoworking and then unpackprogram turn it into fields, and packprogram builds the packed
 * slot back from the fields. The registry the first DeviceRegistry constructed puts in g_registry
 * is shared by the free lookup functions. With no registry, those functions fall back to unlisted
 * stores.
 */
#include "device/devicedata.h"

#include "protocol/hextext.h"

#include <cstring>

namespace
{
// Null until a DeviceRegistry is constructed or setdeviceregistry is called; every free lookup
// below goes through it.
DeviceRegistry *g_registry = nullptr;

bool validchannel(int c)
{
    return c >= 0 && c < kChannelCount;
}

bool validslot(int k)
{
    return k >= 0 && k < kProgramSlotCount;
}

// qstrnlen stops at the first zero byte or at max. A 20-byte name "ABC" followed by 17 blanks
// therefore yields all 20 characters, blanks included.
QString latin1upto0(const char *data, int max)
{
    return QString::fromLatin1(data, qsizetype(qstrnlen(data, uint(max))));
}

// Every image field group. unpackprogram passes all of them, while loaddefaults passes only
// Channel and Crossover.
constexpr unsigned allgroups = (1u << ImageField::Name) | (1u << ImageField::Channel) |
                               (1u << ImageField::Crossover) | (1u << ImageField::Output);
} // namespace

DeviceData::DeviceData() : datasource(QStringLiteral("PC Init Data"))
{
    loaddefaults();
    for (ProgramNameEntry &e : nametable) {
        e.number = 0;
        e.exists = 0;
        e.name.fill(' ');
    }
    // The working slot starts as the factory image; the other slots stay value-initialized.
    programs[kWorkingSlot] = factoryimage();
}

void DeviceData::markblockwritten(const QString &text)
{
    const QByteArray bytes = hextobytes(text);
    // Data byte 1 is the block number, so a reply shorter than two bytes has no block to mark.
    if (bytes.size() < 2)
        return;
    const int b = std::uint8_t(bytes.at(1));
    if (b >= kBlockCount)
        return;
    blockwritten[size_t(b)] = 1;
}

void DeviceData::storemutestate(const QString &text)
{
    const QByteArray bytes = hextobytes(text);
    // Capped at 12, so a 5-byte reply sets channels 0..4 and leaves channels 5..11 alone.
    const int n = int(std::min<qsizetype>(bytes.size(), kChannelCount));
    for (int i = 0; i < n; ++i)
        gains[size_t(i)].mute = std::uint8_t(bytes.at(i));
}

void DeviceData::storeblock(const QString &text)
{
    const QByteArray bytes = hextobytes(text);
    // Block number and program byte come first, then one full block; a shorter reply is dropped
    // whole, not partly copied.
    if (bytes.size() < 2 + kBlockSize)
        return;
    const int b = std::uint8_t(bytes.at(1));
    if (b >= kBlockCount)
        return;
    std::memcpy(receivebuffer.data() + b * kBlockSize, bytes.constData() + 2, kBlockSize);
    blockreceived[size_t(b)] = 1;
}

bool DeviceData::blockawaited(const QString &text) const
{
    // Only the first two bytes (four hex characters) are decoded. With awaitedprogram 5, a reply
    // starting "0503" is awaited when 3 < kBlockCount.
    const QByteArray bytes = hextobytes(text.left(4));
    return awaitedprogram >= 0 && bytes.size() == 2 &&
           std::uint8_t(bytes.at(0)) == awaitedprogram && std::uint8_t(bytes.at(1)) < kBlockCount;
}

void DeviceData::storenameentry(const QString &text)
{
    const QByteArray bytes = hextobytes(text);
    if (bytes.size() < 2 + kNameLength)
        return;
    const int p = std::uint8_t(bytes.at(0));
    // Program p goes to entry p - 1 (p = 1 fills entry 0). The 20 name bytes are copied as they
    // come, zeros included.
    if (p < 1 || p > kNameEntryCount)
        return;
    ProgramNameEntry &e = nametable[size_t(p - 1)];
    e.number = std::uint8_t(p);
    e.exists = std::uint8_t(bytes.at(1));
    std::memcpy(e.name.data(), bytes.constData() + 2, kNameLength);
}

void DeviceData::stageprogram(int k)
{
    // Any slot 0..32 may be staged, the staging slot itself included.
    if (validslot(k))
        programs[kStagingSlot] = programs[size_t(k)];
}

void DeviceData::stageworking()
{
    programs[kStagingSlot] = programs[kWorkingSlot];
}

void DeviceData::receivedtoprogram(int k)
{
    if (validslot(k))
        programs[size_t(k)] = receivebuffer;
}

void DeviceData::receivedtoworking()
{
    programs[kWorkingSlot] = receivebuffer;
}

void DeviceData::unpackprogram()
{
    unpackimage(programs[kWorkingSlot], *this, allgroups);
    // The routing bytes may have changed with the unpack, so the derived lines are rebuilt from
    // them.
    deriveroutinglines();
}

void DeviceData::packprogram()
{
    packimage(*this, programs[kPackedSlot]);
    deriveroutinglines();
}

void DeviceData::loaddefaults()
{
    setprogramname(QStringLiteral("TARVELCOMBRIX"));
    // The name group is left out, so the name set just above stays. The loop below then overrides
    // the limiter switches and routing from the image.
    unpackimage(factoryimage(), *this, (1u << ImageField::Channel) | (1u << ImageField::Crossover));
    for (int o = 0; o < kOutputCount; ++o) {
        // Even outputs get their limiter on: OUT1, OUT3, OUT5 and OUT7 become 1, the rest 0.
        limiton[size_t(o)] = o % 2 == 0 ? 1 : 0;
        routing[size_t(o)] = 0;
    }
    deriveroutinglines();
}

void DeviceData::setprogramname(const QString &text)
{
    // leftJustified pads to 20 but does not shorten longer text; memcpy then takes only the first
    // 20 bytes.
    const QByteArray bytes = text.leftJustified(kNameLength, QLatin1Char(' ')).toLatin1();
    std::memcpy(name.data(), bytes.constData(), kNameLength);
}

QString DeviceData::programname() const
{
    return latin1upto0(name.data(), kNameLength);
}

QString DeviceData::nameentry(int index) const
{
    if (index < 0 || index >= kNameEntryCount)
        return QString();
    return latin1upto0(nametable[size_t(index)].name.data(), kNameLength);
}

void DeviceData::setgeqband(int channel, int band, int value, bool bypass)
{
    if (!validchannel(channel) || band < 0 || band >= kGeqBandCount)
        return;
    // Value 300 with bypass gives 0x012C | 0x8000 = 0x812C; bits above 14 of value are dropped.
    geq[size_t(channel)][size_t(band)] = std::uint32_t(value & 0x7fff) | (bypass ? 0x8000u : 0u);
}

void DeviceData::setpeqtype(int channel, int band, int type)
{
    if (!validchannel(channel) || band < 0 || band >= kPeqBandCount)
        return;
    std::uint8_t &t = peq[size_t(channel)][size_t(band)].type;
    // The old bit 7 is kept and ORed with the new type byte. For example, old 0x85 with type 2
    // gives 0x82.
    t = std::uint8_t((type & 0xff) | (t & 0x80));
}

void DeviceData::setpeqbypass(int channel, int band, bool on)
{
    if (!validchannel(channel) || band < 0 || band >= kPeqBandCount)
        return;
    std::uint8_t &t = peq[size_t(channel)][size_t(band)].type;
    // Bits 4..6 are cleared along with the old bypass bit. For example, 0x83 with on false gives
    // 0x03.
    t = std::uint8_t((t & 0x0f) | (on ? 0x80 : 0));
}

bool DeviceData::outputslinked() const
{
    for (int o = 0; o < kOutputCount; ++o) {
        // Output o's mask sits at index 4 + o and must equal its own bit, so OUT2 at index 5 must
        // be 2.
        if (linkmask[size_t(kInputCount + o)] != (1 << o))
            return true;
    }
    return false;
}

bool DeviceData::inputslinked() const
{
    for (int i = 0; i < kInputCount; ++i) {
        if (linkmask[size_t(i)] != (1 << i))
            return true;
    }
    return false;
}

bool DeviceData::ismuted(int channel) const
{
    return validchannel(channel) && gains[size_t(channel)].mute != 0;
}

void DeviceData::deriveroutinglines()
{
    for (int o = 0; o < kOutputCount; ++o) {
        for (int i = 0; i < kInputCount; ++i)
            routinglines[size_t(i)][size_t(o)] = (routing[size_t(o)] >> (3 - i)) & 1;
    }
}

bool DeviceData::sameparameters(const DeviceData &o) const
{
    for (int x = 0; x < kOutputCount; ++x) {
        // Only the eight output entries of the filter arrays are compared; entries 8..11 are
        // ignored.
        if (!(highpass[size_t(x)] == o.highpass[size_t(x)]) ||
            !(lowpass[size_t(x)] == o.lowpass[size_t(x)]))
            return false;
    }
    return name == o.name && gains == o.gains && peq == o.peq && phase == o.phase && geq == o.geq &&
           delays == o.delays && limiters == o.limiters && bypass == o.bypass &&
           linkmask == o.linkmask && routing == o.routing && limiton == o.limiton &&
           routinglines == o.routinglines;
}

DeviceRegistry::DeviceRegistry()
{
    // A second registry does not replace the first; only setdeviceregistry does.
    if (!g_registry)
        g_registry = this;
}

DeviceRegistry::~DeviceRegistry()
{
    // Clears the pointer only when this registry is the process-wide one, so destroying another
    // registry leaves it standing.
    if (g_registry == this)
        g_registry = nullptr;
}

DeviceData *DeviceRegistry::finddevicedata(std::uint8_t modelcode, std::uint8_t deviceid) const
{
    for (const auto &d : m_list) {
        if (d->modelcode == modelcode && d->deviceid == deviceid)
            return d.get();
    }
    return nullptr;
}

DeviceData *DeviceRegistry::getdevicedata(std::uint8_t modelcode, std::uint8_t deviceid)
{
    if (DeviceData *d = finddevicedata(modelcode, deviceid))
        return d;
    // A new store carries factory defaults until something reads into it.
    auto d = std::make_unique<DeviceData>();
    d->modelcode = modelcode;
    d->deviceid = deviceid;
    m_list.push_back(std::move(d));
    return m_list.back().get();
}

bool DeviceRegistry::hasdevicedata(std::uint8_t modelcode, std::uint8_t deviceid) const
{
    return finddevicedata(modelcode, deviceid) != nullptr;
}

DeviceRegistry *deviceregistry()
{
    return g_registry;
}

void setdeviceregistry(DeviceRegistry *registry)
{
    g_registry = registry;
}

DeviceData *finddevicedata(std::uint8_t modelcode, std::uint8_t deviceid)
{
    return g_registry ? g_registry->finddevicedata(modelcode, deviceid) : nullptr;
}

DeviceData *getdevicedata(std::uint8_t modelcode, std::uint8_t deviceid)
{
    if (g_registry)
        return g_registry->getdevicedata(modelcode, deviceid);
    // Each call without a registry makes a fresh store, so two calls with the same key return
    // different stores.
    DeviceData *d = makeunlisteddevicedata();
    d->modelcode = modelcode;
    d->deviceid = deviceid;
    return d;
}

bool hasdevicedata(std::uint8_t modelcode, std::uint8_t deviceid)
{
    return g_registry && g_registry->hasdevicedata(modelcode, deviceid);
}

DeviceData *makeunlisteddevicedata()
{
    // Kept reachable until the process ends: the first current store lives
    // for the whole run and is never entered in the registry.
    static std::vector<std::unique_ptr<DeviceData>> *unlisted =
        new std::vector<std::unique_ptr<DeviceData>>;
    // The store sits behind a unique_ptr, so its address stays valid when the vector grows.
    unlisted->push_back(std::make_unique<DeviceData>());
    return unlisted->back().get();
}
