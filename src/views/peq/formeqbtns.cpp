/*
 * Edits the seven PEQ bands of one channel: each band row has a type list, a bypass button, a
 * set-0 button, a select button and three slider families (frequency, gain, width), each with an
 * edit and up/down buttons. A user move runs slidermoved, which shows the value, writes it into
 * every linked channel's band in DeviceData, and counts (channel, band) into a band batch held by
 * a DeviceView helper; the send timer ticks that batch, which sends through sendpeqband. refresh
 * fills every control from the store in five guarded steps, and Filling marks those sets so the
 * same slots only show. The strip starts with its own helper and moves its batch onto the page's
 * helper in useview.
 */
#include "views/peq/formeqbtns.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "views/deviceview.h"
#include "views/linkedchannels.h"
#include "views/peq/bandrules.h"

#include "ui_formeqbtns.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

using namespace peqband;

namespace
{
constexpr int kBandPeriod = 5; // ticks between hand-overs
constexpr int kBandBurst = 4;  // changes that hand over at the next tick

// Guards the refresh entry points, which index device->peq and device->phase with the channel,
// against an index outside 0..kChannelCount-1.
bool validchannel(int channel)
{
    return channel >= 0 && channel < kChannelCount;
}

// Band numbers also arrive from the graph's signals, so updateeqbtns, setforuser and
// btnschangegainvalue check them against 0..kBands-1 first.
bool validband(int band)
{
    return band >= 0 && band < Formeqbtns::kBands;
}

// The band batch of a helper and its index there.
int addbandbatch(DeviceView &view)
{
    // Each item is a (channel, band) pair; the callback sends that band of that channel from the
    // DeviceData it is handed.
    SendBatch &added = view.addbatch(
        [](DeviceData &device, int channel, int band) { sendpeqband(device, channel, band); },
        kBandPeriod, kBandBurst);
    // addbatch hands back a reference, not an index, so the index is found by comparing addresses
    // across the helper's batches until the one just added turns up.
    int index = 0;
    while (&view.batch(index) != &added)
        ++index;
    return index;
}

// Marks the strip's own widget sets for their duration.
class Filling
{
public:
    // A counter rather than a flag, so fills may nest: refreshbandtypes' Filling takes m_filling
    // from 0 to 1, showonly is true for its whole scope, and the destructor brings it back to 0
    // even on an early return.
    explicit Filling(int &count) : m_count(count) { ++m_count; }
    ~Filling() { --m_count; }
    Filling(const Filling &) = delete;
    Filling &operator=(const Filling &) = delete;

private:
    // Refers to the strip's own m_filling, so a Filling must not outlive the strip.
    int &m_count;
};
} // namespace

Formeqbtns::Formeqbtns(QWidget *parent) : QWidget(parent), ui(new Ui::Formeqbtns)
{
    ui->setupUi(this);

    // clang-format off
    m_strips = {ui->widgeteq, ui->widgeteq_2, ui->widgeteq_3, ui->widgeteq_4, ui->widgeteq_5, ui->widgeteq_6, ui->widgeteq_7};
    m_selects = {ui->btn1eqbtn, ui->btn1eqbtn_2, ui->btn1eqbtn_3, ui->btn1eqbtn_4, ui->btn1eqbtn_5, ui->btn1eqbtn_6, ui->btn1eqbtn_7};
    m_bypasses = {ui->btneqbypass, ui->btneqbypass_2, ui->btneqbypass_3, ui->btneqbypass_4, ui->btneqbypass_5, ui->btneqbypass_6, ui->btneqbypass_7};
    m_set0s = {ui->btneqset0, ui->btneqset0_2, ui->btneqset0_3, ui->btneqset0_4, ui->btneqset0_5, ui->btneqset0_6, ui->btneqset0_7};
    m_types = {ui->cbxHPFSlope, ui->cbxHPFSlope_2, ui->cbxHPFSlope_3, ui->cbxHPFSlope_4, ui->cbxHPFSlope_5, ui->cbxHPFSlope_6, ui->cbxHPFSlope_7};
    m_sliders[Freq] = {ui->sldreqfreq, ui->sldreqfreq_2, ui->sldreqfreq_3, ui->sldreqfreq_4, ui->sldreqfreq_5, ui->sldreqfreq_6, ui->sldreqfreq_7};
    m_edits[Freq] = {ui->Editeqfreq, ui->Editeqfreq_2, ui->Editeqfreq_3, ui->Editeqfreq_4, ui->Editeqfreq_5, ui->Editeqfreq_6, ui->Editeqfreq_7};
    m_ups[Freq] = {ui->btnupeqfreq, ui->btnupeqfreq_2, ui->btnupeqfreq_3, ui->btnupeqfreq_4, ui->btnupeqfreq_5, ui->btnupeqfreq_6, ui->btnupeqfreq_7};
    m_downs[Freq] = {ui->btndowneqfreq, ui->btndowneqfreq_2, ui->btndowneqfreq_3, ui->btndowneqfreq_4, ui->btndowneqfreq_5, ui->btndowneqfreq_6, ui->btndowneqfreq_7};
    m_sliders[Gain] = {ui->sldreqgain, ui->sldreqgain_2, ui->sldreqgain_3, ui->sldreqgain_4, ui->sldreqgain_5, ui->sldreqgain_6, ui->sldreqgain_7};
    m_edits[Gain] = {ui->Editeqgain, ui->Editeqgain_2, ui->Editeqgain_3, ui->Editeqgain_4, ui->Editeqgain_5, ui->Editeqgain_6, ui->Editeqgain_7};
    m_ups[Gain] = {ui->btnupeqgain, ui->btnupeqgain_2, ui->btnupeqgain_3, ui->btnupeqgain_4, ui->btnupeqgain_5, ui->btnupeqgain_6, ui->btnupeqgain_7};
    m_downs[Gain] = {ui->btndowneqgain, ui->btndowneqgain_2, ui->btndowneqgain_3, ui->btndowneqgain_4, ui->btndowneqgain_5, ui->btndowneqgain_6, ui->btndowneqgain_7};
    m_sliders[Width] = {ui->sldreqq, ui->sldreqq_2, ui->sldreqq_3, ui->sldreqq_4, ui->sldreqq_5, ui->sldreqq_6, ui->sldreqq_7};
    m_edits[Width] = {ui->Editeqq, ui->Editeqq_2, ui->Editeqq_3, ui->Editeqq_4, ui->Editeqq_5, ui->Editeqq_6, ui->Editeqq_7};
    m_ups[Width] = {ui->btnupeqq, ui->btnupeqq_2, ui->btnupeqq_3, ui->btnupeqq_4, ui->btnupeqq_5, ui->btnupeqq_6, ui->btnupeqq_7};
    m_downs[Width] = {ui->btndowneqq, ui->btndowneqq_2, ui->btndowneqq_3, ui->btndowneqq_4, ui->btndowneqq_5, ui->btndowneqq_6, ui->btndowneqq_7};
    // clang-format on
    requirefamily(m_strips);
    requirefamily(m_selects);
    requirefamily(m_bypasses);
    requirefamily(m_set0s);
    requirefamily(m_types);
    // The three slider-family arrays are indexed by Control, and this loop covers Freq, Gain and
    // Width by their index.
    for (int c = 0; c < 3; ++c) {
        requirefamily(m_sliders[size_t(c)]);
        requirefamily(m_edits[size_t(c)]);
        requirefamily(m_ups[size_t(c)]);
        requirefamily(m_downs[size_t(c)]);
    }

    // The form's range stands until the type of a band is known.
    for (int b = 0; b < kBands; ++b) {
        m_sliders[Freq][size_t(b)]->setRange(0, kFreqMax);
        // The gain and width ranges set here are never narrowed by a band's type: setranges
        // changes only the frequency range and resets width to the full 0..kWidthMax.
        m_sliders[Gain][size_t(b)]->setRange(0, kGainMax);
        m_sliders[Width][size_t(b)]->setRange(0, kWidthMax);
    }

    // Standalone, the strip owns its helper and m_view points at it; after useview, m_view points
    // at the page's helper and this one is destroyed.
    m_ownview = std::make_unique<DeviceView>(this, ViewPeq, RefreshPeq, DeviceView::OneChannel);
    m_view = m_ownview.get();
    m_view->setrefresh([this] {
        refresh();
        m_view->applylock();
    });
    // m_batch is the band batch's index in whichever helper m_view currently points at, and
    // timetosend ticks only that batch.
    m_batch = addbandbatch(*m_view);
    m_sendtimer = m_view->startsendtimer(this, &Formeqbtns::timetosend);
}

Formeqbtns::~Formeqbtns()
{
    delete ui;
}

// The order matters: the old batch is handed over while its helper still exists, the new batch is
// added to the page's helper before m_view switches, and only then is the strip's own helper
// destroyed. Calling it again with the same page does nothing.
void Formeqbtns::useview(DeviceView &page)
{
    if (&page == m_view)
        return;
    // What the strip's own batch holds goes out before the batch moves.
    m_view->batch(m_batch).handover();
    m_batch = addbandbatch(page);
    m_view = &page;
    m_ownview.reset();
    // The page's helper keeps the shelf bands' width controls disabled now.
    for (int b = 0; b < kBands; ++b) {
        // Bands whose type turned their width controls off are disabled again through the page's
        // helper, since the helper that held that state has just been destroyed.
        if (m_widthoff[size_t(b)])
            view().keepdisabled(widthcontrols(b), true);
    }
}

// Only the slider and its step buttons; the width edit stays as it is when a shelf-type band turns
// width off.
std::vector<QWidget *> Formeqbtns::widthcontrols(int band) const
{
    const size_t b = size_t(band);
    return {m_sliders[Width][b], m_ups[Width][b], m_downs[Width][b]};
}

// Control-major order, four widgets per band: controlsof({Freq}) gives 28 widgets, the seven
// frequency sliders, edits, up and down buttons band by band.
std::vector<QWidget *> Formeqbtns::controlsof(std::initializer_list<Control> controls) const
{
    std::vector<QWidget *> out;
    for (Control c : controls) {
        for (int b = 0; b < kBands; ++b) {
            const size_t i = size_t(b);
            out.insert(out.end(), {m_sliders[c][i], m_edits[c][i], m_ups[c][i], m_downs[c][i]});
        }
    }
    return out;
}

// If the user picked another channel during an earlier step's wait, that step filled a channel no
// longer current, and its controls are not reported to the helper as shown.
void Formeqbtns::showing(int channel, const std::vector<QWidget *> &controls)
{
    // Only a step that showed the helper's own channel shows its target.
    if (channel == view().current())
        view().shown(controls);
}

// --- Send timer --------------------------------------------------------------

void Formeqbtns::timetosend()
{
    view().tick(m_batch);
}

// Counts against m_channel, the channel refreshbandtypes last loaded, which is also the channel
// the stores in the move handlers wrote to.
void Formeqbtns::count(int band)
{
    view().batch(m_batch).add(m_channel, band);
}

// A redraw flag that is false swallows one redraw and re-arms itself; refreshes set every flag
// true, so a move normally checks the band's select button and asks the graph to redraw that
// band's point.
void Formeqbtns::counted(int band, bool &redrawflag)
{
    count(band);
    if (!redrawflag) {
        redrawflag = true;
        return;
    }
    updateeqbtns(band);
    emit peqredraw(band);
}

// True while any Filling lives or while the helper is refilling; the null check covers a call
// before m_view is set.
bool Formeqbtns::showonly() const
{
    return m_filling > 0 || (m_view && m_view->refilling());
}

// --- Refresh -----------------------------------------------------------------

void Formeqbtns::refresh()
{
    // Each step shows the helper's channel as it is when the step runs: a
    // channel chosen during the gains step's wait is the one the later steps
    // show (that choice refills the strip by itself meanwhile).
    refreshbandtypes(view().current());
    // Types go first so each band's frequency range comes from its type before refreshbandfreqs
    // puts the stored frequency in; otherwise the form's wider range would be in place when the
    // value is set.
    refreshbandfreqs(view().current());
    refreshbandgains(view().current());
    refreshbandwidths(view().current());
    refreshbandbypass(view().current());
    // Standalone the strip is the whole view.
    if (m_ownview)
        view().shown();
}

// Out-of-range channels are ignored; otherwise the channel is made current on the helper before
// the five steps run.
void Formeqbtns::refresh(int channel)
{
    if (!validchannel(channel))
        return;
    view().makecurrent(channel);
    refresh();
}

void Formeqbtns::refreshbandtypes(int channel)
{
    if (!validchannel(channel))
        return;
    // A band still pending goes out to the channel it was changed on.
    view().batch(m_batch).handover();
    // The hold lasts until this function returns; the handover above must come before makecurrent
    // so pending bands still go out for their old channel.
    const RefreshHold hold(RefreshPeq);
    view().makecurrent(channel);
    // From here on every store and count in the move handlers uses this channel.
    m_channel = channel;
    emit peqredrawallbtns();
    const DeviceData *device = DeviceView::device();
    if (!device)
        return;
    // Clearing typedone lets refreshbandtype run setranges for a band whose list index does not
    // change, so no typechosen fires for it; when the index does change, typechosen runs during
    // the fill, sets typedone, and refreshbandtype then returns early.
    for (BandFlags &f : m_flags)
        f.typedone = f.typearmed = f.freqarmed = f.widtharmed = false;
    {
        const Filling filling(m_filling);
        for (int b = 0; b < kBands; ++b)
            refreshbandtype(b, bandtype(device->peq[size_t(channel)][size_t(b)].type));
    }
    // Every band takes the user's next move, whatever its type.
    for (BandFlags &f : m_flags)
        f.typedone = f.typearmed = f.freqarmed = f.widtharmed = true;
    // The type lists and select buttons are reported together as this step's shown controls.
    std::vector<QWidget *> shown(m_types.begin(), m_types.end());
    shown.insert(shown.end(), m_selects.begin(), m_selects.end());
    showing(channel, shown);
}

// With typedone already set by typechosen during setCurrentIndex, the ranges are in place and this
// returns; otherwise it marks the band done and sets ranges itself.
void Formeqbtns::refreshbandtype(int band, int type)
{
    BandFlags &f = m_flags[size_t(band)];
    // A type without an item leaves the list with none.
    m_types[size_t(band)]->setCurrentIndex(typerule(type) ? type : -1);
    if (f.typedone)
        return;
    f.typedone = true;
    f.typearmed = true;
    if (!typerule(type))
        return; // ranges and enables stay as they were
    setranges(band, type);
}

void Formeqbtns::refreshbandfreqs(int channel)
{
    const DeviceData *device = DeviceView::device();
    if (!validchannel(channel) || !device)
        return;
    const RefreshHold hold(RefreshPeq);
    {
        const Filling filling(m_filling);
        for (int b = 0; b < kBands; ++b) {
            QSlider *slider = m_sliders[Freq][size_t(b)];
            slider->setValue(device->peq[size_t(channel)][size_t(b)].freq);
            // The text is built from the slider's value, not the stored one, so a stored frequency
            // outside the band's range shows clamped, as the slider does.
            m_edits[Freq][size_t(b)]->setText(freqtext(slider->value()));
        }
    }
    for (BandFlags &f : m_flags)
        f.freqredraw = true;
    showing(channel, controlsof({Freq}));
}

void Formeqbtns::refreshbandgains(int channel)
{
    const DeviceData *device = DeviceView::device();
    if (!validchannel(channel) || !device)
        return;
    const RefreshHold hold(RefreshPeq);
    {
        const Filling filling(m_filling);
        for (int b = 0; b < kBands; ++b) {
            QSlider *slider = m_sliders[Gain][size_t(b)];
            slider->setValue(device->peq[size_t(channel)][size_t(b)].gain);
            m_edits[Gain][size_t(b)]->setText(gaintext(slider->value()));
        }
    }
    for (BandFlags &f : m_flags)
        f.gainredraw = true;
    // The set-0 buttons are reported with the gain controls since they act on gain.
    std::vector<QWidget *> shown = controlsof({Gain});
    shown.insert(shown.end(), m_set0s.begin(), m_set0s.end());
    showing(channel, shown);
    // The user's edits in this wait are stored and counted; their sends
    // wait for the guard to fall. The controls the later steps fill still
    // show what they showed before and take no edit meanwhile.
    waitms(kGainSettleMs);
}

void Formeqbtns::refreshbandwidths(int channel)
{
    const DeviceData *device = DeviceView::device();
    if (!validchannel(channel) || !device)
        return;
    const RefreshHold hold(RefreshPeq);
    {
        const Filling filling(m_filling);
        for (int b = 0; b < kBands; ++b) {
            const PeqBand &band = device->peq[size_t(channel)][size_t(b)];
            const int type = bandtype(band.type);
            QSlider *slider = m_sliders[Width][size_t(b)];
            QLineEdit *edit = m_edits[Width][size_t(b)];
            // For a phase-type band the width row shows the channel's phase value for that band
            // instead of its q byte.
            if (type == kPhaseType) {
                const int phase = device->phase[size_t(channel)][size_t(b)];
                slider->setValue(phase);
                edit->setText(phasetext(phase));
            } else {
                slider->setValue(band.q);
                edit->setText(widthtext(slider->value(), type));
            }
        }
    }
    for (BandFlags &f : m_flags)
        f.widthredraw = true;
    showing(channel, controlsof({Width}));
}

void Formeqbtns::refreshbandbypass(int channel)
{
    const DeviceData *device = DeviceView::device();
    if (!validchannel(channel) || !device)
        return;
    const RefreshHold hold(RefreshPeq);
    {
        const Filling filling(m_filling);
        // Setting the checked state clicks nothing.
        for (int b = 0; b < kBands; ++b)
            m_bypasses[size_t(b)]->setChecked(device->peq[size_t(channel)][size_t(b)].type &
                                              kBypassBit);
    }
    showing(channel, std::vector<QWidget *>(m_bypasses.begin(), m_bypasses.end()));
}

// --- Ranges and enabled states -----------------------------------------------

void Formeqbtns::setranges(int band, int type)
{
    const TypeRule *rule = typerule(type);
    if (!rule)
        return;
    BandFlags &f = m_flags[size_t(band)];
    // A value the new range moves is shown, not stored.
    f.freqarmed = false;
    // If the new range clamps the slider, valueChanged runs freqmoved, which sees freqarmed false,
    // re-arms it and returns without storing or counting.
    m_sliders[Freq][size_t(band)]->setRange(rule->freqmin, rule->freqmax);
    f.freqarmed = true;
    f.widtharmed = false;
    // The width range is always the full 0..kWidthMax; only its enabled state depends on the type,
    // through settypeenables.
    m_sliders[Width][size_t(band)]->setRange(0, kWidthMax);
    f.widtharmed = true;
}

void Formeqbtns::settypeenables(int band, int type)
{
    const TypeRule *rule = typerule(type);
    if (!rule)
        return;
    const bool off = !rule->widthenabled;
    // Acts only on a change, so repeated refreshes of the same type do not stack keepdisabled
    // calls; m_widthoff is what useview replays on the page's helper.
    if (off == m_widthoff[size_t(band)])
        return;
    m_widthoff[size_t(band)] = off;
    // Enabled again only as far as the lock, the busy state and the target
    // allow: the helper decides.
    view().keepdisabled(widthcontrols(band), off);
}

// --- Band controls -----------------------------------------------------------

void Formeqbtns::typechosen(int band, int index)
{
    const TypeRule *rule = typerule(index);
    if (!rule)
        return; // no item: a type the list does not offer
    updateeqbtns(band);
    BandFlags &f = m_flags[size_t(band)];
    f.typedone = true;
    // Taken once, before anything is stored, so that the default slider sets below are judged by
    // the same answer.
    const bool user = !showonly();
    DeviceData *device = DeviceView::device();
    if (user && device) {
        // Each linked channel keeps its own bypass bit.
        for (int c : linkgroup(*device, m_channel))
            device->setpeqtype(c, band, index);
    }
    setranges(band, index);
    settypeenables(band, index);
    showvalue(Width, band);
    // During a fill, or when the band is not armed, only ranges, enables and the width text
    // change; no default values are written.
    if (!f.typearmed || !user) {
        f.typearmed = true; // a refresh: ranges and enables, no defaults
        return;
    }
    // Each of these sets runs the slider's move handler, which stores and counts the value for
    // every linked channel; a value equal to the slider's current one runs nothing.
    m_sliders[Gain][size_t(band)]->setValue(rule->gain);
    m_sliders[Width][size_t(band)]->setValue(rule->width);
    m_sliders[Freq][size_t(band)]->setValue(rule->freq);
    // The new type goes out even when the defaults moved no slider.
    if (device)
        count(band);
}

void Formeqbtns::bypassclicked(int band)
{
    DeviceData *device = DeviceView::device();
    // The click toggled what the button showed: only a button that shows the
    // channel's own state takes it.
    if (!device || showonly() || !view().takesedit(m_bypasses[size_t(band)]))
        return;
    // The click has already toggled the button, so its checked state is the new bypass state.
    const bool on = m_bypasses[size_t(band)]->isChecked();
    // Each linked channel keeps its own type.
    for (int c : linkgroup(*device, m_channel))
        device->setpeqbypass(c, band, on);
    count(band);
    updateeqbtns(band);
    emit peqredrawbypass();
}

void Formeqbtns::slidermoved(Control control, int band, int value)
{
    switch (control) {
    case Freq:
        freqmoved(band, value);
        break;
    case Gain:
        gainmoved(band, value);
        break;
    case Width:
        widthmoved(band, value);
        break;
    }
}

// Always formats the slider's present value, so the text matches what a range clamp left on the
// slider.
void Formeqbtns::showvalue(Control control, int band)
{
    const int value = m_sliders[control][size_t(band)]->value();
    QLineEdit *edit = m_edits[control][size_t(band)];
    switch (control) {
    case Freq:
        edit->setText(freqtext(value));
        break;
    case Gain:
        edit->setText(gaintext(value));
        break;
    case Width: {
        // The width text follows the stored type of m_channel's band: phase text for a phase band,
        // otherwise width text for that type.
        const int type = showntype(band);
        edit->setText(type == kPhaseType ? phasetext(value) : widthtext(value, type));
        break;
    }
    }
}

int Formeqbtns::showntype(int band) const
{
    const DeviceData *device = DeviceView::device();
    // Without a device the type is taken as 0.
    return device ? bandtype(device->peq[size_t(m_channel)][size_t(band)].type) : 0;
}

void Formeqbtns::freqmoved(int band, int value)
{
    showvalue(Freq, band);
    // During a fill or refill the text is updated but nothing is stored or counted.
    if (showonly())
        return;
    BandFlags &f = m_flags[size_t(band)];
    if (!f.freqarmed) {
        f.freqarmed = true;
        return;
    }
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    for (int c : linkgroup(*device, m_channel))
        device->peq[size_t(c)][size_t(band)].freq = value;
    counted(band, f.freqredraw);
}

// Gain has no armed flag because its range never changes after construction, so no range clamp can
// reach this handler.
void Formeqbtns::gainmoved(int band, int value)
{
    showvalue(Gain, band);
    if (showonly())
        return;
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    for (int c : linkgroup(*device, m_channel))
        device->peq[size_t(c)][size_t(band)].gain = value;
    counted(band, m_flags[size_t(band)].gainredraw);
}

void Formeqbtns::widthmoved(int band, int value)
{
    showvalue(Width, band);
    if (showonly())
        return;
    BandFlags &f = m_flags[size_t(band)];
    if (!f.widtharmed) {
        f.widtharmed = true;
        return;
    }
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    // A phase band's width controls edit its phase value.
    const bool phase = showntype(band) == kPhaseType;
    for (int c : linkgroup(*device, m_channel)) {
        if (phase)
            device->phase[size_t(c)][size_t(band)] = value;
        else
            device->peq[size_t(c)][size_t(band)].q = std::uint8_t(value);
    }
    counted(band, f.widthredraw);
}

// Used by the step buttons, the edits, the set-0 buttons and the graph's drags; all of them go
// through the slider, so its move handler does the storing.
void Formeqbtns::setforuser(Control control, int band, int value)
{
    // Refused while busy and while the slider still shows another target.
    if (!validband(band) || !view().takesedit(m_sliders[control][size_t(band)]))
        return;
    // The slider's range clamps the value; an unchanged value runs nothing.
    m_sliders[control][size_t(band)]->setValue(value);
}

void Formeqbtns::stepped(Control control, int band, int step)
{
    // At the range ends the step is clamped away: a slider at its minimum stepped by -1 stays put
    // and no handler runs.
    setforuser(control, band, m_sliders[control][size_t(band)]->value() + step);
}

void Formeqbtns::edited(Control control, int band)
{
    // Only Return or Enter applies: a focus leaving the edit keeps the text.
    QLineEdit *edit = m_edits[control][size_t(band)];
    if (!edit->hasFocus())
        return;
    const QString text = edit->text();
    switch (control) {
    case Freq:
        // freqfromtext gives an index the slider then clamps to the band's range.
        setforuser(Freq, band, freqfromtext(text));
        break;
    case Gain:
        setforuser(Gain, band, gainfromtext(text));
        break;
    case Width:
        setforuser(Width, band, widthfromtext(text));
        break;
    }
}

void Formeqbtns::keyPressEvent(QKeyEvent *event)
{
    // Only Up and Down are handled; any other key returns without calling the base handler.
    const int step = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (step == 0)
        return;
    for (int b = 0; b < kBands; ++b) {
        for (Control c : {Freq, Gain, Width}) {
            // The first focused edit found takes the step, searching bands in order and Freq,
            // Gain, Width within a band.
            if (m_edits[c][size_t(b)]->hasFocus()) {
                stepped(c, b, step);
                return;
            }
        }
    }
}

void Formeqbtns::selectclicked(int band)
{
    // Checks that band's select button alone and asks the graph to redraw its point; nothing is
    // stored.
    updateeqbtns(band);
    emit peqredraw(band);
}

void Formeqbtns::set0clicked(int band)
{
    // kGainZero is the slider value for 0 dB; it goes through setforuser, so a busy or stale
    // slider ignores the click.
    setforuser(Gain, band, kGainZero);
}

void Formeqbtns::updateeqbtns(int btnnum)
{
    if (!validband(btnnum))
        return;
    // Exactly one select button ends up checked; an invalid band number leaves all of them as they
    // were.
    for (int b = 0; b < kBands; ++b)
        m_selects[size_t(b)]->setChecked(b == btnnum);
}

void Formeqbtns::btnschanged(int btn)
{
    // The graph reports a newly active band; only the select buttons follow, nothing is stored.
    updateeqbtns(btn);
}

void Formeqbtns::btnschangegainvalue(int btnnum, int freqvalue, int gainvalue)
{
    if (!validband(btnnum))
        return;
    // Frequency is set before gain, and each set is checked by takesedit on its own slider, so one
    // may apply while the other is refused.
    setforuser(Freq, btnnum, freqvalue);
    // The graph sends a vertical position, which gainfromheight turns into a gain slider value.
    setforuser(Gain, btnnum, gainfromheight(gainvalue));
}

// --- Slots connected by name: one-line forwarders ----------------------------

// clang-format off
void Formeqbtns::on_cbxHPFSlope_currentIndexChanged(int index) { typechosen(0, index); }
void Formeqbtns::on_cbxHPFSlope_2_currentIndexChanged(int index) { typechosen(1, index); }
void Formeqbtns::on_cbxHPFSlope_3_currentIndexChanged(int index) { typechosen(2, index); }
void Formeqbtns::on_cbxHPFSlope_4_currentIndexChanged(int index) { typechosen(3, index); }
void Formeqbtns::on_cbxHPFSlope_5_currentIndexChanged(int index) { typechosen(4, index); }
void Formeqbtns::on_cbxHPFSlope_6_currentIndexChanged(int index) { typechosen(5, index); }
void Formeqbtns::on_cbxHPFSlope_7_currentIndexChanged(int index) { typechosen(6, index); }
// Clicked slots carry no checked argument; bypassclicked reads the button's state itself.
void Formeqbtns::on_btneqbypass_clicked() { bypassclicked(0); }
void Formeqbtns::on_btneqbypass_2_clicked() { bypassclicked(1); }
void Formeqbtns::on_btneqbypass_3_clicked() { bypassclicked(2); }
void Formeqbtns::on_btneqbypass_4_clicked() { bypassclicked(3); }
void Formeqbtns::on_btneqbypass_5_clicked() { bypassclicked(4); }
void Formeqbtns::on_btneqbypass_6_clicked() { bypassclicked(5); }
void Formeqbtns::on_btneqbypass_7_clicked() { bypassclicked(6); }
// The unsuffixed widget is band 0 and the suffixes _2 to _7 are bands 1 to 6, the same in every
// family below.
void Formeqbtns::on_sldreqfreq_valueChanged(int value) { slidermoved(Freq, 0, value); }
void Formeqbtns::on_sldreqfreq_2_valueChanged(int value) { slidermoved(Freq, 1, value); }
void Formeqbtns::on_sldreqfreq_3_valueChanged(int value) { slidermoved(Freq, 2, value); }
void Formeqbtns::on_sldreqfreq_4_valueChanged(int value) { slidermoved(Freq, 3, value); }
void Formeqbtns::on_sldreqfreq_5_valueChanged(int value) { slidermoved(Freq, 4, value); }
void Formeqbtns::on_sldreqfreq_6_valueChanged(int value) { slidermoved(Freq, 5, value); }
void Formeqbtns::on_sldreqfreq_7_valueChanged(int value) { slidermoved(Freq, 6, value); }
void Formeqbtns::on_sldreqgain_valueChanged(int value) { slidermoved(Gain, 0, value); }
void Formeqbtns::on_sldreqgain_2_valueChanged(int value) { slidermoved(Gain, 1, value); }
void Formeqbtns::on_sldreqgain_3_valueChanged(int value) { slidermoved(Gain, 2, value); }
void Formeqbtns::on_sldreqgain_4_valueChanged(int value) { slidermoved(Gain, 3, value); }
void Formeqbtns::on_sldreqgain_5_valueChanged(int value) { slidermoved(Gain, 4, value); }
void Formeqbtns::on_sldreqgain_6_valueChanged(int value) { slidermoved(Gain, 5, value); }
void Formeqbtns::on_sldreqgain_7_valueChanged(int value) { slidermoved(Gain, 6, value); }
void Formeqbtns::on_sldreqq_valueChanged(int value) { slidermoved(Width, 0, value); }
void Formeqbtns::on_sldreqq_2_valueChanged(int value) { slidermoved(Width, 1, value); }
void Formeqbtns::on_sldreqq_3_valueChanged(int value) { slidermoved(Width, 2, value); }
void Formeqbtns::on_sldreqq_4_valueChanged(int value) { slidermoved(Width, 3, value); }
void Formeqbtns::on_sldreqq_5_valueChanged(int value) { slidermoved(Width, 4, value); }
void Formeqbtns::on_sldreqq_6_valueChanged(int value) { slidermoved(Width, 5, value); }
void Formeqbtns::on_sldreqq_7_valueChanged(int value) { slidermoved(Width, 6, value); }
// Each family's up button steps by +1 and its down button by -1 through stepped.
void Formeqbtns::on_btnupeqfreq_clicked() { stepped(Freq, 0, 1); }
void Formeqbtns::on_btndowneqfreq_clicked() { stepped(Freq, 0, -1); }
void Formeqbtns::on_btnupeqfreq_2_clicked() { stepped(Freq, 1, 1); }
void Formeqbtns::on_btndowneqfreq_2_clicked() { stepped(Freq, 1, -1); }
void Formeqbtns::on_btnupeqfreq_3_clicked() { stepped(Freq, 2, 1); }
void Formeqbtns::on_btndowneqfreq_3_clicked() { stepped(Freq, 2, -1); }
void Formeqbtns::on_btnupeqfreq_4_clicked() { stepped(Freq, 3, 1); }
void Formeqbtns::on_btndowneqfreq_4_clicked() { stepped(Freq, 3, -1); }
void Formeqbtns::on_btnupeqfreq_5_clicked() { stepped(Freq, 4, 1); }
void Formeqbtns::on_btndowneqfreq_5_clicked() { stepped(Freq, 4, -1); }
void Formeqbtns::on_btnupeqfreq_6_clicked() { stepped(Freq, 5, 1); }
void Formeqbtns::on_btndowneqfreq_6_clicked() { stepped(Freq, 5, -1); }
void Formeqbtns::on_btnupeqfreq_7_clicked() { stepped(Freq, 6, 1); }
void Formeqbtns::on_btndowneqfreq_7_clicked() { stepped(Freq, 6, -1); }
void Formeqbtns::on_btnupeqgain_clicked() { stepped(Gain, 0, 1); }
void Formeqbtns::on_btndowneqgain_clicked() { stepped(Gain, 0, -1); }
void Formeqbtns::on_btnupeqgain_2_clicked() { stepped(Gain, 1, 1); }
void Formeqbtns::on_btndowneqgain_2_clicked() { stepped(Gain, 1, -1); }
void Formeqbtns::on_btnupeqgain_3_clicked() { stepped(Gain, 2, 1); }
void Formeqbtns::on_btndowneqgain_3_clicked() { stepped(Gain, 2, -1); }
void Formeqbtns::on_btnupeqgain_4_clicked() { stepped(Gain, 3, 1); }
void Formeqbtns::on_btndowneqgain_4_clicked() { stepped(Gain, 3, -1); }
void Formeqbtns::on_btnupeqgain_5_clicked() { stepped(Gain, 4, 1); }
void Formeqbtns::on_btndowneqgain_5_clicked() { stepped(Gain, 4, -1); }
void Formeqbtns::on_btnupeqgain_6_clicked() { stepped(Gain, 5, 1); }
void Formeqbtns::on_btndowneqgain_6_clicked() { stepped(Gain, 5, -1); }
void Formeqbtns::on_btnupeqgain_7_clicked() { stepped(Gain, 6, 1); }
void Formeqbtns::on_btndowneqgain_7_clicked() { stepped(Gain, 6, -1); }
void Formeqbtns::on_btnupeqq_clicked() { stepped(Width, 0, 1); }
void Formeqbtns::on_btndowneqq_clicked() { stepped(Width, 0, -1); }
void Formeqbtns::on_btnupeqq_2_clicked() { stepped(Width, 1, 1); }
void Formeqbtns::on_btndowneqq_2_clicked() { stepped(Width, 1, -1); }
void Formeqbtns::on_btnupeqq_3_clicked() { stepped(Width, 2, 1); }
void Formeqbtns::on_btndowneqq_3_clicked() { stepped(Width, 2, -1); }
void Formeqbtns::on_btnupeqq_4_clicked() { stepped(Width, 3, 1); }
void Formeqbtns::on_btndowneqq_4_clicked() { stepped(Width, 3, -1); }
void Formeqbtns::on_btnupeqq_5_clicked() { stepped(Width, 4, 1); }
void Formeqbtns::on_btndowneqq_5_clicked() { stepped(Width, 4, -1); }
void Formeqbtns::on_btnupeqq_6_clicked() { stepped(Width, 5, 1); }
void Formeqbtns::on_btndowneqq_6_clicked() { stepped(Width, 5, -1); }
void Formeqbtns::on_btnupeqq_7_clicked() { stepped(Width, 6, 1); }
void Formeqbtns::on_btndowneqq_7_clicked() { stepped(Width, 6, -1); }
// Select buttons only move the checked mark and the graph's point highlight.
void Formeqbtns::on_btn1eqbtn_clicked() { selectclicked(0); }
void Formeqbtns::on_btn1eqbtn_2_clicked() { selectclicked(1); }
void Formeqbtns::on_btn1eqbtn_3_clicked() { selectclicked(2); }
void Formeqbtns::on_btn1eqbtn_4_clicked() { selectclicked(3); }
void Formeqbtns::on_btn1eqbtn_5_clicked() { selectclicked(4); }
void Formeqbtns::on_btn1eqbtn_6_clicked() { selectclicked(5); }
void Formeqbtns::on_btn1eqbtn_7_clicked() { selectclicked(6); }
void Formeqbtns::on_btneqset0_clicked() { set0clicked(0); }
void Formeqbtns::on_btneqset0_2_clicked() { set0clicked(1); }
void Formeqbtns::on_btneqset0_3_clicked() { set0clicked(2); }
void Formeqbtns::on_btneqset0_4_clicked() { set0clicked(3); }
void Formeqbtns::on_btneqset0_5_clicked() { set0clicked(4); }
void Formeqbtns::on_btneqset0_6_clicked() { set0clicked(5); }
void Formeqbtns::on_btneqset0_7_clicked() { set0clicked(6); }
// Edits apply only while focused, which editingFinished from Return or Enter satisfies and a focus
// loss does not.
void Formeqbtns::on_Editeqfreq_editingFinished() { edited(Freq, 0); }
void Formeqbtns::on_Editeqgain_editingFinished() { edited(Gain, 0); }
void Formeqbtns::on_Editeqq_editingFinished() { edited(Width, 0); }
void Formeqbtns::on_Editeqfreq_2_editingFinished() { edited(Freq, 1); }
void Formeqbtns::on_Editeqgain_2_editingFinished() { edited(Gain, 1); }
void Formeqbtns::on_Editeqq_2_editingFinished() { edited(Width, 1); }
void Formeqbtns::on_Editeqfreq_3_editingFinished() { edited(Freq, 2); }
void Formeqbtns::on_Editeqgain_3_editingFinished() { edited(Gain, 2); }
void Formeqbtns::on_Editeqq_3_editingFinished() { edited(Width, 2); }
void Formeqbtns::on_Editeqfreq_4_editingFinished() { edited(Freq, 3); }
void Formeqbtns::on_Editeqgain_4_editingFinished() { edited(Gain, 3); }
void Formeqbtns::on_Editeqq_4_editingFinished() { edited(Width, 3); }
void Formeqbtns::on_Editeqfreq_5_editingFinished() { edited(Freq, 4); }
void Formeqbtns::on_Editeqgain_5_editingFinished() { edited(Gain, 4); }
void Formeqbtns::on_Editeqq_5_editingFinished() { edited(Width, 4); }
void Formeqbtns::on_Editeqfreq_6_editingFinished() { edited(Freq, 5); }
void Formeqbtns::on_Editeqgain_6_editingFinished() { edited(Gain, 5); }
void Formeqbtns::on_Editeqq_6_editingFinished() { edited(Width, 5); }
void Formeqbtns::on_Editeqfreq_7_editingFinished() { edited(Freq, 6); }
void Formeqbtns::on_Editeqgain_7_editingFinished() { edited(Gain, 6); }
void Formeqbtns::on_Editeqq_7_editingFinished() { edited(Width, 6); }
// clang-format on
