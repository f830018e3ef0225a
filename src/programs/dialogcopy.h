#pragma once
// The copy dialog ("Set Copy"): has the processor copy every parameter of
// one input onto another input, or of one output onto another output
// (CMD_COPY), waits for the acknowledgement and reads the running program
// back, so that the store and every view show the copy; then it emits
// updataallviews().
//
// Choosing a source proposes the next channel of the model as destination
// (the last one proposes the first) and makes the source itself unavailable
// as destination.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QRadioButton;

namespace Ui
{
class DialogCopy;
}

class DialogCopy : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCopy(QWidget *parent = nullptr);
    ~DialogCopy() override;

    // Hides the buttons of the channels that model `modelcode` lacks and
    // applies the source steps again within the model's channels.
    void initcopydlg(quint8 modelcode);

    // Opens the dialog on `opener` for the current device while it is online,
    // unlocked and no operation runs (otherwise does nothing); its
    // updataallviews() calls `relay`.
    static void openfor(QWidget *opener, const std::function<void()> &relay);

signals:
    void updataallviews();

public slots:
    // Source steps for channel btn - 1: inputs 1..4, outputs 1..8; other
    // values do nothing.
    void updatecopyradiobtns(int btn);
    void updatecopyradiooutbtns(int btn);

private slots:
    void on_inputcopy_clicked();
    void on_inputcopy_2_clicked();
    void on_rbcopya_clicked();
    void on_rbcopyb_clicked();
    void on_rbcopyc_clicked();
    void on_rbcopyd_clicked();
    void on_rbcopyout1_clicked();
    void on_rbcopyout2_clicked();
    void on_rbcopyout3_clicked();
    void on_rbcopyout4_clicked();
    void on_rbcopyout5_clicked();
    void on_rbcopyout6_clicked();
    void on_rbcopyout7_clicked();
    void on_rbcopyout8_clicked();
    void on_pushButton_copy_clicked();

private:
    static constexpr int kInputs = 4;
    static constexpr int kOutputs = 8;

    // One group of the dialog: source and destination buttons by channel
    // position, and the channels the model has.
    template <size_t N> struct Group {
        std::array<QRadioButton *, N> sources{};
        std::array<QRadioButton *, N> destinations{};
        int present = int(N);
    };

    // Source step for channel s of a group: the next present channel
    // becomes the destination, s cannot be one.
    template <size_t N> static void sourcestep(Group<N> &group, int s);
    // The source step for a source button that is checked.
    template <size_t N> static void sourceclicked(Group<N> &group, int s);
    // Position of the checked button, 0 when none is.
    template <size_t N> static int checkedof(const std::array<QRadioButton *, N> &buttons);
    // Sends the copy of channel code `source` onto `destination`.
    void copychannels(std::uint8_t source, std::uint8_t destination);

    Ui::DialogCopy *ui;
    Group<kInputs> m_in;
    Group<kOutputs> m_out;
};
