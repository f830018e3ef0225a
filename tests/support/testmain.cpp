#include "testmain.h"

#include "app/fonts.h"

#include <QDir>
#include <QRegularExpression>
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

} // namespace mavreltest
