// The Designer forms: each builds onto a plain widget without a warning, and
// its widgets carry the object names, classes, geometry and settings that the
// views and the style sheet rely on.
#include "testmain.h"
#include "ui_ccurvewidget.h"
#include "ui_dialogcopy.h"
#include "ui_dialogdevicelock.h"
#include "ui_dialoginputstr.h"
#include "ui_dialoglink.h"
#include "ui_dialogprojectlock.h"
#include "ui_formdelay.h"
#include "ui_formeq.h"
#include "ui_formeqbtns.h"
#include "ui_formeqdraw.h"
#include "ui_formgain.h"
#include "ui_formgeq.h"
#include "ui_formlimit.h"
#include "ui_formmainview.h"
#include "ui_formsetview.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

#include <memory>

namespace
{

// Declared ahead of buildForm, which hands any name that is not a page form to this function.
std::unique_ptr<QWidget> buildDialog(const QString &form);

// Builds the named Designer form onto a new plain QWidget and returns its owner. The Ui object is
// a local: setupUi parents every widget it makes to the page, so the page alone keeps them alive.
// Names that are not page forms fall through to buildDialog, which builds them onto a QDialog or
// stops the run.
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
    } else if (form == QLatin1String("FormSetView")) {
        Ui::FormSetView ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("FormLimit")) {
        Ui::FormLimit ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("FormGeq")) {
        Ui::FormGeq ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("Formeqbtns")) {
        Ui::Formeqbtns ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("FormEqDraw")) {
        Ui::FormEqDraw ui;
        ui.setupUi(page.get());
    } else if (form == QLatin1String("CCurveWidget")) {
        Ui::CCurveWidget ui;
        ui.setupUi(page.get());
    } else {
        return buildDialog(form);
    }
    return page;
}

// The dialogs' forms build onto a dialog.
std::unique_ptr<QWidget> buildDialog(const QString &form)
{
    // FormEq is built here too, so the PEQ page lands on a QDialog like the dialogs' forms.
    // PeqByNamePage likewise derives from QDialog.
    auto dlg = std::make_unique<QDialog>();
    if (form == QLatin1String("DialogInputStr")) {
        Ui::DialogInputStr ui;
        ui.setupUi(dlg.get());
    } else if (form == QLatin1String("DialogLink")) {
        Ui::DialogLink ui;
        ui.setupUi(dlg.get());
    } else if (form == QLatin1String("DialogCopy")) {
        Ui::DialogCopy ui;
        ui.setupUi(dlg.get());
    } else if (form == QLatin1String("DialogDeviceLock")) {
        Ui::DialogDeviceLock ui;
        ui.setupUi(dlg.get());
    } else if (form == QLatin1String("DialogProjectLock")) {
        Ui::DialogProjectLock ui;
        ui.setupUi(dlg.get());
    } else if (form == QLatin1String("FormEq")) {
        Ui::FormEq ui;
        ui.setupUi(dlg.get());
    } else {
        // qFatal ends the whole test run, so a misspelt form name in a data row stops everything
        // instead of failing one row. The return below is reached only for known names.
        qFatal("unknown form %s", qPrintable(form));
    }
    return dlg;
}

// Declared ahead because widget() walks the form with it before its definition further down.
QList<QWidget *> allFormWidgets(QWidget *container);

// The one widget of that name that the form creates (the page itself
// included); widgets that a custom widget builds inside itself, such as the
// scale labels of the graphic EQ's graph frame, are not the form's.
QWidget *widget(QWidget *page, const QString &name)
{
    // A name equal to the page's own object name returns the page without searching its children.
    if (page->objectName() == name)
        return page;
    QWidget *match = nullptr;
    for (QWidget *w : allFormWidgets(page)) {
        if (w->objectName() != name)
            continue;
        // A second widget with the same name makes the lookup give nullptr instead of either
        // match. The callers' QVERIFY2 on the result therefore also fails when a name is
        // duplicated.
        if (match)
            return nullptr;
        match = w;
    }
    return match;
}

// The widgets that the form creates: children of its plain containers, not
// the inner parts that a combo box or a spin box makes for itself.
QList<QWidget *> formWidgets(QWidget *container)
{
    // Walks depth first and lists each widget before what it contains. It enters only children
    // whose class is exactly QWidget. Group boxes, tab widgets, combo and spin boxes and the
    // program's custom widgets are listed but not entered, and the widget counts in builds and
    // classCounts rest on this. For FormSetView it finds 8: the panel and the panel's seven direct
    // children.
    QList<QWidget *> found;
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        found << w;
        // The class name is compared rather than cast, because every widget would pass a
        // qobject_cast to QWidget.
        if (qstrcmp(w->metaObject()->className(), "QWidget") == 0)
            found << formWidgets(w);
    }
    return found;
}

// Counts by exact class name among formWidgets, so a subclass is not counted under its base: a
// QRadioButton is not a "QPushButton" here. Widgets inside a group box are not reached at all.
int countClass(QWidget *page, const char *className)
{
    int n = 0;
    for (QWidget *w : formWidgets(page))
        if (qstrcmp(w->metaObject()->className(), className) == 0)
            ++n;
    return n;
}

// The first name is the base itself, and the rest are base_2 up to base_count:
// suffixed("widgetout", 3) gives widgetout, widgetout_2, widgetout_3. A count below 2 gives the
// base alone.
QStringList suffixed(const QString &base, int count)
{
    QStringList names{base};
    for (int n = 2; n <= count; ++n)
        names << QStringLiteral("%1_%2").arg(base).arg(n);
    return names;
}

// Object names of a widget's children in creation order.
QStringList childNames(const QWidget *parent)
{
    QStringList names;
    // Non-widget children are skipped and grandchildren are not visited; only the widget's direct
    // widget children are named.
    for (const QObject *child : parent->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// Names of a band strip control: band 1 bare, band b "_b".
QString bandName(const QString &base, int band)
{
    // familyname counts from zero, hence band - 1: band 1 is index 0 and keeps the bare name.
    return mavreltest::familyname(base, band - 1);
}

// The seven band names in band order: bandNames("widgeteq") gives widgeteq, widgeteq_2 and so on
// up to widgeteq_7.
QStringList bandNames(const QString &base)
{
    QStringList names;
    for (int band = 1; band <= 7; ++band)
        names << bandName(base, band);
    return names;
}

// The group containers of the band strips carry the band number in every name.
QStringList bandGroups(const char *group)
{
    // bandGroups("gain") gives widget_peq1_gain up to widget_peq7_gain, one group per band in band
    // order. Element i is therefore the parent of band i+1's controls in the family rows.
    QStringList names;
    for (int band = 1; band <= 7; ++band)
        names << QStringLiteral("widget_peq%1_%2").arg(band).arg(QLatin1String(group));
    return names;
}

// The band strips stand at x 0 and 52 px apart: band 1 at y 0, band 4 at y 156 and band 7 at y
// 312, which the spot checks of widgeteq_4 and widgeteq_7 also expect.
QList<QPoint> stripPositions()
{
    QList<QPoint> positions;
    for (int band = 1; band <= 7; ++band)
        positions << QPoint(0, 52 * (band - 1));
    return positions;
}

QString sourceFile(const char *relative)
{
    // __FILE__ names this source file. The relative path is resolved from the directory two levels
    // above this file's directory, so sourceFile("src/forms/formgeq.ui") names the checked-in
    // form.
    return QFileInfo(QStringLiteral(__FILE__))
        .absoluteDir()
        .absoluteFilePath(QStringLiteral("../../") + QLatin1String(relative));
}

// The overview's input strips in channel order, IN-A to IN-D. Element i is the parent expected for
// member i of each input family row.
const QStringList overviewInputStrips{"widgetintone", "widgetintone_2", "widgetintone_3",
                                      "widgetintone_4"};
// The eight output strips: widgetout for OUT1, then widgetout_2 to widgetout_8.
const QStringList overviewOutputStrips = suffixed(QStringLiteral("widgetout"), 8);

// Every widget that a form creates: descends into plain containers, group
// boxes and tab pages, not into the inner parts of complex widgets.
QList<QWidget *> allFormWidgets(QWidget *container)
{
    // Works like formWidgets but also enters group boxes and tab widgets, where the Set Device
    // view and the dialogs keep most of their widgets. The form tables list every one of those
    // widgets, so formTablesComplete walks with this function.
    QList<QWidget *> found;
    // A tab widget's own children are the stacked widget and the tab bar it makes for itself. Only
    // its pages are listed, each before its contents, and the function returns without visiting
    // those inner parts.
    if (auto *tabs = qobject_cast<QTabWidget *>(container)) {
        for (int i = 0; i < tabs->count(); ++i)
            found << tabs->widget(i) << allFormWidgets(tabs->widget(i));
        return found;
    }
    for (QObject *child : container->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w)
            continue;
        found << w;
        // The exact-class test for QWidget keeps custom subclasses closed, while the casts let
        // group boxes and tab widgets, and their subclasses, be entered.
        if (qstrcmp(w->metaObject()->className(), "QWidget") == 0 || qobject_cast<QGroupBox *>(w) ||
            qobject_cast<QTabWidget *>(w))
            found << allFormWidgets(w);
    }
    return found;
}

// The parent as the form names it: a tab page belongs to its tab widget.
QWidget *formParent(QWidget *w)
{
    // A tab page is parented to the tab widget's inner QStackedWidget, not to the QTabWidget
    // itself. For a widget whose parent is a stacked widget inside a tab widget, the tab widget is
    // returned instead, which is the parent the tables give for "tab" and "tab_2".
    QWidget *parent = w->parentWidget();
    if (qobject_cast<QStackedWidget *>(parent) &&
        qobject_cast<QTabWidget *>(parent->parentWidget()))
        return parent->parentWidget();
    return parent;
}

// What the widget shows as its text or title.
QString shownText(QWidget *w)
{
    // Push and radio buttons both show text(). Anything not handled below, such as a slider, combo
    // box or table, gives an empty string, which is why those table rows carry "".
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->title();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<QTextEdit *>(w))
        return t->toPlainText();
    return QString();
}

// One widget of a form as the form places it.
struct Placed {
    QString name;
    QString className;
    // The parent's name as formParent reports it, so a tab page names its tab widget.
    QString parent;
    QRect geometry; // an invalid rectangle: not checked (tab pages)
    QString text;
};

QList<Placed> setViewTable()
{
    // Rows follow the form's nesting: the panel, then each group box with its captions, edits and
    // buttons. Group boxes carry an empty text because the boxes are untitled, and the two tab
    // pages have an invalid rectangle so that their geometry is skipped. The list must hold all 61
    // widgets that allFormWidgets finds, each once, or formTablesComplete fails.
    QList<Placed> rows{
        {"FormSetdlg", "QWidget", "FormSetView", {0, 0, 1014, 700}, ""},
        // Program status.
        {"groupBox", "QGroupBox", "FormSetdlg", {23, 299, 233, 263}, ""},
        {"label_5", "QLabel", "groupBox", {2, 25, 10, 43}, ""},
        {"label_13", "QLabel", "groupBox", {2, 78, 10, 43}, ""},
        {"label_16", "QLabel", "groupBox", {2, 131, 10, 43}, ""},
        {"label_id_2", "QLabel", "groupBox", {8, 25, 128, 43}, "Program Number:"},
        {"Editsetproid", "QLineEdit", "groupBox", {138, 25, 94, 43}, ""},
        {"Currentdata", "QLabel", "groupBox", {8, 78, 128, 43}, "Current Data:"},
        {"Editdata", "QLineEdit", "groupBox", {138, 78, 94, 43}, ""},
        {"promam_name", "QLabel", "groupBox", {8, 131, 200, 43}, "Program Name:"},
        {"Editname1", "QLineEdit", "groupBox", {14, 180, 205, 44}, ""},
        // Device status.
        {"groupBox_2", "QGroupBox", "FormSetdlg", {26, 19, 234, 263}, ""},
        {"label_6", "QLabel", "groupBox_2", {2, 25, 10, 43}, ""},
        {"label_10", "QLabel", "groupBox_2", {2, 78, 10, 43}, ""},
        {"label_11", "QLabel", "groupBox_2", {2, 131, 10, 43}, ""},
        {"Type", "QLabel", "groupBox_2", {8, 25, 128, 43}, "Device Type:"},
        {"Editsettype", "QLineEdit", "groupBox_2", {138, 25, 94, 43}, ""},
        {"label_id", "QLabel", "groupBox_2", {8, 78, 128, 43}, "Device ID:"},
        {"Editsetid", "QLineEdit", "groupBox_2", {138, 78, 94, 43}, ""},
        {"status", "QLabel", "groupBox_2", {8, 131, 128, 43}, "Connect Status:"},
        {"Editsetstatus", "QLineEdit", "groupBox_2", {138, 131, 94, 43}, ""},
        {"btnconnect", "QPushButton", "groupBox_2", {138, 200, 94, 44}, "No Device"},
        {"btnloadcurdata", "QPushButton", "groupBox_2", {14, 208, 81, 28}, "Load Data"},
        // Programs.
        {"groupBox_3", "QGroupBox", "FormSetdlg", {539, 20, 363, 539}, ""},
        {"tabWidget", "QTabWidget", "groupBox_3", {5, 25, 260, 500}, ""},
        {"tab", "QWidget", "tabWidget", {}, ""},
        {"progwidget", "QTableWidget", "tab", {5, 17, 245, 458}, ""},
        {"label_7", "QLabel", "tab", {32, 0, 45, 16}, "FLAG"},
        {"label_3", "QLabel", "tab", {77, 0, 170, 16}, "NAME"},
        {"tab_2", "QWidget", "tabWidget", {}, ""},
        {"effectwidget", "QTableWidget", "tab_2", {5, 17, 261, 491}, ""},
        {"label_8", "QLabel", "tab_2", {32, 0, 190, 16}, "NAME"},
        {"btn_ref", "QPushButton", "groupBox_3", {267, 50, 94, 44}, "Refresh"},
        {"btn_loadprogram", "QPushButton", "groupBox_3", {267, 97, 94, 44}, "Load Program"},
        {"btnloadcurdata_2", "QPushButton", "groupBox_3", {267, 144, 94, 44}, "Save Program"},
        {"btndelete", "QPushButton", "groupBox_3", {267, 210, 94, 44}, "Delete Program"},
        {"btnreset", "QPushButton", "groupBox_3", {267, 260, 94, 44}, "Reset Program"},
        {"btnloadcurdata_3", "QPushButton", "groupBox_3", {267, 336, 94, 44}, "Save to PC"},
        {"btnloadFromPc", "QPushButton", "groupBox_3", {267, 384, 94, 44}, "Load from PC"},
        {"btnloadcurdata_4", "QPushButton", "groupBox_3", {267, 432, 94, 44}, "Save all to PC"},
        {"btnloadcurdata_5", "QPushButton", "groupBox_3", {267, 480, 94, 44}, "Load all from PC"},
        // Copy and link.
        {"groupBox_6", "QGroupBox", "FormSetdlg", {283, 246, 233, 158}, ""},
        {"copy", "QLabel", "groupBox_6", {14, 30, 105, 44}, "Set Copy:"},
        {"pushButton1", "QPushButton", "groupBox_6", {125, 30, 94, 44}, "Copy"},
        {"link", "QLabel", "groupBox_6", {14, 95, 105, 44}, "Set link:"},
        {"pushButton_21", "QPushButton", "groupBox_6", {125, 95, 94, 44}, "Link"},
        {"label_9", "QLabel", "groupBox_6", {2, 30, 10, 44}, ""},
        {"label_14", "QLabel", "groupBox_6", {2, 95, 10, 44}, ""},
        {"sendMsgEdit", "QTextEdit", "FormSetdlg", {240, 610, 271, 51}, ""},
        // Device lock.
        {"groupBox_7", "QGroupBox", "FormSetdlg", {288, 19, 227, 213}, ""},
        {"lock", "QLabel", "groupBox_7", {14, 25, 150, 30}, "Device Lock:"},
        {"pushButton_31", "QPushButton", "groupBox_7", {66, 70, 94, 44}, "--------"},
        {"pushButton_41", "QPushButton", "groupBox_7", {14, 150, 94, 44}, "---------"},
        {"Editsettimes", "QLineEdit", "groupBox_7", {119, 150, 94, 43}, ""},
        {"label_2", "QLabel", "groupBox_7", {2, 150, 10, 44}, ""},
        {"label_4", "QLabel", "groupBox_7", {2, 25, 10, 30}, ""},
        {"label_15", "QLabel", "groupBox_7", {2, 70, 10, 44}, ""},
        // Logo.
        {"groupBox_5", "QGroupBox", "FormSetdlg", {285, 406, 231, 141}, ""},
        {"label_12", "QLabel", "groupBox_5", {50, 25, 132, 32}, ""},
        {"pushButton_51", "QPushButton", "groupBox_5", {14, 80, 94, 44}, "Load Log"},
        {"pushButton_61", "QPushButton", "groupBox_5", {123, 80, 94, 44}, "Mody"},
    };
    return rows;
}

QList<Placed> inputStrTable()
{
    // The dialog's panel and the six widgets on it, seven rows that must match the seven widgets
    // allFormWidgets finds in DialogInputStr.
    return {
        {"widgetlock", "QWidget", "DialogInputStr", {0, 0, 421, 281}, ""},
        {"pushButton_cancel_2", "QPushButton", "widgetlock", {210, 120, 75, 30}, "Cancel"},
        {"pushButton_ok", "QPushButton", "widgetlock", {50, 120, 75, 30}, "OK"},
        {"label_19", "QLabel", "widgetlock", {30, 20, 51, 21}, "New ID:"},
        {"label_18", "QLabel", "widgetlock", {30, 50, 141, 21}, "Program New Name:"},
        {"cbxnewid", "QComboBox", "widgetlock", {110, 20, 101, 22}, ""},
        {"EditNewName", "QLineEdit", "widgetlock", {30, 80, 262, 26}, ""},
    };
}

QList<Placed> deviceLockTable()
{
    // Radio button texts are compared as set: "Change&&View" is what text() returns for a caption
    // whose doubled ampersand shows as one. The lock type group box has a title here, unlike the
    // Set Device view's boxes.
    return {
        {"widgetlock", "QWidget", "DialogDeviceLock", {0, 0, 389, 240}, ""},
        {"label_3", "QLabel", "widgetlock", {30, 20, 100, 30}, "Passward:"},
        {"Editname", "QLineEdit", "widgetlock", {150, 20, 94, 30}, ""},
        {"groupBox_17", "QGroupBox", "widgetlock", {30, 62, 330, 112}, "Lock Type"},
        {"rbcopya", "QRadioButton", "groupBox_17", {30, 22, 200, 20}, "Change Only"},
        {"rbcopyb", "QRadioButton", "groupBox_17", {30, 43, 200, 20}, "Change&&View"},
        {"rbcopyc", "QRadioButton", "groupBox_17", {30, 64, 200, 20}, "Change&&Mute"},
        {"rbcopyd", "QRadioButton", "groupBox_17", {30, 85, 200, 20}, "Everything"},
        {"pushButton_unlock", "QPushButton", "widgetlock", {40, 190, 75, 30}, "UnLock"},
        {"pushButton_lock_2", "QPushButton", "widgetlock", {157, 190, 75, 30}, "Lock"},
        {"pushButton_exit_3", "QPushButton", "widgetlock", {274, 190, 75, 30}, "Exit"},
    };
}

QList<Placed> projectLockTable()
{
    // The project lock keeps the device lock's password edit and three buttons, with a restart
    // count edit in place of the lock type group: eight rows.
    return {
        {"widgetlock", "QWidget", "DialogProjectLock", {0, 0, 345, 192}, ""},
        {"label_3", "QLabel", "widgetlock", {20, 20, 110, 30}, "Passward:"},
        {"Editname", "QLineEdit", "widgetlock", {150, 20, 94, 30}, ""},
        {"label_4", "QLabel", "widgetlock", {20, 70, 110, 30}, "Restart Times:"},
        {"Editsetid", "QLineEdit", "widgetlock", {150, 70, 94, 30}, ""},
        {"pushButton_unlock", "QPushButton", "widgetlock", {20, 140, 75, 30}, "UnLock"},
        {"pushButton_lock_2", "QPushButton", "widgetlock", {135, 140, 75, 30}, "Lock"},
        {"pushButton_exit_3", "QPushButton", "widgetlock", {250, 140, 75, 30}, "Exit"},
    };
}

QList<Placed> linkTable()
{
    // The fixed rows are the panel, the outer group box with the two buttons below it, and the In
    // and Out groups inside the outer box. The loops below add 116 generated rows, 122 in all.
    QList<Placed> rows{
        {"widgetLink", "QWidget", "DialogLink", {0, 0, 519, 359}, ""},
        {"groupBox_7", "QGroupBox", "widgetLink", {5, 5, 509, 312}, "Link Control"},
        {"pushButton_link_2", "QPushButton", "widgetLink", {150, 322, 75, 30}, "Set Link"},
        {"pushButton_close", "QPushButton", "widgetLink", {294, 322, 75, 30}, "EXIT"},
        {"groupBox_10", "QGroupBox", "groupBox_7", {10, 22, 180, 170}, "In Link"},
        {"groupBox_11", "QGroupBox", "groupBox_7", {200, 22, 300, 285}, "Out Link"},
    };
    // Inputs: captions over the four columns and beside the four groups; one
    // column container per input, its radio buttons group 1 to 4 downwards,
    // everything 30 px apart.
    const QStringList inCaptions{"InA", "InB", "InC", "InD"};
    // For input c = 2 (InC), the loop adds caption label_24 at x 115, side caption label_28
    // "Link3" at y 110, column container widget_8 at x 120, and radio buttons rblinkc1 to rblinkc4
    // at y 0, 30, 60 and 90 inside the column.
    for (int c = 0; c < 4; ++c) {
        rows.append({QStringLiteral("label_%1").arg(22 + c),
                     "QLabel",
                     "groupBox_10",
                     {55 + 30 * c, 25, 30, 20},
                     inCaptions[c]});
        rows.append({QStringLiteral("label_%1").arg(26 + c),
                     "QLabel",
                     "groupBox_10",
                     {10, 50 + 30 * c, 45, 20},
                     QStringLiteral("Link%1").arg(c + 1)});
        const QString column = QStringLiteral("widget_%1").arg(6 + c);
        // The column is 110 high, which is 3 × 30 + 20: just room for four 20 px buttons spaced 30
        // apart.
        rows.append({column, "QWidget", "groupBox_10", {60 + 30 * c, 50, 20, 110}, ""});
        for (int r = 0; r < 4; ++r)
            rows.append({QStringLiteral("rblink%1%2").arg(QChar('a' + c)).arg(r + 1),
                         "QRadioButton",
                         column,
                         {0, 30 * r, 20, 20},
                         ""});
    }
    // Outputs: the same with eight columns and eight groups; the group
    // captions are not numbered in order.
    const int groupCaptions[8] = {40, 41, 38, 39, 44, 45, 42, 43};
    // Outputs follow the same pattern: c = 2 gives caption label_32 "Out3", side caption label_38
    // "Link3" at y 110, column widget_12 at x 120, and radio buttons rblinko31 to rblinko38.
    for (int c = 0; c < 8; ++c) {
        rows.append({QStringLiteral("label_%1").arg(30 + c),
                     "QLabel",
                     "groupBox_11",
                     {55 + 30 * c, 25, 30, 20},
                     QStringLiteral("Out%1").arg(c + 1)});
        rows.append({QStringLiteral("label_%1").arg(groupCaptions[c]),
                     "QLabel",
                     "groupBox_11",
                     {10, 50 + 30 * c, 45, 20},
                     QStringLiteral("Link%1").arg(c + 1)});
        const QString column = QStringLiteral("widget_%1").arg(10 + c);
        // 230 = 7 × 30 + 20, so eight buttons 30 apart fill the output column exactly.
        rows.append({column, "QWidget", "groupBox_11", {60 + 30 * c, 50, 20, 230}, ""});
        // The name joins the output number and the row number without a separator: rblinko38 is
        // output 3, row 8.
        for (int r = 0; r < 8; ++r)
            rows.append({QStringLiteral("rblinko%1%2").arg(c + 1).arg(r + 1),
                         "QRadioButton",
                         column,
                         {0, 30 * r, 20, 20},
                         ""});
    }
    return rows;
}

QList<Placed> copyTable()
{
    // The fixed rows are the panel, the outer group box, the EXIT button, the input and output
    // group boxes with their captions, the radio containers and the two copy buttons. The loops
    // add 8 input and 16 output radio buttons, 39 rows in all.
    QList<Placed> rows{
        {"widgetCopy", "QWidget", "DialogCopy", {0, 0, 351, 363}, ""},
        {"groupBox_6", "QGroupBox", "widgetCopy", {5, 5, 341, 318}, "Copy Control"},
        {"pushButton_copy", "QPushButton", "widgetCopy", {266, 327, 75, 30}, "EXIT"},
        {"groupBox_8", "QGroupBox", "groupBox_6", {10, 25, 321, 122}, "IN PUT"},
        {"label_12", "QLabel", "groupBox_8", {10, 25, 75, 20}, "Source"},
        {"widget_4", "QWidget", "groupBox_8", {90, 25, 200, 20}, ""},
        {"label_14", "QLabel", "groupBox_8", {10, 55, 75, 20}, "Destination"},
        {"widget_5", "QWidget", "groupBox_8", {90, 55, 200, 20}, ""},
        {"inputcopy", "QPushButton", "groupBox_8", {216, 84, 95, 30}, "Input Copy"},
        {"groupBox_9", "QGroupBox", "groupBox_6", {10, 152, 321, 160}, "OUT PUT"},
        {"label_20", "QLabel", "groupBox_9", {10, 25, 75, 20}, "Source"},
        {"widget", "QWidget", "groupBox_9", {90, 25, 200, 45}, ""},
        {"label_21", "QLabel", "groupBox_9", {10, 75, 75, 20}, "Destination"},
        {"widget_2", "QWidget", "groupBox_9", {90, 75, 200, 45}, ""},
        {"inputcopy_2", "QPushButton", "groupBox_9", {216, 124, 95, 30}, "Output Copy"},
    };
    // One row of four inputs, two rows of four outputs, 50 px apart; the
    // destination buttons add the digit 1 to the source's name.
    const QStringList letters{"a", "b", "c", "d"};
    for (int c = 0; c < 4; ++c) {
        const QString text = QStringLiteral("In %1").arg(letters[c].toUpper());
        // A source button and its destination button share geometry and caption, each in its own
        // container: rbcopyc in widget_4 and rbcopyc1 in widget_5 both stand at x 100 and read "In
        // C".
        rows.append({"rbcopy" + letters[c], "QRadioButton", "widget_4", {50 * c, 0, 50, 20}, text});
        rows.append(
            {"rbcopy" + letters[c] + "1", "QRadioButton", "widget_5", {50 * c, 0, 50, 20}, text});
    }
    for (int n = 1; n <= 8; ++n) {
        // Outputs fill two rows of four: n = 6 gives x 50 and y 25, the second row's second
        // column. The destination adds "1" to the name, giving rbcopyout6 and rbcopyout61.
        const QRect at(50 * ((n - 1) % 4), 25 * ((n - 1) / 4), 50, 20);
        const QString text = QStringLiteral("Out%1").arg(n);
        rows.append({QStringLiteral("rbcopyout%1").arg(n), "QRadioButton", "widget", at, text});
        rows.append({QStringLiteral("rbcopyout%1").arg(n) + QLatin1Char('1'), "QRadioButton",
                     "widget_2", at, text});
    }
    return rows;
}

// Rules of a style sheet in the order of the sheet: each selector list with
// its declarations, comments removed.
struct StyleRule {
    // Each selector of the rule's comma list, in the order the sheet writes them.
    QStringList selectors;
    QStringList declarations;
};

// Splits a style sheet into its top-level rules. "QPushButton#a, QPushButton#b:hover { border:
// none; color:white }" gives selectors "QPushButton#a" and "QPushButton#b:hover" and declarations
// "border: none;" and "color:white;". Declarations are only trimmed, so their inner spaces stay. A
// pair of braces is matched only when neither part contains another brace.
QList<StyleRule> orderedStyleRules(QString text)
{
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    // Comments go first, so a brace or comma inside a comment cannot split a rule. The non-greedy
    // pattern with DotMatchesEverything removes each comment across lines and stops at that
    // comment's own end.
    text.remove(comment);
    QList<StyleRule> rules;
    for (auto it = rule.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        StyleRule r;
        // simplified() trims and collapses runs of white space to one space, so a selector written
        // across lines compares as if written on one line.
        for (const QString &sel : m.captured(1).split(QLatin1Char(',')))
            r.selectors << sel.simplified();
        // SkipEmptyParts drops the empty piece after the last ';', and the isEmpty test drops
        // pieces made only of blanks, such as the gap between two semicolons.
        for (const QString &decl : m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!decl.trimmed().isEmpty())
                r.declarations << decl.trimmed() + QLatin1Char(';');
        rules << r;
    }
    return rules;
}

// The object name a selector picks ("QPushButton#btngeqpass_3:hover" gives
// "btngeqpass_3"), or an empty string.
QString selectedName(const QString &selector)
{
    // Only the first "#name" of a selector is taken.
    static const QRegularExpression id(QStringLiteral("#([A-Za-z0-9_]+)"));
    const auto m = id.match(selector);
    return m.hasMatch() ? m.captured(1) : QString();
}

// "QPushButton#name:state" for every name of a list.
QStringList selectorsOf(const QString &cls, const QStringList &names, const QString &tail = {})
{
    // selectorsOf("QSlider", {"a", "b"}, "::groove:vertical") gives "QSlider#a::groove:vertical"
    // and "QSlider#b::groove:vertical". The tail defaults to nothing.
    QStringList out;
    for (const QString &n : names)
        out << cls + QLatin1Char('#') + n + tail;
    return out;
}

// The channel buttons in channel order. This is also their creation order in widgetgeqtop, which
// geqSettings compares directly with this list.
const QStringList geqChannelButtons{"btngeqina",  "btngeqinb",  "btngeqinc",  "btngeqind",
                                    "btngeqout1", "btngeqout2", "btngeqout3", "btngeqout4",
                                    "btngeqout5", "btngeqout6", "btngeqout7", "btngeqout8"};

// The graphic EQ page: fader x (27 apart, 27 wide, so neighbours touch);
// key x, one pixel further right for bands 11, 13, 16 and 21; caption x,
// off the faders' pitch for bands 2, 6, 9 and 23.
const QList<int> geqFaderX{35,  62,  89,  116, 143, 170, 197, 224, 251, 278, 305,
                           332, 359, 386, 413, 440, 467, 494, 521, 548, 575, 602,
                           629, 656, 683, 710, 737, 764, 791, 818, 845};
const QList<int> geqKeyX{38,  65,  92,  119, 146, 173, 200, 227, 254, 281, 309,
                         335, 363, 389, 416, 444, 470, 497, 524, 551, 579, 605,
                         632, 659, 686, 713, 740, 767, 794, 821, 848};
const QList<int> geqCaptionX{35,  60,  89,  116, 143, 172, 197, 224, 250, 278, 305,
                             332, 359, 386, 413, 440, 467, 494, 521, 548, 575, 602,
                             630, 656, 683, 710, 737, 764, 791, 818, 845};
// One caption per band, band 1 first. Element i goes with geqFaderX[i], geqKeyX[i] and
// geqCaptionX[i].
const QStringList geqCaptions{"20",  "25.2", "31.7", "40",   "50.4", "63.5", "80",   "101",
                              "127", "160",  "202",  "254",  "320",  "403",  "508",  "640",
                              "806", "1K",   "1K28", "1K6",  "2K",   "2K56", "3K2",  "4K",
                              "5K1", "6K45", "8K1",  "10K2", "12K9", "16K2", "20K48"};

// Every widget of the graphic EQ form in creation order.
QList<Placed> geqTable()
{
    // Rows are in the form's creation order, not grouped by kind. geqSettings compares the
    // children of widgetgeq, in order, with the rows that name it as parent, so moving a row here
    // means moving the widget in the form too.
    const QString bg = QStringLiteral("widgetgeq");
    const QString button = QStringLiteral("QPushButton");
    const QString label = QStringLiteral("QLabel");
    // The page, the graph frame and the left scale labels come first, in the order they are
    // created, which is not the order of their values down the scale.
    QList<Placed> rows{
        {"widgetgeq", "QWidget", "FormGeq", {0, 0, 1014, 900}, ""},
        {"widgetgeqdraw", "FormGeqDraw", bg, {25, 28, 860, 260}, ""},
        // Left dB scale.
        {"label_22", label, bg, {15, 470, 21, 16}, "-20"},
        {"label_24", label, bg, {15, 520, 21, 16}, "-30"},
        {"label_23", label, bg, {15, 495, 21, 16}, "-25"},
        {"label_8", label, bg, {15, 295, 21, 16}, "+15"},
        {"label_9", label, bg, {15, 320, 21, 16}, "+10"},
        {"label_14", label, bg, {15, 420, 21, 16}, "-10"},
        {"label_12", label, bg, {15, 345, 16, 16}, "+5"},
        {"label_10", label, bg, {15, 370, 21, 16}, "0dB"},
        {"label_13", label, bg, {15, 395, 16, 16}, "-5"},
        {"label_15", label, bg, {15, 445, 21, 16}, "-15"},
    };
    // Faders slidergeqgain to slidergeqgain_31, all at y 285, 27 wide and 263 high, at the x
    // positions of geqFaderX.
    const QStringList faders = suffixed(QStringLiteral("slidergeqgain"), 31);
    for (int i = 0; i < 31; ++i)
        rows.append({faders[i], "QSlider", bg, {geqFaderX[i], 285, 27, 263}, ""});
    // Right dB scale: no label in the 0 dB row, where the set-all key stands.
    rows << QList<Placed>{
        {"label_11", label, bg, {875, 295, 21, 16}, "+15"},
        {"label_16", label, bg, {875, 320, 21, 16}, "+10"},
        {"label_17", label, bg, {875, 395, 31, 16}, "-5dB"},
        {"label_18", label, bg, {875, 420, 21, 16}, "-10"},
        {"label_20", label, bg, {875, 345, 31, 16}, "+5dB"},
        {"label_25", label, bg, {875, 495, 21, 16}, "-25"},
        {"label_26", label, bg, {875, 470, 21, 16}, "-20"},
        {"label_27", label, bg, {875, 520, 21, 16}, "-30"},
        {"label_21", label, bg, {875, 445, 21, 16}, "-15"},
    };
    for (int i = 0; i < 31; ++i) {
        // Band captions are 27 wide, 28 for bands 28 to 30, and 40 for band 31 ("20K48"). i = 30
        // takes the first branch and i = 27 to 29 the second.
        const int width = i == 30 ? 40 : (i >= 27 ? 28 : 27);
        // The captions are label_28 to label_58, the range that geqSettings checks as band
        // captions.
        rows.append({QStringLiteral("label_%1").arg(28 + i),
                     label,
                     bg,
                     {geqCaptionX[i], 545, width, 16},
                     geqCaptions[i]});
    }
    // Bypass keys at y 560, 20 × 20, at each band's key x.
    const QStringList pass = suffixed(QStringLiteral("btngeqpass"), 31);
    for (int i = 0; i < 31; ++i) {
        rows.append({pass[i], button, bg, {geqKeyX[i], 560, 20, 20}, ""});
        // The left "Bypass" caption is created right after the third key, so it sits between
        // btngeqpass_3 and btngeqpass_4 in creation order.
        if (i == 2)
            rows.append({"label_59", label, bg, {0, 560, 41, 16}, "Bypass"});
    }
    rows.append({"label_60", label, bg, {870, 560, 41, 16}, "Bypass"});
    // The channel bar is created after the keys and the right caption; its twelve buttons are its
    // own children, not the page's.
    rows.append({"widgetgeqtop", "QWidget", bg, {35, 3, 760, 28}, ""});
    const QStringList channelTexts{"IN-A", "IN-B", "IN-C", "IN-D", "OUT1", "OUT2",
                                   "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
    // Input buttons stand 60 apart from x 10, with a gap of 90 between IN-D (190) and OUT1 (280),
    // then 60 apart again.
    const QList<int> channelX{10, 70, 130, 190, 280, 340, 400, 460, 520, 580, 640, 700};
    for (int i = 0; i < 12; ++i)
        rows.append({geqChannelButtons[i],
                     button,
                     "widgetgeqtop",
                     {channelX[i], 4, 50, 20},
                     channelTexts[i]});
    rows.append({"btneqbypassxx", button, bg, {800, 3, 79, 25}, "Bypass"});
    const QStringList set0 = suffixed(QStringLiteral("btngeqset0"), 31);
    // Set-0 keys sit 23 px below the bypass keys at the same x, each showing "s".
    for (int i = 0; i < 31; ++i)
        rows.append({set0[i], button, bg, {geqKeyX[i], 583, 20, 20}, "s"});
    // The captions of the set-0 row come next, then the set-all key, which is named as a 32nd
    // set-0 key and stands in the right scale's 0 dB row. The lock overlay is created last and
    // therefore lies above every other child of the page.
    rows << QList<Placed>{
        {"label_61", label, bg, {0, 585, 31, 16}, "Set 0"},
        {"label_62", label, bg, {870, 585, 41, 16}, "Set 0"},
        {"btngeqset0_32", button, bg, {872, 368, 40, 20}, "Set0"},
        {"widgetgeqlockback", "QWidget", bg, {10, 30, 941, 700}, ""},
    };
    return rows;
}

QList<Placed> formTable(const QString &form)
{
    // Gives the full table for a form listed in tabledForms. Any other name ends the run with
    // qFatal, and the empty return only completes the function.
    if (form == QLatin1String("FormSetView"))
        return setViewTable();
    if (form == QLatin1String("DialogInputStr"))
        return inputStrTable();
    if (form == QLatin1String("DialogDeviceLock"))
        return deviceLockTable();
    if (form == QLatin1String("DialogProjectLock"))
        return projectLockTable();
    if (form == QLatin1String("DialogLink"))
        return linkTable();
    if (form == QLatin1String("DialogCopy"))
        return copyTable();
    if (form == QLatin1String("FormGeq"))
        return geqTable();
    qFatal("no table for %s", qPrintable(form));
    return {};
}

// The forms checked widget by widget through formTable. formTables_data makes one data row for
// each table row of each of these forms.
const QStringList tabledForms{
    "FormSetView", "DialogInputStr", "DialogDeviceLock", "DialogProjectLock",
    "DialogLink",  "DialogCopy",     "FormGeq"};

// The application style sheet as selector -> declarations (blanks removed),
// the declarations of every rule that names the selector joined in the
// sheet's order.
QMultiMap<QString, QString> styleSheetRuleList();
// If "QPushButton#x" appears in one rule with "border:none;" and again in a later rule with
// "color:white;", its value here is "border:none;color:white;". styleRules then looks for each
// expected declaration inside that string.
QMap<QString, QString> styleSheetRules()
{
    const QMultiMap<QString, QString> list = styleSheetRuleList();
    QMap<QString, QString> rules;
    // Equal keys iterate in the order they were inserted.
    for (auto it = list.cbegin(); it != list.cend(); ++it)
        rules[it.key()] += it.value();
    return rules;
}

// prefix + first .. prefix + last
QStringList numbered(const QString &prefix, int first, int last)
{
    // numbered("widgetlimit", 1, 3) gives widgetlimit1, widgetlimit2 and widgetlimit3, with no
    // underscore. A first number greater than the last gives an empty list.
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << prefix + QString::number(n);
    return names;
}

// The limiter page's families in channel order: IN-A..IN-D, then OUT1..OUT8.
const QStringList limitSelect{"limit_btnina",  "limit_btninb",  "limit_btninc",  "limit_btnind",
                              "limit_btnout1", "limit_btnout2", "limit_btnout3", "limit_btnout4",
                              "limit_btnout5", "limit_btnout6", "limit_btnout7", "limit_btnout8"};
// The knee selectors in channel order: comboxlimit for IN-A, then comboxlimit2 to comboxlimit12.
const QStringList limitKnee = QStringList{"comboxlimit"} + numbered("comboxlimit", 2, 12);
// One row container per channel, widgetlimit1 for IN-A up to widgetlimit12 for OUT8.
const QStringList limitRows = numbered("widgetlimit", 1, 12);

// Appends the ending to each row name: limitCells("_ratio") gives widgetlimit1_ratio up to
// widgetlimit12_ratio, the ratio cell of each row.
QStringList limitCells(const char *ending)
{
    QStringList names;
    for (const QString &row : limitRows)
        names << row + QLatin1String(ending);
    return names;
}

// One value column of the limiter page. It holds its name for data row names, the ending of its
// cell containers, and its twelve sliders, edits, step-down buttons and step-up buttons, each list
// in channel order with IN-A first.
struct LimitValue {
    // Used through addRow's "%s" to name data rows, such as "attack sliders".
    const char *name;
    // The suffix of this value's cell in each row, for example "_shold" for the threshold.
    const char *cellending;
    QStringList sliders, edits, downs, ups;
};

// Attack: the input edits and step buttons are numbered 5 to 8 and the output ones 5 to 12, with
// different stems for inputs and outputs, so each list has 4 + 8 = 12 names.
const LimitValue limitAttack{
    "attack",
    "_attack",
    {"sldrlimitina", "sldrlimitina1", "sldrlimitina2", "sldrlimitina3", "sldrlimita", "sldrlimita1",
     "sldrlimita2", "sldrlimita3", "sldrlimita4", "sldrlimita5", "sldrlimita6", "sldrlimita7"},
    numbered("Editdelayinmi_", 5, 8) + numbered("Editdelayoutmi_", 5, 12),
    numbered("btndelayinmidown_", 5, 8) + numbered("btndelaymioutdown_", 5, 12),
    numbered("btndelayinmiup_", 5, 8) + numbered("btndelaymioutup_", 5, 12)};
// Release follows attack's pattern with its own stems.
const LimitValue limitRelease{
    "release",
    "_release",
    {"sldrlimitinb", "sldrlimitinb1", "sldrlimitinb2", "sldrlimitinb3", "sldrlimitb", "sldrlimitb1",
     "sldrlimitb2", "sldrlimitb3", "sldrlimitb4", "sldrlimitb5", "sldrlimitb6", "sldrlimitb7"},
    numbered("Editdelayinme_", 5, 8) + numbered("Editdelayme_", 5, 12),
    numbered("btndelayinmedown_", 5, 8) + numbered("btndelaymedown_", 5, 12),
    numbered("btndelayinmeup_", 5, 8) + numbered("btndelaymeup_", 5, 12)};
// Ratio: its twelve edits are the only widgets on the page that limitSettings expects to be
// disabled.
const LimitValue limitRatio{
    "ratio",
    "_ratio",
    {"sldrlimitinc", "sldrlimitinc1", "sldrlimitinc2", "sldrlimitinc3", "sldrlimitc", "sldrlimitc1",
     "sldrlimitc2", "sldrlimitc3", "sldrlimitc4", "sldrlimitc5", "sldrlimitc6", "sldrlimitc7"},
    numbered("Editdelayinfe_", 5, 8) + numbered("Editdelayfe_", 5, 12),
    numbered("btndelayinfedown_", 5, 8) + numbered("btndelayfedown_", 5, 12),
    numbered("btndelayinfeup_", 5, 8) + numbered("btndelayfeup_", 5, 12)};
// Threshold: sliders and edits carry underscore suffixes, and its step buttons are numbered 13 to
// 16 for inputs and 13 to 20 for outputs.
const LimitValue limitThreshold{
    "threshold",
    "_shold",
    {"sldrlimitind", "sldrlimitind_2", "sldrlimitind_3", "sldrlimitind_4", "sldrlimitd",
     "sldrlimitd_2", "sldrlimitd_3", "sldrlimitd_4", "sldrlimitd_5", "sldrlimitd_6", "sldrlimitd_7",
     "sldrlimitd_8"},
    {"Editlimitinhold", "Editlimitinhold_2", "Editlimitinhold_3", "Editlimitinhold_4",
     "Editlimithold", "Editlimithold_2", "Editlimithold_3", "Editlimithold_4", "Editlimithold_5",
     "Editlimithold_6", "Editlimithold_7", "Editlimithold_8"},
    numbered("btndelayinmidown_", 13, 16) + numbered("btndelaymidown_", 13, 20),
    numbered("btndelayinmiup_", 13, 16) + numbered("btndelaymiup_", 13, 20)};
// The values in the left-to-right order of the cells within a row. limitFamilies_data places the
// cells at x 4, 128, 252 and 376 in this order, and each row's children come in the same order.
const std::array<const LimitValue *, 4> limitValues{&limitAttack, &limitRelease, &limitRatio,
                                                    &limitThreshold};

// Takes a pointer to one list member and joins that list across the four values.
// allOf(&LimitValue::downs) gives 48 names, and downs plus ups give the 96 step buttons that
// limitSettings counts.
QStringList allOf(QStringList LimitValue::*family)
{
    QStringList names;
    for (const LimitValue *v : limitValues)
        names << v->*family;
    return names;
}

// The application style sheet as rules: each selector with its declarations,
// white space removed; a selector that several rules name collects them all.
QMultiMap<QString, QString> styleSheetRuleList()
{
    // Reads the application style sheet from the resources and ends the run if the sheet cannot be
    // opened. Each rule's declarations are joined and stripped of all white space, so "border:
    // -3px solid gray;" is stored as "border:-3pxsolidgray;". Every selector of the rule becomes a
    // key for that same body, one entry per rule that names it.
    QFile f(QStringLiteral(":/style/style.txt"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("no style sheet");
    QMultiMap<QString, QString> rules;
    for (const StyleRule &rule : orderedStyleRules(QString::fromUtf8(f.readAll()))) {
        QString body = rule.declarations.join(QString());
        body.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString &selector : rule.selectors)
            rules.insert(selector, body);
    }
    return rules;
}

} // namespace

// Receives clicks by name, as the views do.
class ByNamePage : public QWidget
{
    Q_OBJECT
public:
    // The names of the slots that ran, in the order they ran; a test compares it with the list of
    // controls it fired.
    QStringList calls;
public slots:
    // The slot names follow on_<object name>_<signal>, the pattern that the connectSlotsByName
    // call at the end of setupUi connects. A slot whose name matches no widget stays unconnected
    // and records nothing.
    void on_btnoutB_3_clicked() { calls << QStringLiteral("btnoutB_3"); }
    void on_btnlimiton_5_clicked() { calls << QStringLiteral("btnlimiton_5"); }
    void on_btnlimitinon_clicked() { calls << QStringLiteral("btnlimitinon"); }
    void on_btninmute1_4_clicked() { calls << QStringLiteral("btninmute1_4"); }
};

// The delay page's by-name slots; the value and index slots record their argument as well.
class DelayByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_delayoswitch3_clicked() { calls << QStringLiteral("delayoswitch3"); }
    // Recording the value also shows that the signal carried the value the test set.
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

// The gain page's by-name slots, among them the zero buttons of strips 1, 2 and 12.
class GainByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    // Each slot names a widget exactly as the form names it.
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

// Receives the Set Device view's clicks by name, with the slot names the view uses.
class SetViewByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_btnconnect_clicked() { calls << QStringLiteral("btnconnect"); }
    void on_btn_ref_clicked() { calls << QStringLiteral("btn_ref"); }
    void on_btnloadcurdata_clicked() { calls << QStringLiteral("btnloadcurdata"); }
    void on_btn_loadprogram_clicked() { calls << QStringLiteral("btn_loadprogram"); }
    void on_btnloadcurdata_2_clicked() { calls << QStringLiteral("btnloadcurdata_2"); }
    void on_pushButton1_clicked() { calls << QStringLiteral("pushButton1"); }
    void on_pushButton_21_clicked() { calls << QStringLiteral("pushButton_21"); }
    void on_btnloadcurdata_3_clicked() { calls << QStringLiteral("btnloadcurdata_3"); }
    void on_btnloadFromPc_clicked() { calls << QStringLiteral("btnloadFromPc"); }
    void on_btndelete_clicked() { calls << QStringLiteral("btndelete"); }
    void on_btnreset_clicked() { calls << QStringLiteral("btnreset"); }
    void on_pushButton_31_clicked() { calls << QStringLiteral("pushButton_31"); }
    void on_pushButton_41_clicked() { calls << QStringLiteral("pushButton_41"); }
    void on_pushButton_51_clicked() { calls << QStringLiteral("pushButton_51"); }
    void on_pushButton_61_clicked() { calls << QStringLiteral("pushButton_61"); }
    void on_btnloadcurdata_4_clicked() { calls << QStringLiteral("btnloadcurdata_4"); }
    void on_btnloadcurdata_5_clicked() { calls << QStringLiteral("btnloadcurdata_5"); }
};

// The graphic EQ's by-name slots: the first and last faders, one bypass key, two set-0 keys, the
// bypass button and two channel buttons.
class GeqByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_slidergeqgain_valueChanged(int v)
    {
        calls << QStringLiteral("slidergeqgain %1").arg(v);
    }
    void on_slidergeqgain_31_valueChanged(int v)
    {
        calls << QStringLiteral("slidergeqgain_31 %1").arg(v);
    }
    void on_btngeqpass_17_clicked() { calls << QStringLiteral("btngeqpass_17"); }
    void on_btngeqset0_clicked() { calls << QStringLiteral("btngeqset0"); }
    void on_btngeqset0_32_clicked() { calls << QStringLiteral("btngeqset0_32"); }
    void on_btneqbypassxx_clicked() { calls << QStringLiteral("btneqbypassxx"); }
    void on_btngeqina_clicked() { calls << QStringLiteral("btngeqina"); }
    void on_btngeqout8_clicked() { calls << QStringLiteral("btngeqout8"); }
};

// The dialogs' clicks by name, one page per dialog with the slot names it uses.
class ByNameDialog : public QDialog
{
    Q_OBJECT
public:
    // Shared by the dialog pages; each subclass adds only the slots of its own dialog.
    QStringList calls;

protected:
    // Every slot records through this helper, which appends the given name unchanged.
    void record(const char *name) { calls << QLatin1String(name); }
};

// The input name dialog's two button slots.
class InputStrByName : public ByNameDialog
{
    Q_OBJECT
public slots:
    void on_pushButton_ok_clicked() { record("pushButton_ok"); }
    void on_pushButton_cancel_2_clicked() { record("pushButton_cancel_2"); }
};

// Serves both lock dialogs, whose three buttons have the same object names.
class LockByName : public ByNameDialog
{
    Q_OBJECT
public slots:
    void on_pushButton_unlock_clicked() { record("pushButton_unlock"); }
    void on_pushButton_lock_2_clicked() { record("pushButton_lock_2"); }
    void on_pushButton_exit_3_clicked() { record("pushButton_exit_3"); }
};

// The link dialog's two buttons. Its radio buttons have no slots.
class LinkByName : public ByNameDialog
{
    Q_OBJECT
public slots:
    void on_pushButton_link_2_clicked() { record("pushButton_link_2"); }
    void on_pushButton_close_clicked() { record("pushButton_close"); }
};

// Only the source radio buttons have slots. The destinations, whose names end in 1, have none.
class CopyByName : public ByNameDialog
{
    Q_OBJECT
public slots:
    void on_inputcopy_clicked() { record("inputcopy"); }
    void on_inputcopy_2_clicked() { record("inputcopy_2"); }
    void on_pushButton_copy_clicked() { record("pushButton_copy"); }
    void on_rbcopya_clicked() { record("rbcopya"); }
    void on_rbcopyb_clicked() { record("rbcopyb"); }
    void on_rbcopyc_clicked() { record("rbcopyc"); }
    void on_rbcopyd_clicked() { record("rbcopyd"); }
    void on_rbcopyout1_clicked() { record("rbcopyout1"); }
    void on_rbcopyout2_clicked() { record("rbcopyout2"); }
    void on_rbcopyout3_clicked() { record("rbcopyout3"); }
    void on_rbcopyout4_clicked() { record("rbcopyout4"); }
    void on_rbcopyout5_clicked() { record("rbcopyout5"); }
    void on_rbcopyout6_clicked() { record("rbcopyout6"); }
    void on_rbcopyout7_clicked() { record("rbcopyout7"); }
    void on_rbcopyout8_clicked() { record("rbcopyout8"); }
};

class LimitByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    // Listens to pressed rather than clicked, so the test presses and releases the button with the
    // mouse.
    void on_limit_btnout3_pressed() { calls << QStringLiteral("limit_btnout3"); }
    void on_comboxlimit_currentIndexChanged(int i)
    {
        calls << QStringLiteral("comboxlimit %1").arg(i);
    }
    void on_comboxlimit7_currentIndexChanged(int i)
    {
        calls << QStringLiteral("comboxlimit7 %1").arg(i);
    }
    void on_sldrlimitina_valueChanged(int v) { calls << QStringLiteral("sldrlimitina %1").arg(v); }
    void on_sldrlimitd_3_valueChanged(int v) { calls << QStringLiteral("sldrlimitd_3 %1").arg(v); }
    void on_btndelaymiup_15_clicked() { calls << QStringLiteral("btndelaymiup_15"); }
    void on_btndelayinfedown_6_clicked() { calls << QStringLiteral("btndelayinfedown_6"); }
    void on_Editlimithold_3_editingFinished() { calls << QStringLiteral("Editlimithold_3"); }
    void on_Editdelayinme_8_editingFinished() { calls << QStringLiteral("Editdelayinme_8"); }
    void on_btnout14_clicked() { calls << QStringLiteral("btnout14"); }
    void on_btnout58_clicked() { calls << QStringLiteral("btnout58"); }
};

// Receives the band strip controls by name, as the band strip widget does.
class StripByNamePage : public QWidget
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    // Slots on the type lists of both band 1 and band 4 show that the bare name and the _4 name
    // reach different slots.
    void on_cbxHPFSlope_4_currentIndexChanged(int i)
    {
        calls << QStringLiteral("cbxHPFSlope_4 %1").arg(i);
    }
    void on_cbxHPFSlope_currentIndexChanged(int i)
    {
        calls << QStringLiteral("cbxHPFSlope %1").arg(i);
    }
    void on_btneqbypass_7_clicked() { calls << QStringLiteral("btneqbypass_7"); }
    void on_btn1eqbtn_clicked() { calls << QStringLiteral("btn1eqbtn"); }
    void on_btneqset0_3_clicked() { calls << QStringLiteral("btneqset0_3"); }
    void on_sldreqq_5_valueChanged(int v) { calls << QStringLiteral("sldreqq_5 %1").arg(v); }
    void on_Editeqfreq_2_editingFinished() { calls << QStringLiteral("Editeqfreq_2"); }
    void on_btnupeqgain_6_clicked() { calls << QStringLiteral("btnupeqgain_6"); }
    void on_btndowneqq_clicked() { calls << QStringLiteral("btndowneqq"); }
};

// Receives the PEQ page's controls by name, as the page does.
class PeqByNamePage : public QDialog
{
    Q_OBJECT
public:
    QStringList calls;
public slots:
    void on_eqbtnout5_clicked() { calls << QStringLiteral("eqbtnout5"); }
    void on_vlSliderGain_1_valueChanged(int v)
    {
        calls << QStringLiteral("vlSliderGain_1 %1").arg(v);
    }
    void on_eq_lineEdit_editingFinished() { calls << QStringLiteral("eq_lineEdit"); }
    void on_cbxHPFSlopehigh_currentIndexChanged(int i)
    {
        calls << QStringLiteral("cbxHPFSlopehigh %1").arg(i);
    }
    void on_cbxHPFSlopelow_currentIndexChanged(int i)
    {
        calls << QStringLiteral("cbxHPFSlopelow %1").arg(i);
    }
    void on_vlSlidereqview_valueChanged(int v)
    {
        calls << QStringLiteral("vlSlidereqview %1").arg(v);
    }
    void on_Editeqfreqlow_editingFinished() { calls << QStringLiteral("Editeqfreqlow"); }
    void on_btneqbypassall_clicked() { calls << QStringLiteral("btneqbypassall"); }
    void on_btnupeqfreqhigh_clicked() { calls << QStringLiteral("btnupeqfreqhigh"); }
};

// Builds each Designer form on its own and checks it: its size and widget counts by class, the
// place of each widget, its settings as built, the slots that connect by name, and the rules of
// the application style sheet that name its widgets.
class TestForms : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void builds_data()
    {
        // The widgets column counts formWidgets, which does not enter group boxes, tab widgets or
        // custom widgets. FormSetView therefore gives 8 (the panel and its seven children) and
        // DialogLink gives 4 (the panel, the outer group box and the two buttons).
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("widgets");
        // 191 = 100 buttons + 76 labels + 14 plain widgets + 1 line painter, the class counts
        // below.
        QTest::newRow("overview") << "FormMainView"
                                  << "Form" << QSize(950, 575) << 191;
        // 89 = 48 buttons + 12 sliders + 12 edits + 15 plain widgets + 2 unit selectors.
        QTest::newRow("delay") << "FormDelay"
                               << "DELAY" << QSize(1014, 700) << 89;
        // 279 = 60 buttons + 12 sliders + 12 value boxes + 168 labels + 27 plain widgets.
        QTest::newRow("gain") << "FormGain"
                              << "Form" << QSize(930, 700) << 279;
        QTest::newRow("set device") << "FormSetView"
                                    << "Form" << QSize(1014, 700) << 8;
        QTest::newRow("input name") << "DialogInputStr"
                                    << "Input New Name" << QSize(326, 157) << 7;
        QTest::newRow("device lock") << "DialogDeviceLock"
                                     << "Set Lock" << QSize(389, 240) << 7;
        QTest::newRow("project lock") << "DialogProjectLock"
                                      << "Project Lock" << QSize(345, 192) << 8;
        QTest::newRow("link") << "DialogLink"
                              << "Set Link" << QSize(519, 359) << 4;
        QTest::newRow("copy") << "DialogCopy"
                              << "Set Copy" << QSize(351, 363) << 3;
        // 291 = 63 plain widgets + 1 curve + 9 labels + 110 buttons + 48 sliders + 48 edits + 12
        // knee selectors. formWidgets enters the rows and cells because they are plain QWidgets.
        QTest::newRow("limit") << "FormLimit"
                               << "Form" << QSize(1014, 1000) << 291;
        // 165 is also the number of rows in geqTable.
        QTest::newRow("geq") << "FormGeq"
                             << "Form" << QSize(1014, 700) << 165;
        // 140 = 28 plain widgets + 63 buttons + 21 sliders + 21 edits + 7 type lists.
        QTest::newRow("band strips") << "Formeqbtns"
                                     << "Form" << QSize(748, 490) << 140;
        // 50 = 20 buttons + 4 sliders + 2 edits + 2 lists + 11 labels + 8 plain widgets + the gain
        // box, the graph frame and the band strips, which count one each without their contents.
        QTest::newRow("PEQ page") << "FormEq"
                                  << "EQ" << QSize(1014, 900) << 50;
        // The graph frame's 20 scale labels and its curve widget.
        QTest::newRow("PEQ graph frame") << "FormEqDraw"
                                         << "Form" << QSize(860, 260) << 21;
        QTest::newRow("PEQ curve") << "CCurveWidget"
                                   << "Form" << QSize(860, 300) << 1;
    }

    // The page's object name is the form's name. A plain QWidget must have no layout, so every
    // position comes from the form alone. The page is then shown and must be exposed under the
    // warning check set up in init.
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
        // A layout is allowed only on widgets whose class is not plain QWidget.
        for (QWidget *w : formWidgets(page.get()))
            QVERIFY2(!w->layout() || qstrcmp(w->metaObject()->className(), "QWidget") != 0,
                     qPrintable(w->objectName()));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    // Counts by exact class among formWidgets. The PEQ page counts its embedded band strips as one
    // Formeqbtns and its graph as one FormEqDraw, without their contents. FormLimit's 63 plain
    // widgets are the background, the twelve rows, their 48 cells and the two overlays.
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
        // The PEQ rows as a table, added one data row each by the loop below.
        const struct {
            const char *row, *form, *className;
            int count;
        } peq[] = {
            {"strip buttons", "Formeqbtns", "QPushButton", 63},
            {"strip sliders", "Formeqbtns", "QSlider", 21},
            {"strip edits", "Formeqbtns", "QLineEdit", 21},
            {"strip type lists", "Formeqbtns", "QComboBox", 7},
            {"strip plain widgets (strips and groups)", "Formeqbtns", "QWidget", 28},
            {"PEQ buttons", "FormEq", "QPushButton", 20},
            {"PEQ sliders", "FormEq", "QSlider", 4},
            {"PEQ edits", "FormEq", "QLineEdit", 2},
            {"PEQ slope lists", "FormEq", "QComboBox", 2},
            {"PEQ labels", "FormEq", "QLabel", 11},
            {"PEQ plain widgets", "FormEq", "QWidget", 8},
            {"PEQ gain box", "FormEq", "QDoubleSpinBox", 1},
            {"PEQ graph frame", "FormEq", "FormEqDraw", 1},
            {"PEQ band strips", "FormEq", "Formeqbtns", 1},
            {"graph labels", "FormEqDraw", "QLabel", 20},
            {"graph curve", "FormEqDraw", "CCurveWidget", 1},
        };
        for (const auto &row : peq)
            QTest::newRow(row.row) << row.form << row.className << row.count;
        const QString lm = QStringLiteral("FormLimit");
        QTest::newRow("limit plain widgets") << lm << "QWidget" << 63;
        QTest::newRow("limit curve") << lm << "CompressorCur" << 1;
        QTest::newRow("limit labels") << lm << "QLabel" << 9;
        QTest::newRow("limit buttons") << lm << "QPushButton" << 110;
        QTest::newRow("limit sliders") << lm << "QSlider" << 48;
        QTest::newRow("limit edits") << lm << "QLineEdit" << 48;
        QTest::newRow("limit knee selectors") << lm << "QComboBox" << 12;
        QTest::newRow("geq buttons") << "FormGeq"
                                     << "QPushButton" << 76;
        QTest::newRow("geq faders") << "FormGeq"
                                    << "QSlider" << 31;
        QTest::newRow("geq labels") << "FormGeq"
                                    << "QLabel" << 54;
        QTest::newRow("geq plain widgets") << "FormGeq"
                                           << "QWidget" << 3;
        QTest::newRow("geq display") << "FormGeq"
                                     << "FormGeqDraw" << 1;
    }

    // qPrintable's temporary lives until the end of the full expression, so the class name stays
    // valid for the whole countClass call.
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
        // Single widgets of the overview; the family rows further down check whole sets of
        // widgets.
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
        // IN-C's mute is btninmute1_4, because the input mute family is btninmute1, _3, _4 and _5
        // for IN-A to IN-D, with no _2.
        QTest::newRow("ov IN-C mute") << ov << "btninmute1_4"
                                      << "QPushButton"
                                      << "widgetintone_3" << QRect(18, 18, 59, 34);
        // IN-B's letter label is label_999; the input letters are label01, label_999, label_133
        // and label_177.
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
        // Output PEQ captions start at peqbypass_5 for OUT1 and skip _6, so peqbypass_7 belongs to
        // OUT2.
        QTest::newRow("ov OUT2 PEQ caption") << ov << "peqbypass_7"
                                             << "QLabel"
                                             << "widgetout_2" << QRect(199, 41, 41, 16);
        QTest::newRow("ov OUT5 limit-on") << ov << "btnlimiton_5"
                                          << "QPushButton"
                                          << "widgetout_5" << QRect(392, 29, 21, 22);
        // The limit-on captions start at label_limit4_2 for OUT1, so label_limit4_5 belongs to
        // OUT4.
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
        // On the delay page, strips widgetdelay1 to widgetdelay4 are the inputs and widgetdelay5
        // to widgetdelay12 the outputs.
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
        // Strip 10 is OUT6, the sixth output strip.
        QTest::newRow("dl OUT6 slider") << dl << "sldrdelaymi_10"
                                        << "QSlider"
                                        << "widgetdelay10" << QRect(73, 38, 227, 28);
        // The bare name belongs to strip 1, IN-A.
        QTest::newRow("dl IN-A edit") << dl << "Editdelaymi"
                                      << "QLineEdit"
                                      << "widgetdelay1" << QRect(130, 18, 125, 17);
        // Strip 6 is OUT2.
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
        // Every other select button stands at y 10 and IN-C's at y 9, as the "gn select" family
        // row also lists.
        QTest::newRow("gn IN-C select (one pixel higher)")
            << gn << "btninc"
            << "QPushButton"
            << "widgetgaintop" << QRect(156, 9, 57, 31);
        QTest::newRow("gn OUT8 strip") << gn << "widgetgain12"
                                       << "QWidget"
                                       << "widgetgain" << QRect(840, 67, 76, 528);
        // Strip 1's zero button is named Bttton0 and strip 2's Button1. The family continues with
        // Button3, and no Button2 exists.
        QTest::newRow("gn strip 1 zero") << gn << "Bttton0"
                                         << "QPushButton"
                                         << "widgetgain1" << QRect(9, 217, 20, 22);
        QTest::newRow("gn strip 2 zero") << gn << "Button1"
                                         << "QPushButton"
                                         << "widgetgain2" << QRect(9, 217, 20, 22);
        // The 0 meter label stands at x 10 in the first two strips and at x 12 from strip 3 on.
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
        // Rows of the band strip, PEQ page, graph frame and curve forms, each with its own form
        // name. Band 7's step-up buttons are 25 high while bands 1 to 6 have 23, as btnupeqfreq_7
        // and btnupeqq_6 show.
        const struct {
            const char *form, *name, *className, *parent;
            QRect geometry;
        } peq[] = {
            {"Formeqbtns", "widgeteq_4", "QWidget", "Formeqbtns", {0, 156, 745, 52}},
            {"Formeqbtns", "widgeteq_7", "QWidget", "Formeqbtns", {0, 312, 745, 52}},
            {"Formeqbtns", "btnupeqfreq_7", "QPushButton", "widget_peq7_freq", {94, 26, 21, 25}},
            {"Formeqbtns", "btnupeqgain_7", "QPushButton", "widget_peq7_gain", {94, 26, 21, 25}},
            {"Formeqbtns", "btnupeqq_7", "QPushButton", "widget_peq7_width", {94, 26, 21, 25}},
            {"Formeqbtns", "btndowneqq_7", "QPushButton", "widget_peq7_width", {7, 26, 21, 23}},
            {"Formeqbtns", "btnupeqq_6", "QPushButton", "widget_peq6_width", {94, 26, 21, 23}},
            {"FormEq", "widgeteqin", "QWidget", "FormEq", {0, 0, 1014, 900}},
            {"FormEq", "widgeteqtop", "QWidget", "widgeteqin", {37, 299, 848, 40}},
            {"FormEq", "widgeteqgain", "QWidget", "widgeteqin", {765, 5, 118, 283}},
            {"FormEq", "eqbtnup", "QPushButton", "widgeteqgain", {52, 32, 23, 19}},
            {"FormEq", "vlSliderGain_1", "QSlider", "widgeteqgain", {40, 52, 44, 168}},
            {"FormEq", "eqbtndown", "QPushButton", "widgeteqgain", {52, 222, 23, 19}},
            {"FormEq", "eq_btngainm", "QPushButton", "widgeteqgain", {13, 241, 29, 31}},
            {"FormEq", "eq_lineEdit", "QDoubleSpinBox", "widgeteqgain", {46, 245, 59, 22}},
            {"FormEq", "widgetdraw", "FormEqDraw", "widgeteqin", {30, 334, 860, 260}},
            {"FormEq", "widgeteqbtns", "QWidget", "widgeteqin", {20, 34, 748, 260}},
            {"FormEq", "widgeteqbtn", "Formeqbtns", "widgeteqbtns", {0, 0, 748, 500}},
            {"FormEq", "widgetoutaa", "QWidget", "widgeteqin", {39, 192, 723, 103}},
            {"FormEq", "widgetouta", "QWidget", "widgetoutaa", {0, 0, 723, 102}},
            {"FormEq", "btndowneqfreqlow", "QPushButton", "widgetouta", {422, 65, 21, 25}},
            {"FormEq", "sldreqfreqlow", "QSlider", "widgetouta", {445, 68, 92, 18}},
            {"FormEq", "btnupeqfreqlow", "QPushButton", "widgetouta", {539, 65, 21, 25}},
            {"FormEq", "Editeqfreqlow", "QLineEdit", "widgetouta", {295, 62, 91, 24}},
            {"FormEq", "btndowneqfreqhigh", "QPushButton", "widgetouta", {422, 36, 21, 25}},
            {"FormEq", "btnupeqfreqhigh", "QPushButton", "widgetouta", {539, 36, 21, 25}},
            {"FormEq", "sldreqfreqhigh", "QSlider", "widgetouta", {445, 38, 92, 18}},
            {"FormEq", "Editeqfreqhigh", "QLineEdit", "widgetouta", {295, 33, 91, 24}},
            {"FormEq", "cbxHPFSlopelow", "QComboBox", "widgetouta", {135, 61, 123, 24}},
            {"FormEq", "cbxHPFSlopehigh", "QComboBox", "widgetouta", {135, 32, 123, 24}},
            {"FormEq", "labelhp", "QLabel", "widgetouta", {52, 34, 75, 21}},
            {"FormEq", "labellp", "QLabel", "widgetouta", {60, 60, 71, 21}},
            {"FormEq", "labeltype", "QLabel", "widgetouta", {173, 8, 41, 21}},
            {"FormEq", "labelfreq", "QLabel", "widgetouta", {303, 10, 78, 21}},
            {"FormEq", "btneqbypassall", "QPushButton", "widgeteqin", {637, -2, 127, 35}},
            {"FormEq", "vlSlidereqview", "QSlider", "widgeteqin", {8, 55, 25, 100}},
            {"FormEq", "widgetpeqlockback", "QWidget", "widgeteqin", {40, 0, 964, 293}},
            {"FormEq", "widgetpeqlockback_2", "QWidget", "widgeteqin", {30, 340, 1000, 250}},
            {"FormEq", "label666", "QLabel", "widgeteqin", {8, 3, 631, 31}},
            {"FormEqDraw", "widgetshow", "CCurveWidget", "FormEqDraw", {30, 13, 810, 225}},
            {"CCurveWidget", "labelbypass", "QLabel", "CCurveWidget", {230, 30, 331, 80}},
        };
        // Row names join the form and the object name, for example "FormEq eqbtnup".
        for (const auto &row : peq)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(row.form, row.name)))
                << row.form << row.name << row.className << row.parent << row.geometry;
        const QString lm = QStringLiteral("FormLimit");
        const QString wl = QStringLiteral("widgetlimit");
        // The limiter page: all its own widgets, including the rows and the overlays, are children
        // of widgetlimit.
        QTest::newRow("lm page") << lm << wl << "QWidget" << lm << QRect(0, 0, 1014, 1000);
        QTest::newRow("lm title strip") << lm << "labelLIMIT"
                                        << "QLabel" << wl << QRect(340, 0, 580, 35);
        QTest::newRow("lm curve") << lm << "Compwidget"
                                  << "CompressorCur" << wl << QRect(24, 70, 285, 285);
        // The left scale labels stand at x 2, except the narrower 0 label at x 5 and 16 wide. The
        // bottom scale runs from -40 at x 16 to +20 at x 286, about 90 apart.
        QTest::newRow("lm scale +20 left") << lm << "label_8"
                                           << "QLabel" << wl << QRect(2, 76, 21, 16);
        QTest::newRow("lm scale 0 left") << lm << "label_9"
                                         << "QLabel" << wl << QRect(5, 166, 16, 16);
        QTest::newRow("lm scale -20 left") << lm << "label_12"
                                           << "QLabel" << wl << QRect(2, 255, 21, 16);
        QTest::newRow("lm scale -40 bottom") << lm << "label_13"
                                             << "QLabel" << wl << QRect(16, 358, 21, 16);
        QTest::newRow("lm scale -20 bottom") << lm << "label_14"
                                             << "QLabel" << wl << QRect(107, 358, 21, 16);
        QTest::newRow("lm scale 0 bottom") << lm << "label_15"
                                           << "QLabel" << wl << QRect(197, 358, 21, 16);
        QTest::newRow("lm scale +20 bottom") << lm << "label_16"
                                             << "QLabel" << wl << QRect(286, 358, 21, 16);
        QTest::newRow("lm input page") << lm << "btnout14"
                                       << "QPushButton" << wl << QRect(114, 535, 95, 30);
        QTest::newRow("lm output page") << lm << "btnout58"
                                        << "QPushButton" << wl << QRect(206, 535, 95, 30);
        QTest::newRow("lm separator") << lm << "labelfenge"
                                      << "QLabel" << wl << QRect(351, 790, 560, 5);
        QTest::newRow("lm lock overlay") << lm << "widgetlimitlockback"
                                         << "QWidget" << wl << QRect(0, 0, 941, 540);
        QTest::newRow("lm lock overlay 2") << lm << "widgetlimitlockback_2"
                                           << "QWidget" << wl << QRect(326, 542, 616, 437);
        // Row 7 is OUT3, since rows 1 to 4 are the inputs. The ratio cell is the third value cell,
        // at x 252.
        QTest::newRow("lm OUT3 ratio cell") << lm << "widgetlimit7_ratio"
                                            << "QWidget"
                                            << "widgetlimit7" << QRect(252, 0, 120, 59);
        // OUT7's attack slider is at y 29 while the other channels' sliders are at y 28;
        // limitFamilies_data sets the same for index 10.
        QTest::newRow("lm OUT7 attack slider one pixel lower")
            << lm << "sldrlimita6"
            << "QSlider"
            << "widgetlimit11_attack" << QRect(32, 29, 65, 22);
        // Threshold output step buttons are numbered 13 to 20, so _20 belongs to OUT8.
        QTest::newRow("lm OUT8 threshold up") << lm << "btndelaymiup_20"
                                              << "QPushButton"
                                              << "widgetlimit12_shold" << QRect(96, 29, 21, 25);
        // Release input edits are numbered 5 to 8, so _8 belongs to IN-D.
        QTest::newRow("lm IN-D release edit") << lm << "Editdelayinme_8"
                                              << "QLineEdit"
                                              << "widgetlimit4_release" << QRect(11, 6, 99, 19);
    }

    // The parent is read with parentWidget(), not formParent, and no spot check names a tab page.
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
        // In each family row, parents holds either one name for all members or one name per member
        // in the same order. When positions are given, they replace the geometry's corner member
        // by member and keep its size.
        const QString ov = QStringLiteral("FormMainView");
        const QStringList ins = overviewInputStrips;
        const QStringList outs = overviewOutputStrips;
        // The mute buttons of IN-A to IN-D, each in the strip at the same index of ins.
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
        // suffixed gives btnoutA, btnoutA_2 and so on up to btnoutA_8, matched in order with the
        // eight output strips. The four routing columns stand at x 50, 65, 81 and 96.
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
        // The limit-on buttons of OUT1 to OUT4 are named btnlimitinon to btnlimitinon_4, and the
        // last four btnlimiton_5 to _8. All eight sit in output strips and are the checkable
        // buttons that overviewSettings counts.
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
        // Input strips stand at x 74 and output strips at x 537, their tops 66 to 68 px apart.
        QTest::newRow("dl strips") << dl << delayStrips << "QWidget" << page << QRect(0, 0, 345, 75)
                                   << QList<QPoint>{{74, 46},   {74, 113},  {74, 179},  {74, 247},
                                                    {537, 46},  {537, 113}, {537, 179}, {537, 247},
                                                    {537, 314}, {537, 381}, {537, 448}, {537, 515}};
        // sldrdelaymi to sldrdelaymi_12: member i must sit in widgetdelay(i+1).
        QTest::newRow("dl sliders") << dl << suffixed("sldrdelaymi", 12) << "QSlider" << delayStrips
                                    << QRect(73, 38, 227, 28) << QList<QPoint>();
        QTest::newRow("dl edits") << dl << suffixed("Editdelaymi", 12) << "QLineEdit" << delayStrips
                                  << QRect(130, 18, 125, 17) << QList<QPoint>();
        QTest::newRow("dl down") << dl << suffixed("btndelaymidown", 12) << "QPushButton"
                                 << delayStrips << QRect(36, 29, 40, 35) << QList<QPoint>();
        QTest::newRow("dl up") << dl << suffixed("btndelaymiup", 12) << "QPushButton" << delayStrips
                               << QRect(296, 29, 40, 35) << QList<QPoint>();
        // The select buttons all sit on the page itself, inputs at x 13 and outputs at x 476.
        QTest::newRow("dl select")
            << dl << QStringList{"delay_btnina",  "delay_btninb",  "delay_btninc",  "delay_btnind",
                                 "delay_btnout1", "delay_btnout2", "delay_btnout3", "delay_btnout4",
                                 "delay_btnout5", "delay_btnout6", "delay_btnout7", "delay_btnout8"}
            << "QPushButton" << page << QRect(0, 0, 61, 47)
            << QList<QPoint>{{13, 62},   {13, 128},  {13, 196},  {13, 263},
                             {476, 62},  {476, 128}, {476, 196}, {476, 263},
                             {476, 329}, {476, 396}, {476, 462}, {476, 528}};
        // IN-C's switch is delayoswitch3, and the outputs use two-digit numbers, delayswitch01 to
        // delayswitch08.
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
        // Strips stand 75 apart, with 88 between IN-D at 227 and OUT1 at 315.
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
        // Each strip's +20 meter label, numbered mostly 13 apart from label_6.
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

        const QString eb = QStringLiteral("Formeqbtns");
        const QStringList strips = bandNames("widgeteq");
        // The seven strips are children of the form itself, at the positions from stripPositions.
        QTest::newRow("eqb strips") << eb << strips << "QWidget" << QStringList{eb}
                                    << QRect(0, 0, 745, 52) << stripPositions();
        QTest::newRow("eqb band buttons") << eb << bandNames("btn1eqbtn") << "QPushButton" << strips
                                          << QRect(25, 10, 16, 26) << QList<QPoint>();
        QTest::newRow("eqb bypass") << eb << bandNames("btneqbypass") << "QPushButton" << strips
                                    << QRect(615, 10, 78, 36) << QList<QPoint>();
        QTest::newRow("eqb type lists") << eb << bandNames("cbxHPFSlope") << "QComboBox" << strips
                                        << QRect(55, 10, 140, 24) << QList<QPoint>();
        QTest::newRow("eqb set0") << eb << bandNames("btneqset0") << "QPushButton" << strips
                                  << QRect(691, 13, 49, 30) << QList<QPoint>();
        // The three groups of a strip. The width group holds the controls named with "q", and the
        // groups stand 125 apart from x 231.
        const struct {
            const char *group, *control;
            int x;
        } groups[] = {{"freq", "freq", 231}, {"gain", "gain", 356}, {"width", "q", 481}};
        for (const auto &g : groups) {
            const QStringList parents = bandGroups(g.group);
            const QString row = QStringLiteral("eqb %1 ").arg(QLatin1String(g.group));
            const QString control = QLatin1String(g.control);
            // Group i lies in band i's strip, and each edit, slider and step button lies in its
            // own band's group.
            QTest::newRow(qPrintable(row + "groups")) << eb << parents << "QWidget" << strips
                                                      << QRect(g.x, 0, 120, 52) << QList<QPoint>();
            QTest::newRow(qPrintable(row + "edits"))
                << eb << bandNames(QStringLiteral("Editeq") + control) << "QLineEdit" << parents
                << QRect(13, 10, 97, 16) << QList<QPoint>();
            QTest::newRow(qPrintable(row + "sliders"))
                << eb << bandNames(QStringLiteral("sldreq") + control) << "QSlider" << parents
                << QRect(29, 30, 66, 17) << QList<QPoint>();
            QTest::newRow(qPrintable(row + "step down"))
                << eb << bandNames(QStringLiteral("btndowneq") + control) << "QPushButton"
                << parents << QRect(7, 26, 21, 23) << QList<QPoint>();
            // Band 7's step-up buttons are taller (spot checks).
            QTest::newRow(qPrintable(row + "step up, bands 1 to 6"))
                << eb << bandNames(QStringLiteral("btnupeq") + control).mid(0, 6) << "QPushButton"
                << parents.mid(0, 6) << QRect(94, 26, 21, 23) << QList<QPoint>();
        }

        const QString eq = QStringLiteral("FormEq");
        // Only the size 57 × 29 of this geometry is used; the positions give each button's corner.
        QTest::newRow("peq channel buttons")
            << eq << QStringList{"eqbtnina",  "eqbtninb",  "eqbtninc",  "eqbtnind",
                                 "eqbtnout1", "eqbtnout2", "eqbtnout3", "eqbtnout4",
                                 "eqbtnout5", "eqbtnout6", "eqbtnout7", "eqbtnout8"}
            << "QPushButton" << QStringList{"widgeteqtop"} << QRect(0, 5, 57, 29)
            << QList<QPoint>{{5, 5},   {70, 5},  {140, 5}, {210, 5}, {290, 5}, {360, 5},
                             {430, 5}, {500, 5}, {570, 5}, {640, 5}, {710, 5}, {780, 5}};
        // The gain scale labels, all 21 × 16, listed by name rather than by height on the scale.
        QTest::newRow("peq gain scale")
            << eq << QStringList{"label_5", "label_6", "label_7", "label_8", "label_157", "label_9"}
            << "QLabel" << QStringList{"widgeteqgain"} << QRect(0, 0, 21, 16)
            << QList<QPoint>{{20, 192}, {19, 119}, {18, 95}, {20, 143}, {19, 169}, {20, 67}};
    }

    // The limiter families. Every row names twelve members, which limitFamilies checks one by one.
    void limitFamilies_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("parents");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QList<QPoint>>("positions");
        const QStringList page{"widgetlimit"};
        QList<QPoint> rows, selects, knees;
        // Rows stand at x 421. Their tops are mostly 61 apart, but 62 apart between the fifth and
        // sixth rows.
        for (int y : {52, 113, 174, 235, 296, 358, 419, 480, 541, 602, 663, 724})
            rows << QPoint(421, y);
        // Select buttons are at y 54 + 61k and knee selectors 32 lower: k = 2 (IN-C) gives (351,
        // 176) and (351, 208).
        for (int k = 0; k < 12; ++k) {
            selects << QPoint(351, 54 + 61 * k);
            knees << QPoint(351, 86 + 61 * k);
        }
        QTest::newRow("rows") << limitRows << "QWidget" << page << QRect(0, 0, 500, 63) << rows;
        QTest::newRow("select buttons")
            << limitSelect << "QPushButton" << page << QRect(0, 0, 57, 29) << selects;
        QTest::newRow("knee selectors")
            << limitKnee << "QComboBox" << page << QRect(0, 0, 59, 21) << knees;
        // Within its cell every slider is at (32, 28), except index 10 (OUT7), which is at y 29 in
        // all four value columns.
        QList<QPoint> sliders(12, QPoint(32, 28));
        sliders[10] = QPoint(32, 29); // OUT7
        // Cells start at x 4 and step by 124: attack at 4, release at 128, ratio at 252, threshold
        // at 376.
        int x = 4;
        for (const LimitValue *v : limitValues) {
            const QStringList cells = limitCells(v->cellending);
            // Row names such as "attack cells" and "threshold up" come from the value's name.
            QTest::addRow("%s cells", v->name)
                << cells << "QWidget" << limitRows << QRect(x, 0, 120, 59) << QList<QPoint>();
            // Each slider lies in its own row's cell, so the cell list serves as the parents. The
            // positions give each slider's corner and the geometry only its size.
            QTest::addRow("%s sliders", v->name)
                << v->sliders << "QSlider" << cells << QRect(0, 0, 65, 22) << sliders;
            QTest::addRow("%s edits", v->name)
                << v->edits << "QLineEdit" << cells << QRect(11, 6, 99, 19) << QList<QPoint>();
            QTest::addRow("%s down", v->name)
                << v->downs << "QPushButton" << cells << QRect(8, 29, 21, 25) << QList<QPoint>();
            QTest::addRow("%s up", v->name)
                << v->ups << "QPushButton" << cells << QRect(96, 29, 21, 25) << QList<QPoint>();
            x += 124;
        }
    }

    // The same check as families for the limiter page, and it also requires every family to have
    // exactly twelve members.
    void limitFamilies()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, className);
        QFETCH(QStringList, parents);
        QFETCH(QRect, geometry);
        QFETCH(QList<QPoint>, positions);
        auto page = buildForm(QStringLiteral("FormLimit"));
        QVERIFY(parents.size() == 1 || parents.size() == names.size());
        QCOMPARE(names.size(), 12);
        for (int i = 0; i < names.size(); ++i) {
            QWidget *w = widget(page.get(), names[i]);
            QVERIFY2(w, qPrintable(names[i]));
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
            QCOMPARE(w->parentWidget()->objectName(), parents[parents.size() == 1 ? 0 : i]);
            QCOMPARE(w->geometry(),
                     positions.isEmpty() ? geometry : QRect(positions[i], geometry.size()));
        }
    }

    // The limiter page as built: size, stacking, visibility, button behaviour, list items, slider
    // ranges, edits and scale label colours.
    void limitSettings()
    {
        auto page = buildForm(QStringLiteral("FormLimit"));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };
        QCOMPARE(page->maximumSize(), QSize(1014, 1000));
        QCOMPARE(page->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(page->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QWidget *bg = w(QStringLiteral("widgetlimit"));
        // The form puts everything under widgetlimit, the page's only child.
        QCOMPARE(page->children(), (QObjectList{bg}));

        // Creation order, which is the stacking order: the overlays above every
        // control, the title strip and the separator above the overlays.
        QStringList order;
        for (QObject *child : bg->children())
            order << child->objectName();
        // 50 = 8 curve and scale widgets + 12 rows + 2 page buttons + 24 selectors + the 4 created
        // last.
        QCOMPARE(order.size(), 50);
        QCOMPARE(order.mid(0, 8), (QStringList{"Compwidget", "label_8", "label_9", "label_12",
                                               "label_13", "label_14", "label_15", "label_16"}));
        QCOMPARE(order.mid(8, 12), limitRows);
        QCOMPARE(order.mid(20, 2), (QStringList{"btnout14", "btnout58"}));
        // The select buttons and knee selectors are created interleaved, so only the set of names
        // is compared.
        QStringList selectors = order.mid(22, 24);
        QStringList expected = limitSelect + limitKnee;
        selectors.sort();
        expected.sort();
        QCOMPARE(selectors, expected);
        // The overlays come after the controls, and the title strip and separator come last, so
        // those two lie above the overlays.
        QCOMPARE(order.mid(46), (QStringList{"widgetlimitlockback", "widgetlimitlockback_2",
                                             "labelLIMIT", "labelfenge"}));
        QStringList row5;
        for (QObject *child : w(QStringLiteral("widgetlimit5"))->children())
            row5 << child->objectName();
        QCOMPARE(row5, (QStringList{"widgetlimit5_attack", "widgetlimit5_release",
                                    "widgetlimit5_ratio", "widgetlimit5_shold"}));

        // Nothing hidden, no tool tips; everything enabled but the ratio boxes.
        const QStringList ratioEdits = limitRatio.edits;
        for (QWidget *c : formWidgets(page.get())) {
            QVERIFY2(!c->isHidden(), qPrintable(c->objectName()));
            QVERIFY2(c->toolTip().isEmpty(), qPrintable(c->objectName()));
            QCOMPARE(c->isEnabled(), !ratioEdits.contains(c->objectName()));
        }

        // Select buttons: captions, font, white text, one exclusive group that
        // leaves the page buttons alone.
        const QStringList captions{"IN-A", "IN-B", "IN-C", "IN-D", "OUT1", "OUT2",
                                   "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
        for (int c = 0; c < 12; ++c) {
            QPushButton *b = button(limitSelect[c]);
            QCOMPARE(b->text(), captions[c]);
            QVERIFY(b->isCheckable() && b->autoExclusive() && b->autoRepeat() && b->isFlat());
            QVERIFY(!b->isChecked());
            QCOMPARE(b->font().family(), QStringLiteral("Arial"));
            QCOMPARE(b->font().pointSize(), 14);
            QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        }
        for (const char *name : {"btnout14", "btnout58"}) {
            QPushButton *b = button(QLatin1String(name));
            QVERIFY(b->isCheckable());
            QVERIFY(!b->isFlat() && !b->autoExclusive() && !b->autoRepeat() && !b->isChecked());
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));
        }
        // btnout14 is checkable but not auto-exclusive, so checking select buttons leaves it
        // checked. limit_btnout6 clears limit_btnind because auto-exclusive buttons with the same
        // parent form one group. Clicking limit_btnout6 again keeps it checked, since the checked
        // member of such a group is not unchecked by a click.
        button(QStringLiteral("btnout14"))->click();
        button(QStringLiteral("limit_btnind"))->click();
        button(QStringLiteral("limit_btnout6"))->click();
        QVERIFY(button(QStringLiteral("limit_btnout6"))->isChecked());
        QVERIFY(!button(QStringLiteral("limit_btnind"))->isChecked());
        QVERIFY(button(QStringLiteral("btnout14"))->isChecked());
        button(QStringLiteral("limit_btnout6"))->click();
        QVERIFY(button(QStringLiteral("limit_btnout6"))->isChecked());

        // Step buttons: repeat while held, flat, empty, white text.
        const QStringList steps = allOf(&LimitValue::downs) + allOf(&LimitValue::ups);
        // 4 values × 12 channels × down and up = 96.
        QCOMPARE(steps.size(), 96);
        for (const QString &name : steps) {
            QPushButton *b = button(name);
            QVERIFY2(b, qPrintable(name));
            QVERIFY(b->autoRepeat() && b->isFlat() && !b->isCheckable());
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        }

        // Knee selectors: seven items, "H_KN" on IN-A's, "OFF" shown.
        for (const QString &name : limitKnee) {
            auto *combo = qobject_cast<QComboBox *>(w(name));
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // IN-A's selector spells its hard knee item with an underscore; the other eleven use a
            // hyphen.
            const QString hard = name == QLatin1String("comboxlimit") ? "H_KN" : "H-KN";
            QCOMPARE(items,
                     (QStringList{"OFF", hard, "S-KN1", "S-KN2", "S-KN3", "S-KN4", "S-KN5"}));
            QCOMPARE(combo->currentIndex(), 0);
            QVERIFY(combo->styleSheet().isEmpty());
        }

        // Sliders: horizontal, wheel focus, the provisional ranges and values.
        struct Range {
            const LimitValue *value;
            int minimum, maximum, position;
        };
        // Attack runs 1 to 100 and starts at 4, release 1 to 61 at 5, ratio and threshold 0 to 61
        // at 5. IN-A's attack slider alone has a minimum of 0.
        for (const Range &r : {Range{&limitAttack, 1, 100, 4}, Range{&limitRelease, 1, 61, 5},
                               Range{&limitRatio, 0, 61, 5}, Range{&limitThreshold, 0, 61, 5}}) {
            for (const QString &name : r.value->sliders) {
                auto *slider = qobject_cast<QSlider *>(w(name));
                QCOMPARE(slider->orientation(), Qt::Horizontal);
                QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
                QCOMPARE(slider->minimum(), name == QLatin1String("sldrlimitina") ? 0 : r.minimum);
                QCOMPARE(slider->maximum(), r.maximum);
                QCOMPARE(slider->value(), r.position);
            }
        }

        // Edits: empty, Arial 14, centred.
        for (const QString &name : allOf(&LimitValue::edits)) {
            auto *edit = qobject_cast<QLineEdit *>(w(name));
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QCOMPARE(edit->font().pointSize(), 14);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
        }

        // Scale labels: texts, light grey text (the PEQ graph's scale colour,
        // readable on the page's dark grey), and the same colour in the
        // palette of the left three.
        const QList<QPair<QString, QString>> scales{
            {"label_8", "+20"},
            {"label_9", " 0"},
            {"label_12", "<html><head/><body><p>-20</p></body></html>"},
            {"label_13", "-40"},
            {"label_14", "-20"},
            {"label_15", " 0"},
            {"label_16", "+20"}};
        // Each scale label's text, including the rich-text -20 of the left scale and the leading
        // space of both 0 labels.
        for (const auto &[name, text] : scales) {
            auto *label = qobject_cast<QLabel *>(w(name));
            QCOMPARE(label->text(), text);
            QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(176, 176, 176);"));
        }
        // The left three labels also carry the colour in their palettes, in every colour group and
        // for the three text roles.
        for (const char *name : {"label_8", "label_9", "label_12"}) {
            const QPalette palette = w(QLatin1String(name))->palette();
            for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    QCOMPARE(palette.brush(group, role), QBrush(QColor(176, 176, 176, 255)));
        }
        // The bottom scale keeps the default palette: it sets no brush of its own for its text.
        QVERIFY(w(QStringLiteral("label_13"))
                    ->palette()
                    .isBrushSet(QPalette::Active, QPalette::WindowText) == false);
        QCOMPARE(w(QStringLiteral("label_9"))->layoutDirection(), Qt::LeftToRight);
        QVERIFY(qobject_cast<QLabel *>(w(QStringLiteral("labelLIMIT")))->text().isEmpty());
        QVERIFY(qobject_cast<QLabel *>(w(QStringLiteral("labelfenge")))->text().isEmpty());
        QVERIFY(bg->styleSheet().isEmpty());
        QVERIFY(w(QStringLiteral("Compwidget"))->styleSheet().isEmpty());
    }

    // setupUi fills texts and items before it connects the slots, so nothing is recorded at first.
    // Each kind of signal is then fired once, in the order of the expected list.
    void limitConnectsByName()
    {
        LimitByNamePage page;
        Ui::FormLimit ui;
        ui.setupUi(&page);
        // Texts and items are in place before the slots are connected.
        QVERIFY(page.calls.isEmpty());
        QCOMPARE(ui.Compwidget->objectName(), QStringLiteral("Compwidget"));
        QCOMPARE(ui.limit_btnout3->text(), QStringLiteral("OUT3"));
        // The slot listens to pressed, so the test uses a mouse press and release instead of
        // click().
        QTest::mousePress(ui.limit_btnout3, Qt::LeftButton);
        QTest::mouseRelease(ui.limit_btnout3, Qt::LeftButton);
        ui.comboxlimit->setCurrentIndex(1);
        ui.comboxlimit7->setCurrentIndex(4);
        ui.sldrlimitina->setValue(0);
        ui.sldrlimitd_3->setValue(40);
        ui.btndelaymiup_15->click();
        ui.btndelayinfedown_6->click();
        // invokeMethod emits editingFinished directly, without focus or typing.
        QVERIFY(QMetaObject::invokeMethod(ui.Editlimithold_3, "editingFinished"));
        QVERIFY(QMetaObject::invokeMethod(ui.Editdelayinme_8, "editingFinished"));
        ui.btnout14->click();
        ui.btnout58->click();
        ui.Editdelayfe_7->setText(QStringLiteral("2:1")); // no slot listens
        QCOMPARE(page.calls,
                 (QStringList{"limit_btnout3", "comboxlimit 1", "comboxlimit7 4", "sldrlimitina 0",
                              "sldrlimitd_3 40", "btndelaymiup_15", "btndelayinfedown_6",
                              "Editlimithold_3", "Editdelayinme_8", "btnout14", "btnout58"}));
    }

    // The style sheet's rules for the page, declaration by declaration.
    void limitSkinRules_data()
    {
        QTest::addColumn<QStringList>("selectors");
        QTest::addColumn<QString>("declarations");
        // sel("QPushButton", {"a"}, ":hover") gives "QPushButton#a:hover".
        const auto sel = [](const char *cls, const QStringList &names, const char *state) {
            QStringList out;
            for (const QString &name : names)
                out << QStringLiteral("%1#%2%3").arg(QLatin1String(cls), name,
                                                     QLatin1String(state));
            return out;
        };
        const QStringList sliders = allOf(&LimitValue::sliders);
        QTest::newRow("page") << sel("QWidget", {"widgetlimit"}, "")
                              << "background-image:url(:/back/skin/limit-10.png);";
        QTest::newRow("cells") << sel("QWidget",
                                      limitCells("_attack") + limitCells("_release") +
                                          limitCells("_ratio") + limitCells("_shold"),
                                      "")
                               << "background-image:url(:/limit/skin/PEQ_limit02.png);";
        QTest::newRow("select") << sel("QPushButton", limitSelect, "")
                                << "background:url(:/limit/skin/gainbtnback.png); border:none; "
                                   "color:black;";
        QTest::newRow("select hover") << sel("QPushButton", limitSelect, ":hover")
                                      << "background:url(:/limit/skin/gainbtnover.png); "
                                         "border:none; color:black;";
        QTest::newRow("select pressed") << sel("QPushButton", limitSelect, ":pressed")
                                        << "background:url(:/limit/skin/gainbtnpress.png); "
                                           "border:none; color:black;";
        QTest::newRow("select checked") << sel("QPushButton", limitSelect, ":checked")
                                        << "background:url(:/limit/skin/gainbtnpress.png); "
                                           "border:none;";
        QTest::newRow("knee") << sel("QComboBox", limitKnee, "")
                              << "border: -3px solid gray; color:white; border-radius:4px; "
                                 "background:url(:/limit/skin/compress_01.png);";
        QTest::newRow("knee drop-down") << sel("QComboBox", limitKnee, "::drop-down")
                                        << "top:5px; image:url(:/delay/skin/delay03.png);";
        QTest::newRow("groove") << sel("QSlider", sliders, "::groove:horizontal")
                                << "top:0px; "
                                   "background-image:url(:/limit/skin/PEQ_limit02a2.png);";
        QTest::newRow("handle") << sel("QSlider", sliders, "::handle:horizontal")
                                << "top:0px; left:-1px; right:-1px; width:25px; height:22px; "
                                   "border-radius: 1px; "
                                   "background-image:url(:/limit/skin/PEQ_limit02c.png);";
        QTest::newRow("edits") << sel("QLineEdit", allOf(&LimitValue::edits), "")
                               << "border: -4px solid gray; color:white; border-radius: 4px; "
                                  "background:url(:/limit/skin/limitPEQ02a1.png);";
        QTest::newRow("down") << sel("QPushButton", allOf(&LimitValue::downs), "")
                              << "background:url(:/limit/skin/PEQ_limit02a.png); border:none; "
                                 "color:black;";
        QTest::newRow("down pressed")
            << sel("QPushButton", allOf(&LimitValue::downs), ":pressed")
            << "background:url(:/limit/skin/PEQ_limit02aa.png); border:none; color:black;";
        QTest::newRow("up") << sel("QPushButton", allOf(&LimitValue::ups), "")
                            << "background:url(:/limit/skin/PEQ_limit02b.png); border:none; "
                               "color:black;";
        QTest::newRow("up pressed")
            << sel("QPushButton", allOf(&LimitValue::ups), ":pressed")
            << "background:url(:/limit/skin/PEQ_limit02bb.png); border:none; color:black;";
        // For "14" the plain image is limitout14.png, hover uses limitout14ok.png, and pressed and
        // checked use limitout14over.png, because the second placeholder is empty, "ok" or "over".
        for (const char *page : {"14", "58"}) {
            const QStringList button{QStringLiteral("btnout") + QLatin1String(page)};
            const QString image = QStringLiteral("background:url(:/limit/skin/limitout%1%2.png); "
                                                 "border:none; color:white;");
            QTest::addRow("btnout%s", page)
                << sel("QPushButton", button, "") << image.arg(QLatin1String(page), QString());
            QTest::addRow("btnout%s hover", page)
                << sel("QPushButton", button, ":hover") << image.arg(QLatin1String(page), "ok");
            QTest::addRow("btnout%s pressed, checked", page)
                << sel("QPushButton", button, ":pressed") + sel("QPushButton", button, ":checked")
                << image.arg(QLatin1String(page), "over");
        }
        QTest::newRow("title strip") << sel("QLabel", {"labelLIMIT"}, "")
                                     << "background:url(:/Label/skin/limit-LABEL.png); "
                                        "border:none;";
        QTest::newRow("separator") << sel("QLabel", {"labelfenge"}, "")
                                   << "background:url(:/Label/skin/PEQblack-limit01.png); "
                                      "border:none;";
        QTest::newRow("lock overlay") << sel("QWidget", {"widgetlimitlockback"}, "")
                                      << "background-image:url(:/back/skin/alockchange.png);";
    }

    // The rules are read once for all rows. values(selector) must be exactly one body, so a
    // selector named by a second rule fails the row even when that rule adds nothing new.
    void limitSkinRules()
    {
        QFETCH(QStringList, selectors);
        QFETCH(QString, declarations);
        static const QMultiMap<QString, QString> rules = styleSheetRuleList();
        QVERIFY(!rules.isEmpty());
        declarations.remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString &selector : selectors)
            QCOMPARE(rules.values(selector), (QStringList{declarations}));
    }

    // Rows, the second overlay, the curve and the scale labels have no rule.
    void limitSkinUnstyled()
    {
        // Collects every name that any selector picks, several per selector when it has several
        // #names, and expects none of the unstyled widgets among them.
        const QMultiMap<QString, QString> rules = styleSheetRuleList();
        QSet<QString> named;
        static const QRegularExpression id(QStringLiteral("#([A-Za-z0-9_]+)"));
        for (const QString &selector : rules.keys())
            for (const auto &m : id.globalMatch(selector))
                named.insert(m.captured(1));
        QVERIFY(named.contains(QStringLiteral("widgetlimit")));
        for (const QString &name :
             limitRows + QStringList{"widgetlimitlockback_2", "Compwidget", "label_8", "label_9",
                                     "label_12", "label_13", "label_14", "label_15", "label_16"})
            QVERIFY2(!named.contains(name), qPrintable(name));
    }

    // The whole page under the application style sheet draws without a
    // warning (an unknown property in a rule would warn when it is polished).
    void limitSkinApplies()
    {
        // The page is the central widget of a window that carries the application sheet. A checked
        // select button, a checked page button and a held step button are set before the grab so
        // that those states are drawn, and the picture goes to the test output directory.
        QMainWindow window;
        QFile f(QStringLiteral(":/style/style.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        window.setStyleSheet(QString::fromLatin1(f.readAll()));
        auto *page = new QWidget;
        Ui::FormLimit ui;
        ui.setupUi(page);
        window.setCentralWidget(page);
        window.resize(page->size());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(page->size(), QSize(1014, 1000));
        ui.limit_btnout2->setChecked(true);
        ui.btnout58->setChecked(true);
        ui.btndelaymiup_13->setDown(true);
        const QImage shot = window.grab().toImage();
        QVERIFY(!shot.isNull());
        shot.save(mavreltest::outputDir() + QStringLiteral("/form-limit.png"));
        // The select captions stay white in every state: the form's own sheet wins.
        QCOMPARE(ui.limit_btnout2->palette().color(QPalette::ButtonText), QColor(Qt::white));
    }

    // Each member must be found once by name, be of the class, sit in its parent (one for all or
    // one per member), and have the geometry or its own position.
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

    // The overview as built: sizes, stacking, the children of one output strip, buttons, texts,
    // colours and fonts.
    void overviewSettings()
    {
        auto page = buildForm(QStringLiteral("FormMainView"));
        QCOMPARE(page->minimumSize(), QSize(919, 575));
        QWidget *dlg = widget(page.get(), QStringLiteral("formmaindlg"));
        QCOMPARE(dlg->minimumSize(), QSize(1014, 700));
        // Minimum and maximum are equal, so formmaindlg keeps 1014 × 700 whatever size the page
        // takes.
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
        // findChildren searches every level and finds the same 100 buttons that classCounts finds
        // among the form's widgets.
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
        // The eight limit-on buttons are the only checkable ones.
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
        // The disabled colour group keeps the black text as well.
        QCOMPARE(label("labelout1")->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(Qt::black));
        QCOMPARE(widget(page.get(), QStringLiteral("btnoutC_2"))->styleSheet(),
                 QStringLiteral("color: rgb(255, 255, 255);"));
        QCOMPARE(widget(page.get(), QStringLiteral("btnoutlimit_5"))->styleSheet(),
                 QStringLiteral("color: rgb(0, 0, 0);"));
        QVERIFY(widget(page.get(), QStringLiteral("widgetout_2"))->styleSheet().isEmpty());

        // Fonts: OUT1's PEQ caption alone is not bold.
        const QFont peq1 = label("peqbypass_5")->font();
        // OUT1's PEQ caption is peqbypass_5 and OUT2's is peqbypass_7.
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
        // label_gainc is bold at the application's default point size.
        QCOMPARE(label("label_gainc")->font().pointSize(), QApplication::font().pointSize());
    }

    // The delay page: sizes, stacking, the child order of two strips, slider, edit and button
    // settings, the exclusive select group and the unit lists.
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
        // 38 children on the page background, with the overlay last.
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
        // Strip 2 creates its controls in a different order from strip 1, with the edit first.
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
            // 32767 is QLineEdit's default maximum length, so no limit was set.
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
        // The output switches carry a sheet without the trailing semicolon, compared as written.
        QCOMPARE(button("delayswitch05")->styleSheet(), QStringLiteral("color:rgb(255, 255, 255)"));

        // Select buttons: texts, fonts, one exclusive group across inputs and outputs.
        QCOMPARE(button("delay_btnina")->text(), QStringLiteral("IN-A"));
        QCOMPARE(button("delay_btnout7")->text(), QStringLiteral("OUT7"));
        QCOMPARE(button("delay_btnind")->font().pointSize(), 14);
        QCOMPARE(button("delay_btnout1")->font().pointSize(), 13);
        QVERIFY(button("delay_btnout4")->autoRepeat());
        // Inputs and outputs form one exclusive group: checking OUT3 clears IN-B.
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

    // setupUi connects these four slots by name, and each control fires once in the order of the
    // expected list.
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

    // The gain page: stacking, strip 7's labels and focus order, slider and spin box ranges, step
    // and mute buttons, and the exclusive select group.
    void gainSettings()
    {
        auto page = buildForm(QStringLiteral("FormGain"));
        QCOMPARE(page->minimumSize(), QSize(0, 0));
        QCOMPARE(page->maximumSize(), QSize(1014, 700));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };
        QWidget *bg = w(QStringLiteral("widgetgain"));
        QCOMPARE(bg->maximumSize(), QSize(1014, 700));
        // The bar is created first and the overlay last, so the overlay lies above everything.
        QCOMPARE(bg->children().last()->objectName(), QStringLiteral("widgetgainlockback"));
        QCOMPARE(bg->children().first()->objectName(), QStringLiteral("widgetgaintop"));

        // Strip 7 (OUT3): every label with its text, and the focus order of its controls.
        const QList<QPair<QString, QString>> strip7Labels{
            {"label_84", "+20"},  {"label_85", "+10"}, {"label_86", "0"},   {"label_87", "-10"},
            {"label_88", "-20"},  {"label_51", "-30"}, {"label_89", "-40"}, {"label_83", "+12"},
            {"label_81", "+6"},   {"label_129", "-6"}, {"label_80", "-12"}, {"label_82", "-24"},
            {"label_163", "-36"}, {"label_79", "-40"}};
        QWidget *strip7 = w(QStringLiteral("widgetgain7"));
        // All fourteen labels of strip 7 are the strip's own children and aligned right.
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
        // Focusable children in creation order, which is the default order in which Tab visits
        // them.
        for (QObject *child : strip7->children()) {
            auto *c = qobject_cast<QWidget *>(child);
            if (c->focusPolicy() != Qt::NoFocus)
                focusOrder << c->objectName();
        }
        QCOMPARE(focusOrder, (QStringList{"btnup_7", "btndown_7", "vlSliderGain_7", "btngainm_7",
                                          "lineEdit_7", "Button7"}));
        // The meter cover is created right after the slider, so it lies just above the slider.
        QCOMPARE(strip7->children().indexOf(w(QStringLiteral("widgetlights_7"))),
                 strip7->children().indexOf(w(QStringLiteral("vlSliderGain_7"))) + 1);

        // Every gain slider is vertical, runs from 0 to 520 and starts at 0.
        for (QSlider *slider : page->findChildren<QSlider *>()) {
            QCOMPARE(slider->orientation(), Qt::Vertical);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 520);
            QCOMPARE(slider->value(), 0);
            QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
            QVERIFY(slider->hasTracking());
        }
        // Value boxes run from -40.0 to 12.0 in steps of 0.1, with one decimal and no arrows, and
        // show "0.0".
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
            // Strip 1's controls have bare names, and strips 2 to 12 have the _n suffix.
            const QString s = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
            for (const QString &step : {QStringLiteral("btnup"), QStringLiteral("btndown")}) {
                QPushButton *b = button(step + s);
                QVERIFY(b->autoRepeat());
                // A held step button repeats after 300 ms and then every 100 ms.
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
        // Clicking the checked member of an exclusive group again keeps it checked.
        ina->click();
        ina->click();
        QVERIFY(ina->isChecked());
        out5->click();
        QVERIFY(out5->isChecked());
        QVERIFY(!ina->isChecked());
    }

    // Each by-name slot of the gain page, including the zero buttons of strips 1, 2 and 12.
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

    // The overview's four by-name slots. A button without a slot is clicked as well and must add
    // nothing.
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
        // btnlimiton_5 is checkable, so its click also leaves it checked.
        QVERIFY(ui.btnlimiton_5->isChecked());
    }

    // The Set Device view and the program dialogs: every widget that the form
    // creates, with its class, parent, geometry and text.
    void formTables_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        // One data row per widget of every tabled form, named "form object", for example
        // "DialogLink rblinko38".
        for (const QString &form : tabledForms)
            for (const Placed &row : formTable(form))
                QTest::addRow("%s %s", qPrintable(form), qPrintable(row.name))
                    << form << row.name << row.className << row.parent << row.geometry << row.text;
    }

    // formParent reports a tab page's tab widget as its parent. Rows with an invalid geometry, the
    // tab pages, skip the geometry check.
    void formTables()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto page = buildForm(form);
        QWidget *w = widget(page.get(), name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QVERIFY(formParent(w));
        QCOMPARE(formParent(w)->objectName(), parent);
        if (geometry.isValid())
            QCOMPARE(w->geometry(), geometry);
        QCOMPARE(shownText(w), text);
    }

    // The tables above list every widget of these forms, each once.
    void formTablesComplete_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("count");
        QTest::newRow("set device") << "FormSetView" << 61;
        QTest::newRow("input name") << "DialogInputStr" << 7;
        QTest::newRow("device lock") << "DialogDeviceLock" << 11;
        QTest::newRow("project lock") << "DialogProjectLock" << 8;
        // 6 fixed rows, 4 inputs of 7 widgets (two captions, a column and four buttons) and 8
        // outputs of 11 (two captions, a column and eight buttons).
        QTest::newRow("link") << "DialogLink" << 6 + 4 * 7 + 8 * 11;
        // 15 fixed rows plus 8 input and 16 output radio buttons.
        QTest::newRow("copy") << "DialogCopy" << 15 + 8 + 16;
        QTest::newRow("graphic EQ") << "FormGeq" << 165;
    }

    // The built names and the listed names must both number count and be equal once sorted, and
    // the built names must hold no duplicate. Together these mean each widget appears in its table
    // exactly once.
    void formTablesComplete()
    {
        QFETCH(QString, form);
        QFETCH(int, count);
        auto page = buildForm(form);
        QStringList built;
        for (QWidget *w : allFormWidgets(page.get()))
            built << w->objectName();
        QStringList listed;
        for (const Placed &row : formTable(form))
            listed << row.name;
        QCOMPARE(built.size(), count);
        QCOMPARE(listed.size(), count);
        built.sort();
        listed.sort();
        QCOMPARE(built, listed);
        QCOMPARE(built.removeDuplicates(), 0);
    }

    // The graphic EQ page as built: sizes, creation order, label looks, button and fader settings,
    // the focus chain and the button groups.
    void geqSettings()
    {
        auto page = buildForm(QStringLiteral("FormGeq"));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };
        auto label = [&](const QString &name) { return qobject_cast<QLabel *>(w(name)); };
        QCOMPARE(page->minimumSize(), QSize(0, 0));
        QCOMPARE(page->maximumSize(), QSize(1014, 700));
        QCOMPARE(page->windowModality(), Qt::NonModal);
        QWidget *bg = w(QStringLiteral("widgetgeq"));
        QCOMPARE(bg->maximumSize(), QSize(1014, 900));
        QCOMPARE(page->children(), QObjectList{bg});

        // Creation order, which the table keeps: it fixes the stacking (the
        // overlay on top) and the tab order.
        QStringList expected;
        // The expected order is the table's order of the rows whose parent is widgetgeq, the
        // page's own children.
        for (const Placed &row : geqTable())
            if (row.parent == QLatin1String("widgetgeq"))
                expected << row.name;
        QStringList order;
        for (QObject *child : bg->children())
            order << child->objectName();
        QCOMPARE(order, expected);
        QStringList bar;
        for (QObject *child : w(QStringLiteral("widgetgeqtop"))->children())
            bar << child->objectName();
        QCOMPARE(bar, geqChannelButtons);

        // Texts and places are in the table above; here the looks. Band
        // captions: centred, grey; scales: default alignment, grey; row
        // captions: white.
        for (int n = 28; n <= 58; ++n) {
            // The band captions, label_28 to label_58.
            QLabel *l = label(QStringLiteral("label_%1").arg(n));
            QCOMPARE(l->alignment(), Qt::AlignCenter);
            QCOMPARE(l->styleSheet(), QStringLiteral("color: rgb(176, 176, 176);"));
            QCOMPARE(l->font(), QApplication::font());
        }
        for (const char *name :
             {"label_8", "label_9", "label_12", "label_10", "label_13", "label_14", "label_15",
              "label_22", "label_23", "label_24", "label_11", "label_16", "label_20", "label_17",
              "label_18", "label_21", "label_26", "label_25", "label_27"}) {
            QLabel *l = label(QLatin1String(name));
            QCOMPARE(l->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
            QCOMPARE(l->styleSheet(), QStringLiteral("color: rgb(176, 176, 176);"));
            QCOMPARE(l->font(), QApplication::font());
        }
        for (const char *name : {"label_59", "label_60", "label_61", "label_62"})
            QCOMPARE(label(QLatin1String(name))->styleSheet(),
                     QStringLiteral("color: rgb(255,255,255);"));

        // All 76 buttons: checkable, flat, white text, Arial bold 12 (the
        // output channel buttons 11); only the channel buttons repeat and
        // exclude each other.
        const auto buttons = page->findChildren<QPushButton *>();
        // 76 = 31 bypass keys + 31 set-0 keys + 12 channel buttons + btneqbypassxx +
        // btngeqset0_32.
        QCOMPARE(buttons.size(), 76);
        for (QPushButton *b : buttons) {
            const QString name = b->objectName();
            const bool channel = geqChannelButtons.contains(name);
            QVERIFY2(b->isCheckable() && b->isFlat() && !b->isChecked(), qPrintable(name));
            QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            QCOMPARE(b->font().family(), QStringLiteral("Arial"));
            QVERIFY2(b->font().bold(), qPrintable(name));
            // Only the output channel buttons, btngeqout1 to btngeqout8, are 11 pt.
            QCOMPARE(b->font().pointSize(), name.startsWith(QLatin1String("btngeqout")) ? 11 : 12);
            QCOMPARE(b->autoRepeat(), channel);
            QCOMPARE(b->autoExclusive(), channel);
            QVERIFY(b->toolTip().isEmpty());
        }
        // The channel buttons repeat, with a delay above zero.
        QVERIFY(button(QStringLiteral("btngeqina"))->autoRepeatDelay() > 0);

        // Faders: vertical, 0..270 at 0 as built, wheel focus, default steps.
        const auto faders = page->findChildren<QSlider *>();
        QCOMPARE(faders.size(), 31);
        for (QSlider *f : faders) {
            QCOMPARE(f->orientation(), Qt::Vertical);
            QCOMPARE(f->minimum(), 0);
            QCOMPARE(f->maximum(), 270);
            QCOMPARE(f->value(), 0);
            QCOMPARE(f->focusPolicy(), Qt::WheelFocus);
            QCOMPARE(f->singleStep(), 1);
            QCOMPARE(f->pageStep(), 10);
            QCOMPARE(f->tickPosition(), QSlider::NoTicks);
            QVERIFY(!f->invertedAppearance());
            QVERIFY(f->toolTip().isEmpty());
        }
        auto *fader = qobject_cast<QSlider *>(w(QStringLiteral("slidergeqgain_12")));
        // 300 is above the maximum, so the value is clamped to 270.
        fader->setValue(300);
        QCOMPARE(fader->value(), 270);

        // The overlay is visible as built; nothing is hidden.
        for (QWidget *x : formWidgets(page.get()))
            QVERIFY2(!x->isHidden(), qPrintable(x->objectName()));

        // Tab order follows creation order.
        QList<QWidget *> focusable;
        // The 31 faders and 76 buttons take focus and the labels do not. Walking the focus chain
        // once round from the first one, and keeping only these, must give creation order.
        for (QWidget *x : formWidgets(page.get()))
            if (x->focusPolicy() != Qt::NoFocus)
                focusable << x;
        QCOMPARE(focusable.size(), 31 + 76);
        QList<QWidget *> chain{focusable.first()};
        for (QWidget *x = focusable.first()->nextInFocusChain(); x != focusable.first();
             x = x->nextInFocusChain())
            if (focusable.contains(x))
                chain << x;
        QCOMPARE(chain, focusable);

        // Channel buttons: one exclusive group; the checked one stays checked.
        QPushButton *inb = button(QStringLiteral("btngeqinb"));
        QPushButton *out7 = button(QStringLiteral("btngeqout7"));
        inb->click();
        inb->click();
        QVERIFY(inb->isChecked());
        out7->click();
        QVERIFY(out7->isChecked());
        QVERIFY(!inb->isChecked());
        // Set-0 keys toggle; bypass keys toggle independently of each other.
        QPushButton *set0 = button(QStringLiteral("btngeqset0_5"));
        // Set-0 keys are checkable but not exclusive, so a second click unchecks the key.
        set0->click();
        QVERIFY(set0->isChecked());
        set0->click();
        QVERIFY(!set0->isChecked());
        // Two bypass keys can be checked at the same time.
        button(QStringLiteral("btngeqpass"))->click();
        button(QStringLiteral("btngeqpass_31"))->click();
        QVERIFY(button(QStringLiteral("btngeqpass"))->isChecked());
        QVERIFY(button(QStringLiteral("btngeqpass_31"))->isChecked());
    }

    // Fader values and clicks must arrive in the order of the expected list; the last click has no
    // slot and must add nothing.
    void geqConnectsByName()
    {
        GeqByNamePage page;
        Ui::FormGeq ui;
        ui.setupUi(&page);
        ui.slidergeqgain->setValue(120);
        ui.slidergeqgain_31->setValue(7);
        ui.btngeqpass_17->click();
        ui.btngeqset0->click();
        ui.btngeqset0_32->click();
        ui.btneqbypassxx->click();
        ui.btngeqout8->click();
        ui.btngeqina->click();
        ui.btngeqpass_2->click(); // no slot: nothing happens
        QCOMPARE(page.calls, (QStringList{"slidergeqgain 120", "slidergeqgain_31 7",
                                          "btngeqpass_17", "btngeqset0", "btngeqset0_32",
                                          "btneqbypassxx", "btngeqout8", "btngeqina"}));
        // The display host is the graph frame with its curve widget.
        QCOMPARE(QString::fromLatin1(ui.widgetgeqdraw->metaObject()->className()),
                 QStringLiteral("FormGeqDraw"));
        // The graph frame builds its curve widget inside itself, where it is found by name among
        // the frame's descendants.
        QVERIFY(ui.widgetgeqdraw->findChild<QWidget *>(QStringLiteral("widgetgeqshow")));
    }

    // The rules of the application style sheet that name widgets of the
    // graphic EQ form, in the order of the sheet.
    void geqStyleRules()
    {
        // A rule is kept when any of its selectors picks a widget of the form or the page itself,
        // so rules shared with other pages come along with their other selectors. Within a rule
        // the selectors compare as sets and must not repeat. The declarations compare in order,
        // trimmed but with their inner spaces kept.
        auto page = buildForm(QStringLiteral("FormGeq"));
        QSet<QString> names{page->objectName()};
        for (QWidget *x : formWidgets(page.get()))
            names << x->objectName();
        QFile file(QStringLiteral(":/style/style.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<StyleRule> found;
        for (const StyleRule &r : orderedStyleRules(QString::fromUtf8(file.readAll()))) {
            for (const QString &sel : r.selectors) {
                if (names.contains(selectedName(sel))) {
                    found << r;
                    break;
                }
            }
        }

        const QStringList faders = suffixed(QStringLiteral("slidergeqgain"), 31);
        const QStringList pass = suffixed(QStringLiteral("btngeqpass"), 31);
        const QStringList set0 = suffixed(QStringLiteral("btngeqset0"), 31);
        // The handle's geometry declarations, shared by the normal handle rule and the pressed
        // handle rule.
        const QStringList handle{"left:3px;",  "top:-12px;",  "bottom:-12px;",
                                 "right:2px;", "width:23px;", "height:41px;"};
        const QString b = QStringLiteral("QPushButton");
        // Pressed and checked bypass keys share one rule with 62 selectors.
        QStringList passPressedChecked;
        for (const QString &n : pass)
            passPressedChecked << b + "#" + n + ":pressed" << b + "#" + n + ":checked";
        const QList<StyleRule> expected{
            {{"QWidget#widgetgain", "QWidget#widgetdelay", "QWidget#widgetgeq"},
             {"background-image:url(:/back/skin/001d.png);"}},
            {{"QWidget#widgetgainlockback", "QWidget#widgetpeqlockback",
              "QWidget#widgetdelaylockback", "QWidget#widgetgeqlockback",
              "QWidget#widgetlimitlockback"},
             {"background-image:url(:/back/skin/alockchange.png);"}},
            {{"QWidget#widgetgeqtop"}, {"background-image:url(:/geq/skin/geqtopbtn.png);"}},
            {selectorsOf("QSlider", faders, "::groove:vertical"),
             {"top:11px;", "bottom:11px;", "background-image:url(:/geq/skin/geqgainback.png);"}},
            {selectorsOf("QSlider", faders, "::handle:vertical"),
             handle + QStringList{"background-image:url(:/geq/skin/geqgainbtn.png);"}},
            {selectorsOf("QSlider", faders, "::handle:vertical:pressed"),
             handle + QStringList{"background-image:url(:/geq/skin/geqgainbtnok.png);"}},
            {selectorsOf(b, pass),
             {"background:url(:/geq/skin/geqbypass.png);", "border:none;", "color:white;"}},
            {selectorsOf(b, pass, ":hover"),
             {"background:url(:/geq/skin/geqbypassover.png);", "border:none;", "color:white;"}},
            {passPressedChecked,
             {"background:url(:/geq/skin/geqbypassok.png);", "border:none;", "color:white;"}},
            {selectorsOf(b, set0),
             {"background:url(:/geq/skin/geqset0.png);", "border:none;", "color:white;"}},
            {{"QPushButton#btngeqset0_32"},
             {"background:url(:/geq/skin/geqsetall.png);", "border:none;", "color:white;"}},
            {selectorsOf(b, set0, ":pressed"),
             {"background:url(:/geq/skin/geqset0ok.png);", "border:none;", "color:white;"}},
            {{"QPushButton#btngeqset0_32:pressed"},
             {"background:url(:/geq/skin/geqsetallok.png);", "border:none;", "color:white;"}},
            {selectorsOf(b, geqChannelButtons),
             {"background:url(:/geq/skin/geqbtn.png);", "border:none;", "color:black;"}},
            {selectorsOf(b, geqChannelButtons, ":hover"),
             {"background:url(:/geq/skin/geqbtnover.png);", "border:none;", "color:black;"}},
            {selectorsOf(b, geqChannelButtons, ":pressed"),
             {"background:url(:/geq/skin/geqbtnok.png);", "border:none;", "color:black;"}},
            {selectorsOf(b, geqChannelButtons, ":checked"),
             {"background:url(:/geq/skin/geqbtnok.png);", "border:none;"}},
            {{"QPushButton#btneqbypassxx", "QPushButton#btneqbypassall"},
             {"background:url(:/eq/skin/PEQ06.png);", "border:none;", "color:black;"}},
            {{"QPushButton#btneqbypassxx:pressed", "QPushButton#btneqbypassall:pressed"},
             {"background:url(:/eq/skin/PEQ06a.png);", "border:none;", "color:black;"}},
            {{"QPushButton#btneqbypassxx:checked", "QPushButton#btneqbypassall:checked"},
             {"background:url(:/eq/skin/PEQ06a.png);", "border:none;", "color:black;"}},
        };
        QCOMPARE(found.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            // Selectors in any order within a list, each once.
            QStringList got = found[i].selectors;
            QStringList want = expected[i].selectors;
            // removeDuplicates returns how many names it removed, and that must be none.
            QCOMPARE(got.removeDuplicates(), qsizetype(0));
            got.sort();
            want.sort();
            QVERIFY2(got == want, qPrintable(QStringLiteral("rule %1: %2")
                                                 .arg(i + 1)
                                                 .arg(found[i].selectors.join(QLatin1Char(',')))));
            QCOMPARE(found[i].declarations, expected[i].declarations);
        }
    }

    // The form under the application style sheet, written to the test output.
    void geqRendersWithTheSkin()
    {
        // The overlay is hidden so that the controls show in the picture. The faders take 135 + (k
        // % 7) × 20: band 1 gets 135, band 7 gets 255 and band 8 gets 135 again.
        QFile file(QStringLiteral(":/style/style.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QWidget window;
        window.setStyleSheet(QString::fromUtf8(file.readAll()));
        auto *page = new QWidget(&window);
        Ui::FormGeq ui;
        ui.setupUi(page);
        ui.widgetgeqlockback->hide();
        for (int k = 0; k < 31; ++k)
            ui.widgetgeq->findChild<QSlider *>(mavreltest::familyname("slidergeqgain", k))
                ->setValue(135 + (k % 7) * 20);
        ui.btngeqpass_4->setChecked(true);
        ui.btngeqout2->setChecked(true);
        window.resize(1014, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shot = window.grab().toImage();
        QCOMPARE(shot.size(), QSize(1014, 700));
        QVERIFY(shot.save(mavreltest::outputDir() + QStringLiteral("/form-geq.png")));
        // The checked bypass key shows its checked image, the others not.
        const QImage on = ui.btngeqpass_4->grab().toImage();
        // A checked key must grab differently from an unchecked one, and two unchecked keys must
        // grab the same.
        const QImage off = ui.btngeqpass_5->grab().toImage();
        QCOMPARE(on.size(), QSize(20, 20));
        QVERIFY(on != off);
        QCOMPARE(off, ui.btngeqpass_6->grab().toImage());
    }

    // The Set Device view: child order, group box looks, captions, empty labels, status edits,
    // buttons, tabs and tables.
    void setViewSettings()
    {
        auto page = buildForm(QStringLiteral("FormSetView"));
        auto w = [&](const char *name) { return widget(page.get(), QLatin1String(name)); };
        QWidget *panel = w("FormSetdlg");
        QVERIFY(panel->font().bold());

        // Creation order: the panel's children, and the group boxes flat and untitled.
        QStringList order;
        for (QObject *child : panel->children())
            order << child->objectName();
        QCOMPARE(order, (QStringList{"groupBox", "groupBox_2", "groupBox_3", "groupBox_6",
                                     "sendMsgEdit", "groupBox_7", "groupBox_5"}));
        // Each group box with its point size and its own sheet; only the first two set a text
        // colour.
        const QList<std::tuple<const char *, int, const char *>> groups{
            {"groupBox", 12, "color: rgb(180, 255, 253);"},
            {"groupBox_2", 12, "color: rgb(180, 255, 253);"},
            {"groupBox_7", 12, ""},
            {"groupBox_6", 12, ""},
            {"groupBox_5", 12, ""},
            {"groupBox_3", 10, ""}};
        for (const auto &[name, size, sheet] : groups) {
            auto *box = qobject_cast<QGroupBox *>(w(name));
            QVERIFY2(box->isFlat() && box->title().isEmpty(), name);
            QCOMPARE(box->font().family(), QStringLiteral("Arial"));
            QCOMPARE(box->font().pointSize(), size);
            QCOMPARE(box->styleSheet(), QString::fromLatin1(sheet));
        }
        auto *message = qobject_cast<QTextEdit *>(w("sendMsgEdit"));
        QVERIFY(message->toPlainText().isEmpty());
        QVERIFY(message->styleSheet().isEmpty());

        // Captions: white, 13 bold (the two longest 11, so that they fit in
        // Arial's widths); Type with a white palette.
        for (const char *name : {"Type", "label_id", "status", "label_id_2", "Currentdata",
                                 "promam_name", "lock", "copy", "link"}) {
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            // status and label_id_2 are 11 pt, and the other captions 13 pt.
            const bool longest = !qstrcmp(name, "status") || !qstrcmp(name, "label_id_2");
            QCOMPARE(w(name)->font().pointSize(), longest ? 11 : 13);
            QVERIFY2(w(name)->font().bold(), name);
        }
        for (const char *name :
             {"Type", "label_id", "status", "label_id_2", "Currentdata", "promam_name"})
            QCOMPARE(w(name)->font().family(), QStringLiteral("Arial"));
        for (const char *name : {"Type", "Editsettype"})
            for (QPalette::ColorGroup group :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                for (QPalette::ColorRole role :
                     {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                    QCOMPARE(w(name)->palette().color(group, role), QColor(255, 255, 255));
        // The empty labels.
        for (const char *name :
             {"label_6", "label_11", "label_5", "label_13", "label_16", "label_2", "label_4",
              "label_15", "label_9", "label_14", "label_12"})
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        // label_10's sheet has a space after the opening parenthesis and is compared as written.
        QCOMPARE(w("label_10")->styleSheet(), QStringLiteral("color: rgb( 200, 200, 200);"));
        for (const char *name :
             {"label_6", "label_10", "label_11", "label_5", "label_13", "label_16"})
            QCOMPARE(w(name)->font().family(), QStringLiteral("Arial"));
        for (const char *name :
             {"label_6", "label_2", "label_4", "label_15", "label_9", "label_14"})
            QCOMPARE(w(name)->font().pointSize(), 10);
        // label_14 is disabled and label_9 enabled.
        QVERIFY(!w("label_14")->isEnabled());
        QVERIFY(w("label_9")->isEnabled());

        // Status edits: disabled, Arial 10 bold, white, aligned as they show their text.
        const QList<std::tuple<const char *, Qt::Alignment, const char *>> edits{
            {"Editsettype", Qt::AlignCenter, "color: rgb(255, 255, 255);"},
            {"Editsetid", Qt::AlignCenter, "color: rgb(255, 255, 255);"},
            {"Editsetstatus", Qt::AlignLeft | Qt::AlignVCenter, "color: rgb(255, 255, 255);"},
            {"Editsetproid", Qt::AlignCenter, "color: rgb(255, 255, 255)"},
            {"Editdata", Qt::AlignLeft | Qt::AlignVCenter, "color: rgb(255, 255, 255);"},
            {"Editname1", Qt::AlignLeft | Qt::AlignVCenter, "color: rgb(255, 255, 255);"},
            {"Editsettimes", Qt::AlignCenter, "color: rgb(255, 255, 255);"}};
        for (const auto &[name, alignment, sheet] : edits) {
            auto *edit = qobject_cast<QLineEdit *>(w(name));
            QVERIFY2(!edit->isEnabled(), name);
            QCOMPARE(edit->alignment(), alignment);
            QCOMPARE(edit->styleSheet(), QString::fromLatin1(sheet));
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QCOMPARE(edit->font().pointSize(), 10);
            QVERIFY(edit->font().bold());
        }

        // Buttons: fonts and text colours.
        const QStringList programButtons{"btn_ref",       "btn_loadprogram",  "btnloadcurdata_2",
                                         "btndelete",     "btnreset",         "btnloadcurdata_3",
                                         "btnloadFromPc", "btnloadcurdata_4", "btnloadcurdata_5"};
        for (const QString &name : programButtons) {
            QWidget *b = widget(page.get(), name);
            QCOMPARE(b->font().family(), QStringLiteral("Arial"));
            QCOMPARE(b->font().pointSize(), 9);
            QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        }
        for (const char *name :
             {"pushButton1", "pushButton_21", "pushButton_51", "pushButton_61"}) {
            QCOMPARE(w(name)->font().family(), QStringLiteral("Arial"));
            QCOMPARE(w(name)->font().pointSize(), 12);
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        }
        QVERIFY(w("pushButton_21")->isEnabled());
        QCOMPARE(w("pushButton_31")->font().pointSize(), 9);
        QCOMPARE(w("pushButton_31")->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        // pushButton_41 has no font of its own, so it shows its group box's font.
        QCOMPARE(w("pushButton_41")->font(), w("groupBox_7")->font());
        QCOMPARE(w("pushButton_41")->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        QCOMPARE(w("btnconnect")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w("btnconnect")->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        QCOMPARE(w("btnloadcurdata")->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w("btnloadcurdata")->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
        QCOMPARE(w("label_12")->font(), w("groupBox_5")->font());
        for (const char *name : {"label_7", "label_3", "label_8"}) {
            QCOMPARE(w(name)->font().family(), QStringLiteral("Arial"));
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        }

        // The program tabs: the preset tab is current.
        auto *tabs = qobject_cast<QTabWidget *>(w("tabWidget"));
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->widget(0), w("tab"));
        QCOMPARE(tabs->widget(1), w("tab_2"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("User Program"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Preset Program"));
        // Index 1, the Preset Program tab, is current as built.
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(tabs->tabPosition(), QTabWidget::North);
        QCOMPARE(tabs->tabShape(), QTabWidget::Triangular);
        QCOMPARE(tabs->font().family(), QStringLiteral("Arial"));
        QCOMPARE(tabs->font().pointSize(), 9);
        QCOMPARE(tabs->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));

        // The program tables and their (hidden) header items.
        const QList<std::tuple<const char *, int, int, QStringList>> tables{
            {"progwidget", 4, 30, {"", "ID", "Flag", "Program"}},
            {"effectwidget", 3, 10, {"New Column", "New Column", "New Column"}}};
        // Column and row counts with their header captions; the tables start with no items.
        for (const auto &[name, columns, rows, captions] : tables) {
            auto *table = qobject_cast<QTableWidget *>(w(name));
            QCOMPARE(table->columnCount(), columns);
            QCOMPARE(table->rowCount(), rows);
            for (int c = 0; c < columns; ++c) {
                QVERIFY2(table->horizontalHeaderItem(c), name);
                QCOMPARE(table->horizontalHeaderItem(c)->text(), captions[c]);
            }
            for (int r = 0; r < rows; ++r) {
                QVERIFY2(table->verticalHeaderItem(r), name);
                QCOMPARE(table->verticalHeaderItem(r)->text(), QStringLiteral("New Row"));
            }
            QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
            QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
            QVERIFY(table->showDropIndicator());
            QCOMPARE(table->font().family(), QStringLiteral("Arial"));
            QCOMPARE(table->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
            QVERIFY(!table->item(0, 0));
        }
    }

    // Each button is clicked once. Every slot records its button's object name, so the calls must
    // match the clicks in order.
    void setViewConnectsByName()
    {
        SetViewByNamePage page;
        Ui::FormSetView ui;
        ui.setupUi(&page);
        const QList<QPushButton *> buttons{
            ui.btnconnect,       ui.btn_ref,       ui.btnloadcurdata, ui.btn_loadprogram,
            ui.btnloadcurdata_2, ui.pushButton1,   ui.pushButton_21,  ui.btnloadcurdata_3,
            ui.btnloadFromPc,    ui.btndelete,     ui.btnreset,       ui.pushButton_31,
            ui.pushButton_41,    ui.pushButton_51, ui.pushButton_61,  ui.btnloadcurdata_4,
            ui.btnloadcurdata_5};
        QStringList expected;
        for (QPushButton *b : buttons) {
            b->click();
            expected << b->objectName();
        }
        QCOMPARE(page.calls, expected);
    }

    // The input name dialog: fonts, label sizes, the 30 id items and the name edit.
    void inputStrSettings()
    {
        auto page = buildForm(QStringLiteral("DialogInputStr"));
        auto w = [&](const char *name) { return widget(page.get(), QLatin1String(name)); };
        QCOMPARE(page->font().family(), QStringLiteral("Arial"));
        QCOMPARE(page->font().pointSize(), 10);
        for (const char *name : {"pushButton_ok", "pushButton_cancel_2"}) {
            QCOMPARE(w(name)->font().family(), QStringLiteral("Arial"));
            QCOMPARE(w(name)->font().pointSize(), 14);
        }
        // 12 pt, but smaller where Liberation Sans (standing in for Arial)
        // would clip the caption in its label.
        const QList<QPair<const char *, int>> labels{{"label_19", 10}, {"label_18", 11}};
        for (const auto &[name, points] : labels) {
            QCOMPARE(w(name)->font().pointSize(), points);
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(200,200,200);"));
        }
        auto *ids = qobject_cast<QComboBox *>(w("cbxnewid"));
        QCOMPARE(ids->count(), 30);
        // arg(i + 1, 2, 10, '0') pads the number to two digits: i = 0 gives "ID: 01" and i = 29
        // gives "ID: 30".
        for (int i = 0; i < 30; ++i)
            QCOMPARE(ids->itemText(i),
                     QStringLiteral("ID: %1").arg(i + 1, 2, 10, QLatin1Char('0')));
        QCOMPARE(ids->currentIndex(), 0);
        QCOMPARE(ids->font().pointSize(), 12);
        QVERIFY(ids->font().bold());
        QVERIFY(ids->styleSheet().isEmpty());
        auto *name = qobject_cast<QLineEdit *>(w("EditNewName"));
        QCOMPARE(name->maxLength(), 20);
        QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(name->font().pointSize(), 10);
        QVERIFY(name->font().bold());
        QCOMPARE(name->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
        QVERIFY(name->text().isEmpty());
    }

    void lockSettings_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("device lock") << "DialogDeviceLock";
        QTest::newRow("project lock") << "DialogProjectLock";
    }

    // The parts the two lock dialogs share, then each dialog's own.
    void lockSettings()
    {
        QFETCH(QString, form);
        auto page = buildForm(form);
        auto w = [&](const char *name) { return widget(page.get(), QLatin1String(name)); };
        auto arial12 = [](QWidget *x, bool bold) {
            return x->font().family() == QLatin1String("Arial") && x->font().pointSize() == 12 &&
                   x->font().bold() == bold;
        };
        for (const char *name :
             {"label_3", "pushButton_unlock", "pushButton_lock_2", "pushButton_exit_3"}) {
            QVERIFY2(arial12(w(name), false), name);
            QCOMPARE(w(name)->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        }
        // The password: at most 8 characters, centred, masked.
        auto *password = qobject_cast<QLineEdit *>(w("Editname"));
        QVERIFY(arial12(password, true));
        QCOMPARE(password->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        QCOMPARE(password->maxLength(), 8);
        QCOMPARE(password->alignment(), Qt::AlignCenter);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Ten characters are typed into an edit limited to 8, so only the first eight, " ab cdef",
        // are kept. In password mode the shown text hides them.
        QTest::keyClicks(password, QStringLiteral(" ab cdefgh"));
        QCOMPARE(password->text(), QStringLiteral(" ab cdef"));
        QVERIFY(!password->displayText().contains(QLatin1Char('a')));

        if (form == QLatin1String("DialogDeviceLock")) {
            QVERIFY(arial12(w("groupBox_17"), false));
            for (const char *name : {"rbcopya", "rbcopyb", "rbcopyc", "rbcopyd"}) {
                auto *radio = qobject_cast<QRadioButton *>(w(name));
                QVERIFY2(!radio->isChecked(), name);
                QVERIFY(arial12(radio, false));
                QCOMPARE(radio->styleSheet(), QStringLiteral("color: rgb( 200, 200, 200);"));
            }
            // One lock type at a time.
            qobject_cast<QRadioButton *>(w("rbcopyb"))->click();
            qobject_cast<QRadioButton *>(w("rbcopyd"))->click();
            QVERIFY(!qobject_cast<QRadioButton *>(w("rbcopyb"))->isChecked());
            QVERIFY(qobject_cast<QRadioButton *>(w("rbcopyd"))->isChecked());
        } else {
            QVERIFY(arial12(w("label_4"), false));
            QCOMPARE(w("label_4")->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
            auto *count = qobject_cast<QLineEdit *>(w("Editsetid"));
            QVERIFY(arial12(count, true));
            QCOMPARE(count->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            QCOMPARE(count->maxLength(), 8);
            QCOMPARE(count->alignment(), Qt::AlignCenter);
            QCOMPARE(count->echoMode(), QLineEdit::Normal);
            QVERIFY(count->text().isEmpty());
        }
    }

    // The link dialog: fonts and colours taken from the table, then the exclusive sets.
    void linkSettings()
    {
        auto page = buildForm(QStringLiteral("DialogLink"));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        QCOMPARE(w(QStringLiteral("groupBox_7"))->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w(QStringLiteral("groupBox_7"))->font().pointSize(), 12);
        QCOMPARE(w(QStringLiteral("pushButton_link_2"))->font().pointSize(), 10);
        for (const Placed &row : linkTable()) {
            QWidget *x = w(row.name);
            if (row.className == QLatin1String("QLabel")) {
                QCOMPARE(x->font().family(), QStringLiteral("Arial"));
                QCOMPARE(x->font().pointSize(), 10);
            }
            if (row.className == QLatin1String("QLabel") ||
                row.className == QLatin1String("QRadioButton"))
                QCOMPARE(x->styleSheet(), QStringLiteral("color: rgb( 200, 200, 200);"));
            if (row.className == QLatin1String("QRadioButton"))
                QVERIFY2(!qobject_cast<QRadioButton *>(x)->isChecked(), qPrintable(row.name));
        }
        // Each column is one exclusive set: a channel is in one group only.
        auto radio = [&](const char *name) {
            return qobject_cast<QRadioButton *>(w(QLatin1String(name)));
        };
        // rblinka2 and rblinka3 share widget_6 and exclude each other, while rblinkb2 in widget_7
        // is unaffected. For outputs, rblinko38 and rblinko31 share widget_12, and rblinko81 is in
        // widget_17.
        radio("rblinka2")->click();
        radio("rblinkb2")->click();
        radio("rblinka3")->click();
        QVERIFY(!radio("rblinka2")->isChecked());
        QVERIFY(radio("rblinka3")->isChecked());
        QVERIFY(radio("rblinkb2")->isChecked());
        radio("rblinko38")->click();
        radio("rblinko31")->click();
        radio("rblinko81")->click();
        QVERIFY(!radio("rblinko38")->isChecked());
        QVERIFY(radio("rblinko31")->isChecked());
        QVERIFY(radio("rblinko81")->isChecked());
    }

    // The copy dialog: fonts and colours taken from the table, then the four exclusive sets.
    void copySettings()
    {
        auto page = buildForm(QStringLiteral("DialogCopy"));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        for (const char *name : {"groupBox_6", "groupBox_8", "groupBox_9"}) {
            QCOMPARE(w(QLatin1String(name))->font().family(), QStringLiteral("Arial"));
            QCOMPARE(w(QLatin1String(name))->font().pointSize(), 12);
        }
        for (const char *name : {"inputcopy", "inputcopy_2"})
            QCOMPARE(w(QLatin1String(name))->font().pointSize(), 10);
        for (const Placed &row : copyTable()) {
            QWidget *x = w(row.name);
            if (row.className == QLatin1String("QLabel")) {
                QCOMPARE(x->font().family(), QStringLiteral("Arial"));
                QCOMPARE(x->font().pointSize(), 10);
            }
            if (row.className == QLatin1String("QLabel") ||
                row.className == QLatin1String("QRadioButton"))
                QCOMPARE(x->styleSheet(), QStringLiteral("color: rgb( 200, 200, 200);"));
            if (row.className == QLatin1String("QRadioButton"))
                QVERIFY2(!qobject_cast<QRadioButton *>(x)->isChecked(), qPrintable(row.name));
        }
        // Four exclusive sets: input source, input destination, output source,
        // output destination.
        auto radio = [&](const char *name) {
            return qobject_cast<QRadioButton *>(w(QLatin1String(name)));
        };
        // rbcopyb and rbcopyd share widget_4, and rbcopyout7 and rbcopyout3 share widget. rbcopyc1
        // and rbcopyout21 are the only checked members of their sets.
        for (const char *name :
             {"rbcopyb", "rbcopyc1", "rbcopyout7", "rbcopyout21", "rbcopyd", "rbcopyout3"})
            radio(name)->click();
        QVERIFY(!radio("rbcopyb")->isChecked());
        QVERIFY(radio("rbcopyd")->isChecked());
        QVERIFY(radio("rbcopyc1")->isChecked());
        QVERIFY(!radio("rbcopyout7")->isChecked());
        QVERIFY(radio("rbcopyout3")->isChecked());
        QVERIFY(radio("rbcopyout21")->isChecked());
    }

    // Each dialog's by-name slots, one dialog per block. The project lock's buttons are clicked in
    // reverse order, so its calls must come out reversed too.
    void dialogsConnectByName()
    {
        {
            InputStrByName dlg;
            Ui::DialogInputStr ui;
            ui.setupUi(&dlg);
            ui.pushButton_ok->click();
            ui.pushButton_cancel_2->click();
            QCOMPARE(dlg.calls, (QStringList{"pushButton_ok", "pushButton_cancel_2"}));
        }
        {
            LockByName dlg;
            Ui::DialogDeviceLock ui;
            ui.setupUi(&dlg);
            ui.pushButton_unlock->click();
            ui.pushButton_lock_2->click();
            ui.pushButton_exit_3->click();
            QCOMPARE(dlg.calls,
                     (QStringList{"pushButton_unlock", "pushButton_lock_2", "pushButton_exit_3"}));
        }
        {
            LockByName dlg;
            Ui::DialogProjectLock ui;
            ui.setupUi(&dlg);
            ui.pushButton_exit_3->click();
            ui.pushButton_lock_2->click();
            ui.pushButton_unlock->click();
            QCOMPARE(dlg.calls,
                     (QStringList{"pushButton_exit_3", "pushButton_lock_2", "pushButton_unlock"}));
        }
        {
            LinkByName dlg;
            Ui::DialogLink ui;
            ui.setupUi(&dlg);
            ui.pushButton_link_2->click();
            ui.pushButton_close->click();
            ui.rblinka1->click(); // no slot: nothing happens
            QCOMPARE(dlg.calls, (QStringList{"pushButton_link_2", "pushButton_close"}));
        }
        {
            CopyByName dlg;
            Ui::DialogCopy ui;
            ui.setupUi(&dlg);
            const QList<QAbstractButton *> buttons{
                ui.rbcopya,    ui.rbcopyb,    ui.rbcopyc,    ui.rbcopyd,     ui.rbcopyout1,
                ui.rbcopyout2, ui.rbcopyout3, ui.rbcopyout4, ui.rbcopyout5,  ui.rbcopyout6,
                ui.rbcopyout7, ui.rbcopyout8, ui.inputcopy,  ui.inputcopy_2, ui.pushButton_copy};
            QStringList expected;
            for (QAbstractButton *b : buttons) {
                b->click();
                expected << b->objectName();
            }
            ui.rbcopyb1->click(); // destinations have no slot
            ui.rbcopyout41->click();
            QCOMPARE(dlg.calls, expected);
        }
    }

    // The application style sheet's rules for these forms: the selector's
    // class is the class of the form's widget of that name, and the rule
    // carries the skin the form relies on.
    void styleRules_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("selector");
        // The declarations are substrings looked for in the selector's joined body with white
        // space removed. A part such as url(...) is therefore enough, and a declaration with
        // spaces must be written without them.
        QTest::addColumn<QStringList>("declarations");
        const QString setView = QStringLiteral("FormSetView");
        QTest::newRow("set view panel")
            << setView << "QWidget#FormSetdlg"
            << QStringList{"background-image:url(:/back/skin/setting_01.png);"};
        for (const char *box :
             {"groupBox", "groupBox_2", "groupBox_3", "groupBox_5", "groupBox_6", "groupBox_7"})
            QTest::addRow("set view %s", box)
                << setView << QStringLiteral("QGroupBox#%1").arg(QLatin1String(box))
                << QStringList{"color:rgb(180,255,253);", "border:none;"};
        for (const char *button :
             {"btnconnect", "pushButton1", "pushButton_21", "pushButton_31", "pushButton_41",
              "pushButton_51", "pushButton_61", "btn_ref", "btn_loadprogram", "btnloadcurdata_2",
              "btndelete", "btnreset", "btnloadcurdata_3", "btnloadFromPc", "btnloadcurdata_4",
              "btnloadcurdata_5"}) {
            const QString selector = QStringLiteral("QPushButton#%1").arg(QLatin1String(button));
            QTest::addRow("set view %s", button)
                << setView << selector
                << QStringList{"url(:/setview/skin/setting001.png)", "color:rgb(200,200,200);"};
            QTest::addRow("set view %s hover", button)
                << setView << selector + ":hover"
                << QStringList{"url(:/setview/skin/setting0001a.png)", "color:rgb(200,200,200);"};
            QTest::addRow("set view %s pressed", button)
                << setView << selector + ":pressed"
                << QStringList{"url(:/setview/skin/setting001.png)", "color:rgb(200,200,200);"};
        }
        for (const char *edit : {"Editsettype", "Editsetid", "Editsetstatus", "Editsetproid",
                                 "Editdata", "Editsettimes"})
            QTest::addRow("set view %s", edit)
                << setView << QStringLiteral("QLineEdit#%1").arg(QLatin1String(edit))
                << QStringList{"url(:/setview/skin/setting002.png)", "color:white;"};
        QTest::newRow("set view Editname1")
            << setView << "QLineEdit#Editname1"
            << QStringList{"url(:/setview/skin/setting003.png)", "color:white;"};
        QTest::newRow("set view tab pane")
            << setView << "QTabWidget::pane" << QStringList{"border:2pxsolidrgb(128,131,133);"};

        // The dialogs: panels and the buttons' three states.
        const QList<QPair<QString, QString>> panels{{"DialogInputStr", "widgetlock"},
                                                    {"DialogDeviceLock", "widgetlock"},
                                                    {"DialogProjectLock", "widgetlock"},
                                                    {"DialogLink", "widgetLink"},
                                                    {"DialogCopy", "widgetCopy"}};
        // Every dialog's panel takes the same background.
        for (const auto &[form, panel] : panels)
            QTest::addRow("%s %s", qPrintable(form), qPrintable(panel))
                << form << "QWidget#" + panel
                << QStringList{"background-image:url(:/back/skin/backmain.png);"};
        const QList<QPair<QString, QString>> buttons{
            {"DialogInputStr", "pushButton_ok"},        {"DialogInputStr", "pushButton_cancel_2"},
            {"DialogDeviceLock", "pushButton_unlock"},  {"DialogDeviceLock", "pushButton_lock_2"},
            {"DialogDeviceLock", "pushButton_exit_3"},  {"DialogProjectLock", "pushButton_unlock"},
            {"DialogProjectLock", "pushButton_lock_2"}, {"DialogProjectLock", "pushButton_exit_3"},
            {"DialogLink", "pushButton_link_2"},        {"DialogLink", "pushButton_close"},
            {"DialogCopy", "pushButton_copy"}};
        for (const auto &[form, button] : buttons) {
            const QString selector = "QPushButton#" + button;
            QTest::addRow("%s %s", qPrintable(form), qPrintable(button))
                << form << selector << QStringList{"url(:/buttons/skin/abtn.png)"};
            QTest::addRow("%s %s hover", qPrintable(form), qPrintable(button))
                << form << selector + ":hover" << QStringList{"url(:/buttons/skin/abtnover.png)"};
            QTest::addRow("%s %s pressed", qPrintable(form), qPrintable(button))
                << form << selector + ":pressed" << QStringList{"url(:/buttons/skin/abtndown.png)"};
        }
        QTest::newRow("name edit")
            << "DialogInputStr"
            << "QLineEdit#EditNewName" << QStringList{"url(:/setview/skin/asetedit2.png)"};
        for (const char *copy : {"inputcopy", "inputcopy_2"})
            QTest::addRow("copy %s", copy)
                << "DialogCopy" << QStringLiteral("QPushButton#%1").arg(QLatin1String(copy))
                << QStringList{"url(:/setview/skin/asetbtn.png)"};
        for (const auto &[form, box] :
             QList<QPair<QString, QString>>{{"DialogCopy", "groupBox_8"},
                                            {"DialogCopy", "groupBox_9"},
                                            {"DialogLink", "groupBox_10"},
                                            {"DialogLink", "groupBox_11"},
                                            {"DialogDeviceLock", "groupBox_17"}})
            QTest::addRow("%s %s", qPrintable(form), qPrintable(box))
                << form << "QGroupBox#" + box << QStringList{"color:rgb(180,255,253);"};
    }

    // Each expected declaration is looked for inside the joined, space-free body of every rule
    // that names the selector. For "Class#name" selectors the form must also have a widget of that
    // name that is of that class or a subclass. Other selectors, such as "QTabWidget::pane", end
    // after the first check.
    void styleRules()
    {
        QFETCH(QString, form);
        QFETCH(QString, selector);
        QFETCH(QStringList, declarations);
        static const QMap<QString, QString> rules = styleSheetRules();
        QVERIFY2(rules.contains(selector), qPrintable(selector));
        for (const QString &declaration : declarations)
            QVERIFY2(rules.value(selector).contains(declaration),
                     qPrintable(selector + ": " + rules.value(selector)));
        // A selector by name reaches the form's widget only with the widget's class.
        static const QRegularExpression byName(QStringLiteral("^(\\w+)#(\\w+)"));
        const auto match = byName.match(selector);
        if (!match.hasMatch())
            return;
        auto page = buildForm(form);
        QWidget *w = widget(page.get(), match.captured(2));
        QVERIFY2(w, qPrintable(match.captured(2)));
        QVERIFY2(w->inherits(qPrintable(match.captured(1))), qPrintable(selector));
    }

    // The Load Data button has no skin of its own.
    void loadDataButtonHasNoRule()
    {
        // \b follows the name, so btnloadcurdata_2 to _5 do not match because the underscore is a
        // word character; a state such as :hover after the bare name would match.
        static const QRegularExpression loadData(QStringLiteral("#btnloadcurdata\\b"));
        const QMap<QString, QString> rules = styleSheetRules();
        for (auto it = rules.cbegin(); it != rules.cend(); ++it)
            QVERIFY2(!it.key().contains(loadData), qPrintable(it.key()));
    }

    // The band strip form: child order and focus start, each group's control order, buttons, type
    // lists, sliders, edits, step buttons and the overlapping columns.
    void bandStripSettings()
    {
        auto page = buildForm(QStringLiteral("Formeqbtns"));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };

        // Strips in the order bands 4, 3, 2, 1, 5, 6, 7, so Tab visits band 4 first.
        QCOMPARE(childNames(page.get()),
                 (QStringList{"widgeteq_4", "widgeteq_3", "widgeteq_2", "widgeteq", "widgeteq_5",
                              "widgeteq_6", "widgeteq_7"}));
        // Starting from the page, the first widget in the focus chain that takes Tab focus, which
        // must be band 4's number button.
        QWidget *first = page->nextInFocusChain();
        while (first != page.get() && !(first->focusPolicy() & Qt::TabFocus))
            first = first->nextInFocusChain();
        QCOMPARE(first->objectName(), QStringLiteral("btn1eqbtn_4"));

        // Each strip: its four controls, then its groups, each followed by its
        // controls (E edit, U step up, D step down, S slider) in the band's order.
        const struct {
            int band;
            QStringList groups;
            const char *freq, *gain, *width;
        } orders[] = {
            {1, {"freq", "gain", "width"}, "EUDS", "EDUS", "EDUS"},
            {2, {"width", "gain", "freq"}, "UDES", "EUDS", "EUSD"},
            {3, {"freq", "gain", "width"}, "EDUS", "EDUS", "EDUS"},
            {4, {"freq", "gain", "width"}, "EUSD", "EDUS", "ESUD"},
            {5, {"freq", "gain", "width"}, "SDUE", "DSEU", "SDUE"},
            {6, {"freq", "gain", "width"}, "EUSD", "DSEU", "UDSE"},
            {7, {"freq", "gain", "width"}, "DESU", "DEUS", "UDSE"},
        };
        // For each band, the order of its three groups and, for each group, its controls by
        // letter: E is the edit, U step up, D step down, S the slider.
        for (const auto &o : orders) {
            QStringList strip{bandName(QStringLiteral("btn1eqbtn"), o.band),
                              bandName(QStringLiteral("btneqbypass"), o.band),
                              bandName(QStringLiteral("cbxHPFSlope"), o.band),
                              bandName(QStringLiteral("btneqset0"), o.band)};
            for (const QString &g : o.groups)
                strip << QStringLiteral("widget_peq%1_%2").arg(o.band).arg(g);
            QCOMPARE(childNames(w(bandName(QStringLiteral("widgeteq"), o.band))), strip);
            for (const QString &g : o.groups) {
                // Takes the letters of the group being checked.
                const char *letters = g == QLatin1String("freq")   ? o.freq
                                      : g == QLatin1String("gain") ? o.gain
                                                                   : o.width;
                // The width group's controls are named with "q".
                const QString control = g == QLatin1String("width") ? QStringLiteral("q") : g;
                QStringList controls;
                for (const char *c = letters; *c; ++c) {
                    const QString stem = *c == 'E'   ? QStringLiteral("Editeq")
                                         : *c == 'U' ? QStringLiteral("btnupeq")
                                         : *c == 'D' ? QStringLiteral("btndowneq")
                                                     : QStringLiteral("sldreq");
                    controls << bandName(stem + control, o.band);
                }
                QCOMPARE(childNames(w(QStringLiteral("widget_peq%1_%2").arg(o.band).arg(g))),
                         controls);
            }
        }

        for (int band = 1; band <= 7; ++band) {
            QPushButton *number = button(bandName(QStringLiteral("btn1eqbtn"), band));
            QCOMPARE(number->text(), QString::number(band));
            QVERIFY(number->isFlat() && number->isCheckable());
            QVERIFY(!number->autoRepeat() && !number->autoExclusive() && !number->isChecked());
            QCOMPARE(number->font().pointSize(), 10);
            QCOMPARE(number->font().family(), QApplication::font().family());
            // Light grey, black on the orange of the pressed and checked states.
            QCOMPARE(number->styleSheet(),
                     QStringLiteral("QPushButton { color: rgb(200,200,200); } "
                                    "QPushButton:pressed, QPushButton:checked { color: black; }"));
            const QList<QPair<QString, QString>> keys{{QStringLiteral("btneqbypass"), "ByPass"},
                                                      {QStringLiteral("btneqset0"), "Set0"}};
            for (const auto &[stem, text] : keys) {
                QPushButton *b = button(bandName(stem, band));
                QCOMPARE(b->text(), text);
                QVERIFY(b->isFlat() && b->isCheckable() && !b->isChecked() && !b->autoRepeat());
                QCOMPARE(b->font().family(), QStringLiteral("Arial"));
                QCOMPARE(b->font().pointSize(), 12);
                QVERIFY(b->font().bold());
                QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            }
            auto *type =
                qobject_cast<QComboBox *>(w(bandName(QStringLiteral("cbxHPFSlope"), band)));
            QCOMPARE(type->count(), 5);
            const QStringList items{"PEQ", "L_shelf 6dB", "L_shelf 12dB", "H_shelf 6dB",
                                    "H_shelf 12dB"};
            for (int i = 0; i < items.size(); ++i)
                QCOMPARE(type->itemText(i), items[i]);
            QCOMPARE(type->currentIndex(), 0);
            QCOMPARE(type->currentText(), QStringLiteral("PEQ"));
            QVERIFY(!type->isEditable());
            QCOMPARE(type->font().family(), QStringLiteral("Arial"));
            QCOMPARE(type->font().pointSize(), 10);
            QCOMPARE(type->layoutDirection(), Qt::LeftToRight);
        }
        const auto sliders = page->findChildren<QSlider *>();
        QCOMPARE(sliders.size(), 21);
        for (QSlider *slider : sliders) {
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->focusPolicy(), Qt::WheelFocus);
            QCOMPARE(slider->minimum(), 0);
            QCOMPARE(slider->maximum(), 61);
            QCOMPARE(slider->value(), 0);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 10);
        }
        const auto edits = page->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 21);
        for (QLineEdit *edit : edits) {
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QCOMPARE(edit->font().pointSize(), 14);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QVERIFY(!edit->validator());
            QVERIFY(edit->inputMask().isEmpty());
            // Band 1's gain edit alone asks for formatted numbers.
            QCOMPARE(edit->inputMethodHints(), edit->objectName() == QLatin1String("Editeqgain")
                                                   ? Qt::ImhFormattedNumbersOnly
                                                   : Qt::ImhNone);
        }
        // 7 bands × 3 groups × up and down = 42.
        int steps = 0;
        for (QPushButton *b : page->findChildren<QPushButton *>()) {
            QVERIFY2(b->isEnabled() && !b->isHidden(), qPrintable(b->objectName()));
            const bool up = b->objectName().startsWith(QLatin1String("btnupeq"));
            if (!up && !b->objectName().startsWith(QLatin1String("btndowneq")))
                continue;
            ++steps;
            QVERIFY(b->isFlat() && b->autoRepeat() && !b->isCheckable());
            QCOMPARE(b->autoRepeatDelay(), 300);
            QCOMPARE(b->autoRepeatInterval(), 100);
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
            // Band 7's step-up buttons are 25 high, and every other step button 23.
            QCOMPARE(b->height(), up && b->objectName().endsWith(QLatin1String("_7")) ? 25 : 23);
        }
        QCOMPARE(steps, 42);

        // Bypass (615..692) and Set0 (691..739, y 13..42) share two columns;
        // Set0, made later, lies on top there.
        QWidget *strip = w(QStringLiteral("widgeteq_3"));
        // Set0 covers x 691 to 739 and y 13 to 42, and Bypass covers x 615 to 692 and y 10 to 45.
        // Both cover (691, 13) and (692, 42), where Set0 is found. (690, 20), (691, 12) and (692,
        // 43) lie in Bypass only.
        QCOMPARE(strip->childAt(691, 13)->objectName(), QStringLiteral("btneqset0_3"));
        QCOMPARE(strip->childAt(692, 42)->objectName(), QStringLiteral("btneqset0_3"));
        QCOMPARE(strip->childAt(690, 20)->objectName(), QStringLiteral("btneqbypass_3"));
        QCOMPARE(strip->childAt(691, 12)->objectName(), QStringLiteral("btneqbypass_3"));
        QCOMPARE(strip->childAt(692, 43)->objectName(), QStringLiteral("btneqbypass_3"));
    }

    // setupUi filled the type lists without recording a call. Each listed control then fires once,
    // and the last click has no slot.
    void bandStripConnectsByName()
    {
        StripByNamePage page;
        Ui::Formeqbtns ui;
        ui.setupUi(&page);
        // Filling the type lists ran no slot: the slots are connected last.
        QVERIFY(page.calls.isEmpty());
        ui.cbxHPFSlope_4->setCurrentIndex(3);
        ui.btneqbypass_7->click();
        ui.btn1eqbtn->click();
        ui.btneqset0_3->click();
        ui.sldreqq_5->setValue(9);
        QVERIFY(QMetaObject::invokeMethod(ui.Editeqfreq_2, "editingFinished"));
        ui.btnupeqgain_6->click();
        ui.btndowneqq->click();
        ui.btneqbypass->click(); // no slot: nothing happens
        QCOMPARE(page.calls,
                 (QStringList{"cbxHPFSlope_4 3", "btneqbypass_7", "btn1eqbtn", "btneqset0_3",
                              "sldreqq_5 9", "Editeqfreq_2", "btnupeqgain_6", "btndowneqq"}));
        QVERIFY(ui.btneqbypass_7->isChecked());
    }

    // The PEQ page: child order, channel buttons, gain block, crossover panel, headings, and the
    // bypass-all and view controls.
    void peqPageSettings()
    {
        auto page = buildForm(QStringLiteral("FormEq"));
        auto w = [&](const QString &name) { return widget(page.get(), name); };
        auto button = [&](const QString &name) { return qobject_cast<QPushButton *>(w(name)); };
        const QString white = QStringLiteral("color: rgb(255, 255, 255);");

        // Creation order: the overlays after the controls they cover.
        QCOMPARE(childNames(page.get()), QStringList{"widgeteqin"});
        QCOMPARE(childNames(w(QStringLiteral("widgeteqin"))),
                 (QStringList{"widgeteqtop", "widgeteqgain", "widgetdraw", "widgeteqbtns",
                              "widgetoutaa", "btneqbypassall", "vlSlidereqview",
                              "widgetpeqlockback", "widgetpeqlockback_2", "label666"}));
        QCOMPARE(
            childNames(w(QStringLiteral("widgeteqgain"))),
            (QStringList{"eqbtnup", "vlSliderGain_1", "eqbtndown", "eq_btngainm", "label_5",
                         "label_6", "label_7", "label_8", "label_157", "label_9", "eq_lineEdit"}));
        QCOMPARE(childNames(w(QStringLiteral("widgetouta"))),
                 (QStringList{"btndowneqfreqlow", "sldreqfreqlow", "btnupeqfreqlow",
                              "Editeqfreqlow", "btndowneqfreqhigh", "btnupeqfreqhigh",
                              "sldreqfreqhigh", "Editeqfreqhigh", "cbxHPFSlopelow",
                              "cbxHPFSlopehigh", "labelhp", "labellp", "labeltype", "labelfreq"}));

        // Channel buttons: one exclusive group.
        const QStringList channels{"eqbtnina",  "eqbtninb",  "eqbtninc",  "eqbtnind",
                                   "eqbtnout1", "eqbtnout2", "eqbtnout3", "eqbtnout4",
                                   "eqbtnout5", "eqbtnout6", "eqbtnout7", "eqbtnout8"};
        const QStringList texts{"IN-A", "IN-B", "IN-C", "IN-D", "OUT1", "OUT2",
                                "OUT3", "OUT4", "OUT5", "OUT6", "OUT7", "OUT8"};
        for (int i = 0; i < channels.size(); ++i) {
            QPushButton *b = button(channels[i]);
            QCOMPARE(b->text(), texts[i]);
            QVERIFY(b->isCheckable() && b->autoRepeat() && b->autoExclusive() && b->isFlat());
            QVERIFY(!b->isChecked());
            QCOMPARE(b->font().family(), QStringLiteral("Arial"));
            QCOMPARE(b->font().pointSize(), 14);
            QCOMPARE(b->styleSheet(), white);
        }
        // The channel buttons form one exclusive group.
        button(QStringLiteral("eqbtninb"))->click();
        button(QStringLiteral("eqbtnout6"))->click();
        QVERIFY(button(QStringLiteral("eqbtnout6"))->isChecked());
        QVERIFY(!button(QStringLiteral("eqbtninb"))->isChecked());

        // Gain block.
        for (const char *name : {"eqbtnup", "eqbtndown"}) {
            QPushButton *b = button(QLatin1String(name));
            QVERIFY(b->autoRepeat() && b->isFlat() && !b->isCheckable());
            QVERIFY(b->text().isEmpty());
            QCOMPARE(b->styleSheet(), white);
        }
        QPushButton *mute = button(QStringLiteral("eq_btngainm"));
        QVERIFY(mute->isCheckable() && mute->isFlat() && !mute->autoRepeat());
        QCOMPARE(mute->font().family(), QStringLiteral("Arial"));
        QCOMPARE(mute->font().pointSize(), 14);
        QCOMPARE(mute->styleSheet(), white);
        auto *gain = qobject_cast<QSlider *>(w(QStringLiteral("vlSliderGain_1")));
        QCOMPARE(gain->orientation(), Qt::Vertical);
        QCOMPARE(gain->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(gain->minimum(), 0);
        QCOMPARE(gain->maximum(), 270);
        const QList<QPair<QString, QString>> scale{{"label_5", "-40"},   {"label_6", " -10"},
                                                   {"label_7", "0"},     {"label_8", "-20"},
                                                   {"label_157", "-30"}, {"label_9", "+12"}};
        for (const auto &[name, text] : scale) {
            auto *label = qobject_cast<QLabel *>(w(name));
            QCOMPARE(label->text(), text);
            QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        }
        auto *box = qobject_cast<QDoubleSpinBox *>(w(QStringLiteral("eq_lineEdit")));
        QCOMPARE(box->font().family(), QStringLiteral("Arial"));
        QCOMPARE(box->font().pointSize(), 14);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->minimum(), -40.0);
        QCOMPARE(box->maximum(), 12.0);
        QCOMPARE(box->singleStep(), 0.1);
        QCOMPARE(box->value(), 0.0);
        QVERIFY(box->prefix().isEmpty() && box->suffix().isEmpty());
        QCOMPARE(box->text(), QStringLiteral("0.0"));

        QVERIFY(w(QStringLiteral("widgetdraw"))->styleSheet().isEmpty());

        // Crossover panel.
        for (const char *name :
             {"btndowneqfreqlow", "btnupeqfreqlow", "btndowneqfreqhigh", "btnupeqfreqhigh"}) {
            QPushButton *b = button(QLatin1String(name));
            QVERIFY(b->autoRepeat() && b->isFlat() && !b->isCheckable());
            QCOMPARE(b->styleSheet(), white);
        }
        auto *low = qobject_cast<QSlider *>(w(QStringLiteral("sldreqfreqlow")));
        QCOMPARE(low->orientation(), Qt::Horizontal);
        QCOMPARE(low->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(low->maximum(), 61);
        QCOMPARE(low->value(), 5);
        auto *high = qobject_cast<QSlider *>(w(QStringLiteral("sldreqfreqhigh")));
        QCOMPARE(high->orientation(), Qt::Horizontal);
        QCOMPARE(high->focusPolicy(), Qt::WheelFocus);
        QVERIFY(!high->hasMouseTracking());
        // The high-pass slider runs to 398 with a page step of 1, and the low-pass slider runs to
        // 61.
        QCOMPARE(high->maximum(), 398);
        QCOMPARE(high->pageStep(), 1);
        QCOMPARE(high->value(), 4);
        QCOMPARE(high->tickInterval(), 0);
        for (const char *name : {"Editeqfreqlow", "Editeqfreqhigh"}) {
            auto *edit = qobject_cast<QLineEdit *>(w(QLatin1String(name)));
            QCOMPARE(edit->font().family(), QStringLiteral("Arial"));
            QCOMPARE(edit->font().pointSize(), 14);
            QCOMPARE(edit->alignment(), Qt::AlignCenter);
            QVERIFY(edit->text().isEmpty());
        }
        QVERIFY(!qobject_cast<QLineEdit *>(w(QStringLiteral("Editeqfreqhigh")))->dragEnabled());
        const QStringList slopes{"FLAT THRU",  "Bessel  12", "Butwrth 12", "Lnk/Ril 12",
                                 "Bessel  24", "Butwrth 24", "Lnk/Ril 24", "Bessel  36",
                                 "Butwrth 36", "Lnk/Ril 36", "Bessel  48", "Butwrth 48",
                                 "Lnk/Ril 48"};
        // Both slope lists hold the same 13 items and show at most 14 when open.
        for (const char *name : {"cbxHPFSlopelow", "cbxHPFSlopehigh"}) {
            auto *list = qobject_cast<QComboBox *>(w(QLatin1String(name)));
            QCOMPARE(list->count(), slopes.size());
            for (int i = 0; i < slopes.size(); ++i)
                QCOMPARE(list->itemText(i), slopes[i]);
            QCOMPARE(list->currentIndex(), 0);
            QCOMPARE(list->maxVisibleItems(), 14);
            QCOMPARE(list->font().pointSize(), 10);
            QCOMPARE(list->font().family(), QApplication::font().family());
            QCOMPARE(list->layoutDirection(), Qt::LeftToRight);
        }
        // 11 pt, but smaller where Liberation Sans (standing in for Arial)
        // would clip the heading in its label.
        const struct {
            const char *name;
            const char *text;
            int points;
        } heads[]{{"labelhp", "HIGH PASS", 10},
                  {"labellp", "LOW PASS", 10},
                  {"labeltype", "TYPE", 11},
                  {"labelfreq", "FREQUENCY", 9}};
        for (const auto &head : heads) {
            auto *label = qobject_cast<QLabel *>(w(QString::fromLatin1(head.name)));
            QCOMPARE(label->text(), QString::fromLatin1(head.text));
            QCOMPARE(label->font().pointSize(), head.points);
            const QPalette pal = label->palette();
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                QCOMPARE(pal.color(QPalette::Active, role), QColor(255, 255, 255));
                QCOMPARE(pal.color(QPalette::Inactive, role), QColor(255, 255, 255));
                // In the disabled group the headings show grey.
                QCOMPARE(pal.color(QPalette::Disabled, role), QColor(118, 116, 108));
            }
        }

        QPushButton *bypassall = button(QStringLiteral("btneqbypassall"));
        QCOMPARE(bypassall->text(), QStringLiteral("BypassAll"));
        QCOMPARE(bypassall->font().family(), QStringLiteral("Arial"));
        QCOMPARE(bypassall->font().pointSize(), 11);
        QVERIFY(bypassall->font().bold());
        QVERIFY(bypassall->isCheckable() && bypassall->isFlat() && !bypassall->isChecked());
        QCOMPARE(bypassall->styleSheet(), white);
        auto *view = qobject_cast<QSlider *>(w(QStringLiteral("vlSlidereqview")));
        QCOMPARE(view->orientation(), Qt::Vertical);
        QCOMPARE(view->focusPolicy(), Qt::WheelFocus);
        QCOMPARE(view->maximum(), 520);
        QVERIFY(view->hasTracking());
        QVERIFY(qobject_cast<QLabel *>(w(QStringLiteral("label666")))->text().isEmpty());
        for (const char *name : {"widgetpeqlockback", "widgetpeqlockback_2"})
            QVERIFY(!w(QLatin1String(name))->isHidden());
    }

    void peqPageConnectsByName()
    {
        PeqByNamePage page;
        Ui::FormEq ui;
        ui.setupUi(&page);
        // Filling the slope lists ran no slot: the slots are connected last.
        QVERIFY(page.calls.isEmpty());
        ui.eqbtnout5->click();
        ui.vlSliderGain_1->setValue(120);
        QVERIFY(QMetaObject::invokeMethod(ui.eq_lineEdit, "editingFinished"));
        ui.cbxHPFSlopehigh->setCurrentIndex(4);
        ui.cbxHPFSlopelow->setCurrentIndex(12);
        ui.vlSlidereqview->setValue(3);
        QVERIFY(QMetaObject::invokeMethod(ui.Editeqfreqlow, "editingFinished"));
        ui.btneqbypassall->click();
        ui.btnupeqfreqhigh->click();
        ui.btndowneqfreqhigh->click(); // no slot: nothing happens
        QCOMPARE(page.calls,
                 (QStringList{"eqbtnout5", "vlSliderGain_1 120", "eq_lineEdit", "cbxHPFSlopehigh 4",
                              "cbxHPFSlopelow 12", "vlSlidereqview 3", "Editeqfreqlow",
                              "btneqbypassall", "btnupeqfreqhigh"}));
    }

    // The graph frame's labels and child order, then the curve form's Bypassed label.
    void graphFrameSettings()
    {
        auto page = buildForm(QStringLiteral("FormEqDraw"));
        const struct {
            const char *name;
            QRect geometry;
            const char *text;
        } labels[] = {
            {"label_12", {10, 55, 16, 16}, "+5"},      {"label_13", {10, 105, 16, 16}, "-5"},
            {"label_23", {10, 205, 21, 16}, "-25"},    {"label_24", {10, 230, 21, 16}, "-30"},
            {"label_9", {10, 30, 21, 16}, "+10"},      {"label_10", {10, 80, 21, 16}, "0dB"},
            {"label_15", {10, 155, 21, 16}, "-15"},    {"label_8", {10, 5, 21, 16}, "+15"},
            {"label_14", {10, 130, 21, 16}, "-10"},    {"label_22", {10, 180, 21, 16}, "-20"},
            {"label_20", {190, 240, 41, 16}, "50HZ"},  {"label_18", {570, 240, 31, 16}, "2kHZ"},
            {"label_16", {90, 240, 31, 16}, "20HZ"},   {"label_21", {503, 240, 31, 16}, "1kHZ"},
            {"label_17", {260, 240, 41, 16}, "100HZ"}, {"label_19", {330, 240, 41, 16}, "200HZ"},
            {"label_25", {425, 240, 41, 16}, "500HZ"}, {"label_26", {670, 240, 31, 16}, "5kHZ"},
            {"label_27", {740, 240, 31, 16}, "10kHZ"}, {"label_28", {810, 240, 31, 16}, "20kHZ"},
        };
        for (const auto &row : labels) {
            auto *label = qobject_cast<QLabel *>(widget(page.get(), QLatin1String(row.name)));
            QVERIFY2(label, row.name);
            QCOMPARE(label->parentWidget(), page.get());
            QCOMPARE(label->geometry(), row.geometry);
            QCOMPARE(label->text(), QLatin1String(row.text));
            QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(176, 176, 176);"));
        }
        // The curve host widgetshow is created between label_17 and label_19.
        QCOMPARE(
            childNames(page.get()),
            (QStringList{"label_12", "label_13", "label_23", "label_24",   "label_9",  "label_10",
                         "label_15", "label_8",  "label_14", "label_22",   "label_20", "label_18",
                         "label_16", "label_21", "label_17", "widgetshow", "label_19", "label_25",
                         "label_26", "label_27", "label_28"}));

        auto curve = buildForm(QStringLiteral("CCurveWidget"));
        auto *bypassed = qobject_cast<QLabel *>(widget(curve.get(), QStringLiteral("labelbypass")));
        QCOMPARE(bypassed->text(), QStringLiteral("Bypassed"));
        QCOMPARE(bypassed->font().family(), QStringLiteral("Arial"));
        QCOMPARE(bypassed->font().pointSize(), 50);
        QVERIFY(bypassed->font().bold());
        QCOMPARE(bypassed->styleSheet(), QStringLiteral("color: rgb(225,225,225);"));
    }

    // Under the application style sheet the PEQ forms paint without a
    // warning (an unknown property in a rule that reaches them would warn).
    void peqFormsTakeTheStyleSheet_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("band strips") << "Formeqbtns";
        QTest::newRow("PEQ page") << "FormEq";
    }

    // Ownership of the page passes to the window: setCentralWidget takes it, and release() keeps
    // the unique_ptr from deleting it a second time.
    void peqFormsTakeTheStyleSheet()
    {
        QFETCH(QString, form);
        QFile style(QStringLiteral(":/style/style.txt"));
        QVERIFY(style.open(QIODevice::ReadOnly));
        QMainWindow window;
        window.setStyleSheet(QString::fromLatin1(style.readAll()));
        auto page = buildForm(form);
        page->setParent(&window);
        window.setCentralWidget(page.release());
        window.resize(1014, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage image = window.grab().toImage();
        QCOMPARE(image.size(), QSize(1014, 900));
    }

    // The forms that repeat one set of widgets are written by
    // tools/formgen; each checked-in file is what formgen writes today.
    void generatedFormsAreUpToDate_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("band strips") << "formeqbtns";
        QTest::newRow("graphic EQ") << "formgeq";
        QTest::newRow("limiter") << "formlimit";
    }
    // Runs formgen for the form, waits up to 30 s, and compares its standard output byte for byte
    // with the checked-in .ui file. When the formgen path is not defined at build time, every row
    // fails.
    void generatedFormsAreUpToDate()
    {
        QFETCH(QString, form);
#ifndef MAVREL_FORMGEN_PATH
        QFAIL("the form generator formgen was not built");
#else
        QProcess generator;
        generator.start(QStringLiteral(MAVREL_FORMGEN_PATH), QStringList{form});
        QVERIFY(generator.waitForFinished(30000));
        QCOMPARE(generator.exitStatus(), QProcess::NormalExit);
        QCOMPARE(generator.exitCode(), 0);
        const QByteArray written = generator.readAllStandardOutput();
        QVERIFY(!written.isEmpty());
        // sourceFile finds src/forms from this file's own location.
        QFile file(sourceFile(qPrintable(QStringLiteral("src/forms/%1.ui").arg(form))));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(written == file.readAll(),
                 qPrintable(QStringLiteral("src/forms/%1.ui differs from what formgen %1 writes; "
                                           "write the forms again with "
                                           "cmake --build build --target forms")
                                .arg(form)));
#endif
    }
};

MAVREL_TEST_MAIN(TestForms)
#include "tst_forms.moc"
