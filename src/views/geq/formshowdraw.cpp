/*
 * Draws the graphic EQ curve of the channel that the application state names. At each paint,
 * shownchannel() reads that channel's bypass byte and band words from the current device. With no
 * device it falls back to the plain display gains. drawgeqcurve() then either draws a flat line
 * and shows the bypass label, or sums the bands, strokes the result red and fills the area below
 * it. setbandmarker places the marker from the same display gains, which the constructor sets to
 * zero.
 */
#include "views/geq/formshowdraw.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "ui_formshowdraw.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{

// What the curve is drawn from, read from the application state.
struct ShownChannel {
    bool bypassall = false;
    GeqGains gains{};
};

ShownChannel shownchannel()
{
    ShownChannel shown;
    const AppState *state = appstate();
    if (!state)
        return shown;
    // The index is clamped into 0..kChannelCount-1, so an out-of-range geqchannel still reads a
    // valid slot of the per-channel device arrays.
    const auto channel = static_cast<size_t>(std::clamp(state->geqchannel, 0, kChannelCount - 1));
    const DeviceData *device = state->curdevice;
    // Without a device there is no bypass byte or band word to read, so the curve shows the
    // display gains unchanged and the bypass line is never drawn.
    if (!device) {
        shown.gains = state->geqdb;
        return shown;
    }
    // Bit 0x10 of the channel's bypass byte is the bypass of the whole graphic EQ; when it is set,
    // the band gains are not read.
    shown.bypassall = (device->bypass[channel] & 0x10) != 0;
    shown.gains = geqcurvegains(device->geq[channel], state->geqdb);
    return shown;
}

} // namespace

FormShowDraw::FormShowDraw(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::FormShowDraw>())
{
    ui->setupUi(this);
    // Each band's column is worked out once here and reused for every marker placement.
    for (int k = 0; k < kGeqBandCount; ++k)
        m_bandcolumns[static_cast<size_t>(k)] = geqbandcolumn(k);
    if (AppState *state = appstate())
        state->geqdb.fill(0.0);
    ui->labelbypass->hide();

    // The marker starts inactive at (300, 75), where y 75 is the height of a curve whose gains are
    // all 0.
    m_marker.active = false;
    m_marker.setActiveImage(QString::fromLatin1(kGeqPointImage));
    m_marker.setInactiveImage(QString::fromLatin1(kGeqPointImage));
    m_marker.caption.clear();
    m_marker.captioncolor = Qt::white;
    m_marker.x = 300;
    m_marker.y = 75;
}

FormShowDraw::~FormShowDraw() = default;

void FormShowDraw::setbandmarker(int band, const QString &text)
{
    if (band < 0 || band >= kGeqBandCount)
        return;
    const AppState *state = appstate();
    // With no state the gain counts as 0, which gives y 80 through geqmarkery. A gain of +6 dB
    // gives 80 - 30 = 50.
    const double gain = state ? state->geqdb[static_cast<size_t>(band)] : 0.0;
    m_marker.y = geqmarkery(gain);
    // The same +3 offset as geqmarkerx, so the marker sits just right of the band's column.
    m_marker.x = m_bandcolumns[static_cast<size_t>(band)] + 3;
    m_marker.labeltext = text;
    m_marker.active = true;
    update();
}

void FormShowDraw::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The one red 2-pixel pen strokes both the curve and the flat bypass line.
    painter.setPen(QPen(QBrush(QColor(255, 0, 0)), 2, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    drawgeqcurve(painter);
    m_marker.drawPoint(painter);
}

void FormShowDraw::drawgeqcurve(QPainter &painter)
{
    const ShownChannel shown = shownchannel();
    if (shown.bypassall) {
        // The flat line is drawn at y 75, the height that an all-zero curve would have.
        painter.drawLine(2, 75, 809, 75);
        ui->labelbypass->show();
        return;
    }
    ui->labelbypass->hide();
    // The gains are kept only on this branch, so while the channel is bypassed bandgains() still
    // returns the last curve that was drawn.
    m_bandgains = shown.gains;

    // Gives one integer point per frequency-table entry, x from the column mapping and y from the
    // truncated band sum.
    const GeqCurve curve = geqresponsecurve(m_bandgains);
    QPainterPath path;
    path.moveTo(curve.x[0], curve.y[0]);
    for (size_t i = 0; i < curve.x.size(); ++i)
        path.lineTo(curve.x[i], curve.y[i]);
    painter.drawPath(path);

    // The area between the curve, the -30 dB line and the left edge.
    path.lineTo(800, 225);
    // The path is extended only after drawPath has stroked it, so the closing edges along the
    // bottom and the left are filled but never outlined.
    path.lineTo(2, 225);
    path.lineTo(2, curve.y[0]);
    QColor orange(255, 100, 0);
    orange.setAlphaF(0.35f);
    // The gradient has a single stop, so the whole area takes the same translucent orange.
    QLinearGradient gradient(0, 0, 810, 225);
    gradient.setColorAt(0, orange);
    painter.setBrush(gradient);
    // The fill is painted after the stroke and lies over the red curve at 35% opacity.
    painter.fillPath(path, painter.brush());
}
