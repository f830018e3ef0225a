/*
 * Turns the limiter's threshold, ratio index and knee value into pixel points, paths and a fill
 * polygon for the curve widget, and turns drag positions back into a threshold or a ratio index.
 * points() builds the Points that kneecurve, fillarea and handleat all read, while dragthreshold
 * takes a height as dragheight gives it.
 */
#include "views/limiter/transfercurve.h"

#include <QRect>

#include <algorithm>

namespace transfercurve
{

namespace
{

// x of the threshold point as a double: (threshold + 40) x 4.5.
double thresholdcolumn(float thresholddb)
{
    // -40 dBu maps to column 0, +20 dBu to 270, and -10 dBu to 135.
    return (double(thresholddb) + 40.0) * 4.5;
}

bool inhandlesquare(QPoint pos, QPoint handle)
{
    return QRect(handle.x() - 5, handle.y() - 5, 11, 11).contains(pos);
}

} // namespace

float slope(int ratioindex)
{
    // Negative indices are held at 0 as well; index 4 gives 0.25.
    const int k = std::clamp(ratioindex, 0, kRatioCount - 1);
    return 1.0f / kRatios[size_t(k)];
}

Points points(float thresholddb, int ratioindex, bool ratiohandle)
{
    const double v = thresholdcolumn(thresholddb);
    const int xt = int(v);
    // Mirroring v from the bottom puts the threshold point on the unity diagonal: -10 dBu gives
    // (135, 148).
    const int yt = int(double(kBottom) - v);
    int yr = yt;
    if (ratiohandle) {
        // At 4:1 with x_t 135, the rise is 33.75, so y_r = trunc(114.25) = 114.
        const float rise = float(kRight - xt) * slope(ratioindex);
        yr = int(float(yt) - rise);
    }
    Points p;
    p.threshold = QPoint(xt, yt);
    p.ratio = QPoint(kRight, yr);
    p.knee = {QPoint(xt, yt - 3), QPoint(xt, yt - 4), QPoint(xt, yt - 2), QPoint(xt, yt - 1)};
    return p;
}

QPainterPath kneecurve(int knee, const Points &p)
{
    QPainterPath path;
    if (knee == 1) {
        path.moveTo(0, kBottom);
        path.lineTo(p.threshold);
        path.lineTo(p.ratio);
    } else if (knee >= 2 && knee <= 6) {
        // Knee 2 lifts the control point 4 pixels above the threshold point; knee 6 puts it on
        // that point.
        const QPointF control(p.threshold.x(), p.threshold.y() - (6 - knee));
        path.moveTo(0, kBottom);
        path.cubicTo(control, control, p.ratio);
    }
    return path;
}

QPolygon fillarea(const Points &p)
{
    return QPolygon({QPoint(0, kBottom), p.threshold, p.ratio, QPoint(kRight, kBottom)});
}

int handleat(QPoint pos, const Points &p, bool ratiohandle)
{
    if (ratiohandle && inhandlesquare(pos, p.ratio))
        return 1;
    if (inhandlesquare(pos, p.threshold))
        return 0;
    return -1;
}

int dragheight(QPoint pos)
{
    // (100, 150) lies above the diagonal and counts as y 183; (100, 250) stays at 250.
    return std::min(std::max(pos.y(), kBottom - pos.x()), kBottom);
}

float dragthreshold(int y, float minimum, float maximum)
{
    // y 148 gives 135 / 4.5 - 40 = -10 dBu.
    double t = double(kBottom - y) / 4.5 - 40.0;
    if (t < minimum)
        t = minimum;
    if (t > maximum)
        t = maximum;
    return float(t);
}

int dragratio(int y, float thresholddb)
{
    const int d = kRight - int(thresholdcolumn(thresholddb));
    int index = 0;
    for (int k = 0; k < kRatioCount; ++k) {
        // With D 135 at 2:1, snap is 67.5, so y 70 reaches at least index 2.
        const float snap = float(d) * (1.0f - 1.0f / kRatios[size_t(k)]);
        if (float(y) >= snap)
            index = k;
    }
    return index;
}

} // namespace transfercurve
