#pragma once
// Hex payload text: two hexadecimal digits per byte, the form in which every
// payload and reply is built and read.

#include <QByteArray>
#include <QString>

// Appends two lower-case hexadecimal digits for each byte of `bytes` to
// `text`, in order, with no separator.
void bytestohex(const QByteArray &bytes, QString &text);

// Replaces the contents of `bytes` with the bytes written in `text`. Blanks
// are skipped where a high digit is expected, either case is accepted, a
// trailing single digit is dropped and conversion stops at the first pair
// holding a character that is not a hexadecimal digit.
void hextobytes(const QString &text, QByteArray &bytes);

// Convenience forms returning the result.
QString bytestohex(const QByteArray &bytes);
QByteArray hextobytes(const QString &text);
