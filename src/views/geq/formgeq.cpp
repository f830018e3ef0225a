/*
 * Runs the graphic EQ page for one channel at a time, holding each band as one 32-bit word per
 * (channel, band) in DeviceData. A fader move goes through bandmoved: showband writes the display
 * gain into AppState and sets the tooltip, the response marker follows, and, unless a refill is
 * running, storeband writes the word into the channel and its link group and the batch counts it
 * for the send timer. updatenewdata runs the other way, setting every control from the device
 * words under the view's refill guard. A band bypass is stored and sent at once through
 * makegeqband. Showing a channel hands pending bands over before the channel changes, and
 * AppState::geqchannel follows the page's channel throughout.
 */
#include "views/geq/formgeq.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/lockstate.h"
#include "device/models.h"
#include "device/serializers.h"
#include "views/geq/formgeqdraw.h"
#include "views/geq/formshowdraw.h"
#include "views/geq/geqresponse.h"
#include "views/linkedchannels.h"

#include "ui_formgeq.h"

#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>

namespace
{
// Milliseconds passed to the refill guard's settle() once updatenewdata has set every control.
constexpr int kRefillSettleMs = 200;
// Set-all resets one band, then waits this many times this long, so that
// the send timer hands each band over on its own.
constexpr int kResetPauses = 4;
// Each band that set-all actually changes costs 4 x 100 = 400 ms, so a channel whose 31 bands all
// stand off 0 dB takes about 12.4 s; bands already at 0 dB add no pause.
constexpr int kResetPauseMs = 100;

// Layout of a band word: bit 15 is the band's bypass, the low 15 bits its value 0..kBandMax. For
// example 0x812C is a bypassed band at value 300, that is 0 dB.
constexpr std::uint32_t kBypassBit = 0x8000;
constexpr std::uint32_t kValueMask = 0x7fff;
// In on_btneqbypassxx_clicked a byte 0x25 with bit 4 clear becomes (0x25 & 0x0f) | 0x10 = 0x15:
// bit 5 is dropped and the low four bits are kept.
constexpr std::uint8_t kBypassAllBit = 0x10; // bit 4 of a channel's bypass byte
constexpr std::uint8_t kPeqBypassBits = 0x0f;
} // namespace

FormGeq::FormGeq(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormGeq),
      m_view(this, ViewGeq, RefreshGeq, DeviceView::OneChannel)
{
    // Must come first: every ui-> pointer gathered below is created here.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    // Array index is the channel number: inputs a..d are 0..3 and outputs 1..8 are 4..11, the same
    // numbers the channel-button forwarders pass.
    m_selects = {ui->btngeqina,  ui->btngeqinb,  ui->btngeqinc,  ui->btngeqind,
                 ui->btngeqout1, ui->btngeqout2, ui->btngeqout3, ui->btngeqout4,
                 ui->btngeqout5, ui->btngeqout6, ui->btngeqout7, ui->btngeqout8};
    // Fader, bypass and set-0 arrays share one index, the band 0..30, which is also the index of
    // the band word in device->geq[channel].
    m_faders = {
        ui->slidergeqgain,    ui->slidergeqgain_2,  ui->slidergeqgain_3,  ui->slidergeqgain_4,
        ui->slidergeqgain_5,  ui->slidergeqgain_6,  ui->slidergeqgain_7,  ui->slidergeqgain_8,
        ui->slidergeqgain_9,  ui->slidergeqgain_10, ui->slidergeqgain_11, ui->slidergeqgain_12,
        ui->slidergeqgain_13, ui->slidergeqgain_14, ui->slidergeqgain_15, ui->slidergeqgain_16,
        ui->slidergeqgain_17, ui->slidergeqgain_18, ui->slidergeqgain_19, ui->slidergeqgain_20,
        ui->slidergeqgain_21, ui->slidergeqgain_22, ui->slidergeqgain_23, ui->slidergeqgain_24,
        ui->slidergeqgain_25, ui->slidergeqgain_26, ui->slidergeqgain_27, ui->slidergeqgain_28,
        ui->slidergeqgain_29, ui->slidergeqgain_30, ui->slidergeqgain_31};
    m_bypasses = {ui->btngeqpass,    ui->btngeqpass_2,  ui->btngeqpass_3,  ui->btngeqpass_4,
                  ui->btngeqpass_5,  ui->btngeqpass_6,  ui->btngeqpass_7,  ui->btngeqpass_8,
                  ui->btngeqpass_9,  ui->btngeqpass_10, ui->btngeqpass_11, ui->btngeqpass_12,
                  ui->btngeqpass_13, ui->btngeqpass_14, ui->btngeqpass_15, ui->btngeqpass_16,
                  ui->btngeqpass_17, ui->btngeqpass_18, ui->btngeqpass_19, ui->btngeqpass_20,
                  ui->btngeqpass_21, ui->btngeqpass_22, ui->btngeqpass_23, ui->btngeqpass_24,
                  ui->btngeqpass_25, ui->btngeqpass_26, ui->btngeqpass_27, ui->btngeqpass_28,
                  ui->btngeqpass_29, ui->btngeqpass_30, ui->btngeqpass_31};
    m_zeros = {ui->btngeqset0,    ui->btngeqset0_2,  ui->btngeqset0_3,  ui->btngeqset0_4,
               ui->btngeqset0_5,  ui->btngeqset0_6,  ui->btngeqset0_7,  ui->btngeqset0_8,
               ui->btngeqset0_9,  ui->btngeqset0_10, ui->btngeqset0_11, ui->btngeqset0_12,
               ui->btngeqset0_13, ui->btngeqset0_14, ui->btngeqset0_15, ui->btngeqset0_16,
               ui->btngeqset0_17, ui->btngeqset0_18, ui->btngeqset0_19, ui->btngeqset0_20,
               ui->btngeqset0_21, ui->btngeqset0_22, ui->btngeqset0_23, ui->btngeqset0_24,
               ui->btngeqset0_25, ui->btngeqset0_26, ui->btngeqset0_27, ui->btngeqset0_28,
               ui->btngeqset0_29, ui->btngeqset0_30, ui->btngeqset0_31};
    requirefamily(m_selects);
    requirefamily(m_faders);
    requirefamily(m_bypasses);
    requirefamily(m_zeros);

    // The form builds the faders with a narrower range.
    for (QSlider *fader : m_faders)
        fader->setRange(0, kBandMax);
    // The batch callback sends a queued (channel, band) with makegeqband from the device data, so
    // a band moved several times between two ticks goes out once.
    m_view.setselects(m_selects);
    m_view.addbatch(
        [](DeviceData &device, int channel, int band) { makegeqband(device, channel, band); });
    // The timer drives timetosend, which only ticks the view; all sending is done by the batch set
    // up above.
    m_sendtimer = m_view.startsendtimer(this, &FormGeq::timetosend);

    // Hidden until updategeqlock finds edits locked.
    ui->widgetgeqlockback->hide();
    m_view.addoverlay(ui->widgetgeqlockback);
    // The bypass-all button is locked with the bands it switches.
    m_view.addcovered(ui->btneqbypassxx);
    // A refresh from the view re-lays out the page for the model type current at that moment.
    m_view.setrefresh([this] { updategeqview(DeviceView::guitype()); });
}

FormGeq::~FormGeq() = default;

double FormGeq::bandgain(int value)
{
    // Worked values: 175 gives -12.5 dB, 300 gives 0.0 dB, 450 gives +15.0 dB, 0 gives -30.0 dB.
    return (value - kBandZero) / 10.0;
}

QString FormGeq::bandtooltip(int band, int value)
{
    // The band is clamped before indexing geqcentres, so -1 reads band 0's centre and 40 reads
    // band 30's.
    const size_t k = size_t(std::clamp(band, 0, kGeqBandCount - 1));
    return QStringLiteral("Gain:%1dB\nFreq:%2Hz")
        .arg(QString::number(bandgain(value), 'f', 1), QString::number(geqcentres[k]));
}

// --- Send timer --------------------------------------------------------------

void FormGeq::timetosend()
{
    // Each tick lets the view hand the batched bands over; nothing else is sent from here.
    m_view.tick();
}

// --- Refill, layout, lock ----------------------------------------------------

void FormGeq::updatenewdata()
{
    const DeviceData *device = DeviceView::device();
    // With no current device the controls keep what they show.
    if (!device)
        return;
    const int channel = m_view.current();
    if (AppState *state = appstate())
        state->geqchannel = channel;
    const auto &words = device->geq[size_t(channel)];

    // The fader slots show the values (display gains, tooltips, marker) but
    // store, count and copy nothing while the refill sets them.
    const DeviceView::Refill refill = m_view.refill();
    for (size_t k = 0; k < m_bypasses.size(); ++k)
        m_bypasses[k]->setChecked((words[k] & kBypassBit) != 0);
    for (size_t k = 0; k < m_faders.size(); ++k)
        m_faders[k]->setValue(int(words[k] & kValueMask));
    // A fader that already stood at its value ran no slot: the display
    // gains of the channel shown are set here for every band.
    for (size_t k = 0; k < m_faders.size(); ++k)
        showband(int(k), m_faders[k]->value());
    // The bypass-all key mirrors bit 4 of the channel's bypass byte, not any band word.
    ui->btneqbypassxx->setChecked((device->bypass[size_t(channel)] & kBypassAllBit) != 0);
    // Repainted once, after every band holds its new value.
    repaintresponse();
    // Settling is asked for only after the last control has been set.
    refill.settle(kRefillSettleMs);
}

void FormGeq::updategeqview(int guitype)
{
    // The lock state is applied even when the model type is unknown and the method returns early.
    updategeqlock();
    const ModelInfo *model = modelbyguitype(guitype);
    if (!model)
        return;
    // A channel the new model lacks gives way to the first of its group.
    const int channel = m_view.current();
    // Example: if the current channel is output 6 (index 9) and the model lacks it, the page moves
    // to index kInputCount, the first output; an absent input moves to index 0.
    if (!model->present[size_t(channel)])
        showchannel(isinput(channel) ? 0 : kInputCount);
    // Refill before the channel buttons are shown or hidden, so the faders already hold the
    // channel that stays selected.
    updatenewdata();
    DeviceView::showchannels(*model, m_selects);
}

void FormGeq::updategeqlock()
{
    // The overlay covers the bands; the channel buttons above it stay usable.
    ui->widgetgeqlockback->setVisible(editslocked(DeviceView::device()));
    // The view then locks or frees the controls it covers, including the bypass-all key added in
    // the constructor.
    m_view.applylock();
}

void FormGeq::updategeq()
{
    // A negative channel means there is no request to open; nothing is refilled.
    const int channel = m_view.openatrequest();
    if (channel < 0)
        return;
    if (AppState *state = appstate())
        state->geqchannel = channel;
    updatenewdata();
}

// --- Channel -------------------------------------------------------------------

void FormGeq::showchannel(int channel)
{
    // Handing over first sends bands queued for the old channel under that channel before the page
    // switches away from it.
    m_view.handover();
    m_view.makecurrent(channel);
    if (AppState *state = appstate())
        state->geqchannel = m_view.current();
}

void FormGeq::channelclicked(int channel)
{
    showchannel(channel);
    // The faders are refilled for the new channel; showchannel alone leaves them showing the old
    // one.
    updatenewdata();
}

void FormGeq::on_btneqbypassxx_clicked()
{
    DeviceData *device = DeviceView::device();
    // Without a device, or when the view refuses the edit, the click changes nothing on the
    // device.
    if (!device || !m_view.takesedit(ui->btneqbypassxx))
        return;
    const int channel = m_view.current();
    if (AppState *state = appstate())
        state->geqchannel = channel;
    // The new state is toggled from the device byte, not from the key's checked state, so a key
    // out of step with the device still flips the stored bit.
    const bool on = (device->bypass[size_t(channel)] & kBypassAllBit) == 0;
    // The parametric EQ's bits stay; the upper bits are cleared.
    for (int c : linkgroup(*device, channel)) {
        std::uint8_t &bypass = device->bypass[size_t(c)];
        bypass = std::uint8_t((bypass & kPeqBypassBits) | (on ? kBypassAllBit : 0));
    }
    // Overwrites the key's own toggle with the state derived from the device.
    ui->btneqbypassxx->setChecked(on);
    repaintresponse();
    sendeqbypass(*device, 1);
    // The main window is told only after the bypass has been sent.
    emit geqbypassalltomain();
}

// --- Bands -----------------------------------------------------------------------

void FormGeq::showband(int band, int value)
{
    if (AppState *state = appstate())
        state->geqdb[size_t(band)] = bandgain(value);
    m_faders[size_t(band)]->setToolTip(bandtooltip(band, value));
}

void FormGeq::storeband(DeviceData &device, int channel, int band, int value, bool bypass)
{
    // The channel and the channels linked with it hold the same word.
    for (int c : linkgroup(device, channel))
        device.setgeqband(c, band, value, bypass);
}

void FormGeq::repaintresponse()
{
    // Both the response widget and its showdraw() child are repainted.
    ui->widgetgeqdraw->update();
    ui->widgetgeqdraw->showdraw()->update();
}

void FormGeq::bandmoved(int band, int value)
{
    // Display gain, tooltip and marker follow every move, refills included, so the page shows the
    // refilled values.
    showband(band, value);
    m_lastband = band;
    ui->widgetgeqdraw->setbandmarker(band, m_faders[size_t(band)]->toolTip());
    // During a refill the device data already holds these values; storing or counting them would
    // queue bands nobody edited.
    if (m_view.refilling())
        return;
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    const int channel = m_view.current();
    // The stored word keeps the bypass bit the band's key shows.
    storeband(*device, channel, band, value, m_bypasses[size_t(band)]->isChecked());
    // Queued per (channel, band) for the next hand-over by the send timer.
    m_view.count(channel, band);
}

void FormGeq::bypassclicked(int band)
{
    DeviceData *device = DeviceView::device();
    // The word stored takes the band's value from its fader: only a fader
    // that shows the channel's own band.
    if (!device || !m_view.takesedit(m_faders[size_t(band)]) ||
        !m_view.takesedit(m_bypasses[size_t(band)]))
        return;
    m_lastband = band;
    const int channel = m_view.current();
    storeband(*device, channel, band, m_faders[size_t(band)]->value(),
              m_bypasses[size_t(band)]->isChecked());
    // Sent at once rather than batched, after the link group has been stored.
    makegeqband(*device, channel, band);
    repaintresponse();
}

void FormGeq::setbandzero(int band)
{
    // QSlider emits no valueChanged when the value is already 300, so a band at 0 dB is neither
    // stored nor queued again.
    if (m_view.takesedit(m_faders[size_t(band)]))
        m_faders[size_t(band)]->setValue(kBandZero);
}

bool FormGeq::resetband(DeviceData &device, int channel, int band)
{
    const std::uint32_t word = device.geq[size_t(channel)][size_t(band)];
    // Compares only the value part of the stored word; a bypassed band at 300 counts as already
    // reset.
    if ((word & kValueMask) == std::uint32_t(kBandZero))
        return false;
    QSlider *fader = m_faders[size_t(band)];
    // Going through the fader lets bandmoved store, count and move the marker exactly as for a
    // user's move.
    if (channel == m_view.current() && fader->value() != kBandZero) {
        fader->setValue(kBandZero); // its slot stores, counts and moves the marker
        return true;
    }
    // Another channel is shown now (or the fader already shows 0 dB): the
    // band is reset on the channel the reset began on.
    storeband(device, channel, band, kBandZero, (word & kBypassBit) != 0);
    // Queued directly under the channel the reset started on, since this channel's fader is not
    // the one shown.
    m_view.batch().add(channel, band);
    return true;
}

void FormGeq::on_btngeqset0_32_clicked()
{
    DeviceData *device = DeviceView::device();
    if (!device || !m_view.takesedit(ui->btngeqset0_32))
        return;
    // Every band of the channel shown now, whatever is shown later.
    const int channel = m_view.current();
    // Checked after every pause, because the page can be destroyed while the pauses run.
    const QPointer<FormGeq> self(this);
    // The channel is fixed before the loop, so switching channels during the pauses does not
    // redirect the reset.
    for (int band = 0; band < kGeqBandCount; ++band) {
        if (!resetband(*device, channel, band))
            continue;
        // Pauses come only after a band was actually reset, giving the send timer time to hand
        // that band over on its own.
        for (int i = 0; i < kResetPauses; ++i)
            waitms(kResetPauseMs);
        // Stop when the page went away, another device became current, a
        // busy operation began or the program is closing.
        if (!self || DeviceView::device() != device || !DeviceView::editable() ||
            operationaborted())
            return;
    }
}

// --- Slots connected by name: one-line forwarders ----------------------------

// clang-format off
void FormGeq::on_slidergeqgain_valueChanged(int value) { bandmoved(0, value); }
// Each fader forwards its band index, one less than its name's suffix.
void FormGeq::on_slidergeqgain_2_valueChanged(int value) { bandmoved(1, value); }
void FormGeq::on_slidergeqgain_3_valueChanged(int value) { bandmoved(2, value); }
void FormGeq::on_slidergeqgain_4_valueChanged(int value) { bandmoved(3, value); }
void FormGeq::on_slidergeqgain_5_valueChanged(int value) { bandmoved(4, value); }
void FormGeq::on_slidergeqgain_6_valueChanged(int value) { bandmoved(5, value); }
void FormGeq::on_slidergeqgain_7_valueChanged(int value) { bandmoved(6, value); }
void FormGeq::on_slidergeqgain_8_valueChanged(int value) { bandmoved(7, value); }
void FormGeq::on_slidergeqgain_9_valueChanged(int value) { bandmoved(8, value); }
void FormGeq::on_slidergeqgain_10_valueChanged(int value) { bandmoved(9, value); }
void FormGeq::on_slidergeqgain_11_valueChanged(int value) { bandmoved(10, value); }
void FormGeq::on_slidergeqgain_12_valueChanged(int value) { bandmoved(11, value); }
void FormGeq::on_slidergeqgain_13_valueChanged(int value) { bandmoved(12, value); }
void FormGeq::on_slidergeqgain_14_valueChanged(int value) { bandmoved(13, value); }
void FormGeq::on_slidergeqgain_15_valueChanged(int value) { bandmoved(14, value); }
void FormGeq::on_slidergeqgain_16_valueChanged(int value) { bandmoved(15, value); }
void FormGeq::on_slidergeqgain_17_valueChanged(int value) { bandmoved(16, value); }
void FormGeq::on_slidergeqgain_18_valueChanged(int value) { bandmoved(17, value); }
void FormGeq::on_slidergeqgain_19_valueChanged(int value) { bandmoved(18, value); }
void FormGeq::on_slidergeqgain_20_valueChanged(int value) { bandmoved(19, value); }
void FormGeq::on_slidergeqgain_21_valueChanged(int value) { bandmoved(20, value); }
void FormGeq::on_slidergeqgain_22_valueChanged(int value) { bandmoved(21, value); }
void FormGeq::on_slidergeqgain_23_valueChanged(int value) { bandmoved(22, value); }
void FormGeq::on_slidergeqgain_24_valueChanged(int value) { bandmoved(23, value); }
void FormGeq::on_slidergeqgain_25_valueChanged(int value) { bandmoved(24, value); }
void FormGeq::on_slidergeqgain_26_valueChanged(int value) { bandmoved(25, value); }
void FormGeq::on_slidergeqgain_27_valueChanged(int value) { bandmoved(26, value); }
void FormGeq::on_slidergeqgain_28_valueChanged(int value) { bandmoved(27, value); }
void FormGeq::on_slidergeqgain_29_valueChanged(int value) { bandmoved(28, value); }
void FormGeq::on_slidergeqgain_30_valueChanged(int value) { bandmoved(29, value); }
void FormGeq::on_slidergeqgain_31_valueChanged(int value) { bandmoved(30, value); }
// Input keys a..d map to 0..3 and output keys 1..8 to 4..11.
void FormGeq::on_btngeqina_clicked() { channelclicked(0); }
void FormGeq::on_btngeqinb_clicked() { channelclicked(1); }
void FormGeq::on_btngeqinc_clicked() { channelclicked(2); }
void FormGeq::on_btngeqind_clicked() { channelclicked(3); }
void FormGeq::on_btngeqout1_clicked() { channelclicked(4); }
void FormGeq::on_btngeqout2_clicked() { channelclicked(5); }
void FormGeq::on_btngeqout3_clicked() { channelclicked(6); }
void FormGeq::on_btngeqout4_clicked() { channelclicked(7); }
void FormGeq::on_btngeqout5_clicked() { channelclicked(8); }
void FormGeq::on_btngeqout6_clicked() { channelclicked(9); }
void FormGeq::on_btngeqout7_clicked() { channelclicked(10); }
void FormGeq::on_btngeqout8_clicked() { channelclicked(11); }
// Bypass keys forward band indexes 0..30 in the same order as the faders.
void FormGeq::on_btngeqpass_clicked() { bypassclicked(0); }
void FormGeq::on_btngeqpass_2_clicked() { bypassclicked(1); }
void FormGeq::on_btngeqpass_3_clicked() { bypassclicked(2); }
void FormGeq::on_btngeqpass_4_clicked() { bypassclicked(3); }
void FormGeq::on_btngeqpass_5_clicked() { bypassclicked(4); }
void FormGeq::on_btngeqpass_6_clicked() { bypassclicked(5); }
void FormGeq::on_btngeqpass_7_clicked() { bypassclicked(6); }
void FormGeq::on_btngeqpass_8_clicked() { bypassclicked(7); }
void FormGeq::on_btngeqpass_9_clicked() { bypassclicked(8); }
void FormGeq::on_btngeqpass_10_clicked() { bypassclicked(9); }
void FormGeq::on_btngeqpass_11_clicked() { bypassclicked(10); }
void FormGeq::on_btngeqpass_12_clicked() { bypassclicked(11); }
void FormGeq::on_btngeqpass_13_clicked() { bypassclicked(12); }
void FormGeq::on_btngeqpass_14_clicked() { bypassclicked(13); }
void FormGeq::on_btngeqpass_15_clicked() { bypassclicked(14); }
void FormGeq::on_btngeqpass_16_clicked() { bypassclicked(15); }
void FormGeq::on_btngeqpass_17_clicked() { bypassclicked(16); }
void FormGeq::on_btngeqpass_18_clicked() { bypassclicked(17); }
void FormGeq::on_btngeqpass_19_clicked() { bypassclicked(18); }
void FormGeq::on_btngeqpass_20_clicked() { bypassclicked(19); }
void FormGeq::on_btngeqpass_21_clicked() { bypassclicked(20); }
void FormGeq::on_btngeqpass_22_clicked() { bypassclicked(21); }
void FormGeq::on_btngeqpass_23_clicked() { bypassclicked(22); }
void FormGeq::on_btngeqpass_24_clicked() { bypassclicked(23); }
void FormGeq::on_btngeqpass_25_clicked() { bypassclicked(24); }
void FormGeq::on_btngeqpass_26_clicked() { bypassclicked(25); }
void FormGeq::on_btngeqpass_27_clicked() { bypassclicked(26); }
void FormGeq::on_btngeqpass_28_clicked() { bypassclicked(27); }
void FormGeq::on_btngeqpass_29_clicked() { bypassclicked(28); }
void FormGeq::on_btngeqpass_30_clicked() { bypassclicked(29); }
void FormGeq::on_btngeqpass_31_clicked() { bypassclicked(30); }
// Set-0 keys forward band indexes 0..30; btngeqset0_32 is the set-all key handled above.
void FormGeq::on_btngeqset0_clicked() { setbandzero(0); }
void FormGeq::on_btngeqset0_2_clicked() { setbandzero(1); }
void FormGeq::on_btngeqset0_3_clicked() { setbandzero(2); }
void FormGeq::on_btngeqset0_4_clicked() { setbandzero(3); }
void FormGeq::on_btngeqset0_5_clicked() { setbandzero(4); }
void FormGeq::on_btngeqset0_6_clicked() { setbandzero(5); }
void FormGeq::on_btngeqset0_7_clicked() { setbandzero(6); }
void FormGeq::on_btngeqset0_8_clicked() { setbandzero(7); }
void FormGeq::on_btngeqset0_9_clicked() { setbandzero(8); }
void FormGeq::on_btngeqset0_10_clicked() { setbandzero(9); }
void FormGeq::on_btngeqset0_11_clicked() { setbandzero(10); }
void FormGeq::on_btngeqset0_12_clicked() { setbandzero(11); }
void FormGeq::on_btngeqset0_13_clicked() { setbandzero(12); }
void FormGeq::on_btngeqset0_14_clicked() { setbandzero(13); }
void FormGeq::on_btngeqset0_15_clicked() { setbandzero(14); }
void FormGeq::on_btngeqset0_16_clicked() { setbandzero(15); }
void FormGeq::on_btngeqset0_17_clicked() { setbandzero(16); }
void FormGeq::on_btngeqset0_18_clicked() { setbandzero(17); }
void FormGeq::on_btngeqset0_19_clicked() { setbandzero(18); }
void FormGeq::on_btngeqset0_20_clicked() { setbandzero(19); }
void FormGeq::on_btngeqset0_21_clicked() { setbandzero(20); }
void FormGeq::on_btngeqset0_22_clicked() { setbandzero(21); }
void FormGeq::on_btngeqset0_23_clicked() { setbandzero(22); }
void FormGeq::on_btngeqset0_24_clicked() { setbandzero(23); }
void FormGeq::on_btngeqset0_25_clicked() { setbandzero(24); }
void FormGeq::on_btngeqset0_26_clicked() { setbandzero(25); }
void FormGeq::on_btngeqset0_27_clicked() { setbandzero(26); }
void FormGeq::on_btngeqset0_28_clicked() { setbandzero(27); }
void FormGeq::on_btngeqset0_29_clicked() { setbandzero(28); }
void FormGeq::on_btngeqset0_30_clicked() { setbandzero(29); }
void FormGeq::on_btngeqset0_31_clicked() { setbandzero(30); }
// clang-format on
