// The band strip form of the parametric EQ page (src/forms/formeqbtns.ui):
// seven strips of one band each, 748 x 490, every strip with a band button,
// a bypass button, a type list, a Set0 button and three groups (frequency,
// gain, width) of an edit, two step buttons and a slider.
//
// The strips are alike except for their names (band 1 bare, band b "_b";
// the groups carry the band number for every band), their position, the
// order in which their widgets are created (which is also the keyboard focus
// order) and two small differences noted below.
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

constexpr int kBands = 7;
constexpr int kStripHeight = 52;

// Strips are created in this band order.
constexpr int kStripOrder[kBands] = {4, 3, 2, 1, 5, 6, 7};

enum Group { Freq, Gain, Width };

// One group of a band: which one, and its four controls in creation order
// (E edit, U step up, D step down, S slider).
struct GroupOrder {
    Group group;
    const char *controls;
};

// Per band 1..7: the groups in creation order.
constexpr GroupOrder kGroupOrder[kBands][3] = {
    {{Freq, "EUDS"}, {Gain, "EDUS"}, {Width, "EDUS"}},
    {{Width, "EUSD"}, {Gain, "EUDS"}, {Freq, "UDES"}},
    {{Freq, "EDUS"}, {Gain, "EDUS"}, {Width, "EDUS"}},
    {{Freq, "EUSD"}, {Gain, "EDUS"}, {Width, "ESUD"}},
    {{Freq, "SDUE"}, {Gain, "DSEU"}, {Width, "SDUE"}},
    {{Freq, "EUSD"}, {Gain, "DSEU"}, {Width, "UDSE"}},
    {{Freq, "DESU"}, {Gain, "DEUS"}, {Width, "UDSE"}},
};

const char *const kTypes[] = {"PEQ", "L_shelf 6dB", "L_shelf 12dB", "H_shelf 6dB", "H_shelf 12dB"};

QString suffix(int band)
{
    return band == 1 ? QString() : QStringLiteral("_%1").arg(band);
}

// Ending of the control names of a group, and of the group's own name.
const char *controlstem(Group g)
{
    return g == Freq ? "freq" : g == Gain ? "gain" : "q";
}

const char *groupstem(Group g)
{
    return g == Freq ? "freq" : g == Gain ? "gain" : "width";
}

int groupx(Group g)
{
    return g == Freq ? 231 : g == Gain ? 356 : 481;
}

void stepbutton(formgen::Writer &w, const QString &name, int x, int height)
{
    w.open("QPushButton", name);
    w.geometry(x, 26, 21, height);
    w.stylesheet("color: rgb(255, 255, 255);");
    w.text(QString());
    w.boolean("autoRepeat", true);
    w.boolean("flat", true);
    w.close();
}

void group(formgen::Writer &w, int band, const GroupOrder &order)
{
    const QString s = suffix(band);
    const QString stem = QLatin1String(controlstem(order.group));
    w.open("QWidget",
           QStringLiteral("widget_peq%1_%2").arg(band).arg(QLatin1String(groupstem(order.group))));
    w.geometry(groupx(order.group), 0, 120, 52);
    for (const char *c = order.controls; *c; ++c) {
        switch (*c) {
        case 'E':
            w.open("QLineEdit", QStringLiteral("Editeq") + stem + s);
            w.geometry(13, 10, 97, 16);
            w.font("Arial", 14, false);
            // Band 1's gain edit alone carries an input-method hint.
            if (band == 1 && order.group == Gain)
                w.flags("inputMethodHints", "Qt::ImhFormattedNumbersOnly");
            w.flags("alignment", "Qt::AlignCenter");
            w.close();
            break;
        case 'D':
            stepbutton(w, QStringLiteral("btndowneq") + stem + s, 7, 23);
            break;
        case 'U':
            // Band 7's step-up buttons are two pixels taller.
            stepbutton(w, QStringLiteral("btnupeq") + stem + s, 94, band == 7 ? 25 : 23);
            break;
        case 'S':
            w.open("QSlider", QStringLiteral("sldreq") + stem + s);
            w.geometry(29, 30, 66, 17);
            w.enumeration("focusPolicy", "Qt::WheelFocus");
            w.number("maximum", 61);
            w.enumeration("orientation", "Qt::Horizontal");
            w.close();
            break;
        }
    }
    w.close();
}

void strip(formgen::Writer &w, int band)
{
    const QString s = suffix(band);
    w.open("QWidget", QStringLiteral("widgeteq") + s);
    w.geometry(0, kStripHeight * (band - 1), 745, kStripHeight);

    w.open("QPushButton", QStringLiteral("btn1eqbtn") + s);
    w.geometry(25, 10, 16, 26);
    w.font(nullptr, 10, false);
    // Light grey on the plain button; black on the orange of the pressed and
    // checked (active band) button, where light grey cannot be read.
    w.stylesheet("QPushButton { color: rgb(200,200,200); } "
                 "QPushButton:pressed, QPushButton:checked { color: black; }");
    w.text(QString::number(band));
    w.boolean("checkable", true);
    w.boolean("autoRepeat", false);
    w.boolean("autoExclusive", false);
    w.boolean("flat", true);
    w.close();

    w.open("QPushButton", QStringLiteral("btneqbypass") + s);
    w.geometry(615, 10, 78, 36);
    w.font("Arial", 12, true);
    w.stylesheet("color: rgb(255, 255, 255);");
    w.text(QStringLiteral("ByPass"));
    w.boolean("checkable", true);
    w.boolean("flat", true);
    w.close();

    w.open("QComboBox", QStringLiteral("cbxHPFSlope") + s);
    w.geometry(55, 10, 140, 24);
    w.font("Arial", 10, false);
    w.enumeration("layoutDirection", "Qt::LeftToRight");
    w.boolean("editable", false);
    w.number("currentIndex", 0);
    for (const char *type : kTypes)
        w.item(type);
    w.close();

    w.open("QPushButton", QStringLiteral("btneqset0") + s);
    w.geometry(691, 13, 49, 30);
    w.font("Arial", 12, true);
    w.stylesheet("color: rgb(255, 255, 255);");
    w.text(QStringLiteral("Set0"));
    w.boolean("checkable", true);
    w.boolean("flat", true);
    w.close();

    for (const GroupOrder &order : kGroupOrder[band - 1])
        group(w, band, order);
    w.close();
}

} // namespace

QString formgen::formeqbtns()
{
    Writer w;
    w.line(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    w.line(QStringLiteral("<ui version=\"4.0\">"));
    w.depth = 1;
    w.line(QStringLiteral("<class>Formeqbtns</class>"));
    w.open("QWidget", QStringLiteral("Formeqbtns"));
    w.geometry(0, 0, 748, 490);
    w.text(QStringLiteral("Form"), "windowTitle");
    for (int band : kStripOrder)
        strip(w, band);
    w.close();
    w.finish();
    return w.document();
}
