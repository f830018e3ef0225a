// The Designer forms: each builds onto a plain widget without a warning, and
// its widgets carry the object names, classes, geometry and settings that the
// views and the style sheet rely on.
#include "testmain.h"
#include "ui_formdelay.h"
#include "ui_formgain.h"
#include "ui_formmainview.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <memory>

namespace
{

std::unique_ptr<QWidget> buildForm(const QString &form)
{
    auto page = std::make_unique<QWidget>();
    if (form == QLatin1String("FormMainView")) {
        Ui::FormMainView ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("FormDelay")) {
        Ui::FormDelay ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("FormGain")) {
        Ui::FormGain ui;
        ui.setupUi(page.get());
    } else {
        qFatal("unknown form %s", qPrintable(form));
    }
    return page;
}

// The one widget of that name under the page (the page itself included).
QWidget *widget(QWidget *page, const QString &name)
{
    if (page->objectName() == name)
        return page;
    const auto found = page->findChildren<QWidget *>(name);
    return found.size() == 1 ? found.first() : nullptr;
}

// The widgets that the form creates: children of its plain containers, not
// the inner parts that a combo box or a spin box makes for itself.
QList<QWidget *> formWidgets(QWidget *container)
{
    QList<QWidget *> found;
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        found << w;
        if (qstrcmp(w->metaObject()->className(), "QWidget") == 0)
            found << formWidgets(w);
    }
    return found;
}

int countClass(QWidget *page, const char *className)
{
    int n = 0;
    for (QWidget *w : formWidgets(page))
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            ++n;
    return n;
}

QStringList suffixed(const QString &base, int count)
{
    QStringList names{base};
    for (int n = 2; n <= count; ++n)
        names << QStringLiteral("%1_%2").arg(base).arg(n);
    return names;
}

const QStringList overviewInputStrips{"widgetintone", "widgetintone_2", "widgetintone_3",
                                      "widgetintone_4"};
const QStringList overviewOutputStrips = suffixed(QStringLiteral("widgetout"), 8);

} // namespace

// Receives clicks by name, as the views do.
class ByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_btnoutB_3_clicked() { calls << QStringLiteral("btnoutB_3"); }
    void on_btnlimiton_5_clicked() { calls << QStringLiteral("btnlimiton_5"); }
    void on_btnlimitinon_clicked() { calls << QStringLiteral("btnlimitinon"); }
    void on_btninmute1_4_clicked() { calls << QStringLiteral("btninmute1_4"); }
};

class DelayByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_delayoswitch3_clicked() { calls << QStringLiteral("delayoswitch3"); }
    void on_sldrdelaymi_12_valueChanged(int v)
    {
        calls << QStringLiteral("sldrdelaymi_12 %1").arg(v);
    }
    void on_comboBox_4_currentIndexChanged(int i)
    {
        calls << QStringLiteral("comboBox_4 %1").arg(i);
    }
    void on_Editdelaymi_5_editingFinished() { calls << QStringLiteral("Editdelaymi_5"); }
};

class GainByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_Bttton0_clicked() { calls << QStringLiteral("Bttton0"); }
    void on_Button1_clicked() { calls << QStringLiteral("Button1"); }
    void on_Button12_clicked() { calls << QStringLiteral("Button12"); }
    void on_vlSliderGain_4_valueChanged(int v)
    {
        calls << QStringLiteral("vlSliderGain_4 %1").arg(v);
    }
    void on_btnup_9_clicked() { calls << QStringLiteral("btnup_9"); }
    void on_btndown_clicked() { calls << QStringLiteral("btndown"); }
    void on_btngainm_12_clicked() { calls << QStringLiteral("btngainm_12"); }
    void on_lineEdit_2_editingFinished() { calls << QStringLiteral("lineEdit_2"); }
};

class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void builds_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("widgets");
        QTest::newRow("overview") << "FormMainView"
                                  << "Form" << QSize(950, 575) << 191;
        QTest::newRow("delay") << "FormDelay"
                               << "DELAY" << QSize(1014, 700) << 89;
        QTest::newRow("gain") << "FormGain"
                              << "Form" << QSize(930, 700) << 279;
    }

    void builds()
    {
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(int, widgets);
        auto page = buildForm(form);
        QCOMPARE(page->objectName(), form);
        QCOMPARE(page->windowTitle(), title);
        QCOMPARE(page->size(), size);
        QCOMPARE(formWidgets(page.get()).size(), widgets);
        // No layouts anywhere: every widget stands where the form puts it.
        QVERIFY(!page->layout());
        for (QWidget *w : formWidgets(page.get()))
            QVERIFY2(!w->layout() || qstrcmp(w->metaObject()->className(), "QWidget") != 0,
                     qPrintable(w->objectName()));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    void classCounts_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::newRow("overview buttons") << "FormMainView"
                                          << "QPushButton" << 100;
        QTest::newRow("overview labels") << "FormMainView"
                                         << "QLabel" << 76;
        QTest::newRow("overview plain widgets") << "FormMainView"
                                                << "QWidget" << 14;
        QTest::newRow("overview line painter") << "FormMainView"
                                               << "FormDrawLines" << 1;
        QTest::newRow("delay buttons") << "FormDelay"
                                       << "QPushButton" << 48;
        QTest::newRow("delay sliders") << "FormDelay"
                                       << "QSlider" << 12;
        QTest::newRow("delay edits") << "FormDelay"
                                     << "QLineEdit" << 12;
        QTest::newRow("delay plain widgets") << "FormDelay"
                                             << "QWidget" << 15;
        QTest::newRow("delay unit selectors") << "FormDelay"
                                              << "QComboBox" << 2;
        QTest::newRow("gain buttons") << "FormGain"
                                      << "QPushButton" << 60;
        QTest::newRow("gain sliders") << "FormGain"
                                      << "QSlider" << 12;
        QTest::newRow("gain value boxes") << "FormGain"
                                          << "QDoubleSpinBox" << 12;
        QTest::newRow("gain labels") << "FormGain"
                                     << "QLabel" << 168;
        QTest::newRow("gain plain widgets") << "FormGain"
                                            << "QWidget" << 27;
    }

    void classCounts()
    {
        QFETCH(QString, form);
        QFETCH(QString, className);
        QFETCH(int, count);
        auto page = buildForm(form);
        QCOMPARE(countClass(page.get(), qPrintable(className)), count);
    }

    // Single widgets: name, class, parent and geometry.
    void spotChecks_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        const QString ov = QStringLiteral("FormMainView");
        QTest::newRow("ov formmaindlg") << ov << "formmaindlg"
                                        << "QWidget" << ov << QRect(0, 0, 1014, 700);
        QTest::newRow("ov IN-A strip") << ov << "widgetintone"
                                       << "QWidget"
                                       << "formmaindlg" << QRect(0, 115, 385, 78);
        QTest::newRow("ov IN-D strip") << ov << "widgetintone_4"
                                       << "QWidget"
                                       << "formmaindlg" << QRect(0, 355, 385, 78);
        QTest::newRow("ov OUT1 strip") << ov << "widgetout"
                                       << "QWidget"
                                       << "formmaindlg" << QRect(451, 5, 467, 70);
        QTest::newRow("ov OUT8 strip") << ov << "widgetout_8"
                                       << "QWidget"
                                       << "formmaindlg" << QRect(451, 516, 467, 70);
        QTest::newRow("ov line painter") << ov << "widgetdrawlines"
                                         << "FormDrawLines"
                                         << "formmaindlg" << QRect(360, 5, 115, 571);
        QTest::newRow("ov lock overlay") << ov << "widgetlockback"
                                         << "QWidget"
                                         << "formmaindlg" << QRect(0, 0, 931, 700);
        QTest::newRow("ov IN-C mute") << ov << "btninmute1_4"
                                      << "QPushButton"
                                      << "widgetintone_3" << QRect(18, 18, 59, 34);
        QTest::newRow("ov IN-B letter") << ov << "label_999"
                                        << "QLabel"
                                        << "widgetintone_2" << QRect(334, 26, 28, 28);
        QTest::newRow("ov IN-D limiter caption") << ov << "label_limit3"
                                                 << "QLabel"
                                                 << "widgetintone_4" << QRect(272, 49, 71, 12);
        QTest::newRow("ov OUT3 routing B") << ov << "btnoutB_3"
                                           << "QPushButton"
                                           << "widgetout_3" << QRect(65, 11, 20, 27);
        QTest::newRow("ov OUT8 routing D") << ov << "btnoutD_8"
                                           << "QPushButton"
                                           << "widgetout_8" << QRect(96, 11, 20, 27);
        QTest::newRow("ov OUT2 PEQ caption") << ov << "peqbypass_7"
                                             << "QLabel"
                                             << "widgetout_2" << QRect(199, 41, 41, 16);
        QTest::newRow("ov OUT5 limit-on") << ov << "btnlimiton_5"
                                          << "QPushButton"
                                          << "widgetout_5" << QRect(392, 29, 21, 22);
        QTest::newRow("ov OUT4 limit-on caption") << ov << "label_limit4_5"
                                                  << "QLabel"
                                                  << "widgetout_4" << QRect(389, 11, 31, 16);
        QTest::newRow("ov OUT7 mute") << ov << "btnoutmute_7"
                                      << "QPushButton"
                                      << "widgetout_7" << QRect(417, 15, 35, 34);
        QTest::newRow("ov OUT6 number") << ov << "label_511"
                                        << "QLabel"
                                        << "widgetout_6" << QRect(26, 20, 21, 31);
        const QString dl = QStringLiteral("FormDelay");
        QTest::newRow("dl page") << dl << "widgetdelay"
                                 << "QWidget" << dl << QRect(0, 0, 1014, 700);
        QTest::newRow("dl unit bar") << dl << "widgetadelayback"
                                     << "QWidget"
                                     << "widgetdelay" << QRect(8, 0, 871, 50);
        QTest::newRow("dl input unit") << dl << "comboBox_3"
                                       << "QComboBox"
                                       << "widgetadelayback" << QRect(165, 18, 175, 22);
        QTest::newRow("dl output unit") << dl << "comboBox_4"
                                        << "QComboBox"
                                        << "widgetadelayback" << QRect(625, 18, 175, 22);
        QTest::newRow("dl lock overlay") << dl << "widgetdelaylockback"
                                         << "QWidget"
                                         << "widgetdelay" << QRect(0, 0, 1014, 700);
        QTest::newRow("dl IN-C switch") << dl << "delayoswitch3"
                                        << "QPushButton"
                                        << "widgetdelay" << QRect(422, 187, 26, 61);
        QTest::newRow("dl OUT8 select") << dl << "delay_btnout8"
                                        << "QPushButton"
                                        << "widgetdelay" << QRect(476, 528, 61, 47);
        QTest::newRow("dl OUT6 slider") << dl << "sldrdelaymi_10"
                                        << "QSlider"
                                        << "widgetdelay10" << QRect(73, 38, 227, 28);
        QTest::newRow("dl IN-A edit") << dl << "Editdelaymi"
                                      << "QLineEdit"
                                      << "widgetdelay1" << QRect(130, 18, 125, 17);
        QTest::newRow("dl OUT2 up") << dl << "btndelaymiup_6"
                                    << "QPushButton"
                                    << "widgetdelay6" << QRect(296, 29, 40, 35);
        const QString gn = QStringLiteral("FormGain");
        QTest::newRow("gn page") << gn << "widgetgain"
                                 << "QWidget" << gn << QRect(0, 0, 1014, 700);
        QTest::newRow("gn bar") << gn << "widgetgaintop"
                                << "QWidget"
                                << "widgetgain" << QRect(6, 25, 904, 49);
        QTest::newRow("gn lock overlay") << gn << "widgetgainlockback"
                                         << "QWidget"
                                         << "widgetgain" << QRect(0, 0, 1014, 700);
        QTest::newRow("gn IN-C select (one pixel higher)")
            << gn << "btninc"
            << "QPushButton"
            << "widgetgaintop" << QRect(156, 9, 57, 31);
        QTest::newRow("gn OUT8 strip") << gn << "widgetgain12"
                                       << "QWidget"
                                       << "widgetgain" << QRect(840, 67, 76, 528);
        QTest::newRow("gn strip 1 zero") << gn << "Bttton0"
                                         << "QPushButton"
                                         << "widgetgain1" << QRect(9, 217, 20, 22);
        QTest::newRow("gn strip 2 zero") << gn << "Button1"
                                         << "QPushButton"
                                         << "widgetgain2" << QRect(9, 217, 20, 22);
        QTest::newRow("gn strip 1 meter 0 at x 10") << gn << "label_8"
                                                    << "QLabel"
                                                    << "widgetgain1" << QRect(10, 51, 21, 16);
        QTest::newRow("gn strip 2 meter 0 at x 10") << gn << "label_21"
                                                    << "QLabel"
                                                    << "widgetgain2" << QRect(10, 51, 21, 16);
        QTest::newRow("gn strip 3 meter 0 at x 12") << gn << "label_34"
                                                    << "QLabel"
                                                    << "widgetgain3" << QRect(12, 51, 21, 16);
        QTest::newRow("gn strip 11 +6") << gn << "label_1333"
                                        << "QLabel"
                                        << "widgetgain11" << QRect(6, 200, 21, 16);
        QTest::newRow("gn strip 2 +6") << gn << "label_533"
                                       << "QLabel"
                                       << "widgetgain2" << QRect(6, 200, 21, 16);
        QTest::newRow("gn strip 9 -6") << gn << "label_233"
                                       << "QLabel"
                                       << "widgetgain9" << QRect(6, 241, 21, 16);
        QTest::newRow("gn strip 12 -40 meter") << gn << "label_154"
                                               << "QLabel"
                                               << "widgetgain12" << QRect(12, 99, 21, 16);
        QTest::newRow("gn strip 5 mute") << gn << "btngainm_5"
                                         << "QPushButton"
                                         << "widgetgain5" << QRect(21, 472, 41, 40);
    }

    void spotChecks()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        auto page = buildForm(form);
        QWidget *w = widget(page.get(), name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QVERIFY(w->parentWidget());
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), geometry);
    }

    // A family: every member exists once, with its class and geometry, in the
    // parent of its channel (one parent for all, or one per member).
    void families_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("parents");
        QTest::addColumn<QRect>("geometry");
        // Top-left corner of each member where it differs per member.
        QTest::addColumn<QList<QPoint>>("positions");
        const QString ov = QStringLiteral("FormMainView");
        const QStringList ins = overviewInputStrips;
        const QStringList outs = overviewOutputStrips;
        QTest::newRow("ov input mute")
            << ov << QStringList{"btninmute1", "btninmute1_3", "btninmute1_4", "btninmute1_5"}
            << "QPushButton" << ins << QRect(18, 18, 59, 34) << QList<QPoint>();
        QTest::newRow("ov input gain")
            << ov << QStringList{"btningain1", "btningain1_3", "btningain1_4", "btningain1_5"}
            << "QPushButton" << ins << QRect(83, 13, 59, 34) << QList<QPoint>();
        QTest::newRow("ov input gain caption")
            << ov << QStringList{"label_gaina", "label_gainb", "label_gainc", "label_gaind"}
            << "QLabel" << ins << QRect(77, 49, 71, 12) << QList<QPoint>();
        QTest::newRow("ov input PEQ")
            << ov << QStringList{"btneq1", "btneq1_3", "btneq1_4", "btneq1_5"} << "QPushButton"
            << ins << QRect(149, 13, 59, 34) << QList<QPoint>();
        QTest::newRow("ov input PEQ caption")
            << ov << QStringList{"peqbypass", "peqbypass_2", "peqbypass_3", "peqbypass_4"}
            << "QLabel" << ins << QRect(142, 47, 71, 12) << QList<QPoint>();
        QTest::newRow("ov input delay")
            << ov << QStringList{"btnindelay1", "btnindelay1_3", "btnindelay1_4", "btnindelay1_5"}
            << "QPushButton" << ins << QRect(213, 13, 59, 34) << QList<QPoint>();
        QTest::newRow("ov input delay caption")
            << ov << QStringList{"label_delay1", "label_delay2", "label_delay3", "label_delay4"}
            << "QLabel" << ins << QRect(208, 48, 75, 12) << QList<QPoint>();
        QTest::newRow("ov input limiter")
            << ov << QStringList{"btninlimit", "btninlimit_2", "btninlimit_3", "btninlimit_4"}
            << "QPushButton" << ins << QRect(279, 13, 59, 34) << QList<QPoint>();
        QTest::newRow("ov input limiter caption")
            << ov << QStringList{"label_limit", "label_limit1", "label_limit2", "label_limit3"}
            << "QLabel" << ins << QRect(272, 49, 71, 12) << QList<QPoint>();
        QTest::newRow("ov input letter")
            << ov << QStringList{"label01", "label_999", "label_133", "label_177"} << "QLabel"
            << ins << QRect(334, 26, 28, 28) << QList<QPoint>();
        QTest::newRow("ov output number")
            << ov << QStringList{"label_211", "label_277", "label_333", "label_399",
                                 "label_455", "label_511", "label_577", "label_633"}
            << "QLabel" << outs << QRect(26, 20, 21, 31) << QList<QPoint>();
        QTest::newRow("ov routing caption")
            << ov << QStringList{"labelout1", "labelout2", "labelout3", "labelout4",
                                 "labelout5", "labelout6", "labelout7", "labelout8"}
            << "QLabel" << outs << QRect(62, 44, 45, 12) << QList<QPoint>();
        QTest::newRow("ov routing A") << ov << suffixed("btnoutA", 8) << "QPushButton" << outs
                                      << QRect(50, 11, 20, 27) << QList<QPoint>();
        QTest::newRow("ov routing B") << ov << suffixed("btnoutB", 8) << "QPushButton" << outs
                                      << QRect(65, 11, 20, 27) << QList<QPoint>();
        QTest::newRow("ov routing C") << ov << suffixed("btnoutC", 8) << "QPushButton" << outs
                                      << QRect(81, 11, 20, 27) << QList<QPoint>();
        QTest::newRow("ov routing D") << ov << suffixed("btnoutD", 8) << "QPushButton" << outs
                                      << QRect(96, 11, 20, 27) << QList<QPoint>();
        QTest::newRow("ov output gain") << ov << suffixed("btnoutgain2", 8) << "QPushButton" << outs
                                        << QRect(122, 9, 59, 34) << QList<QPoint>();
        QTest::newRow("ov output gain caption")
            << ov
            << QStringList{"label_gainout1", "label_gainout2", "label_gainout3", "label_gainout4",
                           "label_gainout5", "label_gainout6", "label_gainout7", "label_gainout8"}
            << "QLabel" << outs << QRect(119, 45, 71, 12) << QList<QPoint>();
        QTest::newRow("ov output PEQ") << ov << suffixed("btnouteq", 8) << "QPushButton" << outs
                                       << QRect(188, 9, 59, 34) << QList<QPoint>();
        QTest::newRow("ov output PEQ caption")
            << ov << QStringList{"peqbypass_5",  "peqbypass_7",  "peqbypass_8",  "peqbypass_9",
                                 "peqbypass_10", "peqbypass_11", "peqbypass_12", "peqbypass_13"}
            << "QLabel" << outs << QRect(199, 41, 41, 16) << QList<QPoint>();
        QTest::newRow("ov output delay") << ov << suffixed("btnoutdelay", 8) << "QPushButton"
                                         << outs << QRect(255, 9, 59, 34) << QList<QPoint>();
        QTest::newRow("ov output delay caption")
            << ov << QStringList{"label_delay5", "label_delay6",  "label_delay7",  "label_delay8",
                                 "label_delay9", "label_delay10", "label_delay11", "label_delay12"}
            << "QLabel" << outs << QRect(245, 44, 80, 12) << QList<QPoint>();
        QTest::newRow("ov output limiter") << ov << suffixed("btnoutlimit", 8) << "QPushButton"
                                           << outs << QRect(322, 9, 59, 34) << QList<QPoint>();
        QTest::newRow("ov output limiter caption")
            << ov << QStringList{"label_limit4", "label_limit5", "label_limit6",  "label_limit7",
                                 "label_limit8", "label_limit9", "label_limit10", "label_limit11"}
            << "QLabel" << outs << QRect(317, 44, 71, 12) << QList<QPoint>();
        QTest::newRow("ov limit-on caption")
            << ov
            << QStringList{"label_limit4_2", "label_limit4_3", "label_limit4_4", "label_limit4_5",
                           "label_limit4_6", "label_limit4_7", "label_limit4_8", "label_limit4_9"}
            << "QLabel" << outs << QRect(389, 11, 31, 16) << QList<QPoint>();
        QTest::newRow("ov limit-on")
            << ov
            << QStringList{"btnlimitinon", "btnlimitinon_2", "btnlimitinon_3", "btnlimitinon_4",
                           "btnlimiton_5", "btnlimiton_6",   "btnlimiton_7",   "btnlimiton_8"}
            << "QPushButton" << outs << QRect(392, 29, 21, 22) << QList<QPoint>();
        QTest::newRow("ov output mute") << ov << suffixed("btnoutmute", 8) << "QPushButton" << outs
                                        << QRect(417, 15, 35, 34) << QList<QPoint>();
        const QString dl = QStringLiteral("FormDelay");
        const QStringList delayStrips{"widgetdelay1",  "widgetdelay2",  "widgetdelay3",
                                      "widgetdelay4",  "widgetdelay5",  "widgetdelay6",
                                      "widgetdelay7",  "widgetdelay8",  "widgetdelay9",
                                      "widgetdelay10", "widgetdelay11", "widgetdelay12"};
        const QStringList page{"widgetdelay"};
        QTest::newRow("dl strips") << dl << delayStrips << "QWidget" << page << QRect(0, 0, 345, 75)
                                   << QList<QPoint>{{74, 46},   {74, 113},  {74, 179},  {74, 247},
                                                    {537, 46},  {537, 113}, {537, 179}, {537, 247},
                                                    {537, 314}, {537, 381}, {537, 448}, {537, 515}};
        QTest::newRow("dl sliders") << dl << suffixed("sldrdelaymi", 12) << "QSlider" << delayStrips
                                    << QRect(73, 38, 227, 28) << QList<QPoint>();
        QTest::newRow("dl edits") << dl << suffixed("Editdelaymi", 12) << "QLineEdit" << delayStrips
                                  << QRect(130, 18, 125, 17) << QList<QPoint>();
        QTest::newRow("dl down") << dl << suffixed("btndelaymidown", 12) << "QPushButton"
                                 << delayStrips << QRect(36, 29, 40, 35) << QList<QPoint>();
        QTest::newRow("dl up") << dl << suffixed("btndelaymiup", 12) << "QPushButton" << delayStrips
                               << QRect(296, 29, 40, 35) << QList<QPoint>();
        QTest::newRow("dl select")
            << dl << QStringList{"delay_btnina",  "delay_btninb",  "delay_btninc",  "delay_btnind",
                                 "delay_btnout1", "delay_btnout2", "delay_btnout3", "delay_btnout4",
                                 "delay_btnout5", "delay_btnout6", "delay_btnout7", "delay_btnout8"}
            << "QPushButton" << page << QRect(0, 0, 61, 47)
            << QList<QPoint>{{13, 62},   {13, 128},  {13, 196},  {13, 263},
                             {476, 62},  {476, 128}, {476, 196}, {476, 263},
                             {476, 329}, {476, 396}, {476, 462}, {476, 528}};
        QTest::newRow("dl switches")
            << dl << QStringList{"delayswitch1",  "delayswitch2",  "delayoswitch3", "delayswitch4",
                                 "delayswitch01", "delayswitch02", "delayswitch03", "delayswitch04",
                                 "delayswitch05", "delayswitch06", "delayswitch07", "delayswitch08"}
            << "QPushButton" << page << QRect(0, 0, 26, 61)
            << QList<QPoint>{{422, 55},  {422, 121}, {422, 187}, {422, 255},
                             {884, 55},  {884, 121}, {884, 187}, {884, 255},
                             {884, 322}, {884, 389}, {884, 456}, {884, 523}};
        const QString gn = QStringLiteral("FormGain");
        const QStringList gainStrips{"widgetgain1", "widgetgain2",  "widgetgain3",  "widgetgain4",
                                     "widgetgain5", "widgetgain6",  "widgetgain7",  "widgetgain8",
                                     "widgetgain9", "widgetgain10", "widgetgain11", "widgetgain12"};
        QTest::newRow("gn strips")
            << gn << gainStrips << "QWidget" << QStringList{"widgetgain"} << QRect(0, 67, 76, 528)
            << QList<QPoint>{{2, 67},   {77, 67},  {152, 67}, {227, 67}, {315, 67}, {390, 67},
                             {465, 67}, {540, 67}, {615, 67}, {690, 67}, {765, 67}, {840, 67}};
        QTest::newRow("gn select")
            << gn << QStringList{"btnina",  "btninb",  "btninc",  "btnind",  "btnout1", "btnout2",
                                 "btnout3", "btnout4", "btnout5", "btnout6", "btnout7", "btnout8"}
            << "QPushButton" << QStringList{"widgetgaintop"} << QRect(0, 0, 57, 31)
            << QList<QPoint>{{9, 10},   {80, 10},  {156, 9},  {230, 10}, {318, 10}, {393, 10},
                             {468, 10}, {543, 10}, {618, 10}, {693, 10}, {767, 10}, {841, 10}};
        QTest::newRow("gn up") << gn << suffixed("btnup", 12) << "QPushButton" << gainStrips
                               << QRect(18, 120, 45, 41) << QList<QPoint>();
        QTest::newRow("gn down") << gn << suffixed("btndown", 12) << "QPushButton" << gainStrips
                                 << QRect(18, 398, 45, 41) << QList<QPoint>();
        QTest::newRow("gn sliders") << gn << suffixed("vlSliderGain", 12) << "QSlider" << gainStrips
                                    << QRect(29, 162, 30, 236) << QList<QPoint>();
        QTest::newRow("gn meter covers") << gn << suffixed("widgetlights", 12) << "QWidget"
                                         << gainStrips << QRect(38, 30, 19, 85) << QList<QPoint>();
        QTest::newRow("gn mute") << gn << suffixed("btngainm", 12) << "QPushButton" << gainStrips
                                 << QRect(21, 472, 41, 40) << QList<QPoint>();
        QTest::newRow("gn value boxes") << gn << suffixed("lineEdit", 12) << "QDoubleSpinBox"
                                        << gainStrips << QRect(10, 444, 58, 24) << QList<QPoint>();
        QTest::newRow("gn zero") << gn << QStringList{"Bttton0", "Button1",  "Button3",  "Button4",
                                                      "Button5", "Button6",  "Button7",  "Button8",
                                                      "Button9", "Button10", "Button11", "Button12"}
                                 << "QPushButton" << gainStrips << QRect(9, 217, 20, 22)
                                 << QList<QPoint>();
        QTest::newRow("gn meter +20")
            << gn << QStringList{"label_6",   "label_19",  "label_32",  "label_45",
                                 "label_58",  "label_71",  "label_84",  "label_97",
                                 "label_110", "label_123", "label_136", "label_149"}
            << "QLabel" << gainStrips << QRect(12, 27, 21, 16) << QList<QPoint>();
        QTest::newRow("gn meter -30")
            << gn
            << QStringList{"label_12", "label_13", "label_25", "label_26", "label_38", "label_39",
                           "label_51", "label_52", "label_64", "label_65", "label_77", "label_78"}
            << "QLabel" << gainStrips << QRect(12, 87, 21, 16) << QList<QPoint>();
        QTest::newRow("gn scale +6")
            << gn << QStringList{"label_2",   "label_533", "label_29",   "label_42",
                                 "label_55",  "label_68",  "label_81",   "label_94",
                                 "label_107", "label_120", "label_1333", "label_146"}
            << "QLabel" << gainStrips << QRect(6, 200, 21, 16) << QList<QPoint>();
        QTest::newRow("gn scale -36")
            << gn << QStringList{"label_157", "label_158", "label_159", "label_160",
                                 "label_161", "label_162", "label_163", "label_164",
                                 "label_165", "label_166", "label_167", "label_168"}
            << "QLabel" << gainStrips << QRect(6, 342, 21, 16) << QList<QPoint>();
    }

    void families()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        QFETCH(QString, className);
        QFETCH(QStringList, parents);
        QFETCH(QRect, geometry);
        QFETCH(QList<QPoint>, positions);
        auto page = buildForm(form);
        QVERIFY(parents.size() == 1 || parents.size() == names.size());
        QVERIFY(positions.isEmpty() || positions.size() == names.size());
        for (int i = 0; i < names.size(); ++i) {
            QWidget *w = widget(page.get(), names[i]);
            QVERIFY2(w, qPrintable(names[i]));
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
            QCOMPARE(w->parentWidget()->objectName(), parents[parents.size() == 1 ? 0 : i]);
            QCOMPARE(w->geometry(),
                     positions.isEmpty() ? geometry : QRect(positions[i], geometry.size()));
        }
    }

    void overviewSettings()
    {
        auto page = buildForm(QStringLiteral("FormMainView"));
        QCOMPARE(page->minimumSize(), QSize(919, 575));
        QWidget *dlg = widget(page.get(), QStringLiteral("formmaindlg"));
        QCOMPARE(dlg->minimumSize(), QSize(1014, 700));
        QCOMPARE(dlg->maximumSize(), QSize(1014, 700));

        // Creation order fixes the stacking: painter over the strips, overlay on top.
        QStringList order;
        for (QObject *child : dlg->children())
            order << child->objectName();
        QCOMPARE(order, (QStringList{"widgetintone_2", "widgetout_8", "widgetintone_4", "widgetout",
                                     "widgetintone_3", "widgetout_3", "widgetintone", "widgetout_2",
                                     "widgetout_7", "widgetout_6", "widgetout_4", "widgetout_5",
                                     "widgetdrawlines", "widgetlockback"}));
        QStringList out3;
        for (QObject *child : widget(page.get(), QStringLiteral("widgetout_3"))->children())
            out3 << child->objectName();
        QCOMPARE(out3, (QStringList{"label_333", "labelout3", "btnoutA_3", "label_gainout3",
                                    "btnoutgain2_3", "btnoutdelay_3", "label_delay7", "btnoutB_3",
                                    "btnoutC_3", "btnoutD_3", "btnoutlimit_3", "label_limit6",
                                    "btnoutmute_3", "btnouteq_3", "label_limit4_4",
                                    "btnlimitinon_3", "peqbypass_8"}));

        // Every button is flat, enabled and empty; only the limit-on buttons check.
        const auto buttons = page->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 100);
        int checkable = 0;
        for (QPushButton *b : buttons) {
            QVERIFY2(b->isFlat() && b->isEnabled() && b->text().isEmpty(),
                     qPrintable(b->objectName()));
            if (b->isCheckable()) {
                ++checkable;
                QVERIFY2(b->objectName().startsWith(QLatin1String("btnlimit")),
                         qPrintable(b->objectName()));
            }
        }
        QCOMPARE(checkable, 8);

        // First texts, text colours and alignment.
        auto label = [&](const char *name) {
            return qobject_cast<QLabel *>(widget(page.get(), QLatin1String(name)));
        };
        QCOMPARE(label("label_gainout4")->text(), QStringLiteral("0.0dB"));
        QCOMPARE(label("label_delay1")->text(), QStringLiteral("0.00ms"));
        QCOMPARE(label("label_limit11")->text(), QStringLiteral("off"));
        QCOMPARE(label("peqbypass_3")->text(), QStringLiteral("bypass"));
        QCOMPARE(label("labelout6")->text(), QStringLiteral("ABCD"));
        QVERIFY(label("label_limit4_9")->text().isEmpty());
        QVERIFY(label("label_177")->text().isEmpty());
        QCOMPARE(label("label_delay9")->alignment(), Qt::AlignCenter);
        QCOMPARE(label("label_633")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(label("peqbypass_9")->styleSheet(), QStringLiteral("color: rgb(152,176, 255);"));
        QCOMPARE(label("label_gaina")->styleSheet(), QStringLiteral("color: rgb(200,200, 200);"));
        QCOMPARE(label("label01")->styleSheet(), QStringLiteral("color: rgb(255,255,255);"));
        QCOMPARE(label("labelout1")->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
        QCOMPARE(label("labelout1")->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(widget(page.get(), QStringLiteral("btnoutC_2"))->styleSheet(),
                 QStringLiteral("color: rgb(255, 255, 255);"));
        QCOMPARE(widget(page.get(), QStringLiteral("btnoutlimit_5"))->styleSheet(),
                 QStringLiteral("color: rgb(0, 0, 0);"));
        QVERIFY(widget(page.get(), QStringLiteral("widgetout_2"))->styleSheet().isEmpty());

        // Fonts: OUT1's PEQ caption alone is not bold.
        const QFont peq1 = label("peqbypass_5")->font();
        const QFont peq2 = label("peqbypass_7")->font();
        QCOMPARE(peq1.family(), QStringLiteral("Arial"));
        QCOMPARE(peq1.pointSize(), 8);
        QVERIFY(!peq1.bold());
        QVERIFY(peq2.bold());
        QCOMPARE(peq2.pointSize(), 8);
        const QFont gainButton = widget(page.get(), QStringLiteral("btningain1_5"))->font();
        QCOMPARE(gainButton.family(), QStringLiteral("Arial"));
        QCOMPARE(gainButton.pointSize(), 11);
        QCOMPARE(widget(page.get(), QStringLiteral("btninlimit_3"))->font().pointSize(), 7);
        QCOMPARE(widget(page.get(), QStringLiteral("btnoutD_4"))->font().pointSize(), 10);
        QVERIFY(!label("label_455")->font().bold());
        QCOMPARE(label("label_455")->font().pointSize(), 14);
        QCOMPARE(label("label_limit4_7")->font().pointSize(), 9);
        QVERIFY(label("label_limit4_7")->font().bold());
        QVERIFY(label("label_gainc")->font().bold());
        QCOMPARE(label("label_gainc")->font().pointSize(), QApplication::font().pointSize());
    }

    void delaySettings()
    {
        auto page = buildForm(QStringLiteral("FormDelay"));
        QCOMPARE(page->minimumSize(), QSize(0, 0));
        QCOMPARE(page->maximumSize(), QSize(1024, 700));
        QWidget *bg = widget(page.get(), QStringLiteral("widgetdelay"));
        QCOMPARE(bg->minimumSize(), QSize(919, 584));
        QCOMPARE(bg->maximumSize(), QSize(1024, 700));
        auto w = [&](const char *name) { return widget(page.get(), QLatin1String(name)); };
        auto button = [&](const char *name) { return qobject_cast<QPushButton *>(w(name)); };

        // Creation order: the overlay last, so it lies above everything.
        QStringList order;
        for (QObject *child : bg->children())
            order << child->objectName();
        QCOMPARE(order.size(), 38);
        QCOMPARE(order.mid(12, 2), (QStringList{"delay_btninb", "delay_btninc"}));
        QCOMPARE(order.mid(23, 4),
                 (QStringList{"widgetadelayback", "delayswitch1", "delay_btnina", "delayswitch2"}));
        QCOMPARE(order.last(), QStringLiteral("widgetdelaylockback"));
        QStringList strip1, strip2;
        for (QObject *child : w("widgetdelay1")->children())
            strip1 << child->objectName();
        for (QObject *child : w("widgetdelay2")->children())
            strip2 << child->objectName();
        QCOMPARE(strip1,
                 (QStringList{"btndelaymidown", "btndelaymiup", "sldrdelaymi", "Editdelaymi"}));
        QCOMPARE(strip2, (QStringList{"Editdelaymi_2", "btndelaymidown_2", "btndelaymiup_2",
                                      "sldrdelaymi_2"}));

        // Sliders: horizontal, wheel focus, the form's 0..61 at 1.
        for (QSlider *slider : page->findChildren<QSlider *>()) {
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 61);
            QCOMPARE(slider->value(), 1);
        }
        // Edits: empty, Arial 14, centred.
        for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QCOMPARE(edit->font().pointSize(), 14);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QCOMPARE(edit->maxLength(), 32767);
        }
        // Step buttons repeat; switches check and read ON (unchecked) at first.
        for (const char *name : {"btndelaymidown_3", "btndelaymiup_11"}) {
            QVERIFY(button(name)->autoRepeat());
            QVERIFY(button(name)->isFlat());
            QVERIFY(!button(name)->isCheckable());
            QCOMPARE(button(name)->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        }
        for (const char *name : {"delayswitch1", "delayoswitch3", "delayswitch08"}) {
            QVERIFY(button(name)->isCheckable());
            QVERIFY(!button(name)->isChecked());
            QVERIFY(!button(name)->autoDefault());
            QVERIFY(!button(name)->autoExclusive());
            QVERIFY(button(name)->text().isEmpty());
        }
        QCOMPARE(button("delayswitch1")->styleSheet(),
                 QStringLiteral("color: rgb(255, 255, 255);"));
        QCOMPARE(button("delayswitch05")->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));

        // Select buttons: texts, fonts, one exclusive group across inputs and outputs.
        QCOMPARE(button("delay_btnina")->text(), QStringLiteral("IN-A"));
        QCOMPARE(button("delay_btnout7")->text(), QStringLiteral("OUT7"));
        QCOMPARE(button("delay_btnind")->font().pointSize(), 14);
        QCOMPARE(button("delay_btnout1")->font().pointSize(), 13);
        QVERIFY(button("delay_btnout4")->autoRepeat());
        button("delay_btninb")->click();
        QVERIFY(button("delay_btninb")->isChecked());
        button("delay_btnout3")->click();
        QVERIFY(button("delay_btnout3")->isChecked());
        QVERIFY(!button("delay_btninb")->isChecked());

        // Unit selectors: milliseconds, metres, feet.
        for (const char *name : {"comboBox_3", "comboBox_4"}) {
            auto *combo = qobject_cast<QComboBox *>(w(name));
            QCOMPARE(combo->count(), 3);
            QCOMPARE(combo->itemText(0), QStringLiteral("Millisecond"));
            QCOMPARE(combo->itemText(1), QStringLiteral("Metre"));
            QCOMPARE(combo->itemText(2), QStringLiteral("Feet"));
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(combo->font().pointSize(), 14);
        }
        QCOMPARE(w("widgetdelaylockback")->font().family(), QStringLiteral("宋体"));
        QVERIFY(!w("widgetdelaylockback")->isHidden());
    }

    void delayConnectsByName()
    {
        DelayByNamePage page;
        Ui::FormDelay ui;
        ui.setupUi(&page);
        ui.delayoswitch3->click();
        ui.sldrdelaymi_12->setValue(7);
        ui.comboBox_4->setCurrentIndex(2);
        QVERIFY(QMetaObject::invokeMethod(ui.Editdelaymi_5, "editingFinished"));
        QCOMPARE(page.calls, (QStringList{"delayoswitch3", "sldrdelaymi_12 7", "comboBox_4 2",
                                          "Editdelaymi_5"}));
    }

    void gainSettings()
    {
        auto page = buildForm(QStringLiteral("FormGain"));
        QCOMPARE(page->minimumSize(), QSize(0, 0));
        QCOMPARE(page->maximumSize(), QSize(1014, 700));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };
        QWidget *bg = w(QStringLiteral("widgetgain"));
        QCOMPARE(bg->maximumSize(), QSize(1014, 700));
        QCOMPARE(bg->children().last()->objectName(), QStringLiteral("widgetgainlockback"));
        QCOMPARE(bg->children().first()->objectName(), QStringLiteral("widgetgaintop"));

        // Strip 7 (OUT3): every label with its text, and the focus order of its controls.
        const QList<QPair<QString, QString>> strip7Labels{
            {"label_84", "+20"},  {"label_85", "+10"}, {"label_86", "0"},   {"label_87", "-10"},
            {"label_88", "-20"},  {"label_51", "-30"}, {"label_89", "-40"}, {"label_83", "+12"},
            {"label_81", "+6"},   {"label_129", "-6"}, {"label_80", "-12"}, {"label_82", "-24"},
            {"label_163", "-36"}, {"label_79", "-40"}};
        QWidget *strip7 = w(QStringLiteral("widgetgain7"));
        for (const auto &[name, text] : strip7Labels) {
            auto *label = qobject_cast<QLabel *>(w(name));
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->parentWidget(), strip7);
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        }
        QCOMPARE(w(QStringLiteral("label_86"))->font().pointSize(), 7);
        QCOMPARE(w(QStringLiteral("label_86"))->font().family(), QApplication::font().family());
        QCOMPARE(w(QStringLiteral("label_81"))->font(), QApplication::font());
        QStringList focusOrder;
        for (QObject *child : strip7->children()) {
            auto *c = qobject_cast<QWidget *>(child);
            if (c->focusPolicy() != Qt::NoFocus)
                focusOrder << c->objectName();
        }
        QCOMPARE(focusOrder, (QStringList{"btnup_7", "btndown_7", "vlSliderGain_7", "btngainm_7",
                                          "lineEdit_7", "Button7"}));
        QCOMPARE(strip7->children().indexOf(w(QStringLiteral("widgetlights_7"))),
                 strip7->children().indexOf(w(QStringLiteral("vlSliderGain_7"))) + 1);

        for (QSlider *slider : page->findChildren<QSlider *>()) {
            QCOMPARE(slider->orientation(), Qt::Vertical);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 520);
            QCOMPARE(slider->value(), 0);
            QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
            QVERIFY(slider->hasTracking());
        }
        for (QDoubleSpinBox *box : page->findChildren<QDoubleSpinBox *>()) {
            QCOMPARE(box->decimals(), 1);
            QCOMPARE(box->minimum(), -40.0);
            QCOMPARE(box->maximum(), 12.0);
            QCOMPARE(box->singleStep(), 0.1);
            QCOMPARE(box->value(), 0.0);
            QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
            QCOMPARE(box->alignment(), Qt::AlignCenter);
            QVERIFY(box->suffix().isEmpty());
            QCOMPARE(box->font().pointSize(), 14);
            QCOMPARE(box->text(), QStringLiteral("0.0"));
        }
        for (int n = 1; n <= 12; ++n) {
            const QString s = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
            for (const QString &step : {QStringLiteral("btnup"), QStringLiteral("btndown")}) {
                QPushButton *b = button(step + s);
                QVERIFY(b->autoRepeat());
                QCOMPARE(b->autoRepeatDelay(), 300);
                QCOMPARE(b->autoRepeatInterval(), 100);
                QVERIFY(b->isFlat());
                QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            }
            QPushButton *mute = button(QStringLiteral("btngainm") + s);
            QVERIFY(!mute->isCheckable());
            QVERIFY(!mute->autoRepeat());
            QCOMPARE(mute->font().family(), QStringLiteral("Arial"));
        }
        QVERIFY(!button(QStringLiteral("Bttton0"))->autoRepeat());
        QVERIFY(button(QStringLiteral("Bttton0"))->styleSheet().isEmpty());
        QVERIFY(!w(QStringLiteral("Button2")));

        // Select buttons: one exclusive group; the checked one stays checked.
        QPushButton *ina = button(QStringLiteral("btnina"));
        QPushButton *out5 = button(QStringLiteral("btnout5"));
        QVERIFY(ina->isCheckable() && ina->autoExclusive() && ina->autoRepeat() && ina->isFlat());
        QVERIFY(!ina->isChecked());
        QCOMPARE(ina->font().pointSize(), 14);
        ina->click();
        ina->click();
        QVERIFY(ina->isChecked());
        out5->click();
        QVERIFY(out5->isChecked());
        QVERIFY(!ina->isChecked());
    }

    void gainConnectsByName()
    {
        GainByNamePage page;
        Ui::FormGain ui;
        ui.setupUi(&page);
        ui.Bttton0->click();
        ui.Button1->click();
        ui.Button12->click();
        ui.vlSliderGain_4->setValue(400);
        ui.btnup_9->click();
        ui.btndown->click();
        ui.btngainm_12->click();
        QVERIFY(QMetaObject::invokeMethod(ui.lineEdit_2, "editingFinished"));
        QCOMPARE(page.calls, (QStringList{"Bttton0", "Button1", "Button12", "vlSliderGain_4 400",
                                          "btnup_9", "btndown", "btngainm_12", "lineEdit_2"}));
    }

    void overviewConnectsByName()
    {
        ByNamePage page;
        Ui::FormMainView ui;
        ui.setupUi(&page);
        ui.btnoutB_3->click();
        ui.btnlimiton_5->click();
        ui.btnlimitinon->click();
        ui.btninmute1_4->click();
        ui.btnoutA_3->click(); // no slot: nothing happens
        QCOMPARE(page.calls,
                 (QStringList{"btnoutB_3", "btnlimiton_5", "btnlimitinon", "btninmute1_4"}));
        QVERIFY(ui.btnlimiton_5->isChecked());
    }
};

MAVREL_TEST_MAIN(TestForms)
#include "tst_forms.moc"
