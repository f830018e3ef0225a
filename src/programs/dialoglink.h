#pragma once
// The link dialog ("Set Link"): puts the channels of the current processor
// into link groups, the four inputs into up to four groups and the eight
// outputs into up to eight. Each channel is a column of radio buttons, one
// row per group, so every channel is in exactly one group. "Set Link" sends
// the twelve link masks (CMD_LINK), waits for the acknowledgement and reads
// the running program back, so that the store and every view show the links
// the processor now holds; then it emits updataallviews().
//
// A link mask is the set of channels of the group that move with a channel,
// its own bit included: bytes IN-A..IN-D with bit c for input c, then
// OUT1..OUT8 with bit c for output c + 1.

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QRadioButton;
class QWidget;

namespace Ui
{
class DialogLink;
}

class DialogLink : public QDialog
{
    Q_OBJECT
public:
    explicit DialogLink(QWidget *parent = nullptr);
    ~DialogLink() override;

    // Ticks the grids from the current device's masks and hides the rows and
    // columns of the channels that model `modelcode` lacks.
    void initlinkdlg(quint8 modelcode);
    // The twelve masks that the grids give now.
    std::array<std::uint8_t, 12> linkmasks() const;

    // Opens the dialog on `opener` for the current device while it is online,
    // unlocked and no operation runs (otherwise does nothing); its
    // updataallviews() calls `relay`.
    static void openfor(QWidget *opener, const std::function<void()> &relay);

signals:
    void updataallviews();

private slots:
    void on_pushButton_close_clicked();
    void on_pushButton_link_2_clicked();

private:
    static constexpr int kInputs = 4;
    static constexpr int kOutputs = 8;

    Ui::DialogLink *ui;
    // [row][column]: row = link group, column = channel of the group.
    std::array<std::array<QRadioButton *, kInputs>, kInputs> m_in{};
    std::array<std::array<QRadioButton *, kOutputs>, kOutputs> m_out{};
};
