// The device-button column: rebuilding from the AppState, selection by
// number, and what a click reads from a caption.
#include "testmain.h"

#include "app/formchtool.h"
#include "device/appstate.h"

#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace
{
// A button's own style sheet: cyan or light grey on the dark key, dark teal
// or black on the orange key of a checked button and one under the mouse.
QString onlinestyle()
{
    // The test compares these strings against each button's styleSheet() exactly, so the widget's
    // strings must match them character for character, spaces included.
    return QStringLiteral("QPushButton { color:rgb(0,200,200); } "
                          "QPushButton:checked, QPushButton:hover { color:rgb(0,80,80); }");
}
QString offlinestyle()
{
    return QStringLiteral("QPushButton { color:rgb(200,200,200); } "
                          "QPushButton:checked, QPushButton:hover { color:black; }");
}
} // namespace

// Each test builds a fresh AppState and registers it with setappstate before the column is built,
// because the column's constructor writes to the registered state. cleanup destroys the column
// first, then unregisters and frees the state.
class TestFormChTool : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<AppState> state;
    std::unique_ptr<FormChTool> column;

    // Fills one slot the way a search would: marks it used, sets its online flag and gives it a
    // caption. refreshguibtns reads these to decide which buttons to show and how to colour them.
    void use(int slot, const QString &caption, bool online)
    {
        state->btnused[static_cast<size_t>(slot)] = 1;
        state->btnonline[static_cast<size_t>(slot)] = online ? 1 : 0;
        state->setbtncaption(slot, caption);
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        state = std::make_unique<AppState>();
        setappstate(state.get());
        column = std::make_unique<FormChTool>();
        column->show();
    }

    void cleanup()
    {
        column.reset();
        setappstate(nullptr);
        state.reset();
    }

    // The first column is destroyed and a second one is built after every used and online flag is
    // set to 1. This shows that the constructor resets both arrays to 0 for every slot and hides
    // every button. The irregular object names and the geometry are checked exactly as they stand.
    void startsHiddenAndClearsTheSlots()
    {
        column.reset();
        state->btnused.fill(1);
        state->btnonline.fill(1);
        column = std::make_unique<FormChTool>();
        for (int k = 0; k < FormChTool::kButtonCount; ++k) {
            QVERIFY(column->button(k)->isHidden());
            QCOMPARE(state->btnused[static_cast<size_t>(k)], 0);
            QCOMPARE(state->btnonline[static_cast<size_t>(k)], 0);
        }
        QCOMPARE(column->button(0)->objectName(), QStringLiteral("btnleftmvl"));
        QCOMPARE(column->button(2)->objectName(), QStringLiteral("btnlefttsk_2"));
        QCOMPARE(column->button(12)->objectName(), QStringLiteral("btnleftmvl_11"));
        QCOMPARE(column->button(12)->geometry(), QRect(3, 603, 79, 34));
    }

    // None of these numbers picks a button: the rebuild shows the used slots, checks none of them
    // and emits no startgui.
    void refreshWithoutSelection_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("34") << 34;
        QTest::newRow("0") << 0;
        QTest::newRow("14") << 14;
    }

    void refreshWithoutSelection()
    {
        QFETCH(int, number);
        use(0, QStringLiteral("MAVREL:01"), true);
        use(1, QStringLiteral("TOSKEN:03"), false);
        QSignalSpy started(column.get(), &FormChTool::startgui);
        column->refreshguibtns(number);
        QVERIFY(column->button(0)->isVisible());
        QVERIFY(column->button(1)->isVisible());
        for (int k = 2; k < FormChTool::kButtonCount; ++k)
            QVERIFY(column->button(k)->isHidden());
        QCOMPARE(column->button(0)->text(), QStringLiteral("MAVREL:01"));
        QCOMPARE(column->button(0)->styleSheet(), onlinestyle());
        QCOMPARE(column->button(1)->styleSheet(), offlinestyle());
        QCOMPARE(started.count(), 0);
        QVERIFY(!column->button(0)->isChecked() && !column->button(1)->isChecked());
    }

    void onlineColourOnEverySlot()
    {
        // Captions carry the slot number as two hex digits, so slot 10 reads BRIMOL:0b. Even slots
        // are online and odd slots are offline, so both colours are checked on every button.
        for (int k = 0; k < FormChTool::kButtonCount; ++k)
            use(k, QStringLiteral("BRIMOL:%1").arg(k + 1, 2, 16, QLatin1Char('0')), k % 2 == 0);
        column->refreshguibtns(FormChTool::kSelectNone);
        for (int k = 0; k < FormChTool::kButtonCount; ++k)
            QCOMPARE(column->button(k)->styleSheet(), k % 2 == 0 ? onlinestyle() : offlinestyle());
    }

    // The number counts from 1, so 2 checks button index 1. Its caption TOSKEN:1f is read as model
    // 22 and ID 0x1f = 31. Selecting only records the pair as asked for, leaving curid at 0.
    // takeaskeddevice hands the pair out, and one startgui is emitted for that selection.
    void selectByNumber()
    {
        use(0, QStringLiteral("MAVREL:01"), true);
        use(1, QStringLiteral("TOSKEN:1f"), false);
        QSignalSpy started(column.get(), &FormChTool::startgui);
        column->refreshguibtns(2);
        QVERIFY(column->button(1)->isChecked());
        // The pair is asked for; startgui makes it current.
        std::uint8_t model = 0;
        std::uint8_t id = 0;
        QVERIFY(state->takeaskeddevice(model, id));
        QCOMPARE(model, std::uint8_t(22));
        QCOMPARE(id, std::uint8_t(31));
        QCOMPARE(state->curid, std::uint8_t(0));
        QCOMPARE(started.count(), 1);
        // A later rebuild without a number keeps the checked button.
        column->refreshguibtns(34);
        QVERIFY(column->button(1)->isChecked());
        QCOMPARE(started.count(), 1);
    }

    void clickReadsTheCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("id");
        QTest::newRow("MAVREL:1a") << "MAVREL:1a" << 24 << 26;
        QTest::newRow("TOSKEN:1f") << "TOSKEN:1f" << 22 << 31;
        QTest::newRow("BRIMOL:02") << "BRIMOL:02" << 20 << 2;
        // No model name matches: the model code stays that of the device
        // asked for before (20 here), the ID is still read.
        QTest::newRow("unknown") << "XXXXXX:05" << 20 << 5;
    }

    void clickReadsTheCaption()
    {
        QFETCH(QString, caption);
        QFETCH(int, model);
        QFETCH(int, id);
        // Asking for model 20 first sets up the unknown-caption row, where the asked model code is
        // expected to stay 20 because no model name matches.
        state->askfordevice(20, 1);
        use(4, caption, false);
        column->refreshguibtns(34);
        QSignalSpy started(column.get(), &FormChTool::startgui);
        // Button 4 is visible only because the rebuild with 34 showed the used slot.
        QTest::mouseClick(column->button(4), Qt::LeftButton);
        std::uint8_t asked = 0;
        std::uint8_t askedid = 0;
        QVERIFY(state->takeaskeddevice(asked, askedid));
        QCOMPARE(int(asked), model);
        QCOMPARE(int(askedid), id);
        // The click writes neither the current model code nor the ID.
        QCOMPARE(int(state->curmodel), 24);
        QCOMPARE(int(state->curid), 0);
        QCOMPARE(started.count(), 1);
        // Clicking the checked button again runs the selection again.
        QTest::mouseClick(column->button(4), Qt::LeftButton);
        QCOMPARE(started.count(), 2);
    }

    void captions_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("caption");
        // A caption is the model name, a colon and the ID as two lowercase hex digits: 10 gives
        // 0a, 26 gives 1a and 32 gives 20. Model 7 has no name, so only the digits remain.
        QTest::newRow("MAVREL 10") << 24 << 10 << "MAVREL:0a";
        QTest::newRow("MAVREL 26") << 24 << 26 << "MAVREL:1a";
        QTest::newRow("TOSKEN 3") << 22 << 3 << "TOSKEN:03";
        QTest::newRow("BRIMOL 32") << 20 << 32 << "BRIMOL:20";
        QTest::newRow("unknown") << 7 << 1 << "01";
    }

    void captions()
    {
        QFETCH(int, model);
        QFETCH(int, id);
        QFETCH(QString, caption);
        QCOMPARE(devicecaption(std::uint8_t(model), std::uint8_t(id)), caption);
    }
};

MAVREL_TEST_MAIN(TestFormChTool)
#include "tst_formchtool.moc"
