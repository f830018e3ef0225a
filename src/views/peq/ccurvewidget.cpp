/*
 * Draws one channel's summed response from the store given to setsource() and keeps the band and
 * cut-off points placed from that store. A press hit-tests the draw list front to back and
 * activates the first visible point under the cursor. Moves while a point is held turn the mouse
 * column into a table index through the drag helpers and emit it; the widget leaves the stored
 * values alone, so the owner is expected to store them and call redrawbtn(). m_drawlist holds all
 * nine points, topmost first: pointtofront() reorders it and paintEvent() draws it in reverse, so
 * its first entry ends up on top.
 */
#include "views/peq/ccurvewidget.h"

#include "device/devicedata.h"
#include "ui_ccurvewidget.h"
#include "views/peq/curvegeometry.h"
#include "views/peq/response.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{

// Band points of the curve, one per parametric band.
constexpr int kBandCount = 7;

} // namespace

CCurveWidget::CCurveWidget(QWidget *parent) : QWidget(parent), ui(new Ui::CCurveWidget)
{
    ui->setupUi(this);
    ui->labelbypass->hide();

    // Until redrawallbtns() places them from a store, the bands sit 90 px apart at y 100 (band 1
    // at x 50, band 7 at x 590); they are appended in band order, so band 1 starts as the topmost
    // point.
    for (int k = 0; k < kBandCount; ++k) {
        CHoverPoint &p = m_bands[size_t(k)];
        p.setActiveImage(QString::fromLatin1(kHoverPointActiveImage));
        p.setInactiveImage(QString::fromLatin1(kHoverPointInactiveImage));
        p.caption = QString::number(k + 1);
        p.captioncolor = Qt::white;
        p.x = 50 + 90 * k;
        p.y = 100;
        m_drawlist.append(&p);
    }
    // The cut-off points start hidden (H at x 700, L at x 200) and are appended after the bands,
    // so they start below them in the draw list.
    const std::pair<CHoverPoint *, std::pair<const char *, int>> cutoffs[] = {{&m_high, {"H", 700}},
                                                                              {&m_low, {"L", 200}}};
    for (const auto &[point, look] : cutoffs) {
        point->setActiveImage(QString::fromLatin1(kHoverPointActiveImage));
        point->setInactiveImage(QString::fromLatin1(kHoverPointInactiveImage));
        point->caption = QString::fromLatin1(look.first);
        point->captioncolor = Qt::white;
        point->x = look.second;
        point->y = 100;
        point->visible = false;
        m_drawlist.append(point);
    }

    // The mouse handlers only emit these signals; routing them to this widget's own slots is what
    // makes a press activate a point and a move repaint.
    connect(this, &CCurveWidget::hoverMoved, this, &CCurveWidget::hoverPointMoved);
    connect(this, &CCurveWidget::hoverActived, this, &CCurveWidget::hoverPointActived);
}

CCurveWidget::~CCurveWidget()
{
    delete ui;
}

void CCurveWidget::setsource(const DeviceData *device, int channel)
{
    m_device = device;
    // The store may be null; the channel is clamped here so every later store index is in range.
    m_channel = std::clamp(channel, 0, kChannelCount - 1);
}

const CHoverPoint &CCurveWidget::bandpoint(int band) const
{
    // An out-of-range band gives the nearest point instead of failing: -1 gives band 0, 9 gives
    // band 6.
    return m_bands[size_t(std::clamp(band, 0, kBandCount - 1))];
}

QList<const CHoverPoint *> CCurveWidget::drawlist() const
{
    QList<const CHoverPoint *> list;
    for (const CHoverPoint *p : m_drawlist)
        list.append(p);
    return list;
}

bool CCurveWidget::isoutput() const
{
    return m_channel >= kInputCount;
}

// Matching is by address, so the cut-off points and any pointer not in m_bands give -1.
int CCurveWidget::bandof(const CHoverPoint *point) const
{
    for (int k = 0; k < kBandCount; ++k) {
        if (point == &m_bands[size_t(k)])
            return k;
    }
    return -1;
}

void CCurveWidget::redrawallbtns()
{
    for (int k = 0; k < kBandCount; ++k) {
        CHoverPoint &p = m_bands[size_t(k)];
        // Without a store, the points keep their positions, but labels and active flags are still
        // cleared.
        if (m_device) {
            const QPoint pos = bandpointpos(m_device->peq[size_t(m_channel)][size_t(k)]);
            p.x = pos.x();
            p.y = pos.y();
        }
        p.labeltext.clear();
        p.active = false;
    }
    const bool cutoffs = m_device && isoutput();
    m_high.visible = cutoffs;
    m_low.visible = cutoffs;
    if (cutoffs) {
        const size_t o = size_t(m_channel - kInputCount);
        const QPoint low = cutoffpointpos(m_device->lowpass[o].freq);
        const QPoint high = cutoffpointpos(m_device->highpass[o].freq);
        m_low.x = low.x();
        m_low.y = low.y();
        m_high.x = high.x();
        m_high.y = high.y();
    }
    // This runs after every placement, so no point stays active even though the draw order is
    // kept.
    for (CHoverPoint *p : {&m_high, &m_low}) {
        p->labeltext.clear();
        p->active = false;
    }
    update();
}

void CCurveWidget::setlabeltext(CHoverPoint *point)
{
    if (!m_device)
        return;
    const int band = bandof(point);
    if (band >= 0) {
        point->labeltext = bandlabeltext(m_device->peq[size_t(m_channel)][size_t(band)],
                                         m_device->phase[size_t(m_channel)][size_t(band)]);
    } else if (isoutput()) {
        const size_t o = size_t(m_channel - kInputCount);
        point->labeltext = cutofflabeltext(point == &m_low ? m_device->lowpass[o].freq
                                                           : m_device->highpass[o].freq);
    }
}

void CCurveWidget::redrawbtn(int btnnum)
{
    CHoverPoint *point = nullptr;
    if (btnnum >= 0 && btnnum < kBandCount) {
        point = &m_bands[size_t(btnnum)];
        if (m_device) {
            const QPoint pos = bandpointpos(m_device->peq[size_t(m_channel)][size_t(btnnum)]);
            point->x = pos.x();
            point->y = pos.y();
        }
    } else if (btnnum == kLowPassPoint || btnnum == kHighPassPoint) {
        point = btnnum == kLowPassPoint ? &m_low : &m_high;
        if (m_device && isoutput()) {
            const size_t o = size_t(m_channel - kInputCount);
            const QPoint pos = cutoffpointpos(btnnum == kLowPassPoint ? m_device->lowpass[o].freq
                                                                      : m_device->highpass[o].freq);
            point->x = pos.x();
            point->y = pos.y();
        }
    } else {
        return;
    }
    setlabeltext(point);
    point->active = true;
    pointtofront(point);
    update();
}

void CCurveWidget::pointtofront(CHoverPoint *point)
{
    // An empty list, or a point that is already at the front, returns without touching any active
    // flag; callers set the flag themselves. Otherwise, e.g. [2, 1, ...] with point 5 becomes [5,
    // 2, 1, ...] with 2 made inactive.
    if (m_drawlist.isEmpty() || m_drawlist.first() == point)
        return;
    m_drawlist.first()->active = false;
    m_drawlist.removeOne(point);
    m_drawlist.prepend(point);
    point->active = true;
}

void CCurveWidget::hoverPointActived(CHoverPoint *pHoverPoint)
{
    if (!pHoverPoint)
        return;
    setlabeltext(pHoverPoint);
    pointtofront(pHoverPoint);
    update();
    const int band = bandof(pHoverPoint);
    // btnschanged is sent only when the active band differs from the last band reported; cut-off
    // points never send it and leave m_lastband as it is, so activating H and then the same band
    // again sends nothing.
    if (band >= 0 && band != m_lastband) {
        m_lastband = band;
        emit btnschanged(band);
    }
}

void CCurveWidget::hoverPointMoved(CHoverPoint *)
{
    update();
}

void CCurveWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // Front to back, so where points overlap the topmost one wins. With the default 20 x 20 size,
    // a point at (100, 75) is hit in columns 90..109 and rows 65..84.
    for (CHoverPoint *p : std::as_const(m_drawlist)) {
        if (!p->visible)
            continue;
        const QRect box(p->x - p->height / 2, p->y - p->height / 2, p->width, p->height);
        if (box.contains(pos)) {
            m_pressed = p;
            p->active = true;
            emit hoverActived(p);
            return;
        }
    }
}

void CCurveWidget::mouseReleaseEvent(QMouseEvent *)
{
    m_pressed = nullptr;
}

void CCurveWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    // The clamped height is kept even when the dragged band turns out not to move.
    m_dragheight = dragheight(pos.y());

    CHoverPoint *point = m_pressed;
    bool limited = false;
    const int band = bandof(point);
    if (band >= 0) {
        // Without a store the band is treated as type 0, the full peaking range.
        const int type = m_device ? m_device->peq[size_t(m_channel)][size_t(band)].type : 0;
        const BandDrag drag = banddrag(type, pos.x());
        if (drag.moves) {
            limited = drag.limited;
            point->x = drag.x;
            point->y = m_dragheight;
            emit btnschangevalue(band, drag.index, m_dragheight);
        }
    } else {
        // Any pressed point that is not a band is a cut-off point; it always stays on the 0 dB
        // line and reports 0 for low-pass and 1 for high-pass.
        const bool low = point == &m_low;
        const CutoffDrag drag = low ? lowpassdrag(pos.x()) : highpassdrag(pos.x());
        limited = drag.limited;
        point->x = drag.x;
        point->y = kCurveZeroDb;
        emit btnscutchangevalue(low ? 0 : 1, drag.index);
    }
    // The owner places the point again from the stored value; a drag that
    // was stopped at a limit does not repaint by itself.
    if (!limited && m_pressed)
        emit hoverMoved(m_pressed);
}

void CCurveWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // This pen is set before drawresponse() strokes the curve; drawPoint() changes the pen
    // afterwards, so the points must be drawn last.
    painter.setPen(
        QPen(QBrush(QColor(255, 0, 0, 255)), 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    drawresponse(painter);
    // Reverse order puts the first entry of m_drawlist on top.
    for (auto it = m_drawlist.crbegin(); it != m_drawlist.crend(); ++it)
        (*it)->drawPoint(painter);
}

void CCurveWidget::drawresponse(QPainter &painter)
{
    if (!m_device) {
        ui->labelbypass->hide();
        return;
    }
    const CurveInput in = curveinput(*m_device, m_channel);
    // An input with bypass-all shows only a flat line at 0 dB. An output with bypass-all shows the
    // label but still draws its curve, because its crossover filters still act.
    if (in.bypassall && !in.output) {
        ui->labelbypass->show();
        painter.drawLine(2, kCurveZeroDb, 809, kCurveZeroDb);
        return;
    }
    ui->labelbypass->setVisible(in.bypassall);

    const CurvePoints points = responsecurve(in);
    QPainterPath path;
    path.moveTo(points.x[0], points.y[0]);
    for (size_t i = 1; i < points.x.size(); ++i)
        path.lineTo(points.x[i], points.y[i]);
    painter.drawPath(path);

    // The stroked path is extended down to the bottom, along to the left edge and back up to close
    // the area under the curve, which is then filled over the stroke in translucent red.
    path.lineTo(points.x.back(), kCurveBottom);
    path.lineTo(2, kCurveBottom);
    path.lineTo(2, points.y[0]);
    QLinearGradient gradient(0, 0, 810, 225);
    gradient.setColorAt(0, QColor::fromRgbF(1.0f, 0.0f, 0.0f, 0.35f));
    painter.setBrush(gradient);
    painter.fillPath(path, painter.brush());
}
