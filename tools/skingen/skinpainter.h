#pragma once
// Paints one skin image from one manifest row.

#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace skingen
{

struct Row {
    QString path;                 // resource path below ":/", e.g. "eq/skin/PEQ06.png"
    QSize size;                   // pixels
    QString kind;                 // panel, key, switch, groove, handle, edit, drop, label, meter,
                                  // lock, logo, point, line
    QHash<QString, QString> opts; // key=value options of the row
    int line = 0;                 // line in the manifest, for messages
};

// Parses the manifest text. Returns false and sets error on the first bad row.
bool parseManifest(const QString &text, QList<Row> *rows, QString *error);

// Paints the row's image. Pure function of the row: the same row always gives
// the same pixels.
QImage paint(const Row &row);

} // namespace skingen
