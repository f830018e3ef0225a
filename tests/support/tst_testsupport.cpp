// The shared test start-up: every test program runs offscreen with its own
// private runtime folder, so that Qt prints nothing when run as root.
#include "testmain.h"

#include <QFileInfo>
#include <QGuiApplication>

class TestSupport : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void runsOffscreen() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); }

    void hasPrivateRuntimeDir()
    {
        const QFileInfo dir(qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QVERIFY(dir.isDir());
        QCOMPARE(dir.permissions() &
                     (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
    }
};

MAVREL_TEST_MAIN(TestSupport)
#include "tst_testsupport.moc"
