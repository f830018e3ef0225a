// The serial-port dialog: its form, the list it shows, the "Find com"
// search, its buttons and the modal opener.

#include "serial/comports.h"
#include "serial/dialogcom.h"
#include "serial/showcomdlg.h"

#include "ptypair.h"
#include "testmain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace
{
// Collects every entry's text in box order, for comparing a box's contents with a list.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Looks a widget up by object name and type; a missing one stops the whole run with its name
// instead of handing a null pointer to the checks.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}
} // namespace

class TestDialogCom : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formLayout_data();
    void formLayout();
    void settingsBoxes();
    void listedPortsReplaceDefaults();
    void noPortsKeepsDefaults();
    void refreshSelectsCurrent();
    void findComSelectsFirstThatOpens();
    void closeComChangesNothing();
    void exitCloses();
    void showcomdlgRunsModally();
};

void TestDialogCom::init()
{
    // Same starting state as the port tests: no list, no current port, a source that lists
    // nothing.
    mavreltest::failOnWarnings();
    setcomlist({});
    setcurrentcom(QString());
    setcomportsource([] { return QStringList(); });
}

void TestDialogCom::cleanup()
{
    // The tests register dialogs that are gone once each test ends, so the registration is cleared
    // along with the source.
    setcomportsource({});
    setcomdlg(nullptr);
}

void TestDialogCom::formLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Empty texts are never compared: only labels, buttons and the group box have their text
    // checked.
    QTest::newRow("widgetcom") << "widgetcom" << QRect(0, 0, 801, 800) << "";
    // Geometries are compared as the widgets report them, relative to their parents.
    QTest::newRow("groupBox1") << "groupBox1" << QRect(70, 50, 161, 181) << "Com Info";
    QTest::newRow("label") << "label" << QRect(10, 20, 54, 21) << "Port:";
    QTest::newRow("portNameComboBox") << "portNameComboBox" << QRect(70, 20, 80, 22) << "";
    QTest::newRow("baudRateComboBox") << "baudRateComboBox" << QRect(70, 50, 80, 21) << "";
    QTest::newRow("label_2") << "label_2" << QRect(10, 50, 54, 21) << "BaudRate:";
    QTest::newRow("dataBitsComboBox") << "dataBitsComboBox" << QRect(70, 80, 80, 22) << "";
    QTest::newRow("label_3") << "label_3" << QRect(10, 110, 54, 21) << "Parity:";
    QTest::newRow("parityComboBox") << "parityComboBox" << QRect(70, 110, 80, 22) << "";
    QTest::newRow("label_4") << "label_4" << QRect(10, 80, 54, 21) << "DataBits:";
    QTest::newRow("stopBitsComboBox") << "stopBitsComboBox" << QRect(70, 140, 80, 22) << "";
    QTest::newRow("label_5") << "label_5" << QRect(10, 140, 54, 21) << "StopBits:";
    QTest::newRow("m_btn_open") << "m_btn_open" << QRect(190, 320, 75, 23) << "Find com";
    QTest::newRow("m_btn_close") << "m_btn_close" << QRect(190, 370, 75, 23) << "CloseCom";
    QTest::newRow("pushButton_exit") << "pushButton_exit" << QRect(280, 200, 75, 30) << "EXIT";
    QTest::newRow("label_9") << "label_9" << QRect(80, 20, 51, 21) << "MAVREL";
    QTest::newRow("label_10") << "label_10" << QRect(160, 20, 51, 21) << "TOSKEN";
    QTest::newRow("label_11") << "label_11" << QRect(240, 20, 51, 21) << "BRIMOL";
}

void TestDialogCom::formLayout()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    // A fresh dialog for each row; its name, size and title are checked every time.
    DialogCom dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogCom"));
    QCOMPARE(dialog.size(), QSize(379, 241));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QWidget *w = dialog.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    // Text is checked by kind: a label's text, a button's text, a group box's title.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
        // Only these three labels carry the 9-point font and the grey style sheet.
        if (name == QLatin1String("label_9") || name == QLatin1String("label_10") ||
            name == QLatin1String("label_11")) {
            QCOMPARE(label->font().pointSize(), 9);
            QCOMPARE(label->styleSheet(), QStringLiteral("color: rgb(200, 200, 200);"));
        }
    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
        QCOMPARE(button->text(), text);
    } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
        QCOMPARE(box->title(), text);
    }
}

void TestDialogCom::settingsBoxes()
{
    DialogCom dialog;
    auto *baud = child<QComboBox>(&dialog, "baudRateComboBox");
    auto *data = child<QComboBox>(&dialog, "dataBitsComboBox");
    auto *parity = child<QComboBox>(&dialog, "parityComboBox");
    auto *stop = child<QComboBox>(&dialog, "stopBitsComboBox");
    // The boxes hold the very lists the conversion indexes into, so box index 15 is the 38400 the
    // conversion gives for baud index 15.
    QCOMPARE(items(baud), baudrateitems());
    // 22 entries, which is why index 22 counts as past the end in the conversion test.
    QCOMPARE(items(baud).size(), 22);
    QCOMPARE(items(data), (QStringList{"5", "6", "7", "8"}));
    QCOMPARE(items(data), databitsitems());
    QCOMPARE(items(parity), (QStringList{"none", "odd", "even"}));
    QCOMPARE(items(parity), parityitems());
    QCOMPARE(items(stop), (QStringList{"1", "1.5", "2"}));
    QCOMPARE(items(stop), stopbitsitems());
    // The default selections are 38400 and 8, the fixed settings.
    QCOMPARE(baud->currentText(), QStringLiteral("38400"));
    QCOMPARE(data->currentText(), QStringLiteral("8"));
    // The settings boxes can't be changed; only the port name box is enabled.
    for (QComboBox *box : {baud, data, parity, stop})
        QVERIFY(!box->isEnabled());
    QVERIFY(child<QComboBox>(&dialog, "portNameComboBox")->isEnabled());
}

void TestDialogCom::listedPortsReplaceDefaults()
{
    // Building the dialog reads the source, fills the port box and sets the list and the current
    // port to its first name.
    setcomportsource([] { return QStringList{"COM3", "COM5"}; });
    DialogCom dialog;
    // Registered so DialogCom::rescancom refills this dialog's port box.
    setcomdlg(&dialog);
    auto *ports = child<QComboBox>(&dialog, "portNameComboBox");
    QCOMPARE(items(ports), (QStringList{"COM3", "COM5"}));
    QCOMPARE(getcomlist(), (QStringList{"COM3", "COM5"}));
    QCOMPARE(currentcom(), QStringLiteral("COM3"));

    // A rescan reads the list again through the one dialog.
    setcomportsource([] { return QStringList{"/dev/pts/8"}; });
    // Settings away from the fixed ones; the checks below show the rescan resets them to baud
    // index 15 and timeout 10.
    setcomsettings(ComSettingIndices{0, 0, 1, 1, 1, 1});
    DialogCom::rescancom();
    QCOMPARE(items(ports), (QStringList{"/dev/pts/8"}));
    QCOMPARE(currentcom(), QStringLiteral("/dev/pts/8"));
    QCOMPARE(comsettings().baudindex, 15);
    QCOMPARE(comsettings().timeout, 10);
}

void TestDialogCom::noPortsKeepsDefaults()
{
    DialogCom dialog;
    // With nothing listed the box keeps its five default names, but they go into neither the list
    // nor the current port.
    QCOMPARE(items(child<QComboBox>(&dialog, "portNameComboBox")),
             (QStringList{"COM1", "COM2", "COM3", "COM4", "COM5"}));
    QVERIFY(getcomlist().isEmpty());
    QVERIFY(currentcom().isEmpty());
}

void TestDialogCom::refreshSelectsCurrent()
{
    setcomportsource([] { return QStringList{"COM3", "COM5", "COM7"}; });
    DialogCom dialog;
    auto *ports = child<QComboBox>(&dialog, "portNameComboBox");
    setcurrentcom(QStringLiteral("COM5"));
    // refreshcomdlg selects the current port in the box when it is listed.
    dialog.refreshcomdlg();
    QCOMPARE(ports->currentText(), QStringLiteral("COM5"));
    // A name not in the list leaves the box as it is.
    setcurrentcom(QStringLiteral("COM9"));
    dialog.refreshcomdlg();
    // COM5 is still selected from the refresh before.
    QCOMPARE(ports->currentText(), QStringLiteral("COM5"));
}

void TestDialogCom::findComSelectsFirstThatOpens()
{
    PtyPair pty;
    QVERIFY(pty.isValid());
    const QStringList list{"/nonexistent/ttyS0", pty.slaveName()};
    setcomportsource([list] { return list; });
    DialogCom dialog;
    // After building, the first name, which cannot open, is current.
    QCOMPARE(currentcom(), list.first());
    // Find com searches the list; the missing name refuses, so the pty at index 1 becomes current
    // and is selected in the box.
    QTest::mouseClick(child<QPushButton>(&dialog, "m_btn_open"), Qt::LeftButton);
    QCOMPARE(currentcom(), pty.slaveName());
    QCOMPARE(child<QComboBox>(&dialog, "portNameComboBox")->currentIndex(), 1);
}

void TestDialogCom::closeComChangesNothing()
{
    setcomportsource([] { return QStringList{"COM3", "COM5"}; });
    DialogCom dialog;
    dialog.show();
    // CloseCom leaves the dialog shown and the list and current port as they were.
    QTest::mouseClick(child<QPushButton>(&dialog, "m_btn_close"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(currentcom(), QStringLiteral("COM3"));
    QCOMPARE(getcomlist(), (QStringList{"COM3", "COM5"}));
}

void TestDialogCom::exitCloses()
{
    DialogCom dialog;
    dialog.show();
    QVERIFY(dialog.isVisible());
    // EXIT hides the dialog.
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButton_exit"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestDialogCom::showcomdlgRunsModally()
{
    showcomdlg(); // no dialog: nothing happens
    setcomportsource([] { return QStringList{"COM3", "COM5"}; });
    QWidget parent;
    // The parent owns the dialog and deletes it when it goes out of scope.
    auto *dialog = new DialogCom(&parent);
    setcomdlg(dialog);
    setcurrentcom(QStringLiteral("COM5"));
    bool wasModal = false;
    // Fires once showcomdlg has the dialog running, records that it is modal and shown, then
    // clicks EXIT so showcomdlg returns.
    QTimer::singleShot(0, dialog, [&] {
        wasModal = dialog->isModal() && dialog->isVisible();
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_exit"), Qt::LeftButton);
    });
    showcomdlg();
    QVERIFY(wasModal);
    // Running it sets the title to "COM INFO" and selects the current port, COM5.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("COM INFO"));
    QCOMPARE(child<QComboBox>(dialog, "portNameComboBox")->currentText(), QStringLiteral("COM5"));
}

MAVREL_TEST_MAIN(TestDialogCom)
#include "tst_dialogcom.moc"
