#pragma once
// The column of up to 13 device buttons along the left edge of the main
// window. It keeps no state of its own: the slots, captions and online flags
// live in the AppState, and refreshguibtns rebuilds the column from them.
// Clicking a button makes its processor the current one and emits startgui().

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class QPushButton;

namespace Ui
{
class FormChTool;
}

// Caption of a device button: the model name, a colon and the device ID as
// two lower-case hexadecimal digits ("MAVREL:0a"); for an unknown model code
// the two digits alone.
QString devicecaption(std::uint8_t modelcode, std::uint8_t deviceid);

class FormChTool : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kButtonCount = 13;
    static constexpr int kSelectNone = 34;

    explicit FormChTool(QWidget *parent = nullptr);
    ~FormChTool() override;

    // The button of slot 0..12.
    QPushButton *button(int slot) const;

public slots:
    // Shows the buttons of the used slots with their captions, in the online
    // or offline text colours (a light one on the dark key, a dark one on the
    // orange key of a checked button or one under the mouse); 1..13 then
    // selects that button (slot n - 1) as a click would; any other number
    // selects nothing.
    void refreshguibtns(int btnnums);

signals:
    void startgui();

private slots:
    void on_btnleftmvl_clicked();
    void on_btnlefttsk_clicked();
    void on_btnlefttsk_2_clicked();
    void on_btnleftmvl_2_clicked();
    void on_btnleftmvl_3_clicked();
    void on_btnleftmvl_4_clicked();
    void on_btnleftmvl_5_clicked();
    void on_btnleftmvl_6_clicked();
    void on_btnleftmvl_7_clicked();
    void on_btnleftmvl_8_clicked();
    void on_btnleftmvl_9_clicked();
    void on_btnleftmvl_10_clicked();
    void on_btnleftmvl_11_clicked();

private:
    // Takes the model code and device ID from the button's caption, asks the
    // AppState for that device and emits startgui().
    void selectslot(int slot);
    // Puts the check mark back on the current device's button (none when no
    // button shows it).
    void keepcurrentcheck();

    Ui::FormChTool *ui;
    std::array<QPushButton *, kButtonCount> m_buttons{};
};
