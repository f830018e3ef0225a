// The background of the response graph frames, painted into an image.

#include "testmain.h"

#include "views/peq/graphaxis.h"
#include "views/peq/graphbackground.h"

#include <QImage>
#include <QPainter>

namespace
{

QImage paintbackground()
{
    QImage image(860, 260, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawgraphbackground(painter);
    painter.end();
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

class TestGraphBackground : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void colours();
    void blackfield();
    void gainlines();
    void frequencylines();
    void framecoversthegrid();
    void linegroupsusethecurrentpen();
};

void TestGraphBackground::colours()
{
    QCOMPARE(graphgridcolor(), QColor(38, 68, 79));
    QCOMPARE(graphframecolor(), QColor(0x90, 0xC7, 0xE5));
}

void TestGraphBackground::blackfield()
{
    const QImage image = paintbackground();
    const QColor black(Qt::black);
    for (QPoint p : {QPoint(10, 5), QPoint(849, 254), QPoint(20, 250), QPoint(845, 100),
                     QPoint(100, 8), QPoint(400, 100)})
        QCOMPARE(at(image, p.x(), p.y()), black);
    // Nothing outside the field.
    QCOMPARE(at(image, 5, 2).alpha(), 0);
    QCOMPARE(at(image, 9, 100).alpha(), 0);
    QCOMPARE(at(image, 400, 258).alpha(), 0);
    QCOMPARE(at(image, 855, 100).alpha(), 0);
}

void TestGraphBackground::gainlines()
{
    const QImage image = paintbackground();
    // Column 400 carries no vertical line: the gain lines alone.
    QList<int> gridrows;
    QList<int> framerows;
    for (int y = 0; y < 260; ++y) {
        const QColor c = at(image, 400, y);
        if (c == graphgridcolor())
            gridrows << y;
        else if (c == graphframecolor())
            framerows << y;
    }
    QCOMPARE(gridrows, QList<int>({38, 63, 113, 138, 163, 188, 213}));
    QCOMPARE(framerows, QList<int>({13, 88, 238}));
    // The lines run from x 30 to 840.
    QCOMPARE(at(image, 29, 38), QColor(Qt::black));
    QCOMPARE(at(image, 31, 38), graphgridcolor());
    QCOMPARE(at(image, 839, 38), graphgridcolor());
}

void TestGraphBackground::frequencylines()
{
    const QImage image = paintbackground();
    // Along y 50 (between gain lines) every non-black pixel is a vertical line.
    QList<int> gridcols;
    QList<int> framecols;
    for (int x = 0; x < 860; ++x) {
        const QColor c = at(image, x, 50);
        if (c == graphgridcolor())
            gridcols << x;
        else if (c == graphframecolor())
            framecols << x;
    }
    // 30 grid lines: 10 Hz lies under the left frame edge, 100 Hz, 1 kHz and
    // 10 kHz under frame lines; 21.9 kHz at 830, ten pixels inside the edge.
    QCOMPARE(framecols, QList<int>({30, 269, 508, 748, 840}));
    QCOMPARE(gridcols.size(), 26);
    QVERIFY(gridcols.contains(102)); // 20 Hz
    QVERIFY(gridcols.contains(820)); // 20 kHz
    QVERIFY(gridcols.contains(830)); // 21.9 kHz
    QList<double> freqs = {20,   30,   40,   50,   60,   70,   80,    90,   200,
                           300,  400,  500,  600,  700,  800,  900,   2000, 3000,
                           4000, 5000, 6000, 7000, 8000, 9000, 20000, 21900};
    for (double f : freqs)
        QVERIFY2(gridcols.contains(30 + freqtocolumn(f)), qPrintable(QString::number(f)));
    // The lines run from y 13 to 238.
    QCOMPARE(at(image, 102, 12), QColor(Qt::black));
    QCOMPARE(at(image, 102, 237), graphgridcolor());
    QCOMPARE(at(image, 102, 239), QColor(Qt::black));
}

void TestGraphBackground::framecoversthegrid()
{
    const QImage image = paintbackground();
    QCOMPARE(at(image, 30, 13), graphframecolor());
    QCOMPARE(at(image, 840, 238), graphframecolor());
    QCOMPARE(at(image, 508, 63), graphframecolor()); // 1 kHz line over a gain line
    QCOMPARE(at(image, 102, 88), graphframecolor()); // 0 dB line over the 20 Hz line
    QCOMPARE(at(image, 102, 63), graphgridcolor());
}

void TestGraphBackground::linegroupsusethecurrentpen()
{
    QImage image(860, 260, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 1));
    drawgaingrid(painter);
    painter.setPen(QPen(Qt::green, 1));
    drawfreqgrid(painter);
    painter.setPen(QPen(Qt::blue, 1));
    drawgridframe(painter);
    QCOMPARE(painter.pen().color(), QColor(Qt::blue));
    painter.end();
    QCOMPARE(at(image, 400, 38), QColor(Qt::red));
    QCOMPARE(at(image, 102, 50), QColor(Qt::green));
    QCOMPARE(at(image, 830, 50), QColor(Qt::green));
    QCOMPARE(at(image, 269, 50), QColor(Qt::blue));
    QCOMPARE(at(image, 400, 88), QColor(Qt::blue));
    QCOMPARE(at(image, 400, 50).alpha(), 0);
}

MAVREL_TEST_MAIN(TestGraphBackground)
#include "tst_graphbackground.moc"
