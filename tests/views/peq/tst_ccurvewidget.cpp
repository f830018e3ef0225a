// The parametric response graph as a widget: its points, what pressing and
// dragging them emits, and the painted curve, whose pixels are checked
// against the curve worked out point by point from the section functions.
#include "testmain.h"

#include "device/devicedata.h"
#include "device/eqtables.h"
#include "views/peq/ccurvewidget.h"
#include "views/peq/crossoverterms.h"
#include "views/peq/formeqdraw.h"
#include "views/peq/graphaxis.h"
#include "views/peq/response.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>

namespace
{

// The construction test expects the curve widget at QRect(30, 13, 810, 225) inside FormEqDraw. A
// curve pixel (x, y) is therefore found at (kFrameX + x, kFrameY + y) in a grab of the whole
// frame.
constexpr int kFrameX = 30; // the curve widget's place in the graph frame
constexpr int kFrameY = 13;

// The factory store's OUT1: flat bands, "Lnk/Ril 24" high-pass at 40.1 Hz
// and low-pass at 1620 Hz.
constexpr int kOut1 = 4;
// Channels from 4 upward are outputs (see referencey), so kOut3 - 4 = 2 indexes the highpass and
// lowpass arrays, as makehandmade's d.highpass[2] does.
constexpr int kOut3 = 6;

// A press carries the left button in both button and buttons. A move carries no button while the
// left one is held. A release carries the left button while none is held. sendEvent delivers the
// event at once without an event loop, so a test can check its result on the next line.
void mouse(QWidget *w, QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void press(QWidget *w, QPoint pos)
{
    mouse(w, QEvent::MouseButtonPress, pos);
}

void move(QWidget *w, QPoint pos)
{
    mouse(w, QEvent::MouseMove, pos);
}

void release(QWidget *w, QPoint pos)
{
    mouse(w, QEvent::MouseButtonRelease, pos);
}

QPoint at(const CHoverPoint &p)
{
    return QPoint(p.x, p.y);
}

// Writes a band straight into the store. type and q are cut to 8 bits.
void setband(DeviceData &d, int c, int k, int type, int freq, int gain, int q)
{
    PeqBand &b = d.peq[size_t(c)][size_t(k)];
    b.type = std::uint8_t(type);
    b.freq = freq;
    b.gain = gain;
    b.q = std::uint8_t(q);
}

// OUT3 with a band of every kind and a crossover on both sides.
void makehandmade(DeviceData &d)
{
    setband(d, kOut3, 0, 0, 238, 420, 14);    // peaking +12 dB at 1 kHz, 0.5 octave
    setband(d, kOut3, 1, 2, 118, 240, 0);     // low shelf 12 dB, -6 dB below 99 Hz
    setband(d, kOut3, 2, 3, 358, 345, 0);     // high shelf 6 dB, +4.5 dB above 10.1 kHz
    setband(d, kOut3, 3, 0x80, 150, 400, 14); // bypassed peaking +10 dB
    setband(d, kOut3, 4, 5, 200, 300, 14);    // phase band
    setband(d, kOut3, 5, 0, 300, 220, 20);    // peaking -8 dB at 3300 Hz, 1.5 octaves
    setband(d, kOut3, 6, 0, 60, 300, 14);     // flat
    d.highpass[2] = {11, 60};                 // "Butwrth 48" at 31.9 Hz
    d.lowpass[2] = {4, 370};                  // "Bessel  24" at 12.7 kHz
}

// The Q the graph draws a band with, by its type.
float graphq(const PeqBand &b)
{
    // Only the low nibble picks the curve shape, so the 0x80 bit is ignored here. A peaking band
    // looks its Q up from the end of qtable: q 14 reads qtable[26] and q 40 reads qtable[0].
    switch (b.type & 0x0f) {
    case 0:
        return float(qtable[size_t(40 - b.q)]);
    case 1:
    case 3:
        return 0.707f;
    case 2:
    case 4:
        return 0.95f;
    default:
        return 2.9f;
    }
}

// y of curve point i of channel c, summed section by section: 75 minus the
// truncated 5-pixels-per-dB term of each band (a shelf at its full gain on
// its flat side), plus the crossover terms of an output.
int referencey(const DeviceData &d, int c, int i)
{
    // Only outputs honour bit 1 of the bypass byte here. For an input the bands still count, so
    // bypassedInputIsAFlatLine checks pixels directly instead of calling this function.
    const bool output = c >= 4;
    const bool bypassall = d.bypass[size_t(c)] & 1;
    const float fs = float(freqtable[size_t(i)]);
    int y = 75;
    for (const PeqBand &b : d.peq[size_t(c)]) {
        const float f0 = float(freqtable[size_t(b.freq)]);
        // Stored gain 300 is 0 dB and each step is 0.1 dB, so 420 gives +12 dB and 240 gives -6
        // dB. A band with the 0x80 bit set adds 0 dB.
        const float gain =
            (b.type & 0x80) || (output && bypassall) ? 0.0f : float(b.gain - 300) / 10.0f;
        const int type = b.type & 0x0f;
        const int corner = freqtoindex(f0);
        // Types 1 and 2 are flat at and below their corner index, and types 3 and 4 at and above
        // it. There the peaking formula is taken at f0 itself, which yields the band's full gain.
        const bool flat =
            ((type == 1 || type == 2) && i <= corner) || ((type == 3 || type == 4) && i >= corner);
        const double db =
            flat ? peakingresponse(f0, gain, 3.0f, f0) : peakingresponse(f0, gain, graphq(b), fs);
        // Each band is truncated to whole pixels on its own before summing. A +12 dB peak at its
        // centre gives int(60), so y = 75 - 60 = 15, the y at which the tests find a +12 dB band's
        // point.
        y -= int(5.0 * db);
    }
    if (output) {
        const size_t o = size_t(c - 4);
        y += highpassterm(d.highpass[o].slope, d.highpass[o].freq, i) +
             lowpassterm(d.lowpass[o].slope, d.lowpass[o].freq, i);
    }
    return y;
}

// A loose test that holds for both the solid pen and the translucent fill under the curve, unlike
// curvered.
bool reddish(const QColor &c)
{
    return c.red() > c.green() + 30 && c.red() > c.blue() + 30;
}

// The red pen of the curve, as against the translucent fill under it.
bool curvered(const QColor &c)
{
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
}

// setsource and redrawallbtns must both run before grab so that the points are placed. The grab
// covers the whole frame, 860x260 pixels.
QImage render(FormEqDraw &frame, const DeviceData &d, int channel)
{
    frame.curve()->setsource(&d, channel);
    frame.curve()->redrawallbtns();
    return frame.grab().toImage();
}

// Checks the painted curve at every 7th table point that lies inside the plot
// and away from the points' images: the pen at the reference y (one pixel of
// play either way, where a whole-dB term can truncate either way), nothing
// red above it and the fill below it. Returns how many columns it checked.
int checkcurve(const QImage &image, const DeviceData &d, int c, const CCurveWidget &curve)
{
    // Columns within 15 pixels of a visible point are skipped, because the point's image covers
    // the curve there.
    QList<int> pointx;
    for (const CHoverPoint *p : curve.drawlist())
        if (p->visible)
            pointx << p->x;
    // "Bypassed" is written over the curve from x 230 to 561.
    const bool label = !curve.findChild<QLabel *>(QStringLiteral("labelbypass"))->isHidden();
    int checked = 0;
    // Starting at 3 and stopping below 396 keeps i - 1 and i + 1 inside the table. The last i is
    // 395, which reads index 396.
    for (int i = 3; i < 396; i += 7) {
        const int x = freqtocolumn(freqtable[size_t(i)]);
        if (std::any_of(pointx.cbegin(), pointx.cend(),
                        [x](int px) { return std::abs(px - x) < 16; }))
            continue;
        if (label && x >= 226 && x <= 565)
            continue;
        const int y = referencey(d, c, i);
        // The pen may run anywhere between the neighbours' y values on a steep slope, so the range
        // spans i - 1..i + 1. Columns whose range comes within 8 pixels of the top or 10 of the
        // bottom are skipped, which keeps the probes at ymin - 5 and ymax + 5 inside the 225-pixel
        // plot.
        const int ymin = std::min({referencey(d, c, i - 1), y, referencey(d, c, i + 1)});
        const int ymax = std::max({referencey(d, c, i - 1), y, referencey(d, c, i + 1)});
        if (ymin < 8 || ymax > 215)
            continue;
        bool pen = false;
        for (int row = y - 2; row <= y + 1; ++row)
            pen = pen || curvered(image.pixelColor(kFrameX + x, kFrameY + row));
        // Misses are reported with qWarning rather than QVERIFY, so the loop goes on through the
        // remaining columns.
        if (!pen)
            qWarning("no curve at point %d (x %d, y %d)", i, x, y);
        if (reddish(image.pixelColor(kFrameX + x, kFrameY + ymin - 5)))
            qWarning("red above the curve at point %d (x %d, y %d)", i, x, ymin - 5);
        if (!reddish(image.pixelColor(kFrameX + x, kFrameY + ymax + 5)))
            qWarning("no fill below the curve at point %d (x %d, y %d)", i, x, ymax + 5);
        // Callers require a minimum count, so a curve that was skipped everywhere cannot pass.
        ++checked;
    }
    return checked;
}

} // namespace

class TestCurveWidget : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void construction()
    {
        CCurveWidget curve;
        QCOMPARE(curve.objectName(), QStringLiteral("CCurveWidget"));
        QCOMPARE(curve.size(), QSize(860, 300));
        QVERIFY(mavreltest::requirechild<QLabel>(&curve, "labelbypass")->isHidden());
        for (int k = 0; k < 7; ++k) {
            const CHoverPoint &p = curve.bandpoint(k);
            // Before any store is set, the band points sit in a row at y 100, 90 pixels apart,
            // starting at x 50.
            QCOMPARE(at(p), QPoint(50 + 90 * k, 100));
            QCOMPARE(p.caption, QString::number(k + 1));
            QCOMPARE(p.captioncolor, QColor(Qt::white));
            QVERIFY(p.visible && !p.active);
            QVERIFY(p.activeImage() && !p.activeImage()->isNull());
            QVERIFY(p.inactiveImage() && !p.inactiveImage()->isNull());
        }
        QCOMPARE(at(curve.highpasspoint()), QPoint(700, 100));
        QCOMPARE(at(curve.lowpasspoint()), QPoint(200, 100));
        QCOMPARE(curve.highpasspoint().caption, QStringLiteral("H"));
        QCOMPARE(curve.lowpasspoint().caption, QStringLiteral("L"));
        QVERIFY(!curve.highpasspoint().visible && !curve.lowpasspoint().visible);
        QList<const CHoverPoint *> order;
        for (int k = 0; k < 7; ++k)
            order << &curve.bandpoint(k);
        order << &curve.highpasspoint() << &curve.lowpasspoint();
        // The draw order is the seven bands, then H, then L. Later tests treat the first entry as
        // the topmost point, the one that takes a press.
        QCOMPARE(curve.drawlist(), order);
        QVERIFY(!curve.pressedpoint());

        FormEqDraw frame;
        QCOMPARE(frame.objectName(), QStringLiteral("FormEqDraw"));
        QCOMPARE(frame.curve()->objectName(), QStringLiteral("widgetshow"));
        QCOMPARE(frame.curve()->geometry(), QRect(30, 13, 810, 225));
    }

    void metaObjects()
    {
        // Starting at methodOffset keeps only the class's own signals and slots, in the order they
        // are declared, so adding, renaming or reordering any of them changes these lists.
        auto methods = [](const QMetaObject &mo) {
            QStringList list;
            for (int i = mo.methodOffset(); i < mo.methodCount(); ++i)
                list << QString::fromLatin1(mo.method(i).methodSignature());
            return list;
        };
        QCOMPARE(methods(CCurveWidget::staticMetaObject),
                 (QStringList{"hoverActived(CHoverPoint*)", "hoverMoved(CHoverPoint*)",
                              "btnscutchangevalue(int,int)", "btnschangevalue(int,int,int)",
                              "btnschanged(int)", "hoverPointActived(CHoverPoint*)",
                              "hoverPointMoved(CHoverPoint*)"}));
        QCOMPARE(methods(FormEqDraw::staticMetaObject),
                 (QStringList{"btnschangevalue(int,int,int)", "btnschanged(int)",
                              "btnscutchangevalue(int,int)"}));
    }

    void placesThePointsOfAChannel()
    {
        DeviceData d;
        makehandmade(d);
        d.phase[kOut3][4] = 17;
        CCurveWidget curve;
        curve.setsource(&d, kOut3);
        curve.redrawbtn(2);
        // redrawallbtns leaves no point active and no label, even after redrawbtn(2) selected one.
        curve.redrawallbtns();
        // Each y is 75 - (gain - 300) / 2, truncated. For example gain 220 (-8 dB) gives 115, and
        // 345 gives 52. The phase band (type 5) and the flat band sit at 75. The bypassed band 3
        // is still placed at its stored +10 dB, at y 25.
        const QPoint bands[7] = {{478, 15}, {238, 105}, {719, 52}, {302, 25},
                                 {402, 75}, {603, 115}, {120, 75}};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(at(curve.bandpoint(k)), bands[k]);
            QVERIFY(!curve.bandpoint(k).active);
            QVERIFY(curve.bandpoint(k).labeltext.isEmpty());
        }
        QCOMPARE(at(curve.lowpasspoint()), QPoint(743, 75));
        // Cut-off points always sit on y 75. The high-pass at freq index 60 lands at x 120, the
        // same column as band 6 at freq 60.
        QCOMPARE(at(curve.highpasspoint()), QPoint(120, 75));
        QVERIFY(curve.lowpasspoint().visible && curve.highpasspoint().visible);

        // An input has no cut-off points.
        curve.setsource(&d, 2);
        curve.redrawallbtns();
        QVERIFY(!curve.lowpasspoint().visible && !curve.highpasspoint().visible);
        QCOMPARE(at(curve.bandpoint(0)),
                 QPoint(freqtocolumn(freqtable[size_t(d.peq[2][0].freq)]), 75));
    }

    // redrawbtn re-reads the store for one point, moves it, writes its label, marks it active and
    // puts it first in the draw list. Only one point is active at a time.
    void redrawOnePoint()
    {
        DeviceData d;
        makehandmade(d);
        d.phase[kOut3][4] = 17;
        CCurveWidget curve;
        curve.setsource(&d, kOut3);
        curve.redrawallbtns();
        // Gain 350 is +5 dB, so the point moves to y 75 - 25 = 50.
        d.peq[kOut3][0].gain = 350; // +5 dB, changed after the placement
        curve.redrawbtn(0);
        QCOMPARE(at(curve.bandpoint(0)), QPoint(478, 50));
        QCOMPARE(curve.bandpoint(0).labeltext,
                 QStringLiteral("Freq:1000.0Hz\nGain:5.0dB\nWidth:0.500"));
        QVERIFY(curve.bandpoint(0).active);
        QCOMPARE(curve.drawlist().first(), &curve.bandpoint(0));

        curve.redrawbtn(4);
        // A phase band's label shows its frequency and the value from d.phase instead of gain and
        // width.
        QCOMPARE(curve.bandpoint(4).labeltext, QStringLiteral("Freq:481.0Hz\nPhase: 17"));
        QCOMPARE(curve.drawlist().first(), &curve.bandpoint(4));
        QVERIFY(!curve.bandpoint(0).active);

        d.lowpass[2].freq = 358;
        // On kOut3 the low-pass point reads lowpass[2]. Index 358 puts it at x 719, the same
        // column as band 2, whose freq is also 358.
        curve.redrawbtn(CCurveWidget::kLowPassPoint);
        QCOMPARE(at(curve.lowpasspoint()), QPoint(719, 75));
        QCOMPARE(curve.lowpasspoint().labeltext, QStringLiteral("Freq:10100.0Hz\n"));
        QVERIFY(curve.lowpasspoint().active && !curve.bandpoint(4).active);
        curve.redrawbtn(CCurveWidget::kHighPassPoint);
        QCOMPARE(curve.highpasspoint().labeltext, QStringLiteral("Freq:31.9Hz\n"));
        QCOMPARE(curve.drawlist().first(), &curve.highpasspoint());

        // Other numbers place nothing.
        const QList<const CHoverPoint *> before = curve.drawlist();
        curve.redrawbtn(7);
        curve.redrawbtn(-1);
        QCOMPARE(curve.drawlist(), before);
        QVERIFY(curve.highpasspoint().active);
    }

    // The frame passes the curve's band selection on as btnschanged, carrying the band's index.
    void pressSelectsAndReportsABand()
    {
        DeviceData d;
        makehandmade(d);
        FormEqDraw frame;
        CCurveWidget *curve = frame.curve();
        curve->setsource(&d, kOut3);
        curve->redrawallbtns();
        QSignalSpy activated(curve, &CCurveWidget::hoverActived);
        QSignalSpy changed(&frame, &FormEqDraw::btnschanged);

        // Edges of the hit box: x - 10 .. x + 9, y - 10 .. y + 9.
        const QPoint p5 = at(curve->bandpoint(5));
        // The hit box reaches 10 pixels left and up but only 9 right and down, so +10 in x misses
        // while -10, +9 hits.
        press(curve, p5 + QPoint(10, 0));
        QVERIFY(!curve->pressedpoint());
        press(curve, p5 + QPoint(-10, 9));
        QCOMPARE(curve->pressedpoint(), &curve->bandpoint(5));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.last().first().toInt(), 5);
        QVERIFY(curve->bandpoint(5).active);
        QCOMPARE(curve->drawlist().first(), &curve->bandpoint(5));
        QCOMPARE(curve->bandpoint(5).labeltext,
                 QStringLiteral("Freq:3300.0Hz\nGain:-8.0dB\nWidth:1.500"));
        // Release only clears the pressed point. The band stays active and keeps its label.
        release(curve, p5);
        QVERIFY(!curve->pressedpoint());
        QVERIFY(curve->bandpoint(5).active);

        // The same band again is not reported again; another one is.
        press(curve, p5);
        release(curve, p5);
        // btnschanged fires only when the selection moves to another band.
        QCOMPARE(changed.size(), 1);
        press(curve, at(curve->bandpoint(0)));
        release(curve, at(curve->bandpoint(0)));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().first().toInt(), 0);
        QVERIFY(!curve->bandpoint(5).active);

        // A cut-off point is selected but reports no band.
        press(curve, at(curve->lowpasspoint()));
        QCOMPARE(curve->pressedpoint(), &curve->lowpasspoint());
        QCOMPARE(curve->lowpasspoint().labeltext, QStringLiteral("Freq:12700.0Hz\n"));
        QCOMPARE(changed.size(), 2);
    }

    // A press goes to the first point in the draw list whose hit box holds it. redrawbtn(1) brings
    // band 2 to the front, so the same press then picks it.
    void overlappingPointsGoToTheTopmost()
    {
        DeviceData d;
        makehandmade(d);
        setband(d, kOut3, 1, 0, 238, 420, 14); // band 2 on top of band 1
        CCurveWidget curve;
        curve.setsource(&d, kOut3);
        curve.redrawallbtns();
        const QPoint shared = at(curve.bandpoint(0));
        QCOMPARE(at(curve.bandpoint(1)), shared);
        press(&curve, shared);
        QCOMPARE(curve.pressedpoint(), &curve.bandpoint(0));
        release(&curve, shared);
        curve.redrawbtn(1);
        press(&curve, shared);
        QCOMPARE(curve.pressedpoint(), &curve.bandpoint(1));
    }

    // Channel 0 is an input, so both cut-off points are hidden and a press on them, or on empty
    // space, selects nothing.
    void hiddenPointsTakeNoPress()
    {
        DeviceData d;
        CCurveWidget curve;
        curve.setsource(&d, 0);
        curve.redrawallbtns();
        QSignalSpy activated(&curve, &CCurveWidget::hoverActived);
        press(&curve, at(curve.lowpasspoint()));
        press(&curve, at(curve.highpasspoint()));
        press(&curve, QPoint(5, 220));
        QVERIFY(!curve.pressedpoint());
        QCOMPARE(activated.size(), 0);
        // A move without a pressed point does nothing.
        QSignalSpy moved(&curve, &CCurveWidget::btnschangevalue);
        move(&curve, QPoint(300, 100));
        QCOMPARE(moved.size(), 0);
    }

    // Columns: band type, drag target, whether btnschangevalue is expected, the frequency index
    // and height it should carry, where the point should end up, and how many hoverMoved signals
    // are expected. The expected points show x held to 70..800 (index 35..398) and y to 0..225. In
    // the rows that expect clamping, hoverMoved is not expected.
    void dragBand_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("sends");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("repaints");
        QTest::newRow("peaking between")
            << 0 << QPoint(478, 100) << true << 239 << 100 << QPoint(478, 100) << 1;
        QTest::newRow("peaking far left and up")
            << 0 << QPoint(30, -20) << true << 35 << 0 << QPoint(70, 0) << 0;
        QTest::newRow("peaking far right and down")
            << 0 << QPoint(805, 300) << true << 398 << 225 << QPoint(800, 225) << 0;
        QTest::newRow("low shelf past 2 kHz")
            << 1 << QPoint(600, 40) << true << 274 << 40 << QPoint(551, 40) << 0;
        QTest::newRow("high shelf below 3850 Hz")
            << 4 << QPoint(600, 40) << true << 308 << 40 << QPoint(619, 40) << 0;
        QTest::newRow("high shelf between")
            << 3 << QPoint(700, 60) << true << 349 << 60 << QPoint(700, 60) << 1;
        QTest::newRow("phase band stays")
            << 5 << QPoint(300, 200) << false << 0 << 0 << QPoint(-1, -1) << 1;
    }

    void dragBand()
    {
        QFETCH(int, type);
        QFETCH(QPoint, to);
        QFETCH(bool, sends);
        QFETCH(int, index);
        QFETCH(int, height);
        QFETCH(QPoint, point);
        QFETCH(int, repaints);
        DeviceData d;
        setband(d, kOut1, 3, type, 320, 300, 14);
        FormEqDraw frame;
        CCurveWidget *curve = frame.curve();
        curve->setsource(&d, kOut1);
        curve->redrawallbtns();
        const QPoint start = at(curve->bandpoint(3));
        QSignalSpy changed(&frame, &FormEqDraw::btnschangevalue);
        QSignalSpy moved(curve, &CCurveWidget::hoverMoved);
        press(curve, start);
        move(curve, to);
        if (sends) {
            QCOMPARE(changed.size(), 1);
            // The signal carries band number, frequency index and height, in that order.
            QCOMPARE(changed.first(), (QList<QVariant>{3, index, height}));
            QCOMPARE(at(curve->bandpoint(3)), point);
        } else {
            QCOMPARE(changed.size(), 0);
            QCOMPARE(at(curve->bandpoint(3)), start);
        }
        QCOMPARE(moved.size(), repaints);
        // Nothing is stored by the graph itself.
        QCOMPARE(d.peq[kOut1][3].freq, 320);
        QCOMPARE(d.peq[kOut1][3].gain, 300);
        release(curve, to);
        // After release, a further move sends nothing.
        move(curve, QPoint(400, 50));
        QCOMPARE(changed.size(), sends ? 1 : 0);
    }

    // btnscutchangevalue carries 0 for the low-pass point or 1 for the high-pass point, then the
    // new frequency index. Both points stay on y 75 whatever the mouse's y. The low-pass point may
    // go left to x 20 (index 11), while the high-pass point stops at x 70 (index 35). Every move
    // emits, including clamped ones, which gives five in all, yet hoverMoved counts only the two
    // unclamped moves.
    void dragCutoffs()
    {
        DeviceData d; // OUT1: high-pass at 40.1 Hz, low-pass at 1620 Hz
        FormEqDraw frame;
        CCurveWidget *curve = frame.curve();
        curve->setsource(&d, kOut1);
        curve->redrawallbtns();
        QSignalSpy cut(&frame, &FormEqDraw::btnscutchangevalue);
        QSignalSpy moved(curve, &CCurveWidget::hoverMoved);
        QSignalSpy bands(&frame, &FormEqDraw::btnschangevalue);

        press(curve, at(curve->lowpasspoint()));
        move(curve, QPoint(20, 50));
        QCOMPARE(cut.last(), (QList<QVariant>{0, 11}));
        QCOMPARE(at(curve->lowpasspoint()), QPoint(20, 75));
        QCOMPARE(moved.size(), 1);
        move(curve, QPoint(900, 10));
        QCOMPARE(cut.last(), (QList<QVariant>{0, 398}));
        QCOMPARE(at(curve->lowpasspoint()), QPoint(800, 75));
        QCOMPARE(moved.size(), 1);
        release(curve, QPoint(900, 10));

        press(curve, at(curve->highpasspoint()));
        move(curve, QPoint(10, 0));
        QCOMPARE(cut.last(), (QList<QVariant>{1, 35}));
        QCOMPARE(at(curve->highpasspoint()), QPoint(70, 75));
        move(curve, QPoint(400, 0));
        QCOMPARE(cut.last(), (QList<QVariant>{1, 200}));
        QCOMPARE(moved.size(), 2);
        move(curve, QPoint(850, 0));
        QCOMPARE(cut.last(), (QList<QVariant>{1, 398}));
        QCOMPARE(at(curve->highpasspoint()), QPoint(800, 75));
        QCOMPARE(cut.size(), 5);
        QCOMPARE(bands.size(), 0);
        // The store is left alone.
        QCOMPARE(d.lowpass[0].freq, 263);
        QCOMPARE(d.highpass[0].freq, 72);
    }

    void paintsTheFactoryOutput()
    {
        DeviceData d;
        FormEqDraw frame;
        const QImage image = render(frame, d, kOut1);
        QCOMPARE(image.size(), QSize(860, 260));
        QVERIFY(checkcurve(image, d, kOut1, *frame.curve()) >= 12);
        QVERIFY(frame.curve()->findChild<QLabel *>(QStringLiteral("labelbypass"))->isHidden());
    }

    void paintsAHandMadeOutput()
    {
        DeviceData d;
        makehandmade(d);
        FormEqDraw frame;
        const QImage image = render(frame, d, kOut3);
        QVERIFY(checkcurve(image, d, kOut3, *frame.curve()) >= 12);
    }

    // At y 150 the fill covers frame columns 3 and 799 but not 1 or 802, and the flat 0 dB curve
    // runs along y 75.
    void fillReachesFromTwoToEightHundred()
    {
        DeviceData d; // IN-A: flat at 0 dB
        FormEqDraw frame;
        const QImage image = render(frame, d, 0);
        const int y = kFrameY + 150;
        QVERIFY(!reddish(image.pixelColor(kFrameX + 1, y)));
        QVERIFY(reddish(image.pixelColor(kFrameX + 3, y)));
        QVERIFY(reddish(image.pixelColor(kFrameX + 799, y)));
        QVERIFY(!reddish(image.pixelColor(kFrameX + 802, y)));
        QVERIFY(curvered(image.pixelColor(kFrameX + 30, kFrameY + 75)));
        QVERIFY(!reddish(image.pixelColor(kFrameX + 30, kFrameY + 70)));
    }

    // With an input bypassed, the curve is drawn flat at y 75 and the label is shown. The point
    // stays at +12 dB (y 15) at x 603.
    void bypassedInputIsAFlatLine()
    {
        DeviceData d;
        setband(d, 1, 0, 0, 300, 420, 14); // +12 dB at 3300 Hz
        d.bypass[1] = 0x01;
        FormEqDraw frame;
        const QImage image = render(frame, d, 1);
        // Columns clear of the points and of the "Bypassed" label.
        for (int x : {2, 100, 600, 809})
            QVERIFY2(curvered(image.pixelColor(kFrameX + x, kFrameY + 75)),
                     qPrintable(QString::number(x)));
        // No peak and no fill.
        QVERIFY(!reddish(image.pixelColor(kFrameX + 590, kFrameY + 35)));
        QVERIFY(!reddish(image.pixelColor(kFrameX + 300, kFrameY + 150)));
        QVERIFY(!frame.curve()->findChild<QLabel *>(QStringLiteral("labelbypass"))->isHidden());
        // The band's point stays at its stored gain.
        QCOMPARE(at(frame.curve()->bandpoint(0)), QPoint(603, 15));

        // Without the bypass the peak is there, and the label goes.
        d.bypass[1] = 0;
        // Clearing the bypass and rendering again shows the peak and hides the label, so both
        // depend on the current store at each redraw.
        const QImage peaked = render(frame, d, 1);
        QVERIFY(reddish(peaked.pixelColor(kFrameX + 590, kFrameY + 35)));
        QVERIFY(frame.curve()->findChild<QLabel *>(QStringLiteral("labelbypass"))->isHidden());
    }

    // 0x11 sets bit 1, so the bands go flat while the crossover still shapes the curve. At index
    // 238 the reference is 75, while at index 20 the high-pass pulls it below y 100.
    void bypassedOutputKeepsItsCrossover()
    {
        DeviceData d;
        makehandmade(d);
        d.bypass[kOut3] = 0x11;
        FormEqDraw frame;
        const QImage image = render(frame, d, kOut3);
        QVERIFY(!frame.curve()->findChild<QLabel *>(QStringLiteral("labelbypass"))->isHidden());
        // The reference sets every band gain to 0 for a bypassed output.
        QCOMPARE(referencey(d, kOut3, 238), 75);
        QVERIFY(referencey(d, kOut3, 20) > 100);
        QVERIFY(checkcurve(image, d, kOut3, *frame.curve()) >= 12);
        QCOMPARE(at(frame.curve()->bandpoint(0)), QPoint(478, 15));
    }

    // A band with the 0x80 bit set still has its point placed at its stored +12 dB, yet the curve
    // near column 500 stays at 75.
    void bypassedBandAddsNothing()
    {
        DeviceData d;
        setband(d, 2, 3, 0x80, 238, 420, 14);
        FormEqDraw frame;
        const QImage image = render(frame, d, 2);
        QCOMPARE(at(frame.curve()->bandpoint(3)), QPoint(478, 15));
        QVERIFY(curvered(image.pixelColor(kFrameX + 500, kFrameY + 75)));
        QVERIFY(!reddish(image.pixelColor(kFrameX + 500, kFrameY + 60)));
    }

    // With no store set, redrawallbtns still runs and no curve or fill is painted.
    void withoutAStoreOnlyThePointsAreDrawn()
    {
        FormEqDraw frame;
        frame.curve()->redrawallbtns();
        const QImage image = frame.grab().toImage();
        QVERIFY(!reddish(image.pixelColor(kFrameX + 30, kFrameY + 75)));
        QVERIFY(!reddish(image.pixelColor(kFrameX + 30, kFrameY + 150)));
    }

    void writesScreenshots()
    {
        DeviceData d;
        makehandmade(d);
        FormEqDraw frame;
        // makehandmade only changes OUT3, so OUT1 shows the factory bands of the same store.
        frame.curve()->setsource(&d, kOut1);
        frame.curve()->redrawallbtns();
        const QString factory =
            mavreltest::outputDir() + QStringLiteral("/peq-graph-factory-out1.png");
        QVERIFY(frame.grab().save(factory));
        frame.curve()->setsource(&d, kOut3);
        frame.curve()->redrawallbtns();
        // Selecting band 0 makes its label part of the second screenshot.
        frame.curve()->redrawbtn(0);
        const QString handmade =
            mavreltest::outputDir() + QStringLiteral("/peq-graph-handmade.png");
        QVERIFY(frame.grab().save(handmade));
        // Reading the saved file back checks that it is a whole 860x260 image.
        QCOMPARE(QImage(handmade).size(), QSize(860, 260));
    }
};

MAVREL_TEST_MAIN(TestCurveWidget)
#include "tst_ccurvewidget.moc"
