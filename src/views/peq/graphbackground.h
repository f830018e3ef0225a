#pragma once
// The background shared by the two response graph frames (860 x 260 pixels):
// a black field, a grid of gain and frequency lines and a light-blue frame
// around a plot area from (30, 13) to (840, 238).

#include <QColor>

class QPainter;

// Grid colour rgb(38, 68, 79) and frame colour #90C7E5.
QColor graphgridcolor();
QColor graphframecolor();

// The three line groups draw with the painter's current pen and set nothing.
// Ten horizontal lines from x 30 to 840 at y 13, 38, ..., 238.
void drawgaingrid(QPainter &painter);
// Thirty vertical lines from y 13 to 238 at 30 + column of 10 Hz; 20..100 Hz;
// 200..1000 Hz; 2..10 kHz; 20 kHz; 21.9 kHz.
void drawfreqgrid(QPainter &painter);
// The frame: top, 0 dB and bottom lines, the left edge, the 100 Hz, 1 kHz and
// 10 kHz verticals and the right edge.
void drawgridframe(QPainter &painter);

// The whole background paint of a graph frame on a painter opened on it:
// antialiasing off, black field, grid, then frame (which covers the grid
// where they meet). Leaves the frame pen and the black brush set.
void drawgraphbackground(QPainter &painter);
