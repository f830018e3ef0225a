// The two hex conversions that every payload and reply goes through.
#include "appfixture.h"
#include "protocol/hextext.h"
#include "testmain.h"

class TestHexText : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // The rules shown by these rows: digits are read in pairs, in either case, and blanks are
    // skipped only before a pair. The first non-hex character, or a blank inside a pair, ends
    // decoding, and an odd trailing digit is dropped. Bytes decoded before the stop are kept.
    void hextobytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("compact") << "0418002c01" << QByteArray::fromHex("0418002c01");
        QTest::newRow("upper case") << "0C0D" << QByteArray::fromHex("0c0d");
        QTest::newRow("mixed case") << "aBcD" << QByteArray::fromHex("abcd");
        QTest::newRow("blanks between bytes")
            << "04 18 00 2c 01" << QByteArray::fromHex("0418002c01");
        QTest::newRow("leading blanks") << "  ff" << QByteArray::fromHex("ff");
        QTest::newRow("trailing odd digit") << "0a1" << QByteArray::fromHex("0a");
        QTest::newRow("single digit") << "7" << QByteArray();
        QTest::newRow("stop in second pair") << "12z4" << QByteArray::fromHex("12");
        QTest::newRow("stop at low digit") << "1g34" << QByteArray();
        QTest::newRow("blank inside a pair stops") << "1 2" << QByteArray();
        QTest::newRow("all byte values") << "007f80ff" << QByteArray::fromHex("007f80ff");
    }
    void hextobytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The array is preset with stale contents, so the out-parameter form must replace what it
        // held rather than append to it.
        QByteArray out("stale contents");
        ::hextobytes(text, out);
        QCOMPARE(mavreltest::hex(out), mavreltest::hex(bytes));
        // The returning form must agree with the out-parameter form for every row.
        QCOMPARE(mavreltest::hex(::hextobytes(text)), mavreltest::hex(bytes));
    }

    void bytestohexAppends()
    {
        // Unlike hextobytes, bytestohex appends to the text it is given instead of replacing it.
        QString text = QStringLiteral("1122");
        ::bytestohex(QByteArray::fromHex("007f80ff"), text);
        QCOMPARE(text, QStringLiteral("1122007f80ff"));
        QCOMPARE(::bytestohex(QByteArray()), QString());
    }

    void roundTripOfEveryByte()
    {
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(char(i));
        const QString text = ::bytestohex(all);
        // Every byte value gives two digits, and the output is lowercase. Upper-case text decodes
        // to the same bytes.
        QCOMPARE(text.size(), 512);
        QCOMPARE(text, text.toLower());
        QCOMPARE(::hextobytes(text), all);
        QCOMPARE(::hextobytes(text.toUpper()), all);
    }
};

MAVREL_TEST_MAIN(TestHexText)
#include "tst_hextext.moc"
