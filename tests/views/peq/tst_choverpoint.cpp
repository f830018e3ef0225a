// The point drawn on the response graphs: placement of its image, caption
// and label, what each state draws, and image ownership.

#include "testmain.h"

#include "views/peq/choverpoint.h"

#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

namespace
{

// Pure primaries, so a pixel of an unscaled image compares equal exactly: blue is the active test
// image, yellow the inactive one, white the caption colour the tests set, and green the ink the
// label is looked for in.
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 255, 0);
const QColor kWhite(255, 255, 255);

// Writes a solid square PNG into the temporary directory and returns its path; the result of save
// is not checked.
QString writeimage(const QTemporaryDir &dir, const QString &name, QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return path;
}

// 860 x 300 and fully transparent, so any pixel with nonzero alpha came from drawPoint; the size
// holds every box the tests look at, up to (779, 284) for the label box of a point at (700, 200).
QImage blankcanvas()
{
    QImage canvas(860, 300, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    return canvas;
}

// Exact colour match over the area, with both edges included because QRect's right and bottom are
// inclusive; suited to the flat, unscaled images, not to antialiased text.
int countcolor(const QImage &canvas, const QColor &color, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (canvas.pixelColor(x, y) == color)
                ++n;
    return n;
}

// Pixels of text in a colour: antialiased glyphs over a transparent canvas
// keep the colour with partial alpha.
int countink(const QImage &canvas, const QColor &color, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = canvas.pixelColor(x, y);
            // Any alpha plus each channel within 5 of the target: a glyph edge at (255, 255, 255,
            // 80) still counts as white, while a pure yellow pixel fails on blue.
            if (c.alpha() > 0 && std::abs(c.red() - color.red()) < 6 &&
                std::abs(c.green() - color.green()) < 6 && std::abs(c.blue() - color.blue()) < 6)
                ++n;
        }
    }
    return n;
}

// Counts every pixel with nonzero alpha over the whole canvas, whatever its colour.
int countpainted(const QImage &canvas)
{
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixelColor(x, y).alpha() != 0)
                ++n;
    return n;
}

} // namespace

// Each slot builds its own CHoverPoint; the only state shared between slots is the temporary
// directory and the three PNG paths made once in initTestCase.
class TestHoverPoint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs init before every test function but not before initTestCase, which therefore
    // installs the same warning check itself.
    void init() { mavreltest::failOnWarnings(); }

    void construction();
    void labelbox_data();
    void labelbox();
    void placementignoreshitbox();
    void freshpointpaintsnothing();
    void hiddenpointpaintsnothing();
    void inactivedrawsinactiveimage();
    void activedrawsimageandlabel();
    void activewithoutactiveimage();
    void unloadableimagestilldrawstext();
    void secondimagereplacesfirst();
    void skinpaths();
    void skinimagesload();

private:
    // Kept for the whole test object so the PNG paths stay valid in every slot; QTemporaryDir
    // deletes it with its contents on destruction.
    QTemporaryDir dir;
    QString bluepath;
    QString yellowpath;
    // Half the size of the other two, to show that a smaller image keeps the same origin.
    QString smallpath;
};

void TestHoverPoint::initTestCase()
{
    mavreltest::failOnWarnings();
    QVERIFY(dir.isValid());
    bluepath = writeimage(dir, "active.png", QSize(24, 24), kBlue);
    yellowpath = writeimage(dir, "inactive.png", QSize(24, 24), kYellow);
    smallpath = writeimage(dir, "small.png", QSize(12, 12), kYellow);
}

void TestHoverPoint::construction()
{
    CHoverPoint p;
    QCOMPARE(p.x, 0);
    QCOMPARE(p.y, 0);
    QCOMPARE(p.width, 20);
    QCOMPARE(p.height, 20);
    QVERIFY(p.visible);
    QVERIFY(!p.active);
    QVERIFY(p.activeImage() == nullptr);
    QVERIFY(p.inactiveImage() == nullptr);
    // isNull rather than isEmpty: the defaults are default-constructed strings, not strings set to
    // empty.
    QVERIFY(p.caption.isNull());
    QVERIFY(p.labeltext.isNull());
    QCOMPARE(p.captioncolor, QColor(Qt::black));
}

void TestHoverPoint::labelbox_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRect>("box"); // left, top, right, bottom as QRect edges
    // Below both thresholds the box is 80 x 80 from (x, y + 5): (100, 50) gives (100, 55)-(179,
    // 134). In every row the right edge is x + 79 and the bottom y + 84.
    QTest::newRow("plain") << 100 << 50 << QRect(QPoint(100, 55), QPoint(179, 134));
    QTest::newRow("y 111") << 100 << 111 << QRect(QPoint(100, 116), QPoint(179, 195));
    // From y = 112 the top moves to y - 120 while the bottom stays, so 112 gives a top of -8 and a
    // height of 205; 111 is the last y with the plain top.
    QTest::newRow("y 112") << 100 << 112 << QRect(QPoint(100, -8), QPoint(179, 196));
    QTest::newRow("x 399") << 399 << 50 << QRect(QPoint(399, 55), QPoint(478, 134));
    // From x = 400 the left edge moves to x - 150 while the right stays: 400 gives 250 and a width
    // of 230; 399 keeps the plain left edge.
    QTest::newRow("x 400") << 400 << 50 << QRect(QPoint(250, 55), QPoint(479, 134));
    // Both shifts together: (700, 200) gives (550, 80)-(779, 284).
    QTest::newRow("both") << 700 << 200 << QRect(QPoint(550, 80), QPoint(779, 284));
}

void TestHoverPoint::labelbox()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRect, box);
    CHoverPoint p;
    p.x = x;
    p.y = y;
    QCOMPARE(p.labelbox(), box);
    // The sizes restate the shifted edges only in the rows past a threshold; the plain rows are
    // covered by the exact box.
    if (y >= 112)
        QCOMPARE(p.labelbox().height(), 205);
    if (x >= 400)
        QCOMPARE(p.labelbox().width(), 230);
}

void TestHoverPoint::placementignoreshitbox()
{
    CHoverPoint p;
    p.x = 300;
    p.y = 90;
    p.width = 40;
    p.height = 6;
    // The image origin is (x - 10, y - 10), here (290, 80), although the hit box is set to 40 x 6.
    QCOMPARE(p.imageposition(), QPoint(290, 80));
    // The caption box is 20 x 20 from (x - 8, y - 8), likewise not taken from width or height.
    QCOMPARE(p.captionbox(), QRect(QPoint(292, 82), QPoint(311, 101)));
}

void TestHoverPoint::freshpointpaintsnothing()
{
    CHoverPoint p;
    p.x = 100;
    p.y = 100;
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    // A visible but inactive point with no images, a null caption and a null label puts no pixel
    // on the canvas.
    p.drawPoint(painter);
    painter.end();
    QCOMPARE(countpainted(canvas), 0);
}

void TestHoverPoint::hiddenpointpaintsnothing()
{
    for (bool active : {false, true}) {
        CHoverPoint p;
        p.setActiveImage(bluepath);
        p.setInactiveImage(yellowpath);
        p.x = 100;
        p.y = 100;
        p.caption = "3";
        p.labeltext = "Freq:1000.0Hz\n";
        p.active = active;
        // With visible false neither state draws anything, even with both images, caption and
        // label set.
        p.visible = false;
        QImage canvas = blankcanvas();
        QPainter painter(&canvas);
        painter.setPen(Qt::red);
        p.drawPoint(painter);
        // A hidden point does not even change the painter's pen.
        QCOMPARE(painter.pen().color(), QColor(Qt::red));
        painter.end();
        QCOMPARE(countpainted(canvas), 0);
    }
}

void TestHoverPoint::inactivedrawsinactiveimage()
{
    CHoverPoint p;
    p.setActiveImage(bluepath);
    p.setInactiveImage(yellowpath);
    p.x = 100;
    p.y = 100;
    p.caption = "7";
    p.captioncolor = Qt::white;
    p.labeltext = "Freq:1000.0Hz\n";
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    p.drawPoint(painter);
    // A visible point leaves the caption colour as the painter's pen, so later drawing through the
    // same painter inherits it.
    QCOMPARE(painter.pen().color(), kWhite);
    painter.end();
    // The 24 x 24 image from (90, 90), unscaled.
    QCOMPARE(canvas.pixelColor(90, 90), kYellow);
    QCOMPARE(canvas.pixelColor(113, 113), kYellow);
    // One pixel past each edge is still transparent: the image is drawn at its own 24 x 24 size,
    // not fitted to the 20 x 20 hit box.
    QCOMPARE(canvas.pixelColor(89, 90).alpha(), 0);
    QCOMPARE(canvas.pixelColor(114, 113).alpha(), 0);
    // Caption in white over the image, inside its box; no label.
    QVERIFY(countink(canvas, kWhite, p.captionbox()) > 0);
    QCOMPARE(countink(canvas, kWhite, canvas.rect()), countink(canvas, kWhite, p.captionbox()));
    // No green anywhere: an inactive point draws no label.
    QCOMPARE(countink(canvas, kGreen, canvas.rect()), 0);
    // Nor does the inactive state draw the active image.
    QCOMPARE(countcolor(canvas, kBlue, canvas.rect()), 0);
}

void TestHoverPoint::activedrawsimageandlabel()
{
    CHoverPoint p;
    p.setActiveImage(bluepath);
    p.setInactiveImage(yellowpath);
    p.x = 500;
    p.y = 150; // label box above and left of the point
    p.caption = "2";
    p.captioncolor = Qt::white;
    p.labeltext = "Freq:1000.0Hz\nGain:6.0dB\nWidth:0.333";
    p.active = true;
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    p.drawPoint(painter);
    QCOMPARE(painter.pen().color(), kWhite);
    painter.end();
    // The active image also starts at (x - 10, y - 10), here (490, 140).
    const QRect imagearea(490, 140, 24, 24);
    QVERIFY(countcolor(canvas, kBlue, imagearea) > 0);
    QCOMPARE(countcolor(canvas, kBlue, canvas.rect()), countcolor(canvas, kBlue, imagearea));
    QCOMPARE(countcolor(canvas, kYellow, canvas.rect()), 0);
    const int green = countink(canvas, kGreen, canvas.rect());
    QVERIFY(green > 0);
    // Every green pixel lies in labelbox, which for (500, 150) is past both thresholds: (350,
    // 30)-(579, 234).
    QCOMPARE(countink(canvas, kGreen, p.labelbox()), green);
    // The caption is drawn last, over image and label.
    QVERIFY(countink(canvas, kWhite, p.captionbox()) > 0);
}

void TestHoverPoint::activewithoutactiveimage()
{
    CHoverPoint p;
    p.setInactiveImage(yellowpath);
    p.x = 100;
    p.y = 100;
    p.caption = "H";
    p.captioncolor = Qt::white;
    p.labeltext = "Freq:1000.0Hz\n";
    p.active = true;
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    p.drawPoint(painter);
    painter.end();
    // The inactive image is not used in place of a missing active one, and no label is drawn
    // without an active image.
    QCOMPARE(countcolor(canvas, kYellow, canvas.rect()), 0);
    QCOMPARE(countink(canvas, kGreen, canvas.rect()), 0);
    QVERIFY(countink(canvas, kWhite, p.captionbox()) > 0);
    // Everything painted lies inside the caption box, so the caption is the only thing drawn.
    QCOMPARE(countpainted(canvas), countpainted(canvas.copy(p.captionbox())));
}

void TestHoverPoint::unloadableimagestilldrawstext()
{
    CHoverPoint p;
    p.setActiveImage(dir.filePath("missing.png"));
    // A path that fails to load still leaves an image object, only a null one; that is enough for
    // the label to be drawn while the image itself adds no pixel.
    QVERIFY(p.activeImage() != nullptr);
    QVERIFY(p.activeImage()->isNull());
    p.x = 100;
    p.y = 40;
    p.caption = "L";
    p.captioncolor = Qt::white;
    p.labeltext = "Freq:19.7Hz\n";
    p.active = true;
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    p.drawPoint(painter);
    painter.end();
    QVERIFY(countink(canvas, kGreen, p.labelbox()) > 0);
    QVERIFY(countink(canvas, kWhite, p.captionbox()) > 0);
    QCOMPARE(countcolor(canvas, kBlue, canvas.rect()), 0);
}

void TestHoverPoint::secondimagereplacesfirst()
{
    CHoverPoint p;
    p.setInactiveImage(yellowpath);
    p.setInactiveImage(smallpath);
    // A second call replaces the image: the size is that of the last path given, whether it is
    // smaller or larger.
    QCOMPARE(p.inactiveImage()->size(), QSize(12, 12));
    p.setActiveImage(smallpath);
    p.setActiveImage(bluepath);
    QCOMPARE(p.activeImage()->size(), QSize(24, 24));
    // The 12 x 12 marker still sits at (x - 10, y - 10).
    p.x = 50;
    p.y = 60;
    QImage canvas = blankcanvas();
    QPainter painter(&canvas);
    p.drawPoint(painter);
    painter.end();
    QCOMPARE(canvas.pixelColor(40, 50), kYellow);
    QCOMPARE(canvas.pixelColor(51, 61), kYellow);
    // The 12 x 12 image from (40, 50) ends at (51, 61); (52, 62) stays transparent.
    QCOMPARE(canvas.pixelColor(52, 62).alpha(), 0);
}

void TestHoverPoint::skinpaths()
{
    // Paths under ":/" name files in the application's compiled-in Qt resources.
    QCOMPARE(QString(kHoverPointActiveImage), ":/graph/skin/HoverPoint_active.png");
    QCOMPARE(QString(kHoverPointInactiveImage), ":/graph/skin/HoverPoint_inactive.png");
    QCOMPARE(QString(kGeqPointImage), ":/graph/skin/GEQpoint.png");
}

void TestHoverPoint::skinimagesload()
{
    // The compiled-in skin holds the point images under these paths.
    CHoverPoint band;
    band.setActiveImage(kHoverPointActiveImage);
    band.setInactiveImage(kHoverPointInactiveImage);
    // Band points use the 24 x 24 pair, while the kGeqPointImage marker uses the same 12 x 12
    // image for both states.
    QCOMPARE(band.activeImage()->size(), QSize(24, 24));
    QCOMPARE(band.inactiveImage()->size(), QSize(24, 24));
    CHoverPoint marker;
    marker.setActiveImage(kGeqPointImage);
    marker.setInactiveImage(kGeqPointImage);
    QCOMPARE(marker.activeImage()->size(), QSize(12, 12));
    QCOMPARE(marker.inactiveImage()->size(), QSize(12, 12));
}

MAVREL_TEST_MAIN(TestHoverPoint)
#include "tst_choverpoint.moc"
