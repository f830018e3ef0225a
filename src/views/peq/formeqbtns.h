#pragma once
// The seven parametric band strips of one channel, embedded in the PEQ page
// as `widgeteqbtn` and scrolled there in whole strips. Each band has a band
// button, a type list, a bypass button, a "Set0" button and three value
// controls (frequency, gain, width), each a slider, an edit and two step
// buttons. Every edit is written at once into the band record of the current
// DeviceData, copied into the linked channels there, and counted in the
// strip's band batch, whose items are (channel, band) pairs: the strip's own
// 50 ms timer ticks that batch (period 5, burst 4) and every band changed
// since the last hand-over goes out with sendpeqband to the device it was
// changed on. The linked channels are not sent (the processor applies its
// own links).
//
// Standalone the strip works on the current DeviceData with a DeviceView of
// its own. A page that embeds it hands it the page's DeviceView right after
// building its form:
//
//   ui->widgeteqbtn->useview(m_view);   // the band batch joins the page's
//   connect(ui->widgeteqbtn, &Formeqbtns::peqredraw, this, &FormEq::peqredraw);
//   ...                                 // (and the other two signals)
//
// From then on the page's hand-overs (hide, deactivation, close, device
// switch) reach the band batch too, and a refill of the page's helper
// (refilling()) also keeps the strip's handlers from storing. The band batch
// is one more batch of the page's helper, at batchindex(): the strip's timer
// ticks it (DeviceView::tick(index)), so the page ticks only its own batches,
// each by its index (not with tick(), which would tick the bands twice), and
// counts into them by index (count(channel, second, index)).
//
// Refill: the page calls refresh(), which runs the five refresh operations
// in this order, each with the helper's current channel read when it runs
// (so a channel chosen during the wait is the one the later steps show):
// refreshbandtypes, refreshbandfreqs, refreshbandgains, refreshbandwidths,
// refreshbandbypass. They only display: each holds the PEQ refresh guard while
// it sets its widgets and marks those sets with the strip's own flag, so
// nothing is stored, copied or counted; refreshbandgains then waits 150 ms
// with events, during which the user's edits are stored and counted as
// always (their sends wait for the guard to fall). So the page calls them
// outside a DeviceView::Refill of its own (before taking it, or after its
// settle()), or the user's edits in that wait would be shown only.
// refreshbandtypes first hands over what is pending, to its own channel, and
// makes its channel the helper's current one. Each step tells the helper
// which controls show the channel now (DeviceView::shown(controls)): after a
// channel or device change the controls of the later steps still show the
// previous target and take no edit until their step has run.
//
// Enabled states: a shelf band (types 1..4) keeps its width slider and width
// step buttons disabled (DeviceView::keepdisabled), whatever the lock or busy
// state allows.

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class DeviceView;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

namespace Ui
{
class Formeqbtns;
}

class Formeqbtns : public QWidget
{
    Q_OBJECT
public:
    explicit Formeqbtns(QWidget *parent = nullptr);
    ~Formeqbtns() override;

    // The page's helper: the strip's band batch moves into it (what the
    // strip's own batch still held goes out first) and the strip drops its
    // own helper. Call once, before the first refill.
    void useview(DeviceView &view);
    // Index of the band batch in the helper in use.
    int batchindex() const { return m_batch; }

    // The channel index 0..11 shown (taken by refreshbandtypes; 0 at first).
    int channel() const { return m_channel; }

    // --- Refresh from the current DeviceData (see the header comment).
    void refreshbandtypes(int channel);
    void refreshbandfreqs(int channel);
    void refreshbandgains(int channel);
    void refreshbandwidths(int channel);
    void refreshbandbypass(int channel);
    // The five in order, for the helper's current channel at each step.
    void refresh();
    // Makes the channel the helper's current one, then refresh().
    void refresh(int channel);

    // How many ms refreshbandgains waits with events after setting the gains.
    static constexpr int kGainSettleMs = 150;

signals:
    // Reload every graph point from the store (refreshbandtypes).
    void peqredrawallbtns();
    // Repaint the graph (a band bypass button).
    void peqredrawbypass();
    // Move graph point btnnum to its band's new values.
    void peqredraw(int btnnum);

public slots:
    // The strip's 50 ms timer: one tick of the band batch.
    void timetosend();
    // A graph point of band btnnum 0..6 was dragged: frequency index
    // freqvalue, height gainvalue (0 top = +15 dB, 225 bottom = -30 dB).
    void btnschangegainvalue(int btnnum, int freqvalue, int gainvalue);
    // Another graph point became the active one: select its band.
    void btnschanged(int btn);

    // clang-format off
private slots:
    void on_cbxHPFSlope_currentIndexChanged(int index);
    void on_cbxHPFSlope_2_currentIndexChanged(int index);
    void on_cbxHPFSlope_3_currentIndexChanged(int index);
    void on_cbxHPFSlope_4_currentIndexChanged(int index);
    void on_cbxHPFSlope_5_currentIndexChanged(int index);
    void on_cbxHPFSlope_6_currentIndexChanged(int index);
    void on_cbxHPFSlope_7_currentIndexChanged(int index);
    void on_btneqbypass_clicked();
    void on_btneqbypass_2_clicked();
    void on_btneqbypass_3_clicked();
    void on_btneqbypass_4_clicked();
    void on_btneqbypass_5_clicked();
    void on_btneqbypass_6_clicked();
    void on_btneqbypass_7_clicked();
    void on_sldreqfreq_valueChanged(int value);
    void on_sldreqfreq_2_valueChanged(int value);
    void on_sldreqfreq_3_valueChanged(int value);
    void on_sldreqfreq_4_valueChanged(int value);
    void on_sldreqfreq_5_valueChanged(int value);
    void on_sldreqfreq_6_valueChanged(int value);
    void on_sldreqfreq_7_valueChanged(int value);
    void on_sldreqgain_valueChanged(int value);
    void on_sldreqgain_2_valueChanged(int value);
    void on_sldreqgain_3_valueChanged(int value);
    void on_sldreqgain_4_valueChanged(int value);
    void on_sldreqgain_5_valueChanged(int value);
    void on_sldreqgain_6_valueChanged(int value);
    void on_sldreqgain_7_valueChanged(int value);
    void on_sldreqq_valueChanged(int value);
    void on_sldreqq_2_valueChanged(int value);
    void on_sldreqq_3_valueChanged(int value);
    void on_sldreqq_4_valueChanged(int value);
    void on_sldreqq_5_valueChanged(int value);
    void on_sldreqq_6_valueChanged(int value);
    void on_sldreqq_7_valueChanged(int value);
    void on_btnupeqfreq_clicked();
    void on_btndowneqfreq_clicked();
    void on_btnupeqfreq_2_clicked();
    void on_btndowneqfreq_2_clicked();
    void on_btnupeqfreq_3_clicked();
    void on_btndowneqfreq_3_clicked();
    void on_btnupeqfreq_4_clicked();
    void on_btndowneqfreq_4_clicked();
    void on_btnupeqfreq_5_clicked();
    void on_btndowneqfreq_5_clicked();
    void on_btnupeqfreq_6_clicked();
    void on_btndowneqfreq_6_clicked();
    void on_btnupeqfreq_7_clicked();
    void on_btndowneqfreq_7_clicked();
    void on_btnupeqgain_clicked();
    void on_btndowneqgain_clicked();
    void on_btnupeqgain_2_clicked();
    void on_btndowneqgain_2_clicked();
    void on_btnupeqgain_3_clicked();
    void on_btndowneqgain_3_clicked();
    void on_btnupeqgain_4_clicked();
    void on_btndowneqgain_4_clicked();
    void on_btnupeqgain_5_clicked();
    void on_btndowneqgain_5_clicked();
    void on_btnupeqgain_6_clicked();
    void on_btndowneqgain_6_clicked();
    void on_btnupeqgain_7_clicked();
    void on_btndowneqgain_7_clicked();
    void on_btnupeqq_clicked();
    void on_btndowneqq_clicked();
    void on_btnupeqq_2_clicked();
    void on_btndowneqq_2_clicked();
    void on_btnupeqq_3_clicked();
    void on_btndowneqq_3_clicked();
    void on_btnupeqq_4_clicked();
    void on_btndowneqq_4_clicked();
    void on_btnupeqq_5_clicked();
    void on_btndowneqq_5_clicked();
    void on_btnupeqq_6_clicked();
    void on_btndowneqq_6_clicked();
    void on_btnupeqq_7_clicked();
    void on_btndowneqq_7_clicked();
public slots:
    // Checks band btnnum's button (0..6) and unchecks the other six.
    void updateeqbtns(int btnnum);
private slots:
    void on_btn1eqbtn_clicked();
    void on_btn1eqbtn_2_clicked();
    void on_btn1eqbtn_3_clicked();
    void on_btn1eqbtn_4_clicked();
    void on_btn1eqbtn_5_clicked();
    void on_btn1eqbtn_6_clicked();
    void on_btn1eqbtn_7_clicked();
    void on_btneqset0_clicked();
    void on_btneqset0_2_clicked();
    void on_btneqset0_3_clicked();
    void on_btneqset0_4_clicked();
    void on_btneqset0_5_clicked();
    void on_btneqset0_6_clicked();
    void on_btneqset0_7_clicked();
    void on_Editeqfreq_editingFinished();
    void on_Editeqgain_editingFinished();
    void on_Editeqq_editingFinished();
    void on_Editeqfreq_2_editingFinished();
    void on_Editeqgain_2_editingFinished();
    void on_Editeqq_2_editingFinished();
    void on_Editeqfreq_3_editingFinished();
    void on_Editeqgain_3_editingFinished();
    void on_Editeqq_3_editingFinished();
    void on_Editeqfreq_4_editingFinished();
    void on_Editeqgain_4_editingFinished();
    void on_Editeqq_4_editingFinished();
    void on_Editeqfreq_5_editingFinished();
    void on_Editeqgain_5_editingFinished();
    void on_Editeqq_5_editingFinished();
    void on_Editeqfreq_6_editingFinished();
    void on_Editeqgain_6_editingFinished();
    void on_Editeqq_6_editingFinished();
    void on_Editeqfreq_7_editingFinished();
    void on_Editeqgain_7_editingFinished();
    void on_Editeqq_7_editingFinished();
    // clang-format on

protected:
    // Up and Down in a focused value edit step its slider by one.
    void keyPressEvent(QKeyEvent *event) override;

public:
    // The three value controls of a band.
    enum Control { Freq = 0, Gain = 1, Width = 2 };
    static constexpr int kBands = 7;

private:
    template <typename T> using Family = std::array<T *, kBands>;

    // Per-band flags: armed flags keep a change the strip forced itself (a
    // range change moving a slider) from being stored; redraw flags keep the
    // first stored change after construction from selecting and redrawing.
    struct BandFlags {
        bool typedone = false;
        bool typearmed = false;
        bool freqarmed = false;
        bool widtharmed = false;
        bool freqredraw = false;
        bool gainredraw = false;
        bool widthredraw = false;
    };

    // One handler per control family, taking the band (and control).
    void typechosen(int band, int index);
    void bypassclicked(int band);
    void slidermoved(Control control, int band, int value);
    void stepped(Control control, int band, int step);
    void edited(Control control, int band);
    void selectclicked(int band);
    void set0clicked(int band);

    void freqmoved(int band, int value);
    void gainmoved(int band, int value);
    void widthmoved(int band, int value);
    void refreshbandtype(int band, int type);
    // The edit of a control shows its slider's value.
    void showvalue(Control control, int band);
    // Bits 0..3 of the band's stored type (0 without a device).
    int showntype(int band) const;
    // Sets a slider for the user's own controls (step, edit, key, graph,
    // Set0); refused while a busy operation runs.
    void setforuser(Control control, int band, int value);
    // Stored change of band: count it, then select and redraw when the
    // redraw flag is set (else set it).
    void counted(int band, bool &redrawflag);
    void count(int band);
    void setranges(int band, int type);
    void settypeenables(int band, int type);
    // The width slider and step buttons of a band.
    std::vector<QWidget *> widthcontrols(int band) const;
    // Slider, edit and step buttons of every band for the controls given.
    std::vector<QWidget *> controlsof(std::initializer_list<Control> controls) const;
    // A refresh step showed `channel` on these controls.
    void showing(int channel, const std::vector<QWidget *> &controls);
    bool showonly() const;
    DeviceView &view() const { return *m_view; }

    Ui::Formeqbtns *ui;
    std::unique_ptr<DeviceView> m_ownview; // standalone; dropped by useview()
    DeviceView *m_view = nullptr;
    int m_batch = 0;
    QTimer *m_sendtimer = nullptr;
    int m_channel = 0;
    int m_filling = 0; // the strip's refresh is setting its widgets
    std::array<BandFlags, kBands> m_flags{};
    std::array<bool, kBands> m_widthoff{}; // shelf band: width controls disabled

    Family<QWidget> m_strips{};
    Family<QPushButton> m_selects{};
    Family<QPushButton> m_bypasses{};
    Family<QPushButton> m_set0s{};
    Family<QComboBox> m_types{};
    std::array<Family<QSlider>, 3> m_sliders{};
    std::array<Family<QLineEdit>, 3> m_edits{};
    std::array<Family<QPushButton>, 3> m_ups{};
    std::array<Family<QPushButton>, 3> m_downs{};
};
