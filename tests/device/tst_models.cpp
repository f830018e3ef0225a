// The model tables and the channel code <-> channel index translation.
#include "device/models.h"
#include "testmain.h"

class TestModels : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so this call is made again for each one.
    void init() { mavreltest::failOnWarnings(); }

    // Inputs IN-A to IN-D take codes 0x00-0x03 at indexes 0-3. Outputs count up from 0x10 at index
    // 4, so OUT3 at index 6 is 0x10 + (6 - 4) = 0x12.
    void channelCodes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("IN-A") << 0 << 0x00 << "IN-A";
        QTest::newRow("IN-D") << 3 << 0x03 << "IN-D";
        QTest::newRow("OUT1") << 4 << 0x10 << "OUT1";
        QTest::newRow("OUT3") << 6 << 0x12 << "OUT3";
        QTest::newRow("OUT8") << 11 << 0x17 << "OUT8";
    }
    void channelCodes()
    {
        QFETCH(int, index);
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(channelcode(index), code);
        QCOMPARE(channelindex(code), index);
        QCOMPARE(channelname(index), name);
    }

    void everyIndexRoundTrips()
    {
        for (int c = 0; c < kChannelCount; ++c)
            QCOMPARE(channelindex(channelcode(c)), c);
    }

    // Codes between the two groups (0x04-0x0f), past OUT8 (0x18 up) or negative give -1, as does
    // any index outside 0-11. A bad index has a null name.
    void unknownCodesAndIndexes()
    {
        for (int code : {0x04, 0x0f, 0x18, 0x20, -1, 0xff})
            QCOMPARE(channelindex(code), -1);
        for (int index : {-1, 12, 100})
            QCOMPARE(channelcode(index), -1);
        QCOMPARE(channelname(12), QString());
    }

    // TOSKEN's 110011111100 means IN-A, IN-B and OUT1-OUT6, so 2 inputs and 6 outputs. BRIMOL has
    // 2 and 4.
    void models_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("guitype");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("present"); // one digit per channel index
        QTest::newRow("MAVREL") << 24 << 0 << "MAVREL"
                                << "111111111111";
        QTest::newRow("TOSKEN") << 22 << 1 << "TOSKEN"
                                << "110011111100";
        QTest::newRow("BRIMOL") << 20 << 2 << "BRIMOL"
                                << "110011110000";
    }
    void models()
    {
        QFETCH(int, code);
        QFETCH(int, guitype);
        QFETCH(QString, name);
        QFETCH(QString, present);
        const ModelInfo *m = modelinfo(std::uint8_t(code));
        QVERIFY(m);
        QCOMPARE(m->guitype, guitype);
        QCOMPARE(modelbyguitype(guitype), m);
        QCOMPARE(modelname(std::uint8_t(code)), name);
        QCOMPARE(int(modelcodeof(name)), code);
        QCOMPARE(guitypeof(std::uint8_t(code)), guitype);
        // The input and output totals are rebuilt from the digits, split at kInputCount, and must
        // equal the counts held in the table.
        int inputs = 0, outputs = 0;
        for (int c = 0; c < kChannelCount; ++c) {
            const bool has = present.at(c) == QLatin1Char('1');
            QCOMPARE(haschannel(std::uint8_t(code), c), has);
            (c < kInputCount ? inputs : outputs) += has ? 1 : 0;
        }
        QCOMPARE(m->inputs, inputs);
        QCOMPARE(m->outputs, outputs);
    }

    // modelcodeof matches case-sensitively, so lowercase gives 0. A known model still reports no
    // channel at index 12.
    void unknownModel()
    {
        QCOMPARE(modelinfo(23), nullptr);
        QCOMPARE(guitypeof(0), -1);
        QCOMPARE(modelname(21), QString());
        QCOMPARE(int(modelcodeof(QStringLiteral("mavrel"))), 0);
        QVERIFY(!haschannel(23, 0));
        QVERIFY(!haschannel(24, 12));
        QCOMPARE(modelbyguitype(3), nullptr);
    }

    void searchOrder()
    {
        QCOMPARE(int(allmodels()[0]->modelcode), 24);
        QCOMPARE(int(allmodels()[1]->modelcode), 22);
        QCOMPARE(int(allmodels()[2]->modelcode), 20);
    }

    // Inputs give 1 << index and outputs give 1 << (index - 4), so 11 gives 128. Out of range
    // gives 0.
    void ownLinkBits()
    {
        QCOMPARE(ownlinkbit(0), 1);
        QCOMPARE(ownlinkbit(3), 8);
        QCOMPARE(ownlinkbit(4), 1);
        QCOMPARE(ownlinkbit(11), 128);
        QCOMPARE(ownlinkbit(12), 0);
    }
};

MAVREL_TEST_MAIN(TestModels)
#include "tst_models.moc"
