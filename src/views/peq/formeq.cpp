#include "views/peq/formeq.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/eqtables.h"
#include "device/lockstate.h"
#include "device/models.h"
#include "device/serializers.h"
#include "views/linkedchannels.h"
#include "views/peq/bandrules.h"
#include "views/peq/ccurvewidget.h"
#include "views/peq/formeqbtns.h"
#include "views/peq/formeqdraw.h"

#include "ui_formeq.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int kGainMax = 520;
constexpr int kGainZero = 400;
constexpr int kRefillSettleMs = 150;
// The crossover batch is looked at on every 4th tick and has no burst.
constexpr int kCrossoverPeriod = 4;
// Cut-off indices the sliders reach: 19.7 Hz .. 21.9 kHz; a typed high-pass
// frequency selects 21.4 kHz at most.
constexpr int kCutoffMin = 35;
constexpr int kCutoffMax = 398;
constexpr int kTypedHighPassMax = 397;
constexpr int kSlopeCount = 13; // "FLAT THRU" .. "Lnk/Ril 48"
// The band strip window shows five of the strip's rows; the view slider
// moves the strip by whole 52-pixel rows.
constexpr int kViewSteps = 4;
constexpr int kStripRow = 52;
constexpr int kStripWidth = 748;
constexpr int kStripHeight = 500;

const QString kMutedSkin = QStringLiteral("background-image:url(:/eq/skin/PEQ05.png);");
const QString kUnmutedSkin = QStringLiteral("background-image:url(:/eq/skin/PEQ03c.png);");

FilterRecord &filterof(DeviceData &device, int channel, int filter)
{
    const size_t output = size_t(channel - kInputCount);
    return filter == FormEq::LowPass ? device.lowpass[output] : device.highpass[output];
}

// A cut-off as its edit shows it: the table entry in single precision, one
// decimal (19.7, 1000.0, 21900.0).
QString cutofftext(int index)
{
    return QStringLiteral("%1").arg(double(float(freqat(index))), 0, 'f', 1);
}
} // namespace

FormEq::FormEq(QWidget *parent)
    : QDialog(parent), ui(new Ui::FormEq), m_view(this, ViewPeq, RefreshPeq, DeviceView::OneChannel)
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    m_selects = {ui->eqbtnina,  ui->eqbtninb,  ui->eqbtninc,  ui->eqbtnind,
                 ui->eqbtnout1, ui->eqbtnout2, ui->eqbtnout3, ui->eqbtnout4,
                 ui->eqbtnout5, ui->eqbtnout6, ui->eqbtnout7, ui->eqbtnout8};
    m_cutoffs = {ui->sldreqfreqhigh, ui->sldreqfreqlow};
    m_cutoffedits = {ui->Editeqfreqhigh, ui->Editeqfreqlow};
    m_slopes = {ui->cbxHPFSlopehigh, ui->cbxHPFSlopelow};
    requirefamily(m_selects);
    requirefamily(m_cutoffs);
    requirefamily(m_cutoffedits);
    requirefamily(m_slopes);

    ui->widgetoutaa->setGeometry(39, 192, 723, 103);
    ui->widgetoutaa->hide();

    // Ranges before the crossover slots are connected: nothing is stored.
    ui->vlSlidereqview->setRange(0, kViewSteps);
    ui->vlSlidereqview->setValue(kViewSteps); // the strip at the top
    ui->vlSliderGain_1->setRange(0, kGainMax);
    ui->sldreqfreqlow->setRange(kCutoffMin, kCutoffMax);
    ui->sldreqfreqhigh->setRange(kCutoffMin, kCutoffMax);
    ui->sldreqfreqhigh->setValue(40);
    connect(ui->sldreqfreqlow, &QSlider::valueChanged, this, &FormEq::onsldreqfreqlow);
    connect(ui->sldreqfreqhigh, &QSlider::valueChanged, this, &FormEq::onsldreqfreqhigh);

    m_view.setselects(m_selects);
    if (AppState *state = appstate())
        state->peqchannel = 0;
    ui->widgetdraw->curve()->setsource(DeviceView::device(), 0);

    // The crossover batch: (output, filter) items, each sent as that
    // output's record on the device it was changed on.
    const SendBatch &crossover = m_view.addbatch(
        [](DeviceData &device, int output, int filter) { sendcrossover(device, output, filter); },
        kCrossoverPeriod, 0);
    while (&m_view.batch(m_crossoverbatch) != &crossover)
        ++m_crossoverbatch;

    // The band strip joins the page's helper with its band batch (ticked by
    // the strip's own timer); it asks the graph to place its points.
    Formeqbtns *strip = ui->widgeteqbtn;
    strip->useview(m_view);
    connect(strip, &Formeqbtns::peqredraw, this, &FormEq::peqredraw);
    connect(strip, &Formeqbtns::peqredrawallbtns, this, &FormEq::peqredrawallbtns);
    connect(strip, &Formeqbtns::peqredrawbypass, this, &FormEq::peqredrawbypass);
    // Dragged band points go to the strip, cut-off points to the page.
    FormEqDraw *draw = ui->widgetdraw;
    connect(draw, &FormEqDraw::btnschangevalue, strip, &Formeqbtns::btnschangegainvalue);
    connect(draw, &FormEqDraw::btnschanged, strip, &Formeqbtns::btnschanged);
    connect(draw, &FormEqDraw::btnschanged, this, &FormEq::btnschanged);
    connect(draw, &FormEqDraw::btnscutchangevalue, this, &FormEq::btnscutchangevalue);

    m_sendtimer = m_view.startsendtimer(this, &FormEq::timetosend);

    ui->widgetpeqlockback->hide();
    ui->widgetpeqlockback_2->hide();
    m_view.addoverlay(ui->widgetpeqlockback);
    m_view.addoverlay(ui->widgetpeqlockback_2);
    // The overlays lie over the strip window, the crossover panel, the gain
    // block, the bypass-all button and the graph, but not over every pixel
    // of them (the strip's rows scrolled out of the window, the button's top
    // edge, the graph's margins): the helper treats these as covered whole,
    // so that no control beneath takes the keyboard either. The channel
    // buttons and the view slider stay usable.
    const std::array<QWidget *, 5> covered = {ui->widgeteqbtns, ui->widgetoutaa, ui->widgeteqgain,
                                              ui->widgetdraw, ui->btneqbypassall};
    for (QWidget *w : covered)
        m_view.addcovered(w);
    // Band and cut-off points are dragged on the graph; the view slider only
    // scrolls the strip.
    m_view.addeditwidget(curve());
    m_view.addchooser(ui->vlSlidereqview);
    m_view.setrefresh([this] { updatepeqview(DeviceView::guitype()); });
}

FormEq::~FormEq() = default;

CCurveWidget *FormEq::curve() const
{
    return ui->widgetdraw->curve();
}

bool FormEq::present(int channel)
{
    const AppState *state = appstate();
    return state && haschannel(state->curmodel, channel);
}

// --- Timer, refill, layout, lock ---------------------------------------------

void FormEq::timetosend()
{
    // The band strip ticks its own batch from its own timer.
    m_view.tick(m_crossoverbatch);
}

void FormEq::updatenewdata()
{
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    curve()->setsource(device, m_view.current());
    // The strip's refresh waits with events while it holds the PEQ guard;
    // edits made meanwhile count, so it runs outside the page's own refill.
    // Each of its steps shows the channel current when the step runs.
    ui->widgeteqbtn->refresh();

    // Another device or channel may have been chosen during that wait.
    device = DeviceView::device();
    if (!device)
        return;
    const DeviceView::Refill refill = m_view.refill();
    const int channel = m_view.current();
    curve()->setsource(device, channel);
    refreshgainmute();
    updateoutphase(channel);
    ui->btneqbypassall->setChecked(device->bypass[size_t(channel)] & 0x01);
    curve()->redrawallbtns();
    refill.settle(kRefillSettleMs);
}

void FormEq::updatepeqview(int guitype)
{
    updatepeqlock();
    const ModelInfo *model = modelbyguitype(guitype);
    if (!model)
        return;
    // A channel the model lacks is never edited or sent: IN-A instead.
    if (!model->present[size_t(m_view.current())]) {
        m_view.makecurrent(0);
        if (AppState *state = appstate())
            state->peqchannel = 0;
    }
    updatenewdata();
    DeviceView::showchannels(*model, m_selects);
    layoutchannel();
}

void FormEq::updatepeqlock()
{
    const bool locked = editslocked(DeviceView::device());
    ui->widgetpeqlockback->setVisible(locked);
    ui->widgetpeqlockback_2->setVisible(locked);
    m_view.applylock();
}

void FormEq::updateeq()
{
    const AppState *state = appstate();
    const int channel = state ? state->channelrequest(ViewPeq) - 1 : -1;
    if (channel < 0 || channel >= kChannelCount || !present(channel))
        return;
    m_view.openatrequest();
    showchannel(channel);
}

void FormEq::selectchannel(int channel)
{
    if (!present(channel)) {
        layoutchannel(); // the button the click checked goes back
        return;
    }
    // Edits still pending go out as the channel they were made on.
    m_view.handover();
    if (AppState *state = appstate())
        state->peqrequest = channel + 1;
    showchannel(channel);
}

void FormEq::showchannel(int channel)
{
    m_view.makecurrent(channel);
    if (AppState *state = appstate())
        state->peqchannel = channel;
    updatenewdata();
    // A channel chosen during the refill's wait is the one shown by now.
    layoutchannel();
}

void FormEq::layoutchannel()
{
    const int channel = m_view.current();
    m_view.makecurrent(channel);
    ui->widgetoutaa->setVisible(!isinput(channel));
}

// --- Gain and mute -------------------------------------------------------------

void FormEq::refreshgainmute()
{
    const DeviceData *device = DeviceView::device();
    if (!device)
        return;
    const size_t channel = size_t(m_view.current());
    // Only this step's own slider set is kept from the gain view; a move the
    // user makes at any other time goes there, guards or not.
    m_gainfill = true;
    ui->vlSliderGain_1->setValue(device->gains[channel].gain);
    m_gainfill = false;
    ui->eq_btngainm->setStyleSheet(device->ismuted(int(channel)) ? kMutedSkin : kUnmutedSkin);
}

void FormEq::on_vlSliderGain_1_valueChanged(int value)
{
    const float tenth = float(value / 10.0);
    ui->eq_lineEdit->setValue(double(float(double(tenth) - 40.0)));
    if (!m_gainfill)
        emit sendtogainview(m_view.current(), value);
}

void FormEq::gainstep(int step)
{
    // A step starts from the gain shown: only the channel's own.
    if (!m_view.takesedit(ui->vlSliderGain_1))
        return;
    ui->vlSliderGain_1->setValue(ui->vlSliderGain_1->value() + step);
}

void FormEq::on_eq_lineEdit_editingFinished()
{
    // As the gain view reads its own boxes: tenths of a dB above -40 dB.
    const double tenths = std::trunc(ui->eq_lineEdit->value() * 10.0);
    ui->vlSliderGain_1->setValue(int(std::clamp(kGainZero + tenths, 0.0, double(kGainMax))));
}

void FormEq::on_eq_btngainm_clicked()
{
    DeviceData *device = DeviceView::device();
    const int channel = m_view.current();
    if (!device || !m_view.takesedit(ui->eq_btngainm) || !present(channel))
        return;
    const std::uint8_t mute = device->gains[size_t(channel)].mute == 0 ? 1 : 0;
    ui->eq_btngainm->setStyleSheet(mute ? kMutedSkin : kUnmutedSkin);
    applymute(*device, channel, mute);
}

void FormEq::on_btneqbypassall_clicked()
{
    DeviceData *device = DeviceView::device();
    const int channel = m_view.current();
    if (!device || !m_view.takesedit(ui->btneqbypassall) || !present(channel)) {
        if (device)
            ui->btneqbypassall->setChecked(device->bypass[size_t(channel)] & 0x01);
        return;
    }
    // Bit 0 takes the new state, bits 1..3 are cleared and the graphic EQ's
    // bypass-all in bit 4 stays; linked channels follow in the store.
    const std::uint8_t on = (device->bypass[size_t(channel)] & 0x01) ? 0 : 1;
    for (int c : linkgroup(*device, channel))
        device->bypass[size_t(c)] = std::uint8_t((device->bypass[size_t(c)] & 0xF0) | on);
    ui->btneqbypassall->setChecked(on == 1);
    curve()->update();
    sendeqbypass(*device, 0);
    emit peqbypassalltomain();
}

// --- Crossover -----------------------------------------------------------------

void FormEq::updateoutphase(int cur)
{
    const DeviceData *device = DeviceView::device();
    if (!device || cur < kInputCount || cur >= kChannelCount)
        return;
    const size_t output = size_t(cur - kInputCount);
    // The slots show but store nothing meanwhile. A stored slope outside the
    // list shows no item.
    m_crossoverfill = true;
    m_slopes[LowPass]->setCurrentIndex(device->lowpass[output].slope);
    m_cutoffs[LowPass]->setValue(device->lowpass[output].freq);
    m_slopes[HighPass]->setCurrentIndex(device->highpass[output].slope);
    m_cutoffs[HighPass]->setValue(device->highpass[output].freq);
    // A slider that already stood at the stored value ran no slot: the
    // crossing rule and the texts go by what the sliders show.
    cutoffmoved(LowPass, m_cutoffs[LowPass]->value());
    m_crossoverfill = false;
    showcutofftext(LowPass, m_cutoffs[LowPass]->value());
    showcutofftext(HighPass, m_cutoffs[HighPass]->value());
}

void FormEq::showcutofftext(int filter, int value)
{
    m_cutoffedits[size_t(filter)]->setText(cutofftext(value));
}

void FormEq::cutoffmoved(int filter, int value)
{
    DeviceData *device = DeviceView::device();
    const int channel = m_view.current();
    if (!device || isinput(channel))
        return; // inputs have no crossover
    // The low-pass cut-off stays above the high-pass one.
    if (filter == LowPass) {
        const int high = filterof(*device, channel, HighPass).freq;
        if (value <= high) {
            m_cutoffs[LowPass]->setValue(high + 1);
            return;
        }
    } else {
        const int low = filterof(*device, channel, LowPass).freq;
        if (value >= low) {
            m_cutoffs[HighPass]->setValue(low - 1);
            return;
        }
    }
    showcutofftext(filter, value);
    if (m_crossoverfill || !m_view.takesedit(m_cutoffs[size_t(filter)]) || !present(channel))
        return;
    for (int c : linkgroup(*device, channel))
        filterof(*device, c, filter).freq = value;
    curve()->redrawbtn(filter == LowPass ? CCurveWidget::kLowPassPoint
                                         : CCurveWidget::kHighPassPoint);
    m_view.count(channel, filter, m_crossoverbatch);
}

void FormEq::slopechosen(int filter, int index)
{
    DeviceData *device = DeviceView::device();
    const int channel = m_view.current();
    if (!device || isinput(channel) || m_crossoverfill ||
        !m_view.takesedit(m_slopes[size_t(filter)]) || !present(channel) || index < 0 ||
        index >= kSlopeCount)
        return;
    for (int c : linkgroup(*device, channel))
        filterof(*device, c, filter).slope = std::uint8_t(index);
    m_view.count(channel, filter, m_crossoverbatch);
    curve()->update();
}

void FormEq::cutofftyped(int filter)
{
    // Return or Enter applies the text; leaving the edit does not.
    QLineEdit *edit = m_cutoffedits[size_t(filter)];
    if (!edit->hasFocus())
        return;
    // Read as the bands' frequency edits read theirs: text that is no number
    // is 0, and a number beyond the table (however far) selects its end.
    const int bound = filter == LowPass ? kCutoffMax : kTypedHighPassMax;
    m_cutoffs[size_t(filter)]->setValue(std::min(peqband::freqfromtext(edit->text()), bound));
}

void FormEq::cutoffstep(int filter, int step)
{
    QSlider *slider = m_cutoffs[size_t(filter)];
    // A step starts from the cut-off shown: only the output's own.
    if (!m_view.takesedit(slider))
        return;
    slider->setValue(slider->value() + step);
}

void FormEq::keyPressEvent(QKeyEvent *event)
{
    // Up and Down in a focused cut-off edit step its slider. No other key is
    // handled here, and the dialog's own handling is not called: Escape does
    // not close the page, Return does not press a button.
    for (int filter : {HighPass, LowPass}) {
        QLineEdit *edit = m_cutoffedits[size_t(filter)];
        if (!edit->hasFocus() || !edit->isEnabled())
            continue;
        if (event->key() == Qt::Key_Up)
            cutoffstep(filter, 1);
        else if (event->key() == Qt::Key_Down)
            cutoffstep(filter, -1);
    }
}

// --- Graph and strip -------------------------------------------------------------

void FormEq::btnscutchangevalue(int btnnum, int freqvalue)
{
    // 0 the low-pass point, 1 the high-pass point; the slider's range keeps
    // the index within the cut-offs it can select.
    if (btnnum == 0)
        m_cutoffs[LowPass]->setValue(freqvalue);
    else if (btnnum == 1)
        m_cutoffs[HighPass]->setValue(freqvalue);
}

void FormEq::btnschanged(int btns)
{
    // The active band's row comes into view.
    int value = kViewSteps;
    if (btns >= 4)
        value = 0;
    else if (btns == 2 || btns == 3)
        value = 2;
    ui->vlSlidereqview->setValue(value);
}

void FormEq::on_vlSlidereqview_valueChanged(int value)
{
    if (value < 0 || value > kViewSteps)
        return;
    ui->widgeteqbtn->setGeometry(0, -kStripRow * (kViewSteps - value), kStripWidth, kStripHeight);
}

void FormEq::peqredrawallbtns()
{
    curve()->redrawallbtns();
}

void FormEq::peqredraw(int btnnum)
{
    curve()->redrawbtn(btnnum);
}

void FormEq::peqredrawbypass()
{
    curve()->update();
}

// --- Slots connected by name or by the constructor: one-line forwarders -------

// clang-format off
void FormEq::onsldreqfreqlow(int value) { cutoffmoved(LowPass, value); }
void FormEq::onsldreqfreqhigh(int value) { cutoffmoved(HighPass, value); }
void FormEq::on_eqbtnina_clicked() { selectchannel(0); }
void FormEq::on_eqbtninb_clicked() { selectchannel(1); }
void FormEq::on_eqbtninc_clicked() { selectchannel(2); }
void FormEq::on_eqbtnind_clicked() { selectchannel(3); }
void FormEq::on_eqbtnout1_clicked() { selectchannel(4); }
void FormEq::on_eqbtnout2_clicked() { selectchannel(5); }
void FormEq::on_eqbtnout3_clicked() { selectchannel(6); }
void FormEq::on_eqbtnout4_clicked() { selectchannel(7); }
void FormEq::on_eqbtnout5_clicked() { selectchannel(8); }
void FormEq::on_eqbtnout6_clicked() { selectchannel(9); }
void FormEq::on_eqbtnout7_clicked() { selectchannel(10); }
void FormEq::on_eqbtnout8_clicked() { selectchannel(11); }
void FormEq::on_eqbtnup_clicked() { gainstep(1); }
void FormEq::on_eqbtndown_clicked() { gainstep(-1); }
void FormEq::on_cbxHPFSlopelow_currentIndexChanged(int index) { slopechosen(LowPass, index); }
void FormEq::on_cbxHPFSlopehigh_currentIndexChanged(int index) { slopechosen(HighPass, index); }
void FormEq::on_btnupeqfreqlow_clicked() { cutoffstep(LowPass, 1); }
void FormEq::on_btndowneqfreqlow_clicked() { cutoffstep(LowPass, -1); }
void FormEq::on_btnupeqfreqhigh_clicked() { cutoffstep(HighPass, 1); }
void FormEq::on_btndowneqfreqhigh_clicked() { cutoffstep(HighPass, -1); }
void FormEq::on_Editeqfreqhigh_editingFinished() { cutofftyped(HighPass); }
void FormEq::on_Editeqfreqlow_editingFinished() { cutofftyped(LowPass); }
// clang-format on
