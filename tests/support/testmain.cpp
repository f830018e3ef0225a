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

void mavrelTestInitResources();

namespace
{
int g_strayWarnings = 0;
QtMessageHandler g_previous = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ++g_strayWarnings;
        std::fprintf(stderr, "FAIL: Qt warning outside a test function: %s\n", qPrintable(msg));
    }
    if (g_previous)
        g_previous(type, context, msg);
}
} // namespace

namespace mavreltest
{

void prepareEnvironment()
{
    QStandardPaths::setTestModeEnabled(true);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char tmpl[] = "/tmp/mavrel-test-runtime-XXXXXX";
    if (char *dir = mkdtemp(tmpl))
        qputenv("XDG_RUNTIME_DIR", dir); // mkdtemp makes it 0700
}

void afterApplication()
{
    ::mavrelTestInitResources();
    installfonts();
    g_previous = qInstallMessageHandler(countingHandler);
}

void failOnWarnings()
{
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

QStringList testArguments(const QObject &test, int argc, char **argv, bool *none)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    *none = false;
    const QByteArray shard = qgetenv("MAVREL_TEST_SHARD");
    if (shard.isEmpty() || argc > 1)
        return args;
    const QList<QByteArray> parts = shard.split('/');
    bool okindex = false;
    bool okcount = false;
    const int index = parts.value(0).toInt(&okindex);
    const int count = parts.value(1).toInt(&okcount);
    if (parts.size() != 2 || !okindex || !okcount || count < 1 || index < 0 || index >= count)
        qFatal("MAVREL_TEST_SHARD must be i/n with 0 <= i < n, not %s", shard.constData());
    static const QSet<QByteArray> fixtures{"initTestCase", "cleanupTestCase", "init", "cleanup"};
    const QMetaObject *meta = test.metaObject();
    int number = 0;
    QStringList functions;
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Private ||
            method.parameterCount() != 0)
            continue;
        const QByteArray name = method.name();
        if (fixtures.contains(name) || name.endsWith("_data"))
            continue;
        if (number++ % count == index)
            functions << QString::fromLatin1(name);
    }
    *none = functions.isEmpty();
    return args + functions;
}

} // namespace mavreltest
