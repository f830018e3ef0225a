// The graphic EQ display: the graph frame with its scale labels, the curve
// widget with its "Bypassed" label, the marker, and what they paint from the
// application state and the current store.

#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/eqtables.h"
#include "views/geq/formgeqdraw.h"
#include "views/geq/formshowdraw.h"
#include "views/geq/geqresponse.h"
#include "views/peq/graphbackground.h"

#include <QLabel>
#include <QPainter>

#include <memory>

namespace
{

constexpr int kChannel = 6; // OUT3

class DisplayFixture
{
public:
    DisplayFixture()
    {
        setappstate(&state);
        state.setcurrent(&device);
        state.geqchannel = kChannel;
    }
    ~DisplayFixture() { setappstate(nullptr); }
    DisplayFixture(const DisplayFixture &) = delete;
    DisplayFixture &operator=(const DisplayFixture &) = delete;

    AppState state;
    DeviceData device;
};

// What the curve widget paints, on a transparent image of its size.
QImage paintcurve(FormShowDraw &show)
{
    QImage image(show.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    show.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool isred(const QColor &c)
{
    return c.alpha() > 100 && c.red() > 150 && c.green() < 90 && c.blue() < 60;
}

// The orange area: rgb(255, 100, 0) at alpha 0.35 on nothing.
bool isorangefill(const QColor &c)
{
    return std::abs(c.alpha() - 89) <= 2 && c.red() > 240 && std::abs(c.green() - 100) <= 3 &&
           c.blue() == 0;
}

// Rows of one column that are red.
QList<int> redrows(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (isred(image.pixelColor(x, y)))
            rows << y;
    return rows;
}

// Highest and lowest red row of a column; -1 when there is none.
int topred(const QImage &image, int x)
{
    const QList<int> rows = redrows(image, x);
    return rows.isEmpty() ? -1 : rows.first();
}
int bottomred(const QImage &image, int x)
{
    const QList<int> rows = redrows(image, x);
    return rows.isEmpty() ? -1 : rows.last();
}

QLabel *bypasslabel(QWidget *show)
{
    return mavreltest::requirechild<QLabel>(show, "labelbypass");
}

// The frame's twenty scale labels in creation order: name, x, y, width, text.
struct ScaleLabel {
    const char *name;
    int x, y, width;
    const char *text;
};
const ScaleLabel kScale[] = {
    {"label_24", 10, 230, 21, "-30"},    {"label_8", 10, 5, 21, "+15"},
    {"label_14", 10, 130, 21, "-10"},    {"label_10", 10, 80, 21, "0dB"},
    {"label_23", 10, 205, 21, "-25"},    {"label_15", 10, 155, 21, "-15"},
    {"label_13", 10, 105, 16, "-5"},     {"label_12", 10, 55, 16, "+5"},
    {"label_22", 10, 180, 21, "-20"},    {"label_9", 10, 30, 21, "+10"},
    {"label_27", 740, 240, 31, "10kHZ"}, {"label_20", 190, 240, 41, "50HZ"},
    {"label_21", 503, 240, 31, "1kHZ"},  {"label_18", 570, 240, 31, "2kHZ"},
    {"label_26", 670, 240, 31, "5kHZ"},  {"label_19", 330, 240, 41, "200HZ"},
    {"label_28", 810, 240, 31, "20kHZ"}, {"label_25", 425, 240, 41, "500HZ"},
    {"label_17", 260, 240, 41, "100HZ"}, {"label_16", 90, 240, 31, "20HZ"},
};

} // namespace

class TestGeqDisplay : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void curvewidgetasbuilt();
    void framewidgetasbuilt();
    void nosignalsslotsorproperties();
    void setbandmarker_data();
    void setbandmarker();
    void markerlabelside();
    void flatcurveandarea();
    void curvefollowsthegains();
    void bypassedbandaddsnothing();
    void bypassallisaflatline();
    void markerbeforeanymove();
    void displayreadsthechannelshown();
    void renderedtofile();
};

void TestGeqDisplay::curvewidgetasbuilt()
{
    DisplayFixture fx;
    fx.state.geqdb.fill(4.5);
    FormShowDraw show;
    QCOMPARE(show.objectName(), QStringLiteral("FormShowDraw"));
    QCOMPARE(show.size(), QSize(810, 225));
    QCOMPARE(show.windowTitle(), QStringLiteral("Form"));
    // Building the display sets the 31 display gains to 0 dB.
    for (double g : fx.state.geqdb)
        QCOMPARE(g, 0.0);

    QLabel *label = bypasslabel(&show);
    QCOMPARE(label->geometry(), QRect(220, 30, 331, 80));
    QCOMPARE(label->text(), QStringLiteral("Bypassed"));
    QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(225,225,225);"));
    QCOMPARE(label->font().family(), QStringLiteral("Arial"));
    QCOMPARE(label->font().pointSize(), 50);
    QVERIFY(label->font().bold());
    QVERIFY(label->isHidden());
    QCOMPARE(show.children().size(), 1);

    const CHoverPoint &marker = show.marker();
    QCOMPARE(QPoint(marker.x, marker.y), QPoint(300, 75));
    QVERIFY(!marker.active);
    QVERIFY(marker.visible);
    QVERIFY(marker.caption.isEmpty());
    QVERIFY(marker.labeltext.isEmpty());
    QCOMPARE(marker.captioncolor, QColor(Qt::white));
    QVERIFY(marker.activeImage() && marker.inactiveImage());
    QCOMPARE(marker.activeImage()->size(), QSize(12, 12));
    QCOMPARE(*marker.activeImage(), QImage(QString::fromLatin1(kGeqPointImage)));
    QCOMPARE(*marker.inactiveImage(), *marker.activeImage());
}

void TestGeqDisplay::framewidgetasbuilt()
{
    DisplayFixture fx;
    FormGeqDraw frame;
    QCOMPARE(frame.objectName(), QStringLiteral("FormGeqDraw"));
    QCOMPARE(frame.size(), QSize(860, 260));
    QCOMPARE(frame.windowTitle(), QStringLiteral("Form"));

    // Labels first, in their creation order, the curve widget last.
    const QObjectList children = frame.children();
    QCOMPARE(children.size(), 21);
    for (int i = 0; i < 20; ++i) {
        const ScaleLabel &s = kScale[i];
        auto *label = qobject_cast<QLabel *>(children[i]);
        QVERIFY2(label, s.name);
        QCOMPARE(label->objectName(), QLatin1String(s.name));
        QCOMPARE(label->geometry(), QRect(s.x, s.y, s.width, 16));
        QCOMPARE(label->text(), QLatin1String(s.text));
        QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(176, 176, 176);"));
        // The default font; 7 pt for "10kHZ" and "20kHZ", which would not
        // fit their 31 px in it.
        QFont font = QApplication::font();
        const QLatin1String name(s.name);
        if (name == QLatin1String("label_27") || name == QLatin1String("label_28"))
            font.setPointSize(7);
        QCOMPARE(label->font(), font);
    }
    auto *show = qobject_cast<FormShowDraw *>(children.last());
    QVERIFY(show);
    QCOMPARE(show, frame.showdraw());
    QCOMPARE(show->objectName(), QStringLiteral("widgetgeqshow"));
    QCOMPARE(show->geometry(), QRect(30, 13, 810, 225));
}

void TestGeqDisplay::nosignalsslotsorproperties()
{
    for (const QMetaObject *mo :
         {&FormShowDraw::staticMetaObject, &FormGeqDraw::staticMetaObject}) {
        QCOMPARE(mo->superClass(), &QWidget::staticMetaObject);
        QCOMPARE(mo->methodCount(), QWidget::staticMetaObject.methodCount());
        QCOMPARE(mo->propertyCount(), QWidget::staticMetaObject.propertyCount());
    }
    QCOMPARE(QString::fromLatin1(FormShowDraw::staticMetaObject.className()),
             QStringLiteral("FormShowDraw"));
    QCOMPARE(QString::fromLatin1(FormGeqDraw::staticMetaObject.className()),
             QStringLiteral("FormGeqDraw"));
}

void TestGeqDisplay::setbandmarker_data()
{
    QTest::addColumn<int>("band");
    QTest::addColumn<double>("gain");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("20 Hz at +15") << 0 << 15.0 << QPoint(75, 5);
    QTest::newRow("31.7 Hz at -30") << 2 << -30.0 << QPoint(122, 230);
    QTest::newRow("1016 Hz at -12.5") << 17 << -12.5 << QPoint(483, 142);
    QTest::newRow("20480 Hz at -0.1") << 30 << -0.1 << QPoint(796, 80);
    QTest::newRow("20480 Hz at -0.2") << 30 << -0.2 << QPoint(796, 81);
    QTest::newRow("403 Hz at +2.3") << 13 << 2.3 << QPoint(387, 69);
}

void TestGeqDisplay::setbandmarker()
{
    QFETCH(int, band);
    QFETCH(double, gain);
    QFETCH(QPoint, position);
    DisplayFixture fx;
    FormGeqDraw frame;
    const CHoverPoint &marker = frame.showdraw()->marker();
    fx.state.geqdb[size_t(band)] = gain;
    const QString text = QStringLiteral("Gain:%1dB\nFreq:x").arg(gain, 0, 'f', 1);
    frame.setbandmarker(band, text);
    QCOMPARE(QPoint(marker.x, marker.y), position);
    QCOMPARE(marker.labeltext, text);
    QVERIFY(marker.active);

    // A bypassed band's marker still stands at its display gain.
    fx.device.geq[kChannel][size_t(band)] = 0x8000 | 300;
    frame.setbandmarker(band, text);
    QCOMPARE(QPoint(marker.x, marker.y), position);

    // A band that does not exist moves nothing.
    frame.setbandmarker(31, QStringLiteral("no"));
    frame.setbandmarker(-1, QStringLiteral("no"));
    QCOMPARE(QPoint(marker.x, marker.y), position);
    QCOMPARE(marker.labeltext, text);
}

void TestGeqDisplay::markerlabelside()
{
    DisplayFixture fx;
    FormShowDraw show;
    const CHoverPoint &marker = show.marker();
    // 403 Hz (x 387): label to the right; 508 Hz (x 411): to the left.
    show.setbandmarker(13, QStringLiteral("a"));
    QCOMPARE(marker.labelbox().left(), 387);
    show.setbandmarker(14, QStringLiteral("b"));
    QCOMPARE(marker.labelbox().left(), 411 - 150);
    // -6.3 dB keeps the label below the marker, -6.4 dB puts it above.
    fx.state.geqdb[14] = -6.3;
    show.setbandmarker(14, QStringLiteral("c"));
    QCOMPARE(marker.labelbox().top(), 111 + 5);
    fx.state.geqdb[14] = -6.4;
    show.setbandmarker(14, QStringLiteral("d"));
    QCOMPARE(marker.labelbox().top(), 112 - 120);
}

void TestGeqDisplay::flatcurveandarea()
{
    DisplayFixture fx;
    FormShowDraw show;
    const QImage image = paintcurve(show);
    // The curve is the line y 75 from x 0 to 800, the area below it orange
    // down to y 225 and from x 2 on; nothing above, nothing left of x 2.
    for (int x : {1, 100, 400, 700, 799})
        QVERIFY2(redrows(image, x).contains(75), qPrintable(QString::number(x)));
    for (QPoint p : {QPoint(3, 100), QPoint(400, 150), QPoint(799, 223)})
        QVERIFY2(isorangefill(image.pixelColor(p)),
                 qPrintable(image.pixelColor(p).name(QColor::HexArgb)));
    for (QPoint p : {QPoint(400, 40), QPoint(0, 150), QPoint(805, 150)})
        QCOMPARE(image.pixelColor(p).alpha(), 0);
    QVERIFY(bypasslabel(&show)->isHidden());
    for (double g : show.bandgains())
        QCOMPARE(g, 0.0);
}

void TestGeqDisplay::curvefollowsthegains()
{
    DisplayFixture fx;
    FormShowDraw show;
    fx.state.geqdb[17] = 11.3;  // 1016 Hz lifted
    fx.state.geqdb[26] = -17.6; // 8127 Hz cut
    const QImage image = paintcurve(show);
    QCOMPARE(show.bandgains(), fx.state.geqdb);
    const GeqCurve curve = geqresponsecurve(fx.state.geqdb);
    // At every point of the curve the stroke covers the computed height, and
    // a few rows above it nothing is drawn.
    for (size_t i = 0; i < curve.x.size(); i += 7) {
        const int x = curve.x[i];
        if (x >= 288 && x <= 303)
            continue; // under the marker image at (290, 65)
        const QList<int> rows = redrows(image, x);
        QVERIFY2(rows.contains(curve.y[i]) || rows.contains(curve.y[i] - 1),
                 qPrintable(QStringLiteral("x %1 y %2").arg(x).arg(curve.y[i])));
    }
    // The lift tops out near 75 - 5 x 11.3 and the cut bottoms out near
    // 75 + 5 x 17.6, within the pen and the truncation.
    const int lift = topred(image, geqbandcolumn(17));
    QVERIFY2(std::abs(lift - 18) <= 3, qPrintable(QString::number(lift)));
    const int cut = bottomred(image, geqbandcolumn(26));
    QVERIFY2(std::abs(cut - 163) <= 3, qPrintable(QString::number(cut)));
    // Under the lift the area is filled, above it not.
    QVERIFY(isorangefill(image.pixelColor(geqbandcolumn(17), 60)));
    QCOMPARE(image.pixelColor(geqbandcolumn(17), 5).alpha(), 0);
    // Over the cut the area is empty down to the curve.
    QCOMPARE(image.pixelColor(geqbandcolumn(26), 120).alpha(), 0);
    QVERIFY(isorangefill(image.pixelColor(geqbandcolumn(26), 200)));
}

void TestGeqDisplay::bypassedbandaddsnothing()
{
    DisplayFixture fx;
    FormShowDraw show;
    fx.state.geqdb[10] = 9.7;
    fx.state.geqdb[20] = 6.1;
    fx.device.geq[kChannel][10] = 0x8000 | 397;
    fx.device.geq[kChannel][20] = 361;
    const QImage image = paintcurve(show);
    QCOMPARE(show.bandgains()[10], 0.0);
    QCOMPARE(show.bandgains()[20], 6.1);
    QCOMPARE(topred(image, geqbandcolumn(10)), 74); // the flat line, 2 px wide
    const int lifted = topred(image, geqbandcolumn(20));
    QVERIFY(lifted >= 0 && lifted < 50);
}

void TestGeqDisplay::bypassallisaflatline()
{
    DisplayFixture fx;
    FormShowDraw show;
    fx.state.geqdb[5] = 12.0; // 63.5 Hz lifted
    show.setbandmarker(24, QStringLiteral("Gain:0.0dB\nFreq:5120Hz"));
    fx.device.bypass[kChannel] = 0x11;
    QImage image = paintcurve(show);
    QLabel *label = bypasslabel(&show);
    QVERIFY(!label->isHidden());
    // A flat line from x 2 to 809 (the label covers it from x 220 to 550).
    for (int x : {2, 192, 600, 809})
        QVERIFY2(redrows(image, x).contains(75), qPrintable(QString::number(x)));
    QCOMPARE(image.pixelColor(0, 75).alpha(), 0);
    // No curve and no area; the marker is still drawn where it was.
    QCOMPARE(redrows(image, geqbandcolumn(5)), QList<int>({74, 75}));
    QCOMPARE(image.pixelColor(400, 150).alpha(), 0);
    const QImage point(QString::fromLatin1(kGeqPointImage));
    const CHoverPoint &marker = show.marker();
    QCOMPARE(QPoint(marker.x, marker.y), QPoint(651, 80));
    QCOMPARE(image.pixelColor(marker.x - 10 + 6, marker.y - 10 + 6), point.pixelColor(6, 6));

    // Clearing bypass-all hides the label at the next paint.
    fx.device.bypass[kChannel] = 0x01;
    image = paintcurve(show);
    QVERIFY(label->isHidden());
    const int lifted = topred(image, geqbandcolumn(5));
    QVERIFY(lifted >= 0 && lifted < 30);
    QVERIFY(isorangefill(image.pixelColor(400, 150)));
}

void TestGeqDisplay::markerbeforeanymove()
{
    DisplayFixture fx;
    FormShowDraw show;
    const QImage image = paintcurve(show);
    const QImage point(QString::fromLatin1(kGeqPointImage));
    // The inactive marker's image at (290, 65), no label text.
    for (QPoint p : {QPoint(6, 6), QPoint(4, 5), QPoint(7, 8)})
        QCOMPARE(image.pixelColor(QPoint(290, 65) + p), point.pixelColor(p));
    // Nothing green anywhere: no label text is drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY(!(c.green() > 200 && c.red() < 100));
        }
}

void TestGeqDisplay::displayreadsthechannelshown()
{
    DisplayFixture fx;
    FormShowDraw show;
    fx.state.geqdb[8] = 5.5;
    fx.device.geq[kChannel + 1][8] = 0x8000; // another channel's bypass
    fx.device.bypass[kChannel + 1] = 0x10;
    paintcurve(show);
    QCOMPARE(show.bandgains()[8], 5.5);
    QVERIFY(bypasslabel(&show)->isHidden());
    fx.state.geqchannel = kChannel + 1;
    paintcurve(show);
    QVERIFY(!bypasslabel(&show)->isHidden());
    // A channel number outside 0..11 is clamped, never used as an index.
    fx.state.geqchannel = 99;
    fx.device.bypass[11] = 0;
    fx.device.geq[11][8] = 0x8000;
    paintcurve(show);
    QCOMPARE(show.bandgains()[8], 0.0);
}

void TestGeqDisplay::renderedtofile()
{
    DisplayFixture fx;
    FormGeqDraw frame;
    const double gains[31] = {2.5, 4.0, 5.5,  6.0,  4.5,  1.0,   -2.0, -4.5,  -6.0, -4.0, -1.5,
                              0.5, 1.5, 0.0,  -3.0, -8.5, -12.0, -8.0, -3.5,  0.0,  2.5,  5.0,
                              7.5, 9.0, 10.5, 9.5,  6.0,  2.0,   -4.0, -11.0, -20.0};
    for (size_t k = 0; k < 31; ++k)
        fx.state.geqdb[k] = gains[k];
    fx.device.geq[kChannel][4] = 0x8000 | 345; // 50.4 Hz bypassed
    frame.setbandmarker(23, QStringLiteral("Gain:9.0dB\nFreq:4064Hz"));
    frame.resize(860, 260);
    const QImage shot = frame.grab().toImage();
    QCOMPARE(shot.size(), QSize(860, 260));
    // The shared background around the curve widget.
    QCOMPARE(shot.pixelColor(15, 100), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(30, 150), graphframecolor());
    const QString dir = mavreltest::outputDir();
    QVERIFY(shot.save(dir + QStringLiteral("/geq-display.png")));

    fx.device.bypass[kChannel] = 0x10;
    frame.showdraw()->repaint();
    frame.grab(); // the label shows from the paint on
    QVERIFY(frame.grab().toImage().save(dir + QStringLiteral("/geq-display-bypassed.png")));
    QVERIFY(!bypasslabel(frame.showdraw())->isHidden());
}

MAVREL_TEST_MAIN(TestGeqDisplay)
#include "tst_geqdisplay.moc"
