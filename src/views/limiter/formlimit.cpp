/*
 * Runs the limiter page. For each of twelve channels (four inputs, then eight outputs) it holds
 * attack, release, ratio and threshold sliders with boxes and step buttons, a knee selector and a
 * select button, plus one CompressorCur that shows the selected channel. Each value family goes
 * through a LinkedSliders object, which shows the value, stores it in the device's limiter record
 * and carries it to linked channels, while the device view's batch sends limiter records on the
 * page's timer. updatenewdata refills every control from the device with the handlers only
 * showing. updatelimitview lays the rows out either as an input page and an output page or as one
 * column, depending on the model's channel count.
 */
#include "views/limiter/formlimit.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/lockstate.h"
#include "device/models.h"
#include "device/serializers.h"
#include "views/limiter/compressorcur.h"

#include "ui_formlimit.h"

#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// After a refill the view is told to settle for this many milliseconds.
constexpr int kRefillSettleMs = 100;
// The page sends on every fifth tick of its 50 ms timer, never earlier.
constexpr int kSendPeriodTicks = 5;
constexpr int kNoBurst = 0;

// Slider ranges of the four values.
constexpr std::array<int, FormLimit::ValueCount> kMinimum{1, 1, 0, 0};
// Attack is 1..100 ms, release 1..20 in steps of 50 ms (50..1000 ms), ratio 0..9 as an index into
// kRatioTexts, and threshold 0..80 raw, which is -20..+20 dBu in half-decibel steps.
constexpr std::array<int, FormLimit::ValueCount> kMaximum{100, 20, 9, 80};
// 40 x 0.5 - 20 = 0.0, and it is also the value an unreadable typed threshold falls back to.
constexpr int kThresholdZero = 40; // raw threshold of 0.0 dBu

// Ten texts, one for each ratio index 0..9 that the slider range allows.
const char *const kRatioTexts[] = {"1.2:1", "1.5:1", "2:1",  "3:1",  "4:1",
                                   "6:1",   "10:1",  "20:1", "40:1", "128:1"};

// Geometry of the select column and the rows, in the page's coordinates.
constexpr int kSelectX = 351;
constexpr int kRowX = 421;
// The rows and the select buttons repeat every 61 pixels down the page.
constexpr int kPitch = 61;
constexpr int kPageTop = 54;    // first select button of a MAVREL page
constexpr int kColumnTop = 196; // first output select button of the one column
constexpr int kKneeBelow = 32;  // knee selector below its select button
constexpr int kRowAbove = 2;    // row above its select button

// Threshold in dBu of a raw threshold: raw x 0.5 - 20, held as a float.
float thresholddb(int raw)
{
    // For example, raw 0 gives -20.0, raw 41 gives 0.5 and raw 80 gives +20.0 dBu.
    return float(raw * 0.5 - 20.0);
}

// The value's byte of a limiter record.
std::uint8_t &recordbyte(LimiterRecord &r, FormLimit::Value value)
{
    // Every value other than Attack, Release and Ratio lands on the threshold byte in the default
    // branch.
    switch (value) {
    case FormLimit::Attack:
        return r.attack;
    case FormLimit::Release:
        return r.release;
    case FormLimit::Ratio:
        return r.ratio;
    default:
        return r.threshold;
    }
}

// The slider slots whose change of a linked channel also selects that
// channel: IN-D's attack, and the thresholds of OUT2, OUT3 and OUT5 to OUT8.
bool selectswhenlinked(FormLimit::Value value, int channel)
{
    if (value == FormLimit::Attack)
        return channel == 3;
    if (value == FormLimit::Threshold)
        return channel == 5 || channel == 6 || (channel >= 8 && channel <= 11);
    return false;
}

// Box text without the unit letters that the value's form adds; the other
// letters stay, so that text with them is no number.
QString withoutunit(QString text, const char *letters)
{
    // Each listed letter becomes a space instead of being removed. "10ms" trims to "10", but "1m0"
    // becomes "1 0", which is no number.
    for (const char *l = letters; *l; ++l)
        text.replace(QLatin1Char(*l), QLatin1Char(' '));
    return text.trimmed();
}

int typedmilliseconds(const QString &text)
{
    bool ok = false;
    const int ms = withoutunit(text, "ms").toInt(&ok, 10);
    // An entry that is not a whole number gives 0. For example, "25 ms" gives 25 and "fast" gives
    // 0.
    return ok ? ms : 0;
}
} // namespace

FormLimit::FormLimit(QWidget *parent)
    : QWidget(parent), ui(new Ui::FormLimit), m_view(this, ViewLimit, RefreshLimit)
{
    // The value families exist before the form connects their slots.
    for (int v = 0; v < ValueCount; ++v) {
        const Value value = Value(v);
        m_linked[size_t(v)] = std::make_unique<LinkedSliders>(
            m_view,
            [this, value](int channel, int position) { showvalue(value, channel, position); },
            [this, value](int channel, int position) { storevalue(value, channel, position); },
            [this](int channel) {
                select(channel);
                m_view.count(channel);
            },
            &m_marks);
    }

    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral("/gain/skin/crcone1.png")));

    // Every family array, like m_selects, m_knees and m_rows, is in channel order: IN-A..IN-D at
    // 0..3, then OUT1..OUT8 at 4..11. Each slot number below is a channel index.
    m_values[Attack].sliders = {ui->sldrlimitina,  ui->sldrlimitina1, ui->sldrlimitina2,
                                ui->sldrlimitina3, ui->sldrlimita,    ui->sldrlimita1,
                                ui->sldrlimita2,   ui->sldrlimita3,   ui->sldrlimita4,
                                ui->sldrlimita5,   ui->sldrlimita6,   ui->sldrlimita7};
    m_values[Attack].edits = {ui->Editdelayinmi_5,   ui->Editdelayinmi_6,   ui->Editdelayinmi_7,
                              ui->Editdelayinmi_8,   ui->Editdelayoutmi_5,  ui->Editdelayoutmi_6,
                              ui->Editdelayoutmi_7,  ui->Editdelayoutmi_8,  ui->Editdelayoutmi_9,
                              ui->Editdelayoutmi_10, ui->Editdelayoutmi_11, ui->Editdelayoutmi_12};
    m_values[Attack].downs = {
        ui->btndelayinmidown_5,   ui->btndelayinmidown_6,   ui->btndelayinmidown_7,
        ui->btndelayinmidown_8,   ui->btndelaymioutdown_5,  ui->btndelaymioutdown_6,
        ui->btndelaymioutdown_7,  ui->btndelaymioutdown_8,  ui->btndelaymioutdown_9,
        ui->btndelaymioutdown_10, ui->btndelaymioutdown_11, ui->btndelaymioutdown_12};
    m_values[Attack].ups = {ui->btndelayinmiup_5,   ui->btndelayinmiup_6,   ui->btndelayinmiup_7,
                            ui->btndelayinmiup_8,   ui->btndelaymioutup_5,  ui->btndelaymioutup_6,
                            ui->btndelaymioutup_7,  ui->btndelaymioutup_8,  ui->btndelaymioutup_9,
                            ui->btndelaymioutup_10, ui->btndelaymioutup_11, ui->btndelaymioutup_12};
    m_values[Release].sliders = {ui->sldrlimitinb,  ui->sldrlimitinb1, ui->sldrlimitinb2,
                                 ui->sldrlimitinb3, ui->sldrlimitb,    ui->sldrlimitb1,
                                 ui->sldrlimitb2,   ui->sldrlimitb3,   ui->sldrlimitb4,
                                 ui->sldrlimitb5,   ui->sldrlimitb6,   ui->sldrlimitb7};
    m_values[Release].edits = {ui->Editdelayinme_5, ui->Editdelayinme_6, ui->Editdelayinme_7,
                               ui->Editdelayinme_8, ui->Editdelayme_5,   ui->Editdelayme_6,
                               ui->Editdelayme_7,   ui->Editdelayme_8,   ui->Editdelayme_9,
                               ui->Editdelayme_10,  ui->Editdelayme_11,  ui->Editdelayme_12};
    m_values[Release].downs = {
        ui->btndelayinmedown_5, ui->btndelayinmedown_6, ui->btndelayinmedown_7,
        ui->btndelayinmedown_8, ui->btndelaymedown_5,   ui->btndelaymedown_6,
        ui->btndelaymedown_7,   ui->btndelaymedown_8,   ui->btndelaymedown_9,
        ui->btndelaymedown_10,  ui->btndelaymedown_11,  ui->btndelaymedown_12};
    m_values[Release].ups = {ui->btndelayinmeup_5, ui->btndelayinmeup_6, ui->btndelayinmeup_7,
                             ui->btndelayinmeup_8, ui->btndelaymeup_5,   ui->btndelaymeup_6,
                             ui->btndelaymeup_7,   ui->btndelaymeup_8,   ui->btndelaymeup_9,
                             ui->btndelaymeup_10,  ui->btndelaymeup_11,  ui->btndelaymeup_12};
    m_values[Ratio].sliders = {ui->sldrlimitinc,  ui->sldrlimitinc1, ui->sldrlimitinc2,
                               ui->sldrlimitinc3, ui->sldrlimitc,    ui->sldrlimitc1,
                               ui->sldrlimitc2,   ui->sldrlimitc3,   ui->sldrlimitc4,
                               ui->sldrlimitc5,   ui->sldrlimitc6,   ui->sldrlimitc7};
    m_values[Ratio].edits = {ui->Editdelayinfe_5, ui->Editdelayinfe_6, ui->Editdelayinfe_7,
                             ui->Editdelayinfe_8, ui->Editdelayfe_5,   ui->Editdelayfe_6,
                             ui->Editdelayfe_7,   ui->Editdelayfe_8,   ui->Editdelayfe_9,
                             ui->Editdelayfe_10,  ui->Editdelayfe_11,  ui->Editdelayfe_12};
    m_values[Ratio].downs = {ui->btndelayinfedown_5, ui->btndelayinfedown_6, ui->btndelayinfedown_7,
                             ui->btndelayinfedown_8, ui->btndelayfedown_5,   ui->btndelayfedown_6,
                             ui->btndelayfedown_7,   ui->btndelayfedown_8,   ui->btndelayfedown_9,
                             ui->btndelayfedown_10,  ui->btndelayfedown_11,  ui->btndelayfedown_12};
    m_values[Ratio].ups = {ui->btndelayinfeup_5, ui->btndelayinfeup_6, ui->btndelayinfeup_7,
                           ui->btndelayinfeup_8, ui->btndelayfeup_5,   ui->btndelayfeup_6,
                           ui->btndelayfeup_7,   ui->btndelayfeup_8,   ui->btndelayfeup_9,
                           ui->btndelayfeup_10,  ui->btndelayfeup_11,  ui->btndelayfeup_12};
    m_values[Threshold].sliders = {ui->sldrlimitind,   ui->sldrlimitind_2, ui->sldrlimitind_3,
                                   ui->sldrlimitind_4, ui->sldrlimitd,     ui->sldrlimitd_2,
                                   ui->sldrlimitd_3,   ui->sldrlimitd_4,   ui->sldrlimitd_5,
                                   ui->sldrlimitd_6,   ui->sldrlimitd_7,   ui->sldrlimitd_8};
    m_values[Threshold].edits = {
        ui->Editlimitinhold, ui->Editlimitinhold_2, ui->Editlimitinhold_3, ui->Editlimitinhold_4,
        ui->Editlimithold,   ui->Editlimithold_2,   ui->Editlimithold_3,   ui->Editlimithold_4,
        ui->Editlimithold_5, ui->Editlimithold_6,   ui->Editlimithold_7,   ui->Editlimithold_8};
    m_values[Threshold].downs = {
        ui->btndelayinmidown_13, ui->btndelayinmidown_14, ui->btndelayinmidown_15,
        ui->btndelayinmidown_16, ui->btndelaymidown_13,   ui->btndelaymidown_14,
        ui->btndelaymidown_15,   ui->btndelaymidown_16,   ui->btndelaymidown_17,
        ui->btndelaymidown_18,   ui->btndelaymidown_19,   ui->btndelaymidown_20};
    m_values[Threshold].ups = {ui->btndelayinmiup_13, ui->btndelayinmiup_14, ui->btndelayinmiup_15,
                               ui->btndelayinmiup_16, ui->btndelaymiup_13,   ui->btndelaymiup_14,
                               ui->btndelaymiup_15,   ui->btndelaymiup_16,   ui->btndelaymiup_17,
                               ui->btndelaymiup_18,   ui->btndelaymiup_19,   ui->btndelaymiup_20};
    m_selects = {ui->limit_btnina,  ui->limit_btninb,  ui->limit_btninc,  ui->limit_btnind,
                 ui->limit_btnout1, ui->limit_btnout2, ui->limit_btnout3, ui->limit_btnout4,
                 ui->limit_btnout5, ui->limit_btnout6, ui->limit_btnout7, ui->limit_btnout8};
    m_knees = {ui->comboxlimit,  ui->comboxlimit2,  ui->comboxlimit3,  ui->comboxlimit4,
               ui->comboxlimit5, ui->comboxlimit6,  ui->comboxlimit7,  ui->comboxlimit8,
               ui->comboxlimit9, ui->comboxlimit10, ui->comboxlimit11, ui->comboxlimit12};
    m_rows = {ui->widgetlimit1, ui->widgetlimit2,  ui->widgetlimit3,  ui->widgetlimit4,
              ui->widgetlimit5, ui->widgetlimit6,  ui->widgetlimit7,  ui->widgetlimit8,
              ui->widgetlimit9, ui->widgetlimit10, ui->widgetlimit11, ui->widgetlimit12};
    // Every family is checked once, after all the arrays are filled and before any of them is
    // used.
    for (const Family &f : m_values) {
        requirefamily(f.sliders);
        requirefamily(f.edits);
        requirefamily(f.downs);
        requirefamily(f.ups);
    }
    requirefamily(m_selects);
    requirefamily(m_knees);
    requirefamily(m_rows);

    // The form's provisional values lie inside these ranges: no slot runs.
    for (int v = 0; v < ValueCount; ++v) {
        for (QSlider *slider : m_values[size_t(v)].sliders)
            slider->setRange(kMinimum[size_t(v)], kMaximum[size_t(v)]);
        // The family gets its sliders only after their ranges are set.
        m_linked[size_t(v)]->setsliders(m_values[size_t(v)].sliders);
    }

    m_view.setselects(m_selects);
    // The ratio boxes only show the ratio (the form builds them disabled;
    // no entry reaches a slider).
    m_view.keepdisabled(
        std::vector<QWidget *>(m_values[Ratio].edits.begin(), m_values[Ratio].edits.end()), true);
    // The batch sends a channel's limiter record through sendlimiter on every fifth tick of the
    // send timer.
    m_view.addbatch([](DeviceData &device, int channel, int) { sendlimiter(device, channel); },
                    kSendPeriodTicks, kNoBurst);
    // Each timeout of the send timer calls timetosend, which ticks the view.
    m_sendtimer = m_view.startsendtimer(this, &FormLimit::timetosend);

    // The output page of MAVREL until a device is laid out; no store is
    // current yet, so nothing is selected.
    for (int c = 0; c < kInputCount; ++c)
        hidechannel(c);
    // With two pages set, updatelimit switches to the page that holds a requested channel.
    m_twopages = true;
    outputpage(false);

    CompressorCur *cv = curve();
    // A threshold drag stays inside -20..+20 dBu, the same range as raw 0..80 on the threshold
    // sliders.
    cv->setthresholdmaximum(20.0f);
    cv->setthresholdminimum(-20.0f);
    // With the ratio handle on, the ratio can be dragged and the curve rises by 1/ratio above the
    // threshold.
    cv->setratiohandle(true);
    // A curve drag reaches the page only through this signal, which updateholdvalues then turns
    // into a slider value.
    connect(cv, &CompressorCur::updateholdvalues, this, &FormLimit::updateholdvalues);

    // The lock overlays and the separator start hidden; updatelimitlock and singlecolumn show
    // them.
    ui->widgetlimitlockback->hide();
    ui->widgetlimitlockback_2->hide();
    ui->labelfenge->hide();
    // The two overlays leave a strip two pixels high between them; the
    // helper counts it as covered, so a row that lies across it (OUT6 in
    // the one column of TOSKEN) is locked with the others.
    m_view.addoverlay(ui->widgetlimitlockback);
    m_view.addoverlay(ui->widgetlimitlockback_2);
    // The curve's handles are dragged; the page buttons only choose rows.
    m_view.addeditwidget(cv);
    // The page buttons are registered as choosers, so a lock does not block them.
    m_view.addchooser(ui->btnout14);
    m_view.addchooser(ui->btnout58);
    // A refresh lays the page out again for the gui type of the current device.
    m_view.setrefresh([this] { updatelimitview(DeviceView::guitype()); });
}

FormLimit::~FormLimit() = default;

CompressorCur *FormLimit::curve() const
{
    return ui->Compwidget;
}

// --- Send timer and the dragged curve -----------------------------------------

void FormLimit::timetosend()
{
    // Each tick lets the view run the send batch, which fires on every fifth tick.
    m_view.tick();
}

void FormLimit::updateholdvalues()
{
    CompressorCur *cv = curve();
    const int handle = cv->takelastmovedhandle();
    const int c = current();
    if (handle == 0) {
        // The threshold moves in whole decibels.
        const int raw = 2 * int(std::trunc(cv->threshold() + 20.0f));
        m_linked[Threshold]->setfor(c, raw);
    } else if (handle == 1) {
        // The dragged ratio index goes to the slider family unchanged.
        m_linked[Ratio]->setfor(c, cv->ratioindex());
    } else {
        // -1 means no drag step has changed a value since the last take, so nothing is passed on.
        return;
    }
    // The curve shows what the slider holds, also where it did not move.
    loadcurve(c);
}

// --- Refill, layout, lock ------------------------------------------------------

void FormLimit::updatenewdata()
{
    const DeviceData *device = DeviceView::device();
    // Without a device the controls keep what they show and the curve is not reloaded.
    if (!device)
        return;
    {
        // The handlers only show while filling: nothing is stored, selected,
        // counted or passed to linked channels.
        const DeviceView::Refill refill = m_view.refill();
        for (int c = 0; c < kChannelCount; ++c) {
            LimiterRecord record = device->limiters[size_t(c)];
            // A knee byte beyond the seven items leaves the selector empty.
            m_knees[size_t(c)]->setCurrentIndex(record.mode);
            for (int v = 0; v < ValueCount; ++v)
                m_values[size_t(v)].sliders[size_t(c)]->setValue(recordbyte(record, Value(v)));
        }
        // Every display from the record, also where a control did not move.
        for (int c = 0; c < kChannelCount; ++c) {
            for (int v = 0; v < ValueCount; ++v)
                showvalue(Value(v), c, m_values[size_t(v)].sliders[size_t(c)]->value());
        }
        // The curve is loaded last, after showvalue has written the ratio and threshold into the
        // application state.
        loadcurve(current());
        refill.settle(kRefillSettleMs);
    }
}

void FormLimit::updatelimitview(int guitype)
{
    // The lock overlays are updated even when the model is unknown.
    updatelimitlock();
    const ModelInfo *model = modelbyguitype(guitype);
    // An unknown gui type leaves the layout as it is and skips the refill too.
    if (!model)
        return;
    updatenewdata();
    // The rows of all twelve channels do not fit in one column.
    if (model->inputs + model->outputs > 8) {
        ui->btnout14->show();
        ui->btnout58->show();
        ui->labelfenge->hide();
        m_twopages = true;
        // Switching to the output page also selects the last output channel that was chosen.
        outputpage(true);
    } else {
        singlecolumn(guitype);
    }
}

void FormLimit::singlecolumn(int guitype)
{
    const ModelInfo *model = modelbyguitype(guitype);
    if (!model)
        return;
    ui->btnout14->hide();
    ui->btnout58->hide();
    m_twopages = false;
    for (int c = 0; c < kChannelCount; ++c) {
        // Only the channels the model lacks are hidden here; the loops below place and show the
        // rest.
        if (!model->present[size_t(c)])
            hidechannel(c);
    }
    // The inputs at the top, the outputs below the separator.
    for (int k = 0; k < model->inputs; ++k)
        placechannel(k, kPageTop + kPitch * k, kPageTop - kRowAbove + kPitch * k);
    for (int k = 0; k < model->outputs; ++k)
        placechannel(kInputCount + k, kColumnTop + kPitch * k,
                     kColumnTop - kRowAbove + kPitch * k + (k >= 3 ? 1 : 0));
    // The separator sits at y 180, between the inputs and the first output button at 196.
    ui->labelfenge->setGeometry(kSelectX, 180, 563, 10);
    ui->labelfenge->show();
    // The rows moved: the lock covers them where they are now.
    m_view.applylock();
    // A channel the model lacks is never current.
    select(present(current()) ? current() : 0);
}

void FormLimit::inputpage()
{
    ui->btnout58->setChecked(false);
    // The two page buttons are kept checked as a pair, only one at a time.
    ui->btnout14->setChecked(true);
    for (int k = 0; k < kInputCount; ++k)
        placechannel(k, kPageTop + kPitch * k, kPageTop - kRowAbove + kPitch * k);
    // All output rows are hidden, so only the four input rows show.
    for (int c = kInputCount; c < kChannelCount; ++c)
        hidechannel(c);
    m_view.applylock();
    // The last input is selected only if one was recorded within 0..3.
    if (m_lastinput >= 0 && m_lastinput < kInputCount)
        select(m_lastinput);
}

void FormLimit::outputpage(bool selectlast)
{
    ui->btnout14->setChecked(false);
    ui->btnout58->setChecked(true);
    // From OUT6 on the rows sit one pixel lower.
    for (int k = 0; k < kOutputCount; ++k)
        placechannel(kInputCount + k, kPageTop + kPitch * k,
                     kPageTop - kRowAbove + kPitch * k + (k >= 5 ? 1 : 0));
    for (int c = 0; c < kInputCount; ++c)
        hidechannel(c);
    m_view.applylock();
    // The construction call passes false, so no channel is selected before a store is current.
    if (selectlast && m_lastoutput >= 0 && m_lastoutput < kOutputCount)
        select(kInputCount + m_lastoutput);
}

void FormLimit::placechannel(int channel, int selecty, int rowy)
{
    const size_t c = size_t(channel);
    // The select button is 57 x 29 at the left of the column. The knee selector sits 32 pixels
    // below it, and the row of sliders sits to the right at x 421.
    m_selects[c]->setGeometry(kSelectX, selecty, 57, 29);
    m_knees[c]->setGeometry(kSelectX, selecty + kKneeBelow, 59, 21);
    m_rows[c]->setGeometry(kRowX, rowy, 500, 63);
    m_selects[c]->show();
    m_knees[c]->show();
    m_rows[c]->show();
}

void FormLimit::hidechannel(int channel)
{
    const size_t c = size_t(channel);
    m_selects[c]->hide();
    m_knees[c]->hide();
    m_rows[c]->hide();
}

bool FormLimit::present(int channel) const
{
    if (channel < 0 || channel >= kChannelCount)
        return false;
    const ModelInfo *model = modelbyguitype(DeviceView::guitype());
    // Without model information every channel in range counts as present.
    return !model || model->present[size_t(channel)];
}

void FormLimit::updatelimitlock()
{
    // The lock state is read from the current device, and both overlays follow it together.
    const bool locked = editslocked(DeviceView::device());
    ui->widgetlimitlockback->setVisible(locked);
    ui->widgetlimitlockback_2->setVisible(locked);
    // The view applies the lock again after the overlays change, so controls under a visible
    // overlay are locked.
    m_view.applylock();
}

// --- Selecting a channel ---------------------------------------------------------

void FormLimit::select(int channel)
{
    if (channel < 0 || channel >= kChannelCount)
        return;
    // A channel the model lacks falls back to channel 0 instead of being refused.
    if (!present(channel))
        channel = 0;
    // The channel is made current before the curve loads, so showvalue's checked test matches the
    // curve's channel afterwards.
    m_view.makecurrent(channel);
    loadcurve(channel);
    // Inputs store their channel (0..3) and outputs their output index (0..7). This matches the
    // range checks in inputpage and outputpage.
    if (isinput(channel))
        m_lastinput = channel;
    else
        m_lastoutput = channel - kInputCount;
}

void FormLimit::loadcurve(int channel)
{
    if (channel < 0 || channel >= kChannelCount)
        return;
    CompressorCur *cv = curve();
    if (const AppState *state = appstate()) {
        // The ratio and threshold come from the application state, which showvalue keeps up to
        // date, not from the device record.
        cv->setratioindex(quint8(state->limitratio[size_t(channel)]));
        cv->setthreshold(thresholddb(state->limitthreshold[size_t(channel)]));
    }
    if (const DeviceData *device = DeviceView::device())
        cv->setknee(device->limiters[size_t(channel)].mode);
}

void FormLimit::updatelimit()
{
    // A negative channel means there is nothing to open, and the page stays as it is.
    const int channel = m_view.openatrequest();
    if (channel < 0)
        return;
    // The page that holds the channel first selects its own last channel.
    if (m_twopages) {
        if (isinput(channel))
            inputpage();
        else
            outputpage(true);
    }
    // The requested channel is selected after the page switch, so it replaces the page's own last
    // channel.
    select(channel);
}

void FormLimit::on_btnout14_clicked()
{
    inputpage();
}

void FormLimit::on_btnout58_clicked()
{
    outputpage(true);
}

// --- Values ----------------------------------------------------------------------

void FormLimit::showvalue(Value value, int channel, int position)
{
    const size_t c = size_t(channel);
    QLineEdit *box = m_values[size_t(value)].edits[c];
    AppState *state = appstate();
    // Ratio and threshold changes reach the curve only for the channel whose select button is
    // checked, but they reach the application state for every channel.
    const bool shown = m_selects[c]->isChecked(); // the curve shows this channel
    switch (value) {
    case Attack:
        // The attack position is shown in milliseconds as it is. For example, 25 shows "25ms".
        box->setText(QString::number(position) + QStringLiteral("ms"));
        break;
    case Release:
        // Each release step is 50 ms. For example, position 4 shows "200ms".
        box->setText(QString::number(position * 50) + QStringLiteral("ms"));
        break;
    case Ratio:
        if (shown)
            curve()->setratioindex(quint8(position));
        if (state)
            state->limitratio[c] = position;
        // An index outside 0..9 still goes to the curve and the state but leaves the box text as
        // it was.
        if (position >= 0 && position < int(std::size(kRatioTexts)))
            box->setText(QLatin1String(kRatioTexts[position]));
        break;
    case Threshold: {
        const float db = thresholddb(position);
        // Shown with one decimal. For example, raw 41 shows "0.5dBu" and raw 0 shows "-20.0dBu".
        box->setText(QStringLiteral("%1dBu").arg(double(db), 0, 'f', 1));
        if (shown)
            curve()->setthreshold(db);
        if (state)
            state->limitthreshold[c] = position;
        // Among the four values only the threshold emits updatelimitvalues; knee changes emit it
        // from kneechanged.
        emit updatelimitvalues(channel);
        break;
    }
    default:
        break;
    }
}

void FormLimit::storevalue(Value value, int channel, int position)
{
    if (DeviceData *device = DeviceView::device())
        recordbyte(device->limiters[size_t(channel)], value) = std::uint8_t(position);
}

void FormLimit::sliderchanged(Value value, int channel, int position)
{
    // During a refill nothing is selected. Otherwise, a linked change in one of these slots
    // selects its channel unless that channel is already selected.
    if (!m_view.refilling() && selectswhenlinked(value, channel) && channellinked(channel) &&
        !m_selects[size_t(channel)]->isChecked())
        select(channel);
    // The family then shows, stores and passes the change on to linked channels as its callbacks
    // define.
    m_linked[size_t(value)]->changed(channel, position);
}

void FormLimit::stepvalue(Value value, int channel, int step)
{
    // The step goes through the linked family, like a slider move.
    m_linked[size_t(value)]->step(channel, step);
}

int FormLimit::typedattack(const QString &text)
{
    // For example, "150ms" gives 150, capped to 100. The result is not raised to the slider
    // minimum.
    return std::min(typedmilliseconds(text), kMaximum[Attack]);
}

int FormLimit::typedrelease(const QString &text)
{
    // The milliseconds are divided into 50 ms steps, cut toward zero. For example, "275ms" gives 5
    // (250 ms) and "5000ms" gives 100, capped to 20.
    return std::min(typedmilliseconds(text) / 50, kMaximum[Release]);
}

int FormLimit::typedthreshold(const QString &text)
{
    const QString number = withoutunit(text, "dBu");
    bool ok = false;
    // The system locale is tried first, then the C locale, so both "1,5" and "1.5" are read where
    // the system uses a decimal comma.
    double db = QLocale().toDouble(number, &ok);
    if (!ok)
        db = QLocale::c().toDouble(number, &ok);
    if (!ok || std::isnan(db))
        return kThresholdZero;
    // Held in floating point first: no conversion to int overflows.
    db = std::clamp(db, -100.0, 100.0);
    const float v = float(db);
    // Doubling turns dBu into half-decibel steps, cut toward zero. For example, "-3.7" gives 40 +
    // trunc(-7.4) = 33 (-3.5 dBu), and "50" gives 40 + 100 = 140, clamped to 80.
    const double raw = kThresholdZero + std::trunc(2.0 * double(v));
    return int(std::clamp(raw, double(kMinimum[Threshold]), double(kMaximum[Threshold])));
}

void FormLimit::edited(Value value, int channel)
{
    QLineEdit *box = m_values[size_t(value)].edits[size_t(channel)];
    // The release boxes and the input threshold boxes take an entry only
    // when it is confirmed with Return or Enter.
    const bool confirmonly = value == Release || (value == Threshold && isinput(channel));
    // editingFinished also fires when the box loses focus. A box that still has the focus was
    // confirmed with Return or Enter, so other entries are dropped.
    if (confirmonly && !box->hasFocus())
        return;
    int raw = 0;
    switch (value) {
    case Attack:
        raw = typedattack(box->text());
        break;
    case Release:
        raw = typedrelease(box->text());
        break;
    case Threshold:
        raw = typedthreshold(box->text());
        break;
    // The ratio boxes are kept disabled and never take an entry.
    default:
        return;
    }
    // The typed value is set through the family, so it reaches the slider, the record and any
    // linked channels.
    m_linked[size_t(value)]->setfor(channel, raw);
}

void FormLimit::kneechanged(int channel, int index)
{
    // A selector without an item (a knee byte beyond the seven items): the
    // store keeps its byte and nothing follows.
    if (index < 0)
        return;
    // While filling, and while a linked change sets the other selectors, the
    // selector only shows.
    if (m_view.refilling() || m_kneefollow || !m_view.takesedit(m_knees[size_t(channel)]))
        return;
    DeviceData *device = DeviceView::device();
    if (!device)
        return;
    // Only the low four bits of the index are stored as the knee byte.
    const std::uint8_t knee = std::uint8_t(index & 0x0F);
    device->limiters[size_t(channel)].mode = knee;
    emit updatelimitvalues(channel);
    // The linked channels take the knee in the store; the highest of the
    // group carries the change. With the group's link flag clear the knee
    // stays on its own channel, whatever the masks hold.
    int counted = channel;
    const std::vector<int> members =
        channellinked(channel) ? linkedmembers(channel) : std::vector<int>{};
    // setCurrentIndex on a member's selector calls kneechanged again; the flag makes those calls
    // return early instead of spreading the change a second time.
    m_kneefollow = true;
    for (int member : members) {
        device->limiters[size_t(member)].mode = knee;
        m_knees[size_t(member)]->setCurrentIndex(index);
        emit updatelimitvalues(member);
        // The highest channel number in the group is the one counted and selected.
        counted = std::max(counted, member);
    }
    m_kneefollow = false;
    // The selection moves to the counted channel, which may not be the selector the user changed.
    select(counted);
    m_view.count(counted);
}

// --- Arrow keys ------------------------------------------------------------------

void FormLimit::keyPressEvent(QKeyEvent *event)
{
    // Up and Down step the value whose box has the focus. No key goes
    // further than the page.
    event->accept();
    // Any other key returns here but has already been accepted, so it does not reach the parent.
    const int step = event->key() == Qt::Key_Up ? 1 : event->key() == Qt::Key_Down ? -1 : 0;
    if (step == 0)
        return;
    // Ratio is left out because its boxes are kept disabled.
    for (Value value : {Attack, Release, Threshold}) {
        const auto &edits = m_values[size_t(value)].edits;
        for (size_t c = 0; c < edits.size(); ++c) {
            // A disabled box with the focus is skipped; the first focused, enabled box found gets
            // the step.
            if (edits[c]->hasFocus() && edits[c]->isEnabled()) {
                stepvalue(value, int(c), step);
                return;
            }
        }
    }
}

// --- Slots connected by name: one-line forwarders --------------------------------

// clang-format off
void FormLimit::on_limit_btnina_pressed() { select(0); }
// Each select button selects its own channel: inputs 0..3, outputs 4..11.
void FormLimit::on_limit_btninb_pressed() { select(1); }
void FormLimit::on_limit_btninc_pressed() { select(2); }
void FormLimit::on_limit_btnind_pressed() { select(3); }
void FormLimit::on_limit_btnout1_pressed() { select(4); }
void FormLimit::on_limit_btnout2_pressed() { select(5); }
void FormLimit::on_limit_btnout3_pressed() { select(6); }
void FormLimit::on_limit_btnout4_pressed() { select(7); }
void FormLimit::on_limit_btnout5_pressed() { select(8); }
void FormLimit::on_limit_btnout6_pressed() { select(9); }
void FormLimit::on_limit_btnout7_pressed() { select(10); }
void FormLimit::on_limit_btnout8_pressed() { select(11); }
// Each slider forwards its value and its channel in family order, 0..3 for inputs and 4..11 for
// outputs.
void FormLimit::on_sldrlimitina_valueChanged(int value) { sliderchanged(Attack, 0, value); }
void FormLimit::on_sldrlimitina1_valueChanged(int value) { sliderchanged(Attack, 1, value); }
void FormLimit::on_sldrlimitina2_valueChanged(int value) { sliderchanged(Attack, 2, value); }
void FormLimit::on_sldrlimitina3_valueChanged(int value) { sliderchanged(Attack, 3, value); }
void FormLimit::on_sldrlimita_valueChanged(int value) { sliderchanged(Attack, 4, value); }
void FormLimit::on_sldrlimita1_valueChanged(int value) { sliderchanged(Attack, 5, value); }
void FormLimit::on_sldrlimita2_valueChanged(int value) { sliderchanged(Attack, 6, value); }
void FormLimit::on_sldrlimita3_valueChanged(int value) { sliderchanged(Attack, 7, value); }
void FormLimit::on_sldrlimita4_valueChanged(int value) { sliderchanged(Attack, 8, value); }
void FormLimit::on_sldrlimita5_valueChanged(int value) { sliderchanged(Attack, 9, value); }
void FormLimit::on_sldrlimita6_valueChanged(int value) { sliderchanged(Attack, 10, value); }
void FormLimit::on_sldrlimita7_valueChanged(int value) { sliderchanged(Attack, 11, value); }
void FormLimit::on_sldrlimitinb_valueChanged(int value) { sliderchanged(Release, 0, value); }
void FormLimit::on_sldrlimitinb1_valueChanged(int value) { sliderchanged(Release, 1, value); }
void FormLimit::on_sldrlimitinb2_valueChanged(int value) { sliderchanged(Release, 2, value); }
void FormLimit::on_sldrlimitinb3_valueChanged(int value) { sliderchanged(Release, 3, value); }
void FormLimit::on_sldrlimitb_valueChanged(int value) { sliderchanged(Release, 4, value); }
void FormLimit::on_sldrlimitb1_valueChanged(int value) { sliderchanged(Release, 5, value); }
void FormLimit::on_sldrlimitb2_valueChanged(int value) { sliderchanged(Release, 6, value); }
void FormLimit::on_sldrlimitb3_valueChanged(int value) { sliderchanged(Release, 7, value); }
void FormLimit::on_sldrlimitb4_valueChanged(int value) { sliderchanged(Release, 8, value); }
void FormLimit::on_sldrlimitb5_valueChanged(int value) { sliderchanged(Release, 9, value); }
void FormLimit::on_sldrlimitb6_valueChanged(int value) { sliderchanged(Release, 10, value); }
void FormLimit::on_sldrlimitb7_valueChanged(int value) { sliderchanged(Release, 11, value); }
void FormLimit::on_sldrlimitinc_valueChanged(int value) { sliderchanged(Ratio, 0, value); }
void FormLimit::on_sldrlimitinc1_valueChanged(int value) { sliderchanged(Ratio, 1, value); }
void FormLimit::on_sldrlimitinc2_valueChanged(int value) { sliderchanged(Ratio, 2, value); }
void FormLimit::on_sldrlimitinc3_valueChanged(int value) { sliderchanged(Ratio, 3, value); }
void FormLimit::on_sldrlimitc_valueChanged(int value) { sliderchanged(Ratio, 4, value); }
void FormLimit::on_sldrlimitc1_valueChanged(int value) { sliderchanged(Ratio, 5, value); }
void FormLimit::on_sldrlimitc2_valueChanged(int value) { sliderchanged(Ratio, 6, value); }
void FormLimit::on_sldrlimitc3_valueChanged(int value) { sliderchanged(Ratio, 7, value); }
void FormLimit::on_sldrlimitc4_valueChanged(int value) { sliderchanged(Ratio, 8, value); }
void FormLimit::on_sldrlimitc5_valueChanged(int value) { sliderchanged(Ratio, 9, value); }
void FormLimit::on_sldrlimitc6_valueChanged(int value) { sliderchanged(Ratio, 10, value); }
void FormLimit::on_sldrlimitc7_valueChanged(int value) { sliderchanged(Ratio, 11, value); }
void FormLimit::on_sldrlimitind_valueChanged(int value) { sliderchanged(Threshold, 0, value); }
void FormLimit::on_sldrlimitind_2_valueChanged(int value) { sliderchanged(Threshold, 1, value); }
void FormLimit::on_sldrlimitind_3_valueChanged(int value) { sliderchanged(Threshold, 2, value); }
void FormLimit::on_sldrlimitind_4_valueChanged(int value) { sliderchanged(Threshold, 3, value); }
void FormLimit::on_sldrlimitd_valueChanged(int value) { sliderchanged(Threshold, 4, value); }
void FormLimit::on_sldrlimitd_2_valueChanged(int value) { sliderchanged(Threshold, 5, value); }
void FormLimit::on_sldrlimitd_3_valueChanged(int value) { sliderchanged(Threshold, 6, value); }
void FormLimit::on_sldrlimitd_4_valueChanged(int value) { sliderchanged(Threshold, 7, value); }
void FormLimit::on_sldrlimitd_5_valueChanged(int value) { sliderchanged(Threshold, 8, value); }
void FormLimit::on_sldrlimitd_6_valueChanged(int value) { sliderchanged(Threshold, 9, value); }
void FormLimit::on_sldrlimitd_7_valueChanged(int value) { sliderchanged(Threshold, 10, value); }
void FormLimit::on_sldrlimitd_8_valueChanged(int value) { sliderchanged(Threshold, 11, value); }
// Each down button steps by -1 and each up button by +1, in the same channel order.
void FormLimit::on_btndelayinmidown_5_clicked() { stepvalue(Attack, 0, -1); }
void FormLimit::on_btndelayinmiup_5_clicked() { stepvalue(Attack, 0, 1); }
void FormLimit::on_btndelayinmidown_6_clicked() { stepvalue(Attack, 1, -1); }
void FormLimit::on_btndelayinmiup_6_clicked() { stepvalue(Attack, 1, 1); }
void FormLimit::on_btndelayinmidown_7_clicked() { stepvalue(Attack, 2, -1); }
void FormLimit::on_btndelayinmiup_7_clicked() { stepvalue(Attack, 2, 1); }
void FormLimit::on_btndelayinmidown_8_clicked() { stepvalue(Attack, 3, -1); }
void FormLimit::on_btndelayinmiup_8_clicked() { stepvalue(Attack, 3, 1); }
void FormLimit::on_btndelaymioutdown_5_clicked() { stepvalue(Attack, 4, -1); }
void FormLimit::on_btndelaymioutup_5_clicked() { stepvalue(Attack, 4, 1); }
void FormLimit::on_btndelaymioutdown_6_clicked() { stepvalue(Attack, 5, -1); }
void FormLimit::on_btndelaymioutup_6_clicked() { stepvalue(Attack, 5, 1); }
void FormLimit::on_btndelaymioutdown_7_clicked() { stepvalue(Attack, 6, -1); }
void FormLimit::on_btndelaymioutup_7_clicked() { stepvalue(Attack, 6, 1); }
void FormLimit::on_btndelaymioutdown_8_clicked() { stepvalue(Attack, 7, -1); }
void FormLimit::on_btndelaymioutup_8_clicked() { stepvalue(Attack, 7, 1); }
void FormLimit::on_btndelaymioutdown_9_clicked() { stepvalue(Attack, 8, -1); }
void FormLimit::on_btndelaymioutup_9_clicked() { stepvalue(Attack, 8, 1); }
void FormLimit::on_btndelaymioutdown_10_clicked() { stepvalue(Attack, 9, -1); }
void FormLimit::on_btndelaymioutup_10_clicked() { stepvalue(Attack, 9, 1); }
void FormLimit::on_btndelaymioutdown_11_clicked() { stepvalue(Attack, 10, -1); }
void FormLimit::on_btndelaymioutup_11_clicked() { stepvalue(Attack, 10, 1); }
void FormLimit::on_btndelaymioutdown_12_clicked() { stepvalue(Attack, 11, -1); }
void FormLimit::on_btndelaymioutup_12_clicked() { stepvalue(Attack, 11, 1); }
void FormLimit::on_btndelayinmedown_5_clicked() { stepvalue(Release, 0, -1); }
void FormLimit::on_btndelayinmeup_5_clicked() { stepvalue(Release, 0, 1); }
void FormLimit::on_btndelayinmedown_6_clicked() { stepvalue(Release, 1, -1); }
void FormLimit::on_btndelayinmeup_6_clicked() { stepvalue(Release, 1, 1); }
void FormLimit::on_btndelayinmedown_7_clicked() { stepvalue(Release, 2, -1); }
void FormLimit::on_btndelayinmeup_7_clicked() { stepvalue(Release, 2, 1); }
void FormLimit::on_btndelayinmedown_8_clicked() { stepvalue(Release, 3, -1); }
void FormLimit::on_btndelayinmeup_8_clicked() { stepvalue(Release, 3, 1); }
void FormLimit::on_btndelaymedown_5_clicked() { stepvalue(Release, 4, -1); }
void FormLimit::on_btndelaymeup_5_clicked() { stepvalue(Release, 4, 1); }
void FormLimit::on_btndelaymedown_6_clicked() { stepvalue(Release, 5, -1); }
void FormLimit::on_btndelaymeup_6_clicked() { stepvalue(Release, 5, 1); }
void FormLimit::on_btndelaymedown_7_clicked() { stepvalue(Release, 6, -1); }
void FormLimit::on_btndelaymeup_7_clicked() { stepvalue(Release, 6, 1); }
void FormLimit::on_btndelaymedown_8_clicked() { stepvalue(Release, 7, -1); }
void FormLimit::on_btndelaymeup_8_clicked() { stepvalue(Release, 7, 1); }
void FormLimit::on_btndelaymedown_9_clicked() { stepvalue(Release, 8, -1); }
void FormLimit::on_btndelaymeup_9_clicked() { stepvalue(Release, 8, 1); }
void FormLimit::on_btndelaymedown_10_clicked() { stepvalue(Release, 9, -1); }
void FormLimit::on_btndelaymeup_10_clicked() { stepvalue(Release, 9, 1); }
void FormLimit::on_btndelaymedown_11_clicked() { stepvalue(Release, 10, -1); }
void FormLimit::on_btndelaymeup_11_clicked() { stepvalue(Release, 10, 1); }
void FormLimit::on_btndelaymedown_12_clicked() { stepvalue(Release, 11, -1); }
void FormLimit::on_btndelaymeup_12_clicked() { stepvalue(Release, 11, 1); }
// The ratio steps also go through the family, even though the ratio boxes take no typed entry.
void FormLimit::on_btndelayinfedown_5_clicked() { stepvalue(Ratio, 0, -1); }
void FormLimit::on_btndelayinfeup_5_clicked() { stepvalue(Ratio, 0, 1); }
void FormLimit::on_btndelayinfedown_6_clicked() { stepvalue(Ratio, 1, -1); }
void FormLimit::on_btndelayinfeup_6_clicked() { stepvalue(Ratio, 1, 1); }
void FormLimit::on_btndelayinfedown_7_clicked() { stepvalue(Ratio, 2, -1); }
void FormLimit::on_btndelayinfeup_7_clicked() { stepvalue(Ratio, 2, 1); }
void FormLimit::on_btndelayinfedown_8_clicked() { stepvalue(Ratio, 3, -1); }
void FormLimit::on_btndelayinfeup_8_clicked() { stepvalue(Ratio, 3, 1); }
void FormLimit::on_btndelayfedown_5_clicked() { stepvalue(Ratio, 4, -1); }
void FormLimit::on_btndelayfeup_5_clicked() { stepvalue(Ratio, 4, 1); }
void FormLimit::on_btndelayfedown_6_clicked() { stepvalue(Ratio, 5, -1); }
void FormLimit::on_btndelayfeup_6_clicked() { stepvalue(Ratio, 5, 1); }
void FormLimit::on_btndelayfedown_7_clicked() { stepvalue(Ratio, 6, -1); }
void FormLimit::on_btndelayfeup_7_clicked() { stepvalue(Ratio, 6, 1); }
void FormLimit::on_btndelayfedown_8_clicked() { stepvalue(Ratio, 7, -1); }
void FormLimit::on_btndelayfeup_8_clicked() { stepvalue(Ratio, 7, 1); }
void FormLimit::on_btndelayfedown_9_clicked() { stepvalue(Ratio, 8, -1); }
void FormLimit::on_btndelayfeup_9_clicked() { stepvalue(Ratio, 8, 1); }
void FormLimit::on_btndelayfedown_10_clicked() { stepvalue(Ratio, 9, -1); }
void FormLimit::on_btndelayfeup_10_clicked() { stepvalue(Ratio, 9, 1); }
void FormLimit::on_btndelayfedown_11_clicked() { stepvalue(Ratio, 10, -1); }
void FormLimit::on_btndelayfeup_11_clicked() { stepvalue(Ratio, 10, 1); }
void FormLimit::on_btndelayfedown_12_clicked() { stepvalue(Ratio, 11, -1); }
void FormLimit::on_btndelayfeup_12_clicked() { stepvalue(Ratio, 11, 1); }
void FormLimit::on_btndelayinmidown_13_clicked() { stepvalue(Threshold, 0, -1); }
void FormLimit::on_btndelayinmiup_13_clicked() { stepvalue(Threshold, 0, 1); }
void FormLimit::on_btndelayinmidown_14_clicked() { stepvalue(Threshold, 1, -1); }
void FormLimit::on_btndelayinmiup_14_clicked() { stepvalue(Threshold, 1, 1); }
void FormLimit::on_btndelayinmidown_15_clicked() { stepvalue(Threshold, 2, -1); }
void FormLimit::on_btndelayinmiup_15_clicked() { stepvalue(Threshold, 2, 1); }
void FormLimit::on_btndelayinmidown_16_clicked() { stepvalue(Threshold, 3, -1); }
void FormLimit::on_btndelayinmiup_16_clicked() { stepvalue(Threshold, 3, 1); }
void FormLimit::on_btndelaymidown_13_clicked() { stepvalue(Threshold, 4, -1); }
void FormLimit::on_btndelaymiup_13_clicked() { stepvalue(Threshold, 4, 1); }
void FormLimit::on_btndelaymidown_14_clicked() { stepvalue(Threshold, 5, -1); }
void FormLimit::on_btndelaymiup_14_clicked() { stepvalue(Threshold, 5, 1); }
void FormLimit::on_btndelaymidown_15_clicked() { stepvalue(Threshold, 6, -1); }
void FormLimit::on_btndelaymiup_15_clicked() { stepvalue(Threshold, 6, 1); }
void FormLimit::on_btndelaymidown_16_clicked() { stepvalue(Threshold, 7, -1); }
void FormLimit::on_btndelaymiup_16_clicked() { stepvalue(Threshold, 7, 1); }
void FormLimit::on_btndelaymidown_17_clicked() { stepvalue(Threshold, 8, -1); }
void FormLimit::on_btndelaymiup_17_clicked() { stepvalue(Threshold, 8, 1); }
void FormLimit::on_btndelaymidown_18_clicked() { stepvalue(Threshold, 9, -1); }
void FormLimit::on_btndelaymiup_18_clicked() { stepvalue(Threshold, 9, 1); }
void FormLimit::on_btndelaymidown_19_clicked() { stepvalue(Threshold, 10, -1); }
void FormLimit::on_btndelaymiup_19_clicked() { stepvalue(Threshold, 10, 1); }
void FormLimit::on_btndelaymidown_20_clicked() { stepvalue(Threshold, 11, -1); }
void FormLimit::on_btndelaymiup_20_clicked() { stepvalue(Threshold, 11, 1); }
// Each box forwards only its value and channel; edited reads the text and applies the
// Return-or-Enter rule.
void FormLimit::on_Editdelayinmi_5_editingFinished() { edited(Attack, 0); }
void FormLimit::on_Editdelayinmi_6_editingFinished() { edited(Attack, 1); }
void FormLimit::on_Editdelayinmi_7_editingFinished() { edited(Attack, 2); }
void FormLimit::on_Editdelayinmi_8_editingFinished() { edited(Attack, 3); }
void FormLimit::on_Editdelayoutmi_5_editingFinished() { edited(Attack, 4); }
void FormLimit::on_Editdelayoutmi_6_editingFinished() { edited(Attack, 5); }
void FormLimit::on_Editdelayoutmi_7_editingFinished() { edited(Attack, 6); }
void FormLimit::on_Editdelayoutmi_8_editingFinished() { edited(Attack, 7); }
void FormLimit::on_Editdelayoutmi_9_editingFinished() { edited(Attack, 8); }
void FormLimit::on_Editdelayoutmi_10_editingFinished() { edited(Attack, 9); }
void FormLimit::on_Editdelayoutmi_11_editingFinished() { edited(Attack, 10); }
void FormLimit::on_Editdelayoutmi_12_editingFinished() { edited(Attack, 11); }
void FormLimit::on_Editdelayinme_5_editingFinished() { edited(Release, 0); }
void FormLimit::on_Editdelayinme_6_editingFinished() { edited(Release, 1); }
void FormLimit::on_Editdelayinme_7_editingFinished() { edited(Release, 2); }
void FormLimit::on_Editdelayinme_8_editingFinished() { edited(Release, 3); }
void FormLimit::on_Editdelayme_5_editingFinished() { edited(Release, 4); }
void FormLimit::on_Editdelayme_6_editingFinished() { edited(Release, 5); }
void FormLimit::on_Editdelayme_7_editingFinished() { edited(Release, 6); }
void FormLimit::on_Editdelayme_8_editingFinished() { edited(Release, 7); }
void FormLimit::on_Editdelayme_9_editingFinished() { edited(Release, 8); }
void FormLimit::on_Editdelayme_10_editingFinished() { edited(Release, 9); }
void FormLimit::on_Editdelayme_11_editingFinished() { edited(Release, 10); }
void FormLimit::on_Editdelayme_12_editingFinished() { edited(Release, 11); }
void FormLimit::on_Editlimitinhold_editingFinished() { edited(Threshold, 0); }
void FormLimit::on_Editlimitinhold_2_editingFinished() { edited(Threshold, 1); }
void FormLimit::on_Editlimitinhold_3_editingFinished() { edited(Threshold, 2); }
void FormLimit::on_Editlimitinhold_4_editingFinished() { edited(Threshold, 3); }
void FormLimit::on_Editlimithold_editingFinished() { edited(Threshold, 4); }
void FormLimit::on_Editlimithold_2_editingFinished() { edited(Threshold, 5); }
void FormLimit::on_Editlimithold_3_editingFinished() { edited(Threshold, 6); }
void FormLimit::on_Editlimithold_4_editingFinished() { edited(Threshold, 7); }
void FormLimit::on_Editlimithold_5_editingFinished() { edited(Threshold, 8); }
void FormLimit::on_Editlimithold_6_editingFinished() { edited(Threshold, 9); }
void FormLimit::on_Editlimithold_7_editingFinished() { edited(Threshold, 10); }
void FormLimit::on_Editlimithold_8_editingFinished() { edited(Threshold, 11); }
// Each knee selector forwards its channel and the new item index, which may be -1 for an empty
// selector.
void FormLimit::on_comboxlimit_currentIndexChanged(int index) { kneechanged(0, index); }
void FormLimit::on_comboxlimit2_currentIndexChanged(int index) { kneechanged(1, index); }
void FormLimit::on_comboxlimit3_currentIndexChanged(int index) { kneechanged(2, index); }
void FormLimit::on_comboxlimit4_currentIndexChanged(int index) { kneechanged(3, index); }
void FormLimit::on_comboxlimit5_currentIndexChanged(int index) { kneechanged(4, index); }
void FormLimit::on_comboxlimit6_currentIndexChanged(int index) { kneechanged(5, index); }
void FormLimit::on_comboxlimit7_currentIndexChanged(int index) { kneechanged(6, index); }
void FormLimit::on_comboxlimit8_currentIndexChanged(int index) { kneechanged(7, index); }
void FormLimit::on_comboxlimit9_currentIndexChanged(int index) { kneechanged(8, index); }
void FormLimit::on_comboxlimit10_currentIndexChanged(int index) { kneechanged(9, index); }
void FormLimit::on_comboxlimit11_currentIndexChanged(int index) { kneechanged(10, index); }
void FormLimit::on_comboxlimit12_currentIndexChanged(int index) { kneechanged(11, index); }
// clang-format on
