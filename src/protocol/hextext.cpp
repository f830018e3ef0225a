/*
 * Converts bytes to hex payload text and back; each returning form wraps the form that fills an
 * out-parameter.
 */
#include "protocol/hextext.h"

namespace
{
// Returns -1 for anything but a hex digit, which stops hextobytes at that pair.
int hexdigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}
} // namespace

void bytestohex(const QByteArray &bytes, QString &text)
{
    static const char digits[] = "0123456789abcdef";
    // Room for two characters per byte, appended after any existing text; byte 0xA7 appends "a7".
    text.reserve(text.size() + bytes.size() * 2);
    for (const char b : bytes) {
        const auto v = static_cast<unsigned char>(b);
        text.append(QLatin1Char(digits[v >> 4]));
        text.append(QLatin1Char(digits[v & 0x0f]));
    }
}

void hextobytes(const QString &text, QByteArray &bytes)
{
    bytes.clear();
    bytes.reserve(text.size() / 2);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (text.at(i) == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        // With "0a f", the lone "f" is dropped and only 0x0a comes out.
        if (i + 1 >= n)
            break; // a trailing single digit is dropped
        const int hi = hexdigit(text.at(i));
        const int lo = hexdigit(text.at(i + 1));
        // A blank in the low position also stops conversion: "0 a" yields no bytes.
        if (hi < 0 || lo < 0)
            break;
        bytes.append(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
}

QString bytestohex(const QByteArray &bytes)
{
    QString text;
    bytestohex(bytes, text);
    return text;
}

QByteArray hextobytes(const QString &text)
{
    QByteArray bytes;
    hextobytes(text, bytes);
    return bytes;
}
