/*
 * Reads and writes the single-program image through a QDataStream pinned to Qt_4_6, one qint8 per
 * byte, and lets tests make later writes or commits fail through file-wide fault flags. Every byte
 * that a Writer's stream writes passes through its writeData, so the write fault shows up in
 * writeimage's result. commitfile checks the commit fault before QSaveFile::commit.
 */
#include "app/programfile.h"

#include <QDataStream>

namespace programfile
{

namespace
{
// Every Writer reads this on each write and commit, so setwritefaults also affects a Writer that
// is already open.
WriteFaults g_faults;
}

QString filter(std::uint8_t modelcode)
{
    switch (modelcode) {
    case 24:
        return QStringLiteral("Program File (*.KPA)");
    case 22:
        return QStringLiteral("Program File (*.KPB)");
    case 20:
        return QStringLiteral("Program File (*.KPC)");
    default:
        return QString();
    }
}

void setwritefaults(const WriteFaults &faults)
{
    g_faults = faults;
}

Writer::Writer(const QString &name) : QSaveFile(name) {}

bool Writer::writeimage(const QByteArray &image)
{
    QDataStream out(this);
    out.setVersion(QDataStream::Qt_4_6);
    for (char c : image)
        out << static_cast<qint8>(c);
    // The stream's status catches a failed write through it, and error() catches the QSaveFile's
    // own state.
    return out.status() == QDataStream::Ok && error() == QFileDevice::NoError;
}

bool Writer::commitfile()
{
    if (g_faults.failcommit)
        cancelWriting(); // commit then fails and removes the temporary file
    return commit();
}

qint64 Writer::writeData(const char *data, qint64 len)
{
    if (g_faults.failwrite) {
        setErrorString(QStringLiteral("Input/output error"));
        return -1;
    }
    return QSaveFile::writeData(data, len);
}

bool readimage(QIODevice &device, QByteArray &image)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_4_6);
    // The buffer has kFileSize bytes from the start; a shorter device leaves the stream in
    // ReadPastEnd, and `image` is then left unchanged.
    QByteArray bytes(static_cast<int>(kFileSize), '\0');
    for (char &c : bytes) {
        qint8 v = 0;
        in >> v;
        c = static_cast<char>(v);
    }
    if (in.status() != QDataStream::Ok)
        return false;
    image = bytes;
    return true;
}

} // namespace programfile
