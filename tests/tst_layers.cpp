// The source folders sit in layers, top to bottom
//   app > views, overview, programs > dialogs > device > protocol > serial
// and a folder includes only its own layer and those below it (the folders
// of one layer may include each other). Every #include "folder/..." in src
// is checked; a lower layer that includes a higher one, or a folder that
// has no layer, fails with the file and line.
#include "testmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace
{
// Layer of each source folder, 1 the top.
const QHash<QString, int> &layers()
{
    static const QHash<QString, int> table = {
        {QStringLiteral("app"), 1},      {QStringLiteral("views"), 2},
        {QStringLiteral("overview"), 2}, {QStringLiteral("programs"), 2},
        {QStringLiteral("dialogs"), 3},  {QStringLiteral("device"), 4},
        {QStringLiteral("protocol"), 5}, {QStringLiteral("serial"), 6},
    };
    return table;
}

// The breaches of the rule in one file: `path` relative to src (its first
// folder is its layer), `text` its contents. Each as "path:line: message".
QStringList breaches(const QString &path, const QString &text)
{
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")"));
    QStringList out;
    const QString folder = path.section(QLatin1Char('/'), 0, 0);
    const int own = path.contains(QLatin1Char('/')) ? layers().value(folder, 0) : 0;
    if (own == 0) {
        out << QStringLiteral("%1:1: the folder \"%2\" has no layer").arg(path, folder);
        return out;
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = include.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        const QString target = m.captured(1);
        const int other = layers().value(target, 0);
        if (other == 0) {
            out << QStringLiteral("%1:%2: includes \"%3/...\", a folder with no layer")
                       .arg(path)
                       .arg(i + 1)
                       .arg(target);
        } else if (other < own) {
            out << QStringLiteral("%1:%2: %3 (layer %4) includes %5 (layer %6): %7")
                       .arg(path)
                       .arg(i + 1)
                       .arg(folder)
                       .arg(own)
                       .arg(target)
                       .arg(other)
                       .arg(lines.at(i).trimmed());
        }
    }
    return out;
}

// The source tree of the build that this test belongs to: the CMake cache
// of the build names it (the test runs from the build tree, wherever it is).
QString sourcetree()
{
    // (The output folder need not exist yet: the path is cleaned, not
    // walked.)
    QFile cache(QDir::cleanPath(QStringLiteral(MAVREL_TEST_OUTPUT_DIR "/../CMakeCache.txt")));
    if (cache.open(QIODevice::ReadOnly)) {
        const QByteArray key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
        for (const QByteArray &line : cache.readAll().split('\n')) {
            if (line.startsWith(key))
                return QString::fromLocal8Bit(line.mid(key.size()).trimmed());
        }
    }
    const QFileInfo self(QStringLiteral(__FILE__));
    return self.isAbsolute() ? self.absoluteDir().absoluteFilePath(QStringLiteral(".."))
                             : QString();
}
} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    void theRule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("protocol includes device")
            << "protocol/comctrl.cpp"
            << "#include \"protocol/comctrl.h\"\n\n#include \"device/appstate.h\"\n"
            << QStringList{"protocol/comctrl.cpp:3: protocol (layer 5) includes device (layer "
                           "4): #include \"device/appstate.h\""};
        QTest::newRow("dialogs includes programs")
            << "dialogs/a.cpp"
            << "  #  include \"programs/b.h\"  // spaced"
            << QStringList{"dialogs/a.cpp:1: dialogs (layer 3) includes programs (layer 2): "
                           "#  include \"programs/b.h\"  // spaced"};
        QTest::newRow("serial includes protocol")
            << "serial/a.h"
            << "#pragma once\n#include \"protocol/b.h\""
            << QStringList{"serial/a.h:2: serial (layer 6) includes protocol (layer 5): "
                           "#include \"protocol/b.h\""};
        QTest::newRow("a folder with no layer included")
            << "device/a.cpp"
            << "#include \"widgets/b.h\""
            << QStringList{"device/a.cpp:1: includes \"widgets/...\", a folder with no layer"};
        QTest::newRow("a file in a folder with no layer")
            << "extra/a.cpp"
            << "#include \"serial/b.h\""
            << QStringList{"extra/a.cpp:1: the folder \"extra\" has no layer"};
        QTest::newRow("downwards, peers and its own folder")
            << "programs/formsetview.h"
            << "#include \"views/deviceview.h\"\n#include \"overview/a.h\"\n"
               "#include \"programs/b.h\"\n#include \"dialogs/c.h\"\n#include \"serial/d.h\""
            << QStringList{};
        QTest::newRow("one views folder includes another")
            << "views/peq/formeq.cpp"
            << "#include \"views/gaindelay/formgain.h\"" << QStringList{};
        QTest::newRow("the top includes the bottom")
            << "app/mainwindow.cpp"
            << "#include \"serial/myserialport.h\"" << QStringList{};
        QTest::newRow("forms, system headers and comments")
            << "protocol/a.cpp"
            << "#include \"ui_formgain.h\"\n#include <QWidget>\n// #include \"app/x.h\"\n"
            << QStringList{};
    }
    void theRule()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(breaches(path, text), expected);
    }

    void theSourcesKeepTheRule()
    {
        const QString root = sourcetree();
        QVERIFY2(!root.isEmpty(), "the source tree of this build is not known");
        const QDir src(root + QStringLiteral("/src"));
        QVERIFY2(src.exists(), qPrintable(src.path()));
        QStringList found;
        int files = 0;
        int includes = 0;
        QDirIterator it(src.path(), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
            const QString text = QString::fromUtf8(f.readAll());
            ++files;
            includes += int(text.count(QStringLiteral("#include \"")));
            found << breaches(src.relativeFilePath(file), text);
        }
        // The walk saw the program, not an empty or wrong folder.
        QVERIFY2(files > 100 && includes > 300,
                 qPrintable(QStringLiteral("%1 files, %2 includes").arg(files).arg(includes)));
        found.sort();
        QVERIFY2(found.isEmpty(), qPrintable(QLatin1Char('\n') + found.join(QLatin1Char('\n'))));
    }
};

MAVREL_TEST_MAIN(TestLayers)
#include "tst_layers.moc"
