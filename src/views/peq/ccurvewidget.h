#pragma once
// The curve of the parametric response graph (810 x 225, inside the graph
// frame FormEqDraw): the summed response of the seven bands of one channel
// and, for an output, of its crossover filters, drawn as a red curve over a
// translucent red fill, with a draggable point per band ("1" to "7") and, for
// outputs, the high-pass "H" and low-pass "L" cut-off points.
//
// Dragging changes nothing itself: the widget emits what was dragged (band or
// cut-off, table index, height) and whoever owns the values stores them and
// places the point again with redrawbtn(). Every frequency index it emits is
// an index of the frequency table.

#include "views/peq/choverpoint.h"

#include <QList>
#include <QWidget>

#include <array>

class DeviceData;
class QPainter;

namespace Ui
{
class CCurveWidget;
}

class CCurveWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CCurveWidget(QWidget *parent = nullptr);
    ~CCurveWidget() override;

    // The store and channel (0..11) that the curve and the points show. The
    // values are read at every paint and placement; nothing is cached. With
    // no store the curve is not drawn.
    void setsource(const DeviceData *device, int channel);
    const DeviceData *device() const { return m_device; }
    int channel() const { return m_channel; }

    // Place every point from the stored values, none of them active; the
    // cut-off points are shown for outputs only.
    void redrawallbtns();
    // Place one point and make it the active, topmost one: 0..6 a band, 9 the
    // low-pass point, 10 the high-pass point; other values do nothing.
    void redrawbtn(int btnnum);

    // The points, and the order they are drawn in (topmost first).
    const CHoverPoint &bandpoint(int band) const;
    const CHoverPoint &highpasspoint() const { return m_high; }
    const CHoverPoint &lowpasspoint() const { return m_low; }
    QList<const CHoverPoint *> drawlist() const;
    const CHoverPoint *pressedpoint() const { return m_pressed; }

    // The ids redrawbtn() takes for the cut-off points.
    static constexpr int kLowPassPoint = 9;
    static constexpr int kHighPassPoint = 10;

signals:
    void hoverActived(CHoverPoint *pHoverPoint);
    void hoverMoved(CHoverPoint *pHoverPoint);
    // A cut-off point was dragged: btnnum 0 low-pass, 1 high-pass.
    void btnscutchangevalue(int btnnum, int freqvalue);
    // A band point was dragged: band 0..6, frequency index, height 0..225.
    void btnschangevalue(int btnnum, int freqvalue, int gainvalue);
    // Another band point became the active one.
    void btnschanged(int btn);

public slots:
    void hoverPointActived(CHoverPoint *pHoverPoint);
    void hoverPointMoved(CHoverPoint *pHoverPoint);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Band 0..6 of a band point, -1 for a cut-off point.
    int bandof(const CHoverPoint *point) const;
    void setlabeltext(CHoverPoint *point);
    void pointtofront(CHoverPoint *point);
    void drawresponse(QPainter &painter);
    bool isoutput() const;

    std::array<CHoverPoint, 7> m_bands;
    CHoverPoint m_high;
    CHoverPoint m_low;
    QList<CHoverPoint *> m_drawlist; // front (topmost) first
    CHoverPoint *m_pressed = nullptr;
    int m_dragheight = 75;
    int m_lastband = -1;
    const DeviceData *m_device = nullptr;
    int m_channel = 0;
    Ui::CCurveWidget *ui;
};
