#pragma once
// Shared start-up of every test program.
//
// MAVREL_TEST_MAIN(Class) gives each test program a private XDG_RUNTIME_DIR
// (Qt 6 warns when run as root without one), the offscreen platform, test
// mode for QStandardPaths and the compiled-in skin. Warnings printed outside
// a test function make the program fail; inside, call failOnWarnings() from
// init() and initTestCase() so that any Qt warning fails that test.

#include <QApplication>
#include <QtTest>

namespace mavreltest
{

// Before the application object: environment and test mode.
void prepareEnvironment();
// After the application object: resources, message handler.
void afterApplication();
// Every Qt warning during the current test function becomes a failure.
void failOnWarnings();
// Number of warnings printed outside test functions.
int strayWarnings();
// Folder in the build tree for files that people look at (screenshots).
QString outputDir();
// A long test program runs as several CTest tests side by side. It says
// how many at file scope, before MAVREL_TEST_MAIN:
//
//     MAVREL_TEST_SHARDS(4)
//
// tests/CMakeLists.txt reads that number from the source and runs shard i of
// n with MAVREL_TEST_SHARD=i/n in the environment (every program gets 0/1
// when it declares none). A shard runs the test functions number i, i + n,
// i + 2n, ... (in declaration order, counted from 0), so the n shards
// together run every function once.
//
// The number of shards the program declares (1 without a declaration).
int declaredshards();
// Records the declaration; MAVREL_TEST_SHARDS calls it.
struct ShardDeclaration {
    explicit ShardDeclaration(int shards);
};
// The arguments for QTest::qExec: argv, and with MAVREL_TEST_SHARD set and
// no test function named on the command line the functions of that shard.
// Sets *error (and the program must fail) when the variable is malformed,
// names another number of shards than the program declares (`shards`), or
// when some shard would run no function: a program declares no more shards
// than it has test functions.
QStringList testArguments(const QObject &test, int shards, int argc, char **argv, QString *error);
// Runs the test object as main does: the shard's functions, or a failure
// when testArguments reports an error.
int runtests(QObject &test, int argc, char **argv);

// Object name of member `channel` (0-based) of a form's widget family: the
// first member has the bare name, the others "_2", "_3", ...
inline QString familyname(const QString &base, int channel)
{
    return channel == 0 ? base : base + QStringLiteral("_%1").arg(channel + 1);
}

// A named child that the test cannot go on without.
template <typename T> T *requirechild(const QObject *parent, const char *name)
{
    T *w = parent->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("missing child %s", name);
    return w;
}

} // namespace mavreltest

#define MAVREL_TEST_SHARDS(n)                                                                      \
    static const mavreltest::ShardDeclaration mavrelTestShardDeclaration(n);

#define MAVREL_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        mavreltest::prepareEnvironment();                                                          \
        QApplication app(argc, argv);                                                              \
        mavreltest::afterApplication();                                                            \
        int rc = 0;                                                                                \
        {                                                                                          \
            TestObject tc;                                                                         \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            rc = mavreltest::runtests(tc, argc, argv);                                             \
        }                                                                                          \
        if (rc == 0 && mavreltest::strayWarnings() > 0)                                            \
            rc = 1;                                                                                \
        return rc;                                                                                 \
    }
