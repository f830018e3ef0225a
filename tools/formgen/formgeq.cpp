// The graphic EQ page's form (src/forms/formgeq.ui). The page repeats one
// column of controls for each of 31 bands, so the form is written from the
// tables below rather than by hand.
//
// Every widget sits at fixed coordinates inside `widgetgeq`; no layout
// manager is used. Widgets are written in creation order, which fixes their
// stacking and the tab order: background, response display, left scale,
// faders, right scale, captions, bypass keys (with the left row caption
// after band 3), channel bar, bypass-all, set-0 keys, row captions, set-all
// key, lock overlay.
//
// The form is checked in and is what uic reads. After changing this file,
// write all three generated forms again with
//
//     cmake --build build --target forms
//
// and commit them; tst_forms fails while a checked-in form differs from
// what formgen writes.

#include "formwriter.h"

namespace
{

using formgen::Writer;

constexpr int kBands = 31;

// A dB scale label: name, text, y, width.
struct ScaleLabel {
    const char *name;
    const char *text;
    int y;
    int width;
};

// Both scales in creation order.
const ScaleLabel kLeftScale[] = {
    {"label_22", "-20", 470, 21}, {"label_24", "-30", 520, 21}, {"label_23", "-25", 495, 21},
    {"label_8", "+15", 295, 21},  {"label_9", "+10", 320, 21},  {"label_14", "-10", 420, 21},
    {"label_12", "+5", 345, 16},  {"label_10", "0dB", 370, 21}, {"label_13", "-5", 395, 16},
    {"label_15", "-15", 445, 21},
};
const ScaleLabel kRightScale[] = {
    {"label_11", "+15", 295, 21}, {"label_16", "+10", 320, 21},  {"label_17", "-5dB", 395, 31},
    {"label_18", "-10", 420, 21}, {"label_20", "+5dB", 345, 31}, {"label_25", "-25", 495, 21},
    {"label_26", "-20", 470, 21}, {"label_27", "-30", 520, 21},  {"label_21", "-15", 445, 21},
};

const char *const kCaptions[kBands] = {"20",  "25.2", "31.7", "40",   "50.4", "63.5", "80",   "101",
                                       "127", "160",  "202",  "254",  "320",  "403",  "508",  "640",
                                       "806", "1K",   "1K28", "1K6",  "2K",   "2K56", "3K2",  "4K",
                                       "5K1", "6K45", "8K1",  "10K2", "12K9", "16K2", "20K48"};

const char *const kButtonColour = "color: rgb(255, 255, 255);";
const char *const kGrey = "color: rgb(176, 176, 176);";
const char *const kWhite = "color: rgb(255,255,255);";

// Member k (1-based) of a family: the first has the bare stem.
QString member(const char *stem, int k)
{
    return k == 1 ? QLatin1String(stem) : QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(k);
}

int faderx(int k)
{
    return 35 + 27 * (k - 1);
}

// The two keys of a band; four bands stand one pixel further right.
int keyx(int k)
{
    const bool shifted = k == 11 || k == 13 || k == 16 || k == 21;
    return 38 + 27 * (k - 1) + (shifted ? 1 : 0);
}

int captionx(int k)
{
    switch (k) {
    case 2:
        return 60;
    case 6:
        return 172;
    case 9:
        return 250;
    case 23:
        return 630;
    default:
        return faderx(k);
    }
}

int captionwidth(int k)
{
    return k == 31 ? 40 : k >= 28 ? 28 : 27;
}

// A checkable flat push button with white bold Arial text; a channel button
// also repeats and excludes the others.
void button(Writer &w, const QString &name, int x, int y, int width, int height, int points,
            const QString &caption, bool channel = false)
{
    w.open("QPushButton", name);
    w.geometry(x, y, width, height);
    w.font("Arial", points, true);
    w.stylesheet(QLatin1String(kButtonColour));
    w.text(caption);
    w.boolean("checkable");
    if (channel) {
        w.boolean("autoRepeat");
        w.boolean("autoExclusive");
    }
    w.boolean("flat");
    w.close();
}

void label(Writer &w, const QString &name, int x, int y, int width, int height, const char *style,
           const QString &caption, bool centred = false)
{
    w.open("QLabel", name);
    w.geometry(x, y, width, height);
    w.stylesheet(QLatin1String(style));
    w.text(caption);
    if (centred)
        w.flags("alignment", "Qt::AlignCenter");
    w.close();
}

void scale(Writer &w, int x, const ScaleLabel &l)
{
    label(w, QLatin1String(l.name), x, l.y, l.width, 16, kGrey, QLatin1String(l.text));
}

} // namespace

QString formgen::formgeq()
{
    Writer w;
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.line(QStringLiteral("<ui version=\"4.0\">"));
    w.depth = 1;
    w.line(QStringLiteral("<class>FormGeq</class>"));
    w.open("QWidget", QStringLiteral("FormGeq"));
    w.enumeration("windowModality", "Qt::NonModal");
    w.geometry(0, 0, 1014, 700);
    w.size("maximumSize", 1014, 700);
    w.text(QStringLiteral("Form"), "windowTitle");

    w.open("QWidget", QStringLiteral("widgetgeq"));
    w.geometry(0, 0, 1014, 900);
    w.size("maximumSize", 1014, 900);

    w.plain("FormGeqDraw", QStringLiteral("widgetgeqdraw"), 25, 28, 860, 260);

    for (const ScaleLabel &l : kLeftScale)
        scale(w, 15, l);

    for (int k = 1; k <= kBands; ++k) {
        w.open("QSlider", member("slidergeqgain", k));
        w.geometry(faderx(k), 285, 27, 263);
        w.enumeration("focusPolicy", "Qt::WheelFocus");
        w.number("maximum", 270);
        w.enumeration("orientation", "Qt::Vertical");
        w.close();
    }

    for (const ScaleLabel &l : kRightScale)
        scale(w, 875, l);

    for (int k = 1; k <= kBands; ++k)
        label(w, QStringLiteral("label_%1").arg(27 + k), captionx(k), 545, captionwidth(k), 16,
              kGrey, QLatin1String(kCaptions[k - 1]), true);

    for (int k = 1; k <= kBands; ++k) {
        button(w, member("btngeqpass", k), keyx(k), 560, 20, 20, 12, "");
        if (k == 3)
            label(w, QStringLiteral("label_59"), 0, 560, 41, 16, kWhite, "Bypass");
    }
    label(w, QStringLiteral("label_60"), 870, 560, 41, 16, kWhite, "Bypass");

    w.open("QWidget", QStringLiteral("widgetgeqtop"));
    w.geometry(35, 3, 760, 28);
    static const char *const inputs[] = {"ina", "inb", "inc", "ind"};
    for (int i = 0; i < 4; ++i)
        button(w, QStringLiteral("btngeq") + QLatin1String(inputs[i]), 10 + 60 * i, 4, 50, 20, 12,
               QStringLiteral("IN-%1").arg(QLatin1Char(char('A' + i))), true);
    for (int n = 1; n <= 8; ++n)
        button(w, QStringLiteral("btngeqout%1").arg(n), 280 + 60 * (n - 1), 4, 50, 20, 11,
               QStringLiteral("OUT%1").arg(n), true);
    w.close();

    button(w, QStringLiteral("btneqbypassxx"), 800, 3, 79, 25, 12, "Bypass");

    for (int k = 1; k <= kBands; ++k)
        button(w, member("btngeqset0", k), keyx(k), 583, 20, 20, 12, "s");

    label(w, QStringLiteral("label_61"), 0, 585, 31, 16, kWhite, "Set 0");
    label(w, QStringLiteral("label_62"), 870, 585, 41, 16, kWhite, "Set 0");
    button(w, QStringLiteral("btngeqset0_32"), 872, 368, 40, 20, 12, "Set0");

    w.plain("QWidget", QStringLiteral("widgetgeqlockback"), 10, 30, 941, 700);

    w.close(); // widgetgeq
    w.close(); // FormGeq
    w.finish("FormGeqDraw", "views/geq/formgeqdraw.h");
    return w.document();
}
