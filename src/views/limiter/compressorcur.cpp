#include "views/limiter/compressorcur.h"

#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

using namespace transfercurve;

CompressorCur::CompressorCur(QWidget *parent) : QWidget(parent)
{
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
        handles = currentpoints();
        const int h = handleat(event->position().toPoint(), handles, ratiohandleon);
        if (h >= 0)
            active = qint8(h);
    }
    update();
}

void CompressorCur::mouseReleaseEvent(QMouseEvent *)
{
    active = -1;
    update();
}

void CompressorCur::mouseMoveEvent(QMouseEvent *event)
{
    if (active < 0)
        return;
    dragstep(active, event->position().toPoint());
    emit updateholdvalues();
}

void CompressorCur::dragstep(int h, QPoint pos)
{
    const int y = dragheight(pos);
    if (h == 0) {
        thresholddb = dragthreshold(y, thresholdmin, thresholdmax);
    } else if (h == 1 && ratiohandleon) {
        handles.threshold = currentpoints().threshold;
        ratio = quint8(dragratio(y, thresholddb));
    } else {
        return;
    }
    update();
    lastmoved = qint8(h);
}

void CompressorCur::paintEvent(QPaintEvent *)
{
    if (!cache) {
        cache = std::make_unique<QImage>(kImageSize, kImageSize, QImage::Format_ARGB32);
        cache->fill(QColor(255, 255, 255, 0));
    }
    {
        QPainter painter(cache.get());
        drawcurve(painter);
    }
    QPainter widgetpainter(this);
    widgetpainter.drawImage(0, 0, *cache);
}

void CompressorCur::drawcurve(QPainter &painter)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(0, 0, width(), height(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Frame and grid, 45 pixels (10 dB) apart.
    const QPen gridpen(QColor(150, 150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(gridpen);
    painter.drawLine(0, kTop, 0, kBottom);
    painter.drawLine(0, kBottom, kRight, kBottom);
    painter.drawLine(kRight, kBottom, kRight, kTop);
    painter.drawLine(kRight, kTop, 0, kTop);
    for (int x = 45; x <= kRight; x += 45)
        painter.drawLine(x, kTop, x, kBottom);
    for (int y = kTop; y < kBottom; y += 45)
        painter.drawLine(0, y, kRight, y);

    painter.setRenderHint(QPainter::Antialiasing, true);
    handles = currentpoints();

    painter.setPen(QPen(Qt::green, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(kneecurve(kneebyte, handles));

    const auto handlepen = [this](int h) { return QPen(active == h ? Qt::green : Qt::red, 1); };
    painter.setPen(handlepen(0));
    painter.drawRect(handles.threshold.x() - 4, handles.threshold.y() - 4, 8, 8);
    if (ratiohandleon) {
        painter.setPen(handlepen(1));
        painter.drawRect(kRight - 4, handles.ratio.y() - 4, 8, 8);
    }

    // The area under the hard-knee curve, over everything else.
    QLinearGradient gradient(0, 0, 300, 300);
    if (kneebyte != 0) {
        gradient.setColorAt(0.3, QColor::fromRgbF(1, 0, 0, 0.3f));
        gradient.setColorAt(0.6, QColor::fromRgbF(1, 1, 0, 0.4f));
        gradient.setColorAt(0.9, QColor::fromRgbF(0, 1, 0, 0.6f));
    } else {
        gradient.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 0.15f));
    }
    painter.setPen(gridpen);
    painter.setBrush(gradient);
    painter.drawPolygon(fillarea(handles), Qt::WindingFill);
}
