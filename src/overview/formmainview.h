#pragma once
// The channel overview: every channel of the current processor on one page,
// with its mute state, the captions of its gain, delay, limiter and PEQ
// settings, and for each output the routing from the four inputs and its
// limit-on switch. Mute, routing and limit-on are edited here and sent at
// once; the value buttons open the detail views at their channel.

#include "ui_formmainview.h"
#include "views/deviceview.h"

#include <QWidget>

#include <array>

class QCloseEvent;
class QLabel;
class QPushButton;

class FormMainView : public QWidget, public Ui::FormMainView
{
    Q_OBJECT
public:
    explicit FormMainView(QWidget *parent = nullptr);
    ~FormMainView() override;

    // Graphic-EQ open operations: the form has no buttons for them, so they
    // are plain members (connection by name must not look for them).
    void on_btngeq_clicked();
    void on_btngeq_2_clicked();
    void on_btngeq_3_clicked();
    void on_btngeq_4_clicked();
    void on_btngeq_5_clicked();
    void on_btngeq_6_clicked();
    void on_btngeq_7_clicked();
    void on_btngeq_8_clicked();
    void on_btngeq_9_clicked();
    void on_btngeq_10_clicked();
    void on_btngeq_11_clicked();
    void on_btngeq_12_clicked();

    // The widget families, in channel order (IN-A..IN-D, OUT1..OUT8), for
    // callers and tests that address a channel by index.
    QPushButton *mutebutton(int channel) const;
    QPushButton *routingbutton(int input, int output) const; // input 0..3, output 0..7
    QLabel *routingcaption(int output) const;
    QPushButton *limitonbutton(int output) const;

    // Sets or blanks the place of letter "A".."D" in a routing caption text;
    // a text shorter than four characters becomes four blanks first.
    static void setroutingletter(QString &text, bool on, const QString &letter);

signals:
    void updategaindlg();
    void updatedelaydlg();
    void updategeqdlg();
    void updateeqdlg();
    void updatelimitdlg();

public slots:
    void updatemainview(int guitype);
    void updatepeqbypass();
    void updateabcdbtn();
    void updatephasebtns();
    void updatemetubtn();
    void updategainvalues(int btnnum);
    void updatedelayvalues(int btnnum);
    void updatelimitvalues(int btnnum);
    void updatemainlock();

    void on_btnoutA_clicked();
    void on_btnoutA_2_clicked();
    void on_btnoutA_3_clicked();
    void on_btnoutA_4_clicked();
    void on_btnoutA_5_clicked();
    void on_btnoutA_6_clicked();
    void on_btnoutA_7_clicked();
    void on_btnoutA_8_clicked();
    void on_btnoutB_clicked();
    void on_btnoutB_2_clicked();
    void on_btnoutB_3_clicked();
    void on_btnoutB_4_clicked();
    void on_btnoutB_5_clicked();
    void on_btnoutB_6_clicked();
    void on_btnoutB_7_clicked();
    void on_btnoutB_8_clicked();
    void on_btnoutC_clicked();
    void on_btnoutC_2_clicked();
    void on_btnoutC_3_clicked();
    void on_btnoutC_4_clicked();
    void on_btnoutC_5_clicked();
    void on_btnoutC_6_clicked();
    void on_btnoutC_7_clicked();
    void on_btnoutC_8_clicked();
    void on_btnoutD_clicked();
    void on_btnoutD_2_clicked();
    void on_btnoutD_3_clicked();
    void on_btnoutD_4_clicked();
    void on_btnoutD_5_clicked();
    void on_btnoutD_6_clicked();
    void on_btnoutD_7_clicked();
    void on_btnoutD_8_clicked();
    void on_btninmute1_clicked();
    void on_btninmute1_3_clicked();
    void on_btninmute1_4_clicked();
    void on_btninmute1_5_clicked();
    void on_btnoutmute_clicked();
    void on_btnoutmute_2_clicked();
    void on_btnoutmute_3_clicked();
    void on_btnoutmute_4_clicked();
    void on_btnoutmute_5_clicked();
    void on_btnoutmute_6_clicked();
    void on_btnoutmute_7_clicked();
    void on_btnoutmute_8_clicked();
    void on_btneq1_clicked();
    void on_btneq1_3_clicked();
    void on_btneq1_4_clicked();
    void on_btneq1_5_clicked();
    void on_btnouteq_clicked();
    void on_btnouteq_2_clicked();
    void on_btnouteq_3_clicked();
    void on_btnouteq_4_clicked();
    void on_btnouteq_5_clicked();
    void on_btnouteq_6_clicked();
    void on_btnouteq_7_clicked();
    void on_btnouteq_8_clicked();
    void on_btningain1_clicked();
    void on_btningain1_3_clicked();
    void on_btningain1_4_clicked();
    void on_btningain1_5_clicked();
    void on_btnoutgain2_clicked();
    void on_btnoutgain2_2_clicked();
    void on_btnoutgain2_3_clicked();
    void on_btnoutgain2_4_clicked();
    void on_btnoutgain2_5_clicked();
    void on_btnoutgain2_6_clicked();
    void on_btnoutgain2_7_clicked();
    void on_btnoutgain2_8_clicked();
    void on_btnindelay1_clicked();
    void on_btnindelay1_3_clicked();
    void on_btnindelay1_4_clicked();
    void on_btnindelay1_5_clicked();
    void on_btnoutdelay_clicked();
    void on_btnoutdelay_2_clicked();
    void on_btnoutdelay_3_clicked();
    void on_btnoutdelay_4_clicked();
    void on_btnoutdelay_5_clicked();
    void on_btnoutdelay_6_clicked();
    void on_btnoutdelay_7_clicked();
    void on_btnoutdelay_8_clicked();
    void on_btninlimit_clicked();
    void on_btninlimit_2_clicked();
    void on_btninlimit_3_clicked();
    void on_btninlimit_4_clicked();
    void on_btnoutlimit_clicked();
    void on_btnoutlimit_2_clicked();
    void on_btnoutlimit_3_clicked();
    void on_btnoutlimit_4_clicked();
    void on_btnoutlimit_5_clicked();
    void on_btnoutlimit_6_clicked();
    void on_btnoutlimit_7_clicked();
    void on_btnoutlimit_8_clicked();
    void on_btnlimitinon_clicked();
    void on_btnlimitinon_2_clicked();
    void on_btnlimitinon_3_clicked();
    void on_btnlimitinon_4_clicked();
    void on_btnlimiton_5_clicked();
    void on_btnlimiton_6_clicked();
    void on_btnlimiton_7_clicked();
    void on_btnlimiton_8_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum OpenKind { OpenGain, OpenDelay, OpenPeq, OpenGeq, OpenLimit };

    void muteclicked(int channel);
    void routeclicked(int input, int output);
    void limitonclicked(int output);
    void openview(OpenKind kind, int channel);
    void showmute(int channel); // from the current store
    void showmute(int channel, bool muted);

    DeviceView m_view;
    std::array<QPushButton *, 12> m_mute{};
    std::array<std::array<QPushButton *, 8>, 4> m_route{};
    std::array<QLabel *, 8> m_routecaption{};
    std::array<QPushButton *, 8> m_limiton{};
    std::array<QLabel *, 12> m_gaincaption{};
    std::array<QLabel *, 12> m_delaycaption{};
    std::array<QLabel *, 12> m_limitcaption{};
    std::array<QLabel *, 12> m_peqcaption{};
};
