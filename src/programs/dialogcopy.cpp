/*
 * Lets the user copy every setting of one input onto another, or of one output onto another. Each
 * Group pairs source and destination radio buttons by channel position. A source click runs the
 * source step: it checks the next present channel as destination and disables the source's own
 * destination button. openfor calls initcopydlg before running the dialog, so the steps wrap at
 * the model's channel count. A copy button turns the checked positions into channel codes and
 * hands the send to runchanneloperation, whose completion emits updataallviews(), which openfor
 * passes on to the relay.
 */
#include "programs/dialogcopy.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/models.h"
#include "device/serializers.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogrequests.h"
#include "protocol/commands.h"

#include "ui_dialogcopy.h"

#include <QRadioButton>

namespace
{
// The copy operation: 2 progress points per send, 2 s per send and per block
// request of the read-back, whose progress starts at 20.
ChannelOperation copyoperation()
{
    ChannelOperation op;
    op.command = CMD_COPY;
    op.progress.title = QObject::tr("Copy data...");
    // The title doubles as the progress label, and no cancel button is offered, so the user cannot
    // stop a running copy from the progress dialog.
    op.progress.label = op.progress.title;
    op.progress.flags = Qt::ToolTip;
    op.progress.modality = Qt::WindowModal;
    op.progress.cancelButton = false;
    op.progress.value = 0;
    op.ackstep = 2;
    op.acktimeoutms = 2000;
    op.readtimeoutms = 2000;
    op.readbase = 20;
    return op;
}
} // namespace

DialogCopy::DialogCopy(QWidget *parent) : QDialog(parent), ui(new Ui::DialogCopy)
{
    ui->setupUi(this);
    m_in.sources = {ui->rbcopya, ui->rbcopyb, ui->rbcopyc, ui->rbcopyd};
    m_in.destinations = {ui->rbcopya1, ui->rbcopyb1, ui->rbcopyc1, ui->rbcopyd1};
    m_out.sources = {ui->rbcopyout1, ui->rbcopyout2, ui->rbcopyout3, ui->rbcopyout4,
                     ui->rbcopyout5, ui->rbcopyout6, ui->rbcopyout7, ui->rbcopyout8};
    m_out.destinations = {ui->rbcopyout11, ui->rbcopyout21, ui->rbcopyout31, ui->rbcopyout41,
                          ui->rbcopyout51, ui->rbcopyout61, ui->rbcopyout71, ui->rbcopyout81};
    // Start: source IN-A onto IN-B, source OUT1 onto OUT2.
    sourcestep(m_in, 0);
    sourcestep(m_out, 0);
    // sourcestep only touches destination buttons, so the matching source buttons are checked here
    // to agree with the two steps above.
    ui->rbcopya->setChecked(true);
    ui->rbcopyout1->setChecked(true);
}

DialogCopy::~DialogCopy()
{
    delete ui;
}

void DialogCopy::openfor(QWidget *opener, const std::function<void()> &relay)
{
    const DeviceData *device = openabledevice(true);
    if (!device)
        return;
    DialogCopy dlg(opener);
    // The connection's context is opener, and the lambda tests relay because calling an empty
    // std::function throws std::bad_function_call.
    connect(&dlg, &DialogCopy::updataallviews, opener, [relay] {
        if (relay)
            relay();
    });
    dlg.initcopydlg(device->modelcode);
    userdialogs().rundialog(dlg);
    dlg.close();
}

template <size_t N> void DialogCopy::sourcestep(Group<N> &group, int s)
{
    // Wraps to the first channel. With three present outputs and s = 2, next is 0 (OUT1); with s =
    // 0 it is 1.
    const int next = s + 1 < group.present ? s + 1 : 0;
    group.destinations[size_t(next)]->setChecked(true);
    // The loop covers all N buttons, hidden ones included, so only the source's own destination
    // button ends up disabled.
    for (size_t c = 0; c < N; ++c)
        group.destinations[c]->setEnabled(int(c) != s);
}

template <size_t N> void DialogCopy::sourceclicked(Group<N> &group, int s)
{
    if (group.sources[size_t(s)]->isChecked())
        sourcestep(group, s);
}

template <size_t N> int DialogCopy::checkedof(const std::array<QRadioButton *, N> &buttons)
{
    for (size_t c = 0; c < N; ++c) {
        if (buttons[c]->isChecked())
            return int(c);
    }
    // Zero when nothing is checked, which callers then treat as IN-A or OUT1.
    return 0;
}

void DialogCopy::initcopydlg(quint8 modelcode)
{
    const ModelInfo *model = modelinfo(modelcode);
    // An unknown model code yields no ModelInfo, and the dialog falls back to the full four inputs
    // and eight outputs.
    m_in.present = model ? model->inputs : kInputs;
    m_out.present = model ? model->outputs : kOutputs;
    // Hidden buttons keep their check and enable state.
    for (size_t c = 0; c < size_t(kInputs); ++c) {
        m_in.sources[c]->setVisible(int(c) < m_in.present);
        m_in.destinations[c]->setVisible(int(c) < m_in.present);
    }
    for (size_t c = 0; c < size_t(kOutputs); ++c) {
        m_out.sources[c]->setVisible(int(c) < m_out.present);
        m_out.destinations[c]->setVisible(int(c) < m_out.present);
    }
    // The proposed destinations follow the model's channels.
    sourcestep(m_in, checkedof(m_in.sources));
    // For example, with OUT3 checked on a four-output model the destination becomes OUT4; with
    // OUT4 checked it wraps to OUT1.
    sourcestep(m_out, checkedof(m_out.sources));
}

void DialogCopy::updatecopyradiobtns(int btn)
{
    // btn is 1-based, so btn 1 steps IN-A, while 0 or 5 are ignored.
    if (btn >= 1 && btn <= kInputs)
        sourcestep(m_in, btn - 1);
}

void DialogCopy::updatecopyradiooutbtns(int btn)
{
    if (btn >= 1 && btn <= kOutputs)
        sourcestep(m_out, btn - 1);
}

void DialogCopy::on_rbcopya_clicked()
{
    sourceclicked(m_in, 0);
}

void DialogCopy::on_rbcopyb_clicked()
{
    sourceclicked(m_in, 1);
}

void DialogCopy::on_rbcopyc_clicked()
{
    sourceclicked(m_in, 2);
}

void DialogCopy::on_rbcopyd_clicked()
{
    sourceclicked(m_in, 3);
}

void DialogCopy::on_rbcopyout1_clicked()
{
    sourceclicked(m_out, 0);
}

void DialogCopy::on_rbcopyout2_clicked()
{
    sourceclicked(m_out, 1);
}

void DialogCopy::on_rbcopyout3_clicked()
{
    sourceclicked(m_out, 2);
}

void DialogCopy::on_rbcopyout4_clicked()
{
    sourceclicked(m_out, 3);
}

void DialogCopy::on_rbcopyout5_clicked()
{
    sourceclicked(m_out, 4);
}

void DialogCopy::on_rbcopyout6_clicked()
{
    sourceclicked(m_out, 5);
}

void DialogCopy::on_rbcopyout7_clicked()
{
    sourceclicked(m_out, 6);
}

void DialogCopy::on_rbcopyout8_clicked()
{
    sourceclicked(m_out, 7);
}

void DialogCopy::on_pushButton_copy_clicked()
{
    // This button only closes the dialog; copies are sent by the two copy buttons.
    close();
}

void DialogCopy::on_inputcopy_clicked()
{
    copychannels(std::uint8_t(channelcode(checkedof(m_in.sources))),
                 std::uint8_t(channelcode(checkedof(m_in.destinations))));
}

void DialogCopy::on_inputcopy_2_clicked()
{
    const DeviceData *device = appstate()->curdevice;
    if (!device || !device->online) {
        userdialogs().critical(this, QStringLiteral("Can't Copy Data"),
                               QStringLiteral("Please Connect First"));
        return;
    }
    // Output indices follow the four inputs, so OUT1 is index 4; source OUT3 gives channelcode(6).
    copychannels(std::uint8_t(channelcode(kInputs + checkedof(m_out.sources))),
                 std::uint8_t(channelcode(kInputs + checkedof(m_out.destinations))));
}

void DialogCopy::copychannels(std::uint8_t source, std::uint8_t destination)
{
    DeviceData *device = appstate()->curdevice;
    // Nothing is sent without a current device, or when dialogsmayrun() refuses.
    if (!device || !dialogsmayrun())
        return;
    // The send lambda captures the device pointer and both codes by value for use inside
    // runchanneloperation. The completion lambda emits updataallviews().
    runchanneloperation(
        *this, *device, copyoperation(),
        [device, source, destination] { sendcopy(*device, source, destination); },
        [this] { emit updataallviews(); });
}
