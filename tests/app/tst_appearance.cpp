// What a new user sees first, on the program as it starts (style sheet
// applied): one font whatever the machine has installed, every menu title in
// the bar, captions that fit their widgets, the device buttons' colours, the
// port path in comshow elided in the middle, texts that stand out from what
// they are drawn on, a chosen radio button that shows, combo box lists that
// are readable and wide enough, Qt's file dialogs in Qt's own look, a program
// table that never scrolls sideways. The rendered main window, views,
// dialogs and the checked popups go to the build folder's test output.

#include "testmain.h"

#include "app/dialogabout.h"
#include "app/elidedlabel.h"
#include "app/fonts.h"
#include "app/formchtool.h"
#include "app/formtoolbutton.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "device/appstate.h"
#include "dialogs/userdialogs.h"
#include "programs/dialogcopy.h"
#include "programs/dialogdevicelock.h"
#include "programs/dialoginputstr.h"
#include "programs/dialoglink.h"
#include "programs/dialogstr.h"
#include "programs/formsetview.h"
#include "serial/dialogcom.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"
#include "views/geq/formgeq.h"
#include "views/geq/formgeqdraw.h"
#include "views/limiter/formlimit.h"
#include "views/peq/formeq.h"
#include "views/peq/formeqdraw.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace
{
// Pixels of `image` inside `area` within `tolerance` of `colour` in every
// channel.
int pixelsnear(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 12)
{
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++count;
        }
    }
    return count;
}

// The rectangle a widget's caption is drawn in.
QRect captionarea(QWidget *w)
{
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    auto *label = qobject_cast<QLabel *>(w);
    return label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
}

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them; 4.5 is their floor for text.
double luminance(const QColor &c)
{
    const auto channel = [](int value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` have: what the text there is drawn on.
QColor commonest(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb best = 0;
    int most = -1;
    for (const auto &[rgb, n] : counts) {
        if (n > most) {
            best = rgb;
            most = n;
        }
    }
    return QColor::fromRgb(best);
}

// Contrast between the commonest colour of `area` and the pixel that stands
// out most from it (the core of the glyphs drawn there).
double inkcontrast(const QImage &image, const QRect &area)
{
    const QColor ground = commonest(image, area);
    double best = 1.0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            best = std::max(best, contrast(image.pixelColor(x, y), ground));
    return best;
}

// Contrast of a widget's text with what it is drawn on: the widget (over its
// parent's background) is drawn with and without its text, and the pixels
// that the text changes are compared with the same pixels without it. 1 when
// the text changes nothing.
double textcontrast(QWidget *w, QImage *shot = nullptr)
{
    w->ensurePolished();
    const QVariant text = w->property("text");
    const QImage with = w->parentWidget()->grab(w->geometry()).toImage();
    w->setProperty("text", QString());
    const QImage without = w->parentWidget()->grab(w->geometry()).toImage();
    w->setProperty("text", text);
    if (shot)
        *shot = with;
    double best = 1.0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, contrast(with.pixelColor(x, y), without.pixelColor(x, y)));
    return best;
}

// Checks or clears a button, also the only checked one of an exclusive set.
void setcheck(QAbstractButton *button, bool checked)
{
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

QString family(const QString &requested)
{
    QFont font(requested);
    return QFontInfo(font).family();
}

// The family a requested one shows in: itself where it is installed, else
// the stand-in.
QString expectedfamily(const QString &requested)
{
    return QFontDatabase::families().contains(requested) ? requested : standinfamily();
}
} // namespace

class TestAppearance : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ProgramObjects> objects;
    std::unique_ptr<DialogInputStr> storedialog;
    std::unique_ptr<DialogStr> namedialog;
    std::unique_ptr<DialogLink> linkdialog;
    std::unique_ptr<DialogCopy> copydialog;
    std::unique_ptr<DialogDeviceLock> lockdialog;

    MainWindow &window() const { return objects->mainwindow(); }
    template <typename T> T *child(const QObject *parent, const char *name) const
    {
        return mavreltest::requirechild<T>(parent, name);
    }
    QString outfile(const char *name) const
    {
        return QDir(mavreltest::outputDir()).filePath(QLatin1String(name));
    }
    QString outfile(const QString &name) const
    {
        return QDir(mavreltest::outputDir()).filePath(name);
    }
    // The store dialog of "Save Program", shown over the main window.
    DialogInputStr *store()
    {
        if (!storedialog) {
            storedialog = std::make_unique<DialogInputStr>(&window());
            storedialog->show();
        }
        return storedialog.get();
    }

    // One of the program's own dialogs, made once on its opener and shown
    // without blocking the main window, which later tests use.
    template <typename Dialog> Dialog *opened(std::unique_ptr<Dialog> &dialog, QWidget *opener)
    {
        if (!dialog) {
            dialog = std::make_unique<Dialog>(opener);
            dialog->setWindowModality(Qt::NonModal);
            dialog->show();
        }
        return dialog.get();
    }
    // The name dialog of the tool bar's SAVE.
    DialogStr *names() { return opened(namedialog, window().formtoolbutton()); }
    // The link, copy and device-lock dialogs, opened from the Set Device view.
    DialogLink *links() { return opened(linkdialog, window().formsetview()); }
    DialogCopy *copies() { return opened(copydialog, window().formsetview()); }
    DialogDeviceLock *locks() { return opened(lockdialog, window().formsetview()); }

private slots:
    void initTestCase()
    {
        mavreltest::failOnWarnings();
        objects = std::make_unique<ProgramObjects>();
        objects->centre();
        objects->applystyle();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    void cleanupTestCase()
    {
        storedialog.reset();
        namedialog.reset();
        linkdialog.reset();
        copydialog.reset();
        lockdialog.reset();
        objects.reset();
    }
    void init() { mavreltest::failOnWarnings(); }

    void namedFamiliesResolveToTheStandIn_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::newRow("Arial") << QStringLiteral("Arial");
        QTest::newRow("SimSun") << QStringLiteral("宋体");
    }
    void namedFamiliesResolveToTheStandIn()
    {
        QFETCH(QString, requested);
        QVERIFY2(QFontDatabase::families().contains(standinfamily()),
                 "Liberation Sans is not installed (scripts/setup.sh installs it)");
        QCOMPARE(family(requested), expectedfamily(requested));
        // The default family, used by the widgets that name none, is Arial.
        QCOMPARE(QFontInfo(QApplication::font()).family(), expectedfamily(QStringLiteral("Arial")));
        QCOMPARE(
            QFontInfo(child<QPushButton>(window().formchtool(), "btnleftmvl")->font()).family(),
            expectedfamily(QStringLiteral("宋体")));
    }

    void menusShowInTheBar()
    {
        auto *bar = child<QMenuBar>(&window(), "menuBar");
        QVERIFY(bar->isVisible());
        QVERIFY(bar->height() <= 28);
        // Nothing folds into the extension button.
        auto *extension = child<QToolButton>(bar, "qt_menubar_ext_button");
        QVERIFY(!extension->isVisible());
        const QList<QAction *> menus = bar->actions();
        QCOMPARE(menus.size(), 5);
        const QImage shot = bar->grab().toImage();
        shot.save(outfile("appearance-menubar.png"));
        for (QAction *menu : menus) {
            const QRect area = bar->actionGeometry(menu);
            QVERIFY2(area.isValid() && bar->rect().contains(area),
                     qPrintable(QStringLiteral("\"%1\" at %2,%3 %4x%5 in a bar of %6x%7")
                                    .arg(menu->text())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(bar->width())
                                    .arg(bar->height())));
            // Titles are written in white on the bar's image.
            if (!menu->text().trimmed().isEmpty())
                QVERIFY2(pixelsnear(shot, area, Qt::white, 40) >= 10, qPrintable(menu->text()));
        }
    }

    void captionsFit_data()
    {
        // Where the caption lives, and the texts it shows at run time.
        using Find = std::function<QWidget *(TestAppearance *)>;
        QTest::addColumn<Find>("find");
        QTest::addColumn<QString>("text");
        const auto main = [](const char *name) {
            return Find(
                [name](TestAppearance *t) { return t->child<QWidget>(&t->window(), name); });
        };
        const auto about = [](const char *name) {
            return Find([name](TestAppearance *) {
                return mavreltest::requirechild<QWidget>(aboutdlg(), name);
            });
        };
        const auto com = [](const char *name) {
            return Find([name](TestAppearance *) {
                return mavreltest::requirechild<QWidget>(comdlg(), name);
            });
        };
        for (const char *text :
             {"DisConnect", "Disconnect", "Can't Open", "Load Data...", "Online...", "COM3:OK"})
            QTest::addRow("comshow %s", text) << main("comshow") << QString::fromLatin1(text);
        // The widest captions of each model; IDs are two hexadecimal digits.
        for (const char *text : {"MAVREL:01", "MAVREL:20", "TOSKEN:1f", "BRIMOL:0a"}) {
            QTest::addRow("device button %s", text)
                << main("btnleftmvl") << QString::fromLatin1(text);
            QTest::addRow("device button 13 %s", text)
                << main("btnleftmvl_11") << QString::fromLatin1(text);
        }
        QTest::newRow("about models") << about("label") << "Apply Model: MAVREL TOSKEN BRIMOL";
        QTest::newRow("about version") << about("label_5") << "Version:1.0";
        QTest::newRow("about maker") << about("label_logo") << "TARVELCOMBRIX";
        QTest::newRow("about build") << about("label_4") << "Build:2014-06-28";
        QTest::newRow("about revision") << about("label_7") << "rev: 130510001";
        // The gain view's scales, first and last strip.
        const char *gainscale[][2] = {
            {"label", "+12"},     {"label_2", "+6"},    {"label_90", "-6"},   {"label_4", "-12"},
            {"label_3", "-24"},   {"label_157", "-36"}, {"label_5", "-40"},   {"label_148", "+12"},
            {"label_144", "-40"}, {"label_6", "+20"},   {"label_7", "+10"},   {"label_8", "0"},
            {"label_9", "-10"},   {"label_11", "-40"},  {"label_149", "+20"}, {"label_154", "-40"}};
        for (const auto &row : gainscale) {
            QTest::addRow("gain scale %s %s", row[0], row[1])
                << Find([name = row[0]](TestAppearance *t) {
                       return t->child<QWidget>(t->window().formgain(), name);
                   })
                << QString::fromLatin1(row[1]);
        }
        const char *setview[][2] = {{"Type", "Device Type:"},
                                    {"label_id", "Device ID:"},
                                    {"status", "Connect Status:"},
                                    {"label_id_2", "Program Number:"},
                                    {"Currentdata", "Current Data:"},
                                    {"promam_name", "Program Name:"},
                                    {"lock", "Device Lock:"},
                                    {"copy", "Set Copy:"},
                                    {"link", "Set link:"},
                                    {"btnconnect", "No Device"},
                                    {"btnconnect", "   Connect"},
                                    {"btnconnect", "Disconnect"}};
        for (const auto &row : setview) {
            QTest::addRow("set view %s %s", row[0], row[1])
                << Find([name = row[0]](TestAppearance *t) {
                       return t->child<QWidget>(t->window().formsetview(), name);
                   })
                << QString::fromLatin1(row[1]);
        }
        // The PEQ page's crossover headings.
        const char *peqpage[][2] = {{"labelhp", "HIGH PASS"},
                                    {"labellp", "LOW PASS"},
                                    {"labeltype", "TYPE"},
                                    {"labelfreq", "FREQUENCY"}};
        for (const auto &row : peqpage) {
            QTest::addRow("PEQ page %s", row[1]) << Find([name = row[0]](TestAppearance *t) {
                return t->child<QWidget>(t->window().formeq(), name);
            }) << QString::fromLatin1(row[1]);
        }
        // The PEQ graph's frequency axis.
        const char *peqaxis[][2] = {{"label_16", "20HZ"},  {"label_20", "50HZ"},
                                    {"label_17", "100HZ"}, {"label_19", "200HZ"},
                                    {"label_25", "500HZ"}, {"label_21", "1kHZ"},
                                    {"label_18", "2kHZ"},  {"label_26", "5kHZ"},
                                    {"label_27", "10kHZ"}, {"label_28", "20kHZ"}};
        for (const auto &row : peqaxis) {
            QTest::addRow("PEQ axis %s", row[1]) << Find([name = row[0]](TestAppearance *t) {
                return t->child<QWidget>(t->child<FormEqDraw>(t->window().formeq(), "widgetdraw"),
                                         name);
            }) << QString::fromLatin1(row[1]);
        }
        // The graphic EQ graph's frequency axis (the view stays hidden, its
        // form is the program's).
        for (const auto &row : peqaxis) {
            QTest::addRow("GEQ axis %s", row[1]) << Find([name = row[0]](TestAppearance *t) {
                return t->child<QWidget>(
                    t->child<FormGeqDraw>(t->window().formgeq(), "widgetgeqdraw"), name);
            }) << QString::fromLatin1(row[1]);
        }
        // The store dialog of "Save Program".
        QTest::newRow("store new ID")
            << Find([](TestAppearance *t) { return t->child<QWidget>(t->store(), "label_19"); })
            << "New ID:";
        QTest::newRow("store new name")
            << Find([](TestAppearance *t) { return t->child<QWidget>(t->store(), "label_18"); })
            << "Program New Name:";
        // The name dialog of the tool bar's SAVE.
        QTest::newRow("name dialog new name")
            << Find([](TestAppearance *t) { return t->child<QWidget>(t->names(), "label_str"); })
            << "Program New Name:";
        QTest::newRow("com port") << com("label") << "Port:";
        QTest::newRow("com baud rate") << com("label_2") << "BaudRate:";
        QTest::newRow("com parity") << com("label_3") << "Parity:";
        QTest::newRow("com data bits") << com("label_4") << "DataBits:";
        QTest::newRow("com stop bits") << com("label_5") << "StopBits:";
        QTest::newRow("com MAVREL") << com("label_9") << "MAVREL";
        QTest::newRow("com TOSKEN") << com("label_10") << "TOSKEN";
        QTest::newRow("com BRIMOL") << com("label_11") << "BRIMOL";
        QTest::newRow("com find") << com("m_btn_open") << "Find com";
        QTest::newRow("com close") << com("m_btn_close") << "CloseCom";
        QTest::newRow("com exit") << com("pushButton_exit") << "EXIT";
    }
    void captionsFit()
    {
        using Find = std::function<QWidget *(TestAppearance *)>;
        QFETCH(Find, find);
        QFETCH(QString, text);
        QWidget *w = find(this);
        // Fonts and style come from the window the widget is shown in.
        w->ensurePolished();
        const int advance = w->fontMetrics().horizontalAdvance(text);
        const QRect area = captionarea(w);
        QVERIFY2(advance <= area.width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 px wide in %3 px of %4 (%5 %6 pt)")
                                .arg(text)
                                .arg(advance)
                                .arg(area.width())
                                .arg(w->objectName())
                                .arg(QFontInfo(w->font()).family())
                                .arg(w->font().pointSizeF())));
    }

    void deviceButtonColours()
    {
        // A device that answered on the line is shown in rgb(0,200,200), one
        // that did not in rgb(200,200,200); on the orange key of the checked
        // button and of the one under the mouse in rgb(0,80,80) and black.
        AppState *state = appstate();
        FormChTool *column = window().formchtool();
        state->btnused[0] = 1;
        state->btnonline[0] = 1;
        state->setbtncaption(0, QStringLiteral("MAVREL:01"));
        state->btnused[1] = 1;
        state->btnonline[1] = 0;
        state->setbtncaption(1, QStringLiteral("TOSKEN:03"));
        emit window().updateguibtns(34);
        QPushButton *online = column->button(0);
        QPushButton *offline = column->button(1);
        QVERIFY(online->isVisible() && offline->isVisible());
        const QColor cyan(0, 200, 200), grey(200, 200, 200), teal(0, 80, 80), black(0, 0, 0);
        struct Look {
            const char *name;
            bool checked, hovered;
        };
        for (const Look &look : {Look{"plain", false, false}, Look{"checked", true, false},
                                 Look{"hovered", false, true}}) {
            const bool orange = look.checked || look.hovered;
            for (QPushButton *button : {online, offline}) {
                const bool on = button == online;
                setcheck(button, look.checked);
                if (look.hovered)
                    QTest::mouseMove(button, button->rect().center());
                QCOMPARE(button->underMouse(), look.hovered);
                const QImage shot = button->grab().toImage();
                setcheck(button, false);
                shot.save(outfile(
                    QStringLiteral("appearance-devicebutton-%1-%2.png")
                        .arg(QLatin1String(on ? "online" : "offline"), QLatin1String(look.name))));
                // Text pixels in the caption colour of this look, none in the
                // light colours of the other looks.
                const QColor ink = orange ? (on ? teal : black) : (on ? cyan : grey);
                const QString where =
                    QStringLiteral("%1 %2").arg(on ? "online" : "offline", look.name);
                QVERIFY2(pixelsnear(shot, shot.rect(), ink, 6) >= 15, qPrintable(where));
                for (const QColor &other : {cyan, grey}) {
                    if (other != ink)
                        QVERIFY2(pixelsnear(shot, shot.rect(), other, 6) == 0, qPrintable(where));
                }
            }
            if (look.hovered)
                QTest::mouseMove(&window(), QPoint(window().width() - 2, window().height() - 2));
        }
    }

    void comshowElidesLongPortPaths()
    {
        auto *label = child<ElidedLabel>(&window(), "comshow");
        const QString path =
            QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A5028-if00");
        const QString shown = path + QStringLiteral(":OK");
        label->setText(shown);
        QCOMPARE(label->text(), shown); // the text itself is kept whole
        QVERIFY(label->iselided());
        const QString drawn = label->displayedtext();
        QVERIFY2(drawn.startsWith(QStringLiteral("/dev")) && drawn.endsWith(QStringLiteral(":OK")),
                 qPrintable(drawn));
        QVERIFY(label->fontMetrics().horizontalAdvance(drawn) <= label->contentsRect().width());
        label->grab().save(outfile("appearance-comshow-long.png"));

        // The whole text shows as tool tip while it is elided, and none
        // while it fits.
        const QPoint centre = label->rect().center();
        QHelpEvent help(QEvent::ToolTip, centre, label->mapToGlobal(centre));
        // The offscreen platform cannot raise the tip's window.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QApplication::sendEvent(label, &help);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), shown);
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        label->setText(QStringLiteral("DisConnect"));
        QVERIFY(!label->iselided());
        QCOMPARE(label->displayedtext(), QStringLiteral("DisConnect"));
        QApplication::sendEvent(label, &help);
        QVERIFY(!QToolTip::isVisible());
    }

    void gainFadersFitTheirSliders()
    {
        // The fader cap is drawn inside the slider: its image leaves clear
        // the columns that the slider cuts off.
        auto *slider = child<QSlider>(window().formgain(), "vlSliderGain");
        slider->ensurePolished();
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = Qt::Vertical;
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = option.sliderValue = slider->value();
        option.subControls = QStyle::SC_All;
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderHandle, slider);
        for (const char *name : {":/gain/skin/gain04.png", ":/gain/skin/gain-04.png"}) {
            const QImage cap{QString::fromLatin1(name)};
            QVERIFY(!cap.isNull());
            int right = -1;
            for (int x = 0; x < cap.width(); ++x) {
                for (int y = 0; y < cap.height(); ++y)
                    if (qAlpha(cap.pixel(x, y)) > 0)
                        right = x;
            }
            QVERIFY2(right >= handle.width() - 2 && right < handle.width(),
                     qPrintable(QStringLiteral("%1: last painted column %2, handle %3 wide")
                                    .arg(QLatin1String(name))
                                    .arg(right)
                                    .arg(handle.width())));
        }
        // The "0" of the zero key is a readable glyph, not a speck.
        const QImage key(QStringLiteral(":/gain/skin/Gain-06.png"));
        QRect ink;
        for (int y = 0; y < key.height(); ++y) {
            for (int x = 0; x < key.width(); ++x) {
                const QColor c = key.pixelColor(x, y);
                if (c.alpha() > 0 && c.lightness() > 150)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY2(ink.height() >= 11 && ink.width() >= 7,
                 qPrintable(QStringLiteral("glyph %1x%2").arg(ink.width()).arg(ink.height())));
    }

    // Texts drawn on the skin stand out from it (contrast 4.5:1 at least).
    void textsStandOut_data()
    {
        using Find = std::function<QWidget *(TestAppearance *)>;
        QTest::addColumn<Find>("find");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        // The limiter curve's scales.
        for (const char *name :
             {"label_8", "label_9", "label_12", "label_13", "label_14", "label_15", "label_16"}) {
            QTest::addRow("limiter scale %s", name) << Find([name](TestAppearance *t) {
                return t->child<QWidget>(t->window().formlimit(), name);
            }) << false << false;
        }
        // The band strip's band buttons, plain and checked (the active band).
        for (const char *name : {"btn1eqbtn", "btn1eqbtn_7"}) {
            for (bool checked : {false, true}) {
                QTest::addRow("band button %s%s", name, checked ? " checked" : "")
                    << Find([name](TestAppearance *t) {
                           return t->child<QWidget>(t->window().formeq(), name);
                       })
                    << checked << false;
            }
        }
        // The device buttons of a device that answered on the line and of
        // one that did not: plain, checked (the current device) and under
        // the mouse.
        for (int slot : {0, 12}) {
            for (bool online : {true, false}) {
                const Find find = [slot, online](TestAppearance *t) -> QWidget * {
                    AppState *state = appstate();
                    const auto i = static_cast<size_t>(slot);
                    state->btnused[i] = 1;
                    state->btnonline[i] = online ? 1 : 0;
                    state->setbtncaption(slot, QStringLiteral("MAVREL:1f"));
                    emit t->window().updateguibtns(FormChTool::kSelectNone);
                    return t->window().formchtool()->button(slot);
                };
                const char *kind = online ? "online" : "offline";
                QTest::addRow("device button %d %s", slot, kind) << find << false << false;
                QTest::addRow("device button %d %s checked", slot, kind) << find << true << false;
                QTest::addRow("device button %d %s hovered", slot, kind) << find << false << true;
            }
        }
    }
    void textsStandOut()
    {
        using Find = std::function<QWidget *(TestAppearance *)>;
        QFETCH(Find, find);
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        QWidget *w = find(this);
        auto *button = qobject_cast<QPushButton *>(w);
        const bool was = button && button->isChecked();
        if (button)
            setcheck(button, checked);
        if (hovered)
            QTest::mouseMove(w, w->rect().center());
        QVERIFY(w->underMouse() == hovered);
        QImage shot;
        const double ratio = textcontrast(w, &shot);
        if (hovered)
            QTest::mouseMove(&window(), QPoint(window().width() - 2, window().height() - 2));
        if (button)
            setcheck(button, was);
        shot.save(outfile(QStringLiteral("appearance-text-%1.png")
                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                              .replace(QLatin1Char(' '), QLatin1Char('-'))));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1:1").arg(ratio, 0, 'f', 2)));
    }

    // The chosen radio button of the link, copy and device-lock dialogs stands out: the
    // pixels that checking it changes contrast at least 3:1 with what they
    // were (the floor for marks that are not text).
    void choicesStandOut_data()
    {
        using Find = std::function<QRadioButton *(TestAppearance *)>;
        QTest::addColumn<Find>("find");
        const auto link = [](const char *name) {
            return Find(
                [name](TestAppearance *t) { return t->child<QRadioButton>(t->links(), name); });
        };
        const auto copy = [](const char *name) {
            return Find(
                [name](TestAppearance *t) { return t->child<QRadioButton>(t->copies(), name); });
        };
        QTest::newRow("link IN-A group 1") << link("rblinka1");
        QTest::newRow("link IN-D group 2") << link("rblinkd2");
        QTest::newRow("link OUT1 group 1") << link("rblinko11");
        QTest::newRow("link OUT8 group 5") << link("rblinko85");
        QTest::newRow("copy input source") << copy("rbcopya");
        QTest::newRow("copy input destination") << copy("rbcopyc1");
        QTest::newRow("copy output source") << copy("rbcopyout8");
        QTest::newRow("copy output destination") << copy("rbcopyout31");
        const auto lock = [](const char *name) {
            return Find(
                [name](TestAppearance *t) { return t->child<QRadioButton>(t->locks(), name); });
        };
        QTest::newRow("lock type change only") << lock("rbcopya");
        QTest::newRow("lock type everything") << lock("rbcopyd");
    }
    void choicesStandOut()
    {
        using Find = std::function<QRadioButton *(TestAppearance *)>;
        QFETCH(Find, find);
        QRadioButton *radio = find(this);
        QVERIFY(radio->isEnabled());
        radio->ensurePolished();
        const bool was = radio->isChecked();
        // Drawn in the dialog, over its panel.
        QWidget *dialog = radio->window();
        const QRect area(radio->mapTo(dialog, QPoint(0, 0)), radio->size());
        setcheck(radio, false);
        const QImage off = dialog->grab(area).toImage();
        setcheck(radio, true);
        const QImage on = dialog->grab(area).toImage();
        setcheck(radio, was);
        on.save(outfile(QStringLiteral("appearance-choice-%1.png")
                            .arg(QString::fromLatin1(QTest::currentDataTag()))
                            .replace(QLatin1Char(' '), QLatin1Char('-'))));
        QCOMPARE(on.size(), off.size());
        double best = 1.0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                if (on.pixel(x, y) != off.pixel(x, y))
                    best = std::max(best, contrast(on.pixelColor(x, y), off.pixelColor(x, y)));
        QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("contrast %1:1").arg(best, 0, 'f', 2)));
    }

    // Every combo box list of the program: each item readable on its
    // background, the chosen item visibly marked, no item cut.
    void comboListsReadable_data()
    {
        using Find = std::function<QComboBox *(TestAppearance *)>;
        QTest::addColumn<Find>("find");
        const auto in = [](std::function<QObject *(TestAppearance *)> parent, const char *name) {
            return Find(
                [parent, name](TestAppearance *t) { return t->child<QComboBox>(parent(t), name); });
        };
        const auto eq = [](TestAppearance *t) -> QObject * { return t->window().formeq(); };
        const auto limit = [](TestAppearance *t) -> QObject * { return t->window().formlimit(); };
        QTest::newRow("band type") << in(eq, "cbxHPFSlope");
        QTest::newRow("band type 7") << in(eq, "cbxHPFSlope_7");
        QTest::newRow("high-pass slope") << in(eq, "cbxHPFSlopelow");
        QTest::newRow("low-pass slope") << in(eq, "cbxHPFSlopehigh");
        QTest::newRow("delay unit") << in(
            [](TestAppearance *t) -> QObject * { return t->window().formdelay(); }, "comboBox_3");
        QTest::newRow("knee IN-A") << in(limit, "comboxlimit");
        QTest::newRow("knee OUT8") << in(limit, "comboxlimit12");
        QTest::newRow("store new ID")
            << in([](TestAppearance *t) -> QObject * { return t->store(); }, "cbxnewid");
        QTest::newRow("com baud rate")
            << in([](TestAppearance *) -> QObject * { return comdlg(); }, "baudRateComboBox");
        QTest::newRow("com parity")
            << in([](TestAppearance *) -> QObject * { return comdlg(); }, "parityComboBox");
    }
    void comboListsReadable()
    {
        using Find = std::function<QComboBox *(TestAppearance *)>;
        QFETCH(Find, find);
        QComboBox *combo = find(this);
        QVERIFY(combo->count() > 1);
        // The offscreen platform can neither raise the list nor give it the
        // keyboard.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        QTRY_VERIFY(view->isVisible());
        const QImage shot = view->viewport()->grab().toImage();
        shot.save(outfile(QStringLiteral("appearance-list-%1.png")
                              .arg(QString::fromLatin1(QTest::currentDataTag()))
                              .replace(QLatin1Char(' '), QLatin1Char('-'))));
        const int shown = view->viewport()->width();
        QColor chosen, other;
        QString faults;
        // Where the texts begin: the first column of ink in the items that
        // carry no check mark.
        int textleft = shown;
        for (int row = 0; row < combo->count(); ++row) {
            const QRect item = view->visualRect(combo->model()->index(row, 0));
            if (!item.intersects(shot.rect()))
                continue; // scrolled out of the list
            const double ratio = inkcontrast(shot, item);
            if (ratio < 4.5)
                faults +=
                    QStringLiteral(" \"%1\" %2:1;").arg(combo->itemText(row)).arg(ratio, 0, 'f', 2);
            const QColor ground = commonest(shot, item);
            (row == combo->currentIndex() ? chosen : other) = ground;
            if (row == combo->currentIndex())
                continue;
            for (int x = item.left(); x <= item.right() && x < textleft; ++x)
                for (int y = item.top(); y <= item.bottom(); ++y)
                    if (contrast(shot.pixelColor(x, y), ground) >= 3.0) {
                        textleft = x;
                        break;
                    }
        }
        // The widest text, from there, ends inside the list.
        int widest = 0;
        QString widesttext;
        for (int row = 0; row < combo->count(); ++row) {
            const int advance = view->fontMetrics().horizontalAdvance(combo->itemText(row));
            if (advance > widest) {
                widest = advance;
                widesttext = combo->itemText(row);
            }
        }
        combo->hidePopup();
        QTRY_VERIFY(!view->isVisible());
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("hard to read:") + faults));
        QVERIFY(chosen.isValid() && other.isValid());
        QVERIFY2(contrast(chosen, other) >= 3.0,
                 qPrintable(QStringLiteral("chosen item on %1, the others on %2")
                                .arg(chosen.name(), other.name())));
        QVERIFY2(textleft + widest <= shown,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 in a list %3 px wide")
                                .arg(widesttext)
                                .arg(textleft + widest)
                                .arg(shown)));
    }

    // The combo box rules name the program's windows, not every combo box:
    // each combo box of those windows still wears the skin (white text).
    void everyComboBoxWearsTheSkin()
    {
        QList<QComboBox *> combos = window().findChildren<QComboBox *>();
        combos << store()->findChildren<QComboBox *>();
        QVERIFY(combos.size() >= 29);
        for (QComboBox *combo : combos) {
            combo->ensurePolished();
            QVERIFY2(combo->palette().color(QPalette::Text) == QColor(Qt::white),
                     qPrintable(combo->objectName()));
        }
    }

    // The file dialogs the program opens look as Qt draws them without the
    // program's style: the same dialog made without a parent is the twin.
    void fileDialogsKeepQtLook()
    {
        const QString filter = QStringLiteral("Program File (*.KPA)");
        QStringList names, differ;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->grab().save(outfile("appearance-filedialog.png"));
            QFileDialog twin(nullptr, QString(), QDir::tempPath(), filter);
            twin.setOptions(dialog->options());
            twin.setAcceptMode(dialog->acceptMode());
            twin.setFileMode(dialog->fileMode());
            twin.resize(dialog->size());
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
            twin.show();
            for (const char *name : {"lookInCombo", "fileTypeCombo"}) {
                auto *mine = dialog->findChild<QComboBox *>(QLatin1String(name));
                auto *theirs = twin.findChild<QComboBox *>(QLatin1String(name));
                if (!mine || !theirs)
                    continue;
                names << QLatin1String(name);
                const QImage a = mine->grab().toImage(), b = theirs->grab().toImage();
                a.save(outfile(
                    QStringLiteral("appearance-filedialog-%1.png").arg(QLatin1String(name))));
                if (a != b)
                    differ << QLatin1String(name);
            }
            twin.hide();
            dialog->reject();
        });
        QtUserDialogs dialogs;
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
        QCOMPARE(
            dialogs.chooseOpenFile(window().formsetview(), QString(), QDir::tempPath(), filter),
            QString());
        QCOMPARE(names, (QStringList{"lookInCombo", "fileTypeCombo"}));
        QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("the program's style reaches ") +
                                              differ.join(QLatin1String(", "))));
    }

    // The user program table shows all its columns and never scrolls
    // sideways, also after a click on a name.
    void programTableNeverScrollsSideways()
    {
        appstate()->raisesetview();
        auto *tabs = child<QTabWidget>(window().formsetview(), "tabWidget");
        const int tab = tabs->currentIndex();
        tabs->setCurrentIndex(0);
        auto *table = child<QTableWidget>(window().formsetview(), "progwidget");
        QTRY_VERIFY(table->isVisible());
        const QRect name = table->visualRect(table->model()->index(4, 3));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, name.center());
        QCOMPARE(table->currentRow(), 4);
        window().formsetview()->grab().save(outfile("appearance-programtable.png"));
        const int sideways = table->horizontalScrollBar()->value();
        const bool bar = table->horizontalScrollBar()->isVisible();
        const int right = table->columnViewportPosition(3) + table->columnWidth(3);
        const int first = table->columnViewportPosition(0);
        tabs->setCurrentIndex(tab);
        child<QPushButton>(&window(), "pushButton")->click();
        QCOMPARE(sideways, 0);
        QVERIFY(!bar);
        QCOMPARE(first, 0);
        QVERIFY2(right <= table->viewport()->width(),
                 qPrintable(QStringLiteral("columns end at %1 in %2")
                                .arg(right)
                                .arg(table->viewport()->width())));
    }

    void renderedViews()
    {
        // The overview with its device buttons, the gain, PEQ and limiter
        // views, the store dialog, the about box.
        QVERIFY(window().grab().save(outfile("appearance-mainwindow.png")));
        child<QPushButton>(&window(), "pushButton_2")->click();
        QCOMPARE(child<QMdiArea>(&window(), "mdiArea")->activeSubWindow(),
                 appstate()->subwindows[ViewGain].data());
        QVERIFY(window().grab().save(outfile("appearance-gainview.png")));
        // The PEQ and limiter pages, where the axis and scale labels are.
        appstate()->raisepeqview();
        QVERIFY(window().grab().save(outfile("appearance-peqview.png")));
        appstate()->raiselimitview();
        QVERIFY(window().grab().save(outfile("appearance-limitview.png")));
        child<QPushButton>(&window(), "pushButton")->click();
        QVERIFY(store()->grab().save(outfile("appearance-storedialog.png")));
        // The hidden graphic EQ view's graph, the tool bar's name dialog, the
        // link and copy dialogs.
        QVERIFY(child<FormGeqDraw>(window().formgeq(), "widgetgeqdraw")
                    ->grab()
                    .save(outfile("appearance-geqgraph.png")));
        QVERIFY(names()->grab().save(outfile("appearance-namedialog.png")));
        QVERIFY(links()->grab().save(outfile("appearance-linkdialog.png")));
        QVERIFY(copies()->grab().save(outfile("appearance-copydialog.png")));
        QVERIFY(locks()->grab().save(outfile("appearance-lockdialog.png")));

        QDialog *about = aboutdlg();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QVERIFY(about->grab().save(outfile("appearance-about.png")));
        about->hide();
    }
};

MAVREL_TEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
