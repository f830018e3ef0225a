/*
 * Builds and runs the link dialog from two square grids of radio buttons: 4x4 for inputs and 8x8
 * for outputs, with one exclusive column per channel. initlinkdlg ticks the grids from the stored
 * link masks and hides what the model lacks. linkmasks reads the grids back into twelve bytes. The
 * Set Link slot turns those bytes into hex text and hands them to runchanneloperation, whose
 * read-back end emits updataallviews. openfor connects that signal to the caller's relay before
 * the dialog runs.
 */
#include "programs/dialoglink.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogrequests.h"
#include "protocol/commands.h"

#include "ui_dialoglink.h"

#include <QLabel>
#include <QRadioButton>

namespace
{
// The link operation: 3 progress points per send, 5 s per send, 4 s per
// block request of the read-back, whose progress starts at 30.
ChannelOperation linkoperation()
{
    // With at most 11 sends, ackstep 3 takes the progress to 33. Block k of the read-back then
    // shows 30 + 2k.
    ChannelOperation op;
    op.command = CMD_LINK;
    op.progress.title = QObject::tr("Set Link Info...");
    op.progress.label = op.progress.title;
    op.progress.flags = Qt::ToolTip;
    op.progress.value = 1;
    op.ackstep = 3;
    op.acktimeoutms = 5000;
    op.readtimeoutms = 4000;
    op.readbase = 30;
    return op;
}

// Mask of the channels in the row of channel `column`'s group: the first row
// with `column` checked (row 0 when none is), every checked column of it,
// and the channel's own bit.
template <size_t N>
std::uint8_t maskof(const std::array<std::array<QRadioButton *, N>, N> &grid, size_t column)
{
    // Example: column 2 is first checked in row 0, and row 0 also has column 0 checked. The mask
    // is then bit 2 | bit 0 = 0x05.
    size_t row = 0;
    for (size_t r = 0; r < N; ++r) {
        if (grid[r][column]->isChecked()) {
            row = r;
            break;
        }
    }
    // The own bit is set even when no row has the column checked, so a mask is never zero.
    unsigned mask = 1u << column;
    for (size_t c = 0; c < N; ++c) {
        if (grid[row][c]->isChecked())
            mask |= 1u << c;
    }
    // N is at most 8, so every bit fits in the byte.
    return std::uint8_t(mask);
}

// Checks, for each set bit c of the mask, the button of column c in `row`.
// Buttons are only ever checked: in an exclusive column a later check
// replaces an earlier one.
template <size_t N>
void tickrow(const std::array<std::array<QRadioButton *, N>, N> &grid, size_t row,
             std::uint8_t mask)
{
    // Bits at or above N are ignored. The input masks are cut to 0x0F before they reach this.
    for (size_t c = 0; c < N; ++c) {
        if (mask & (1u << c))
            grid[row][c]->setChecked(true);
    }
}

// Shows the buttons of the `present` first rows and columns, hides the rest.
template <size_t N>
void showpresent(const std::array<std::array<QRadioButton *, N>, N> &grid, size_t present)
{
    for (size_t r = 0; r < N; ++r) {
        for (size_t c = 0; c < N; ++c)
            grid[r][c]->setVisible(r < present && c < present);
    }
}
} // namespace

DialogLink::DialogLink(QWidget *parent) : QDialog(parent), ui(new Ui::DialogLink)
{
    ui->setupUi(this);
    // Rows are groups and columns are channels, as in the header. This ordering decides which
    // button stands for which channel and group.
    m_in = {{{ui->rblinka1, ui->rblinkb1, ui->rblinkc1, ui->rblinkd1},
             {ui->rblinka2, ui->rblinkb2, ui->rblinkc2, ui->rblinkd2},
             {ui->rblinka3, ui->rblinkb3, ui->rblinkc3, ui->rblinkd3},
             {ui->rblinka4, ui->rblinkb4, ui->rblinkc4, ui->rblinkd4}}};
    m_out = {{{ui->rblinko11, ui->rblinko21, ui->rblinko31, ui->rblinko41, ui->rblinko51,
               ui->rblinko61, ui->rblinko71, ui->rblinko81},
              {ui->rblinko12, ui->rblinko22, ui->rblinko32, ui->rblinko42, ui->rblinko52,
               ui->rblinko62, ui->rblinko72, ui->rblinko82},
              {ui->rblinko13, ui->rblinko23, ui->rblinko33, ui->rblinko43, ui->rblinko53,
               ui->rblinko63, ui->rblinko73, ui->rblinko83},
              {ui->rblinko14, ui->rblinko24, ui->rblinko34, ui->rblinko44, ui->rblinko54,
               ui->rblinko64, ui->rblinko74, ui->rblinko84},
              {ui->rblinko15, ui->rblinko25, ui->rblinko35, ui->rblinko45, ui->rblinko55,
               ui->rblinko65, ui->rblinko75, ui->rblinko85},
              {ui->rblinko16, ui->rblinko26, ui->rblinko36, ui->rblinko46, ui->rblinko56,
               ui->rblinko66, ui->rblinko76, ui->rblinko86},
              {ui->rblinko17, ui->rblinko27, ui->rblinko37, ui->rblinko47, ui->rblinko57,
               ui->rblinko67, ui->rblinko77, ui->rblinko87},
              {ui->rblinko18, ui->rblinko28, ui->rblinko38, ui->rblinko48, ui->rblinko58,
               ui->rblinko68, ui->rblinko78, ui->rblinko88}}};
    // Every channel starts alone in its own group.
    for (size_t i = 0; i < m_in.size(); ++i) {
        for (QRadioButton *b : m_in[i])
            Q_ASSERT(b);
        // Checking the diagonal puts channel i alone in group i, so maskof gives only bit i until
        // initlinkdlg ticks the stored masks.
        m_in[i][i]->setChecked(true);
    }
    for (size_t i = 0; i < m_out.size(); ++i) {
        for (QRadioButton *b : m_out[i])
            Q_ASSERT(b);
        m_out[i][i]->setChecked(true);
    }
}

DialogLink::~DialogLink()
{
    delete ui;
}

void DialogLink::openfor(QWidget *opener, const std::function<void()> &relay)
{
    // openabledevice(true) refuses a locked device, an offline one, and any time the busy state is
    // held.
    const DeviceData *device = openabledevice(true);
    if (!device)
        return;
    DialogLink dlg(opener);
    // relay is captured by value, so the caller's function object need not outlive the call. The
    // connection ends with dlg, which is destroyed when openfor returns.
    connect(&dlg, &DialogLink::updataallviews, opener, [relay] {
        if (relay)
            relay();
    });
    dlg.initlinkdlg(device->modelcode);
    userdialogs().rundialog(dlg);
    dlg.close();
}

void DialogLink::initlinkdlg(quint8 modelcode)
{
    if (const AppState *state = appstate(); state && state->curdevice) {
        const DeviceData &device = *state->curdevice;
        // The mask of channel p is ticked into row p, from the last row to the first. tickrow only
        // checks, and in an exclusive column the later check wins, so a channel named in several
        // masks ends in the lowest such row. Example: bit 1 set in row 3's mask and in row 0's
        // mask leaves channel 1 in row 0.
        for (int p = kInputs - 1; p >= 0; --p)
            tickrow(m_in, size_t(p), device.linkmask[size_t(p)] & 0x0F);
        // The output masks follow the four input masks in linkmask.
        for (int p = kOutputs - 1; p >= 0; --p)
            tickrow(m_out, size_t(p), device.linkmask[size_t(kInputs + p)]);
    }

    // Hidden buttons keep their check and still give their masks.
    const ModelInfo *model = modelinfo(modelcode);
    // When modelinfo has nothing for the code, every channel is shown.
    const size_t inputs = model ? size_t(model->inputs) : size_t(kInputs);
    const size_t outputs = model ? size_t(model->outputs) : size_t(kOutputs);
    showpresent(m_in, inputs);
    showpresent(m_out, outputs);
    // The position of each label in these arrays decides which row or column index it is shown or
    // hidden with.
    QLabel *const incolumns[] = {ui->label_22, ui->label_23, ui->label_24, ui->label_25};
    QLabel *const inrows[] = {ui->label_26, ui->label_27, ui->label_28, ui->label_29};
    QLabel *const outcolumns[] = {ui->label_30, ui->label_31, ui->label_32, ui->label_33,
                                  ui->label_34, ui->label_35, ui->label_36, ui->label_37};
    QLabel *const outrows[] = {ui->label_40, ui->label_41, ui->label_38, ui->label_39,
                               ui->label_44, ui->label_45, ui->label_42, ui->label_43};
    // The loops stop at kInputs and kOutputs, so a model count above 4 or 8 just shows everything.
    for (size_t i = 0; i < size_t(kInputs); ++i) {
        incolumns[i]->setVisible(i < inputs);
        inrows[i]->setVisible(i < inputs);
    }
    for (size_t i = 0; i < size_t(kOutputs); ++i) {
        outcolumns[i]->setVisible(i < outputs);
        outrows[i]->setVisible(i < outputs);
    }
}

std::array<std::uint8_t, 12> DialogLink::linkmasks() const
{
    // Bytes 0..3 are the inputs and 4..11 the outputs, the same order in which initlinkdlg reads
    // linkmask.
    std::array<std::uint8_t, 12> masks{};
    for (size_t i = 0; i < size_t(kInputs); ++i)
        masks[i] = maskof(m_in, i);
    for (size_t i = 0; i < size_t(kOutputs); ++i)
        masks[size_t(kInputs) + i] = maskof(m_out, i);
    return masks;
}

void DialogLink::on_pushButton_close_clicked()
{
    close();
}

void DialogLink::on_pushButton_link_2_clicked()
{
    DeviceData *device = appstate()->curdevice;
    if (!device || !dialogsmayrun())
        return;
    QString text;
    // Each mask becomes two lowercase hex digits, 24 in all. Example: masks 0x05 then 0x02 begin
    // "0502".
    for (std::uint8_t mask : linkmasks())
        text += QStringLiteral("%1").arg(mask, 2, 16, QLatin1Char('0'));
    // text is captured by value because send may run up to 11 times. updataallviews is emitted
    // only after a whole read-back.
    runchanneloperation(
        *this, *device, linkoperation(), [device, text] { sendlink(*device, text); },
        [this] { emit updataallviews(); });
}
