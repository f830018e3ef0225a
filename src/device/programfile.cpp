/*
 * Names, opens, reads and writes program files on the PC. The file-dialog filters come from the
 * model code, and the proposed file name from the program name. Writer streams an image byte by
 * byte into a QSaveFile, and the file-wide fault settings can make those writes or the commit
 * fail. Reading first opens the file through openregular, which accepts only a regular file;
 * readimage or readbytes then pull a fixed number of bytes and replace the caller's buffer only
 * when all of them arrived.
 */
#include "device/programfile.h"

#include <QDataStream>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace programfile
{

namespace
{
// Shared by every Writer. It stays in force until setwritefaults is called again.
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

QString allfilter(std::uint8_t modelcode)
{
    switch (modelcode) {
    case 24:
        return QStringLiteral("Program File (*.KAA)");
    case 22:
        return QStringLiteral("Program File (*.KAB)");
    case 20:
        return QStringLiteral("Program File (*.KAC)");
    default:
        return QString();
    }
}

QString proposedname(const QString &programname)
{
    QString name;
    name.reserve(programname.size());
    for (const QChar c : programname) {
        // Separators and control characters are dropped, not replaced: "a/b" becomes "ab".
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            continue;
        name.append(c);
    }
    name = name.trimmed();
    // A name such as "..", or one made of dots alone after trimming, would name the current or the
    // parent folder, so it gives the empty text. An empty name stays empty.
    if (!name.isEmpty() && name.count(QLatin1Char('.')) == name.size())
        return QString();
    return name;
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
        // Returning -1 makes the QIODevice write report failure. The stream status and error()
        // then show it in writeimage.
        return -1;
    }
    return QSaveFile::writeData(data, len);
}

bool openregular(QFile &file, QString *error)
{
#ifdef Q_OS_UNIX
    // Open without blocking (a pipe with no writer would block the plain
    // open), then ask the descriptor itself what it is, so that nothing can
    // be swapped in between a check of the name and the open.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("Not a regular file");
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle, QFile owns the descriptor once the open succeeds. It is closed here
    // only on failure.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = file.errorString();
        return false;
    }
    return true;
#else
    // This branch checks by name before opening, so a file that does not exist yet still reaches
    // the open and gets its error text there.
    const QFileInfo info(file.fileName());
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("Not a regular file");
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    return true;
#endif
}

bool readimage(QIODevice &device, QByteArray &image)
{
    return readbytes(device, kFileSize, image);
}

bool readbytes(QIODevice &device, qint64 size, QByteArray &bytes)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_4_6);
    // The bytes are read into a local buffer first, so `bytes` is replaced only when the whole
    // read succeeded.
    QByteArray read(static_cast<qsizetype>(size), '\0');
    for (char &c : read) {
        qint8 v = 0;
        in >> v;
        c = static_cast<char>(v);
    }
    // A read past the end of the device sets the stream status to ReadPastEnd, so a short file
    // returns false here.
    if (in.status() != QDataStream::Ok)
        return false;
    bytes = read;
    return true;
}

} // namespace programfile
