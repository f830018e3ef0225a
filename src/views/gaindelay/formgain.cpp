/*
 * Builds the gain page for twelve channels: a slider holding the raw gain 0..520 (400 is 0 dB), a
 * dB spin box, step and reset buttons, a mute button with two skins, and a level meter. Sliders
 * belong to m_gains, which calls back showgain for the spin box, the application state and the
 * signal, and storegain for the device record. Spin boxes, step and reset buttons and other pages
 * reach a channel through m_gains, so linked channels follow. A second timer polls levels;
 * readlight turns the hex reply into the height of a cover over each meter. Mutes skip m_gains and
 * go straight to applymute, after which every skin is redrawn from the store.
 */
#include "views/gaindelay/formgain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/lockstate.h"
#include "device/models.h"
#include "device/serializers.h"
#include "protocol/hextext.h"

#include "ui_formgain.h"

#include <QDoubleSpinBox>
#include <QIcon>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace
{
// Raw 0..520 shows as -40.0..+12.0 dB in steps of 0.1 dB; raw 400 is 0.0 dB.
constexpr int kGainMax = 520;
constexpr int kGainZero = 400;
// Base period of the level-meter poll, passed through scaledms.
constexpr int kMeterPeriodMs = 100;
// Pause handed to applymute with each mute change.
constexpr int kMutePauseMs = 50;
constexpr int kRefillSettleMs = 200;

// Style sheets for the mute buttons. The first shows a muted channel, the second an unmuted one.
const QString kMutedSkin = QStringLiteral("background-image:url(:/gain/skin/gain-mute.png);");
const QString kUnmutedSkin = QStringLiteral("background-image:url(:/gain/skin/gain-mute-a.png);");

// Gain in dB as shown: raw / 10 - 40, rounded to single precision twice.
float displaygain(int raw)
{
    // Raw 401: 40.1 rounded to float is 40.0999985, so the result is 0.0999985, not the float
    // nearest 0.1. Changing the rounding changes the shown and stored values.
    const float tenth = float(raw / 10.0);
    return float(double(tenth) - 40.0);
}
} // namespace

// m_view is declared before m_gains, so it is built when m_gains receives it.
FormGain::FormGain(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormGain), m_view(this, ViewGain, RefreshGain),
      m_gains(
          m_view, [this](int channel, int value) { showgain(channel, value); },
          [this](int channel, int value) { storegain(channel, value); })
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    m_strips = {ui->widgetgain1, ui->widgetgain2,  ui->widgetgain3,  ui->widgetgain4,
                ui->widgetgain5, ui->widgetgain6,  ui->widgetgain7,  ui->widgetgain8,
                ui->widgetgain9, ui->widgetgain10, ui->widgetgain11, ui->widgetgain12};
    // Positions 0..3 are inputs A..D and 4..11 outputs 1..8. The same index is used in every
    // array.
    m_selects = {ui->btnina,  ui->btninb,  ui->btninc,  ui->btnind,  ui->btnout1, ui->btnout2,
                 ui->btnout3, ui->btnout4, ui->btnout5, ui->btnout6, ui->btnout7, ui->btnout8};
    m_sliders = {ui->vlSliderGain,   ui->vlSliderGain_2,  ui->vlSliderGain_3,  ui->vlSliderGain_4,
                 ui->vlSliderGain_5, ui->vlSliderGain_6,  ui->vlSliderGain_7,  ui->vlSliderGain_8,
                 ui->vlSliderGain_9, ui->vlSliderGain_10, ui->vlSliderGain_11, ui->vlSliderGain_12};
    m_spins = {ui->lineEdit,   ui->lineEdit_2,  ui->lineEdit_3,  ui->lineEdit_4,
               ui->lineEdit_5, ui->lineEdit_6,  ui->lineEdit_7,  ui->lineEdit_8,
               ui->lineEdit_9, ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12};
    m_mutes = {ui->btngainm,   ui->btngainm_2,  ui->btngainm_3,  ui->btngainm_4,
               ui->btngainm_5, ui->btngainm_6,  ui->btngainm_7,  ui->btngainm_8,
               ui->btngainm_9, ui->btngainm_10, ui->btngainm_11, ui->btngainm_12};
    m_lights = {ui->widgetlights,   ui->widgetlights_2,  ui->widgetlights_3,  ui->widgetlights_4,
                ui->widgetlights_5, ui->widgetlights_6,  ui->widgetlights_7,  ui->widgetlights_8,
                ui->widgetlights_9, ui->widgetlights_10, ui->widgetlights_11, ui->widgetlights_12};
    requirefamily(m_strips);
    requirefamily(m_selects);
    requirefamily(m_sliders);
    requirefamily(m_spins);
    requirefamily(m_mutes);
    requirefamily(m_lights);

    // QSlider clamps setValue into this range, so the stored gain stays within 0..520.
    for (QSlider *slider : m_sliders)
        slider->setRange(0, kGainMax);
    m_gains.setsliders(m_sliders);
    m_view.setselects(m_selects);
    // On each batch the channel's gain and mute are sent together.
    m_view.addbatch([](DeviceData &device, int channel, int) { sendgainmute(device, channel); });
    m_sendtimer = m_view.startsendtimer(this, &FormGain::timetosend);

    ui->widgetgainlockback->hide();
    m_view.addoverlay(ui->widgetgainlockback);
    m_view.setrefresh([this] { updategainview(DeviceView::guitype()); });
    // The lights are covers over the meters. They start shown, which means fully covered, until
    // readings arrive.
    for (QWidget *light : m_lights)
        light->show();

    // A separate timer owned by the page polls the levels, independent of the send timer.
    m_metertimer = new QTimer(this);
    connect(m_metertimer, &QTimer::timeout, this, &FormGain::timetosendlight);
    m_metertimer->start(scaledms(kMeterPeriodMs));
}

FormGain::~FormGain() = default;

// --- Send timer and meters ---------------------------------------------------

void FormGain::timetosend()
{
    // The next meter poll comes a full period after a hand-over.
    if (m_view.tick())
        m_metertimer->start(scaledms(kMeterPeriodMs));
}

void FormGain::timetosendlight()
{
    const AppState *state = appstate();
    DeviceData *device = DeviceView::device();
    // A read request goes out only while a device is online and meter polling is on.
    if (device && device->online && state->meterpolling)
        sendreadlight(*device);
}

// Reads two hex characters per channel: channel c takes characters 2c and 2c+1, so "FF" gives
// level 255. A pair that yields no byte, such as one beyond the text's end, gives level 0.
void FormGain::readlight(const QString &strdata)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const QByteArray bytes = hextobytes(strdata.mid(2 * channel, 2));
        setlightlevel(channel, bytes.isEmpty() ? 0 : std::uint8_t(bytes.at(0)));
    }
}

// Cover height in pixels: 85 - 1.42 * level, truncated. Level 0 gives 85 (nothing lit) and level
// 30 gives 42. From level 60 up the height is 0 or below, so the whole meter is lit.
int FormGain::lightcoverheight(int level)
{
    if (level == 0)
        return 85;
    return int(std::trunc(85.0 - 1.42 * level));
}

void FormGain::setlightlevel(int channel, int level)
{
    // The cover hides the unlit top of the meter; a height of 0 or less
    // leaves the whole meter lit.
    const int height = lightcoverheight(level);
    QWidget *cover = m_lights[size_t(channel)];
    // The cover keeps a fixed x, y and width; only its height follows the level, never below 0.
    cover->setGeometry(38, 30, 19, std::max(height, 0));
    cover->setVisible(height > 0);
}

// --- Refill, layout, lock ----------------------------------------------------

void FormGain::updatenewdata()
{
    const DeviceData *device = DeviceView::device();
    if (!device)
        return;
    // The slider slots update the spin boxes, the display gains and the
    // overview, but store, count and copy nothing.
    const DeviceView::Refill refill = m_view.refill();
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_sliders[size_t(channel)]->setValue(device->gains[size_t(channel)].gain);
    // The skins are redrawn from the store after the values, and the mute signal is sent after
    // that.
    refreshmuteimages();
    emit upmetubtns();
    refill.settle(kRefillSettleMs);
}

void FormGain::updategainview(int guitype)
{
    // The lock is applied before the model lookup, so it holds even for an unknown GUI type.
    updategainlock();
    const ModelInfo *model = modelbyguitype(guitype);
    if (!model)
        return;
    updatenewdata();
    // Strips of channels the model lacks are hidden in place; nothing moves.
    DeviceView::showchannels(*model, m_strips, m_selects);
}

void FormGain::updategainlock()
{
    const DeviceData *device = DeviceView::device();
    // With no device, or one that is offline, the page counts as unlocked and the overlay is
    // hidden.
    const LockState lock = (device && device->online) ? lockstateof(*device) : LockState::Unlocked;
    // The mute buttons stay usable unless the lock covers mutes too.
    const bool partial = lock == LockState::ChangeOnly || lock == LockState::ChangeAndView;
    const bool full = lock == LockState::ChangeAndMute;
    QWidget *overlay = ui->widgetgainlockback;
    // The partial overlay is 535 pixels high and the full one 700, so only the full lock covers
    // the mute row. Geometry changes only while the overlay is shown.
    if (partial)
        overlay->setGeometry(0, 0, 1014, 535);
    else if (full)
        overlay->setGeometry(0, 0, 1014, 700);
    overlay->setVisible(partial || full);
    m_view.applylock();
}

void FormGain::updategain()
{
    // Mute skins are redrawn after the view opens, from the current store.
    m_view.openatrequest();
    refreshmuteimages();
}

void FormGain::refreshmuteimages()
{
    const DeviceData *device = DeviceView::device();
    if (!device)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_mutes[size_t(channel)]->setStyleSheet(device->ismuted(channel) ? kMutedSkin
                                                                         : kUnmutedSkin);
}

// --- Channel controls --------------------------------------------------------

void FormGain::showgain(int channel, int value)
{
    // The spin box gets the float dB widened to double, and the state keeps the same float.
    const float db = displaygain(value);
    m_spins[size_t(channel)]->setValue(double(db));
    if (AppState *state = appstate())
        state->gaindb[size_t(channel)] = db;
    emit updategainvalues(channel);
}

void FormGain::storegain(int channel, int value)
{
    // Without a device the value shows but is not stored.
    if (DeviceData *device = DeviceView::device())
        device->gains[size_t(channel)].gain = value;
}

void FormGain::gainedited(int channel)
{
    // Tenths are truncated toward zero, then offset and clamped. 3.57 dB gives 35 and raw 435;
    // -2.55 dB gives -25 and raw 375; -50 dB gives -100, clamped to 0. This runs on every
    // editingFinished, focus loss included.
    const double tenths = std::trunc(m_spins[size_t(channel)]->value() * 10.0);
    const int raw = int(std::clamp(kGainZero + tenths, 0.0, double(kGainMax)));
    m_gains.setfor(channel, raw);
}

void FormGain::mutetoggled(int channel)
{
    DeviceData *device = DeviceView::device();
    if (!device || !m_view.takesedit(m_mutes[size_t(channel)]))
        return;
    m_view.makecurrent(channel);
    // The new mute is the inverse of the stored one: 0 becomes 1, and any nonzero value becomes 0.
    const std::uint8_t mute = device->gains[size_t(channel)].mute == 0 ? 1 : 0;
    // The clicked button's skin changes at once, before applymute and its pause.
    m_mutes[size_t(channel)]->setStyleSheet(mute ? kMutedSkin : kUnmutedSkin);
    applymute(*device, channel, mute, kMutePauseMs);
    // Linked channels changed with it; the pause may have made another
    // device current: the skins show what the current store holds.
    refreshmuteimages();
    emit upmetubtns();
}

// value is a raw gain in 0..520, not dB.
void FormGain::messgeformpeq(int cur, int value)
{
    // As from the channel's own controls: linked channels follow.
    m_gains.setfor(cur, value);
}

// --- Slots connected by name: one-line forwarders ----------------------------

// clang-format off
void FormGain::on_vlSliderGain_valueChanged(int value) { m_gains.changed(0, value); }
// Slider changes go to m_gains.changed, which calls back showgain and storegain.
void FormGain::on_vlSliderGain_2_valueChanged(int value) { m_gains.changed(1, value); }
void FormGain::on_vlSliderGain_3_valueChanged(int value) { m_gains.changed(2, value); }
void FormGain::on_vlSliderGain_4_valueChanged(int value) { m_gains.changed(3, value); }
void FormGain::on_vlSliderGain_5_valueChanged(int value) { m_gains.changed(4, value); }
void FormGain::on_vlSliderGain_6_valueChanged(int value) { m_gains.changed(5, value); }
void FormGain::on_vlSliderGain_7_valueChanged(int value) { m_gains.changed(6, value); }
void FormGain::on_vlSliderGain_8_valueChanged(int value) { m_gains.changed(7, value); }
void FormGain::on_vlSliderGain_9_valueChanged(int value) { m_gains.changed(8, value); }
void FormGain::on_vlSliderGain_10_valueChanged(int value) { m_gains.changed(9, value); }
void FormGain::on_vlSliderGain_11_valueChanged(int value) { m_gains.changed(10, value); }
void FormGain::on_vlSliderGain_12_valueChanged(int value) { m_gains.changed(11, value); }
// Each step slot moves its channel by one raw unit (0.1 dB); the sign gives the direction.
void FormGain::on_btnup_clicked() { m_gains.step(0, 1); }
void FormGain::on_btndown_clicked() { m_gains.step(0, -1); }
void FormGain::on_btnup_2_clicked() { m_gains.step(1, 1); }
void FormGain::on_btndown_2_clicked() { m_gains.step(1, -1); }
void FormGain::on_btnup_3_clicked() { m_gains.step(2, 1); }
void FormGain::on_btndown_3_clicked() { m_gains.step(2, -1); }
void FormGain::on_btnup_4_clicked() { m_gains.step(3, 1); }
void FormGain::on_btndown_4_clicked() { m_gains.step(3, -1); }
void FormGain::on_btnup_5_clicked() { m_gains.step(4, 1); }
void FormGain::on_btndown_5_clicked() { m_gains.step(4, -1); }
void FormGain::on_btnup_6_clicked() { m_gains.step(5, 1); }
void FormGain::on_btndown_6_clicked() { m_gains.step(5, -1); }
void FormGain::on_btnup_7_clicked() { m_gains.step(6, 1); }
void FormGain::on_btndown_7_clicked() { m_gains.step(6, -1); }
void FormGain::on_btnup_8_clicked() { m_gains.step(7, 1); }
void FormGain::on_btndown_8_clicked() { m_gains.step(7, -1); }
void FormGain::on_btnup_9_clicked() { m_gains.step(8, 1); }
void FormGain::on_btndown_9_clicked() { m_gains.step(8, -1); }
void FormGain::on_btnup_10_clicked() { m_gains.step(9, 1); }
void FormGain::on_btndown_10_clicked() { m_gains.step(9, -1); }
void FormGain::on_btnup_11_clicked() { m_gains.step(10, 1); }
void FormGain::on_btndown_11_clicked() { m_gains.step(10, -1); }
void FormGain::on_btnup_12_clicked() { m_gains.step(11, 1); }
void FormGain::on_btndown_12_clicked() { m_gains.step(11, -1); }
// Each mute button toggles its own channel through mutetoggled.
void FormGain::on_btngainm_clicked() { mutetoggled(0); }
void FormGain::on_btngainm_2_clicked() { mutetoggled(1); }
void FormGain::on_btngainm_3_clicked() { mutetoggled(2); }
void FormGain::on_btngainm_4_clicked() { mutetoggled(3); }
void FormGain::on_btngainm_5_clicked() { mutetoggled(4); }
void FormGain::on_btngainm_6_clicked() { mutetoggled(5); }
void FormGain::on_btngainm_7_clicked() { mutetoggled(6); }
void FormGain::on_btngainm_8_clicked() { mutetoggled(7); }
void FormGain::on_btngainm_9_clicked() { mutetoggled(8); }
void FormGain::on_btngainm_10_clicked() { mutetoggled(9); }
void FormGain::on_btngainm_11_clicked() { mutetoggled(10); }
void FormGain::on_btngainm_12_clicked() { mutetoggled(11); }
// Each spin box applies its dB value to its channel on editingFinished.
void FormGain::on_lineEdit_editingFinished() { gainedited(0); }
void FormGain::on_lineEdit_2_editingFinished() { gainedited(1); }
void FormGain::on_lineEdit_3_editingFinished() { gainedited(2); }
void FormGain::on_lineEdit_4_editingFinished() { gainedited(3); }
void FormGain::on_lineEdit_5_editingFinished() { gainedited(4); }
void FormGain::on_lineEdit_6_editingFinished() { gainedited(5); }
void FormGain::on_lineEdit_7_editingFinished() { gainedited(6); }
void FormGain::on_lineEdit_8_editingFinished() { gainedited(7); }
void FormGain::on_lineEdit_9_editingFinished() { gainedited(8); }
void FormGain::on_lineEdit_10_editingFinished() { gainedited(9); }
void FormGain::on_lineEdit_11_editingFinished() { gainedited(10); }
void FormGain::on_lineEdit_12_editingFinished() { gainedited(11); }
// The reset buttons set their channel to 0 dB. Their names run 0, 1, 3..12 and map to channels
// 0..11 in that order.
void FormGain::on_Bttton0_clicked() { m_gains.setfor(0, kGainZero); }
void FormGain::on_Button1_clicked() { m_gains.setfor(1, kGainZero); }
void FormGain::on_Button3_clicked() { m_gains.setfor(2, kGainZero); }
void FormGain::on_Button4_clicked() { m_gains.setfor(3, kGainZero); }
void FormGain::on_Button5_clicked() { m_gains.setfor(4, kGainZero); }
void FormGain::on_Button6_clicked() { m_gains.setfor(5, kGainZero); }
void FormGain::on_Button7_clicked() { m_gains.setfor(6, kGainZero); }
void FormGain::on_Button8_clicked() { m_gains.setfor(7, kGainZero); }
void FormGain::on_Button9_clicked() { m_gains.setfor(8, kGainZero); }
void FormGain::on_Button10_clicked() { m_gains.setfor(9, kGainZero); }
void FormGain::on_Button11_clicked() { m_gains.setfor(10, kGainZero); }
void FormGain::on_Button12_clicked() { m_gains.setfor(11, kGainZero); }
// clang-format on
