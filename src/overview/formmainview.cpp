/*
 * Drives the channel overview page of the current device: four input and eight output strips with
 * mute, routing and limit-on buttons, captions for gain, delay, limit and PEQ bypass, the
 * routing-line strip and a lock overlay. The constructor gathers the generated widgets into arrays
 * indexed by channel 0..11 (inputs 0..3, outputs 4..11) or by input and output, and hands the
 * sending controls, the overlay and a refresh callback to m_view. A refresh redraws the widgets
 * from the current DeviceData and AppState. Clicks change the current device's stored values,
 * redraw their widgets and send; the named slots only forward fixed indices to one handler per
 * family, and the open-view slots pass a 1-based channel to the AppState.
 */
#include "overview/formmainview.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/serializers.h"
#include "views/linkedchannels.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

// Inputs and outputs have their own muted and unmuted skins; showmute() picks one of the four.
const char *const kInputMuted = "background-image:url(:/buttons/skin/inputbackmute01.png);";
const char *const kInputUnmuted = "background-image:url(:/buttons/skin/inputback-mute.png);";
const char *const kOutputMuted = "background-image:url(:/buttons/skin/outbackmute01.png);";
const char *const kOutputUnmuted = "background-image:url(:/buttons/skin/outbackmute.png);";
// A routing button that is off has no image and white text; an on button takes its input's skin
// from kRouteOn.
const char *const kRouteOff = "background-image:none;color: rgb(255, 255, 255);";
const char *const kRouteOn[4] = {
    "background-image:url(:/buttons/skin/outbackA.png);",
    "background-image:url(:/buttons/skin/outbackB.png);",
    "background-image:url(:/buttons/skin/outbackC.png);",
    "background-image:url(:/buttons/skin/outbackD.png);",
};
// Input letters A..D; the index is also the letter's slot in an output's four-character routing
// caption.
const char *const kLetters[4] = {"A", "B", "C", "D"};
constexpr int kMutePauseMs = 50; // a mute click waits this long, with events, before it is sent
// Bit of input A..D in an output's routing byte.
constexpr std::uint8_t kRouteBit[4] = {8, 4, 2, 1};

// Lock overlay of each lock state 1..4: skin and place on the page.
struct LockLook {
    const char *style;
    QRect rect;
};
// Indexed by lock state minus one: states 1 and 2 cover a smaller area of the page, states 3 and 4
// the whole 1014 x 700 page.
const LockLook kLockLooks[4] = {
    {"background-image:url(:/back/skin/amainlock01.png);", QRect(70, 0, 805, 610)},
    {"background-image:url(:/back/skin/amainlock02.png);", QRect(73, -2, 795, 610)},
    {"background-image:url(:/back/skin/alockchange.png);", QRect(0, 0, 1014, 700)},
    {"background-image:url(:/back/skin/blacklock.png);", QRect(0, 0, 1014, 700)},
};

// Null when there is no AppState or no current device; each handler below returns early on null.
DeviceData *current()
{
    AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

// Asserts that every gathered widget exists, so a widget missing from the generated form stops a
// debug build at startup; Q_UNUSED keeps release builds, where Q_ASSERT expands to nothing, from
// warning of an unused parameter.
template <typename T, size_t N> void checkall(const std::array<T *, N> &widgets)
{
    for (T *w : widgets)
        Q_ASSERT(w);
    Q_UNUSED(widgets);
}

} // namespace

FormMainView::FormMainView(QWidget *parent) : QWidget(parent), m_view(this, ViewMain)
{
    setupUi(this);

    // The order of each array is the index the handlers use: m_mute and the gain, delay, limit and
    // PEQ caption arrays follow channel 0..11, the first four entries the inputs.
    m_mute = {btninmute1,   btninmute1_3, btninmute1_4, btninmute1_5, btnoutmute,   btnoutmute_2,
              btnoutmute_3, btnoutmute_4, btnoutmute_5, btnoutmute_6, btnoutmute_7, btnoutmute_8};
    // m_route[input][output], input 0..3 (A..D), output 0..7; the routing captions and limit-on
    // buttons exist for the eight outputs only, indexed 0..7.
    m_route[0] = {btnoutA,   btnoutA_2, btnoutA_3, btnoutA_4,
                  btnoutA_5, btnoutA_6, btnoutA_7, btnoutA_8};
    m_route[1] = {btnoutB,   btnoutB_2, btnoutB_3, btnoutB_4,
                  btnoutB_5, btnoutB_6, btnoutB_7, btnoutB_8};
    m_route[2] = {btnoutC,   btnoutC_2, btnoutC_3, btnoutC_4,
                  btnoutC_5, btnoutC_6, btnoutC_7, btnoutC_8};
    m_route[3] = {btnoutD,   btnoutD_2, btnoutD_3, btnoutD_4,
                  btnoutD_5, btnoutD_6, btnoutD_7, btnoutD_8};
    m_routecaption = {labelout1, labelout2, labelout3, labelout4,
                      labelout5, labelout6, labelout7, labelout8};
    m_limiton = {btnlimitinon, btnlimitinon_2, btnlimitinon_3, btnlimitinon_4,
                 btnlimiton_5, btnlimiton_6,   btnlimiton_7,   btnlimiton_8};
    m_gaincaption = {label_gaina,    label_gainb,    label_gainc,    label_gaind,
                     label_gainout1, label_gainout2, label_gainout3, label_gainout4,
                     label_gainout5, label_gainout6, label_gainout7, label_gainout8};
    m_delaycaption = {label_delay1, label_delay2,  label_delay3,  label_delay4,
                      label_delay5, label_delay6,  label_delay7,  label_delay8,
                      label_delay9, label_delay10, label_delay11, label_delay12};
    m_limitcaption = {label_limit,  label_limit1, label_limit2,  label_limit3,
                      label_limit4, label_limit5, label_limit6,  label_limit7,
                      label_limit8, label_limit9, label_limit10, label_limit11};
    m_peqcaption = {peqbypass,    peqbypass_2,  peqbypass_3,  peqbypass_4,
                    peqbypass_5,  peqbypass_7,  peqbypass_8,  peqbypass_9,
                    peqbypass_10, peqbypass_11, peqbypass_12, peqbypass_13};
    checkall(m_mute);
    for (const auto &row : m_route)
        checkall(row);
    checkall(m_routecaption);
    checkall(m_limiton);
    checkall(m_gaincaption);
    checkall(m_delaycaption);
    checkall(m_limitcaption);
    checkall(m_peqcaption);

    // Each routing caption starts as "Off"; being three characters, it is replaced with four
    // spaces the first time setroutingletter() handles it.
    for (QLabel *caption : m_routecaption)
        caption->setText(QStringLiteral("Off"));
    // The lock overlay stays hidden until updatemainlock() finds an online device with lock state
    // 1..4.
    widgetlockback->hide();

    // While a busy operation runs, what would send is disabled: mute,
    // routing and limit-on. Opening a detail view stays possible.
    std::vector<QWidget *> edits(m_mute.begin(), m_mute.end());
    for (const auto &row : m_route)
        edits.insert(edits.end(), row.begin(), row.end());
    edits.insert(edits.end(), m_limiton.begin(), m_limiton.end());
    m_view.seteditcontrols(edits);
    // The overlay is registered with m_view, whose applylock() updatemainlock() calls after
    // placing it.
    m_view.addoverlay(widgetlockback);
    // A refresh redraws the page for the GUI type DeviceView reports, then the twelve mute
    // buttons, which updatemainview() leaves alone.
    m_view.setrefresh([this] {
        updatemainview(DeviceView::guitype());
        updatemetubtn();
    });
}

FormMainView::~FormMainView() = default;

// Does nothing; the close event is neither ignored nor acted on here.
void FormMainView::closeEvent(QCloseEvent *) {}

// The accessors return nullptr for an index out of range instead of reading past the arrays.
QPushButton *FormMainView::mutebutton(int channel) const
{
    return channel >= 0 && channel < kChannelCount ? m_mute[size_t(channel)] : nullptr;
}

QPushButton *FormMainView::routingbutton(int input, int output) const
{
    if (input < 0 || input >= kInputCount || output < 0 || output >= kOutputCount)
        return nullptr;
    return m_route[size_t(input)][size_t(output)];
}

QLabel *FormMainView::routingcaption(int output) const
{
    return output >= 0 && output < kOutputCount ? m_routecaption[size_t(output)] : nullptr;
}

QPushButton *FormMainView::limitonbutton(int output) const
{
    return output >= 0 && output < kOutputCount ? m_limiton[size_t(output)] : nullptr;
}

// Keeps slot i of the caption for letter i: a text shorter than four characters is first reset to
// four spaces, then the letter's slot gets the letter or a space. From "Off", turning B on gives "
// B  "; a letter other than A..D changes nothing after the reset.
void FormMainView::setroutingletter(QString &text, bool on, const QString &letter)
{
    if (text.size() < 4)
        text = QStringLiteral("    ");
    for (int i = 0; i < 4; ++i) {
        if (letter == QLatin1String(kLetters[i])) {
            text[i] = on ? letter.at(0) : QLatin1Char(' ');
            return;
        }
    }
}

void FormMainView::updatemainview(int guitype)
{
    // Each step reads the current device; the lock overlay is hidden, and the button updates
    // return early, when there is none, and the line strip repaints at once.
    updatemainlock();
    updatepeqbypass();
    widgetdrawlines->repaint();
    updateabcdbtn();
    updatephasebtns();

    const ModelInfo *model = modelbyguitype(guitype);
    // An unknown GUI type leaves the visibility of every strip as it was.
    if (!model)
        return;
    // Input strips C and D, output strips 5 to 8, and the C and D routing
    // buttons of the outputs that always exist (those of OUT7 and OUT8 go
    // with their strips).
    widgetintone_3->setVisible(model->present[2]);
    widgetintone_4->setVisible(model->present[3]);
    // Outputs 0..5 only: present[2] and present[3] also gate the C and D routing buttons of
    // OUT1..OUT6.
    for (int o = 0; o < 6; ++o) {
        m_route[2][size_t(o)]->setVisible(model->present[2]);
        m_route[3][size_t(o)]->setVisible(model->present[3]);
    }
    // present holds the inputs at 0..3 and the outputs after them, so kInputCount + 4 is OUT5.
    widgetout_5->setVisible(model->present[kInputCount + 4]);
    widgetout_6->setVisible(model->present[kInputCount + 5]);
    widgetout_7->setVisible(model->present[kInputCount + 6]);
    widgetout_8->setVisible(model->present[kInputCount + 7]);
}

void FormMainView::updatepeqbypass()
{
    const DeviceData *d = current();
    if (!d)
        return;
    for (int c = 0; c < kChannelCount; ++c) {
        // Bit 0 of the channel's bypass byte: set greys the PEQ caption, clear shows it blue; the
        // other bits are ignored.
        const bool bypassed = d->bypass[size_t(c)] & 0x01;
        m_peqcaption[size_t(c)]->setStyleSheet(bypassed
                                                   ? QStringLiteral("color: rgb(84,84, 84);")
                                                   : QStringLiteral("color: rgb(152,176, 255);"));
    }
}

void FormMainView::updateabcdbtn()
{
    const DeviceData *d = current();
    if (!d)
        return;
    for (int l = 0; l < kInputCount; ++l) {
        for (int o = 0; o < kOutputCount; ++o) {
            // Any nonzero flag counts as routed, as in the line strip.
            const bool on = d->routinglines[size_t(l)][size_t(o)] != 0;
            m_route[size_t(l)][size_t(o)]->setStyleSheet(
                QLatin1String(on ? kRouteOn[l] : kRouteOff));
            // Captions are rebuilt letter by letter from their current text, so an output with no
            // input routed ends with four spaces here; only routeclicked() turns an empty caption
            // back into "Off".
            QString text = m_routecaption[size_t(o)]->text();
            setroutingletter(text, on, QLatin1String(kLetters[l]));
            m_routecaption[size_t(o)]->setText(text);
        }
    }
}

void FormMainView::updatephasebtns()
{
    const DeviceData *d = current();
    if (!d)
        return;
    for (int o = 0; o < kOutputCount; ++o)
        m_limiton[size_t(o)]->setChecked(d->limiton[size_t(o)] == 1);
}

// Reads the stored mute of the current device; channel must be 0..11, as it is not checked here.
void FormMainView::showmute(int channel)
{
    if (const DeviceData *d = current())
        showmute(channel, d->gains[size_t(channel)].mute != 0);
}

void FormMainView::showmute(int channel, bool muted)
{
    // isinput() chooses between the input and output skins; channel must be 0..11.
    const char *style = isinput(channel) ? (muted ? kInputMuted : kInputUnmuted)
                                         : (muted ? kOutputMuted : kOutputUnmuted);
    m_mute[size_t(channel)]->setStyleSheet(QLatin1String(style));
}

void FormMainView::updatemetubtn()
{
    for (int c = 0; c < kChannelCount; ++c)
        showmute(c);
}

void FormMainView::updategainvalues(int btnnum)
{
    const AppState *state = appstate();
    if (!state || btnnum < 0 || btnnum >= kChannelCount)
        return;
    // One decimal: a stored -3.5 shows "-3.5dB". An index out of range or a missing AppState
    // changes nothing.
    m_gaincaption[size_t(btnnum)]->setText(
        QStringLiteral("%1dB").arg(double(state->gaindb[size_t(btnnum)]), 0, 'f', 1));
}

void FormMainView::updatedelayvalues(int btnnum)
{
    const AppState *state = appstate();
    if (!state || btnnum < 0 || btnnum >= kChannelCount)
        return;
    // Two decimals: a stored 1.25 shows "1.25ms".
    m_delaycaption[size_t(btnnum)]->setText(
        QStringLiteral("%1ms").arg(double(state->delayms[size_t(btnnum)]), 0, 'f', 2));
}

void FormMainView::updatelimitvalues(int btnnum)
{
    const AppState *state = appstate();
    const DeviceData *d = current();
    if (!state || !d || btnnum < 0 || btnnum >= kChannelCount)
        return;
    QLabel *caption = m_limitcaption[size_t(btnnum)];
    // Limiter mode 0 shows "off" whatever the threshold.
    if (d->limiters[size_t(btnnum)].mode == 0) {
        caption->setText(QStringLiteral("off"));
        return;
    }
    // The AppState threshold counts half decibels from -20: a stored 50 gives 50 * 0.5 - 20 =
    // 5.0dB, a stored 0 gives -20.0dB.
    const float db = float(state->limitthreshold[size_t(btnnum)]) * 0.5f - 20.0f;
    caption->setText(QStringLiteral("%1dB").arg(double(db), 0, 'f', 1));
}

void FormMainView::updatemainlock()
{
    const DeviceData *d = current();
    const int state = d ? d->lockstate : 0;
    // The overlay shows only for an online current device with lock state 1..4; any other state,
    // or no device, hides it.
    if (!d || !d->online || state < 1 || state > 4) {
        widgetlockback->hide();
    } else {
        const LockLook &look = kLockLooks[state - 1];
        widgetlockback->setStyleSheet(QLatin1String(look.style));
        widgetlockback->setGeometry(look.rect);
        // Raised above its sibling widgets so it covers the strips beneath its rectangle.
        widgetlockback->raise();
        widgetlockback->show();
    }
    // The overlay takes the clicks in its area; disabling what lies fully
    // under it keeps the keyboard from reaching those buttons too. A button
    // that sticks out of the overlay stays usable.
    m_view.applylock();
}

void FormMainView::muteclicked(int channel)
{
    DeviceData *d = current();
    if (!d)
        return;
    // Toggle: a stored 0 becomes 1 and any nonzero value becomes 0.
    const std::uint8_t mute = d->gains[size_t(channel)].mute == 0 ? 1 : 0;
    // The button shows the new state before the send, whose 50 ms pause processes events.
    showmute(channel, mute != 0);
    // Linked channels follow in the store only; the processor links them.
    applymute(*d, channel, mute, kMutePauseMs);
    // The pause may have made another device current: show what it holds.
    if (channellinked(*d, channel) || current() != d)
        updatemetubtn();
}

void FormMainView::routeclicked(int input, int output)
{
    DeviceData *d = current();
    if (!d)
        return;
    // No range check: input 0..3 and output 0..7 come from the named slots.
    QLabel *caption = m_routecaption[size_t(output)];
    QPushButton *button = m_route[size_t(input)][size_t(output)];
    QString text = caption->text();
    std::uint8_t &flag = d->routinglines[size_t(input)][size_t(output)];
    std::uint8_t &routing = d->routing[size_t(output)];
    const QString letter = QLatin1String(kLetters[input]);
    // Turning on sets the input's bit in the output's routing byte (A 8, B 4, C 2, D 1): A and C
    // both on OUT3 give routing[2] = 10.
    if (flag == 0) {
        button->setStyleSheet(QLatin1String(kRouteOn[input]));
        routing |= kRouteBit[input];
        flag = 1;
        setroutingletter(text, true, letter);
        caption->setText(text);
    } else {
        button->setStyleSheet(QLatin1String(kRouteOff));
        setroutingletter(text, false, letter);
        // Removing the last letter leaves four spaces, which read "Off" again.
        if (text == QLatin1String("    "))
            text = QStringLiteral("Off");
        caption->setText(text);
        routing &= std::uint8_t(~kRouteBit[input]);
        flag = 0;
    }
    // The line strip reads routinglines while painting, so it repaints after the flag has changed
    // and before the send.
    widgetdrawlines->repaint();
    // sendrouting() numbers outputs 1..8.
    sendrouting(*d, output + 1);
}

void FormMainView::limitonclicked(int output)
{
    DeviceData *d = current();
    if (!d)
        return;
    // The stored and sent value is the button's state as the click leaves it.
    const std::uint8_t on = m_limiton[size_t(output)]->isChecked() ? 1 : 0;
    applylimiton(*d, output, on);
    // The link group is asked for channel kInputCount + output; each channel it returns is mapped
    // back to an output button by subtracting kInputCount, so it must be an output channel.
    for (int c : linkgroup(*d, kInputCount + output))
        m_limiton[size_t(c - kInputCount)]->setChecked(on == 1);
}

void FormMainView::openview(OpenKind kind, int channel)
{
    AppState *state = appstate();
    if (!state)
        return;
    // The views take 1-based channels: the OUT1 strip, channel 4, requests 5.
    const int number = channel + 1;
    switch (kind) {
    case OpenGain:
        // The request is stored before the signal, so a receiver that reads it sees the new
        // channel; the view is raised last.
        state->gainrequest = number;
        emit updategaindlg();
        state->raisegainview();
        break;
    case OpenDelay:
        state->delayrequest = number;
        emit updatedelaydlg();
        state->raisedelayview();
        break;
    case OpenPeq:
        state->peqrequest = number;
        emit updateeqdlg();
        state->raisepeqview();
        break;
    case OpenGeq:
        state->geqrequest = number;
        emit updategeqdlg();
        state->raisegeqview();
        break;
    case OpenLimit:
        state->limitrequest = number;
        emit updatelimitdlg();
        state->raiselimitview();
        break;
    }
}

// Named click slots: one line each into the family handlers above.

void FormMainView::on_btnoutA_clicked()
{
    // Routing slots pass the input first (A..D as 0..3), then the output 0..7.
    routeclicked(0, 0);
}

void FormMainView::on_btnoutA_2_clicked()
{
    routeclicked(0, 1);
}

void FormMainView::on_btnoutA_3_clicked()
{
    routeclicked(0, 2);
}

void FormMainView::on_btnoutA_4_clicked()
{
    routeclicked(0, 3);
}

void FormMainView::on_btnoutA_5_clicked()
{
    routeclicked(0, 4);
}

void FormMainView::on_btnoutA_6_clicked()
{
    routeclicked(0, 5);
}

void FormMainView::on_btnoutA_7_clicked()
{
    routeclicked(0, 6);
}

void FormMainView::on_btnoutA_8_clicked()
{
    routeclicked(0, 7);
}

void FormMainView::on_btnoutB_clicked()
{
    routeclicked(1, 0);
}

void FormMainView::on_btnoutB_2_clicked()
{
    routeclicked(1, 1);
}

void FormMainView::on_btnoutB_3_clicked()
{
    routeclicked(1, 2);
}

void FormMainView::on_btnoutB_4_clicked()
{
    routeclicked(1, 3);
}

void FormMainView::on_btnoutB_5_clicked()
{
    routeclicked(1, 4);
}

void FormMainView::on_btnoutB_6_clicked()
{
    routeclicked(1, 5);
}

void FormMainView::on_btnoutB_7_clicked()
{
    routeclicked(1, 6);
}

void FormMainView::on_btnoutB_8_clicked()
{
    routeclicked(1, 7);
}

void FormMainView::on_btnoutC_clicked()
{
    routeclicked(2, 0);
}

void FormMainView::on_btnoutC_2_clicked()
{
    routeclicked(2, 1);
}

void FormMainView::on_btnoutC_3_clicked()
{
    routeclicked(2, 2);
}

void FormMainView::on_btnoutC_4_clicked()
{
    routeclicked(2, 3);
}

void FormMainView::on_btnoutC_5_clicked()
{
    routeclicked(2, 4);
}

void FormMainView::on_btnoutC_6_clicked()
{
    routeclicked(2, 5);
}

void FormMainView::on_btnoutC_7_clicked()
{
    routeclicked(2, 6);
}

void FormMainView::on_btnoutC_8_clicked()
{
    routeclicked(2, 7);
}

void FormMainView::on_btnoutD_clicked()
{
    routeclicked(3, 0);
}

void FormMainView::on_btnoutD_2_clicked()
{
    routeclicked(3, 1);
}

void FormMainView::on_btnoutD_3_clicked()
{
    routeclicked(3, 2);
}

void FormMainView::on_btnoutD_4_clicked()
{
    routeclicked(3, 3);
}

void FormMainView::on_btnoutD_5_clicked()
{
    routeclicked(3, 4);
}

void FormMainView::on_btnoutD_6_clicked()
{
    routeclicked(3, 5);
}

void FormMainView::on_btnoutD_7_clicked()
{
    routeclicked(3, 6);
}

void FormMainView::on_btnoutD_8_clicked()
{
    routeclicked(3, 7);
}

void FormMainView::on_btninmute1_clicked()
{
    // Mute slots pass channel indices 0..11 in m_mute's order.
    muteclicked(0);
}

void FormMainView::on_btninmute1_3_clicked()
{
    muteclicked(1);
}

void FormMainView::on_btninmute1_4_clicked()
{
    muteclicked(2);
}

void FormMainView::on_btninmute1_5_clicked()
{
    muteclicked(3);
}

void FormMainView::on_btnoutmute_clicked()
{
    muteclicked(4);
}

void FormMainView::on_btnoutmute_2_clicked()
{
    muteclicked(5);
}

void FormMainView::on_btnoutmute_3_clicked()
{
    muteclicked(6);
}

void FormMainView::on_btnoutmute_4_clicked()
{
    muteclicked(7);
}

void FormMainView::on_btnoutmute_5_clicked()
{
    muteclicked(8);
}

void FormMainView::on_btnoutmute_6_clicked()
{
    muteclicked(9);
}

void FormMainView::on_btnoutmute_7_clicked()
{
    muteclicked(10);
}

void FormMainView::on_btnoutmute_8_clicked()
{
    muteclicked(11);
}

void FormMainView::on_btneq1_clicked()
{
    // PEQ slots open channels 0..11; OUT1 is channel 4.
    openview(OpenPeq, 0);
}

void FormMainView::on_btneq1_3_clicked()
{
    openview(OpenPeq, 1);
}

void FormMainView::on_btneq1_4_clicked()
{
    openview(OpenPeq, 2);
}

void FormMainView::on_btneq1_5_clicked()
{
    openview(OpenPeq, 3);
}

void FormMainView::on_btnouteq_clicked()
{
    openview(OpenPeq, 4);
}

void FormMainView::on_btnouteq_2_clicked()
{
    openview(OpenPeq, 5);
}

void FormMainView::on_btnouteq_3_clicked()
{
    openview(OpenPeq, 6);
}

void FormMainView::on_btnouteq_4_clicked()
{
    openview(OpenPeq, 7);
}

void FormMainView::on_btnouteq_5_clicked()
{
    openview(OpenPeq, 8);
}

void FormMainView::on_btnouteq_6_clicked()
{
    openview(OpenPeq, 9);
}

void FormMainView::on_btnouteq_7_clicked()
{
    openview(OpenPeq, 10);
}

void FormMainView::on_btnouteq_8_clicked()
{
    openview(OpenPeq, 11);
}

void FormMainView::on_btningain1_clicked()
{
    // Gain slots likewise pass channels 0..11.
    openview(OpenGain, 0);
}

void FormMainView::on_btningain1_3_clicked()
{
    openview(OpenGain, 1);
}

void FormMainView::on_btningain1_4_clicked()
{
    openview(OpenGain, 2);
}

void FormMainView::on_btningain1_5_clicked()
{
    openview(OpenGain, 3);
}

void FormMainView::on_btnoutgain2_clicked()
{
    openview(OpenGain, 4);
}

void FormMainView::on_btnoutgain2_2_clicked()
{
    openview(OpenGain, 5);
}

void FormMainView::on_btnoutgain2_3_clicked()
{
    openview(OpenGain, 6);
}

void FormMainView::on_btnoutgain2_4_clicked()
{
    openview(OpenGain, 7);
}

void FormMainView::on_btnoutgain2_5_clicked()
{
    openview(OpenGain, 8);
}

void FormMainView::on_btnoutgain2_6_clicked()
{
    openview(OpenGain, 9);
}

void FormMainView::on_btnoutgain2_7_clicked()
{
    openview(OpenGain, 10);
}

void FormMainView::on_btnoutgain2_8_clicked()
{
    openview(OpenGain, 11);
}

void FormMainView::on_btnindelay1_clicked()
{
    // Delay slots pass channels 0..11 in the same order.
    openview(OpenDelay, 0);
}

void FormMainView::on_btnindelay1_3_clicked()
{
    openview(OpenDelay, 1);
}

void FormMainView::on_btnindelay1_4_clicked()
{
    openview(OpenDelay, 2);
}

void FormMainView::on_btnindelay1_5_clicked()
{
    openview(OpenDelay, 3);
}

void FormMainView::on_btnoutdelay_clicked()
{
    openview(OpenDelay, 4);
}

void FormMainView::on_btnoutdelay_2_clicked()
{
    openview(OpenDelay, 5);
}

void FormMainView::on_btnoutdelay_3_clicked()
{
    openview(OpenDelay, 6);
}

void FormMainView::on_btnoutdelay_4_clicked()
{
    openview(OpenDelay, 7);
}

void FormMainView::on_btnoutdelay_5_clicked()
{
    openview(OpenDelay, 8);
}

void FormMainView::on_btnoutdelay_6_clicked()
{
    openview(OpenDelay, 9);
}

void FormMainView::on_btnoutdelay_7_clicked()
{
    openview(OpenDelay, 10);
}

void FormMainView::on_btnoutdelay_8_clicked()
{
    openview(OpenDelay, 11);
}

void FormMainView::on_btninlimit_clicked()
{
    // Limit slots open the limit view for channels 0..11.
    openview(OpenLimit, 0);
}

void FormMainView::on_btninlimit_2_clicked()
{
    openview(OpenLimit, 1);
}

void FormMainView::on_btninlimit_3_clicked()
{
    openview(OpenLimit, 2);
}

void FormMainView::on_btninlimit_4_clicked()
{
    openview(OpenLimit, 3);
}

void FormMainView::on_btnoutlimit_clicked()
{
    openview(OpenLimit, 4);
}

void FormMainView::on_btnoutlimit_2_clicked()
{
    openview(OpenLimit, 5);
}

void FormMainView::on_btnoutlimit_3_clicked()
{
    openview(OpenLimit, 6);
}

void FormMainView::on_btnoutlimit_4_clicked()
{
    openview(OpenLimit, 7);
}

void FormMainView::on_btnoutlimit_5_clicked()
{
    openview(OpenLimit, 8);
}

void FormMainView::on_btnoutlimit_6_clicked()
{
    openview(OpenLimit, 9);
}

void FormMainView::on_btnoutlimit_7_clicked()
{
    openview(OpenLimit, 10);
}

void FormMainView::on_btnoutlimit_8_clicked()
{
    openview(OpenLimit, 11);
}

void FormMainView::on_btngeq_clicked()
{
    // The twelve GEQ buttons pass 0..11 in their own numbering order.
    openview(OpenGeq, 0);
}

void FormMainView::on_btngeq_2_clicked()
{
    openview(OpenGeq, 1);
}

void FormMainView::on_btngeq_3_clicked()
{
    openview(OpenGeq, 2);
}

void FormMainView::on_btngeq_4_clicked()
{
    openview(OpenGeq, 3);
}

void FormMainView::on_btngeq_5_clicked()
{
    openview(OpenGeq, 4);
}

void FormMainView::on_btngeq_6_clicked()
{
    openview(OpenGeq, 5);
}

void FormMainView::on_btngeq_7_clicked()
{
    openview(OpenGeq, 6);
}

void FormMainView::on_btngeq_8_clicked()
{
    openview(OpenGeq, 7);
}

void FormMainView::on_btngeq_9_clicked()
{
    openview(OpenGeq, 8);
}

void FormMainView::on_btngeq_10_clicked()
{
    openview(OpenGeq, 9);
}

void FormMainView::on_btngeq_11_clicked()
{
    openview(OpenGeq, 10);
}

void FormMainView::on_btngeq_12_clicked()
{
    openview(OpenGeq, 11);
}

void FormMainView::on_btnlimitinon_clicked()
{
    // Limit-on slots pass output indices 0..7, not channel indices.
    limitonclicked(0);
}

void FormMainView::on_btnlimitinon_2_clicked()
{
    limitonclicked(1);
}

void FormMainView::on_btnlimitinon_3_clicked()
{
    limitonclicked(2);
}

void FormMainView::on_btnlimitinon_4_clicked()
{
    limitonclicked(3);
}

void FormMainView::on_btnlimiton_5_clicked()
{
    limitonclicked(4);
}

void FormMainView::on_btnlimiton_6_clicked()
{
    limitonclicked(5);
}

void FormMainView::on_btnlimiton_7_clicked()
{
    limitonclicked(6);
}

void FormMainView::on_btnlimiton_8_clicked()
{
    limitonclicked(7);
}
