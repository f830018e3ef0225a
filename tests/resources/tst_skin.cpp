// The compiled-in skin: every image and the style sheet are in the resources,
// every image named by the style sheet or the sources exists, the style sheet
// applies without warnings, the generator paints the same bytes every time,
// and a few skinned widgets are rendered for people to look at.

#include "testmain.h"

#include <QDirIterator>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QSlider>
#include <QTemporaryDir>

namespace
{

// The skin's images, folder by folder, exactly as the program and the style
// sheet name them.
const char *const kImages[] = {
    // back/skin (28)
    "back/skin/001.png",
    "back/skin/001a.png",
    "back/skin/001b.png",
    "back/skin/001c.png",
    "back/skin/001d.png",
    "back/skin/alockchange.png",
    "back/skin/amainlock01.png",
    "back/skin/amainlock02.png",
    "back/skin/apeqlock01.png",
    "back/skin/apeqlock02.png",
    "back/skin/backall1.png",
    "back/skin/backmain.png",
    "back/skin/backstatus.png",
    "back/skin/black-01.png",
    "back/skin/black.png",
    "back/skin/black02.png",
    "back/skin/blacklock.png",
    "back/skin/delay10.png",
    "back/skin/VK.png",
    "back/skin/geqback.png",
    "back/skin/inback.png",
    "back/skin/inputback.png",
    "back/skin/limit-10.png",
    "back/skin/menubackground.png",
    "back/skin/outback.png",
    "back/skin/PEQ_black_02.png",
    "back/skin/PEQblack01.png",
    "back/skin/setting_01.png",
    // buttons/skin (82)
    "buttons/skin/abtn.png",
    "buttons/skin/abtn1.png",
    "buttons/skin/abtndown.png",
    "buttons/skin/abtndown1.png",
    "buttons/skin/abtnover.png",
    "buttons/skin/abtnover1.png",
    "buttons/skin/aonline.png",
    "buttons/skin/aoutline.png",
    "buttons/skin/close.png",
    "buttons/skin/close1.png",
    "buttons/skin/compress.png",
    "buttons/skin/compress01.png",
    "buttons/skin/delay.png",
    "buttons/skin/delay01.png",
    "buttons/skin/download.png",
    "buttons/skin/download1.png",
    "buttons/skin/download2.png",
    "buttons/skin/excel.png",
    "buttons/skin/excel1.png",
    "buttons/skin/excel2.png",
    "buttons/skin/excel3.png",
    "buttons/skin/fileopen.png",
    "buttons/skin/fileopen1.png",
    "buttons/skin/fileopen2.png",
    "buttons/skin/gain.png",
    "buttons/skin/gain01.png",
    "buttons/skin/help.png",
    "buttons/skin/help1.png",
    "buttons/skin/help2.png",
    "buttons/skin/ingeqon.png",
    "buttons/skin/ingeqon1.png",
    "buttons/skin/inputback-mute.png",
    "buttons/skin/inputbackmute.png",
    "buttons/skin/inputbackmute01.png",
    "buttons/skin/leftbutton.png",
    "buttons/skin/leftbutton1.png",
    "buttons/skin/lock.png",
    "buttons/skin/lock1.png",
    "buttons/skin/lock2.png",
    "buttons/skin/main.png",
    "buttons/skin/main1.png",
    "buttons/skin/maix.png",
    "buttons/skin/maix01.png",
    "buttons/skin/oncrcone.png",
    "buttons/skin/oncrcthree.png",
    "buttons/skin/oncrctwo.png",
    "buttons/skin/Open1.png",
    "buttons/skin/Open2.png",
    "buttons/skin/outback-A.png",
    "buttons/skin/outback-B.png",
    "buttons/skin/outback-c.png",
    "buttons/skin/outback-d.png",
    "buttons/skin/outbackA.png",
    "buttons/skin/outbackB.png",
    "buttons/skin/outbackC.png",
    "buttons/skin/outbackcompress.png",
    "buttons/skin/outbackcompress01.png",
    "buttons/skin/outbackD.png",
    "buttons/skin/outbackdelay.png",
    "buttons/skin/outbackdelay01.png",
    "buttons/skin/outbackgain.png",
    "buttons/skin/outbackgain01.png",
    "buttons/skin/outbackmute.png",
    "buttons/skin/outbackmute01.png",
    "buttons/skin/outbackPEQ.png",
    "buttons/skin/outbackPEQ01.png",
    "buttons/skin/PEQ.png",
    "buttons/skin/PEQ01.png",
    "buttons/skin/Save1.png",
    "buttons/skin/Save2.png",
    "buttons/skin/savefile.png",
    "buttons/skin/savefile1.png",
    "buttons/skin/savefile2.png",
    "buttons/skin/setting.png",
    "buttons/skin/setting0001a.png",
    "buttons/skin/setting001.png",
    "buttons/skin/setting01.png",
    "buttons/skin/setting02.png",
    "buttons/skin/setting1.png",
    "buttons/skin/setting2.png",
    "buttons/skin/unlock.png",
    "buttons/skin/unlock1.png",
    // delay/skin (30)
    "delay/skin/delay-05.png",
    "delay/skin/Delay-change.png",
    "delay/skin/delay.png",
    "delay/skin/delay02.png",
    "delay/skin/delay02a.png",
    "delay/skin/delay03.png",
    "delay/skin/delay04b.png",
    "delay/skin/delay04bb.png",
    "delay/skin/delay04c.png",
    "delay/skin/delay04cc.png",
    "delay/skin/delay05.png",
    "delay/skin/delay06.png",
    "delay/skin/delay07.png",
    "delay/skin/delay08.png",
    "delay/skin/delay09.png",
    "delay/skin/delay09a.png",
    "delay/skin/delay09aa.png",
    "delay/skin/delay09b.png",
    "delay/skin/delayback.png",
    "delay/skin/delaychun.png",
    "delay/skin/delaydelay.png",
    "delay/skin/delaydown.png",
    "delay/skin/delaydownok.png",
    "delay/skin/delayedit.png",
    "delay/skin/delayslider.png",
    "delay/skin/delaysliderbtn.png",
    "delay/skin/delayup.png",
    "delay/skin/delayupok.png",
    "delay/skin/Off1.png",
    "delay/skin/ON1.png",
    // eq/skin (50)
    "eq/skin/apeqscrollhand.png",
    "eq/skin/apeqscrollhand1.png",
    "eq/skin/apeqscroolback.png",
    "eq/skin/eq1btn.png",
    "eq/skin/eq1btndown.png",
    "eq/skin/eqbtns.png",
    "eq/skin/eqbypass1.png",
    "eq/skin/eqbypass1ok.png",
    "eq/skin/eqcombox.png",
    "eq/skin/eqcomboxbtn.png",
    "eq/skin/eqdelaylimit.png",
    "eq/skin/eqdrawback.png",
    "eq/skin/eqedit.png",
    "eq/skin/eqgain.png",
    "eq/skin/eqoutb.png",
    "eq/skin/eqset0.png",
    "eq/skin/eqset0ok.png",
    "eq/skin/eqslider.png",
    "eq/skin/eqsliderbtn.png",
    "eq/skin/gainbtnback.png",
    "eq/skin/gainbtnover.png",
    "eq/skin/gainbtnpress.png",
    "eq/skin/geqgainbtn.png",
    "eq/skin/geqgainbtnok.png",
    "eq/skin/PEQ--04.png",
    "eq/skin/PEQ02a1.png",
    "eq/skin/PEQ03b.png",
    "eq/skin/PEQ03c.png",
    "eq/skin/PEQ05.png",
    "eq/skin/PEQ06.png",
    "eq/skin/PEQ06a.png",
    "eq/skin/PEQ_01.png",
    "eq/skin/PEQ_01a.png",
    "eq/skin/PEQ_01aa.png",
    "eq/skin/PEQ_01b.png",
    "eq/skin/PEQ_01bb.png",
    "eq/skin/PEQ_02.png",
    "eq/skin/PEQ_02a.png",
    "eq/skin/PEQ_02a2.png",
    "eq/skin/PEQ_02aa.png",
    "eq/skin/PEQ_02b.png",
    "eq/skin/PEQ_02bb.png",
    "eq/skin/PEQ_02c.png",
    "eq/skin/PEQ_03.png",
    "eq/skin/PEQ_03a.png",
    "eq/skin/PEQ_07.png",
    "eq/skin/PEQ_07a.png",
    "eq/skin/PEQ_08.png",
    "eq/skin/PEQ_08a.png",
    "eq/skin/TYPEEQ001.png",
    // gain/skin (53)
    "gain/skin/gain-03.png",
    "gain/skin/gain-03a.png",
    "gain/skin/gain-03b.png",
    "gain/skin/gain-03c.png",
    "gain/skin/gain-04.png",
    "gain/skin/gain-05.png",
    "gain/skin/Gain-05a.png",
    "gain/skin/Gain-06.png",
    "gain/skin/Gain-06a.png",
    "gain/skin/gain-gai.png",
    "gain/skin/gain-INAa.png",
    "gain/skin/gain-INBa.png",
    "gain/skin/gain-INca.png",
    "gain/skin/gain-INDa.png",
    "gain/skin/gain-mute-a.png",
    "gain/skin/gain-mute.png",
    "gain/skin/gain-out1-a.png",
    "gain/skin/gain-out2-a.png",
    "gain/skin/gain-out3a.png",
    "gain/skin/gain-out4a.png",
    "gain/skin/gain-out5a.png",
    "gain/skin/gain-out6a.png",
    "gain/skin/gain-out7a.png",
    "gain/skin/gain-out8a.png",
    "gain/skin/gain02.png",
    "gain/skin/gain02a.png",
    "gain/skin/gain03.png",
    "gain/skin/gain03a.png",
    "gain/skin/gain04.png",
    "gain/skin/Gain05-a.png",
    "gain/skin/gain05.png",
    "gain/skin/gain06.png",
    "gain/skin/gain07.png",
    "gain/skin/gain_01.png",
    "gain/skin/gain_deng.png",
    "gain/skin/gainedit.png",
    "gain/skin/gainINA.png",
    "gain/skin/gainINB.png",
    "gain/skin/gainINc.png",
    "gain/skin/gainIND.png",
    "gain/skin/gainkuan.png",
    "gain/skin/gainlights.png",
    "gain/skin/gainlights1.png",
    "gain/skin/gainout1.png",
    "gain/skin/gainout2.png",
    "gain/skin/gainout3.png",
    "gain/skin/gainout4.png",
    "gain/skin/gainout5.png",
    "gain/skin/gainout6.png",
    "gain/skin/gainout7.png",
    "gain/skin/gainout8.png",
    "gain/skin/gainsliderbtnon.png",
    "gain/skin/gaintop.png",
    // geq/skin (14)
    "geq/skin/geqbtn.png",
    "geq/skin/geqbtnok.png",
    "geq/skin/geqbtnover.png",
    "geq/skin/geqbypass.png",
    "geq/skin/geqbypassok.png",
    "geq/skin/geqbypassover.png",
    "geq/skin/geqgainback.png",
    "geq/skin/geqgainbtn.png",
    "geq/skin/geqgainbtnok.png",
    "geq/skin/geqset0.png",
    "geq/skin/geqset0ok.png",
    "geq/skin/geqsetall.png",
    "geq/skin/geqsetallok.png",
    "geq/skin/geqtopbtn.png",
    // graph/skin (3)
    "graph/skin/GEQpoint.png",
    "graph/skin/HoverPoint_active.png",
    "graph/skin/HoverPoint_inactive.png",
    // Label/skin (16)
    "Label/skin/inputbackA.png",
    "Label/skin/inputbackB.png",
    "Label/skin/inputbackC.png",
    "Label/skin/inputbackD.png",
    "Label/skin/label003.png",
    "Label/skin/limit-LABEL.png",
    "Label/skin/outback1.png",
    "Label/skin/outback2.png",
    "Label/skin/outback3.png",
    "Label/skin/outback4.png",
    "Label/skin/outback5.png",
    "Label/skin/outback6.png",
    "Label/skin/outback7.png",
    "Label/skin/outback8.png",
    "Label/skin/PEQ--09.png",
    "Label/skin/PEQblack-limit01.png",
    // limit/skin (34)
    "limit/skin/compress-limit05.png",
    "limit/skin/compress_01.png",
    "limit/skin/compress_02.png",
    "limit/skin/compress_black 02.png",
    "limit/skin/delaydelaybig.png",
    "limit/skin/gainbtnback.png",
    "limit/skin/gainbtnover.png",
    "limit/skin/gainbtnpress.png",
    "limit/skin/geqbtn.png",
    "limit/skin/geqbtnok.png",
    "limit/skin/geqbtnover.png",
    "limit/skin/limit.png",
    "limit/skin/limit_a.png",
    "limit/skin/limit_b.png",
    "limit/skin/limitback.png",
    "limit/skin/limitback_EN.png",
    "limit/skin/limitoff.png",
    "limit/skin/limiton.png",
    "limit/skin/limitout14.png",
    "limit/skin/limitout1458.png",
    "limit/skin/limitout14ok.png",
    "limit/skin/limitout14over.png",
    "limit/skin/limitout58.png",
    "limit/skin/limitout58ok.png",
    "limit/skin/limitout58over.png",
    "limit/skin/limitPEQ02a1.png",
    "limit/skin/PEQ-LIMIT-02.png",
    "limit/skin/PEQ_limit02.png",
    "limit/skin/PEQ_limit02a.png",
    "limit/skin/PEQ_limit02a2.png",
    "limit/skin/PEQ_limit02aa.png",
    "limit/skin/PEQ_limit02b.png",
    "limit/skin/PEQ_limit02bb.png",
    "limit/skin/PEQ_limit02c.png",
    // setview/skin (12)
    "setview/skin/asetbtn.png",
    "setview/skin/asetbtn1.png",
    "setview/skin/asetbtn2.png",
    "setview/skin/asetedit.png",
    "setview/skin/asetedit1.png",
    "setview/skin/asetedit2.png",
    "setview/skin/setconnect.png",
    "setview/skin/setconnectdown.png",
    "setview/skin/setting0001a.png",
    "setview/skin/setting001.png",
    "setview/skin/setting002.png",
    "setview/skin/setting003.png",
};

// Reads the compiled-in sheet as Latin-1. An unopenable resource gives an empty string, which
// styleSheetUrlsExist and styleSheetAppliesWithoutWarnings reject with isEmpty.
QString styleSheetText()
{
    QFile f(QStringLiteral(":/style/style.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

// Resource paths named by url(...) in a text, without the leading ':'.
QStringList urls(const QString &text)
{
    // Captures what stands inside url(...), trimmed of blanks and stopping at the first blank or
    // ')'. url( :/a/b.png ) yields :/a/b.png, colon included, which the callers test for with
    // startsWith(":/"). The expression is static, so it is built once.
    static const QRegularExpression re(QStringLiteral("url\\(\\s*([^)\\s]*)\\s*\\)"));
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

QString sourceRoot()
{
    // Goes up two folders from this source's folder and into src, so the scan reads the source
    // tree named by __FILE__, not the build folder.
    return QFileInfo(QStringLiteral(__FILE__))
        .absoluteDir()
        .absoluteFilePath(QStringLiteral("../../src"));
}

// Manifest rows: path and size.
QMap<QString, QSize> manifestSizes()
{
    // Each kept line is path | WxH: "back/skin/VK.png | 37x37" becomes QSize(37, 37). A missing
    // cell reads as empty and a missing number as 0. A repeated path keeps its last size and
    // shrinks the map, which the 322 count in manifestListsExactlyTheseImages exposes.
    QMap<QString, QSize> sizes;
    QFile f(QStringLiteral(MAVREL_SKIN_MANIFEST));
    // An unreadable manifest gives an empty map here. The failure comes from the caller's size
    // check.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return sizes;
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    for (const QString &line : lines) {
        // Blank lines and lines starting with # carry no row.
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        const QStringList cells = line.split('|');
        const QStringList wh = cells.value(1).trimmed().split('x');
        sizes.insert(cells.value(0).trimmed(), QSize(wh.value(0).toInt(), wh.value(1).toInt()));
    }
    return sizes;
}

// Share of pixels of an image whose red clearly exceeds green, and the other
// way round.
QPair<double, double> redGreen(const QImage &image)
{
    // A pixel counts as red when its red exceeds its green by more than 60, as (200, 100, 0) does,
    // and as green the other way round. (120, 100, 0) counts as neither, so grey and mixed pixels
    // count for neither side.
    int red = 0, green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > c.green() + 60)
                ++red;
            if (c.green() > c.red() + 60)
                ++green;
        }
    // Dividing by the whole pixel count gives shares from 0 to 1, which the switch checks compare
    // with 0.2 and 0.05.
    const double n = image.width() * image.height();
    return {red / n, green / n};
}

} // namespace

class TestSkin : public QObject
{
    Q_OBJECT

private slots:
    // Any Qt warning during a test fails it, which styleSheetAppliesWithoutWarnings depends on.
    void init() { mavreltest::failOnWarnings(); }

    void everyImageIsInTheResources();
    void manifestListsExactlyTheseImages();
    void imageSizesFitTheirWidgets_data();
    void imageSizesFitTheirWidgets();
    void styleSheetIsCompressed();
    void styleSheetUrlsExist();
    void sourceUrlsExist();
    void styleSheetAppliesWithoutWarnings();
    void generatorIsDeterministic();
    void renderSkinnedWidgets();
};

void TestSkin::everyImageIsInTheResources()
{
    // 322 is the sum of the folder counts above: 28 + 82 + 30 + 50 + 53 + 14 + 3 + 16 + 34 + 12.
    QCOMPARE(int(std::size(kImages)), 322);
    QSet<QString> seen;
    for (const char *name : kImages) {
        const QString path = QStringLiteral(":/") + QLatin1String(name);
        // A repeated name would pass the load check twice, so duplicates are caught here.
        QVERIFY2(!seen.contains(path), qPrintable(path));
        seen.insert(path);
        QImage image(path);
        // QImage stays null when the resource is absent or does not decode.
        QVERIFY2(!image.isNull(), qPrintable(path + " is missing or not an image"));
    }
    // Exactly these images plus the style sheet, nothing else, in the skin's
    // folders.
    int files = 0;
    for (const char *folder : {"back", "buttons", "delay", "eq", "gain", "geq", "graph", "Label",
                               "limit", "setview", "style"}) {
        // Subdirectories are followed, so files under each folder's skin folder are reached.
        for (QDirIterator it(QStringLiteral(":/") + QLatin1String(folder), QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            // style.txt is the only file allowed that is not in the image list.
            QVERIFY2(seen.contains(path) || path == QLatin1String(":/style/style.txt"),
                     qPrintable(path));
            ++files;
        }
    }
    // 322 images plus style.txt. Since every file found was checked against the list, this count
    // shows the folders hold no extra files.
    QCOMPARE(files, 323);
    // The one name with a blank in it.
    QVERIFY(QFile::exists(QStringLiteral(":/limit/skin/compress_black 02.png")));
}

void TestSkin::manifestListsExactlyTheseImages()
{
    const QMap<QString, QSize> sizes = manifestSizes();
    // Exactly 322 distinct paths. Together with the containment loop, this makes the manifest and
    // kImages name the same set.
    QCOMPARE(sizes.size(), 322);
    for (const char *name : kImages)
        QVERIFY2(sizes.contains(QLatin1String(name)), name);
    // Every manifest row's size must equal the real size of the compiled image.
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const QImage image(QStringLiteral(":/") + it.key());
        QCOMPARE(image.size(), it.value());
    }
}

void TestSkin::imageSizesFitTheirWidgets_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Sizes the forms give for whoever draws the skin, and slider parts sized
    // by the style sheet.
    const struct {
        const char *path;
        int w, h;
    } rows[] = {
        {"back/skin/001d.png", 920, 587},
        {"back/skin/blacklock.png", 924, 608},
        {"back/skin/alockchange.png", 1014, 672},
        {"back/skin/inputback.png", 385, 78},
        {"back/skin/outback.png", 467, 70},
        {"back/skin/VK.png", 37, 37},
        {"buttons/skin/inputback-mute.png", 59, 34},
        {"buttons/skin/outbackgain.png", 59, 34},
        {"buttons/skin/outbackmute.png", 35, 34},
        {"buttons/skin/outback-A.png", 20, 27},
        {"buttons/skin/outbackD.png", 20, 27},
        {"buttons/skin/maix.png", 71, 43},
        {"buttons/skin/fileopen.png", 42, 37},
        {"limit/skin/limiton.png", 21, 22},
        {"Label/skin/inputbackA.png", 28, 28},
        {"Label/skin/outback8.png", 28, 28},
        {"delay/skin/delaychun.png", 355, 75},
        {"delay/skin/delay06.png", 132, 21},
        {"delay/skin/delay09b.png", 40, 35},
        {"delay/skin/delay04cc.png", 26, 61},
        {"delay/skin/delay04c.png", 26, 61},
        {"delay/skin/delay02.png", 61, 47},
        {"delay/skin/delay05.png", 288, 33},
        {"delay/skin/delay03.png", 18, 15},
        {"delay/skin/delay08.png", 227, 28},
        {"delay/skin/delay07.png", 36, 31},
        {"gain/skin/gain04.png", 34, 54},
        {"gain/skin/gain-04.png", 34, 54},
        {"gain/skin/Gain-05a.png", 30, 228},
        {"gain/skin/gain-gai.png", 76, 528},
        {"gain/skin/gain-05.png", 19, 85},
        {"gain/skin/gainINA.png", 57, 31},
        {"gain/skin/gain-mute.png", 41, 40},
        {"gain/skin/Gain-06.png", 20, 22},
        {"geq/skin/geqgainbtn.png", 23, 41},
        {"geq/skin/geqgainback.png", 28, 250},
        {"geq/skin/geqbypass.png", 20, 20},
        {"geq/skin/geqsetall.png", 40, 20},
        {"geq/skin/geqbtn.png", 50, 20},
        {"geq/skin/geqtopbtn.png", 760, 28},
        {"eq/skin/PEQ06.png", 131, 40},
        {"eq/skin/PEQ_02.png", 120, 59},
        {"eq/skin/PEQ_02c.png", 31, 17},
        {"eq/skin/PEQ_01.png", 143, 27},
        {"eq/skin/geqgainbtn.png", 23, 41},
        {"eq/skin/apeqscrollhand.png", 25, 25},
        {"limit/skin/PEQ_limit02.png", 120, 59},
        {"limit/skin/PEQ_limit02c.png", 25, 22},
        {"limit/skin/gainbtnback.png", 57, 29},
        {"limit/skin/limitout14.png", 95, 30},
        {"limit/skin/compress_01.png", 64, 27},
        {"Label/skin/limit-LABEL.png", 580, 35},
        {"Label/skin/PEQblack-limit01.png", 920, 41},
        {"graph/skin/GEQpoint.png", 12, 12},
        {"graph/skin/HoverPoint_active.png", 24, 24},
    };
    // The path doubles as the row name, so a failure names the image.
    for (const auto &row : rows)
        QTest::newRow(row.path) << QString::fromLatin1(row.path) << QSize(row.w, row.h);
}

void TestSkin::imageSizesFitTheirWidgets()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Compares with the decoded image's real size. A missing resource gives a null image, which
    // fails as 0 by 0.
    QCOMPARE(QImage(QStringLiteral(":/") + path).size(), size);
}

void TestSkin::styleSheetIsCompressed()
{
    QResource style(QStringLiteral(":/style/style.txt"));
    QVERIFY(style.isValid());
    // The sheet is stored zlib-compressed. uncompressedData unpacks it so it can be compared byte
    // for byte with the sheet on disk.
    QCOMPARE(style.compressionAlgorithm(), QResource::Compression::ZlibCompression);
    QFile source(QStringLiteral(MAVREL_SKIN_STYLE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(style.uncompressedData(), source.readAll());
}

void TestSkin::styleSheetUrlsExist()
{
    const QString text = styleSheetText();
    QVERIFY(!text.isEmpty());
    const QStringList found = urls(text);
    // More than 200 urls, so a sheet that lost most of its rules, or a pattern that stopped
    // matching, fails here.
    QVERIFY(found.size() > 200);
    for (const QString &url : found) {
        // Each url must carry the resource prefix before its existence is checked.
        QVERIFY2(url.startsWith(QLatin1String(":/")), qPrintable(url));
        QVERIFY2(QFile::exists(url), qPrintable(url + " is not in the resources"));
    }
}

void TestSkin::sourceUrlsExist()
{
    // Every resource path that a form or a source names: url(:/...) in style
    // sheets and ":/..." string literals. The window-icon path
    // "/gain/skin/crcone1.png" is a file path, not a resource, and is not
    // matched here.
    static const QRegularExpression literal(QStringLiteral("\"(:/[^\"]+)\""));
    // The root must hold resources/style.txt, so a wrong root fails here instead of scanning
    // nothing.
    const QDir root(sourceRoot());
    QVERIFY2(root.exists(QStringLiteral("resources/style.txt")), qPrintable(root.path()));
    int checked = 0;
    // Sources, headers and forms, in every folder under src.
    for (QDirIterator it(root.path(), {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Both url(...) paths and quoted literals are gathered. A path found by both is checked
        // twice, which only raises the count.
        QStringList paths = urls(text);
        for (auto m = literal.globalMatch(text); m.hasNext();)
            paths << m.next().captured(1);
        for (const QString &path : paths) {
            // urls() also returns paths without the resource prefix. Those are skipped here.
            if (!path.startsWith(QLatin1String(":/")))
                continue;
            QVERIFY2(QFile::exists(path), qPrintable(f.fileName() + ": " + path));
            ++checked;
        }
    }
    QVERIFY(checked > 0); // at least the about box names its images
}

void TestSkin::styleSheetAppliesWithoutWarnings()
{
    // A window with widgets of the classes the rules name, each state
    // polished and painted once: a parse error or a bad property would warn.
    QMainWindow window;
    auto *central = new QWidget;
    window.setCentralWidget(central);
    // The buttons are checkable, so rules for the checked state have a widget to apply to.
    for (const char *name : {"btnOpen", "pushButton_ok", "btnoutA", "delayswitch1", "btngainm"}) {
        auto *b = new QPushButton(central);
        b->setObjectName(QLatin1String(name));
        b->setCheckable(true);
    }
    for (const char *name : {"vlSliderGain", "sldrdelaymi", "slidergeqgain", "sldreqfreq"}) {
        auto *s = new QSlider(central);
        s->setObjectName(QLatin1String(name));
    }
    const QString text = styleSheetText();
    QVERIFY(!text.isEmpty());
    // Set on the window, so the rules reach every child widget.
    window.setStyleSheet(text);
    window.resize(400, 300);
    // grab polishes and paints the window. That is when a bad rule or property would warn, and
    // failOnWarnings turns the warning into a failure.
    const QImage shot = window.grab().toImage();
    QVERIFY(!shot.isNull());
    // Rules are balanced and none is empty.
    QCOMPARE(text.count('{'), text.count('}'));
    // Braces with only whitespace between them, that is, a rule with no declarations.
    static const QRegularExpression empty(QStringLiteral("\\{\\s*\\}"));
    QVERIFY(!text.contains(empty));
}

void TestSkin::generatorIsDeterministic()
{
    // Two separate folders, so each run starts empty and neither run can reuse the other's output.
    QTemporaryDir a, b;
    QVERIFY(a.isValid() && b.isValid());
    for (const QString &dir : {a.path(), b.path()}) {
        QProcess gen;
        // The generator gets the manifest, the output folder and the style sheet, in that order.
        gen.start(QStringLiteral(MAVREL_SKINGEN_PATH),
                  {QStringLiteral(MAVREL_SKIN_MANIFEST), dir, QStringLiteral(MAVREL_SKIN_STYLE)});
        // Two minutes. waitForFinished returns false on timeout, which fails the test.
        QVERIFY(gen.waitForFinished(120000));
        // A crash or a non-zero exit fails with the generator's error output as the message.
        QVERIFY2(gen.exitStatus() == QProcess::NormalExit && gen.exitCode() == 0,
                 gen.readAllStandardError().constData());
    }
    int files = 0;
    // Walks the first run's files only. Each must exist in the second run with equal bytes.
    for (QDirIterator it(a.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString rel = QDir(a.path()).relativeFilePath(path);
        QFile fa(path), fb(QDir(b.path()).filePath(rel));
        QVERIFY(fa.open(QIODevice::ReadOnly));
        QVERIFY2(fb.open(QIODevice::ReadOnly), qPrintable(rel));
        const QByteArray bytes = fa.readAll();
        QVERIFY2(bytes == fb.readAll(), qPrintable(rel + " differs between two runs"));
        // The compiled-in image is what the generator paints.
        if (rel.endsWith(QLatin1String(".png"))) {
            QFile compiled(QStringLiteral(":/") + rel);
            QVERIFY(compiled.open(QIODevice::ReadOnly));
            QVERIFY2(compiled.readAll() == bytes, qPrintable(rel));
        }
        ++files;
    }
    QCOMPARE(files, 323); // 322 images and the resource list
}

void TestSkin::renderSkinnedWidgets()
{
    QWidget page;
    // The sheet set on the page reaches every child added below.
    page.setStyleSheet(styleSheetText());
    page.resize(300, 300);
    page.show();
    // Shown and exposed so that mouse moves produce real hover state for the checks below.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QString out = mavreltest::outputDir();

    // A dialog button in each state: normal, hover and pressed look different;
    // checked shares the pressed image.
    auto *button = new QPushButton(QStringLiteral("OK"), &page);
    button->setObjectName(QStringLiteral("pushButton_ok"));
    button->setGeometry(0, 0, 75, 30);
    button->setCheckable(true);
    button->show();
    QMap<QString, QImage> states;
    // Each shot is saved for people to look at and kept for the comparisons below.
    const auto shoot = [&](const QString &state) {
        const QImage image = button->grab().toImage();
        image.save(out + QStringLiteral("/skin-button-%1.png").arg(state));
        states.insert(state, image);
    };
    shoot(QStringLiteral("normal"));
    // Moving first to the page's far corner, outside the 75 by 30 button, makes the next move an
    // entry into the button.
    QTest::mouseMove(&page, QPoint(290, 290));
    QTest::mouseMove(button, QPoint(10, 10));
    // QTRY_VERIFY retries while it processes events, since hover changes arrive through the event
    // loop.
    QTRY_VERIFY(button->underMouse());
    shoot(QStringLiteral("hover"));
    QTest::mouseMove(&page, QPoint(290, 290));
    QTRY_VERIFY(!button->underMouse());
    // setDown gives the pressed look without a click, which on a checkable button would also
    // toggle checked.
    button->setDown(true);
    shoot(QStringLiteral("pressed"));
    button->setDown(false);
    // Down is released first, so the checked shot shows only the checked state.
    button->setChecked(true);
    shoot(QStringLiteral("checked"));
    QCOMPARE(states.size(), 4);
    // Checked and pressed must match pixel for pixel. Normal, hover and pressed must all differ
    // from one another.
    QCOMPARE(states["checked"], states["pressed"]);
    const QStringList names = {"normal", "hover", "pressed"};
    // Three states give three pairs to compare.
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            QVERIFY2(states[names[i]] != states[names[j]],
                     qPrintable(names[i] + " looks like " + names[j]));

    // Sliders: the gain fader and a horizontal delay slider.
    auto *gain = new QSlider(Qt::Vertical, &page);
    gain->setObjectName(QStringLiteral("vlSliderGain"));
    // Geometry, range and value only shape the saved picture. No check reads it.
    gain->setGeometry(0, 40, 30, 236);
    gain->setRange(0, 520);
    gain->setValue(400);
    gain->show();
    gain->grab().save(out + QStringLiteral("/skin-slider-gain.png"));
    auto *delay = new QSlider(Qt::Horizontal, &page);
    delay->setObjectName(QStringLiteral("sldrdelaymi"));
    delay->setGeometry(40, 40, 227, 28);
    delay->setRange(0, 47619);
    delay->setValue(12000);
    delay->show();
    delay->grab().save(out + QStringLiteral("/skin-slider-delay.png"));

    // The delay switch reads ON in green unchecked and OFF in red checked.
    auto *sw = new QPushButton(&page);
    sw->setObjectName(QStringLiteral("delayswitch1"));
    sw->setCheckable(true);
    sw->setFlat(true);
    // 26 by 61, the same size the table above gives delay04c.png and delay04cc.png.
    sw->setGeometry(40, 80, 26, 61);
    sw->show();
    // Unchecked first, then checked, from the same widget.
    const QImage on = sw->grab().toImage();
    on.save(out + QStringLiteral("/skin-delayswitch-on.png"));
    sw->setChecked(true);
    const QImage off = sw->grab().toImage();
    off.save(out + QStringLiteral("/skin-delayswitch-off.png"));
    const auto onColours = redGreen(on);
    const auto offColours = redGreen(off);
    // The unchecked switch needs more than 20% green pixels and under 5% red. The checked switch
    // needs the reverse.
    QVERIFY2(onColours.second > 0.2 && onColours.first < 0.05, "unchecked switch is not green");
    QVERIFY2(offColours.first > 0.2 && offColours.second < 0.05, "checked switch is not red");

    // A picture of the whole page with every widget above, for a person to look at. Nothing is
    // compared.
    page.grab().save(out + QStringLiteral("/skin-page.png"));
}

MAVREL_TEST_MAIN(TestSkin)
#include "tst_skin.moc"
