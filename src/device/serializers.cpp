/*
 * Turns each request to a processor into hex text and sends it through the protocol object,
 * addressed by the device's model code and ID. Each payload starts with a two-digit hex count of
 * the data bytes that follow. For example, 04 counts channel, mute and the two gain bytes, and 15
 * counts the program byte and a 20-byte name. The payload passes through AppState's scratch text
 * before the frame is built. The gain, delay, limiter and EQ-band senders first ask heldback
 * whether a refresh guard stands; if it does, the send is queued in AppState as its matching now
 * function, to be made later. Bad program, block, channel or hex-text input, and for most senders
 * an offline device, makes a sender return without sending.
 */
#include "device/serializers.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "protocol/comctrl.h"

#include <QThread>

namespace
{
QString hex2(int value)
{
    // Masks to the low byte and pads to two lowercase digits: 300 becomes 2c and -1 becomes ff.
    return QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0'));
}

// In block mode every data byte is written with two blanks in front.
QString blockhex2(int value)
{
    return QStringLiteral("  ") + hex2(value);
}

bool inrange(int value, int low, int high)
{
    return value >= low && value <= high;
}

// A caller's hex text: exactly `digits` hexadecimal digits, nothing else, so
// that it encodes exactly the bytes that its place in the payload holds.
bool ishextext(const QString &text, int digits)
{
    // The length test comes first, so text of any other size is rejected before its characters are
    // looked at.
    if (text.size() != digits)
        return false;
    for (QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

// Puts the payload into the scratch text and sends it to `device`.
void send(const DeviceData &device, byte command, const QString &payload,
          FrameMode mode = FrameMode::Bytes)
{
    AppState *state = appstate();
    CComCtrl *ctrl = comctrl();
    // Without an AppState or a protocol object the request is dropped without notice.
    if (!state || !ctrl)
        return;
    state->payload.clear();
    // The frame is built from this shared scratch text, which keeps the payload until the next
    // send; sendsecret relies on that to wipe it.
    state->payload = payload;
    if (mode == FrameMode::Block)
        ctrl->sendframeblock(device.modelcode, device.deviceid, command, state->payload);
    else
        ctrl->sendframebytes(device.modelcode, device.deviceid, command, state->payload);
}

void wipe(QString &text)
{
    // Every character is overwritten with 0 before the clear, so the old text is not just
    // released.
    text.fill(QLatin1Char('0'));
    text.clear();
}

// Sends a frame that carries a password and overwrites every text of this
// side that held it.
void sendsecret(const DeviceData &device, byte command, QString &payload)
{
    send(device, command, payload);
    wipe(payload);
    if (AppState *state = appstate())
        wipe(state->payload);
}

void sendprogramonly(const DeviceData &device, byte command, int program)
{
    // Program 0 is refused here, although sendreadblock accepts it.
    if (!inrange(program, 1, 40))
        return;
    send(device, command, QStringLiteral("01") + hex2(program));
}

// True when `guard` stands: the send is then held back, to be made by
// `now` when the guard falls.
bool heldback(RefreshGuard guard, void (*now)(DeviceData &, int, int), DeviceData &device,
              int first, int second = 0)
{
    AppState *state = appstate();
    if (!state || !state->refreshing(guard))
        return false;
    // HeldSend keeps a pointer to the device, so the device must live until the held send is made.
    state->holdback(guard, HeldSend{now, &device, first, second});
    return true;
}

// The guarded parameter senders without their refresh guard.
void gainmutenow(DeviceData &device, int channel, int)
{
    // A held send can run after the device went offline, so the online test is repeated here.
    if (!device.online || !inrange(channel, 0, kChannelCount - 1))
        return;
    const GainRecord &g = device.gains[size_t(channel)];
    // The processor knows only 0 and 1; any other stored value means muted.
    send(device, CMD_GAINMUTE,
         QStringLiteral("04") + hex2(channelcode(channel)) + hex2(g.mute != 0 ? 1 : 0) +
             hex2(g.gain) + hex2(g.gain >> 8));
}

void delaynow(DeviceData &device, int channel, int)
{
    if (!device.online || !inrange(channel, 0, kChannelCount - 1))
        return;
    const DelayRecord &d = device.delays[size_t(channel)];
    // The delay goes out as low, high, and a byte that joins the upper byte of high with the
    // switch flag bits.
    send(device, CMD_DELAY,
         QStringLiteral("04") + hex2(channelcode(channel)) + hex2(d.low) + hex2(d.high) +
             hex2(((d.high >> 8) & 0xFF) | d.switchflag));
}

void limiternow(DeviceData &device, int channel, int)
{
    if (!device.online || !inrange(channel, 0, kChannelCount - 1))
        return;
    const LimiterRecord &l = device.limiters[size_t(channel)];
    send(device, CMD_LIMITER,
         QStringLiteral("06") + hex2(channelcode(channel)) + hex2(l.mode) + hex2(l.threshold) +
             hex2(l.ratio) + hex2(l.attack) + hex2(l.release));
}

void peqbandnow(DeviceData &device, int channel, int band)
{
    if (!device.online || !inrange(channel, 0, kChannelCount - 1) ||
        !inrange(band, 0, kPeqBandCount - 1))
        return;
    const PeqBand &b = device.peq[size_t(channel)][size_t(band)];
    // A phase band carries its phase value where the others carry the gain.
    const int gain = (b.type & 0x0F) == 5 ? device.phase[size_t(channel)][size_t(band)] : b.gain;
    // Frequency and gain go low byte first, and q goes inverted: q 10 is sent as 30, or 1e.
    send(device, CMD_PEQBAND,
         QStringLiteral("08") + hex2(channelcode(channel)) + hex2(band & 0x0F) + hex2(b.type) +
             hex2(b.freq) + hex2(b.freq >> 8) + hex2(gain) + hex2(gain >> 8) + hex2(40 - b.q));
}

void geqbandnow(DeviceData &device, int channel, int band)
{
    if (!device.online || !inrange(channel, 0, kChannelCount - 1) ||
        !inrange(band, 0, kGeqBandCount - 1))
        return;
    // Only the low 16 bits of the stored word reach the processor, low byte first.
    const std::uint32_t word = device.geq[size_t(channel)][size_t(band)];
    send(device, CMD_GEQBAND,
         QStringLiteral("04") + hex2(channelcode(channel)) + hex2(band) + hex2(int(word & 0xFF)) +
             hex2(int((word >> 8) & 0xFF)));
}
} // namespace

void probedevices()
{
    CComCtrl *ctrl = comctrl();
    if (!ctrl)
        return;
    // Cleared before the probes, so only answers to this search count as found.
    ctrl->setdevicefound(false);
    const QString empty = QStringLiteral("00");
    if (AppState *state = appstate())
        state->payload = empty;
    // Three models with 32 IDs each make 96 probes, each at least 50 ms apart, so a full search
    // takes about 4.8 s.
    for (byte model : {kModelMavrel, kModelTosken, kModelBrimol}) {
        for (int id = 1; id <= 32; ++id) {
            waitms(50);
            // Closing the main window ends the search: no probe after it.
            if (operationaborted())
                return;
            // Other serializers may run during the wait; every probe still
            // carries its own empty payload.
            if (CComCtrl *now = comctrl())
                now->sendframebytes(model, byte(id), CMD_FIND, empty);
        }
    }
}

void sendconnect(DeviceData &device)
{
    send(device, CMD_CONNECT, QStringLiteral("00"));
}

void senddisconnect(DeviceData &device)
{
    send(device, CMD_DISCONNECT, QStringLiteral("00"));
}

void disconnectall()
{
    CComCtrl *ctrl = comctrl();
    DeviceRegistry *registry = deviceregistry();
    if (!ctrl || !registry)
        return;
    const QString empty = QStringLiteral("00");
    // Sends a disconnect to every registered device, online or not. The sleep blocks the thread
    // without running the event loop, unlike waitms.
    for (int i = 0; i < registry->count(); ++i) {
        const DeviceData *device = registry->at(i);
        if (AppState *state = appstate())
            state->payload = empty;
        ctrl->sendframebytes(device->modelcode, device->deviceid, CMD_DISCONNECT, empty);
        QThread::msleep(50);
    }
}

void sendreadlight(DeviceData &device)
{
    send(device, CMD_READLIGHT, QStringLiteral("00"));
}

void sendresetall(DeviceData &device)
{
    send(device, CMD_RESETALL, QStringLiteral("00"));
}

void sendreadname(DeviceData &device, int program)
{
    sendprogramonly(device, CMD_READNAME, program);
}

void senddeleteprogram(DeviceData &device, int program)
{
    sendprogramonly(device, CMD_DELETE, program);
}

void sendrecall(DeviceData &device, int program)
{
    sendprogramonly(device, CMD_RECALL, program);
}

void sendreadblock(DeviceData &device, int program, int block)
{
    if (!inrange(program, 0, 40) || !inrange(block, 0, kBlockCount - 1))
        return;
    // For example, program 3 block 25 gives 02, 03, 19.
    send(device, CMD_READBLOCK, QStringLiteral("02") + hex2(program) + hex2(block));
}

void sendreadcurblock(DeviceData &device, int block)
{
    sendreadblock(device, 0, block);
}

void sendwriteblock(DeviceData &device, int block, int program)
{
    if (!inrange(program, 1, 40) || !inrange(block, 0, kBlockCount - 1))
        return;
    // Bytes always come from the staging slot. Block b covers image bytes b × kBlockSize up to the
    // next block's start.
    const ProgramImage &image = device.programs[kStagingSlot];
    QString payload = QStringLiteral("42") + blockhex2(program) + blockhex2(block);
    for (int i = 0; i < kBlockSize; ++i)
        payload += blockhex2(image[size_t(block * kBlockSize + i)]);
    send(device, CMD_WRITEBLOCK, payload, FrameMode::Block);
}

void sendlogo(DeviceData &device, int slice)
{
    const AppState *state = appstate();
    // Slices 0 to 10 cover 11 × 48 = 528 bytes of the send copy.
    if (!state || !inrange(slice, 0, 10))
        return;
    QString payload = QStringLiteral("31") + blockhex2(slice);
    for (int i = 0; i < 48; ++i)
        payload += blockhex2(state->logosendcopy[size_t(slice * 48 + i)]);
    send(device, CMD_LOGO, payload, FrameMode::Block);
}

void copylogobuffer()
{
    AppState *state = appstate();
    if (!state)
        return;
    // Copies as many bytes as the send copy holds, so the bitmap must be at least that long.
    std::copy_n(state->logobitmap.begin(), state->logosendcopy.size(), state->logosendcopy.begin());
}

void senddevicelock(DeviceData &device, std::uint8_t mode, const QString &password)
{
    // The password must be 16 hex digits, which is 8 bytes, and is inserted as given.
    if (!ishextext(password, 16))
        return;
    QString payload = QStringLiteral("09") + hex2(mode) + password;
    sendsecret(device, CMD_DEVICELOCK, payload);
}

void sendprojectlock(DeviceData &device, std::uint8_t mode, const QString &password,
                     int restartcount)
{
    if (!ishextext(password, 16))
        return;
    // The restart count follows as two bytes, low first.
    QString payload =
        QStringLiteral("0b") + hex2(mode) + password + hex2(restartcount) + hex2(restartcount >> 8);
    sendsecret(device, CMD_PROJECTLOCK, payload);
}

void sendlink(DeviceData &device, const QString &masks)
{
    // 24 hex digits give the 12 mask bytes that 0C counts.
    if (!ishextext(masks, 24))
        return;
    send(device, CMD_LINK, QStringLiteral("0C") + masks);
}

void sendstoreprogram(DeviceData &device, int program, const QString &name)
{
    // The name must be 40 hex digits, which is 20 bytes; with the program byte that makes 21, or
    // 15.
    if (!device.online || !inrange(program, 1, 40) || !ishextext(name, 40))
        return;
    send(device, CMD_STORE, QStringLiteral("15") + hex2(program) + name);
}

void sendcopy(DeviceData &device, std::uint8_t source, std::uint8_t destination)
{
    // A negative channelindex means the byte is not a known channel code, and then nothing is
    // sent.
    if (!device.online || channelindex(source) < 0 || channelindex(destination) < 0)
        return;
    send(device, CMD_COPY, QStringLiteral("02") + hex2(source) + hex2(destination));
}

void sendeqbypass(DeviceData &device, int view)
{
    const AppState *state = appstate();
    if (!state || !device.online || (view != 0 && view != 1))
        return;
    // View 0 sends the channel selected for the parametric EQ, and view 1 the one for the graphic
    // EQ.
    const int channel = view == 0 ? state->peqchannel : state->geqchannel;
    if (!inrange(channel, 0, kChannelCount - 1))
        return;
    send(device, CMD_EQBYPASS,
         QStringLiteral("02") + hex2(channelcode(channel)) + hex2(device.bypass[size_t(channel)]));
}

void sendgainmute(DeviceData &device, int channel)
{
    // An offline device's change is neither sent nor held back.
    if (device.online && !heldback(RefreshGain, gainmutenow, device, channel))
        gainmutenow(device, channel, 0);
}

void senddelay(DeviceData &device, int channel)
{
    if (device.online && !heldback(RefreshDelay, delaynow, device, channel))
        delaynow(device, channel, 0);
}

void sendlimiter(DeviceData &device, int channel)
{
    if (device.online && !heldback(RefreshLimit, limiternow, device, channel))
        limiternow(device, channel, 0);
}

void sendpeqband(DeviceData &device, int channel, int band)
{
    if (device.online && !heldback(RefreshPeq, peqbandnow, device, channel, band))
        peqbandnow(device, channel, band);
}

void makegeqband(DeviceData &device, int channel, int band)
{
    if (device.online && !heldback(RefreshGeq, geqbandnow, device, channel, band))
        geqbandnow(device, channel, band);
}

void sendcrossover(DeviceData &device, int channel, int filter)
{
    // Only outputs have crossovers; subtracting kInputCount gives the index into the filter
    // records.
    if (!device.online || !inrange(channel, kInputCount, kChannelCount - 1))
        return;
    const size_t output = size_t(channel - kInputCount);
    // Filter 1 selects the low pass; any other value sends the high pass.
    const bool lowpass = filter == 1;
    const FilterRecord &f = lowpass ? device.lowpass[output] : device.highpass[output];
    send(device, CMD_CROSSOVER,
         QStringLiteral("05") + hex2(channelcode(channel)) + hex2(lowpass ? 1 : 0) + hex2(f.slope) +
             hex2(f.freq) + hex2(f.freq >> 8));
}

void sendoutlimiton(DeviceData &device, int output)
{
    if (!device.online || !inrange(output, 0, kOutputCount - 1))
        return;
    // Blocks the thread for 50 ms before the send, without running the event loop.
    QThread::msleep(50);
    send(device, CMD_OUTLIMITON,
         QStringLiteral("02") + hex2(0x10 + output) + hex2(device.limiton[size_t(output)]));
}

void sendrouting(DeviceData &device, int output)
{
    // Outputs count from 1 here: output 1 is sent as code 10 with routing[0].
    if (!device.online || !inrange(output, 1, kOutputCount))
        return;
    QThread::msleep(50);
    send(device, CMD_ROUTING,
         QStringLiteral("02") + hex2(0x10 + output - 1) + hex2(device.routing[size_t(output - 1)]));
}
