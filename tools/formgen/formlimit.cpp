// The limiter page's form (src/forms/formlimit.ui). The page repeats one row
// of controls for each of twelve channels, so the form is written from the
// tables below rather than by hand.
//
// Every widget sits at fixed coordinates inside `widgetlimit`; no layout
// manager is used. Widgets are written in creation order, which is also
// their stacking order: the curve, the scale labels, the twelve rows, the
// page buttons, the select buttons with their knee selectors, the two lock
// overlays, the title strip and the separator.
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

constexpr int kChannels = 12;

// stem + first .. stem + last.
QStringList run(const char *stem, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QLatin1String(stem) + QString::number(n);
    return out;
}

// stem_first .. stem_last.
QStringList underscored(const char *stem, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(n);
    return out;
}

QStringList bare(const char *name)
{
    return {QLatin1String(name)};
}

// The controls of one value, by channel index 0..11 (IN-A..IN-D, OUT1..OUT8).
struct Controls {
    QStringList slider;
    QStringList edit;
    QStringList down;
    QStringList up;
};

Controls attack()
{
    return {bare("sldrlimitina") + run("sldrlimitina", 1, 3) + bare("sldrlimita") +
                run("sldrlimita", 1, 7),
            underscored("Editdelayinmi", 5, 8) + underscored("Editdelayoutmi", 5, 12),
            underscored("btndelayinmidown", 5, 8) + underscored("btndelaymioutdown", 5, 12),
            underscored("btndelayinmiup", 5, 8) + underscored("btndelaymioutup", 5, 12)};
}

Controls release()
{
    return {bare("sldrlimitinb") + run("sldrlimitinb", 1, 3) + bare("sldrlimitb") +
                run("sldrlimitb", 1, 7),
            underscored("Editdelayinme", 5, 8) + underscored("Editdelayme", 5, 12),
            underscored("btndelayinmedown", 5, 8) + underscored("btndelaymedown", 5, 12),
            underscored("btndelayinmeup", 5, 8) + underscored("btndelaymeup", 5, 12)};
}

Controls ratio()
{
    return {bare("sldrlimitinc") + run("sldrlimitinc", 1, 3) + bare("sldrlimitc") +
                run("sldrlimitc", 1, 7),
            underscored("Editdelayinfe", 5, 8) + underscored("Editdelayfe", 5, 12),
            underscored("btndelayinfedown", 5, 8) + underscored("btndelayfedown", 5, 12),
            underscored("btndelayinfeup", 5, 8) + underscored("btndelayfeup", 5, 12)};
}

Controls threshold()
{
    return {bare("sldrlimitind") + underscored("sldrlimitind", 2, 4) + bare("sldrlimitd") +
                underscored("sldrlimitd", 2, 8),
            bare("Editlimitinhold") + underscored("Editlimitinhold", 2, 4) + bare("Editlimithold") +
                underscored("Editlimithold", 2, 8),
            underscored("btndelayinmidown", 13, 16) + underscored("btndelaymidown", 13, 20),
            underscored("btndelayinmiup", 13, 16) + underscored("btndelaymiup", 13, 20)};
}

// A cell of a row: ending of its name, x in the row, its controls, the
// provisional slider range that the page replaces, whether its edit takes
// input.
struct Cell {
    const char *ending;
    int x;
    Controls controls;
    int minimum;
    int maximum;
    int value;
    bool editable;
    bool isattack;
};

QList<Cell> cells()
{
    return {{"_attack", 4, attack(), 1, 100, 4, true, true},
            {"_release", 128, release(), 1, 61, 5, true, false},
            {"_ratio", 252, ratio(), 0, 61, 5, false, false},
            {"_shold", 376, threshold(), 0, 61, 5, true, false}};
}

const char *const kCaptions[kChannels] = {"IN-A", "IN-B", "IN-C", "IN-D", "OUT1", "OUT2",
                                          "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
const char *const kKneeItems[] = {"OFF", "H-KN", "S-KN1", "S-KN2", "S-KN3", "S-KN4", "S-KN5"};

const char *const kWhiteText = "color: rgb(255, 255, 255);";
// The scales of the curve: the PEQ graph's scale grey, readable on the page's
// dark grey.
const char *const kScaleText = "color: rgb(176, 176, 176);";

QString selectname(int c)
{
    static const char *const inputs[] = {"ina", "inb", "inc", "ind"};
    return c < 4 ? QStringLiteral("limit_btn") + QLatin1String(inputs[c])
                 : QStringLiteral("limit_btnout%1").arg(c - 3);
}

QString kneename(int c)
{
    return c == 0 ? QStringLiteral("comboxlimit") : QStringLiteral("comboxlimit%1").arg(c + 1);
}

// y of row n (1..12): the rows from OUT2 on sit one pixel lower.
int rowy(int n)
{
    return 52 + 61 * (n - 1) + (n >= 6 ? 1 : 0);
}

QString scalepalette()
{
    const QString brush = QStringLiteral(
        "<brush brushstyle=\"SolidPattern\"><color alpha=\"255\"><red>176</red><green>176</green>"
        "<blue>176</blue></color></brush>");
    QString roles;
    for (const char *role : {"WindowText", "Text", "ButtonText"})
        roles +=
            QStringLiteral("<colorrole role=\"%1\">%2</colorrole>").arg(QLatin1String(role), brush);
    QString groups;
    for (const char *group : {"active", "inactive", "disabled"})
        groups += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(group), roles);
    return QStringLiteral("<palette>%1</palette>").arg(groups);
}

void scalelabel(Writer &w, const char *name, int x, int y, int width, const QString &text,
                bool palette = false, bool lefttoright = false)
{
    w.open("QLabel", QLatin1String(name));
    w.geometry(x, y, width, 16);
    if (palette)
        w.property("palette", scalepalette());
    if (lefttoright)
        w.enumeration("layoutDirection", "Qt::LeftToRight");
    w.stylesheet(QLatin1String(kScaleText));
    w.text(text);
    w.close();
}

void stepbutton(Writer &w, const QString &name, int x)
{
    w.open("QPushButton", name);
    w.geometry(x, 29, 21, 25);
    w.stylesheet(QLatin1String(kWhiteText));
    w.text(QString());
    w.boolean("autoRepeat");
    w.boolean("flat");
    w.close();
}

void arial14(Writer &w)
{
    w.font("Arial", 14);
}

void cell(Writer &w, int n, const Cell &cell)
{
    const int c = n - 1;
    w.open("QWidget", QStringLiteral("widgetlimit%1%2").arg(n).arg(QLatin1String(cell.ending)));
    w.geometry(cell.x, 0, 120, 59);

    w.open("QLineEdit", cell.controls.edit.at(c));
    w.geometry(11, 6, 99, 19);
    if (!cell.editable)
        w.boolean("enabled", false);
    arial14(w);
    w.flags("alignment", "Qt::AlignCenter");
    w.close();

    stepbutton(w, cell.controls.down.at(c), 8);
    stepbutton(w, cell.controls.up.at(c), 96);

    w.open("QSlider", cell.controls.slider.at(c));
    w.geometry(32, n == 11 ? 29 : 28, 65, 22);
    w.enumeration("focusPolicy", "Qt::WheelFocus");
    // IN-A's attack slider alone starts at 0.
    w.number("minimum", cell.isattack && c == 0 ? 0 : cell.minimum);
    w.number("maximum", cell.maximum);
    w.number("value", cell.value);
    w.enumeration("orientation", "Qt::Horizontal");
    w.close();

    w.close();
}

void pagebutton(Writer &w, const char *name, int x)
{
    w.open("QPushButton", QLatin1String(name));
    w.geometry(x, 535, 95, 30);
    w.stylesheet(QStringLiteral("color:rgb(255, 255, 255)"));
    w.text(QString());
    w.boolean("checkable");
    w.boolean("flat", false);
    w.close();
}

} // namespace

QString formgen::formlimit()
{
    Writer w;
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.line(QStringLiteral("<ui version=\"4.0\">"));
    w.depth = 1;
    w.line(QStringLiteral("<class>FormLimit</class>"));
    w.open("QWidget", QStringLiteral("FormLimit"));
    w.geometry(0, 0, 1014, 1000);
    w.property("sizePolicy",
               QStringLiteral("<sizepolicy hsizetype=\"Preferred\" vsizetype=\"Preferred\">"
                              "<horstretch>0</horstretch><verstretch>0</verstretch></sizepolicy>"));
    w.size("maximumSize", 1014, 1000);
    w.text(QStringLiteral("Form"), "windowTitle");

    w.open("QWidget", QStringLiteral("widgetlimit"));
    w.geometry(0, 0, 1014, 1000);

    w.plain("CompressorCur", QStringLiteral("Compwidget"), 24, 70, 285, 285);

    scalelabel(w, "label_8", 2, 76, 21, QStringLiteral("+20"), true);
    scalelabel(w, "label_9", 5, 166, 16, QStringLiteral(" 0"), true, true);
    scalelabel(w, "label_12", 2, 255, 21,
               QStringLiteral("<html><head/><body><p>-20</p></body></html>"), true);
    scalelabel(w, "label_13", 16, 358, 21, QStringLiteral("-40"));
    scalelabel(w, "label_14", 107, 358, 21, QStringLiteral("-20"));
    scalelabel(w, "label_15", 197, 358, 21, QStringLiteral(" 0"));
    scalelabel(w, "label_16", 286, 358, 21, QStringLiteral("+20"));

    const QList<Cell> row = cells();
    for (int n = 1; n <= kChannels; ++n) {
        w.open("QWidget", QStringLiteral("widgetlimit%1").arg(n));
        w.geometry(421, rowy(n), 500, 63);
        for (const Cell &each : row)
            cell(w, n, each);
        w.close();
    }

    pagebutton(w, "btnout14", 114);
    pagebutton(w, "btnout58", 206);

    for (int c = 0; c < kChannels; ++c) {
        w.open("QPushButton", selectname(c));
        w.geometry(351, 54 + 61 * c, 57, 29);
        arial14(w);
        w.stylesheet(QLatin1String(kWhiteText));
        w.text(QLatin1String(kCaptions[c]));
        w.boolean("checkable");
        w.boolean("autoRepeat");
        w.boolean("autoExclusive");
        w.boolean("flat");
        w.close();
        w.open("QComboBox", kneename(c));
        w.geometry(351, 86 + 61 * c, 59, 21);
        for (const char *item : kKneeItems) {
            // IN-A's selector spells its hard knee with an underscore.
            const bool hard = QLatin1String(item) == QLatin1String("H-KN");
            w.item(c == 0 && hard ? QStringLiteral("H_KN") : QLatin1String(item));
        }
        w.close();
    }

    w.plain("QWidget", QStringLiteral("widgetlimitlockback"), 0, 0, 941, 540);
    w.plain("QWidget", QStringLiteral("widgetlimitlockback_2"), 326, 542, 616, 437);

    for (const auto &[name, x, y, width, height] :
         {std::make_tuple("labelLIMIT", 340, 0, 580, 35),
          std::make_tuple("labelfenge", 351, 790, 560, 5)}) {
        w.open("QLabel", QLatin1String(name));
        w.geometry(x, y, width, height);
        w.text(QString());
        w.close();
    }

    w.close(); // widgetlimit
    w.close(); // FormLimit
    w.finish("CompressorCur", "views/limiter/compressorcur.h");
    return w.document();
}
