// The band rules of the parametric strips: edit texts and the slider values
// that typed text stands for, with numbers in the user's locale or the C
// form, and text that is no finite number.

#include "views/peq/bandrules.h"

#include "testmain.h"

#include <QLocale>

using namespace peqband;

class TestBandRules : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function of this class.
    void init() { mavreltest::failOnWarnings(); }
    // Runs after each test function and puts the default locale back to C, so the German locale
    // set in numbersInTheUsersLocale cannot change how later test functions read or print numbers.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Each row gives a control name, the text a user types and the slider value expected. The rows
    // probe rounding next to a table entry (999 and 1000 both give 238, 1001 gives 239), clamping
    // at either end (25000 and 1e30 give 398), and text that is no finite number: for frequency
    // and width it gives 0, for gain it gives 300.
    void typedText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("frequency 1000") << "freq"
                                        << "1000" << 238;
        QTest::newRow("frequency 999") << "freq"
                                       << "999" << 238;
        QTest::newRow("frequency 1001") << "freq"
                                        << "1001" << 239;
        QTest::newRow("frequency 100") << "freq"
                                       << "100" << 119;
        QTest::newRow("frequency 25000") << "freq"
                                         << "25000" << 398;
        QTest::newRow("frequency not a number") << "freq"
                                                << "abc" << 0;
        // For every control, inf goes to the top slider value and -inf to the bottom one, just as
        // a huge finite number does.
        QTest::newRow("frequency inf") << "freq"
                                       << "inf" << 398;
        QTest::newRow("frequency -inf") << "freq"
                                        << "-inf" << 0;
        QTest::newRow("frequency nan") << "freq"
                                       << "nan" << 0;
        QTest::newRow("frequency 1e30") << "freq"
                                        << "1e30" << 398;
        QTest::newRow("frequency 1e400") << "freq"
                                         << "1e400" << 0; // no double: not a number
        QTest::newRow("gain -3.55") << "gain"
                                    << "-3.55" << 265;
        QTest::newRow("gain 1.26") << "gain"
                                   << "1.26" << 312;
        QTest::newRow("gain 20") << "gain"
                                 << "20" << 450;
        QTest::newRow("gain -40") << "gain"
                                  << "-40" << 0;
        // 300 is the gain value that gaintext prints as "0.0" in texts_data, so gain text that is
        // no number lands on 0 dB rather than on the slider's bottom.
        QTest::newRow("gain not a number") << "gain"
                                           << "x" << 300;
        QTest::newRow("gain inf") << "gain"
                                  << "inf" << 450;
        QTest::newRow("gain -inf") << "gain"
                                   << "-inf" << 0;
        QTest::newRow("gain nan") << "gain"
                                  << "nan" << 300;
        QTest::newRow("gain 1e30") << "gain"
                                   << "1e30" << 450;
        QTest::newRow("gain -1e30") << "gain"
                                    << "-1e30" << 0;
        // 0.49 and 0.5 both give 14, and 0.51 gives 15. texts_data expects widthtext(14, 0) to
        // print "0.500" and widthtext(0, 0) to print "0.017", which is why "0.017" below gives 0.
        QTest::newRow("width 0.5") << "width"
                                   << "0.5" << 14;
        QTest::newRow("width 0.49") << "width"
                                    << "0.49" << 14;
        QTest::newRow("width 0.51") << "width"
                                    << "0.51" << 15;
        QTest::newRow("width 0.02") << "width"
                                    << "0.02" << 1;
        QTest::newRow("width 0.017") << "width"
                                     << "0.017" << 0;
        QTest::newRow("width 0") << "width"
                                 << "0" << 0;
        QTest::newRow("width 5") << "width"
                                 << "5" << 40;
        QTest::newRow("width not a number") << "width"
                                            << "" << 0;
        QTest::newRow("width inf") << "width"
                                   << "inf" << 40;
        QTest::newRow("width nan") << "width"
                                   << "nan" << 0;
        QTest::newRow("width 1e30") << "width"
                                    << "1e30" << 40;
        QTest::newRow("width -1e30") << "width"
                                     << "-1e30" << 0;
    }
    void typedText()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        // Picks the reader by the control column. Any name other than "freq" or "gain" goes to
        // widthfromtext.
        const int value = control == QLatin1String("freq")   ? freqfromtext(text)
                          : control == QLatin1String("gain") ? gainfromtext(text)
                                                             : widthfromtext(text);
        // QTEST compares value with the "value" column of the current row.
        QTEST(value, "value");
    }

    // The user's locale first, then the C form.
    void numbersInTheUsersLocale()
    {
        // The German locale writes the decimal separator as a comma. The checks show that the
        // comma form and the point form of the same number give the same slider value as the
        // C-locale rows in typedText_data, for example -3.55 gives 265 either way.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(gainfromtext(QStringLiteral("-3,55")), 265);
        QCOMPARE(gainfromtext(QStringLiteral("-3.55")), 265);
        QCOMPARE(widthfromtext(QStringLiteral("0,5")), 14);
        QCOMPARE(freqfromtext(QStringLiteral("1000,0")), 238);
        // Exponent notation still reads as a plain double while the German locale is the default.
        QCOMPARE(readnumber(QStringLiteral("1e30")), 1e30);
    }

    // Each text is made when its row is built, so texts() only compares strings. Out-of-range
    // indices clamp: freqtext(5000) prints the same as freqtext(398), and freqtext(-3) prints the
    // lowest entry. The second argument of widthtext is the band type: type 0 prints three
    // decimals, while types 3 and 9 print dashes.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("frequency 238") << freqtext(238) << "1000.0";
        QTest::newRow("frequency 35") << freqtext(35) << "19.7";
        QTest::newRow("frequency 398") << freqtext(398) << "21900.0";
        QTest::newRow("frequency index beyond the table") << freqtext(5000) << "21900.0";
        QTest::newRow("frequency index below the table") << freqtext(-3) << "10.0";
        // 265 is the value that typed "-3.55" gives, yet it prints with one decimal as "-3.5".
        QTest::newRow("gain 265") << gaintext(265) << "-3.5";
        QTest::newRow("gain 300") << gaintext(300) << "0.0";
        QTest::newRow("gain 450") << gaintext(450) << "15.0";
        QTest::newRow("width 14, PEQ") << widthtext(14, 0) << "0.500";
        QTest::newRow("width 0, PEQ") << widthtext(0, 0) << "0.017";
        QTest::newRow("width 40, PEQ") << widthtext(40, 0) << "4.750";
        QTest::newRow("width index beyond the table") << widthtext(200, 0) << "4.750";
        QTest::newRow("width of a shelf") << widthtext(14, 3) << "-------";
        QTest::newRow("width of an unlisted type") << widthtext(14, 9) << "-------";
        QTest::newRow("phase") << phasetext(-12) << "-12";
    }
    void texts()
    {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // typerule returns a pointer to the limits and defaults of a band type, and a null pointer for
    // 5 and -1. Type 0 spans the whole frequency range 35..398, the same bounds that typedText
    // clamps frequency to.
    void typeRules()
    {
        QCOMPARE(typerule(0)->freqmin, 35);
        QCOMPARE(typerule(0)->freqmax, 398);
        QVERIFY(typerule(0)->widthenabled);
        QCOMPARE(typerule(2)->freqmax, 274);
        QCOMPARE(typerule(3)->freqmin, 308);
        QVERIFY(!typerule(4)->widthenabled);
        QCOMPARE(typerule(4)->freq, 358);
        QCOMPARE(typerule(1)->freq, 118);
        QCOMPARE(typerule(1)->width, 1);
        QVERIFY(!typerule(5));
        QVERIFY(!typerule(-1));
        // 0x85 with the 0x80 bit cleared is 5, which is the value bandtype is expected to return.
        QCOMPARE(bandtype(0x85), 5);
    }

    // The first three checks lie on 450 minus twice the height: a height of 75 gives 300 (0 dB), 0
    // gives 450 and 225 gives 0. Heights far outside that range, down to INT_MIN and up to
    // INT_MAX, must still land on the clamped ends, so the arithmetic must not wrap.
    void graphHeight()
    {
        QCOMPARE(gainfromheight(75), 300);
        QCOMPARE(gainfromheight(0), 450);
        QCOMPARE(gainfromheight(225), 0);
        QCOMPARE(gainfromheight(-1000000), 450);
        QCOMPARE(gainfromheight(std::numeric_limits<int>::min()), 450);
        QCOMPARE(gainfromheight(std::numeric_limits<int>::max()), 0);
    }
};

MAVREL_TEST_MAIN(TestBandRules)
#include "tst_bandrules.moc"
