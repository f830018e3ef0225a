#pragma once
// The delay view: the delay of all twelve channels in milliseconds, metres or
// feet, and an on/off switch per channel. Slider changes are batched through
// the page's 50 ms send timer; switches are sent at once. What every device
// view shares (batch, refill guard, lock overlay, busy state, channel
// buttons, hand-overs) is its DeviceView.
//
// The order of the signal and the slots below is the order of the page's
// meta-object methods; keep it.

#include "views/deviceview.h"
#include "views/linkedsliders.h"

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class FormDelay;
}

class FormDelay : public QDialog
{
    Q_OBJECT
public:
    explicit FormDelay(QWidget *parent = nullptr);
    ~FormDelay() override;

signals:
    void updatedelayvalues(int btnnum);

public slots:
    void updatedelay();
    void updatedelayview(int guitype);
    void updatenewdata();
    void timetosend();
    void updatedelaylock();
    void messgeformpeq(int cur, int value);

private slots:
    void onbtndelaymichecked();
    void onbtndelaymidown();
    void onbtndelaymichecked2();
    void onbtndelaymidown2();
    void onbtndelaymichecked3();
    void onbtndelaymidown3();
    void onbtndelaymichecked4();
    void onbtndelaymidown4();
    void onbtndelaymichecked5();
    void onbtndelaymidown5();
    void onbtndelaymichecked6();
    void onbtndelaymidown6();
    void onbtndelaymichecked7();
    void onbtndelaymidown7();
    void onbtndelaymichecked8();
    void onbtndelaymidown8();
    void onbtndelaymichecked9();
    void onbtndelaymidown9();
    void onbtndelaymichecked10();
    void onbtndelaymidown10();
    void onbtndelaymichecked11();
    void onbtndelaymidown11();
    void onbtndelaymichecked12();
    void onbtndelaymidown12();
    void on_Editdelaymi_editingFinished();
    void on_Editdelaymi_2_editingFinished();
    void on_Editdelaymi_3_editingFinished();
    void on_Editdelaymi_4_editingFinished();
    void on_Editdelaymi_5_editingFinished();
    void on_Editdelaymi_6_editingFinished();
    void on_Editdelaymi_7_editingFinished();
    void on_Editdelaymi_8_editingFinished();
    void on_Editdelaymi_9_editingFinished();
    void on_Editdelaymi_10_editingFinished();
    void on_Editdelaymi_11_editingFinished();
    void on_Editdelaymi_12_editingFinished();
    void on_sldrdelaymi_valueChanged(int value);
    void on_sldrdelaymi_2_valueChanged(int value);
    void on_sldrdelaymi_3_valueChanged(int value);
    void on_sldrdelaymi_4_valueChanged(int value);
    void on_sldrdelaymi_5_valueChanged(int value);
    void on_sldrdelaymi_6_valueChanged(int value);
    void on_sldrdelaymi_7_valueChanged(int value);
    void on_sldrdelaymi_8_valueChanged(int value);
    void on_sldrdelaymi_9_valueChanged(int value);
    void on_sldrdelaymi_10_valueChanged(int value);
    void on_sldrdelaymi_11_valueChanged(int value);
    void on_sldrdelaymi_12_valueChanged(int value);
    void on_delayswitch1_clicked();
    void on_delayswitch2_clicked();
    void on_delayoswitch3_clicked();
    void on_delayswitch4_clicked();
    void on_delayswitch01_clicked();
    void on_delayswitch03_clicked();
    void on_delayswitch02_clicked();
    void on_delayswitch04_clicked();
    void on_delayswitch05_clicked();
    void on_delayswitch06_clicked();
    void on_delayswitch07_clicked();
    void on_delayswitch08_clicked();
    void on_comboBox_3_currentIndexChanged(int index);
    void on_comboBox_4_currentIndexChanged(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // One handler per control family, taking the channel index 0..11 (the
    // sliders and step buttons go straight to m_delays).
    void delayedited(int channel);
    void switchclicked(int channel);
    void unitchanged(bool inputs, int unit);

    // Edit text, display value and signal; the store.
    void showdelay(int channel, int value);
    void storedelay(int channel, int value);
    int unitof(int channel) const;

    std::unique_ptr<Ui::FormDelay> ui;
    DeviceView m_view; // the current channel, its batch and its guard
    LinkedSliders m_delays;
    QTimer *m_sendtimer = nullptr;

    std::array<QWidget *, 12> m_strips{};
    std::array<QPushButton *, 12> m_selects{};
    std::array<QPushButton *, 12> m_switches{};
    std::array<QSlider *, 12> m_sliders{};
    std::array<QLineEdit *, 12> m_edits{};
    std::array<QPushButton *, 12> m_ups{};
    std::array<QPushButton *, 12> m_downs{};
};
