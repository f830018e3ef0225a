/*
 * Builds the delay page and connects its twelve channel strips, each with a slider, edit, on/off
 * switch, step buttons and a select button. Each family of widgets goes into an array indexed by
 * channel: inputs first (0..3), then outputs. Sliders belong to m_delays (a LinkedSliders), which
 * calls back showdelay to update the edit, the application state and the signal, and storedelay to
 * write the device record. Typed text, step buttons, arrow keys and other pages all reach a
 * channel through m_delays, so linked channels follow. A refresh reads the lock, the model and
 * then the device values in that order; updatenewdata fills the controls inside a refill guard.
 */
#include "views/gaindelay/formdelay.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/lockstate.h"
#include "device/models.h"
#include "device/serializers.h"
#include "views/gaindelay/delayunits.h"

#include "ui_formdelay.h"

#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

namespace
{
// Switch flag that means the channel's delay is off. Only this exact value shows a switch as
// checked; every other value reads as on.
constexpr std::uint8_t kDelayOff = 0x80;
// Settle time handed to the refill guard after the sliders are refilled.
constexpr int kRefillSettleMs = 200;

// Joins the record's two bytes into the raw delay. For example, high 186 and low 3 give 186 * 256
// + 3 = 47619, the maximum.
int rawdelay(const DelayRecord &record)
{
    return (record.high << 8) | record.low;
}

using StepSlot = void (FormDelay::*)();
} // namespace

// m_view is declared before m_delays, so it is fully built when m_delays receives it. Keep that
// member order.
FormDelay::FormDelay(QWidget *parent)
    : QDialog(parent), ui(new Ui::FormDelay), m_view(this, ViewDelay, RefreshDelay),
      m_delays(
          m_view, [this](int channel, int value) { showdelay(channel, value); },
          [this](int channel, int value) { storedelay(channel, value); })
{
    // Must run before the arrays below are filled, because they read the widget pointers it
    // creates.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    // Array position is the channel index used everywhere on the page: positions 0..3 are the
    // input strips (unitof relies on this), 4..11 the outputs.
    m_strips = {ui->widgetdelay1, ui->widgetdelay2,  ui->widgetdelay3,  ui->widgetdelay4,
                ui->widgetdelay5, ui->widgetdelay6,  ui->widgetdelay7,  ui->widgetdelay8,
                ui->widgetdelay9, ui->widgetdelay10, ui->widgetdelay11, ui->widgetdelay12};
    m_selects = {ui->delay_btnina,  ui->delay_btninb,  ui->delay_btninc,  ui->delay_btnind,
                 ui->delay_btnout1, ui->delay_btnout2, ui->delay_btnout3, ui->delay_btnout4,
                 ui->delay_btnout5, ui->delay_btnout6, ui->delay_btnout7, ui->delay_btnout8};
    m_switches = {ui->delayswitch1,  ui->delayswitch2,  ui->delayoswitch3, ui->delayswitch4,
                  ui->delayswitch01, ui->delayswitch02, ui->delayswitch03, ui->delayswitch04,
                  ui->delayswitch05, ui->delayswitch06, ui->delayswitch07, ui->delayswitch08};
    m_sliders = {ui->sldrdelaymi,   ui->sldrdelaymi_2,  ui->sldrdelaymi_3,  ui->sldrdelaymi_4,
                 ui->sldrdelaymi_5, ui->sldrdelaymi_6,  ui->sldrdelaymi_7,  ui->sldrdelaymi_8,
                 ui->sldrdelaymi_9, ui->sldrdelaymi_10, ui->sldrdelaymi_11, ui->sldrdelaymi_12};
    m_edits = {ui->Editdelaymi,   ui->Editdelaymi_2,  ui->Editdelaymi_3,  ui->Editdelaymi_4,
               ui->Editdelaymi_5, ui->Editdelaymi_6,  ui->Editdelaymi_7,  ui->Editdelaymi_8,
               ui->Editdelaymi_9, ui->Editdelaymi_10, ui->Editdelaymi_11, ui->Editdelaymi_12};
    m_ups = {ui->btndelaymiup,   ui->btndelaymiup_2,  ui->btndelaymiup_3,  ui->btndelaymiup_4,
             ui->btndelaymiup_5, ui->btndelaymiup_6,  ui->btndelaymiup_7,  ui->btndelaymiup_8,
             ui->btndelaymiup_9, ui->btndelaymiup_10, ui->btndelaymiup_11, ui->btndelaymiup_12};
    m_downs = {ui->btndelaymidown,    ui->btndelaymidown_2,  ui->btndelaymidown_3,
               ui->btndelaymidown_4,  ui->btndelaymidown_5,  ui->btndelaymidown_6,
               ui->btndelaymidown_7,  ui->btndelaymidown_8,  ui->btndelaymidown_9,
               ui->btndelaymidown_10, ui->btndelaymidown_11, ui->btndelaymidown_12};
    requirefamily(m_strips);
    requirefamily(m_selects);
    requirefamily(m_switches);
    requirefamily(m_sliders);
    requirefamily(m_edits);
    requirefamily(m_ups);
    requirefamily(m_downs);

    // The range must be set before the sliders go to m_delays. QSlider clamps setValue into it, so
    // no slider ever holds a value outside 0..47619.
    for (QSlider *slider : m_sliders)
        slider->setRange(0, kDelayMax);
    m_delays.setsliders(m_sliders);
    m_view.setselects(m_selects);
    // On each batch the channel's delay is sent with senddelay; the third argument is unused here.
    m_view.addbatch([](DeviceData &device, int channel, int) { senddelay(device, channel); });

    // The step buttons reach their slots, which are methods of the page.
    static const std::array<StepSlot, 12> upslots = {
        &FormDelay::onbtndelaymichecked,   &FormDelay::onbtndelaymichecked2,
        &FormDelay::onbtndelaymichecked3,  &FormDelay::onbtndelaymichecked4,
        &FormDelay::onbtndelaymichecked5,  &FormDelay::onbtndelaymichecked6,
        &FormDelay::onbtndelaymichecked7,  &FormDelay::onbtndelaymichecked8,
        &FormDelay::onbtndelaymichecked9,  &FormDelay::onbtndelaymichecked10,
        &FormDelay::onbtndelaymichecked11, &FormDelay::onbtndelaymichecked12};
    static const std::array<StepSlot, 12> downslots = {
        &FormDelay::onbtndelaymidown,   &FormDelay::onbtndelaymidown2,
        &FormDelay::onbtndelaymidown3,  &FormDelay::onbtndelaymidown4,
        &FormDelay::onbtndelaymidown5,  &FormDelay::onbtndelaymidown6,
        &FormDelay::onbtndelaymidown7,  &FormDelay::onbtndelaymidown8,
        &FormDelay::onbtndelaymidown9,  &FormDelay::onbtndelaymidown10,
        &FormDelay::onbtndelaymidown11, &FormDelay::onbtndelaymidown12};
    // The step buttons have no by-name slots, so each is connected explicitly to the slot at its
    // channel's position in the two tables.
    for (size_t c = 0; c < size_t(kChannelCount); ++c) {
        connect(m_ups[c], &QPushButton::clicked, this, upslots[c]);
        connect(m_downs[c], &QPushButton::clicked, this, downslots[c]);
    }

    // The timer drives timetosend, which only ticks the view; the tick's result is not used on
    // this page.
    m_sendtimer = m_view.startsendtimer(this, &FormDelay::timetosend);

    // Hidden until updatedelaylock decides, from the lock state, whether it covers the page.
    ui->widgetdelaylockback->hide();
    m_view.addoverlay(ui->widgetdelaylockback);
    // Any refresh the view requests reruns the full update with the current GUI type.
    m_view.setrefresh([this] { updatedelayview(DeviceView::guitype()); });
}

FormDelay::~FormDelay() = default;

// --- Timer, refill, layout, lock ---------------------------------------------

void FormDelay::timetosend()
{
    m_view.tick();
}

void FormDelay::updatenewdata()
{
    // With no device, the controls keep whatever they showed.
    const DeviceData *device = DeviceView::device();
    if (!device)
        return;
    // The slider slots update the edits, the display values and the
    // overview, but store, count and copy nothing.
    const DeviceView::Refill refill = m_view.refill();
    // A checked switch means the delay is off, that is, the flag equals kDelayOff.
    for (size_t c = 0; c < size_t(kChannelCount); ++c)
        m_switches[c]->setChecked(device->delays[c].switchflag == kDelayOff);
    // setValue emits valueChanged only when the value really changes. A slider already at the
    // stored value leaves its edit text as it was.
    for (size_t c = 0; c < size_t(kChannelCount); ++c)
        m_sliders[c]->setValue(rawdelay(device->delays[c]));
    refill.settle(kRefillSettleMs);
}

void FormDelay::updatedelayview(int guitype)
{
    // The lock is applied before the model lookup, so the overlay is correct even for an unknown
    // GUI type.
    updatedelaylock();
    const ModelInfo *model = modelbyguitype(guitype);
    // An unknown GUI type leaves both the values and the visible strips as they were.
    if (!model)
        return;
    updatenewdata();
    // Unlike the gain page, the switches are passed too, so their visibility follows the model's
    // channels.
    DeviceView::showchannels(*model, m_strips, m_selects, m_switches);
}

void FormDelay::updatedelaylock()
{
    ui->widgetdelaylockback->setVisible(editslocked(DeviceView::device()));
    // The overlay covers the whole page: nothing beneath takes input, the
    // keyboard included.
    m_view.applylock();
}

void FormDelay::updatedelay()
{
    m_view.openatrequest();
}

// value is a raw delay (0..47619 steps of 0.021 ms), not milliseconds.
void FormDelay::messgeformpeq(int cur, int value)
{
    // As from the channel's own controls: linked channels follow.
    m_delays.setfor(cur, value);
}

// The base handler is never called. Every key is swallowed, and each Up or Down moves the focused
// channel by one raw step (0.021 ms).
void FormDelay::keyPressEvent(QKeyEvent *event)
{
    // Up and Down in a focused edit step its channel; no other key does
    // anything here (Escape does not close the page).
    for (int channel = 0; channel < kChannelCount; ++channel) {
        QLineEdit *edit = m_edits[size_t(channel)];
        if (!edit->hasFocus() || !edit->isEnabled())
            continue;
        if (event->key() == Qt::Key_Up)
            m_delays.step(channel, 1);
        else if (event->key() == Qt::Key_Down)
            m_delays.step(channel, -1);
    }
}

// --- Channel controls --------------------------------------------------------

int FormDelay::unitof(int channel) const
{
    // comboBox_3 sets the unit for the input channels and comboBox_4 for the outputs. The index is
    // taken as a DelayUnit.
    return (isinput(channel) ? ui->comboBox_3 : ui->comboBox_4)->currentIndex();
}

void FormDelay::showdelay(int channel, int value)
{
    // An index outside the three units (for example -1 from an empty combo) gives a null text. The
    // edit then keeps its old text, but the state and the signal still update.
    const QString text = delaytext(value, unitof(channel));
    if (!text.isNull())
        m_edits[size_t(channel)]->setText(text);
    if (AppState *state = appstate())
        state->delayms[size_t(channel)] = delayvalues(value).ms;
    emit updatedelayvalues(channel);
}

void FormDelay::storedelay(int channel, int value)
{
    if (DeviceData *device = DeviceView::device()) {
        DelayRecord &record = device->delays[size_t(channel)];
        // Splits the raw delay back into the record's bytes. For 47619: low = 47619 & 0xFF = 3,
        // high = 47619 >> 8 = 186.
        record.low = std::uint8_t(value & 0xFF);
        record.high = value >> 8;
    }
}

void FormDelay::delayedited(int channel)
{
    // Only Return or Enter applies a typed value; leaving the edit does not.
    QLineEdit *edit = m_edits[size_t(channel)];
    // editingFinished also fires when focus moves away. The edit has no focus by then, so that
    // case returns here.
    if (!edit->hasFocus())
        return;
    const int unit = unitof(channel);
    // The result is not clamped. It may be negative or above the maximum, for example from "1200"
    // in milliseconds.
    const int raw = delayfromtext(edit->text(), unit);
    QSlider *slider = m_sliders[size_t(channel)];
    // Values at or below the maximum, negatives included, go to setfor as they are.
    if (raw <= kDelayMax) {
        const int before = slider->value();
        m_delays.setfor(channel, raw);
        // A negative number with the slider already at 0 changes nothing;
        // show the value that stands rather than the typed text.
        if (slider->value() == before && raw < 0) {
            // For example, with the slider at 0 and "-5" typed, the edit is reset to the text of
            // raw 0 in the current unit.
            const QString text = delaytext(before, unit);
            if (!text.isNull())
                edit->setText(text);
        }
        return;
    }
    // Anything above the maximum becomes the maximum. The edit text is set by hand because a
    // slider already at 47619 emits no change and would leave the typed text showing.
    m_delays.setfor(channel, kDelayMax);
    const QString limit = delaylimittext(unit);
    if (!limit.isNull())
        edit->setText(limit);
}

void FormDelay::switchclicked(int channel)
{
    DeviceData *device = DeviceView::device();
    // The click toggled what the switch showed: only a switch that shows
    // the channel's own state takes it.
    if (!device || !m_view.takesedit(m_switches[size_t(channel)]))
        return;
    // The channel is made current before its switch value is applied.
    m_view.makecurrent(channel);
    const bool off = m_switches[size_t(channel)]->isChecked();
    // Writes kDelayOff or 0 as the channel's flag through applydelayswitch.
    applydelayswitch(*device, channel, off ? kDelayOff : 0);
    // setChecked does not emit clicked, so mirroring the linked switches does not re-enter this
    // handler.
    for (int c : linkgroup(*device, channel))
        m_switches[size_t(c)]->setChecked(off);
}

void FormDelay::unitchanged(bool inputs, int unit)
{
    // Inputs are channels 0..kInputCount-1 and outputs kInputCount..kChannelCount-1. Only edit
    // texts change: no store, no state, no signal.
    const int first = inputs ? 0 : kInputCount;
    const int last = inputs ? kInputCount : kChannelCount;
    for (int channel = first; channel < last; ++channel) {
        const QString text = delaytext(m_sliders[size_t(channel)]->value(), unit);
        if (!text.isNull())
            m_edits[size_t(channel)]->setText(text);
    }
}

// --- Slots: one-line forwarders ----------------------------------------------

// clang-format off
void FormDelay::onbtndelaymichecked() { m_delays.step(0, 1); }
// Each step slot moves its channel by one raw unit through m_delays; the sign gives the direction.
void FormDelay::onbtndelaymidown() { m_delays.step(0, -1); }
void FormDelay::onbtndelaymichecked2() { m_delays.step(1, 1); }
void FormDelay::onbtndelaymidown2() { m_delays.step(1, -1); }
void FormDelay::onbtndelaymichecked3() { m_delays.step(2, 1); }
void FormDelay::onbtndelaymidown3() { m_delays.step(2, -1); }
void FormDelay::onbtndelaymichecked4() { m_delays.step(3, 1); }
void FormDelay::onbtndelaymidown4() { m_delays.step(3, -1); }
void FormDelay::onbtndelaymichecked5() { m_delays.step(4, 1); }
void FormDelay::onbtndelaymidown5() { m_delays.step(4, -1); }
void FormDelay::onbtndelaymichecked6() { m_delays.step(5, 1); }
void FormDelay::onbtndelaymidown6() { m_delays.step(5, -1); }
void FormDelay::onbtndelaymichecked7() { m_delays.step(6, 1); }
void FormDelay::onbtndelaymidown7() { m_delays.step(6, -1); }
void FormDelay::onbtndelaymichecked8() { m_delays.step(7, 1); }
void FormDelay::onbtndelaymidown8() { m_delays.step(7, -1); }
void FormDelay::onbtndelaymichecked9() { m_delays.step(8, 1); }
void FormDelay::onbtndelaymidown9() { m_delays.step(8, -1); }
void FormDelay::onbtndelaymichecked10() { m_delays.step(9, 1); }
void FormDelay::onbtndelaymidown10() { m_delays.step(9, -1); }
void FormDelay::onbtndelaymichecked11() { m_delays.step(10, 1); }
void FormDelay::onbtndelaymidown11() { m_delays.step(10, -1); }
void FormDelay::onbtndelaymichecked12() { m_delays.step(11, 1); }
void FormDelay::onbtndelaymidown12() { m_delays.step(11, -1); }
// Edits forward to delayedited with their channel index.
void FormDelay::on_Editdelaymi_editingFinished() { delayedited(0); }
void FormDelay::on_Editdelaymi_2_editingFinished() { delayedited(1); }
void FormDelay::on_Editdelaymi_3_editingFinished() { delayedited(2); }
void FormDelay::on_Editdelaymi_4_editingFinished() { delayedited(3); }
void FormDelay::on_Editdelaymi_5_editingFinished() { delayedited(4); }
void FormDelay::on_Editdelaymi_6_editingFinished() { delayedited(5); }
void FormDelay::on_Editdelaymi_7_editingFinished() { delayedited(6); }
void FormDelay::on_Editdelaymi_8_editingFinished() { delayedited(7); }
void FormDelay::on_Editdelaymi_9_editingFinished() { delayedited(8); }
void FormDelay::on_Editdelaymi_10_editingFinished() { delayedited(9); }
void FormDelay::on_Editdelaymi_11_editingFinished() { delayedited(10); }
void FormDelay::on_Editdelaymi_12_editingFinished() { delayedited(11); }
// Slider changes go to m_delays.changed, which calls back showdelay and storedelay.
void FormDelay::on_sldrdelaymi_valueChanged(int value) { m_delays.changed(0, value); }
void FormDelay::on_sldrdelaymi_2_valueChanged(int value) { m_delays.changed(1, value); }
void FormDelay::on_sldrdelaymi_3_valueChanged(int value) { m_delays.changed(2, value); }
void FormDelay::on_sldrdelaymi_4_valueChanged(int value) { m_delays.changed(3, value); }
void FormDelay::on_sldrdelaymi_5_valueChanged(int value) { m_delays.changed(4, value); }
void FormDelay::on_sldrdelaymi_6_valueChanged(int value) { m_delays.changed(5, value); }
void FormDelay::on_sldrdelaymi_7_valueChanged(int value) { m_delays.changed(6, value); }
void FormDelay::on_sldrdelaymi_8_valueChanged(int value) { m_delays.changed(7, value); }
void FormDelay::on_sldrdelaymi_9_valueChanged(int value) { m_delays.changed(8, value); }
void FormDelay::on_sldrdelaymi_10_valueChanged(int value) { m_delays.changed(9, value); }
void FormDelay::on_sldrdelaymi_11_valueChanged(int value) { m_delays.changed(10, value); }
void FormDelay::on_sldrdelaymi_12_valueChanged(int value) { m_delays.changed(11, value); }
void FormDelay::on_delayswitch1_clicked() { switchclicked(0); }
void FormDelay::on_delayswitch2_clicked() { switchclicked(1); }
void FormDelay::on_delayoswitch3_clicked() { switchclicked(2); }
void FormDelay::on_delayswitch4_clicked() { switchclicked(3); }
void FormDelay::on_delayswitch01_clicked() { switchclicked(4); }
// Slot 03 is listed before 02, matching the declaration order; each slot still maps to its own
// channel (6 and 5).
void FormDelay::on_delayswitch03_clicked() { switchclicked(6); }
void FormDelay::on_delayswitch02_clicked() { switchclicked(5); }
void FormDelay::on_delayswitch04_clicked() { switchclicked(7); }
void FormDelay::on_delayswitch05_clicked() { switchclicked(8); }
void FormDelay::on_delayswitch06_clicked() { switchclicked(9); }
void FormDelay::on_delayswitch07_clicked() { switchclicked(10); }
void FormDelay::on_delayswitch08_clicked() { switchclicked(11); }
// The combo index is passed on as the unit for the whole input or output group.
void FormDelay::on_comboBox_3_currentIndexChanged(int index) { unitchanged(true, index); }
void FormDelay::on_comboBox_4_currentIndexChanged(int index) { unitchanged(false, index); }
// clang-format on
