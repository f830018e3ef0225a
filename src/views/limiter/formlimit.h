#pragma once
// The limiter and compressor page: per channel a knee selector and four values
// (attack, release, ratio, threshold), each with a slider, a box and step
// buttons, and the transfer curve of the selected channel, whose handles move
// the selected channel's threshold and ratio sliders. MAVREL shows its inputs
// and its outputs on two pages; TOSKEN and BRIMOL show all their channels in
// one column. Every change is written into the channel's limiter record at once
// and goes out through the page's send batch, every fifth tick of its 50 ms
// timer. What every device view shares (batch, refill guard, lock overlays,
// busy state, channel buttons, hand-overs) is its DeviceView.

#include "views/deviceview.h"
#include "views/linkedsliders.h"

#include <QWidget>

#include <array>
#include <memory>

class CompressorCur;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class FormLimit;
}

class FormLimit : public QWidget
{
    Q_OBJECT
public:
    // The four values of a channel's row, in the order of their cells.
    enum Value { Attack, Release, Ratio, Threshold, ValueCount };

    explicit FormLimit(QWidget *parent = nullptr);
    ~FormLimit() override;

    // The channel index 0..11 the page works on.
    int current() const { return m_view.current(); }
    // The transfer curve.
    CompressorCur *curve() const;

    // Threshold box text as a raw threshold 0..80: dBu read in the user's
    // locale, then in the C form; 40 plus twice the value truncated toward
    // zero, worked out in floating point and held to 0..80 ("inf" and huge
    // numbers give 80). Text that is no number gives 40 (0.0 dBu).
    static int typedthreshold(const QString &text);
    // Attack and release box text as raw values: the milliseconds as an
    // integer (0 when the text is none), release divided by 50, capped at the
    // value's maximum (100, 20).
    static int typedattack(const QString &text);
    static int typedrelease(const QString &text);

signals:
    void updatelimitvalues(int btnnum);

public slots:
    void updateholdvalues();
    void timetosend();
    void updatelimitview(int guitype);
    void updatelimitlock();
    void updatenewdata();
    void updatelimit();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    // Select buttons, by name.
    void on_limit_btnina_pressed();
    void on_limit_btninb_pressed();
    void on_limit_btninc_pressed();
    void on_limit_btnind_pressed();
    void on_limit_btnout1_pressed();
    void on_limit_btnout2_pressed();
    void on_limit_btnout3_pressed();
    void on_limit_btnout4_pressed();
    void on_limit_btnout5_pressed();
    void on_limit_btnout6_pressed();
    void on_limit_btnout7_pressed();
    void on_limit_btnout8_pressed();
    // Sliders: attack, release, ratio, threshold; IN-A..IN-D, OUT1..OUT8 each.
    void on_sldrlimitina_valueChanged(int value);
    void on_sldrlimitina1_valueChanged(int value);
    void on_sldrlimitina2_valueChanged(int value);
    void on_sldrlimitina3_valueChanged(int value);
    void on_sldrlimita_valueChanged(int value);
    void on_sldrlimita1_valueChanged(int value);
    void on_sldrlimita2_valueChanged(int value);
    void on_sldrlimita3_valueChanged(int value);
    void on_sldrlimita4_valueChanged(int value);
    void on_sldrlimita5_valueChanged(int value);
    void on_sldrlimita6_valueChanged(int value);
    void on_sldrlimita7_valueChanged(int value);
    void on_sldrlimitinb_valueChanged(int value);
    void on_sldrlimitinb1_valueChanged(int value);
    void on_sldrlimitinb2_valueChanged(int value);
    void on_sldrlimitinb3_valueChanged(int value);
    void on_sldrlimitb_valueChanged(int value);
    void on_sldrlimitb1_valueChanged(int value);
    void on_sldrlimitb2_valueChanged(int value);
    void on_sldrlimitb3_valueChanged(int value);
    void on_sldrlimitb4_valueChanged(int value);
    void on_sldrlimitb5_valueChanged(int value);
    void on_sldrlimitb6_valueChanged(int value);
    void on_sldrlimitb7_valueChanged(int value);
    void on_sldrlimitinc_valueChanged(int value);
    void on_sldrlimitinc1_valueChanged(int value);
    void on_sldrlimitinc2_valueChanged(int value);
    void on_sldrlimitinc3_valueChanged(int value);
    void on_sldrlimitc_valueChanged(int value);
    void on_sldrlimitc1_valueChanged(int value);
    void on_sldrlimitc2_valueChanged(int value);
    void on_sldrlimitc3_valueChanged(int value);
    void on_sldrlimitc4_valueChanged(int value);
    void on_sldrlimitc5_valueChanged(int value);
    void on_sldrlimitc6_valueChanged(int value);
    void on_sldrlimitc7_valueChanged(int value);
    void on_sldrlimitind_valueChanged(int value);
    void on_sldrlimitind_2_valueChanged(int value);
    void on_sldrlimitind_3_valueChanged(int value);
    void on_sldrlimitind_4_valueChanged(int value);
    void on_sldrlimitd_valueChanged(int value);
    void on_sldrlimitd_2_valueChanged(int value);
    void on_sldrlimitd_3_valueChanged(int value);
    void on_sldrlimitd_4_valueChanged(int value);
    void on_sldrlimitd_5_valueChanged(int value);
    void on_sldrlimitd_6_valueChanged(int value);
    void on_sldrlimitd_7_valueChanged(int value);
    void on_sldrlimitd_8_valueChanged(int value);
    // Step buttons.
    void on_btndelayinmidown_5_clicked();
    void on_btndelayinmiup_5_clicked();
    void on_btndelayinmidown_6_clicked();
    void on_btndelayinmiup_6_clicked();
    void on_btndelayinmidown_7_clicked();
    void on_btndelayinmiup_7_clicked();
    void on_btndelayinmidown_8_clicked();
    void on_btndelayinmiup_8_clicked();
    void on_btndelaymioutdown_5_clicked();
    void on_btndelaymioutup_5_clicked();
    void on_btndelaymioutdown_6_clicked();
    void on_btndelaymioutup_6_clicked();
    void on_btndelaymioutdown_7_clicked();
    void on_btndelaymioutup_7_clicked();
    void on_btndelaymioutdown_8_clicked();
    void on_btndelaymioutup_8_clicked();
    void on_btndelaymioutdown_9_clicked();
    void on_btndelaymioutup_9_clicked();
    void on_btndelaymioutdown_10_clicked();
    void on_btndelaymioutup_10_clicked();
    void on_btndelaymioutdown_11_clicked();
    void on_btndelaymioutup_11_clicked();
    void on_btndelaymioutdown_12_clicked();
    void on_btndelaymioutup_12_clicked();
    void on_btndelayinmedown_5_clicked();
    void on_btndelayinmeup_5_clicked();
    void on_btndelayinmedown_6_clicked();
    void on_btndelayinmeup_6_clicked();
    void on_btndelayinmedown_7_clicked();
    void on_btndelayinmeup_7_clicked();
    void on_btndelayinmedown_8_clicked();
    void on_btndelayinmeup_8_clicked();
    void on_btndelaymedown_5_clicked();
    void on_btndelaymeup_5_clicked();
    void on_btndelaymedown_6_clicked();
    void on_btndelaymeup_6_clicked();
    void on_btndelaymedown_7_clicked();
    void on_btndelaymeup_7_clicked();
    void on_btndelaymedown_8_clicked();
    void on_btndelaymeup_8_clicked();
    void on_btndelaymedown_9_clicked();
    void on_btndelaymeup_9_clicked();
    void on_btndelaymedown_10_clicked();
    void on_btndelaymeup_10_clicked();
    void on_btndelaymedown_11_clicked();
    void on_btndelaymeup_11_clicked();
    void on_btndelaymedown_12_clicked();
    void on_btndelaymeup_12_clicked();
    void on_btndelayinfedown_5_clicked();
    void on_btndelayinfeup_5_clicked();
    void on_btndelayinfedown_6_clicked();
    void on_btndelayinfeup_6_clicked();
    void on_btndelayinfedown_7_clicked();
    void on_btndelayinfeup_7_clicked();
    void on_btndelayinfedown_8_clicked();
    void on_btndelayinfeup_8_clicked();
    void on_btndelayfedown_5_clicked();
    void on_btndelayfeup_5_clicked();
    void on_btndelayfedown_6_clicked();
    void on_btndelayfeup_6_clicked();
    void on_btndelayfedown_7_clicked();
    void on_btndelayfeup_7_clicked();
    void on_btndelayfedown_8_clicked();
    void on_btndelayfeup_8_clicked();
    void on_btndelayfedown_9_clicked();
    void on_btndelayfeup_9_clicked();
    void on_btndelayfedown_10_clicked();
    void on_btndelayfeup_10_clicked();
    void on_btndelayfedown_11_clicked();
    void on_btndelayfeup_11_clicked();
    void on_btndelayfedown_12_clicked();
    void on_btndelayfeup_12_clicked();
    void on_btndelayinmidown_13_clicked();
    void on_btndelayinmiup_13_clicked();
    void on_btndelayinmidown_14_clicked();
    void on_btndelayinmiup_14_clicked();
    void on_btndelayinmidown_15_clicked();
    void on_btndelayinmiup_15_clicked();
    void on_btndelayinmidown_16_clicked();
    void on_btndelayinmiup_16_clicked();
    void on_btndelaymidown_13_clicked();
    void on_btndelaymiup_13_clicked();
    void on_btndelaymidown_14_clicked();
    void on_btndelaymiup_14_clicked();
    void on_btndelaymidown_15_clicked();
    void on_btndelaymiup_15_clicked();
    void on_btndelaymidown_16_clicked();
    void on_btndelaymiup_16_clicked();
    void on_btndelaymidown_17_clicked();
    void on_btndelaymiup_17_clicked();
    void on_btndelaymidown_18_clicked();
    void on_btndelaymiup_18_clicked();
    void on_btndelaymidown_19_clicked();
    void on_btndelaymiup_19_clicked();
    void on_btndelaymidown_20_clicked();
    void on_btndelaymiup_20_clicked();
    // Typed entry (the ratio boxes show only).
    void on_Editdelayinmi_5_editingFinished();
    void on_Editdelayinmi_6_editingFinished();
    void on_Editdelayinmi_7_editingFinished();
    void on_Editdelayinmi_8_editingFinished();
    void on_Editdelayoutmi_5_editingFinished();
    void on_Editdelayoutmi_6_editingFinished();
    void on_Editdelayoutmi_7_editingFinished();
    void on_Editdelayoutmi_8_editingFinished();
    void on_Editdelayoutmi_9_editingFinished();
    void on_Editdelayoutmi_10_editingFinished();
    void on_Editdelayoutmi_11_editingFinished();
    void on_Editdelayoutmi_12_editingFinished();
    void on_Editdelayinme_5_editingFinished();
    void on_Editdelayinme_6_editingFinished();
    void on_Editdelayinme_7_editingFinished();
    void on_Editdelayinme_8_editingFinished();
    void on_Editdelayme_5_editingFinished();
    void on_Editdelayme_6_editingFinished();
    void on_Editdelayme_7_editingFinished();
    void on_Editdelayme_8_editingFinished();
    void on_Editdelayme_9_editingFinished();
    void on_Editdelayme_10_editingFinished();
    void on_Editdelayme_11_editingFinished();
    void on_Editdelayme_12_editingFinished();
    void on_Editlimitinhold_editingFinished();
    void on_Editlimitinhold_2_editingFinished();
    void on_Editlimitinhold_3_editingFinished();
    void on_Editlimitinhold_4_editingFinished();
    void on_Editlimithold_editingFinished();
    void on_Editlimithold_2_editingFinished();
    void on_Editlimithold_3_editingFinished();
    void on_Editlimithold_4_editingFinished();
    void on_Editlimithold_5_editingFinished();
    void on_Editlimithold_6_editingFinished();
    void on_Editlimithold_7_editingFinished();
    void on_Editlimithold_8_editingFinished();
    // Knee selectors.
    void on_comboxlimit_currentIndexChanged(int index);
    void on_comboxlimit2_currentIndexChanged(int index);
    void on_comboxlimit3_currentIndexChanged(int index);
    void on_comboxlimit4_currentIndexChanged(int index);
    void on_comboxlimit5_currentIndexChanged(int index);
    void on_comboxlimit6_currentIndexChanged(int index);
    void on_comboxlimit7_currentIndexChanged(int index);
    void on_comboxlimit8_currentIndexChanged(int index);
    void on_comboxlimit9_currentIndexChanged(int index);
    void on_comboxlimit10_currentIndexChanged(int index);
    void on_comboxlimit11_currentIndexChanged(int index);
    void on_comboxlimit12_currentIndexChanged(int index);
    // Page buttons (MAVREL).
    void on_btnout14_clicked();
    void on_btnout58_clicked();

private:
    struct Family {
        std::array<QSlider *, 12> sliders{};
        std::array<QLineEdit *, 12> edits{};
        std::array<QPushButton *, 12> downs{};
        std::array<QPushButton *, 12> ups{};
    };

    // One handler per control family, taking the value and channel index.
    void select(int channel);
    void sliderchanged(Value value, int channel, int position);
    void stepvalue(Value value, int channel, int step);
    void edited(Value value, int channel);
    void kneechanged(int channel, int index);

    // Shows a value in its box, its AppState copy, the curve (when the
    // channel is selected) and the overview.
    void showvalue(Value value, int channel, int position);
    // Writes a value into the channel's limiter record.
    void storevalue(Value value, int channel, int position);
    // Loads the channel's ratio, threshold and knee into the curve.
    void loadcurve(int channel);

    // Layouts: the pages of MAVREL and the one column of TOSKEN and BRIMOL.
    void inputpage();
    void outputpage(bool selectlast);
    void singlecolumn(int guitype);
    void placechannel(int channel, int selecty, int rowy);
    void hidechannel(int channel);
    bool present(int channel) const;

    std::unique_ptr<Ui::FormLimit> ui;
    DeviceView m_view; // the current channel, its batch and its guard
    LinkMarks m_marks; // shared by the four value families
    std::array<std::unique_ptr<LinkedSliders>, ValueCount> m_linked;
    std::array<Family, ValueCount> m_values;
    std::array<QPushButton *, 12> m_selects{};
    std::array<QComboBox *, 12> m_knees{};
    std::array<QWidget *, 12> m_rows{};
    QTimer *m_sendtimer = nullptr;

    int m_lastinput = 0;       // 0..3: IN-A..IN-D selected last
    int m_lastoutput = 0;      // 0..7: OUT1..OUT8 selected last
    bool m_twopages = true;    // MAVREL: inputs and outputs on two pages
    bool m_kneefollow = false; // linked knee selectors being set
};
