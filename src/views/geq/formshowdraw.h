#pragma once
// The curve widget of the graphic EQ display (810 x 225, inside the graph
// frame at (30, 13)): the summed response of the shown channel's 31 bands as
// a red curve over a translucent orange area, or a flat line with a large
// "Bypassed" label while the channel's graphic EQ is bypassed as a whole; on
// top of either, the marker of the band that moved last. It takes no input.
//
// It reads, at each paint, the graphic-EQ channel and the 31 display gains
// of the AppState and that channel's bypass byte and band words in the
// current DeviceData.

#include "views/geq/geqresponse.h"
#include "views/peq/choverpoint.h"

#include <QWidget>

#include <array>
#include <memory>

namespace Ui
{
class FormShowDraw;
}

class FormShowDraw : public QWidget
{
    Q_OBJECT
public:
    // Sets the 31 display gains of the AppState to 0 dB.
    explicit FormShowDraw(QWidget *parent = nullptr);
    ~FormShowDraw() override;

    // Moves the marker to band 0..30 at the band's display gain, shows the
    // text beside it and repaints; the marker stays active from then on. A
    // band outside 0..30 changes nothing.
    void setbandmarker(int band, const QString &text);

    const CHoverPoint &marker() const { return m_marker; }
    // The band gains of the last curve painted (0 for a bypassed band).
    const GeqGains &bandgains() const { return m_bandgains; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawgeqcurve(QPainter &painter);

    CHoverPoint m_marker;
    std::array<int, kGeqBandCount> m_bandcolumns{};
    GeqGains m_bandgains{};
    std::unique_ptr<Ui::FormShowDraw> ui;
};
