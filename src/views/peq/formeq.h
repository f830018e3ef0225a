#pragma once
// The "PEQ View" page: one channel at a time. Its seven bands are edited on
// the band strip `widgeteqbtn` (scrolled in whole strips by the view slider)
// and on the response graph `widgetdraw`, whose points are dragged; the
// channel's gain goes through the gain view (sendtogainview); the page
// itself sends the channel's mute and PEQ bypass-all at once, and for
// outputs edits the high-pass and low-pass crossover filters, batched by its
// own 50 ms timer as (output, filter) items. What every device view shares
// (batches, refill guard, lock overlay, busy state, channel buttons,
// hand-overs) is its DeviceView.
//
// The order of the signals and slots below is the order of the page's
// meta-object methods; keep it.

#include "views/deviceview.h"

#include <QDialog>

#include <array>
#include <memory>

class CCurveWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class FormEq;
}

class FormEq : public QDialog
{
    Q_OBJECT
public:
    explicit FormEq(QWidget *parent = nullptr);
    ~FormEq() override;

    // Sets the gain slider from the current channel's stored gain (nothing
    // goes to the gain view for it) and the mute button's skin from its mute
    // byte. The main window calls it before it raises the page.
    void refreshgainmute();

    // The channel shown, 0..11.
    int currentchannel() const { return m_view.current(); }
    CCurveWidget *curve() const;

    // The crossover filters as the page's families index them.
    enum Filter { HighPass = 0, LowPass = 1 };

signals:
    void sendtogainview(int cur, int value);
    // Never emitted: nothing on this page changes a delay.
    void sendtodelayview(int cur, int value);
    void peqbypassalltomain();

private slots:
    void onsldreqfreqlow(int value);
    void onsldreqfreqhigh(int value);

public slots:
    void timetosend();

private slots:
    void peqredrawallbtns();
    void peqredraw(int btnnum);
    void peqredrawbypass();

public slots:
    void updatenewdata();
    void updatepeqview(int guitype);
    void updatepeqlock();
    void updateeq();

private slots:
    void updateoutphase(int cur);
    void btnscutchangevalue(int btnnum, int freqvalue);
    void btnschanged(int btns);
    void on_eqbtnina_clicked();
    void on_eqbtninb_clicked();
    void on_eqbtninc_clicked();
    void on_eqbtnind_clicked();
    void on_eqbtnout1_clicked();
    void on_eqbtnout2_clicked();
    void on_eqbtnout3_clicked();
    void on_eqbtnout4_clicked();
    void on_eqbtnout5_clicked();
    void on_eqbtnout6_clicked();
    void on_eqbtnout7_clicked();
    void on_eqbtnout8_clicked();
    void on_vlSliderGain_1_valueChanged(int value);
    void on_eqbtnup_clicked();
    void on_eqbtndown_clicked();
    void on_eq_lineEdit_editingFinished();
    void on_eq_btngainm_clicked();
    void on_btneqbypassall_clicked();
    void on_cbxHPFSlopelow_currentIndexChanged(int index);
    void on_cbxHPFSlopehigh_currentIndexChanged(int index);
    void on_btnupeqfreqlow_clicked();
    void on_btndowneqfreqlow_clicked();
    void on_btnupeqfreqhigh_clicked();
    void on_btndowneqfreqhigh_clicked();
    void on_vlSlidereqview_valueChanged(int value);
    void on_Editeqfreqhigh_editingFinished();
    void on_Editeqfreqlow_editingFinished();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // A channel button: hands pending edits over, records the request and
    // shows the channel. Channels the model lacks are never shown.
    void selectchannel(int channel);
    // Makes a channel current (page, AppState, graph), refills and lays out.
    void showchannel(int channel);
    // True when the current model has the channel.
    static bool present(int channel);
    // Checks the current channel's button and shows the crossover panel for
    // outputs.
    void layoutchannel();
    void gainstep(int step);

    // The crossover families, indexed by Filter.
    void cutoffmoved(int filter, int value);
    void slopechosen(int filter, int index);
    void cutofftyped(int filter);
    void cutoffstep(int filter, int step);
    void showcutofftext(int filter, int value);

    std::unique_ptr<Ui::FormEq> ui;
    DeviceView m_view;
    int m_crossoverbatch = 0; // index of the crossover batch in m_view
    QTimer *m_sendtimer = nullptr;
    bool m_crossoverfill = false; // the crossover controls are being set from the store
    bool m_gainfill = false;      // the gain slider is being set from the store

    std::array<QPushButton *, 12> m_selects{};
    std::array<QSlider *, 2> m_cutoffs{};
    std::array<QLineEdit *, 2> m_cutoffedits{};
    std::array<QComboBox *, 2> m_slopes{};
};
