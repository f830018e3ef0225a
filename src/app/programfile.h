#pragma once
// The single-program file: exactly one program image of 1664 bytes, no
// header. Written all or nothing through QSaveFile: an existing file stays
// intact until the new one is complete.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdint>

namespace programfile
{

constexpr qint64 kFileSize = 1664;

// "Program File (*.KPA)", "(*.KPB)", "(*.KPC)" for model code 24, 22, 20;
// empty for any other model code.
QString filter(std::uint8_t modelcode);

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

} // namespace programfile
