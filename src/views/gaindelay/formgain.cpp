#include "views/gaindelay/formgain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/serializers.h"
#include "protocol/hextext.h"

#include "ui_formgain.h"

#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>

#include <cmath>

namespace
{
constexpr int kGainMax = 520;
constexpr int kGainZero = 400;
constexpr int kSendPeriodMs = 50;
constexpr int kMeterPeriodMs = 100;
constexpr int kMutePauseMs = 50;

const QString kMutedSkin = QStringLiteral("background-image:url(:/gain/skin/gain-mute.png);");
const QString kUnmutedSkin = QStringLiteral("background-image:url(:/gain/skin/gain-mute-a.png);");

DeviceData *current()
{
    AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

// Gain in dB as shown: raw / 10 - 40, rounded to single precision twice.
float displaygain(int raw)
{
    const float tenth = float(raw / 10.0);
    return float(double(tenth) - 40.0);
}

template <typename T, size_t N> void checkfamily(const std::array<T *, N> &family)
{
    for (T *w : family)
        Q_ASSERT(w);
    Q_UNUSED(family);
}
} // namespace

FormGain::FormGain(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormGain), m_view(this),
      m_batch(this, [](DeviceData &device, int channel) { sendgainmute(device, channel); })
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    m_strips = {ui->widgetgain1, ui->widgetgain2,  ui->widgetgain3,  ui->widgetgain4,
                ui->widgetgain5, ui->widgetgain6,  ui->widgetgain7,  ui->widgetgain8,
                ui->widgetgain9, ui->widgetgain10, ui->widgetgain11, ui->widgetgain12};
    m_selects = {ui->btnina,  ui->btninb,  ui->btninc,  ui->btnind,  ui->btnout1, ui->btnout2,
                 ui->btnout3, ui->btnout4, ui->btnout5, ui->btnout6, ui->btnout7, ui->btnout8};
    m_sliders = {ui->vlSliderGain,   ui->vlSliderGain_2,  ui->vlSliderGain_3,  ui->vlSliderGain_4,
                 ui->vlSliderGain_5, ui->vlSliderGain_6,  ui->vlSliderGain_7,  ui->vlSliderGain_8,
                 ui->vlSliderGain_9, ui->vlSliderGain_10, ui->vlSliderGain_11, ui->vlSliderGain_12};
    m_ups = {ui->btnup,   ui->btnup_2, ui->btnup_3, ui->btnup_4,  ui->btnup_5,  ui->btnup_6,
             ui->btnup_7, ui->btnup_8, ui->btnup_9, ui->btnup_10, ui->btnup_11, ui->btnup_12};
    m_downs = {ui->btndown,   ui->btndown_2,  ui->btndown_3,  ui->btndown_4,
               ui->btndown_5, ui->btndown_6,  ui->btndown_7,  ui->btndown_8,
               ui->btndown_9, ui->btndown_10, ui->btndown_11, ui->btndown_12};
    m_spins = {ui->lineEdit,   ui->lineEdit_2,  ui->lineEdit_3,  ui->lineEdit_4,
               ui->lineEdit_5, ui->lineEdit_6,  ui->lineEdit_7,  ui->lineEdit_8,
               ui->lineEdit_9, ui->lineEdit_10, ui->lineEdit_11, ui->lineEdit_12};
    m_zeros = {ui->Bttton0, ui->Button1, ui->Button3, ui->Button4,  ui->Button5,  ui->Button6,
               ui->Button7, ui->Button8, ui->Button9, ui->Button10, ui->Button11, ui->Button12};
    m_mutes = {ui->btngainm,   ui->btngainm_2,  ui->btngainm_3,  ui->btngainm_4,
               ui->btngainm_5, ui->btngainm_6,  ui->btngainm_7,  ui->btngainm_8,
               ui->btngainm_9, ui->btngainm_10, ui->btngainm_11, ui->btngainm_12};
    m_lights = {ui->widgetlights,   ui->widgetlights_2,  ui->widgetlights_3,  ui->widgetlights_4,
                ui->widgetlights_5, ui->widgetlights_6,  ui->widgetlights_7,  ui->widgetlights_8,
                ui->widgetlights_9, ui->widgetlights_10, ui->widgetlights_11, ui->widgetlights_12};
    checkfamily(m_strips);
    checkfamily(m_selects);
    checkfamily(m_sliders);
    checkfamily(m_ups);
    checkfamily(m_downs);
    checkfamily(m_spins);
    checkfamily(m_zeros);
    checkfamily(m_mutes);
    checkfamily(m_lights);

    for (QSlider *slider : m_sliders)
        slider->setRange(0, kGainMax);

    m_sendtimer = new QTimer(this);
    connect(m_sendtimer, &QTimer::timeout, this, &FormGain::timetosend);
    m_sendtimer->start(kSendPeriodMs);

    ui->widgetgainlockback->hide();
    m_view.addoverlay(ui->widgetgainlockback);
    m_view.setrefresh([this] { updategainview(guitypeof(appstate()->curmodel)); });
    for (QWidget *light : m_lights)
        light->show();

    m_metertimer = new QTimer(this);
    connect(m_metertimer, &QTimer::timeout, this, &FormGain::timetosendlight);
    m_metertimer->start(kMeterPeriodMs);
}

FormGain::~FormGain() = default;

// --- Send timer and meters ---------------------------------------------------

void FormGain::timetosend()
{
    if (m_batch.tick())
        handover();
}

void FormGain::handover()
{
    // The next meter poll comes a full period after the hand-over.
    m_metertimer->stop();
    m_batch.handover();
    m_metertimer->start(kMeterPeriodMs);
}

void FormGain::timetosendlight()
{
    const AppState *state = appstate();
    DeviceData *device = current();
    if (device && device->online && state->meterpolling)
        sendreadlight(*device);
}

void FormGain::readlight(const QString &strdata)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const QByteArray bytes = hextobytes(strdata.mid(2 * channel, 2));
        setlightlevel(channel, bytes.isEmpty() ? 0 : std::uint8_t(bytes.at(0)));
    }
}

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
    cover->setGeometry(38, 30, 19, std::max(height, 0));
    cover->setVisible(height > 0);
}

// --- Refill, layout, lock ----------------------------------------------------

void FormGain::updatenewdata()
{
    const DeviceData *device = current();
    if (!device)
        return;
    const RefreshHold guard(RefreshGain);
    // A refill shows the store: the slider slots update the spin boxes, the
    // display gains and the overview, but store, count and copy nothing.
    ++m_refilling;
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_sliders[size_t(channel)]->setValue(device->gains[size_t(channel)].gain);
    --m_refilling;
    refreshmuteimages();
    emit upmetubtns();
    waitms(200);
}

void FormGain::updategainview(int guitype)
{
    updategainlock();
    const ModelInfo *model = modelbyguitype(guitype);
    if (!model)
        return;
    updatenewdata();
    // Strips of channels the model lacks are hidden in place; nothing moves.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        const bool present = model->present[size_t(channel)];
        m_strips[size_t(channel)]->setVisible(present);
        m_selects[size_t(channel)]->setVisible(present);
    }
}

void FormGain::updategainlock()
{
    const DeviceData *device = current();
    const int lock = (device && device->online) ? device->lockstate : 0;
    const bool partial = lock == 1 || lock == 2; // the mute buttons stay usable
    const bool full = lock == 3;
    QWidget *overlay = ui->widgetgainlockback;
    if (partial)
        overlay->setGeometry(0, 0, 1014, 535);
    else if (full)
        overlay->setGeometry(0, 0, 1014, 700);
    overlay->setVisible(partial || full);
    // What the overlay covers takes no input, from the keyboard either.
    m_view.applylock();
}

void FormGain::updategain()
{
    m_batch.handover();
    const AppState *state = appstate();
    if (!state)
        return;
    m_current = state->gainrequest - 1;
    if (m_current >= 0 && m_current < kChannelCount)
        m_selects[size_t(m_current)]->setChecked(true);
    refreshmuteimages();
}

void FormGain::messgeformpeq(int cur, int value)
{
    if (cur < 0 || cur >= kChannelCount || !DeviceView::editable())
        return;
    setgainfor(cur, value);
}

void FormGain::refreshmuteimages()
{
    const DeviceData *device = current();
    if (!device)
        return;
    for (int channel = 0; channel < kChannelCount; ++channel)
        m_mutes[size_t(channel)]->setStyleSheet(device->ismuted(channel) ? kMutedSkin
                                                                         : kUnmutedSkin);
}

void FormGain::closeEvent(QCloseEvent *event)
{
    if (AppState *state = appstate()) {
        if (QMdiSubWindow *w = state->subwindows[ViewGain])
            w->hide();
        if (state->maximise) {
            if (QMdiSubWindow *w = state->subwindows[ViewMain])
                w->setWindowState(Qt::WindowMaximized);
        }
    }
    event->ignore();
}

// --- Channel controls --------------------------------------------------------

void FormGain::makecurrent(int channel)
{
    m_current = channel;
    QPushButton *select = m_selects[size_t(channel)];
    if (!select->isChecked())
        select->setChecked(true);
}

void FormGain::showgain(int channel, int value)
{
    const float db = displaygain(value);
    m_spins[size_t(channel)]->setValue(double(db));
    if (AppState *state = appstate())
        state->gaindb[size_t(channel)] = db;
    DeviceData *device = current();
    if (device && !m_refilling)
        device->gains[size_t(channel)].gain = value;
    emit updategainvalues(channel);
}

void FormGain::gainchanged(int channel, int value)
{
    showgain(channel, value);
    if (m_refilling)
        return;
    const int counted = m_links.follow(m_sliders, channel, value);
    if (counted < 0)
        return;
    if (counted != channel)
        showgain(counted, value); // its slider already showed the value
    makecurrent(counted);
    m_batch.add(counted);
}

void FormGain::setgainfor(int channel, int value)
{
    m_links.setfor(m_sliders, channel, value);
}

void FormGain::stepgain(int channel, int step)
{
    const int value = m_sliders[size_t(channel)]->value() + step;
    if (value < 0 || value > kGainMax)
        return;
    setgainfor(channel, value);
}

void FormGain::gainedited(int channel)
{
    const double tenths = std::trunc(m_spins[size_t(channel)]->value() * 10.0);
    const int raw = int(std::clamp(kGainZero + tenths, 0.0, double(kGainMax)));
    setgainfor(channel, raw);
}

void FormGain::zerogain(int channel)
{
    setgainfor(channel, kGainZero);
}

void FormGain::mutetoggled(int channel)
{
    DeviceData *device = current();
    if (!device)
        return;
    makecurrent(channel);
    const std::uint8_t mute = device->gains[size_t(channel)].mute == 0 ? 1 : 0;
    m_mutes[size_t(channel)]->setStyleSheet(mute ? kMutedSkin : kUnmutedSkin);
    applymute(*device, channel, mute, kMutePauseMs);
    // Linked channels changed with it; the pause may have made another
    // device current: the skins show what the current store holds.
    refreshmuteimages();
    emit upmetubtns();
}

// --- Slots connected by name: one-line forwarders ----------------------------

// clang-format off
void FormGain::on_vlSliderGain_valueChanged(int value) { gainchanged(0, value); }
void FormGain::on_vlSliderGain_2_valueChanged(int value) { gainchanged(1, value); }
void FormGain::on_vlSliderGain_3_valueChanged(int value) { gainchanged(2, value); }
void FormGain::on_vlSliderGain_4_valueChanged(int value) { gainchanged(3, value); }
void FormGain::on_vlSliderGain_5_valueChanged(int value) { gainchanged(4, value); }
void FormGain::on_vlSliderGain_6_valueChanged(int value) { gainchanged(5, value); }
void FormGain::on_vlSliderGain_7_valueChanged(int value) { gainchanged(6, value); }
void FormGain::on_vlSliderGain_8_valueChanged(int value) { gainchanged(7, value); }
void FormGain::on_vlSliderGain_9_valueChanged(int value) { gainchanged(8, value); }
void FormGain::on_vlSliderGain_10_valueChanged(int value) { gainchanged(9, value); }
void FormGain::on_vlSliderGain_11_valueChanged(int value) { gainchanged(10, value); }
void FormGain::on_vlSliderGain_12_valueChanged(int value) { gainchanged(11, value); }
void FormGain::on_btnup_clicked() { stepgain(0, 1); }
void FormGain::on_btndown_clicked() { stepgain(0, -1); }
void FormGain::on_btnup_2_clicked() { stepgain(1, 1); }
void FormGain::on_btndown_2_clicked() { stepgain(1, -1); }
void FormGain::on_btnup_3_clicked() { stepgain(2, 1); }
void FormGain::on_btndown_3_clicked() { stepgain(2, -1); }
void FormGain::on_btnup_4_clicked() { stepgain(3, 1); }
void FormGain::on_btndown_4_clicked() { stepgain(3, -1); }
void FormGain::on_btnup_5_clicked() { stepgain(4, 1); }
void FormGain::on_btndown_5_clicked() { stepgain(4, -1); }
void FormGain::on_btnup_6_clicked() { stepgain(5, 1); }
void FormGain::on_btndown_6_clicked() { stepgain(5, -1); }
void FormGain::on_btnup_7_clicked() { stepgain(6, 1); }
void FormGain::on_btndown_7_clicked() { stepgain(6, -1); }
void FormGain::on_btnup_8_clicked() { stepgain(7, 1); }
void FormGain::on_btndown_8_clicked() { stepgain(7, -1); }
void FormGain::on_btnup_9_clicked() { stepgain(8, 1); }
void FormGain::on_btndown_9_clicked() { stepgain(8, -1); }
void FormGain::on_btnup_10_clicked() { stepgain(9, 1); }
void FormGain::on_btndown_10_clicked() { stepgain(9, -1); }
void FormGain::on_btnup_11_clicked() { stepgain(10, 1); }
void FormGain::on_btndown_11_clicked() { stepgain(10, -1); }
void FormGain::on_btnup_12_clicked() { stepgain(11, 1); }
void FormGain::on_btndown_12_clicked() { stepgain(11, -1); }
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
void FormGain::on_Bttton0_clicked() { zerogain(0); }
void FormGain::on_Button1_clicked() { zerogain(1); }
void FormGain::on_Button3_clicked() { zerogain(2); }
void FormGain::on_Button4_clicked() { zerogain(3); }
void FormGain::on_Button5_clicked() { zerogain(4); }
void FormGain::on_Button6_clicked() { zerogain(5); }
void FormGain::on_Button7_clicked() { zerogain(6); }
void FormGain::on_Button8_clicked() { zerogain(7); }
void FormGain::on_Button9_clicked() { zerogain(8); }
void FormGain::on_Button10_clicked() { zerogain(9); }
void FormGain::on_Button11_clicked() { zerogain(10); }
void FormGain::on_Button12_clicked() { zerogain(11); }
// clang-format on
