#pragma once
// The gain view: gain and mute of all twelve channels side by side, with the
// processor's level meters. Gain edits are batched through the page's 50 ms
// send timer; mute clicks are sent at once; the meters are polled every
// 100 ms while the device is online and the gain view was raised last. What
// every device view shares (batch, refill guard, lock overlay, busy state,
// channel buttons, hand-overs) is its DeviceView.

#include "views/deviceview.h"
#include "views/linkedsliders.h"

#include <QWidget>

#include <array>
#include <memory>

class QDoubleSpinBox;
class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class FormGain;
}

class FormGain : public QWidget
{
    Q_OBJECT
public:
    explicit FormGain(QWidget *parent = nullptr);
    ~FormGain() override;

    // Restyles the twelve mute buttons from the current device's mute bytes.
    void refreshmuteimages();

    // Height of a meter cover for a level byte: 85 for 0, else 85 - 1.42 x
    // level truncated toward zero (0 or less: no cover).
    static int lightcoverheight(int level);

signals:
    void updategainvalues(int btnnum);
    void upmetubtns();

public slots:
    void timetosend();
    void timetosendlight();
    void readlight(const QString &strdata);
    void updatenewdata();
    void updategainview(int guitype);
    void updategainlock();
    void updategain();
    void messgeformpeq(int cur, int value);

private slots:
    void on_vlSliderGain_valueChanged(int value);
    void on_vlSliderGain_2_valueChanged(int value);
    void on_vlSliderGain_3_valueChanged(int value);
    void on_vlSliderGain_4_valueChanged(int value);
    void on_vlSliderGain_5_valueChanged(int value);
    void on_vlSliderGain_6_valueChanged(int value);
    void on_vlSliderGain_7_valueChanged(int value);
    void on_vlSliderGain_8_valueChanged(int value);
    void on_vlSliderGain_9_valueChanged(int value);
    void on_vlSliderGain_10_valueChanged(int value);
    void on_vlSliderGain_11_valueChanged(int value);
    void on_vlSliderGain_12_valueChanged(int value);
    void on_btnup_clicked();
    void on_btndown_clicked();
    void on_btnup_2_clicked();
    void on_btndown_2_clicked();
    void on_btnup_3_clicked();
    void on_btndown_3_clicked();
    void on_btnup_4_clicked();
    void on_btndown_4_clicked();
    void on_btnup_5_clicked();
    void on_btndown_5_clicked();
    void on_btnup_6_clicked();
    void on_btndown_6_clicked();
    void on_btnup_7_clicked();
    void on_btndown_7_clicked();
    void on_btnup_8_clicked();
    void on_btndown_8_clicked();
    void on_btnup_9_clicked();
    void on_btndown_9_clicked();
    void on_btnup_10_clicked();
    void on_btndown_10_clicked();
    void on_btnup_11_clicked();
    void on_btndown_11_clicked();
    void on_btnup_12_clicked();
    void on_btndown_12_clicked();
    void on_btngainm_clicked();
    void on_btngainm_2_clicked();
    void on_btngainm_3_clicked();
    void on_btngainm_4_clicked();
    void on_btngainm_5_clicked();
    void on_btngainm_6_clicked();
    void on_btngainm_7_clicked();
    void on_btngainm_8_clicked();
    void on_btngainm_9_clicked();
    void on_btngainm_10_clicked();
    void on_btngainm_11_clicked();
    void on_btngainm_12_clicked();
    void on_lineEdit_editingFinished();
    void on_lineEdit_2_editingFinished();
    void on_lineEdit_3_editingFinished();
    void on_lineEdit_4_editingFinished();
    void on_lineEdit_5_editingFinished();
    void on_lineEdit_6_editingFinished();
    void on_lineEdit_7_editingFinished();
    void on_lineEdit_8_editingFinished();
    void on_lineEdit_9_editingFinished();
    void on_lineEdit_10_editingFinished();
    void on_lineEdit_11_editingFinished();
    void on_lineEdit_12_editingFinished();
    void on_Bttton0_clicked();
    void on_Button1_clicked();
    void on_Button3_clicked();
    void on_Button4_clicked();
    void on_Button5_clicked();
    void on_Button6_clicked();
    void on_Button7_clicked();
    void on_Button8_clicked();
    void on_Button9_clicked();
    void on_Button10_clicked();
    void on_Button11_clicked();
    void on_Button12_clicked();

private:
    // One handler per control family, taking the channel index 0..11 (the
    // sliders, step and 0 dB buttons go straight to m_gains).
    void gainedited(int channel);
    void mutetoggled(int channel);

    // Spin box, display gain and signal; the store.
    void showgain(int channel, int value);
    void storegain(int channel, int value);
    void setlightlevel(int channel, int level);

    std::unique_ptr<Ui::FormGain> ui;
    DeviceView m_view; // the current channel, its batch and its guard
    LinkedSliders m_gains;
    QTimer *m_sendtimer = nullptr;
    QTimer *m_metertimer = nullptr;

    std::array<QWidget *, 12> m_strips{};
    std::array<QPushButton *, 12> m_selects{};
    std::array<QSlider *, 12> m_sliders{};
    std::array<QDoubleSpinBox *, 12> m_spins{};
    std::array<QPushButton *, 12> m_mutes{};
    std::array<QWidget *, 12> m_lights{};
};
