// The routing-line painter: route geometry, colours, drawing order and what
// reaches the pixels.
#include "device/appstate.h"
#include "device/devicedata.h"
#include "overview/formdrawlines.h"
#include "testmain.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <array>

namespace
{

// Records what a painter draws, so that the calls can be compared exactly.
class RecordingEngine : public QPaintEngine
{
public:
    // One recorded draw call together with the pen, brush and antialiasing that were in force when
    // it was made. Only rect is filled for ellipses and only line for lines; the other stays
    // default.
    struct Op {
        char kind; // 'e' ellipse, 'l' line
        QRectF rect;
        QLineF line;
        QPen pen;
        QBrush brush;
        bool antialiased;
    };
    // Kept in call order. The tests index it by position, so the order in which paintRoutes draws
    // is part of what they check.
    QList<Op> ops;

    // Claiming every feature stops QPainter from turning ellipses and lines into other primitives,
    // so they reach the two overrides below as they were issued.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // There are no pixels to prepare or flush, so beginning and ending always succeed.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // QPainter reports state changes only when they matter for the next draw call. Copying just
    // the dirty parts keeps m_pen, m_brush and m_antialiased equal to the painter's current state,
    // and each op takes a snapshot of them.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyHints)
            m_antialiased = state.renderHints().testFlag(QPainter::Antialiasing);
    }
    // r is the ellipse's bounding rectangle as the painter passed it, so tests compare it with the
    // route's dot rectangles.
    void drawEllipse(const QRectF &r) override
    {
        ops.append({'e', r, QLineF(), m_pen, m_brush, m_antialiased});
    }
    // A batch is split into one op per line, so op counts and indexes do not depend on how the
    // painter grouped the lines.
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            ops.append({'l', QRectF(), lines[i], m_pen, m_brush, m_antialiased});
    }
    // This is pure virtual in QPaintEngine and must be defined; any pixmap drawn is not recorded.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    // Pen, brush and hint state as last reported by updateState. m_antialiased stays false until
    // the painter sets the antialiasing hint.
    QPen m_pen;
    QBrush m_brush;
    bool m_antialiased = false;
};

// A paint device without pixels whose only engine is the recorder. Its size matches the strip
// widget's 115 by 571, so the routes fit as they would on screen.
class RecordingDevice : public QPaintDevice
{
public:
    // This is mutable because paintEngine() is const but has to hand out a non-const engine
    // pointer.
    mutable RecordingEngine engine;
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    // At 96 dpi with a device pixel ratio of 1, no scaling is applied, so the recorded coordinates
    // are the ones paintRoutes passed.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 115;
        case PdmHeight:
            return 571;
        case PdmWidthMM:
        case PdmHeightMM:
            return 100;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // This is the fixed-point form of the ratio 1 above, scaled by Qt's own factor.
            return int(devicePixelRatioFScale());
        }
        // Any metric not listed gets 0.
        return 0;
    }
};

using Flags = std::array<std::array<bool, 8>, 4>;

// The flags are captured by reference, so the array must outlive the source. Every test keeps it
// alive until record() has returned.
FormDrawLines::RouteSource sourceOf(const Flags &flags)
{
    return [&flags](int input, int output) { return flags[input][output]; };
}

// Ending the painter before the ops are copied makes sure the engine has received every call. The
// device and its engine are destroyed when this returns, so the list is returned by value.
QList<RecordingEngine::Op> record(const FormDrawLines::RouteSource &source)
{
    RecordingDevice device;
    QPainter painter(&device);
    FormDrawLines::paintRoutes(painter, source);
    painter.end();
    return device.engine.ops;
}

// The image is transparent and has the strip's size. Without DrawWindowBackground only what the
// widget itself paints gets a non-zero alpha.
QImage renderStrip(FormDrawLines &strip)
{
    QImage image(115, 571, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    strip.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of every pixel that the strip painted.
QRect paintedArea(const QImage &image)
{
    // This starts null and stays null if no pixel was painted, which the widget test reads as
    // "drew nothing".
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

// The first tests call the painter as a static function with a made-up source. The last one paints
// the real widget through the application state.
class TestFormDrawLines : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // The strip has no child widgets and does not fill its background, so only the route lines
    // cover what lies beneath it.
    void formSettings()
    {
        FormDrawLines strip;
        QCOMPARE(strip.objectName(), QStringLiteral("FormDrawLines"));
        QCOMPARE(strip.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(strip.size(), QSize(115, 571));
        QVERIFY(strip.children().isEmpty());
        QVERIFY(!strip.autoFillBackground());

        QWidget parent;
        FormDrawLines named(&parent);
        named.setObjectName(QStringLiteral("widgetdrawlines"));
        QCOMPARE(named.parentWidget(), &parent);
    }

    // Columns are the input (0 to 3 for A to D), the output (0 to 7), the start dot, the four path
    // points and the end dot. Each path goes right from the start, then vertically to the output's
    // row, then right to the end. For A-OUT1 that is (8,115) to x 53, up to y 11, then right to x
    // 95.
    void routeGeometry_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QRect>("startDot");
        QTest::addColumn<QList<QPoint>>("path");
        QTest::addColumn<QRect>("endDot");
        QTest::newRow("A-OUT1") << 0 << 0 << QRect(3, 112, 10, 6)
                                << QList<QPoint>{{8, 115}, {53, 115}, {53, 11}, {95, 11}}
                                << QRect(95, 8, 13, 7);
        QTest::newRow("A-OUT4") << 0 << 3 << QRect(14, 142, 10, 6)
                                << QList<QPoint>{{19, 145}, {66, 145}, {66, 230}, {95, 230}}
                                << QRect(95, 227, 13, 7);
        QTest::newRow("B-OUT3") << 1 << 2 << QRect(13, 212, 10, 6)
                                << QList<QPoint>{{17, 215}, {51, 215}, {51, 171}, {92, 171}}
                                << QRect(92, 168, 13, 7);
        QTest::newRow("B-OUT8") << 1 << 7 << QRect(3, 260, 10, 6)
                                << QList<QPoint>{{8, 263}, {33, 263}, {33, 536}, {92, 536}}
                                << QRect(92, 533, 13, 7);
        QTest::newRow("C-OUT4") << 2 << 3 << QRect(14, 302, 10, 6)
                                << QList<QPoint>{{18, 304}, {83, 304}, {83, 259}, {92, 259}}
                                << QRect(92, 256, 13, 7);
        QTest::newRow("C-OUT5") << 2 << 4 << QRect(14, 312, 10, 6)
                                << QList<QPoint>{{18, 315}, {83, 315}, {83, 332}, {92, 332}}
                                << QRect(92, 329, 13, 7);
        QTest::newRow("D-OUT2 (first leg climbs one pixel)")
            << 3 << 1 << QRect(7, 362, 10, 6)
            << QList<QPoint>{{13, 365}, {66, 364}, {66, 127}, {95, 127}} << QRect(95, 124, 13, 7);
        QTest::newRow("D-OUT8") << 3 << 7 << QRect(2, 420, 10, 6)
                                << QList<QPoint>{{8, 423}, {65, 423}, {65, 565}, {95, 565}}
                                << QRect(95, 562, 13, 7);
    }

    // The path is copied into a QList so that it compares the same whatever container route()
    // returns.
    void routeGeometry()
    {
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QRect, startDot);
        QFETCH(QList<QPoint>, path);
        QFETCH(QRect, endDot);
        const FormDrawLines::Route r = FormDrawLines::route(input, output);
        QCOMPARE(r.startDot, startDot);
        QCOMPARE(QList<QPoint>(r.path.begin(), r.path.end()), path);
        QCOMPARE(r.endDot, endDot);
    }

    // The expected values follow the rule in the comment below. For C to OUT5, the end point is
    // (92, 40 + 73*4) = (92, 332) and the end dot's top-left corner is 3 pixels higher at (92,
    // 329), as in the C-OUT5 row above.
    void endPointsFollowTheOutputRows()
    {
        // End dots: A and D at x 95, B and C at x 92; rows 73 pixels apart.
        const int endY[4] = {11, 25, 40, 54};
        const int endX[4] = {95, 92, 92, 95};
        for (int input = 0; input < 4; ++input) {
            for (int output = 0; output < 8; ++output) {
                const FormDrawLines::Route r = FormDrawLines::route(input, output);
                QCOMPARE(r.path[3], QPoint(endX[input], endY[input] + 73 * output));
                QCOMPARE(r.endDot.topLeft(), QPoint(endX[input], endY[input] + 73 * output - 3));
            }
        }
    }

    void colours()
    {
        QCOMPARE(FormDrawLines::inputColour(0), QColor(252, 213, 82));
        QCOMPARE(FormDrawLines::inputColour(1), QColor(4, 228, 7));
        QCOMPARE(FormDrawLines::inputColour(2), QColor(228, 4, 4));
        QCOMPARE(FormDrawLines::inputColour(3), QColor(79, 100, 205));
    }

    // Both an all-false flag table and a default-constructed source must produce no calls at all.
    void nothingRoutedDrawsNothing()
    {
        Flags flags{};
        QVERIFY(record(sourceOf(flags)).isEmpty());
        QVERIFY(record(FormDrawLines::RouteSource()).isEmpty());
    }

    // A route is drawn as five calls in this order: start dot, the three legs along route(2,4)'s
    // path, then the end dot. Every call uses the input's colour for both pen and brush, with
    // antialiasing on.
    void oneRouteIsDrawnExactly()
    {
        Flags flags{};
        flags[2][4] = true; // C to OUT5
        const auto ops = record(sourceOf(flags));
        QCOMPARE(ops.size(), 5);
        QCOMPARE(ops[0].kind, 'e');
        QCOMPARE(ops[0].rect, QRectF(14, 312, 10, 6));
        QCOMPARE(ops[1].line, QLineF(18, 315, 83, 315));
        QCOMPARE(ops[2].line, QLineF(83, 315, 83, 332));
        QCOMPARE(ops[3].line, QLineF(83, 332, 92, 332));
        QCOMPARE(ops[4].kind, 'e');
        QCOMPARE(ops[4].rect, QRectF(92, 329, 13, 7));
        for (const auto &op : ops) {
            QCOMPARE(op.pen.color(), QColor(228, 4, 4));
            QCOMPARE(op.pen.widthF(), 1.0);
            QCOMPARE(op.pen.style(), Qt::SolidLine);
            QCOMPARE(op.pen.capStyle(), Qt::RoundCap);
            QCOMPARE(op.pen.joinStyle(), Qt::BevelJoin);
            QCOMPARE(op.brush.style(), Qt::SolidPattern);
            QCOMPARE(op.brush.color(), QColor(228, 4, 4));
            QVERIFY(op.antialiased);
        }
    }

    // Every route gives five ops, so 4 inputs to OUT1 give 20. ops[input*5+3] is that input's last
    // leg, and it ends on its own OUT1 row: 11, 25, 40 or 54.
    void inputsAreDrawnInOrderAToD()
    {
        Flags flags{};
        for (auto &input : flags)
            input[0] = true; // all four inputs to OUT1
        const auto ops = record(sourceOf(flags));
        QCOMPARE(ops.size(), 20);
        const int endY[4] = {11, 25, 40, 54};
        for (int input = 0; input < 4; ++input) {
            const auto &last = ops[input * 5 + 3];
            QCOMPARE(last.kind, 'l');
            QCOMPARE(last.line.p2().y(), qreal(endY[input]));
            QCOMPARE(ops[input * 5].pen.color(), FormDrawLines::inputColour(input));
        }
    }

    // No device or model is set here. The painter works only from the flags it is given.
    void modelIsNotConsulted()
    {
        // A route to OUT8 is drawn whatever the model has.
        Flags flags{};
        flags[0][7] = true;
        const auto ops = record(sourceOf(flags));
        QCOMPARE(ops.size(), 5);
        QCOMPARE(ops[0].rect, QRectF(3, 180, 10, 6));
    }

    // The widget gets its flags from the current device's routinglines each time it paints. Each
    // missing link (state, current device, any set flag) leaves every pixel transparent.
    void widgetPaintsTheCurrentDeviceAtEachPaint()
    {
        FormDrawLines strip;
        QVERIFY2(paintedArea(renderStrip(strip)).isNull(), "no application state");

        AppState state;
        setappstate(&state);
        DeviceData device;
        for (auto &input : device.routinglines)
            input.fill(0);
        QVERIFY2(paintedArea(renderStrip(strip)).isNull(), "no current device");

        state.setcurrent(&device);
        QVERIFY2(paintedArea(renderStrip(strip)).isNull(), "no flag: the background shows");

        // The flag is set without telling the widget; the next render still shows it.
        device.routinglines[2][4] = 1; // read afresh on the next paint
        QImage image = renderStrip(strip);
        const QRect area = paintedArea(image);
        // The box allows for the C-OUT5 dots plus antialiasing around the lines. On failure the
        // message gives the painted area as x,y widthxheight.
        QVERIFY2(QRect(13, 311, 94, 27).contains(area), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(area.x())
                                                                       .arg(area.y())
                                                                       .arg(area.width())
                                                                       .arg(area.height())));
        // The middle of the first leg is red.
        const QColor mid = image.pixelColor(50, 315);
        // (50,315) lies on the first leg, which runs along y 315 from x 18 to x 83.
        QVERIFY(mid.alpha() > 0);
        QVERIFY(mid.red() > 200 && mid.green() < 40 && mid.blue() < 40);

        // Another device made current: its flags are drawn, not the last ones.
        DeviceData other;
        for (auto &input : other.routinglines)
            input.fill(0);
        other.routinglines[0][7] = 1; // A to OUT8, whatever the model
        state.setcurrent(&other);
        image = renderStrip(strip);
        // The new route is painted, and the pixel on the old route's first leg is transparent
        // again, so nothing is kept from the last paint.
        QVERIFY(QRect(2, 179, 107, 350).contains(paintedArea(image)));
        QVERIFY(image.pixelColor(47, 400).alpha() > 0);
        QCOMPARE(image.pixelColor(50, 315).alpha(), 0);
        // The state is a local variable, so it is unregistered before it goes out of scope and
        // later tests do not see it.
        setappstate(nullptr);
    }
};

MAVREL_TEST_MAIN(TestFormDrawLines)
#include "tst_formdrawlines.moc"
