#pragma once
// Program files on the PC, raw program images with no header:
//   single-program file  exactly one image of 1664 bytes;
//   all-programs file    the 30 user programs in program order, 49920 bytes,
//                        user program n at offset 1664 * (n - 1).
// Written all or nothing through QSaveFile: an existing file stays intact
// until the new one is complete.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdint>

namespace programfile
{

constexpr qint64 kFileSize = 1664;
constexpr int kAllPrograms = 30;
constexpr qint64 kAllFileSize = kFileSize * kAllPrograms; // 49920

// "Program File (*.KPA)", "(*.KPB)", "(*.KPC)" for model code 24, 22, 20;
// empty for any other model code.
QString filter(std::uint8_t modelcode);
// The all-programs file: "Program File (*.KAA)", "(*.KAB)", "(*.KAC)" for
// model code 24, 22, 20; empty for any other model code.
QString allfilter(std::uint8_t modelcode);

// A file name proposed from a program name: leading and trailing blanks
// removed, and so are path separators and control characters, so that the
// name can only ever name a file in the folder the dialog shows. A name of
// dots alone (".", "..") gives the empty text.
QString proposedname(const QString &programname);

// Faults that tests inject into the next writes (a seam: tests run as root,
// so permissions cannot make a write fail).
struct WriteFaults {
    bool failwrite = false;  // every write to the file fails
    bool failcommit = false; // the commit fails (the temporary file is dropped)
};
void setwritefaults(const WriteFaults &faults);

// A QSaveFile that honours the injected faults. Open it unbuffered, so that
// every write reaches the file (and a failing one is seen at once).
class Writer : public QSaveFile
{
public:
    explicit Writer(const QString &name);
    // Writes the bytes through a data stream of version 12, one byte per
    // write; false when any write failed.
    bool writeimage(const QByteArray &image);
    // Commits the file; false (and nothing replaced) on failure.
    bool commitfile();

protected:
    qint64 writeData(const char *data, qint64 len) override;
};

// Opens `file` (its name set) for reading only when it is a regular file:
// anything else (a named pipe, a device, a folder) is refused before an open
// could block, with *error set to the reason; so is a file that does not
// open, with the system's error text.
bool openregular(QFile &file, QString *error);

// Reads exactly kFileSize bytes through a data stream of version 12; false
// when fewer could be read.
bool readimage(QIODevice &device, QByteArray &image);
// The same for `size` bytes (the all-programs file); `bytes` is left as it
// was when fewer could be read.
bool readbytes(QIODevice &device, qint64 size, QByteArray &bytes);

} // namespace programfile
