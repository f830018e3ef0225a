// The about box: its fixed texts and layout, its logo from the skin, and OK
// and Cancel that both just close it.

#include "testmain.h"

#include "app/dialogabout.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

// Qt Test runs each private slot below as one test function and calls init before every one of
// them; the data functions feed their rows to the test function of the same name.
class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void formAsBuilt();
    void labels_data();
    void labels();
    void logoComesFromTheSkin();
    void okAndCancelJustClose_data();
    void okAndCancelJustClose();
    void openingTwiceShowsTheSameBox();
};

void TestDialogAbout::formAsBuilt()
{
    // The parent is declared before the dialog, so the dialog is destroyed first and leaves its
    // parent; in the other order the parent would delete the dialog and then its stack storage
    // would be destroyed a second time.
    QWidget parent;
    DialogAbout dialog(&parent);
    QCOMPARE(dialog.parentWidget(), &parent);
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogAbout"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("about"));
    QCOMPARE(dialog.size(), QSize(460, 205));
    QVERIFY(!dialog.isVisible());

    auto *panel = dialog.findChild<QWidget *>(QStringLiteral("widget_23"));
    QVERIFY(panel);
    // The panel's geometry is 1 px wider and 6 px taller than the dialog's 460 x 205. Geometry is
    // compared as set, not as clipped, so this overhang is also pinned.
    QCOMPARE(panel->geometry(), QRect(0, 0, 461, 211));
    QCOMPARE(panel->font().pointSize(), 10);
    QCOMPARE(panel->styleSheet(),
             QStringLiteral("background-image: url(:/back/skin/geqback.png);"));

    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), panel);
    QCOMPARE(box->geometry(), QRect(70, 170, 341, 32));
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    auto *logo = dialog.findChild<QWidget *>(QStringLiteral("widgetlog"));
    QVERIFY(logo);
    QCOMPARE(logo->parentWidget(), panel);
    QCOMPARE(logo->geometry(), QRect(20, 20, 37, 37));
    QCOMPARE(logo->styleSheet(), QStringLiteral("background-image: url(:/back/skin/VK.png);"));
}

void TestDialogAbout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // A null family, as in every row but this one, skips the family check in labels(), so only the
    // models label has its font family pinned.
    QTest::newRow("models") << "label" << QRect(66, 20, 380, 31)
                            << "Apply Model: MAVREL TOSKEN BRIMOL"
                            << "Arial" << 15;
    QTest::newRow("version") << "label_5" << QRect(268, 79, 141, 16) << "Version:1.0" << QString()
                             << 10;
    QTest::newRow("maker") << "label_logo" << QRect(268, 113, 141, 16) << "TARVELCOMBRIX"
                           << QString() << 10;
    QTest::newRow("build") << "label_4" << QRect(268, 132, 141, 16) << "Build:2014-06-28"
                           << QString() << 10;
    QTest::newRow("revision") << "label_7" << QRect(268, 149, 141, 16) << "rev: 130510001"
                              << QString() << 10;
}

void TestDialogAbout::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, points);
    DialogAbout dialog;
    auto *label = dialog.findChild<QLabel *>(name);
    QVERIFY(label);
    // Each label sits directly on the skinned panel, not on the dialog itself.
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("widget_23"));
    QCOMPARE(label->geometry(), geometry);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pointSize(), points);
    if (!family.isEmpty())
        QCOMPARE(label->font().family(), family);
    // An empty style sheet means the label sets no look of its own, so only the font checked above
    // sets its appearance.
    QVERIFY(label->styleSheet().isEmpty());
}

void TestDialogAbout::logoComesFromTheSkin()
{
    // The logo and the panel behind the texts are compiled-in images.
    QVERIFY(!QImage(QStringLiteral(":/back/skin/VK.png")).isNull());
    QVERIFY(!QImage(QStringLiteral(":/back/skin/geqback.png")).isNull());
    DialogAbout dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *logo = dialog.findChild<QWidget *>(QStringLiteral("widgetlog"));
    QVERIFY(logo);
    // The painted logo is not a flat area: the image is drawn.
    const QImage shot = logo->grab().toImage();
    // Every third pixel is sampled. On the 37 x 37 logo that is 13 x 13 = 169 samples, so more
    // than five distinct colours rules out a blank or single-colour fill.
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    QVERIFY(colours.size() > 5);
    // The grab is saved only for a person to look at; nothing checks that the save succeeds.
    dialog.grab().save(mavreltest::outputDir() + QStringLiteral("/dialogabout.png"));
}

void TestDialogAbout::okAndCancelJustClose_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestDialogAbout::okAndCancelJustClose()
{
    QFETCH(int, button);
    QFETCH(int, result);
    QWidget parent;
    DialogAbout dialog(&parent);
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QPushButton *target = box->button(QDialogButtonBox::StandardButton(button));
    QVERIFY(target);
    bool clicked = false;
    // A zero-delay timer fires only once exec has started its own event loop, so the checks inside
    // see the dialog already shown and modal.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.isModal());
        clicked = true;
        target->click();
    });
    // exec returns the code of the button clicked: 1 (Accepted) for OK and 0 (Rejected) for
    // Cancel.
    QCOMPARE(dialog.exec(), result);
    QVERIFY(clicked);
    QVERIFY(!dialog.isVisible());
}

void TestDialogAbout::openingTwiceShowsTheSameBox()
{
    DialogAbout dialog;
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    // Two rounds on one object check that reopening the box neither changes its texts nor adds
    // widgets.
    for (int round = 0; round < 2; ++round) {
        QTimer::singleShot(0, &dialog, [&] { box->button(QDialogButtonBox::Ok)->click(); });
        dialog.exec();
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_5"))->text(),
                 QStringLiteral("Version:1.0"));
        // Five labels, one for each row of labels_data; a higher count would mean labels are built
        // again on each open.
        QCOMPARE(dialog.findChildren<QLabel *>().size(), 5);
    }
}

MAVREL_TEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"
