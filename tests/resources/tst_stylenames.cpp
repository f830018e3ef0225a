// The application style sheet against the forms: every object name that a
// rule selects is a widget of that class in some form (apart from a few names
// no form has, listed below), and the rules that give the parametric EQ page and its band strips
// their pictures say what the page's look asks for.
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace
{

// Names the style sheet selects that no form has: the selector lists of the
// band strips' edits and step buttons also name bands 8 and 9.
QStringList unusedNames()
{
    // Each of the nine stems gets the suffixes _8 and _9, so the list holds 18 names; the inner
    // loop makes a stem's two names neighbours, for example "btnupeqq_8" then "btnupeqq_9".
    QStringList names;
    for (const char *stem :
         {"Editeqfreq", "Editeqgain", "Editeqq", "btndowneqfreq", "btndowneqgain", "btndowneqq",
          "btnupeqfreq", "btnupeqgain", "btnupeqq"})
        for (int band : {8, 9})
            names << QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(band);
    return names;
}

// The path comes from __FILE__, so the forms are read from the source tree: two directories up
// from this file, then into src/forms. They are not read from the program's resources.
QString formsDir()
{
    return QFileInfo(QStringLiteral(__FILE__))
        .absoluteDir()
        .absoluteFilePath(QStringLiteral("../../src/forms"));
}

// Every widget of every form: object name -> class, and the base class of
// each custom widget class.
struct Forms {
    // A list rather than one class, because the same object name can occur in several forms. The
    // name check passes if any one of those widgets fits the selector's class.
    QMap<QString, QStringList> classes; // a name may occur in several forms
    // Custom class -> the class named in its <extends> element. Only custom classes get an entry,
    // so walking this map never reaches the bases of Qt's own classes.
    QMap<QString, QString> bases;
    // Counts only the files that opened; the first test uses it to notice a forms directory that
    // was not found.
    int files = 0;
};

// Every *.ui file in the directory is read with a streaming XML reader and merged into one Forms.
// A file that cannot be opened is skipped silently and is not counted.
Forms readForms()
{
    Forms forms;
    const QDir dir(formsDir());
    for (const QString &file : dir.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
        QFile f(dir.absoluteFilePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++forms.files;
        QXmlStreamReader xml(&f);
        // Holds the text of the most recent <class> element, so that the <extends> that follows it
        // in a custom-widget entry is credited to that class. This relies on <class> coming before
        // <extends>.
        QString customClass;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // Only <widget> elements are recorded, so layouts and other items that are not widgets
            // never become names here.
            if (xml.name() == QLatin1String("widget")) {
                forms.classes[xml.attributes().value(QLatin1String("name")).toString()]
                    << xml.attributes().value(QLatin1String("class")).toString();
            } else if (xml.name() == QLatin1String("class")) {
                // readElementText consumes the element up to its end tag, so the loop resumes
                // after it. The form's own top-level <class> also lands here, but a custom
                // widget's <class> replaces it before any <extends> is read.
                customClass = xml.readElementText();
            } else if (xml.name() == QLatin1String("extends")) {
                // If two forms declare the same custom class, the base from the form read last is
                // kept.
                forms.bases[customClass] = xml.readElementText();
            }
        }
    }
    return forms;
}

// One selector of the style sheet: class, object name (may be empty) and the
// rest (states and sub-controls).
struct Selector {
    // The trimmed selector exactly as written, states and sub-controls included; effective()
    // matches on this text.
    QString text;
    // The leading run of letters, e.g. "QPushButton". It is also filled for descendant selectors
    // such as "FormEq QComboBox", where it holds the window name and the name stays empty.
    QString className;
    QString name;
};

// One brace block of the sheet: every comma-separated selector in front of it shares the same
// declarations.
struct Rule {
    QList<Selector> selectors;
    // Pairs in sheet order, duplicates kept, so a property repeated inside one rule ends with its
    // last value in effective().
    QList<QPair<QString, QString>> declarations;
};

// The sheet is read from the Qt resource as Latin-1. If it cannot be opened the text is empty and
// parseRules gives no rules; the first test's size check catches that, and in the rule tests only
// the rows that expect no rule would still pass.
QString styleSheetText()
{
    QFile f(QStringLiteral(":/style/style.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(f.readAll());
}

// Comments are removed first, so that a brace or comma inside a comment cannot split a rule. The
// loop then pairs each '{' with the next '}', with no nesting. The text between the previous '}'
// and the '{' is the selector list, and the text between the braces is the declarations.
QList<Rule> parseRules(QString text)
{
    // Non-greedy and dot-all, so each comment spanning lines goes alone and the text between two
    // comments survives.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                   QRegularExpression::DotMatchesEverythingOption));
    // Anchored at the start: "QSlider#vlSliderGain_1::handle:vertical:pressed" gives class
    // "QSlider" and name "vlSliderGain_1". The states and sub-controls that follow are ignored
    // here but kept in the text.
    static const QRegularExpression selectorRe(QStringLiteral("^([A-Za-z]*)(?:#([A-Za-z0-9_]+))?"));
    QList<Rule> rules;
    int pos = 0;
    while (true) {
        const int open = text.indexOf(QLatin1Char('{'), pos);
        // A '{' with no closing '}' ends parsing, and the unfinished rule is dropped.
        if (open < 0)
            break;
        const int close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        Rule rule;
        // Selector text can span lines; it is trimmed per selector, so "A,\n  B" gives "A" and
        // "B".
        for (const QString &s : text.mid(pos, open - pos).split(QLatin1Char(','))) {
            Selector sel;
            sel.text = s.trimmed();
            const auto m = selectorRe.match(sel.text);
            sel.className = m.captured(1);
            sel.name = m.captured(2);
            rule.selectors << sel;
        }
        for (const QString &d : text.mid(open + 1, close - open - 1).split(QLatin1Char(';'))) {
            // The split is at the first colon only, so "background:url(:/eq/skin/PEQ_08.png)"
            // keeps the whole url as its value. A piece with no colon, such as the blank after the
            // last ';', is skipped.
            const int colon = d.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            rule.declarations << qMakePair(d.left(colon).trimmed(), d.mid(colon + 1).trimmed());
        }
        rules << rule;
        // The next selector list starts right after this '}'.
        pos = close + 1;
    }
    return rules;
}

// What the rules give one selector: property -> value, later rules winning.
QMap<QString, QString> effective(const QList<Rule> &rules, const QString &selector)
{
    QMap<QString, QString> result;
    for (const Rule &rule : rules)
        for (const Selector &s : rule.selectors)
            if (s.text == selector)
                for (const auto &[property, value] : rule.declarations)
                    result[property] = value;
    return result;
}

// Turns an expected string from the test data into a map comparable with effective().
// SkipEmptyParts drops the piece after a trailing ';', and an empty string gives an empty map,
// meaning "no rule". As in parseRules, the split is at the first colon and both sides are trimmed,
// so "border: -4px solid gray" yields "border" -> "-4px solid gray".
QMap<QString, QString> declarations(const QString &text)
{
    QMap<QString, QString> result;
    for (const QString &d : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = d.indexOf(QLatin1Char(':'));
        result[d.left(colon).trimmed()] = d.mid(colon + 1).trimmed();
    }
    return result;
}

// "QWidget" is accepted for any class. Otherwise the class and then its recorded bases are
// compared in turn, until a class has no recorded base and value() returns an empty string. A
// custom class extending QLineEdit thus satisfies "QLineEdit#...". An empty wanted class never
// matches.
bool isa(const Forms &forms, QString cls, const QString &wanted)
{
    if (wanted == QLatin1String("QWidget"))
        return true;
    while (!cls.isEmpty()) {
        if (cls == wanted)
            return true;
        cls = forms.bases.value(cls);
    }
    return false;
}

} // namespace

// QtTest runs each private slot as a test, and each *_data slot supplies the rows that its partner
// reads with QFETCH. Every test reads the forms and reparses the sheet itself, so no state is
// shared between them.
class TestStyleNames : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so the call is in place for every test and every data row.
    void init() { mavreltest::failOnWarnings(); }

    void everyNamedSelectorIsAFormWidget()
    {
        const Forms forms = readForms();
        // Guards against a wrong forms path: with no forms, every named selector would be reported
        // missing. The message prints the path that was tried.
        QVERIFY2(forms.files >= 10, qPrintable(formsDir()));
        QSet<QString> allowed;
        for (const QString &n : unusedNames())
            allowed << n;

        const QList<Rule> rules = parseRules(styleSheetText());
        // An unreadable or badly split sheet would otherwise pass with nothing checked.
        QVERIFY(rules.size() > 100);
        QStringList missing, wrongClass;
        for (const Rule &rule : rules) {
            for (const Selector &s : rule.selectors) {
                // Selectors without an object name, such as "QComboBox" or "FormEq QComboBox", are
                // not checked against the forms.
                if (s.name.isEmpty() || allowed.contains(s.name))
                    continue;
                if (!forms.classes.contains(s.name)) {
                    missing << s.text;
                    continue;
                }
                bool matches = false;
                // One fitting widget is enough, e.g. a name used for a QLabel in one form and a
                // QPushButton in another satisfies both "QLabel#..." and "QPushButton#...".
                for (const QString &cls : forms.classes.value(s.name))
                    matches = matches || isa(forms, cls, s.className);
                if (!matches)
                    wrongClass << s.text;
            }
        }
        // The same selector text can occur in several rules; missing is deduplicated for the
        // message, wrongClass is not.
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("no form has: ") + missing.join(QLatin1String(", "))));
        QVERIFY2(wrongClass.isEmpty(), qPrintable(QStringLiteral("other class in the forms: ") +
                                                  wrongClass.join(QLatin1String(", "))));
    }

    // The list above stays honest: each name is one the style sheet selects
    // and no form has (a form that gets one takes it off the list).
    void allowListIsCurrent()
    {
        // Both directions are checked: a listed name that a form now has, and a listed name no
        // selector uses.
        const Forms forms = readForms();
        QSet<QString> selected;
        for (const Rule &rule : parseRules(styleSheetText()))
            for (const Selector &s : rule.selectors)
                selected << s.name;
        QStringList built, unknown;
        for (const QString &n : unusedNames()) {
            if (forms.classes.contains(n))
                built << n;
            if (!selected.contains(n))
                unknown << n;
        }
        QVERIFY2(built.isEmpty(), qPrintable(QStringLiteral("now in a form, take off the list: ") +
                                             built.join(QLatin1String(", "))));
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("not in the style sheet: ") +
                                               unknown.join(QLatin1String(", "))));
    }

    // The rules of the band strips, declaration by declaration.
    void bandStripRules_data()
    {
        // Each row gives selectors and the complete set of declarations each must end with.
        // bandStripRules compares whole maps, so an extra property in the sheet fails as well. An
        // empty expected string means no rule may give the selector anything.
        QTest::addColumn<QStringList>("selectors");
        QTest::addColumn<QString>("expected");
        // The selector for each band: "QPushButton#btneqset0", "..._2" .. "..._7".
        auto members = [](const QString &selector, const char *state) {
            // The text up to and including '#' is kept, the name is passed through familyname with
            // indices 0 to 6, and the state or sub-control is appended after the name, e.g.
            // "::groove:horizontal".
            const int hash = selector.indexOf(QLatin1Char('#'));
            QStringList names;
            for (int band = 1; band <= 7; ++band)
                names << selector.left(hash + 1) +
                             mavreltest::familyname(selector.mid(hash + 1), band - 1) +
                             QLatin1String(state);
            return names;
        };
        QStringList groups;
        // The containers are built from the band number directly rather than through familyname,
        // e.g. "QWidget#widget_peq3_gain"; that gives 21 selectors.
        for (int band = 1; band <= 7; ++band)
            for (const char *g : {"freq", "gain", "width"})
                groups << QStringLiteral("QWidget#widget_peq%1_%2").arg(band).arg(QLatin1String(g));
        QTest::newRow("group containers") << groups << "background-image:url(:/eq/skin/PEQ_02.png)";
        QStringList edits, down, downPressed, up, upPressed, grooves, handles;
        // Each list gets seven selectors per control, 21 in all; the sliders' names use the
        // "sldreq" stem followed by the control.
        for (const char *c : {"freq", "gain", "q"}) {
            const QString control = QLatin1String(c);
            edits << members(QStringLiteral("QLineEdit#Editeq") + control, "");
            down << members(QStringLiteral("QPushButton#btndowneq") + control, "");
            downPressed << members(QStringLiteral("QPushButton#btndowneq") + control, ":pressed");
            up << members(QStringLiteral("QPushButton#btnupeq") + control, "");
            upPressed << members(QStringLiteral("QPushButton#btnupeq") + control, ":pressed");
            grooves << members(QStringLiteral("QSlider#sldreq") + control, "::groove:horizontal");
            handles << members(QStringLiteral("QSlider#sldreq") + control, "::handle:horizontal");
        }
        // Values are compared as text, so the edits must spell "-4px solid gray" and "4px" exactly
        // as here, spacing inside the value included.
        QTest::newRow("value edits") << edits
                                     << "border: -4px solid gray; color:white; border-radius: "
                                        "4px; background:url(:/eq/skin/PEQ02a1.png)";
        QTest::newRow("step down") << down
                                   << "background:url(:/eq/skin/PEQ_02a.png); border:none; "
                                      "color:black";
        QTest::newRow("step down pressed") << downPressed
                                           << "background:url(:/eq/skin/PEQ_02aa.png); "
                                              "border:none; color:black";
        QTest::newRow("step up") << up
                                 << "background:url(:/eq/skin/PEQ_02b.png); border:none; "
                                    "color:black";
        QTest::newRow("step up pressed") << upPressed
                                         << "background:url(:/eq/skin/PEQ_02bb.png); "
                                            "border:none; color:black";
        QTest::newRow("slider grooves")
            << grooves << "top:0px; background-image:url(:/eq/skin/PEQ_02a2.png)";
        // The handle's height is spelt out in full: Qt warns about "heigh"
        // (an unknown property) every time it draws a slider of the strips.
        QTest::newRow("slider handles")
            << handles
            << "top:0px; left:-4px; right:-6px; width:32px; height:17px; border-radius: 1px; "
               "background-image:url(:/eq/skin/PEQ_02c.png)";
        // Every property of the row is required, so a band button rule must also set border and
        // color, not just the picture.
        QTest::newRow("band buttons") << members(QStringLiteral("QPushButton#btn1eqbtn"), "")
                                      << "background:url(:/eq/skin/eq1btn.png); border:none; "
                                         "color:black";
        // Both state lists are joined, 14 selectors, so pressed and checked must each carry the
        // same picture through their own rule text.
        QTest::newRow("band buttons pressed and checked")
            << members(QStringLiteral("QPushButton#btn1eqbtn"), ":pressed") +
                   members(QStringLiteral("QPushButton#btn1eqbtn"), ":checked")
            << "background:url(:/eq/skin/eq1btndown.png); border:none; color:black";
        QTest::newRow("bypass") << members(QStringLiteral("QPushButton#btneqbypass"), "")
                                << "background:url(:/eq/skin/PEQ_07.png); border:none; "
                                   "color:black";
        QTest::newRow("bypass pressed and checked")
            << members(QStringLiteral("QPushButton#btneqbypass"), ":pressed") +
                   members(QStringLiteral("QPushButton#btneqbypass"), ":checked")
            << "background:url(:/eq/skin/PEQ_07a.png); border:none; color:black";
        QTest::newRow("Set0") << members(QStringLiteral("QPushButton#btneqset0"), "")
                              << "background:url(:/eq/skin/PEQ_08.png); border:none; color:black";
        QTest::newRow("Set0 pressed")
            << members(QStringLiteral("QPushButton#btneqset0"), ":pressed")
            << "background:url(:/eq/skin/PEQ_08a.png); border:none; "
               "color:black";
        // A checked Set0 button looks like an unchecked one; the strips have no rule.
        QTest::newRow("no Set0 checked rule")
            << members(QStringLiteral("QPushButton#btneqset0"), ":checked") << QString();
        // An empty expected map: any declaration given to any of these seven selectors fails the
        // row.
        QTest::newRow("no strip rule")
            << members(QStringLiteral("QWidget#widgeteq"), "") << QString();
        // Every combo box of the program's windows; Qt's file dialogs are
        // left alone.
        QStringList combos, dropdowns;
        // These are descendant selectors matched as exact text, so the sheet must write each as
        // the window name, one space, then the class.
        for (const char *window :
             {"FormEq", "FormDelay", "FormLimit", "DialogCom", "DialogInputStr"}) {
            combos << QLatin1String(window) + QStringLiteral(" QComboBox");
            dropdowns << QLatin1String(window) + QStringLiteral(" QComboBox::drop-down");
        }
        QTest::newRow("every combo box") << combos
                                         << "background:url(:/eq/skin/PEQ_01.png); border: -1px "
                                            "solid gray; color:white; border-radius:3px";
        QTest::newRow("combo box drop-down")
            << dropdowns << "top:3px; image:url(:/eq/skin/eqcomboxbtn.png)";
        // The bare type selectors must stay unstyled, so a combo box outside the listed windows
        // keeps Qt's look.
        QTest::newRow("no rule for all combo boxes") << QStringList{"QComboBox"} << QString();
        QTest::newRow("no rule for all drop-downs")
            << QStringList{"QComboBox::drop-down"} << QString();
    }

    // Every selector in a row must produce exactly the expected map; a failing comparison stops
    // the row at the first selector that differs.
    void bandStripRules()
    {
        QFETCH(QStringList, selectors);
        QFETCH(QString, expected);
        const QList<Rule> rules = parseRules(styleSheetText());
        for (const QString &selector : selectors)
            QCOMPARE(effective(rules, selector), declarations(expected));
    }

    // The rules of the PEQ page: the pictures and the settings its look names.
    void peqPageRules_data()
    {
        // Unlike the band strips, these rows list only the properties that must hold; peqPageRules
        // lets the sheet set others alongside them.
        QTest::addColumn<QStringList>("selectors");
        QTest::addColumn<QString>("expected");
        QTest::newRow("page") << QStringList{"QWidget#widgeteqin"}
                              << "background-image:url(:/back/skin/001d.png)";
        QTest::newRow("channel bar")
            << QStringList{"QWidget#widgeteqtop"} << "background-image:url(:/eq/skin/eqbtns.png)";
        QTest::newRow("gain block")
            << QStringList{"QWidget#widgeteqgain"} << "background-image:url(:/eq/skin/PEQ_03.png)";
        QTest::newRow("crossover panel") << QStringList{"QWidget#widgetoutaa"}
                                         << "background-image:url(:/back/skin/backall1.png)";
        QTest::newRow("crossover body")
            << QStringList{"QWidget#widgetouta"}
            << "background-image:url(:/eq/skin/TYPEEQ001.png); border-radius: 3px";
        QTest::newRow("upper lock overlay") << QStringList{"QWidget#widgetpeqlockback"}
                                            << "background-image:url(:/back/skin/apeqlock01.png)";
        QTest::newRow("lower lock overlay") << QStringList{"QWidget#widgetpeqlockback_2"}
                                            << "background-image:url(:/back/skin/apeqlock02.png)";
        QTest::newRow("picture strip") << QStringList{"QLabel#label666"}
                                       << "background:url(:/Label/skin/PEQ--09.png); border:none";
        // Twelve channel buttons; the pressed list takes two selectors per button, 24 in all.
        QStringList channels, hover, pressed;
        for (const char *c : {"ina", "inb", "inc", "ind", "out1", "out2", "out3", "out4", "out5",
                              "out6", "out7", "out8"}) {
            const QString b = QStringLiteral("QPushButton#eqbtn") + QLatin1String(c);
            channels << b;
            hover << b + QStringLiteral(":hover");
            pressed << b + QStringLiteral(":pressed") << b + QStringLiteral(":checked");
        }
        QTest::newRow("channel buttons") << channels
                                         << "background:url(:/eq/skin/gainbtnback.png); "
                                            "border:none";
        QTest::newRow("channel buttons hover") << hover
                                               << "background:url(:/eq/skin/gainbtnover.png); "
                                                  "border:none";
        QTest::newRow("channel buttons pressed and checked")
            << pressed << "background:url(:/eq/skin/gainbtnpress.png); border:none";
        QTest::newRow("gain up") << QStringList{"QPushButton#eqbtnup"}
                                 << "background:url(:/eq/skin/PEQ_01b.png)";
        QTest::newRow("gain up pressed") << QStringList{"QPushButton#eqbtnup:pressed"}
                                         << "background:url(:/eq/skin/PEQ_01bb.png)";
        QTest::newRow("gain down")
            << QStringList{"QPushButton#eqbtndown"} << "background:url(:/eq/skin/PEQ_01a.png)";
        QTest::newRow("gain down pressed") << QStringList{"QPushButton#eqbtndown:pressed"}
                                           << "background:url(:/eq/skin/PEQ_01aa.png)";
        QTest::newRow("mute") << QStringList{"QPushButton#eq_btngainm"}
                              << "background:url(:/eq/skin/PEQ03c.png)";
        QTest::newRow("mute pressed") << QStringList{"QPushButton#eq_btngainm:pressed"}
                                      << "background:url(:/eq/skin/PEQ05.png)";
        QTest::newRow("gain box") << QStringList{"QDoubleSpinBox#eq_lineEdit"}
                                  << "background:url(:/eq/skin/PEQ03b.png); color:black; "
                                     "border-radius: 4px";
        QTest::newRow("gain groove") << QStringList{"QSlider#vlSliderGain_1::groove:vertical"}
                                     << "background-image:url(:/eq/skin/PEQ_03a.png)";
        QTest::newRow("gain handle")
            << QStringList{"QSlider#vlSliderGain_1::handle:vertical"}
            << "width:23px; height:41px; background-image:url(:/eq/skin/geqgainbtn.png)";
        QTest::newRow("gain handle pressed")
            << QStringList{"QSlider#vlSliderGain_1::handle:vertical:pressed"}
            << "width:23px; height:41px; background-image:url(:/eq/skin/geqgainbtnok.png)";
        QTest::newRow("view groove") << QStringList{"QSlider#vlSlidereqview::groove:vertical"}
                                     << "background-image:url(:/eq/skin/apeqscroolback.png)";
        QTest::newRow("view handle")
            << QStringList{"QSlider#vlSlidereqview::handle:vertical"}
            << "width:25px; height:25px; background-image:url(:/eq/skin/apeqscrollhand.png)";
        QTest::newRow("view handle pressed")
            << QStringList{"QSlider#vlSlidereqview::handle:vertical:pressed"}
            << "width:25px; height:25px; background-image:url(:/eq/skin/apeqscrollhand1.png)";
        // The crossover buttons share the band strips' pictures, but only the background is
        // required here, not border or color.
        QTest::newRow("crossover step down")
            << QStringList{"QPushButton#btndowneqfreqlow", "QPushButton#btndowneqfreqhigh"}
            << "background:url(:/eq/skin/PEQ_02a.png)";
        QTest::newRow("crossover step down pressed")
            << QStringList{"QPushButton#btndowneqfreqlow:pressed",
                           "QPushButton#btndowneqfreqhigh:pressed"}
            << "background:url(:/eq/skin/PEQ_02aa.png)";
        QTest::newRow("crossover step up")
            << QStringList{"QPushButton#btnupeqfreqlow", "QPushButton#btnupeqfreqhigh"}
            << "background:url(:/eq/skin/PEQ_02b.png)";
        QTest::newRow("crossover step up pressed")
            << QStringList{"QPushButton#btnupeqfreqlow:pressed",
                           "QPushButton#btnupeqfreqhigh:pressed"}
            << "background:url(:/eq/skin/PEQ_02bb.png)";
        QTest::newRow("crossover grooves")
            << QStringList{"QSlider#sldreqfreqlow::groove:horizontal",
                           "QSlider#sldreqfreqhigh::groove:horizontal"}
            << "background-image:url(:/eq/skin/eqslider.png)";
        QTest::newRow("crossover handles")
            << QStringList{"QSlider#sldreqfreqlow::handle:horizontal",
                           "QSlider#sldreqfreqhigh::handle:horizontal"}
            << "width:32px; background-image:url(:/eq/skin/eqsliderbtn.png)";
        // The crossover edits take their picture from the delay skin, not the eq one.
        QTest::newRow("crossover edits")
            << QStringList{"QLineEdit#Editeqfreqlow", "QLineEdit#Editeqfreqhigh"}
            << "background:url(:/delay/skin/delayedit.png); color:black; border: 1px solid gray; "
               "border-radius: 4px";
        QTest::newRow("bypass-all")
            << QStringList{"QPushButton#btneqbypassall"} << "background:url(:/eq/skin/PEQ06.png)";
        QTest::newRow("bypass-all pressed and checked")
            << QStringList{"QPushButton#btneqbypassall:pressed",
                           "QPushButton#btneqbypassall:checked"}
            << "background:url(:/eq/skin/PEQ06a.png)";
    }

    // A subset check: each expected property must have exactly its value in effective(), while
    // extra properties pass. A property the sheet lacks reads as an empty string, which the
    // message shows as ''.
    void peqPageRules()
    {
        QFETCH(QStringList, selectors);
        QFETCH(QString, expected);
        const QList<Rule> rules = parseRules(styleSheetText());
        const QMap<QString, QString> wanted = declarations(expected);
        for (const QString &selector : selectors) {
            const QMap<QString, QString> has = effective(rules, selector);
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                QVERIFY2(has.value(it.key()) == it.value(),
                         qPrintable(QStringLiteral("%1 { %2: %3 } but the sheet says '%4'")
                                        .arg(selector, it.key(), it.value(), has.value(it.key()))));
        }
    }
};

MAVREL_TEST_MAIN(TestStyleNames)
#include "tst_stylenames.moc"
