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

// A test object with two test functions that count their runs.
class Counting : public QObject
{
    Q_OBJECT
public:
    int runs = 0;
private slots:
    void one() { ++runs; }
    void two() { ++runs; }
};

class TestSupport : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void runsOffscreen() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); }

    // The shards of a program run every test function once between them;
    // a program declares no more shards than it has test functions, and
    // the variable must name the number it declares, so that no shard runs
    // nothing and passes.
    void shardsSplitTheFunctions_data()
    {
        QTest::addColumn<int>("declared");
        QTest::addColumn<QByteArray>("shard");
        QTest::addColumn<QStringList>("functions");
        QTest::addColumn<QString>("error");
        QTest::newRow("whole") << 1 << QByteArray() << QStringList{} << QString();
        QTest::newRow("0/1") << 1 << QByteArray("0/1")
                             << QStringList{"first", "second", "third", "fourth"} << QString();
        QTest::newRow("0/2") << 2 << QByteArray("0/2") << QStringList{"first", "third"}
                             << QString();
        QTest::newRow("1/2") << 2 << QByteArray("1/2") << QStringList{"second", "fourth"}
                             << QString();
        QTest::newRow("2/3") << 3 << QByteArray("2/3") << QStringList{"third"} << QString();
        QTest::newRow("3/4") << 4 << QByteArray("3/4") << QStringList{"fourth"} << QString();
        QTest::newRow("4/5: more shards than functions")
            << 5 << QByteArray("4/5") << QStringList{}
            << "the program declares 5 shards for 4 test functions: a shard would run no "
               "function";
        QTest::newRow("0/5: more shards than functions")
            << 5 << QByteArray("0/5") << QStringList{}
            << "the program declares 5 shards for 4 test functions: a shard would run no "
               "function";
        QTest::newRow("more shards than functions, run whole")
            << 5 << QByteArray() << QStringList{}
            << "the program declares 5 shards for 4 test functions: a shard would run no "
               "function";
        QTest::newRow("0/1 of a program of 2 shards")
            << 2 << QByteArray("0/1") << QStringList{}
            << "MAVREL_TEST_SHARD is 0/1, but the program declares 2 shards (configure the "
               "build again)";
        QTest::newRow("1/3 of a program of 2 shards")
            << 2 << QByteArray("1/3") << QStringList{}
            << "MAVREL_TEST_SHARD is 1/3, but the program declares 2 shards (configure the "
               "build again)";
        QTest::newRow("2/2") << 2 << QByteArray("2/2") << QStringList{}
                             << "MAVREL_TEST_SHARD must be i/n with 0 <= i < n, not 2/2";
        QTest::newRow("1") << 1 << QByteArray("1") << QStringList{}
                           << "MAVREL_TEST_SHARD must be i/n with 0 <= i < n, not 1";
    }
    void shardsSplitTheFunctions()
    {
        QFETCH(int, declared);
        QFETCH(QByteArray, shard);
        QFETCH(QStringList, functions);
        QFETCH(QString, error);
        const QByteArray saved = qgetenv("MAVREL_TEST_SHARD");
        qputenv("MAVREL_TEST_SHARD", shard);
        char program[] = "tst_x";
        char *argv[] = {program};
        QString got = QStringLiteral("<not set>");
        const QStringList args = mavreltest::testArguments(Shardable(), declared, 1, argv, &got);
        qputenv("MAVREL_TEST_SHARD", saved);
        QCOMPARE(got, error);
        QCOMPARE(args, QStringList{"tst_x"} + functions);
    }

    // A function named on the command line runs as asked, shard or not.
    void namedFunctionIgnoresTheShard()
    {
        const QByteArray saved = qgetenv("MAVREL_TEST_SHARD");
        qputenv("MAVREL_TEST_SHARD", "1/2");
        char program[] = "tst_x";
        char function[] = "first";
        char *argv[] = {program, function};
        QString error = QStringLiteral("<not set>");
        const QStringList args = mavreltest::testArguments(Shardable(), 2, 2, argv, &error);
        qputenv("MAVREL_TEST_SHARD", saved);
        QCOMPARE(args, (QStringList{"tst_x", "first"}));
        QCOMPARE(error, QString());
    }

    // A shard with an error fails its program without running a function.
    void anErrorFailsTheProgram()
    {
        const QByteArray saved = qgetenv("MAVREL_TEST_SHARD");
        qputenv("MAVREL_TEST_SHARD", "0/3");
        char program[] = "tst_x";
        char *argv[] = {program};
        Counting counting;
        const int rc = mavreltest::runtests(counting, 1, argv);
        qputenv("MAVREL_TEST_SHARD", saved);
        QCOMPARE(rc, 1);
        QCOMPARE(counting.runs, 0);
    }

    // This program's own shard is the whole of it.
    void declaresNoShards() { QCOMPARE(mavreltest::declaredshards(), 1); }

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
