// Start-up: the process-wide objects in their order, the centred window with
// the compiled-in style sheet, and their removal in reverse. A screenshot of
// the main window goes to the build folder for people to look at.
#include "testmain.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "protocol/comctrl.h"
#include "serial/dialogcom.h"
#include "serial/myserialport.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

// Each private slot runs as a Qt test function, and init() runs before every one of them.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void centring_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QPoint>("expected");
        // The window is 1014x708, so the position is half the spare room: (1920-1014)/2 = 453 and
        // (1080-708)/2 = 186. With one spare pixel, (1015-1014)/2 rounds down to 0.
        QTest::newRow("large") << QSize(1920, 1080) << QPoint(453, 186);
        QTest::newRow("odd") << QSize(1015, 709) << QPoint(0, 0);
        // A desktop smaller than the window: half the difference off screen,
        // rounded towards zero.
        QTest::newRow("small") << QSize(800, 600) << QPoint(-107, -54);
        // (801-1014)/2 = -106.5 becomes -106, and (601-708)/2 = -53.5 becomes -53, so the rounding
        // is towards zero, not downwards.
        QTest::newRow("small odd") << QSize(801, 601) << QPoint(-106, -53);
    }

    void centring()
    {
        QFETCH(QSize, desktop);
        QFETCH(QPoint, expected);
        QCOMPARE(centredposition(desktop, QSize(1014, 708)), expected);
    }

    void objectsInOrderAndBack()
    {
        // Every process-wide accessor must be null before ProgramObjects exists, so that the
        // checks inside the block show what its constructor made.
        QVERIFY(!appstate() && !comctrl() && !deviceregistry() && !comdlg() && !aboutdlg());
        {
            ProgramObjects objects;
            MainWindow &window = objects.mainwindow();
            QVERIFY(comctrl());
            QVERIFY(deviceregistry());
            QVERIFY(appstate());
            QVERIFY(appstate()->curdevice);
            QCOMPARE(deviceregistry()->count(), 0);
            QVERIFY(aboutdlg());
            // Both dialogs must be parented to the main window that ProgramObjects itself holds.
            QCOMPARE(aboutdlg()->parentWidget(), &window);
            QVERIFY(comdlg());
            QCOMPARE(comdlg()->parentWidget(), &window);
            // Start-up creates the serial port but leaves it closed.
            QVERIFY(!comctrl()->serialport()->isopen());

            // The window is centred and styled before show(), and the position is then checked
            // against the primary screen's virtual desktop.
            objects.centre();
            objects.applystyle();
            window.show();
            // Position, size and grab() are only meaningful once the window is exposed.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            const QSize desktop = QGuiApplication::primaryScreen()->virtualGeometry().size();
            QCOMPARE(window.pos(), centredposition(desktop, QSize(1014, 708)));
            QCOMPARE(window.size(), QSize(1014, 708));
            QVERIFY(window.styleSheet().contains(QLatin1String("QPushButton")));
            QCOMPARE(window.windowTitle(), QStringLiteral("ZR-MAVREL-GUI"));

            // The screenshot is written to mavreltest::outputDir() so that people can inspect it,
            // and the test fails if saving does not succeed.
            const QString shot = QDir(mavreltest::outputDir()).filePath("mainwindow.png");
            QVERIFY(window.grab().save(shot));
            QVERIFY(window.close());
        }
        // Leaving the block destroys ProgramObjects, which must reset every accessor to null.
        QVERIFY(!appstate() && !comctrl() && !deviceregistry() && !comdlg() && !aboutdlg());
    }
};

MAVREL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
