// The limiter's transfer curve: handle geometry, the drag table from pixels to
// threshold and ratio (single precision), hit testing, the drag itself through
// mouse events, repaint requests and the drawing of each knee.

#include "testmain.h"

#include "views/limiter/compressorcur.h"
#include "views/limiter/transfercurve.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <cstring>
#include <functional>

using namespace transfercurve;

namespace
{

// Floats compared bit for bit (QCOMPARE on floats is fuzzy).
quint32 bits(float f)
{
    // Copies the float's four bytes into an integer with memcpy, which is well defined where a
    // pointer cast would break aliasing rules. Comparing bits also tells 0.0f from -0.0f.
    quint32 b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Exact comparison through bits(). On failure both values print with nine significant digits,
// which is enough to tell any two distinct floats apart. Each argument appears more than once in
// the expansion, so pass plain values without side effects.
#define COMPARE_FLOAT(actual, expected)                                                            \
    QVERIFY2(bits(actual) == bits(expected), qPrintable(QStringLiteral("%1 != %2")                 \
                                                            .arg(double(actual), 0, 'g', 9)        \
                                                            .arg(double(expected), 0, 'g', 9)))

// Builds one mouse event at a widget-local position, with the matching global position, and
// delivers it with sendEvent, so the widget's handler has run before this returns. button is the
// button that changed; held is the set of buttons down once the event has happened.
void sendmouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// A press changes one button and leaves just that button held.
void press(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendmouse(w, QEvent::MouseButtonPress, pos, button, button);
}

// A move changes no button; with the left button held by default, the widget sees a drag.
void move(QWidget *w, QPoint pos, Qt::MouseButtons held = Qt::LeftButton)
{
    sendmouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

// After a release no button is held, which is how the widget can tell the drag has ended.
void release(QWidget *w, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    sendmouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

// The curve as the page sets it up: drag limits +-20 dBu, ratio handle on.
void pagesetup(CompressorCur &curve)
{
    // The constructed limits are -20 and 16 dBu (see construction). Raising the maximum to 20 lets
    // a drag reach the top, where the threshold and ratio handles share (270, 13). The ratio
    // handle starts off, so tests that hit or drag it need this call.
    curve.setthresholdmaximum(20.0f);
    curve.setthresholdminimum(-20.0f);
    curve.setratiohandle(true);
}

// The widget drawn onto a transparent image, without any window background.
QImage rendered(CompressorCur &curve)
{
    // Format and size match plainpicture's output, so the two QImages can be compared with ==.
    QImage image(curve.size(), QImage::Format_ARGB32);
    // Pixels the widget leaves alone keep alpha 0, which the checks of empty areas read.
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves out the palette background, so only the
    // widget's own paint shows.
    curve.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the paint events delivered to the widget it is installed on; tests reset paints before
// each step they measure.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint through, so counting never stops the widget from drawing.
        return false;
    }
};

// The picture drawn the plain way, everything afresh: a 283 x 283 ARGB32
// image cleared to transparent, the frame and grid, the knee curve, the
// handles and the gradient fill, then that image onto a transparent image of
// the widget's size. The widget must show exactly this, however it keeps
// what does not change between paints.
QImage plainpicture(const CompressorCur &curve)
{
    // The steps below must draw in the widget's order with its pens. Where shapes overlap (handle
    // squares over the curve, the fill over both), a change of order changes pixels.
    QImage image(CompressorCur::kImageSize, CompressorCur::kImageSize, QImage::Format_ARGB32);
    image.fill(QColor(255, 255, 255, 0));
    {
        QPainter painter(&image);
        // Source mode makes the transparent fill replace pixels; under SourceOver a transparent
        // colour would leave them as they are. Drawing goes back to SourceOver straight after.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(0, 0, curve.width(), curve.height(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // This half-transparent grey is reused at the end to outline the fill, so the fill border
        // matches the grid.
        const QPen gridpen(QColor(150, 150, 150, 150), 1, Qt::SolidLine, Qt::SquareCap,
                           Qt::BevelJoin);
        painter.setPen(gridpen);
        // The frame: the four edges between kTop and kBottom, from x 0 to kRight.
        painter.drawLine(0, kTop, 0, kBottom);
        painter.drawLine(0, kBottom, kRight, kBottom);
        painter.drawLine(kRight, kBottom, kRight, kTop);
        painter.drawLine(kRight, kTop, 0, kTop);
        // Vertical lines every 45 pixels. At 4.5 pixels per dB (v = (t + 40) x 4.5) that is one
        // line per 10 dB. A line at kRight redraws the right edge.
        for (int x = 45; x <= kRight; x += 45)
            painter.drawLine(x, kTop, x, kBottom);
        // Horizontal lines step down by 45 pixels from kTop and stop before kBottom, which the
        // frame has already drawn.
        for (int y = kTop; y < kBottom; y += 45)
            painter.drawLine(0, y, kRight, y);

        // Antialiasing applies only from here on: the grid is drawn without it, while the curve,
        // handles and fill are drawn with it.
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The points come from the widget's own getters, so this draws whatever state the widget
        // is in, including the held handle.
        const Points p = points(curve.threshold(), curve.ratioindex(), curve.ratiohandle());
        painter.setPen(QPen(Qt::green, 2));
        painter.setBrush(Qt::NoBrush);
        // For knee 0 and knees 7 upward, kneecurve returns an empty path (see the kneecurves
        // test), so no curve is drawn.
        painter.drawPath(kneecurve(curve.knee(), p));
        // 0 is the threshold handle and 1 the ratio handle. activehandle() is -1 when none is
        // held, and then both squares are red.
        const auto handlepen = [&](int h) {
            return QPen(curve.activehandle() == h ? Qt::green : Qt::red, 1);
        };
        painter.setPen(handlepen(0));
        // An 8 x 8 square centred on the point, with its top edge at y - 4. The hit area that
        // handleat uses is larger: five pixels each way.
        painter.drawRect(p.threshold.x() - 4, p.threshold.y() - 4, 8, 8);
        // No ratio square is drawn while the ratio handle is off, though its point is still
        // computed, flat at the threshold height.
        if (curve.ratiohandle()) {
            painter.setPen(handlepen(1));
            painter.drawRect(kRight - 4, p.ratio.y() - 4, 8, 8);
        }
        // The gradient runs diagonally from the top-left corner to (300, 300). Any knee but 0 gets
        // three stops of rising alpha, red to yellow to green. Knee 0 gets one white stop of alpha
        // 0.15, about 38 of 255, which drawsthekneecurves checks as 30 to 45.
        QLinearGradient gradient(0, 0, 300, 300);
        if (curve.knee() != 0) {
            gradient.setColorAt(0.3, QColor::fromRgbF(1, 0, 0, 0.3f));
            gradient.setColorAt(0.6, QColor::fromRgbF(1, 1, 0, 0.4f));
            gradient.setColorAt(0.9, QColor::fromRgbF(0, 1, 0, 0.6f));
        } else {
            gradient.setColorAt(0.0, QColor::fromRgbF(1, 1, 1, 0.15f));
        }
        painter.setPen(gridpen);
        painter.setBrush(gradient);
        // The polygon from fillarea runs from the bottom-left corner through the threshold and
        // ratio points down to the right edge; drawPolygon closes it.
        painter.drawPolygon(fillarea(p), Qt::WindingFill);
    }
    // The 283 x 283 picture goes at the origin of a widget-sized transparent image; everything
    // outside that corner stays transparent.
    QImage out(curve.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter(&out).drawImage(0, 0, image);
    return out;
}

// Pixels in which two images of one size differ.
int differentpixels(const QImage &a, const QImage &b)
{
    // Both images must have the same size, since only a's width and height are walked. The count
    // is used only in the failure message of eachpaintshowsthecurrentvalues.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

// Runs several passes of processEvents so that update requests posted by a setter, and the paints
// they lead to, are all delivered before paints are counted. Events posted while one pass runs may
// wait for the next pass.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

class TestCompressorCur : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function, and before each row of a data-driven one.
    void init() { mavreltest::failOnWarnings(); }

    // The slots up to dragratio call the free functions of transfercurve directly, without a
    // widget. Those from construction on drive a CompressorCur through its setters and mouse
    // events.
    void slopes();
    void points_data();
    void points();
    void kneecurves_data();
    void kneecurves();
    void fillarea();
    void handleat_data();
    void handleat();
    void dragheight_data();
    void dragheight();
    void dragthreshold_data();
    void dragthreshold();
    void dragratio_data();
    void dragratio();

    void construction();
    void pressactivatesahandle_data();
    void pressactivatesahandle();
    void dragthresholdhandle_data();
    void dragthresholdhandle();
    void dragratiohandle();
    void ratiohandleoffdoesnotdrag();
    void otherbuttonsdonotdrag();
    void eachsetterasksforonerepaint();
    void paintasksfornorepaint();
    void drawsthekneecurves();
    void drawshandles();
    void eachpaintshowsthecurrentvalues();
};

// Indices 0 to 9 stand for the ratios 1.2, 1.5, 2, 3, 4, 6, 10, 20, 40 and 128 to 1, and each
// expected value is the float nearest 1/r. 1/128 is a power of two, so 0.0078125 is exact. Bit
// comparison keeps any change of rounding from passing unnoticed.
void TestCompressorCur::slopes()
{
    // 1/ratio in single precision; indices past the list take 1/128.
    COMPARE_FLOAT(slope(0), 0.833333313f);
    COMPARE_FLOAT(slope(1), 0.666666687f);
    COMPARE_FLOAT(slope(2), 0.5f);
    COMPARE_FLOAT(slope(3), 0.333333343f);
    COMPARE_FLOAT(slope(4), 0.25f);
    COMPARE_FLOAT(slope(5), 0.166666672f);
    COMPARE_FLOAT(slope(6), 0.100000001f);
    COMPARE_FLOAT(slope(7), 0.0500000007f);
    COMPARE_FLOAT(slope(8), 0.0250000004f);
    COMPARE_FLOAT(slope(9), 0.0078125f);
    COMPARE_FLOAT(slope(10), 0.0078125f);
    COMPARE_FLOAT(slope(255), 0.0078125f);
}

// Worked row: 10 dBu gives v = 50 x 4.5 = 225, so x_t is 225 and y_t is 58. At 2:1 the ratio point
// is 58 - 45 / 2 = 35.5, truncated to 35. Every ratio point has x 270, the right edge.
void TestCompressorCur::points_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("ratiohandle");
    QTest::addColumn<QPoint>("thresholdpoint");
    QTest::addColumn<int>("ratioy");
    // v = (t + 40) x 4.5; x_t = trunc(v), y_t = trunc(283 - v);
    // y_r = trunc(y_t - (270 - x_t) / ratio).
    QTest::newRow("10 dBu, 2:1") << 10.0f << 2 << true << QPoint(225, 58) << 35;
    QTest::newRow("-20 dBu, 4:1") << -20.0f << 4 << true << QPoint(90, 193) << 148;
    // +20 dBu gives v = 270, so x_t is 270 and no distance is left to the right edge: the ratio
    // point sits at the threshold height for every ratio.
    QTest::newRow("+20 dBu, 1.2:1") << 20.0f << 0 << true << QPoint(270, 13) << 13;
    QTest::newRow("+20 dBu, 128:1") << 20.0f << 9 << true << QPoint(270, 13) << 13;
    QTest::newRow("0 dBu, 1.2:1: 103 - 90/1.2") << 0.0f << 0 << true << QPoint(180, 103) << 28;
    // 180 / 128 = 1.40625, and 193 - 1.40625 = 191.59, which truncates to 191, not 192.
    QTest::newRow("-20 dBu, 128:1: 193 - 1.4") << -20.0f << 9 << true << QPoint(90, 193) << 191;
    QTest::newRow("10 dBu, 128:1: 58 - 0.35") << 10.0f << 9 << true << QPoint(225, 58) << 57;
    // Index 200 is past the ten ratios and takes the slope 1/128, as slope(255) does.
    QTest::newRow("index past the list is 128:1")
        << -20.0f << 200 << true << QPoint(90, 193) << 191;
    // 180 / 1.5 = 120 exactly. In single precision 180 x 0.6666667 rounds to
    // 120; a double product of the float slope would give 120.00000x and 72.
    QTest::newRow("-20 dBu, 1.5:1: single precision")
        << -20.0f << 1 << true << QPoint(90, 193) << 73;
    // 180 x 0.333333343 is 60.0000018, which rounds to exactly 60 in single precision, so the
    // point is 193 - 60 = 133. In double the product would stay above 60 and truncate to 132.
    QTest::newRow("-20 dBu, 3:1: single precision")
        << -20.0f << 3 << true << QPoint(90, 193) << 133;
    // v = 132.75: x_t 132, y_t trunc(150.25) = 150, 138 / 6 = 23 exactly.
    QTest::newRow("-10.5 dBu, 6:1: single precision")
        << -10.5f << 5 << true << QPoint(132, 150) << 127;
    // v = 99.99999 (the float of -17.78): x_t 99, y_t trunc(183.00001) = 183.
    QTest::newRow("-17.777779 dBu, 1.5:1") << -17.777779f << 1 << true << QPoint(99, 183) << 69;
    // With the ratio handle off, the ratio point sits at the threshold height whatever the ratio
    // index, even 128:1.
    QTest::newRow("ratio handle off: flat") << -20.0f << 4 << false << QPoint(90, 193) << 193;
    QTest::newRow("ratio handle off at +10") << 10.0f << 9 << false << QPoint(225, 58) << 58;
}

// Besides the two handle points, each row checks the four knee points straight above the threshold
// point: 3, 4, 2 and 1 pixels up, in that order. These offsets equal the lifts that kneecurves
// expects for knees 3, 2, 4 and 5.
void TestCompressorCur::points()
{
    QFETCH(float, threshold);
    QFETCH(int, ratio);
    QFETCH(bool, ratiohandle);
    QFETCH(QPoint, thresholdpoint);
    QFETCH(int, ratioy);
    const Points p = transfercurve::points(threshold, ratio, ratiohandle);
    QCOMPARE(p.threshold, thresholdpoint);
    QCOMPARE(p.ratio, QPoint(270, ratioy));
    const int x = thresholdpoint.x();
    const int y = thresholdpoint.y();
    QCOMPARE(p.knee[0], QPoint(x, y - 3));
    QCOMPARE(p.knee[1], QPoint(x, y - 4));
    QCOMPARE(p.knee[2], QPoint(x, y - 2));
    QCOMPARE(p.knee[3], QPoint(x, y - 1));
}

// lift encodes the expected shape: -2 means an empty path, -1 a polyline, and 0 or more a cubic
// whose control points sit that many pixels above the threshold point.
void TestCompressorCur::kneecurves_data()
{
    QTest::addColumn<int>("knee");
    QTest::addColumn<int>("lift"); // control points above the threshold point; -1 lines, -2 none
    QTest::newRow("0 off") << 0 << -2;
    QTest::newRow("1 hard knee") << 1 << -1;
    QTest::newRow("2 soft knee 1") << 2 << 4;
    QTest::newRow("3 soft knee 2") << 3 << 3;
    QTest::newRow("4 soft knee 3") << 4 << 2;
    QTest::newRow("5 soft knee 4") << 5 << 1;
    QTest::newRow("6 soft knee 5") << 6 << 0;
    QTest::newRow("7") << 7 << -2;
    QTest::newRow("15 (empty selector)") << 15 << -2;
    QTest::newRow("255") << 255 << -2;
}

// A hard knee is two straight segments from the bottom-left corner (0, 283), through the threshold
// point, to the ratio point. A soft knee is one cubic from the corner to the ratio point. cubicTo
// stores three elements after the moveTo (both control points and the end), hence four elements,
// with both control points at x 90.
void TestCompressorCur::kneecurves()
{
    QFETCH(int, knee);
    QFETCH(int, lift);
    const Points p = transfercurve::points(-20.0f, 4, true); // (90, 193), (270, 148)
    const QPainterPath path = kneecurve(knee, p);
    if (lift == -2) {
        QVERIFY(path.isEmpty());
        return;
    }
    if (lift == -1) {
        QCOMPARE(path.elementCount(), 3);
        QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 283));
        QVERIFY(path.elementAt(0).isMoveTo());
        QCOMPARE(QPointF(path.elementAt(1)), QPointF(90, 193));
        QVERIFY(path.elementAt(1).isLineTo());
        QCOMPARE(QPointF(path.elementAt(2)), QPointF(270, 148));
        QVERIFY(path.elementAt(2).isLineTo());
        return;
    }
    QCOMPARE(path.elementCount(), 4);
    QVERIFY(path.elementAt(0).isMoveTo());
    QCOMPARE(QPointF(path.elementAt(0)), QPointF(0, 283));
    QCOMPARE(path.elementAt(1).type, QPainterPath::CurveToElement);
    QCOMPARE(QPointF(path.elementAt(1)), QPointF(90, 193 - lift));
    QCOMPARE(QPointF(path.elementAt(2)), QPointF(90, 193 - lift));
    QCOMPARE(QPointF(path.elementAt(3)), QPointF(270, 148));
}

// At 10 dBu and 2:1 the polygon is the corner (0, 283), the threshold point, the ratio point (270,
// 35) and (270, 283) straight below it. The first point is not repeated; drawPolygon closes the
// shape.
void TestCompressorCur::fillarea()
{
    const QPolygon area = transfercurve::fillarea(transfercurve::points(10.0f, 2, true));
    QCOMPARE(area, QPolygon({QPoint(0, 283), QPoint(225, 58), QPoint(270, 35), QPoint(270, 283)}));
}

// The rows put the hit square at five pixels each way around a point, edges included: around x
// 225, 220 to 230 hit and 219 misses. -1 is a miss, 0 the threshold handle, 1 the ratio handle.
void TestCompressorCur::handleat_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<bool>("ratiohandle");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("handle");
    // Threshold 10, 2:1: threshold handle (225, 58), ratio handle (270, 35).
    QTest::newRow("threshold centre") << 10.0f << true << QPoint(225, 58) << 0;
    QTest::newRow("threshold top-left edge") << 10.0f << true << QPoint(220, 53) << 0;
    QTest::newRow("threshold bottom-right edge") << 10.0f << true << QPoint(230, 63) << 0;
    QTest::newRow("left of the threshold square") << 10.0f << true << QPoint(219, 58) << -1;
    QTest::newRow("below the threshold square") << 10.0f << true << QPoint(225, 64) << -1;
    QTest::newRow("ratio centre") << 10.0f << true << QPoint(270, 35) << 1;
    QTest::newRow("ratio top-left edge") << 10.0f << true << QPoint(265, 30) << 1;
    QTest::newRow("ratio bottom-right edge") << 10.0f << true << QPoint(275, 40) << 1;
    QTest::newRow("above the ratio square") << 10.0f << true << QPoint(270, 29) << -1;
    QTest::newRow("ratio handle off") << 10.0f << false << QPoint(270, 35) << -1;
    QTest::newRow("empty area") << 10.0f << true << QPoint(100, 100) << -1;
    // +20 dBu: both at (270, 13); the ratio handle wins, unless it is off.
    QTest::newRow("both squares: ratio wins") << 20.0f << true << QPoint(270, 13) << 1;
    QTest::newRow("both squares, ratio off") << 20.0f << false << QPoint(270, 13) << 0;
}

void TestCompressorCur::handleat()
{
    QFETCH(float, threshold);
    QFETCH(bool, ratiohandle);
    QFETCH(QPoint, pos);
    QFETCH(int, handle);
    // Ratio index 2 (2:1) in every row, as the coordinates in the data assume.
    const Points p = transfercurve::points(threshold, 2, ratiohandle);
    QCOMPARE(transfercurve::handleat(pos, p, ratiohandle), handle);
}

// Every row fits y' = min(max(y, 283 - x), 283). A point above the diagonal y = 283 - x drops onto
// it, and nothing goes below 283. There is no upper limit, so (300, -10) keeps -10.
void TestCompressorCur::dragheight_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("y");
    QTest::newRow("below the diagonal stays") << QPoint(100, 200) << 200;
    QTest::newRow("on the diagonal") << QPoint(100, 183) << 183;
    QTest::newRow("above the diagonal pulled down") << QPoint(100, 50) << 183;
    QTest::newRow("top-left corner") << QPoint(0, 0) << 283;
    QTest::newRow("below the widget held at 283") << QPoint(10, 300) << 283;
    QTest::newRow("left of the widget") << QPoint(-20, 100) << 283;
    QTest::newRow("top-right corner") << QPoint(284, 0) << 0;
    QTest::newRow("right of and above the widget") << QPoint(300, -10) << -10;
}

void TestCompressorCur::dragheight()
{
    QFETCH(QPoint, pos);
    QFETCH(int, y);
    QCOMPARE(transfercurve::dragheight(pos), y);
}

// Worked row: y 183 gives 100 / 4.5 - 40 = -17.78. At the top, 283 / 4.5 - 40 = 22.89 is over the
// maximum and is held at it. With the constructed maximum of 16, y 40 gives 243 / 4.5 - 40 = 14,
// which is inside, while y 30 gives 16.22, held at 16.
void TestCompressorCur::dragthreshold_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<float>("minimum");
    QTest::addColumn<float>("maximum");
    QTest::addColumn<float>("threshold");
    // (283 - y) / 4.5 - 40, held in the limits, as a float.
    QTest::newRow("bottom: -40 raised to -20") << 283 << -20.0f << 20.0f << -20.0f;
    QTest::newRow("y 193: -20") << 193 << -20.0f << 20.0f << -20.0f;
    QTest::newRow("y 183: -17.78") << 183 << -20.0f << 20.0f << -17.7777786f;
    QTest::newRow("y 148: -10") << 148 << -20.0f << 20.0f << -10.0f;
    QTest::newRow("y 116: -2.89") << 116 << -20.0f << 20.0f << -2.88888884f;
    QTest::newRow("y 103: 0") << 103 << -20.0f << 20.0f << 0.0f;
    QTest::newRow("y 71: 7.11") << 71 << -20.0f << 20.0f << 7.11111116f;
    QTest::newRow("y 13: +20") << 13 << -20.0f << 20.0f << 20.0f;
    QTest::newRow("top: 22.9 lowered to 20") << 0 << -20.0f << 20.0f << 20.0f;
    QTest::newRow("constructed limits: top gives 16") << 0 << -20.0f << 16.0f << 16.0f;
    QTest::newRow("constructed limits: y 30 gives 16") << 30 << -20.0f << 16.0f << 16.0f;
    QTest::newRow("constructed limits: y 40 gives 14") << 40 << -20.0f << 16.0f << 14.0f;
    QTest::newRow("constructed limits: y 41 gives 13.78") << 41 << -20.0f << 16.0f << 13.7777777f;
}

void TestCompressorCur::dragthreshold()
{
    QFETCH(int, y);
    QFETCH(float, minimum);
    QFETCH(float, maximum);
    QFETCH(float, threshold);
    COMPARE_FLOAT(transfercurve::dragthreshold(y, minimum, maximum), threshold);
}

// Every row fits one rule: the index is the highest one whose snap value y reaches, and 0 when y
// is under them all. D is the distance from the threshold point to the right edge, 270 - x_t. With
// D = 45, y 29 is under 29.999998 but over 22.5, giving 2, and y 30 gives 3.
void TestCompressorCur::dragratio_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("ratio");
    // Threshold +10: D = 45. Snap values 45 x (1 - 1/r) in single precision:
    // 7.500001, 14.999999, 22.5, 29.999998, 33.75, 37.5, 40.5, 42.75, 43.875,
    // 44.648438.
    QTest::newRow("+10, y 0: none, 0") << 10.0f << 0 << 0;
    QTest::newRow("+10, y 7: none, 0") << 10.0f << 7 << 0;
    QTest::newRow("+10, y 8: 1.2:1") << 10.0f << 8 << 0;
    QTest::newRow("+10, y 14") << 10.0f << 14 << 0;
    // 45 x (1 - 0.6666667) rounds to 14.999999, just under 15 (in double it
    // would be 15.000000000000002, over it).
    QTest::newRow("+10, y 15: 1.5:1 in single precision") << 10.0f << 15 << 1;
    QTest::newRow("+10, y 22") << 10.0f << 22 << 1;
    QTest::newRow("+10, y 23: 2:1") << 10.0f << 23 << 2;
    QTest::newRow("+10, y 29") << 10.0f << 29 << 2;
    // 3:1 is drawn at 58 - 15 = 43; the drag reaches it 13 pixels higher.
    QTest::newRow("+10, y 30: 3:1, 13 pixels above its drawn y 43") << 10.0f << 30 << 3;
    QTest::newRow("+10, y 33") << 10.0f << 33 << 3;
    QTest::newRow("+10, y 34: 4:1") << 10.0f << 34 << 4;
    QTest::newRow("+10, y 38: 6:1") << 10.0f << 38 << 5;
    QTest::newRow("+10, y 41: 10:1") << 10.0f << 41 << 6;
    QTest::newRow("+10, y 43: 20:1") << 10.0f << 43 << 7;
    QTest::newRow("+10, y 44: 40:1") << 10.0f << 44 << 8;
    // y 45 passes 44.648438, the last snap value, so every y from there down the widget gives
    // 128:1.
    QTest::newRow("+10, y 45: 128:1") << 10.0f << 45 << 9;
    QTest::newRow("+10, y 283: 128:1") << 10.0f << 283 << 9;
    // Threshold -20: D = 180. Snap values 30.000004, 59.999996, 90, 119.99999,
    // 135, 150, 162, 171, 175.5, 178.59375.
    QTest::newRow("-20, y 30: none") << -20.0f << 30 << 0;
    QTest::newRow("-20, y 59") << -20.0f << 59 << 0;
    QTest::newRow("-20, y 60: 1.5:1 in single precision") << -20.0f << 60 << 1;
    QTest::newRow("-20, y 119") << -20.0f << 119 << 2;
    QTest::newRow("-20, y 120: 3:1 in single precision") << -20.0f << 120 << 3;
    QTest::newRow("-20, y 161") << -20.0f << 161 << 5;
    QTest::newRow("-20, y 178") << -20.0f << 178 << 8;
    QTest::newRow("-20, y 179") << -20.0f << 179 << 9;
    // Threshold +20: D = 0, every snap value is 0.
    QTest::newRow("+20, y 0: 128:1") << 20.0f << 0 << 9;
    QTest::newRow("+20, y 283: 128:1") << 20.0f << 283 << 9;
}

void TestCompressorCur::dragratio()
{
    QFETCH(float, threshold);
    QFETCH(int, y);
    QFETCH(int, ratio);
    QCOMPARE(transfercurve::dragratio(y, threshold), ratio);
}

// The constructed defaults are 400 x 300, threshold 10 dBu within -20 to 16, ratio handle off, no
// handle held, and lastmovedhandle 0 before any drag.
void TestCompressorCur::construction()
{
    CompressorCur curve;
    QCOMPARE(curve.objectName(), QStringLiteral("CompressorCur"));
    QCOMPARE(curve.size(), QSize(400, 300));
    QCOMPARE(curve.windowTitle(), QStringLiteral("Form"));
    COMPARE_FLOAT(curve.threshold(), 10.0f);
    COMPARE_FLOAT(curve.thresholdmaximum(), 16.0f);
    COMPARE_FLOAT(curve.thresholdminimum(), -20.0f);
    QVERIFY(!curve.ratiohandle());
    QCOMPARE(curve.activehandle(), -1);
    QCOMPARE(curve.lastmovedhandle(), 0);

    QWidget parent;
    parent.setObjectName(QStringLiteral("page"));
    // Given a parent, the widget still carries the same object name.
    auto *named = new CompressorCur(&parent);
    QCOMPARE(named->parentWidget(), &parent);
    QCOMPARE(named->objectName(), QStringLiteral("CompressorCur"));
}

void TestCompressorCur::pressactivatesahandle_data()
{
    QTest::addColumn<float>("threshold");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("active");
    // The presses land a few pixels off each centre, inside the hit square: (227, 56) is 2 off the
    // threshold handle at (225, 58), and (268, 38) is 2 and 3 off the ratio handle at (270, 35).
    QTest::newRow("threshold handle") << 10.0f << QPoint(227, 56) << 0;
    QTest::newRow("ratio handle") << 10.0f << QPoint(268, 38) << 1;
    QTest::newRow("+20: both there, ratio wins") << 20.0f << QPoint(270, 13) << 1;
    QTest::newRow("a miss") << 10.0f << QPoint(100, 250) << -1;
}

void TestCompressorCur::pressactivatesahandle()
{
    QFETCH(float, threshold);
    QFETCH(QPoint, pos);
    QFETCH(int, active);
    CompressorCur curve;
    pagesetup(curve);
    curve.setratioindex(2);
    curve.setthreshold(threshold);
    press(&curve, pos);
    QCOMPARE(curve.activehandle(), active);
    // A release at the same place lets go of any handle, and a miss releases nothing.
    release(&curve, pos);
    QCOMPARE(curve.activehandle(), -1);
}

void TestCompressorCur::dragthresholdhandle_data()
{
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<float>("threshold");
    // (90, 284) drops to 283 and gives -40, held at -20. (284, 0) keeps y 0 and gives 22.89, held
    // at 20. (260, 148) is below the diagonal, so only y 148, which is -10 dBu, counts.
    QTest::newRow("bottom of the widget") << QPoint(90, 284) << -20.0f;
    QTest::newRow("top-right corner") << QPoint(284, 0) << 20.0f;
    QTest::newRow("(100, 50) pulled down to (100, 183)") << QPoint(100, 50) << -17.7777786f;
    QTest::newRow("only the height counts") << QPoint(260, 148) << -10.0f;
}

void TestCompressorCur::dragthresholdhandle()
{
    QFETCH(QPoint, to);
    QFETCH(float, threshold);
    CompressorCur curve;
    pagesetup(curve);
    curve.setratioindex(4);
    curve.setthreshold(-20.0f); // handle at (90, 193)
    // The spy counts updateholdvalues emissions; here each move with the threshold handle held
    // brings one.
    QSignalSpy spy(&curve, &CompressorCur::updateholdvalues);
    press(&curve, QPoint(90, 193));
    QCOMPARE(curve.activehandle(), 0);
    move(&curve, to);
    QCOMPARE(spy.count(), 1);
    COMPARE_FLOAT(curve.threshold(), threshold);
    QCOMPARE(curve.ratioindex(), quint8(4));
    QCOMPARE(curve.lastmovedhandle(), 0);
    // takelastmovedhandle returns the handle and resets it to -1, which the next line checks.
    QCOMPARE(curve.takelastmovedhandle(), 0);
    QCOMPARE(curve.lastmovedhandle(), -1);
    release(&curve, to);
    // This move after the release still reports the left button held, yet neither a new value nor
    // a signal follows, since the release cleared the active handle.
    move(&curve, QPoint(90, 193));
    QCOMPARE(spy.count(), 1);
    COMPARE_FLOAT(curve.threshold(), threshold);
}

void TestCompressorCur::dragratiohandle()
{
    CompressorCur curve;
    pagesetup(curve);
    curve.setratioindex(2);
    curve.setthreshold(10.0f); // ratio handle at (270, 35)
    QSignalSpy spy(&curve, &CompressorCur::updateholdvalues);
    press(&curve, QPoint(270, 35));
    QCOMPARE(curve.activehandle(), 1);
    // 3:1 is drawn at y 43 but taken at y 30 already.
    move(&curve, QPoint(270, 30));
    QCOMPARE(curve.ratioindex(), quint8(3));
    QCOMPARE(curve.lastmovedhandle(), 1);
    QCOMPARE(curve.thresholdpoint(), QPoint(225, 58));
    // y 14 is under 14.999999 and over 7.500001, so the index is 0, which is 1.2:1.
    move(&curve, QPoint(270, 14));
    QCOMPARE(curve.ratioindex(), quint8(0));
    move(&curve, QPoint(200, 0)); // pulled down to y 83
    // y 83 is past every snap value for D = 45, so the ratio is 128:1.
    QCOMPARE(curve.ratioindex(), quint8(9));
    // One signal per move, three moves. The threshold and its point never change during a ratio
    // drag.
    QCOMPARE(spy.count(), 3);
    COMPARE_FLOAT(curve.threshold(), 10.0f);
    release(&curve, QPoint(200, 0));
    QCOMPARE(curve.activehandle(), -1);

    // At +20 dBu every drag inside the widget gives 128:1.
    curve.setthreshold(20.0f);
    curve.setratioindex(0);
    press(&curve, QPoint(270, 13));
    QCOMPARE(curve.activehandle(), 1);
    move(&curve, QPoint(270, 13));
    QCOMPARE(curve.ratioindex(), quint8(9));
    // (5, 280) stays at y 280 (the diagonal there is 278), which is still over every snap value of
    // 0.
    move(&curve, QPoint(5, 280));
    QCOMPARE(curve.ratioindex(), quint8(9));
}

void TestCompressorCur::ratiohandleoffdoesnotdrag()
{
    CompressorCur curve;
    pagesetup(curve);
    curve.setratioindex(2);
    curve.setthreshold(10.0f);
    press(&curve, QPoint(270, 35));
    QCOMPARE(curve.activehandle(), 1);
    // Cleared first, so the check after the move shows that the move set nothing.
    curve.takelastmovedhandle();
    // Turned off while the handle is still held from the press above.
    curve.setratiohandle(false);
    QSignalSpy spy(&curve, &CompressorCur::updateholdvalues);
    move(&curve, QPoint(270, 10));
    QCOMPARE(curve.ratioindex(), quint8(2));
    QCOMPARE(curve.lastmovedhandle(), -1);
    QCOMPARE(spy.count(), 1); // the move still reports, with nothing moved
    release(&curve, QPoint(270, 10));

    // With the handle off, a press on its place takes nothing.
    press(&curve, QPoint(270, 35));
    QCOMPARE(curve.activehandle(), -1);
}

void TestCompressorCur::otherbuttonsdonotdrag()
{
    CompressorCur curve;
    pagesetup(curve);
    curve.setratioindex(2);
    curve.setthreshold(10.0f);
    QSignalSpy spy(&curve, &CompressorCur::updateholdvalues);
    // The right button does not take the handle under it, and a move with it held does not drag.
    // lastmovedhandle keeps its constructed 0.
    press(&curve, QPoint(225, 58), Qt::RightButton);
    QCOMPARE(curve.activehandle(), -1);
    move(&curve, QPoint(225, 150), Qt::RightButton);
    QCOMPARE(spy.count(), 0);
    COMPARE_FLOAT(curve.threshold(), 10.0f);
    QCOMPARE(curve.lastmovedhandle(), 0);

    // A left press that misses keeps the handle held before it.
    press(&curve, QPoint(225, 58));
    QCOMPARE(curve.activehandle(), 0);
    // There is no release between the two presses: the missed left press leaves activehandle at 0.
    press(&curve, QPoint(20, 20));
    QCOMPARE(curve.activehandle(), 0);
}

void TestCompressorCur::eachsetterasksforonerepaint()
{
    CompressorCur curve;
    // The widget is shown and exposed first, since only a visible widget receives paint events.
    // The filter goes on after that, and settle() drains the first paints before any counting.
    curve.resize(285, 285);
    curve.show();
    QVERIFY(QTest::qWaitForWindowExposed(&curve));
    PaintCounter counter;
    curve.installEventFilter(&counter);
    settle();

    const QList<std::function<void()>> setters{
        [&] { curve.setknee(3); },
        [&] { curve.setratioindex(5); },
        [&] { curve.setthreshold(-4.5f); },
        [&] { curve.setthresholdmaximum(20.0f); },
        [&] { curve.setthresholdminimum(-20.0f); },
        [&] { curve.setratiohandle(true); },
    };
    // Each setter alone must bring exactly one paint once the events are drained; the message
    // names the setter that failed.
    for (int i = 0; i < setters.size(); ++i) {
        counter.paints = 0;
        setters[i]();
        settle();
        QVERIFY2(counter.paints == 1,
                 qPrintable(QStringLiteral("setter %1: %2 paints").arg(i).arg(counter.paints)));
    }
    // Several values set together are drawn in one paint.
    counter.paints = 0;
    curve.setknee(1);
    curve.setratioindex(2);
    curve.setthreshold(0.0f);
    settle();
    QCOMPARE(counter.paints, 1);
}

void TestCompressorCur::paintasksfornorepaint()
{
    // Knees 0..6 once kept the curve repainting itself; now a paint is the end.
    CompressorCur curve;
    pagesetup(curve);
    curve.resize(285, 285);
    curve.show();
    QVERIFY(QTest::qWaitForWindowExposed(&curve));
    PaintCounter counter;
    curve.installEventFilter(&counter);
    // Knees 0 (off), 1 (hard), 2 and 6 (the first and last soft knee) and 7 (past the list) cover
    // each kind that the kneecurves test names.
    for (quint8 knee : {0, 1, 2, 6, 7}) {
        curve.setknee(knee);
        settle();
        counter.paints = 0;
        // repaint() paints at once, so the count is 1 before any event processing. The settle that
        // follows must add nothing, so the paint itself posts no new update.
        curve.repaint();
        QCOMPARE(counter.paints, 1);
        settle();
        QCOMPARE(counter.paints, 1);
    }
}

void TestCompressorCur::drawsthekneecurves()
{
    CompressorCur curve;
    pagesetup(curve);
    curve.resize(285, 285);
    curve.setthreshold(-20.0f);
    curve.setratioindex(4);
    const QString out = mavreltest::outputDir();
    QList<QImage> images;
    // Knees 0 to 8 are rendered with the same points; each image is saved under outputDir and kept
    // for the comparisons below.
    for (quint8 knee = 0; knee <= 8; ++knee) {
        curve.setknee(knee);
        const QImage image = rendered(curve);
        QVERIFY(image.save(out + QStringLiteral("/compressorcur-knee%1.png").arg(knee)));
        images << image;
    }
    // Knee 7 and above: no curve, but the coloured fill of an active limiter.
    QCOMPARE(images[8], images[7]);
    for (int knee = 1; knee <= 6; ++knee)
        QVERIFY2(images[knee] != images[7], qPrintable(QString::number(knee)));
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            QVERIFY2(images[a] != images[b], qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));

    // Inside the fill, away from the curve and the grid: knee 0 a faint white,
    // any other knee the red-yellow-green gradient, more opaque.
    const QColor off = images[0].pixelColor(200, 270);
    QCOMPARE(off.red(), 255);
    QCOMPARE(off.green(), 255);
    QCOMPARE(off.blue(), 255);
    QVERIFY2(off.alpha() >= 30 && off.alpha() <= 45, qPrintable(QString::number(off.alpha())));
    const QColor on = images[7].pixelColor(200, 270);
    QVERIFY(on.alpha() > off.alpha());
    QVERIFY(on.blue() < 50);
    QVERIFY(on.green() > on.red());
    // Outside the fill and off the grid nothing is drawn.
    QCOMPARE(images[7].pixelColor(100, 100).alpha(), 0);

    // The hard knee runs along the diagonal up to the threshold: green there.
    const QColor hard = images[1].pixelColor(30, 252);
    const QColor none = images[7].pixelColor(30, 252);
    QVERIFY2(hard.green() - hard.red() > none.green() - none.red() + 40,
             qPrintable(QStringLiteral("%1 vs %2")
                            .arg(hard.name(QColor::HexArgb), none.name(QColor::HexArgb))));
}

void TestCompressorCur::drawshandles()
{
    CompressorCur curve;
    pagesetup(curve);
    curve.resize(285, 285);
    curve.setknee(1);
    curve.setratioindex(4);
    curve.setthreshold(-20.0f); // handles (90, 193) and (270, 148)
    const auto reddish = [](const QColor &c) { return c.alpha() > 0 && c.red() > c.green() + 50; };
    const auto greenish = [](const QColor &c) { return c.alpha() > 0 && c.green() > c.red() + 50; };

    // Top edges of the squares: y - 4, between the grid lines.
    QImage image = rendered(curve);
    // (87, 189) is on the top edge of the threshold square, at y 193 - 4, and (268, 144) on the
    // top edge of the ratio square, at 148 - 4.
    QCOMPARE(curve.thresholdpoint(), QPoint(90, 193));
    QCOMPARE(curve.ratiopoint(), QPoint(270, 148));
    QVERIFY(reddish(image.pixelColor(87, 189)));
    QVERIFY(reddish(image.pixelColor(268, 144)));

    // The held handle is green.
    press(&curve, QPoint(90, 193));
    image = rendered(curve);
    QVERIFY(greenish(image.pixelColor(87, 189)));
    QVERIFY(reddish(image.pixelColor(268, 144)));
    image.save(mavreltest::outputDir() + QStringLiteral("/compressorcur-held.png"));
    release(&curve, QPoint(90, 193));

    // No ratio handle while it is off, and the curve runs flat.
    curve.setratiohandle(false);
    image = rendered(curve);
    QCOMPARE(curve.ratiopoint(), QPoint(270, 193));
    QCOMPARE(image.pixelColor(268, 144).alpha(), 0);
    image.save(mavreltest::outputDir() + QStringLiteral("/compressorcur-flat.png"));
}

void TestCompressorCur::eachpaintshowsthecurrentvalues()
{
    // One widget through a run of changes, each of one value that the
    // picture shows (and one that moves no point): every paint shows the
    // values it is painted with, pixel for pixel as the plain drawing has it,
    // and nothing of an earlier paint stays behind.
    CompressorCur curve;
    pagesetup(curve);
    curve.resize(285, 285);
    // -6.5 dBu gives v = 150.75 and -6.45 gives 150.975; both truncate to x 150 and y 132, so that
    // step moves no point. At 1.2:1, -6.0 puts the ratio point at trunc(130 - 117 / 1.2) = 32, the
    // same as trunc(132 - 120 / 1.2) at -6.5.
    const QList<std::pair<const char *, std::function<void()>>> steps{
        {"knee 1, 4:1, -20 dBu",
         [&] {
             // The first step sets knee, ratio and threshold together, starting from the widget's
             // constructed state.
             curve.setknee(1);
             curve.setratioindex(4);
             curve.setthreshold(-20.0f);
         }},
        {"threshold -6.5", [&] { curve.setthreshold(-6.5f); }},
        {"threshold -6.45, the same points", [&] { curve.setthreshold(-6.45f); }},
        {"ratio 128:1", [&] { curve.setratioindex(9); }},
        {"ratio 1.2:1", [&] { curve.setratioindex(0); }},
        {"threshold -6.0, the ratio handle stays", [&] { curve.setthreshold(-6.0f); }},
        {"knee off", [&] { curve.setknee(0); }},
        {"soft knee 3", [&] { curve.setknee(4); }},
        {"soft knee 5", [&] { curve.setknee(6); }},
        {"knee 7", [&] { curve.setknee(7); }},
        {"knee 8", [&] { curve.setknee(8); }},
        {"hard knee", [&] { curve.setknee(1); }},
        {"threshold handle held", [&] { press(&curve, curve.thresholdpoint()); }},
        {"threshold handle let go", [&] { release(&curve, curve.thresholdpoint()); }},
        {"ratio handle held", [&] { press(&curve, curve.ratiopoint()); }},
        {"ratio handle let go", [&] { release(&curve, curve.ratiopoint()); }},
        {"ratio handle off", [&] { curve.setratiohandle(false); }},
        {"ratio handle on", [&] { curve.setratiohandle(true); }},
        // Both handles at (270, 13): the ratio handle alone comes and goes.
        {"threshold +20", [&] { curve.setthreshold(20.0f); }},
        {"ratio handle off at +20", [&] { curve.setratiohandle(false); }},
        {"ratio handle on at +20", [&] { curve.setratiohandle(true); }},
        {"threshold back to -20", [&] { curve.setthreshold(-20.0f); }},
    };
    // The shown picture and the plain picture are both made from the same state after each change.
    // On a mismatch the message names the step and counts the pixels that differ.
    for (const auto &[name, change] : steps) {
        change();
        const QImage shown = rendered(curve);
        const QImage plain = plainpicture(curve);
        QVERIFY2(shown == plain, qPrintable(QStringLiteral("%1: %2 pixels differ")
                                                .arg(QLatin1String(name))
                                                .arg(differentpixels(shown, plain))));
    }
}

MAVREL_TEST_MAIN(TestCompressorCur)
#include "tst_compressorcur.moc"
