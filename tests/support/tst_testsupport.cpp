// The shared test start-up: every test program runs offscreen with its own
// private runtime folder, so that Qt prints nothing when run as root.
#include "testmain.h"

#include <QFileInfo>
#include <QGuiApplication>

// A test object with four test functions, one with data, and the fixtures.
class Shardable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() {}
    void init() {}
    void first() {}
    void second_data() {}
    void second() {}
    void third() {}
    void fourth() {}
    void cleanup() {}
    void cleanupTestCase() {}
};

class TestSupport : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void runsOffscreen() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); }

    // The shards of a program run every test function once between them.
    void shardsSplitTheFunctions_data()
    {
        QTest::addColumn<QByteArray>("shard");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<bool>("none");
        QTest::newRow("whole") << QByteArray() << QStringList{} << false;
        QTest::newRow("0/2") << QByteArray("0/2") << QStringList{"first", "third"} << false;
        QTest::newRow("1/2") << QByteArray("1/2") << QStringList{"second", "fourth"} << false;
        QTest::newRow("2/3") << QByteArray("2/3") << QStringList{"third"} << false;
        QTest::newRow("4/5") << QByteArray("4/5") << QStringList{} << true;
    }
    void shardsSplitTheFunctions()
    {
        QFETCH(QByteArray, shard);
        QFETCH(QStringList, functions);
        QFETCH(bool, none);
        const QByteArray saved = qgetenv("MAVREL_TEST_SHARD");
        qputenv("MAVREL_TEST_SHARD", shard);
        char program[] = "tst_x";
        char *argv[] = {program};
        bool got = false;
        const QStringList args = mavreltest::testArguments(Shardable(), 1, argv, &got);
        qputenv("MAVREL_TEST_SHARD", saved);
        QCOMPARE(args, QStringList{"tst_x"} + functions);
        QCOMPARE(got, none);
    }

    // A function named on the command line runs as asked, shard or not.
    void namedFunctionIgnoresTheShard()
    {
        const QByteArray saved = qgetenv("MAVREL_TEST_SHARD");
        qputenv("MAVREL_TEST_SHARD", "1/2");
        char program[] = "tst_x";
        char function[] = "first";
        char *argv[] = {program, function};
        bool none = true;
        const QStringList args = mavreltest::testArguments(Shardable(), 2, argv, &none);
        qputenv("MAVREL_TEST_SHARD", saved);
        QCOMPARE(args, (QStringList{"tst_x", "first"}));
        QVERIFY(!none);
    }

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
