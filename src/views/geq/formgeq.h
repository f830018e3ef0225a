#pragma once
// The graphic EQ view: the 31 bands of one channel at a time, each with a
// fader, a bypass key and a set-0 key, a key that resets every band to 0 dB,
// the channel's bypass-all switch and the summed response above the faders.
//
// Fader moves are batched per (channel, band) through the page's 50 ms send
// timer, so every band moved between two hand-overs reaches its own channel
// on the device it was moved on; a band bypass is sent at once. A move also
// rewrites the band in the channels linked with the shown one (store only:
// the processor applies its own links). What every device view shares
// (batch, refill guard, lock overlay, busy state, channel buttons,
// hand-overs) is its DeviceView.
//
// No button or menu entry raises this view: the main window builds it, keeps
// it up to date through its broadcasts and leaves it hidden.

#include "device/devicedata.h"
#include "views/deviceview.h"

#include <QWidget>

#include <array>
#include <memory>

class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class FormGeq;
}

class FormGeq : public QWidget
{
    Q_OBJECT
public:
    explicit FormGeq(QWidget *parent = nullptr);
    ~FormGeq() override;

    // Band value 0..450 of a fader; 300 is 0 dB.
    static constexpr int kBandMax = 450;
    static constexpr int kBandZero = 300;

    // Display gain of a band value in dB: (value - 300) / 10.
    static double bandgain(int value);
    // The fader's tooltip for band 0..30 at a value: "Gain:-12.5dB\nFreq:1016Hz".
    static QString bandtooltip(int band, int value);

    // The channel index 0..11 the page shows and edits.
    int currentchannel() const { return m_view.current(); }
    // Band 0..30 moved or bypassed last (0 at first).
    int lastband() const { return m_lastband; }

signals:
    void geqbypassalltomain();

public slots:
    void updategeq();
    void updatenewdata();
    void updategeqview(int guitype);
    void updategeqlock();
    void timetosend();

private slots:
    void on_slidergeqgain_valueChanged(int value);
    void on_slidergeqgain_2_valueChanged(int value);
    void on_slidergeqgain_3_valueChanged(int value);
    void on_slidergeqgain_4_valueChanged(int value);
    void on_slidergeqgain_5_valueChanged(int value);
    void on_slidergeqgain_6_valueChanged(int value);
    void on_slidergeqgain_7_valueChanged(int value);
    void on_slidergeqgain_8_valueChanged(int value);
    void on_slidergeqgain_9_valueChanged(int value);
    void on_slidergeqgain_10_valueChanged(int value);
    void on_slidergeqgain_11_valueChanged(int value);
    void on_slidergeqgain_12_valueChanged(int value);
    void on_slidergeqgain_13_valueChanged(int value);
    void on_slidergeqgain_14_valueChanged(int value);
    void on_slidergeqgain_15_valueChanged(int value);
    void on_slidergeqgain_16_valueChanged(int value);
    void on_slidergeqgain_17_valueChanged(int value);
    void on_slidergeqgain_18_valueChanged(int value);
    void on_slidergeqgain_19_valueChanged(int value);
    void on_slidergeqgain_20_valueChanged(int value);
    void on_slidergeqgain_21_valueChanged(int value);
    void on_slidergeqgain_22_valueChanged(int value);
    void on_slidergeqgain_23_valueChanged(int value);
    void on_slidergeqgain_24_valueChanged(int value);
    void on_slidergeqgain_25_valueChanged(int value);
    void on_slidergeqgain_26_valueChanged(int value);
    void on_slidergeqgain_27_valueChanged(int value);
    void on_slidergeqgain_28_valueChanged(int value);
    void on_slidergeqgain_29_valueChanged(int value);
    void on_slidergeqgain_30_valueChanged(int value);
    void on_slidergeqgain_31_valueChanged(int value);
    void on_btneqbypassxx_clicked();
    void on_btngeqina_clicked();
    void on_btngeqinb_clicked();
    void on_btngeqinc_clicked();
    void on_btngeqind_clicked();
    void on_btngeqout1_clicked();
    void on_btngeqout2_clicked();
    void on_btngeqout3_clicked();
    void on_btngeqout4_clicked();
    void on_btngeqout5_clicked();
    void on_btngeqout6_clicked();
    void on_btngeqout7_clicked();
    void on_btngeqout8_clicked();
    void on_btngeqpass_clicked();
    void on_btngeqpass_2_clicked();
    void on_btngeqpass_3_clicked();
    void on_btngeqpass_4_clicked();
    void on_btngeqpass_5_clicked();
    void on_btngeqpass_6_clicked();
    void on_btngeqpass_7_clicked();
    void on_btngeqpass_8_clicked();
    void on_btngeqpass_9_clicked();
    void on_btngeqpass_10_clicked();
    void on_btngeqpass_11_clicked();
    void on_btngeqpass_12_clicked();
    void on_btngeqpass_13_clicked();
    void on_btngeqpass_14_clicked();
    void on_btngeqpass_15_clicked();
    void on_btngeqpass_16_clicked();
    void on_btngeqpass_17_clicked();
    void on_btngeqpass_18_clicked();
    void on_btngeqpass_19_clicked();
    void on_btngeqpass_20_clicked();
    void on_btngeqpass_21_clicked();
    void on_btngeqpass_22_clicked();
    void on_btngeqpass_23_clicked();
    void on_btngeqpass_24_clicked();
    void on_btngeqpass_25_clicked();
    void on_btngeqpass_26_clicked();
    void on_btngeqpass_27_clicked();
    void on_btngeqpass_28_clicked();
    void on_btngeqpass_29_clicked();
    void on_btngeqpass_30_clicked();
    void on_btngeqpass_31_clicked();
    void on_btngeqset0_clicked();
    void on_btngeqset0_2_clicked();
    void on_btngeqset0_3_clicked();
    void on_btngeqset0_4_clicked();
    void on_btngeqset0_5_clicked();
    void on_btngeqset0_6_clicked();
    void on_btngeqset0_7_clicked();
    void on_btngeqset0_8_clicked();
    void on_btngeqset0_9_clicked();
    void on_btngeqset0_10_clicked();
    void on_btngeqset0_11_clicked();
    void on_btngeqset0_12_clicked();
    void on_btngeqset0_13_clicked();
    void on_btngeqset0_14_clicked();
    void on_btngeqset0_15_clicked();
    void on_btngeqset0_16_clicked();
    void on_btngeqset0_17_clicked();
    void on_btngeqset0_18_clicked();
    void on_btngeqset0_19_clicked();
    void on_btngeqset0_20_clicked();
    void on_btngeqset0_21_clicked();
    void on_btngeqset0_22_clicked();
    void on_btngeqset0_23_clicked();
    void on_btngeqset0_24_clicked();
    void on_btngeqset0_25_clicked();
    void on_btngeqset0_26_clicked();
    void on_btngeqset0_27_clicked();
    void on_btngeqset0_28_clicked();
    void on_btngeqset0_29_clicked();
    void on_btngeqset0_30_clicked();
    void on_btngeqset0_31_clicked();
    void on_btngeqset0_32_clicked();

private:
    // One handler per family, taking the band 0..30 or the channel 0..11.
    void bandmoved(int band, int value);
    void bypassclicked(int band);
    void setbandzero(int band);
    void channelclicked(int channel);

    // Shows a channel: pending bands go out first, then the channel becomes
    // the page's and the AppState's graphic EQ channel.
    void showchannel(int channel);
    // Display gain and tooltip of a band as its fader shows it.
    void showband(int band, int value);
    // Stores a band of a channel (value and bypass bit) on the device and in
    // the channels linked with it.
    static void storeband(DeviceData &device, int channel, int band, int value, bool bypass);
    // Resets one band of a channel to 0 dB, through its fader when the
    // channel is shown; false when there was nothing to reset.
    bool resetband(DeviceData &device, int channel, int band);
    void repaintresponse();

    std::unique_ptr<Ui::FormGeq> ui;
    DeviceView m_view; // the current channel, its batch and its guard
    QTimer *m_sendtimer = nullptr;
    int m_lastband = 0;

    std::array<QPushButton *, kChannelCount> m_selects{};
    std::array<QSlider *, kGeqBandCount> m_faders{};
    std::array<QPushButton *, kGeqBandCount> m_bypasses{};
    std::array<QPushButton *, kGeqBandCount> m_zeros{};
};
