// The link and copy dialogs without a processor: the link grids ticked from
// the device's masks and turned back into masks, the source steps of the
// copy dialog, what each model hides, and requests that are never
// acknowledged. Frames are caught at the protocol object's tap.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "programs/dialogcopy.h"
#include "programs/dialoglink.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

using mavreltest::hex;
using Kind = ScriptedDialogs::Kind;
using mavreltest::payloadof;

namespace
{
// Command bytes used to pick frames out of the fixture's capture with framesof; kReadBlock is only
// checked to stay absent.
constexpr quint8 kLink = 0x54;
constexpr quint8 kCopy = 0x55;
constexpr quint8 kReadBlock = 0x61;

// Takes the object name as a QString so callers can build names with arg().
template <typename T> T *child(const QObject *parent, const QString &name)
{
    return mavreltest::requirechild<T>(parent, qPrintable(name));
}

// Input button of group `row` (0..3) for input `column` (0..3).
QRadioButton *inbutton(const QDialog &dlg, int row, int column)
{
    // Names run "rblink", then the column letter a..d, then the group number 1..4, so group 2,
    // input column 1 is "rblinkb3".
    return child<QRadioButton>(
        &dlg, QStringLiteral("rblink%1%2").arg(QLatin1Char(char('a' + column))).arg(row + 1));
}
// Output button of group `row` (0..7) for output `column` (0..7).
QRadioButton *outbutton(const QDialog &dlg, int row, int column)
{
    // Names run "rblinko", then the output number, then the group number, so group 0, output
    // column 2 is "rblinko31".
    return child<QRadioButton>(&dlg, QStringLiteral("rblinko%1%2").arg(column + 1).arg(row + 1));
}

// Turns the 12 masks into bytes so they compare as hex text with the expected frames.
QByteArray maskbytes(const std::array<std::uint8_t, 12> &masks)
{
    return QByteArray(reinterpret_cast<const char *>(masks.data()), int(masks.size()));
}

// Writes the first 12 bytes into the device's masks; the tests use bytes 0..3 for the inputs and
// 4..11 for the outputs. masks must hold at least 12 bytes.
void setmasks(DeviceData &d, const QByteArray &masks)
{
    for (int i = 0; i < 12; ++i)
        d.linkmask[size_t(i)] = std::uint8_t(masks.at(i));
}

// Copy dialog buttons: source and destination of an input (0..3) or output
// (0..7).
QRadioButton *insource(const QDialog &dlg, int c)
{
    // A source button is "rbcopy" plus the input letter and its destination adds "1", so input 2
    // gives "rbcopyc" and "rbcopyc1". The output helpers follow the same scheme with numbers:
    // output 0 gives "rbcopyout1" and "rbcopyout11".
    return child<QRadioButton>(&dlg, QStringLiteral("rbcopy%1").arg(QLatin1Char(char('a' + c))));
}
QRadioButton *indest(const QDialog &dlg, int c)
{
    return child<QRadioButton>(&dlg,
                               QStringLiteral("rbcopy%1%2").arg(QLatin1Char(char('a' + c))).arg(1));
}
QRadioButton *outsource(const QDialog &dlg, int c)
{
    return child<QRadioButton>(&dlg, QStringLiteral("rbcopyout%1").arg(c + 1));
}
QRadioButton *outdest(const QDialog &dlg, int c)
{
    return child<QRadioButton>(&dlg, QStringLiteral("rbcopyout%1%2").arg(c + 1).arg(1));
}

// The checked destination and the disabled ones, as "checked/disabled...".
QString destinations(const QDialog &dlg, bool outputs)
{
    // Digits are collected in column order, so destination 1 checked and 0 disabled gives "1/0";
    // two disabled columns would read like "3/02".
    QString checked;
    QString disabled;
    for (int c = 0; c < (outputs ? 8 : 4); ++c) {
        QRadioButton *b = outputs ? outdest(dlg, c) : indest(dlg, c);
        if (b->isChecked())
            checked += QString::number(c);
        if (!b->isEnabled())
            disabled += QString::number(c);
    }
    return checked + QLatin1Char('/') + disabled;
}
} // namespace

// Tests that need a fixture and device call makeonline; tests that do not call it run the dialogs
// with no fixture at all.
class TestDialogLinkCopy : public QObject
{
    Q_OBJECT
private:
    // Made in init before every test; records the progress dialogs and message boxes requested by
    // the code under test, which the tests read back through progresses and boxes().
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::AppFixture> fx;
    // Points into the fixture's state; cleanup clears it before the fixture is destroyed.
    DeviceData *device = nullptr;

    // Default model is 24. The offline tests clear the online flag again to reach the refusal
    // paths.
    void makeonline(quint8 model = 24, double scale = mavreltest::kTestTimeScale)
    {
        fx =
            std::make_unique<mavreltest::AppFixture>(mavreltest::AppFixture::Transport::Tap, scale);
        device = fx->select(model, 1);
        device->online = true;
    }

    // Scans the real top-level windows, apart from what ScriptedDialogs records, to show that no
    // progress window is open while idle.
    static bool anyprogresswindow()
    {
        const auto windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget *w) { return qobject_cast<QProgressDialog *>(w); });
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    // Teardown runs in reverse of creation: first the device pointer, then the fixture made by the
    // test, then the dialogs made in init.
    void cleanup()
    {
        device = nullptr;
        fx.reset();
        dialogs.reset();
    }

    // --- Link ----------------------------------------------------------

    // Masks of the device -> the grids -> the masks "Set Link" sends.
    void linkMasksRoundTrip_data()
    {
        // An IN-A mask of 0x02 still puts IN-A with IN-B, so both become 0x03. With 0x07 on IN-A
        // and 0x03 on IN-B, the lowest channel's mask wins, so IN-A, IN-B and IN-C all end at
        // 0x07. Input bits above the four inputs, as in 0xf1, are dropped.
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<QByteArray>("sent");
        QTest::newRow("own bits") << QByteArray::fromHex("01020408 0102040810204080")
                                  << QByteArray::fromHex("01020408 0102040810204080");
        QTest::newRow("IN-A with IN-B") << QByteArray::fromHex("03030408 0102040810204080")
                                        << QByteArray::fromHex("03030408 0102040810204080");
        QTest::newRow("overlapping: the lowest channel's mask last")
            << QByteArray::fromHex("07030408 0102040810204080")
            << QByteArray::fromHex("07070708 0102040810204080");
        QTest::newRow("a mask without its own bit")
            << QByteArray::fromHex("02020408 0102040810204080")
            << QByteArray::fromHex("03030408 0102040810204080");
        QTest::newRow("outputs in two groups") << QByteArray::fromHex("01020408 0f0f0f0ff0f0f0f0")
                                               << QByteArray::fromHex("01020408 0f0f0f0ff0f0f0f0");
        QTest::newRow("input high bits ignored")
            << QByteArray::fromHex("f1020408 0102040810204080")
            << QByteArray::fromHex("01020408 0102040810204080");
    }
    void linkMasksRoundTrip()
    {
        QFETCH(QByteArray, device);
        QFETCH(QByteArray, sent);
        makeonline();
        setmasks(*this->device, device);
        DialogLink dlg;
        // initlinkdlg reads the selected device's masks into the grids, and linkmasks builds masks
        // back from the grids.
        dlg.initlinkdlg(24);
        QCOMPARE(hex(maskbytes(dlg.linkmasks())), hex(sent));
    }

    void linkGridRows()
    {
        makeonline();
        setmasks(*device, QByteArray::fromHex("03030408 0102040810204080"));
        DialogLink dlg;
        // Start: the diagonal.
        for (int c = 0; c < 8; ++c)
            QVERIFY(outbutton(dlg, c, c)->isChecked());
        dlg.initlinkdlg(24);
        // IN-A and IN-B in Link1, IN-C in Link3, IN-D in Link4.
        QVERIFY(inbutton(dlg, 0, 0)->isChecked());
        QVERIFY(inbutton(dlg, 0, 1)->isChecked());
        QVERIFY(inbutton(dlg, 2, 2)->isChecked());
        QVERIFY(inbutton(dlg, 3, 3)->isChecked());
        // Moving OUT3 into Link1 links it with OUT1.
        outbutton(dlg, 0, 2)->click();
        // Output masks start at byte 4. OUT1 and OUT3 now share bits 0 and 2, giving 0x05 each,
        // while OUT2 keeps only its own bit, 0x02.
        const auto masks = dlg.linkmasks();
        QCOMPARE(int(masks[4]), 0x05);
        QCOMPARE(int(masks[5]), 0x02);
        QCOMPARE(int(masks[6]), 0x05);
    }

    void linkHidesByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        // Visible inputs and outputs per model: 24 shows 4 and 8, 22 shows 2 and 6, and 20 shows 2
        // and 4. An unknown model such as 99 shows as much as 24.
        QTest::newRow("MAVREL") << 24 << 4 << 8;
        QTest::newRow("TOSKEN") << 22 << 2 << 6;
        QTest::newRow("BRIMOL") << 20 << 2 << 4;
        QTest::newRow("unknown as MAVREL") << 99 << 4 << 8;
    }
    void linkHidesByModel()
    {
        QFETCH(int, model);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        makeonline();
        DialogLink dlg;
        // Hidden first by a smaller model, then shown again.
        dlg.initlinkdlg(20);
        dlg.initlinkdlg(quint8(model));
        // A grid button is visible only when both its group and its channel fall within the
        // model's count.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(!inbutton(dlg, r, c)->isHidden(), r < inputs && c < inputs);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                QCOMPARE(!outbutton(dlg, r, c)->isHidden(), r < outputs && c < outputs);
        const char *const incolumns[] = {"label_22", "label_23", "label_24", "label_25"};
        const char *const inrows[] = {"label_26", "label_27", "label_28", "label_29"};
        const char *const outcolumns[] = {"label_30", "label_31", "label_32", "label_33",
                                          "label_34", "label_35", "label_36", "label_37"};
        // Row labels for groups 1..8, listed in this order because their names are not numbered in
        // group order.
        const char *const outrows[] = {"label_40", "label_41", "label_38", "label_39",
                                       "label_44", "label_45", "label_42", "label_43"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(!child<QLabel>(&dlg, QLatin1String(incolumns[i]))->isHidden(), i < inputs);
            QCOMPARE(!child<QLabel>(&dlg, QLatin1String(inrows[i]))->isHidden(), i < inputs);
        }
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(!child<QLabel>(&dlg, QLatin1String(outcolumns[i]))->isHidden(), i < outputs);
            QCOMPARE(!child<QLabel>(&dlg, QLatin1String(outrows[i]))->isHidden(), i < outputs);
        }
        // The column containers stay.
        QVERIFY(!child<QWidget>(&dlg, QStringLiteral("widget_17"))->isHidden());
    }

    // Hidden channels are still sent with the group their column holds.
    void linkSendsHiddenChannels()
    {
        makeonline(kModelTosken);
        setmasks(*device, QByteArray::fromHex("01020408 0102040810204080"));
        DialogLink dlg;
        dlg.initlinkdlg(kModelTosken);
        // OUT8 is hidden for this model, yet checking it in group 0 still links it: OUT1 and OUT8
        // both become 0x81.
        outbutton(dlg, 0, 7)->setChecked(true); // OUT8 (hidden) into Link1
        QCOMPARE(hex(maskbytes(dlg.linkmasks())),
                 hex(QByteArray::fromHex("01020408 8102040810204081")));
    }

    // No acknowledgement: 11 sends, progress 1 then 3, 6, ..., 33, 100, the
    // failure box, nothing read and nothing in the store changed.
    void linkUnacknowledged()
    {
        makeonline(24, 0.05);
        // Snapshots taken to show that a failed send leaves the working program and the masks
        // untouched.
        const ProgramImage before = device->programs[kWorkingSlot];
        const auto masksbefore = device->linkmask;
        DialogLink dlg;
        dlg.initlinkdlg(24);
        QVERIFY(!anyprogresswindow());
        QVERIFY(dialogs->progresses.isEmpty()); // an idle dialog shows none
        QSignalSpy updated(&dlg, &DialogLink::updataallviews);
        inbutton(dlg, 0, 1)->setChecked(true); // IN-B into Link1
        // The checks follow directly, so the click returns only after every attempt, the progress
        // and the failure box have run.
        child<QPushButton>(&dlg, QStringLiteral("pushButton_link_2"))->click();

        const auto sent = fx->framesof(kLink);
        // Eleven identical frames carry the grids' masks, here with IN-B joined to IN-A.
        QCOMPARE(sent.size(), 11);
        for (const QByteArray &f : sent)
            QCOMPARE(hex(payloadof(f)), hex(QByteArray::fromHex("0c 03030408 0102040810204080")));
        QVERIFY(fx->framesof(kReadBlock).isEmpty());
        QCOMPARE(dialogs->progresses.size(), 1);
        const auto &progress = dialogs->progresses.first();
        QCOMPARE(progress.options.title, QStringLiteral("Set Link Info..."));
        QCOMPARE(progress.options.label, QStringLiteral("Set Link Info..."));
        QCOMPARE(progress.options.value, 1);
        QCOMPARE(progress.options.flags, Qt::WindowFlags(Qt::ToolTip));
        // Twelve values: one per attempt, rising by 3 from the start value 1 up to 33, then 100
        // once the attempts are spent.
        QCOMPARE(progress.values, QList<int>({3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 100}));
        QVERIFY(progress.destroyed);
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, Kind::Critical);
        QCOMPARE(boxes.first().title, QStringLiteral("Copy Data Failed"));
        QCOMPARE(boxes.first().text, QStringLiteral("please try again"));
        // No success signal was sent, so the other views are not told to refresh.
        QCOMPARE(updated.count(), 0);
        QVERIFY(device->programs[kWorkingSlot] == before);
        QVERIFY(device->linkmask == masksbefore);
        QVERIFY(!fx->state.busy);
        QVERIFY(child<QPushButton>(&dlg, QStringLiteral("pushButton_link_2"))->isEnabled());
        // After the failed send, the button stays enabled and the grid stays as the user set it.
        QVERIFY(inbutton(dlg, 0, 1)->isChecked()); // the user's choice stays
    }

    // --- Copy ----------------------------------------------------------

    void copyStartState()
    {
        DialogCopy dlg;
        // At start IN-A and OUT1 are the sources; destination 1 is proposed, and destination 0,
        // the source's own, is disabled.
        QVERIFY(insource(dlg, 0)->isChecked());
        QVERIFY(outsource(dlg, 0)->isChecked());
        QCOMPARE(destinations(dlg, false), QStringLiteral("1/0"));
        QCOMPARE(destinations(dlg, true), QStringLiteral("1/0"));
        QVERIFY(!anyprogresswindow());
        QVERIFY(dialogs->progresses.isEmpty());
    }

    // Clicking a source proposes the next channel of the model (the last
    // one the first) and takes the source out of the destinations.
    void copySourceStep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("destinations");
        // The proposal wraps within the model's count. On 24, IN-D (3) proposes IN-A, giving
        // "0/3". On 22, with two inputs, IN-B wraps to IN-A. On 20, with four outputs, OUT4 wraps
        // to OUT1 while OUT3 still proposes OUT4.
        QTest::newRow("IN-D proposes IN-A") << 24 << false << 3 << "0/3";
        QTest::newRow("IN-B proposes IN-C") << 24 << false << 1 << "2/1";
        QTest::newRow("OUT8 proposes OUT1") << 24 << true << 7 << "0/7";
        QTest::newRow("OUT3 proposes OUT4") << 24 << true << 2 << "3/2";
        QTest::newRow("TOSKEN IN-B proposes IN-A") << 22 << false << 1 << "0/1";
        QTest::newRow("TOSKEN OUT6 proposes OUT1") << 22 << true << 5 << "0/5";
        QTest::newRow("BRIMOL OUT4 proposes OUT1") << 20 << true << 3 << "0/3";
        QTest::newRow("BRIMOL OUT3 proposes OUT4") << 20 << true << 2 << "3/2";
    }
    void copySourceStep()
    {
        QFETCH(int, model);
        QFETCH(bool, outputs);
        QFETCH(int, source);
        QFETCH(QString, destinations);
        DialogCopy dlg;
        dlg.show();
        dlg.initcopydlg(quint8(model));
        (outputs ? outsource(dlg, source) : insource(dlg, source))->click();
        // The leading :: reaches the helper function, which the fetched QString of the same name
        // hides.
        QCOMPARE(::destinations(dlg, outputs), destinations);
    }

    void copySourceAgainOverridesDestination()
    {
        DialogCopy dlg;
        dlg.show();
        // The user's choice of destination 2 replaces the proposal until the source is clicked
        // again, which proposes destination 1 anew.
        indest(dlg, 2)->click();
        QCOMPARE(destinations(dlg, false), QStringLiteral("2/0"));
        insource(dlg, 0)->click(); // the selected source again
        QCOMPARE(destinations(dlg, false), QStringLiteral("1/0"));
    }

    void copyStepSlotsIgnoreOthers()
    {
        DialogCopy dlg;
        // invokeMethod returning true only shows that the slots exist and ran; none of these ids
        // changes the start state "1/0".
        for (int btn : {0, 5, -1})
            QVERIFY(QMetaObject::invokeMethod(&dlg, "updatecopyradiobtns", Q_ARG(int, btn)));
        for (int btn : {0, 9})
            QVERIFY(QMetaObject::invokeMethod(&dlg, "updatecopyradiooutbtns", Q_ARG(int, btn)));
        QCOMPARE(destinations(dlg, false), QStringLiteral("1/0"));
        QCOMPARE(destinations(dlg, true), QStringLiteral("1/0"));
        // Id 8 acts like clicking OUT8 as the source: OUT1 is proposed and OUT8 disabled, so the
        // output slot counts from 1.
        QVERIFY(QMetaObject::invokeMethod(&dlg, "updatecopyradiooutbtns", Q_ARG(int, 8)));
        QCOMPARE(destinations(dlg, true), QStringLiteral("0/7"));
    }

    void copyHidesByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::newRow("MAVREL") << 24 << 4 << 8;
        QTest::newRow("TOSKEN") << 22 << 2 << 6;
        QTest::newRow("BRIMOL") << 20 << 2 << 4;
    }
    void copyHidesByModel()
    {
        QFETCH(int, model);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        DialogCopy dlg;
        // Hiding is set without show(); isHidden reads the explicitly set state.
        dlg.initcopydlg(quint8(model));
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(!insource(dlg, c)->isHidden(), c < inputs);
            QCOMPARE(!indest(dlg, c)->isHidden(), c < inputs);
        }
        for (int c = 0; c < 8; ++c) {
            QCOMPARE(!outsource(dlg, c)->isHidden(), c < outputs);
            QCOMPARE(!outdest(dlg, c)->isHidden(), c < outputs);
        }
    }

    void outputCopyOffline()
    {
        makeonline();
        device->online = false;
        DialogCopy dlg;
        // inputcopy_2 is the output copy button. Offline, it shows the refusal box and sends
        // nothing, without any progress, unlike the input copy further down.
        child<QPushButton>(&dlg, QStringLiteral("inputcopy_2"))->click();
        QVERIFY(fx->frames.isEmpty());
        QVERIFY(dialogs->progresses.isEmpty());
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, Kind::Critical);
        QCOMPARE(boxes.first().title, QStringLiteral("Can't Copy Data"));
        QCOMPARE(boxes.first().text, QStringLiteral("Please Connect First"));
    }

    // No acknowledgement: 11 sends of the chosen codes, progress 2, 4, ...,
    // 22, 100, the failure box; the store is left alone.
    void copyUnacknowledged_data()
    {
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<int>("source");
        QTest::addColumn<QByteArray>("payload");
        // The last two payload bytes are the source and the destination. Inputs use their column
        // and outputs use 0x10 plus their column, so OUT8 onto OUT1 is 17 then 10.
        QTest::newRow("IN-A onto IN-B") << false << 0 << QByteArray::fromHex("02 00 01");
        QTest::newRow("OUT3 onto OUT4") << true << 2 << QByteArray::fromHex("02 12 13");
        QTest::newRow("OUT8 onto OUT1") << true << 7 << QByteArray::fromHex("02 17 10");
    }
    void copyUnacknowledged()
    {
        QFETCH(bool, outputs);
        QFETCH(int, source);
        QFETCH(QByteArray, payload);
        makeonline(24, 0.05);
        const ProgramImage before = device->programs[kWorkingSlot];
        DialogCopy dlg;
        dlg.show();
        dlg.initcopydlg(24);
        QSignalSpy updated(&dlg, &DialogCopy::updataallviews);
        (outputs ? outsource(dlg, source) : insource(dlg, source))->click();
        child<QPushButton>(&dlg,
                           outputs ? QStringLiteral("inputcopy_2") : QStringLiteral("inputcopy"))
            ->click();

        // The destination byte sent is the one proposed by the source click above.
        const auto sent = fx->framesof(kCopy);
        QCOMPARE(sent.size(), 11);
        for (const QByteArray &f : sent)
            QCOMPARE(hex(payloadof(f)), hex(payload));
        QCOMPARE(dialogs->progresses.size(), 1);
        const auto &progress = dialogs->progresses.first();
        QCOMPARE(progress.options.title, QStringLiteral("Copy data..."));
        QCOMPARE(progress.options.label, QStringLiteral("Copy data..."));
        QCOMPARE(progress.options.value, 0);
        QVERIFY(!progress.options.cancelButton);
        QCOMPARE(progress.options.modality, Qt::WindowModal);
        // Progress starts at 0 and climbs by 2 per attempt to 22, then 100. Unlike the link
        // dialog, it has no cancel button and is window-modal.
        QCOMPARE(progress.values, QList<int>({2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 100}));
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Copy Data Failed"));
        QCOMPARE(boxes.first().text, QStringLiteral("please try again"));
        QCOMPARE(updated.count(), 0);
        QVERIFY(device->programs[kWorkingSlot] == before);
        // The copy dialog stays open after the failure box.
        QVERIFY(dlg.isVisible());
    }

    // Offline, the input copy sends nothing (the sender refuses) and its
    // attempts run out into the failure box.
    void inputCopyOffline()
    {
        makeonline(24, 0.05);
        device->online = false;
        DialogCopy dlg;
        // Offline, the input copy still opens its progress and records twelve values, ending in
        // the failure box with no frame sent.
        child<QPushButton>(&dlg, QStringLiteral("inputcopy"))->click();
        QVERIFY(fx->frames.isEmpty());
        QCOMPARE(dialogs->progresses.size(), 1);
        QCOMPARE(dialogs->progresses.first().values.size(), 12);
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().title, QStringLiteral("Copy Data Failed"));
    }
};

MAVREL_TEST_MAIN(TestDialogLinkCopy)
#include "tst_dialoglinkcopy.moc"
