/*
 * Implements the start-up that test programs share: the environment before the QApplication,
 * resources, fonts and a counting message handler after it, and the argument list that
 * QTest::qExec runs with. The handler counts every warning and critical message that reaches it,
 * and main turns a non-zero count into a failed exit. testArguments finds the test functions
 * through the meta-object and, from MAVREL_TEST_SHARD, keeps every n-th one. g_shards is set by a
 * static ShardDeclaration before main runs and read back through declaredshards().
 */
#include "testmain.h"

#include "app/fonts.h"

#include <QDir>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// Defined in testresources.cpp; calling it keeps the skin resources linked into the program.
void mavrelTestInitResources();

namespace
{
int g_strayWarnings = 0;
// Stays 1 unless a MAVREL_TEST_SHARDS declaration sets it.
int g_shards = 1;
QtMessageHandler g_previous = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ++g_strayWarnings;
        std::fprintf(stderr, "FAIL: Qt warning outside a test function: %s\n", qPrintable(msg));
    }
    // Chaining to the previous handler keeps the message printed as usual.
    if (g_previous)
        g_previous(type, context, msg);
}
} // namespace

namespace mavreltest
{

void prepareEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    // Only an unset platform is replaced, so the caller can still choose another.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char tmpl[] = "/tmp/mavrel-test-runtime-XXXXXX";
    // mkdtemp fills in the XXXXXX of the array in place; if it fails, the variable is left as it
    // was.
    if (char *dir = mkdtemp(tmpl))
        qputenv("XDG_RUNTIME_DIR", dir); // mkdtemp makes it 0700
}

void afterApplication()
{
    ::mavrelTestInitResources();
    installfonts();
    // The earlier handler is kept so that countingHandler can pass every message on to it.
    g_previous = qInstallMessageHandler(countingHandler);
}

void failOnWarnings()
{
    // The pattern matches every message, so any warning during the current test function fails it.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

int strayWarnings()
{
    return g_strayWarnings;
}

QString outputDir()
{
    const QString dir = QStringLiteral(MAVREL_TEST_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

int declaredshards()
{
    return g_shards;
}

// Runs during static initialisation through MAVREL_TEST_SHARDS, before main reads the number.
ShardDeclaration::ShardDeclaration(int shards)
{
    g_shards = shards;
}

QStringList testArguments(const QObject &test, int shards, int argc, char **argv, QString *error)
{
    error->clear();
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    static const QSet<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> functions;
    const QMetaObject *meta = test.metaObject();
    // Starting at methodOffset skips the slots that QObject itself declares.
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (!fixtures.contains(name) && !name.endsWith("_data"))
            functions << name;
    }
    // Checked before the variable, so a declaration of too many shards fails even when the program
    // runs whole.
    if (shards < 1 || shards > functions.size()) {
        *error = QStringLiteral("the program declares %1 shards for %2 test functions: "
                                "a shard would run no function")
                     .arg(shards)
                     .arg(functions.size());
        return args;
    }

    const QByteArray shard = qgetenv("MAVREL_TEST_SHARD");
    // A function named on the command line wins over the shard, and an unset variable runs the
    // program whole.
    if (shard.isEmpty() || argc > 1)
        return args;
    const QList<QByteArray> parts = shard.split('/');
    bool okindex = false;
    bool okcount = false;
    const int index = parts.value(0).toInt(&okindex);
    const int count = parts.value(1).toInt(&okcount);
    // A missing part becomes an empty array, whose toInt fails, so "1" is rejected like "a/b".
    if (parts.size() != 2 || !okindex || !okcount || count < 1 || index < 0 || index >= count) {
        *error = QStringLiteral("MAVREL_TEST_SHARD must be i/n with 0 <= i < n, not %1")
                     .arg(QString::fromLocal8Bit(shard));
        return args;
    }
    if (count != shards) {
        *error = QStringLiteral("MAVREL_TEST_SHARD is %1, but the program declares %2 shards "
                                "(configure the build again)")
                     .arg(QString::fromLocal8Bit(shard))
                     .arg(shards);
        return args;
    }
    // index < count <= functions: every shard has a function to run.
    QStringList selected;
    // Example: with first, second, third and fourth, "1/2" takes numbers 1 and 3, that is second
    // and fourth.
    for (int number = index; number < functions.size(); number += count)
        selected << QString::fromLatin1(functions.at(number));
    return args + selected;
}

int runtests(QObject &test, int argc, char **argv)
{
    QString error;
    const QStringList args = testArguments(test, declaredshards(), argc, argv, &error);
    // An error ends the program with 1 before any test function runs.
    if (!error.isEmpty()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(error));
        return 1;
    }
    return QTest::qExec(&test, args);
}

} // namespace mavreltest
