/*
 * Paints the background of a graph frame: a black field, then a gain and frequency grid, then the
 * frame. All lines use a one-pixel pen. Vertical lines are placed through the shared frequency
 * axis, offset by the plot's left edge.
 */
#include "views/peq/graphbackground.h"

#include "views/peq/graphaxis.h"

#include <QPainter>
#include <QPen>

namespace
{

// These are the plot area edges in frame pixels. kZeroDb is 75 pixels below kTop, matching the 0
// dB row of a curve widget placed at kTop.
constexpr int kLeft = 30;
constexpr int kRight = 840;
constexpr int kTop = 13;
constexpr int kBottom = 238;
constexpr int kZeroDb = 88;

void verticalat(QPainter &painter, double freq)
{
    // For example, 100 Hz gives x = 30 + 239 = 269.
    const int x = kLeft + freqtocolumn(freq);
    painter.drawLine(x, kTop, x, kBottom);
}

QPen backgroundpen(const QColor &color)
{
    return QPen(QBrush(color), 1, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}

} // namespace

QColor graphgridcolor()
{
    return QColor(38, 68, 79);
}

QColor graphframecolor()
{
    return QColor("#90C7E5");
}

void drawgaingrid(QPainter &painter)
{
    // y runs 13, 38, ..., 238. The bound 263 stops the loop after the tenth line. The 25-pixel
    // step is 5 dB at 5 pixels per dB.
    for (int y = kTop; y < 263; y += 25)
        painter.drawLine(kLeft, y, kRight, y);
}

void drawfreqgrid(QPainter &painter)
{
    verticalat(painter, 10.0);
    for (int f = 20; f <= 100; f += 10)
        verticalat(painter, f);
    for (int f = 200; f <= 1000; f += 100)
        verticalat(painter, f);
    for (int f = 2000; f <= 10000; f += 1000)
        verticalat(painter, f);
    verticalat(painter, 20000.0);
    verticalat(painter, 21900.0);
}

void drawgridframe(QPainter &painter)
{
    painter.drawLine(kLeft, kTop, kRight, kTop);
    painter.drawLine(kLeft, kZeroDb, kRight, kZeroDb);
    painter.drawLine(kLeft, kBottom, kRight, kBottom);
    painter.drawLine(kLeft, kTop, kLeft, kBottom);
    verticalat(painter, 100.0);
    verticalat(painter, 1000.0);
    verticalat(painter, 10000.0);
    painter.drawLine(kRight, kTop, kRight, kBottom);
}

void drawgraphbackground(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(backgroundpen(Qt::black));
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    // The field spans x 10..849 and y 5..254, wider than the plot area. It is filled with the
    // black brush before any line is drawn over it.
    painter.drawRect(QRect(10, 5, 840, 250));
    painter.setPen(backgroundpen(graphgridcolor()));
    drawgaingrid(painter);
    drawfreqgrid(painter);
    // The frame is drawn last, so its lighter pen covers grid lines it coincides with, such as the
    // 100 Hz vertical and the rows at y 13 and 238.
    painter.setPen(backgroundpen(graphframecolor()));
    drawgridframe(painter);
}
