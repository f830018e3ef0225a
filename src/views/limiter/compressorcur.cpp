/*
 * Draws the limiter transfer curve into a cached image and lets the user drag its threshold and
 * ratio handles. Setters store a value and ask for a repaint. paintEvent recomputes the handle
 * points with transfercurve::points and gathers everything shown into a Picture. Only when that
 * Picture differs from the last one drawn does it redraw the cache, by copying in the grid image
 * and then painting the curve, the handles and the fill. A press picks a handle with handleat,
 * each move runs dragstep and emits updateholdvalues, and the page learns which handle moved
 * through takelastmovedhandle.
 */
#include "views/limiter/compressorcur.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

using namespace transfercurve;

namespace
{

// The pen of the frame, the grid and the fill's outline.
QPen gridpen()
{
    return QPen(QColor(150, 150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// A cleared (transparent) cache-sized image with the frame and the grid, 45
// pixels (10 dB) apart, drawn without antialiasing.
QImage gridimage()
{
    QImage image(CompressorCur::kImageSize, CompressorCur::kImageSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(gridpen());
    // The four frame edges are drawn one by one, in order: left, bottom, right, top.
    painter.drawLine(0, kTop, 0, kBottom);
    painter.drawLine(0, kBottom, kRight, kBottom);
    painter.drawLine(kRight, kBottom, kRight, kTop);
    painter.drawLine(kRight, kTop, 0, kTop);
    // Vertical grid lines start one step in at x 45 and run up to the right edge, so one line may
    // land on the right frame edge.
    for (int x = 45; x <= kRight; x += 45)
        painter.drawLine(x, kTop, x, kBottom);
    // Horizontal lines run from the top down, stopping before kBottom, which the frame has already
    // drawn.
    for (int y = kTop; y < kBottom; y += 45)
        painter.drawLine(0, y, kRight, y);
    return image;
}

} // namespace

CompressorCur::CompressorCur(QWidget *parent) : QWidget(parent)
{
    // A name given by the caller before this point is kept; only an empty name gets the default.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CompressorCur"));
    resize(400, 300);
    setWindowTitle(QStringLiteral("Form"));
}

CompressorCur::~CompressorCur() = default;

void CompressorCur::setknee(quint8 knee)
{
    kneebyte = knee;
    update();
}

void CompressorCur::setratioindex(quint8 index)
{
    ratio = index;
    update();
}

void CompressorCur::setthreshold(float db)
{
    thresholddb = db;
    update();
}

void CompressorCur::setthresholdmaximum(float db)
{
    thresholdmax = db;
    update();
}

void CompressorCur::setthresholdminimum(float db)
{
    thresholdmin = db;
    update();
}

void CompressorCur::setratiohandle(bool on)
{
    ratiohandleon = on;
    update();
}

int CompressorCur::takelastmovedhandle()
{
    // The value can be taken once: a second call returns -1 until the next drag step changes a
    // value.
    const int h = lastmoved;
    lastmoved = -1;
    return h;
}

Points CompressorCur::currentpoints() const
{
    return points(thresholddb, ratio, ratiohandleon);
}

void CompressorCur::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // The handle points are recomputed from the current values before the hit test, so a press
        // after a setter tests where the handles are now, not where they were last painted.
        handles = currentpoints();
        const int h = handleat(event->position().toPoint(), handles, ratiohandleon);
        if (h >= 0)
            active = qint8(h);
    }
    // The repaint lets the held handle change colour at once, because active is part of the
    // Picture.
    update();
}

void CompressorCur::mouseReleaseEvent(QMouseEvent *)
{
    active = -1;
    update();
}

void CompressorCur::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse moves without a held handle are ignored entirely; no signal goes out.
    if (active < 0)
        return;
    dragstep(active, event->position().toPoint());
    // The signal goes out on every move with a handle held, even when dragstep changed nothing. In
    // that case lastmoved keeps what the page left (-1 after a take), and the page's handler
    // returns.
    emit updateholdvalues();
}

void CompressorCur::dragstep(int h, QPoint pos)
{
    // Both handles move only vertically; only the pulled-down height of the point is used.
    const int y = dragheight(pos);
    if (h == 0) {
        // The drag limits come from the setters, so a threshold dragged past them stops at the
        // minimum or maximum.
        thresholddb = dragthreshold(y, thresholdmin, thresholdmax);
    } else if (h == 1 && ratiohandleon) {
        // The stored threshold point is refreshed so that thresholdpoint() matches the current
        // threshold during a ratio drag. The new ratio itself depends on the threshold in dBu.
        handles.threshold = currentpoints().threshold;
        ratio = quint8(dragratio(y, thresholddb));
    } else {
        // A ratio drag while the ratio handle is off, or any other handle number, changes nothing
        // and leaves lastmoved unchanged.
        return;
    }
    update();
    lastmoved = qint8(h);
}

void CompressorCur::paintEvent(QPaintEvent *)
{
    // The images are created lazily. Before the first paint, drawn is empty, so the comparison
    // below always redraws the cache on that paint.
    if (!cache) {
        // Both made once; the first paint draws the cached image in full.
        grid = std::make_unique<QImage>(gridimage());
        cache = std::make_unique<QImage>(kImageSize, kImageSize, QImage::Format_ARGB32);
    }
    handles = currentpoints();
    const Picture now{handles.threshold, handles.ratio, kneebyte, active, ratiohandleon};
    // With an equal Picture the cached image is reused. For example, setting the same threshold
    // again repaints the widget without redrawing the curve.
    if (drawn != now) {
        drawcurve();
        drawn = now;
    }
    QPainter widgetpainter(this);
    widgetpainter.drawImage(0, 0, *cache);
}

void CompressorCur::drawcurve()
{
    // The whole image cleared and the frame and grid drawn, as one copy. (Only
    // the part inside the widget is ever shown.)
    std::memcpy(cache->bits(), grid->constBits(), size_t(grid->sizeInBytes()));

    QPainter painter(cache.get());
    painter.setRenderHint(QPainter::Antialiasing, true);

    painter.setPen(QPen(Qt::green, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(kneecurve(kneebyte, handles));

    // The held handle is drawn green and the others red; active -1 makes both red.
    const auto handlepen = [this](int h) { return QPen(active == h ? Qt::green : Qt::red, 1); };
    painter.setPen(handlepen(0));
    painter.drawRect(handles.threshold.x() - 4, handles.threshold.y() - 4, 8, 8);
    if (ratiohandleon) {
        painter.setPen(handlepen(1));
        // The ratio handle always sits on the right edge; only its height follows the ratio.
        painter.drawRect(kRight - 4, handles.ratio.y() - 4, 8, 8);
    }

    // The area under the hard-knee curve, over everything else.
    QLinearGradient gradient(0, 0, 300, 300);
    // Knee 0 (off) gets a faint white fill, and every other knee byte gets the red-yellow-green
    // gradient.
    if (kneebyte != 0) {
        gradient.setColorAt(0.3, QColor::fromRgbF(1, 0, 0, 0.3f));
        gradient.setColorAt(0.6, QColor::fromRgbF(1, 1, 0, 0.4f));
        gradient.setColorAt(0.9, QColor::fromRgbF(0, 1, 0, 0.6f));
    } else {
        gradient.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 0.15f));
    }
    painter.setPen(gridpen());
    painter.setBrush(gradient);
    // The outline uses the grid pen, so the fill's edge matches the grid's grey rather than the
    // green curve.
    painter.drawPolygon(fillarea(handles), Qt::WindingFill);
}
