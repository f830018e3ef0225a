// skingen <manifest> <output folder>
// Paints every image of the manifest into the output folder, keeping the
// resource folders of each row (back/skin/001a.png ...), and writes the list of
// images as skin.qrc there, together with the style sheet named as a third
// argument when given.

#include "skinpainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

static int fail(const QString &message)
{
    std::fprintf(stderr, "skingen: %s\n", qPrintable(message));
    return 1;
}

static QString xmlEscape(QString s)
{
    return s.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4)
        return fail("usage: skingen <manifest> <output folder> [style sheet]");
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail("cannot read " + manifest.fileName());
    QList<skingen::Row> rows;
    QString error;
    if (!skingen::parseManifest(QString::fromUtf8(manifest.readAll()), &rows, &error))
        return fail(manifest.fileName() + ": " + error);

    const QDir out(QString::fromLocal8Bit(argv[2]));
    for (const skingen::Row &row : rows) {
        const QString file = out.filePath(row.path);
        if (!QDir().mkpath(QFileInfo(file).absolutePath()))
            return fail("cannot create the folder of " + file);
        QSaveFile saved(file);
        if (!saved.open(QIODevice::WriteOnly))
            return fail("cannot write " + file);
        QImageWriter writer(&saved, "png");
        writer.setCompression(100); // Qt scale 0..100: smallest files
        if (!writer.write(skingen::paint(row)) || !saved.commit())
            return fail("cannot write " + file + ": " + writer.errorString());
    }

    QSaveFile qrc(out.filePath("skin.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return fail("cannot write " + qrc.fileName());
    QTextStream ts(&qrc);
    ts << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    if (argc == 4)
        ts << "  <file alias=\"style/style.txt\">"
           << xmlEscape(QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath())
           << "</file>\n";
    for (const skingen::Row &row : rows)
        ts << "  <file>" << xmlEscape(row.path) << "</file>\n";
    ts << "</qresource>\n</RCC>\n";
    ts.flush();
    if (!qrc.commit())
        return fail("cannot write " + qrc.fileName());
    return 0;
}
