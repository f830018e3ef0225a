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
// The arguments for QTest::qExec. A long test program can be run as several
// CTest tests side by side: with MAVREL_TEST_SHARD=i/n in the environment
// and no test function named on the command line, it runs only its test
// functions number i, i + n, i + 2n, ... (in declaration order, counted from
// 0), so the n shards together run every function once. *none is set when
// the shard has no function to run.
QStringList testArguments(const QObject &test, int argc, char **argv, bool *none);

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
            bool none = false;                                                                     \
            const QStringList args = mavreltest::testArguments(tc, argc, argv, &none);             \
            if (!none)                                                                             \
                rc = QTest::qExec(&tc, args);                                                      \
        }                                                                                          \
        if (rc == 0 && mavreltest::strayWarnings() > 0)                                            \
            rc = 1;                                                                                \
        return rc;                                                                                 \
    }
