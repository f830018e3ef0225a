// The logo reduction: small pictures drawn pixel by pixel, and the bitmap
// bytes worked out by hand from the layout (byte 132 * page + x, bit k is row
// 8 * page + k, a set bit is dark). The preview shows the same 132 x 32
// pixels that the bitmap is made of.
#include "appfixture.h"
#include "testmain.h"

#include "programs/logobitmap.h"

#include <QImage>

#include <utility>
#include <vector>

namespace
{

using Pixels = std::vector<std::pair<QPoint, QRgb>>;

QImage picture(int width, int height, QRgb fill, const Pixels &pixels = {})
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    for (const auto &[at, colour] : pixels)
        image.setPixel(at, colour);
    return image;
}

// n copies of one byte given in hex.
QByteArray run(const char *hexbyte, int n)
{
    return QByteArray::fromHex(hexbyte).repeated(n);
}

// 528 zero bytes with the given bytes set.
QByteArray zeroesWith(const std::vector<std::pair<int, const char *>> &bytes)
{
    QByteArray bitmap = run("00", 528);
    for (const auto &[index, hexbyte] : bytes)
        bitmap[index] = QByteArray::fromHex(hexbyte).at(0);
    return bitmap;
}

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);

} // namespace

class TestLogoBitmap : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void reduces_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QByteArray>("bitmap");

        QTest::newRow("white 132 x 32") << picture(132, 32, white) << run("00", 528);
        QTest::newRow("black 132 x 32") << picture(132, 32, black) << run("ff", 528);
        QTest::newRow("white 200 x 50: top-left corner only")
            << picture(200, 50, white) << run("00", 528);
        QTest::newRow("no picture: all dark") << QImage() << run("ff", 528);

        // Columns 100..131 and rows 20..31 lie outside: rows 20..23 are bits
        // 4..7 of page 2, rows 24..31 all of page 3.
        QTest::newRow("white 100 x 20")
            << picture(100, 20, white)
            << run("00", 100) + run("ff", 32) + run("00", 100) + run("ff", 32) + run("f0", 100) +
                   run("ff", 32) + run("ff", 132);
        QTest::newRow("white 1 x 1")
            << picture(1, 1, white) << QByteArray::fromHex("fe") + run("ff", 527);

        // Column 5, row 9: page 1, byte 132 + 5, bit 1.
        QTest::newRow("black pixel at 5, 9")
            << picture(132, 32, white, {{{5, 9}, black}}) << zeroesWith({{137, "02"}});
        // The four corners: bytes 0 and 131 (row 0, bit 0), 396 and 527 (row 31, bit 7).
        QTest::newRow("black corners")
            << picture(132, 32, white,
                       {{{0, 0}, black}, {{131, 0}, black}, {{0, 31}, black}, {{131, 31}, black}})
            << zeroesWith({{0, "01"}, {131, "01"}, {396, "80"}, {527, "80"}});
        // Row 12 (page 1, bit 4) and row 23 (page 2, bit 7) of one column.
        QTest::newRow("two rows of column 40")
            << picture(132, 32, white, {{{40, 12}, black}, {{40, 23}, black}})
            << zeroesWith({{172, "10"}, {304, "80"}});
        // Beyond 132 x 32 black pixels change nothing; 131, 31 is the last one read.
        QTest::newRow("larger picture, black pixels beyond the corner")
            << picture(
                   140, 40, white,
                   {{{131, 31}, black}, {{132, 31}, black}, {{131, 32}, black}, {{0, 35}, black}})
            << zeroesWith({{527, "80"}});

        // Grey = (11 r + 16 g + 5 b) / 32 in integers; dark below 253. Row 0, bit 0.
        //   x 0: 252, 252, 252 -> 8064 / 32 = 252        dark
        //   x 1: 253, 253, 253 -> 8096 / 32 = 253        light
        //   x 2: 255, 250, 255 -> 8080 / 32 = 252 (.5)   dark (plain mean 253.3 would be light)
        //   x 3: 250, 255, 255 -> 8105 / 32 = 253 (.3)   light
        //   x 4: 255, 255, 240 -> 8085 / 32 = 252 (.7)   dark
        //   x 5: 255, 255, 245 -> 8110 / 32 = 253 (.4)   light
        //   x 6: 255, 254, 255 -> 8144 / 32 = 254 (.5)   light
        QTest::newRow("grey threshold and weights")
            << picture(132, 32, white,
                       {{{0, 0}, qRgb(252, 252, 252)},
                        {{1, 0}, qRgb(253, 253, 253)},
                        {{2, 0}, qRgb(255, 250, 255)},
                        {{3, 0}, qRgb(250, 255, 255)},
                        {{4, 0}, qRgb(255, 255, 240)},
                        {{5, 0}, qRgb(255, 255, 245)},
                        {{6, 0}, qRgb(255, 254, 255)}})
            << zeroesWith({{0, "01"}, {2, "01"}, {4, "01"}});

        // Other pixel formats give the same colours.
        QImage grey(132, 32, QImage::Format_Grayscale8);
        grey.fill(QColor(253, 253, 253));
        grey.setPixel(7, 30, qRgb(252, 252, 252)); // page 3, bit 6
        QTest::newRow("grey-scale picture") << grey << zeroesWith({{403, "40"}});
        QImage mono(132, 32, QImage::Format_Mono);
        mono.setColorTable({black, white});
        mono.fill(1);
        mono.setPixel(10, 20, 0); // page 2, bit 4
        QTest::newRow("one-bit picture") << mono << zeroesWith({{274, "10"}});
    }

    void reduces()
    {
        QFETCH(QImage, image);
        QFETCH(QByteArray, bitmap);
        const QByteArray got = logobitmap::frompicture(image);
        QCOMPARE(got.size(), 528);
        QCOMPARE(mavreltest::hex(got), mavreltest::hex(bitmap));
    }

    void slices_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("bytes");
        // Bitmap byte i holds i & 0xff.
        QTest::newRow("slice 0") << 0
                                 << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f"
                                                        "101112131415161718191a1b1c1d1e1f"
                                                        "202122232425262728292a2b2c2d2e2f");
        QTest::newRow("slice 5") << 5
                                 << QByteArray::fromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"
                                                        "000102030405060708090a0b0c0d0e0f"
                                                        "101112131415161718191a1b1c1d1e1f");
        QTest::newRow("slice 10") << 10
                                  << QByteArray::fromHex("e0e1e2e3e4e5e6e7e8e9eaebecedeeef"
                                                         "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff"
                                                         "000102030405060708090a0b0c0d0e0f");
        QTest::newRow("slice -1") << -1 << QByteArray();
        QTest::newRow("slice 11") << 11 << QByteArray();
    }

    void slices()
    {
        QFETCH(int, index);
        QFETCH(QByteArray, bytes);
        QByteArray bitmap(528, '\0');
        for (int i = 0; i < bitmap.size(); ++i)
            bitmap[i] = char(i & 0xff);
        QCOMPARE(mavreltest::hex(logobitmap::slice(bitmap, index)), mavreltest::hex(bytes));
    }

    void slicesCoverTheBitmap()
    {
        const QByteArray bitmap =
            logobitmap::frompicture(picture(60, 17, white, {{{3, 4}, black}, {{59, 16}, black}}));
        QByteArray joined;
        for (int i = 0; i < 11; ++i) {
            const QByteArray part = logobitmap::slice(bitmap, i);
            QCOMPARE(part.size(), 48);
            joined += part;
        }
        QCOMPARE(joined, bitmap);
        // A bitmap of another size gives no slices.
        QVERIFY(logobitmap::slice(bitmap.left(527), 0).isEmpty());
        QVERIFY(logobitmap::slice(bitmap + '\0', 10).isEmpty());
    }

    // The preview is the top-left 132 x 32 pixels in their own colours,
    // black where the picture has none: picture pixels given as
    // (x, y) -> colour, and the preview's pixels expected there.
    void preview_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<Pixels>("expected");
        const QRgb red = qRgb(200, 10, 10), blue = qRgb(10, 10, 200), green = qRgb(0, 180, 0);
        // Taller and wider than the logo: rows 32 on and columns 132 on are
        // not sent and not shown; row 0 stays at the top.
        QTest::newRow("140 x 50")
            << picture(140, 50, white,
                       {{{0, 0}, red}, {{131, 31}, blue}, {{5, 32}, black}, {{132, 3}, black}})
            << Pixels{{{0, 0}, red},     {{131, 31}, blue}, {{5, 31}, white},
                      {{131, 3}, white}, {{1, 0}, white},   {{0, 1}, white}};
        // Smaller: the missing pixels are dark, as in the bitmap.
        QTest::newRow("100 x 20") << picture(100, 20, white, {{{99, 19}, green}})
                                  << Pixels{{{99, 19}, green},
                                            {{100, 0}, black},
                                            {{0, 20}, black},
                                            {{131, 31}, black},
                                            {{0, 0}, white}};
        QImage clear(10, 10, QImage::Format_ARGB32);
        clear.fill(qRgba(250, 250, 250, 0));
        QTest::newRow("transparent pixels keep their colour")
            << clear << Pixels{{{0, 0}, qRgb(250, 250, 250)}, {{10, 0}, black}};
        QTest::newRow("no picture") << QImage() << Pixels{{{0, 0}, black}, {{131, 31}, black}};
    }

    void preview()
    {
        QFETCH(QImage, image);
        QFETCH(Pixels, expected);
        const QImage shown = logobitmap::preview(image);
        QCOMPARE(shown.size(), QSize(132, 32));
        for (const auto &[at, colour] : expected)
            QCOMPARE(QColor(shown.pixel(at)).name(), QColor(colour).name());
    }
};

MAVREL_TEST_MAIN(TestLogoBitmap)
#include "tst_logobitmap.moc"
