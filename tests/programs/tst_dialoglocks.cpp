// The device-lock and project-lock dialogs without a processor: how they
// present the device's lock state, the frames they build (lock mode,
// password as typed and blank-filled, restart count), what they refuse
// before sending, a processor that never answers, and the openers: the tool
// bar, the Set Device view's buttons and its hidden key gesture. Frames are
// caught at the protocol object's tap.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "app/formtoolbutton.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "programs/dialogdevicelock.h"
#include "programs/dialogprojectlock.h"
#include "programs/formsetview.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <memory>

using mavreltest::hex;
using Kind = ScriptedDialogs::Kind;
using mavreltest::payloadof;

namespace
{
// Command codes that framesof() filters the captured frames by; kConnect frames are checked to be
// absent, meaning no status request follows a failure.
constexpr quint8 kConnect = 0x02;
constexpr quint8 kDeviceLock = 0x10;
constexpr quint8 kProjectLock = 0x12;

// Shorthand for mavreltest::requirechild, which looks up a child of type T by object name under
// parent.
template <typename T> T *child(const QObject *parent, const char *name)
{
    return mavreltest::requirechild<T>(parent, name);
}

// Order matters: index i is the radio button for lock state i + 1 and for lock mode byte 0x81 + i,
// so index 2 ("rbcopyc") pairs with state 3 and mode 0x83.
const char *const kTypes[] = {"rbcopya", "rbcopyb", "rbcopyc", "rbcopyd"};
} // namespace

class TestDialogLocks : public QObject
{
    Q_OBJECT
private:
    // Rebuilt in init() for every test function, so its records and queued answers never carry
    // over from an earlier row.
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::AppFixture> fx;
    // Points into the data held by fx, so cleanup() clears it before fx is destroyed.
    DeviceData *device = nullptr;

    // MAVREL:1 current and online, frames only to the tap.
    void makeonline()
    {
        fx = std::make_unique<mavreltest::AppFixture>();
        // select() returns the data of the device it makes current; the tests then change that
        // data directly to set up the lock state.
        device = fx->select(24, 1);
        device->online = true;
    }

    // Sets the text directly rather than typing it, so no key events reach the dialog.
    static void typepassword(QDialog &dlg, const QString &text)
    {
        child<QLineEdit>(&dlg, "Editname")->setText(text);
    }
    static void click(QDialog &dlg, const char *button)
    {
        child<QPushButton>(&dlg, button)->click();
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        // device is cleared first because it refers to data owned by fx, which the next line
        // destroys.
        device = nullptr;
        fx.reset();
        dialogs.reset();
    }

    // --- Device lock ---------------------------------------------------

    void deviceLockPresentsLockState_data()
    {
        QTest::addColumn<int>("lockstate");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("checked"); // index into kTypes, -1 none
        // States 1 to 4 each check the radio button at index state - 1; state 0 and the
        // out-of-range state 5 both show the dialog as unlocked with none checked.
        QTest::newRow("unlocked") << 0 << false << -1;
        QTest::newRow("change only") << 1 << true << 0;
        QTest::newRow("change and view") << 2 << true << 1;
        QTest::newRow("change and mute") << 3 << true << 2;
        QTest::newRow("everything") << 4 << true << 3;
        QTest::newRow("unknown 5 as unlocked") << 5 << false << -1;
    }
    void deviceLockPresentsLockState()
    {
        QFETCH(int, lockstate);
        QFETCH(bool, locked);
        QFETCH(int, checked);
        makeonline();
        device->lockstate = std::uint8_t(lockstate);
        DialogDeviceLock dlg;
        // A type checked before the presentation is cleared by it.
        child<QRadioButton>(&dlg, "rbcopyd")->setChecked(true);
        dlg.initlockdlg();
        // isHidden() rather than isVisible(), because the dialog is never shown and every child of
        // a hidden dialog would report not visible.
        QCOMPARE(!child<QPushButton>(&dlg, "pushButton_unlock")->isHidden(), locked);
        QCOMPARE(!child<QPushButton>(&dlg, "pushButton_lock_2")->isHidden(), !locked);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(child<QRadioButton>(&dlg, kTypes[i])->isChecked(), i == checked);
        auto *edit = child<QLineEdit>(&dlg, "Editname");
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        QCOMPARE(edit->maxLength(), 8);
        // Presenting the state shows no box and sends no frame.
        QVERIFY(dialogs->records.isEmpty());
        QVERIFY(fx->frames.isEmpty());
    }

    // Hand-written payloads: N = 9, the lock mode, 8 password bytes.
    void deviceLockFrame_data()
    {
        QTest::addColumn<int>("type"); // index into kTypes, -1 none; 9 unlock
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("payload");
        // Trace: 09 is N, 81 is the lock mode used when no type is checked (the same as "change
        // only"), then "ab" as 61 62 and six 0x20 blanks to fill the 8 password bytes.
        QTest::newRow("no type, short")
            << -1 << "ab" << QByteArray::fromHex("09 81 6162202020202020");
        QTest::newRow("change only") << 0 << "abc" << QByteArray::fromHex("09 81 6162632020202020");
        QTest::newRow("change and view")
            << 1 << "abcdefgh" << QByteArray::fromHex("09 82 6162636465666768");
        QTest::newRow("change and mute")
            << 2 << " a b" << QByteArray::fromHex("09 83 2061206220202020");
        QTest::newRow("everything, blanks only")
            << 3 << "   " << QByteArray::fromHex("09 84 2020202020202020");
        // The two characters fit in Latin-1, so they go out as the single bytes e9 and ff rather
        // than as their UTF-8 forms.
        QTest::newRow("latin-1") << 0 << QString::fromUtf8("\xc3\xa9\xc3\xbf")
                                 << QByteArray::fromHex("09 81 e9ff202020202020");
        // An unlock takes what Latin-1 cannot hold as '?', so that a lock set
        // so earlier still opens.
        QTest::newRow("unlock, latin-1 and beyond")
            << 9 << QString::fromUtf8("\xc3\xa9\xe2\x82\xac")
            << QByteArray::fromHex("09 00 e93f202020202020");
        // Two characters beyond Latin-1 become 3f 3f, "12" becomes 31 32, and four blanks pad to 8
        // bytes.
        QTest::newRow("unlock, beyond latin-1") << 9
                                                << QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"
                                                                     "12")
                                                << QByteArray::fromHex("09 00 3f3f313220202020");
        QTest::newRow("unlock") << 9 << "ab" << QByteArray::fromHex("09 00 6162202020202020");
    }
    void deviceLockFrame()
    {
        QFETCH(int, type);
        QFETCH(QString, password);
        QFETCH(QByteArray, payload);
        makeonline();
        // Lock state 1 shows the UnLock button and 0 shows the Lock button, so the button clicked
        // below is the one on display.
        device->lockstate = type == 9 ? 1 : 0;
        DialogDeviceLock dlg;
        dlg.initlockdlg();
        if (type >= 0 && type < 4)
            child<QRadioButton>(&dlg, kTypes[type])->setChecked(true);
        typepassword(dlg, password);
        // A Yes is queued for every row; unlock rows leave it unused, which the asks check below
        // relies on.
        dialogs->askAnswers.enqueue(true);
        // click() returns only after the whole operation, including its wait for an answer, so
        // every check below sees the finished result.
        click(dlg, type == 9 ? "pushButton_unlock" : "pushButton_lock_2");

        const QList<QByteArray> sent = fx->framesof(kDeviceLock);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hex(payloadof(sent.first())), hex(payload));
        // Only a confirmation before locking.
        const auto asks = dialogs->of(Kind::Ask);
        if (type == 9) {
            QVERIFY(asks.isEmpty());
        } else {
            QCOMPARE(asks.size(), 1);
            QCOMPARE(asks.first().title, QStringLiteral("Lock"));
            QCOMPARE(asks.first().text, QStringLiteral("Do you Set Lock?"));
        }
        // Nothing answers: the failure box, no status request.
        const auto informs = dialogs->of(Kind::Inform);
        QCOMPARE(informs.size(), 1);
        QCOMPARE(informs.first().title, type == 9 ? QStringLiteral("Set Unlock Failed")
                                                  : QStringLiteral("Set Lock Failed"));
        QCOMPARE(informs.first().text, QStringLiteral("Please Try Again"));
        // The failure box is parented to the lock dialog, not to the main window.
        QCOMPARE(informs.first().parent, &dlg);
        QVERIFY(fx->framesof(kConnect).isEmpty());
        // The password is no longer in the protocol object's scratch texts.
        QVERIFY(!fx->ctrl.frametext().contains(QStringLiteral("6162")));
        QVERIFY(!fx->state.payload.contains(QStringLiteral("6162")));
    }

    // Lock and UnLock refuse before anything is sent: an empty password, a
    // confirmation answered No, and a password being set that holds a
    // character Latin-1 cannot hold (it would reach the processor with '?' in
    // its place, and another password would then open the lock).
    void lockRefusesBeforeSending_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("answer");
        // True means the single box expected is the Ask confirmation; false means a Critical box.
        QTest::addColumn<bool>("asks");   // the one box is the confirmation
        QTest::addColumn<QString>("box"); // title of the one box shown
        QTest::addColumn<QString>("text");
        const QString lock = QStringLiteral("pushButton_lock_2");
        const QString unlock = QStringLiteral("pushButton_unlock");
        const QString empty = QStringLiteral("Password is empty");
        const QString input = QStringLiteral("Please input password");
        const QString invalid = QStringLiteral("Password is invalid");
        const QString latin1 = QStringLiteral("Please input a password of Latin-1 characters only");
        const QString chinese = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"); // 2 characters
        QTest::newRow("device lock, empty")
            << false << lock << "" << true << false << empty << input;
        QTest::newRow("device unlock, empty")
            << false << unlock << "" << true << false << empty << input;
        QTest::newRow("device lock, No") << false << lock << "ab" << false << true << "Lock"
                                         << "Do you Set Lock?";
        QTest::newRow("project lock, empty")
            << true << lock << "" << true << false << empty << input;
        QTest::newRow("project unlock, empty")
            << true << unlock << "" << true << false << empty << input;
        QTest::newRow("project lock, No") << true << lock << "ab" << false << true << "Project Lock"
                                          << "Do you Set Project Lock?";
        // Two characters beyond Latin-1 followed by "12" are refused for a lock, while the same
        // text is sent with '?' bytes for an unlock in deviceLockFrame.
        QTest::newRow("device lock, two of four beyond Latin-1")
            << false << lock << chinese + QStringLiteral("12") << true << false << invalid
            << latin1;
        QTest::newRow("device lock, euro sign")
            << false << lock << QString::fromUtf8("ab\xe2\x82\xac") << true << false << invalid
            << latin1;
        // A character outside the basic plane takes two UTF-16 units in QString; it must still be
        // caught as beyond Latin-1.
        QTest::newRow("device lock, outside the basic plane")
            << false << lock << QString::fromUtf8("a\xf0\x9f\x94\x92") << true << false << invalid
            << latin1;
        QTest::newRow("project lock, all beyond Latin-1")
            << true << lock << chinese << true << false << invalid << latin1;
        // 0x0100 is the first code point past Latin-1's 0xFF; putting it in the eighth place shows
        // that all 8 characters are checked, not only the first.
        QTest::newRow("project lock, last of eight beyond Latin-1")
            << true << lock << QStringLiteral("abcdefg") + QChar(0x0100) << true << false << invalid
            << latin1;
    }
    void lockRefusesBeforeSending()
    {
        QFETCH(bool, project);
        QFETCH(QString, button);
        QFETCH(QString, password);
        QFETCH(bool, answer);
        QFETCH(bool, asks);
        QFETCH(QString, box);
        QFETCH(QString, text);
        makeonline();
        // Held as a QDialog so that both dialog types run through the same steps below.
        std::unique_ptr<QDialog> dlg;
        if (project)
            dlg = std::make_unique<DialogProjectLock>();
        else
            dlg = std::make_unique<DialogDeviceLock>();
        // Shown so that isVisible() afterwards shows the dialog stayed open rather than merely
        // never having opened.
        dlg->show();
        typepassword(*dlg, password);
        // Empty-password rows never consume this answer, because the Critical box comes first and
        // is the only box recorded.
        dialogs->askAnswers.enqueue(answer);
        // Preset to a known value so that a refusal which changed the result flag would show at
        // the check after the click.
        device->lockresult = 1;
        click(*dlg, qPrintable(button));

        QVERIFY(fx->frames.isEmpty());
        QCOMPARE(int(device->lockresult), 1); // no flag touched
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, asks ? Kind::Ask : Kind::Critical);
        QCOMPARE(boxes.first().title, box);
        QCOMPARE(boxes.first().text, text);
        QCOMPARE(boxes.first().parent, dlg.get());
        QVERIFY(dlg->isVisible()); // the dialog stays with its input
        // A refusal must not leave the busy state set.
        QVERIFY(!fx->state.busy);
    }

    // A processor that never answers: Lock waits 56 times 100 ms, UnLock 16
    // times, and meanwhile the operation holds the busy state and the
    // dialog's buttons are disabled.
    void unansweredLockWaitsItsCount()
    {
        // Both requests wait in steps of the same (scaled) length; the test
        // compares the two lengths only.
        makeonline();
        DialogDeviceLock dlg;
        dlg.show();
        typepassword(dlg, QStringLiteral("ab"));
        bool busy = false;
        bool enabled = true;
        // A zero-delay timer fires only while events are being processed, which happens during the
        // lock's wait; it captures the busy flag and the buttons mid-operation.
        QTimer::singleShot(0, &dlg, [&] {
            busy = fx->state.busy;
            // Either button enabled counts as enabled, so the later !enabled check requires both
            // to be disabled.
            enabled = child<QPushButton>(&dlg, "pushButton_exit_3")->isEnabled() ||
                      child<QPushButton>(&dlg, "pushButton_lock_2")->isEnabled();
        });
        QElapsedTimer timer;
        timer.start();
        dialogs->askAnswers.enqueue(true);
        click(dlg, "pushButton_lock_2");
        // restart() returns the lock's elapsed time and starts timing the unlock.
        const qint64 lock = timer.restart();
        // The unlock needs no queued answer because it asks no confirmation.
        click(dlg, "pushButton_unlock");
        const qint64 unlock = timer.elapsed();
        QVERIFY(busy);
        QVERIFY(!enabled);
        QVERIFY(!fx->state.busy);
        QVERIFY(child<QPushButton>(&dlg, "pushButton_lock_2")->isEnabled());
        QVERIFY(dlg.isVisible());
        // One frame per click: the waits never resend the request.
        QCOMPARE(fx->framesof(kDeviceLock).size(), 2); // never resent
        // 56 against 16 waits of the same length.
        const double ratio = double(lock) / double(unlock);
        // 56 / 16 = 3.5; the bounds 2.8 and 4.2 allow 20% either way for timing noise.
        QVERIFY2(ratio > 2.8 && ratio < 4.2, qPrintable(QString::number(ratio)));
    }

    // --- Project lock --------------------------------------------------

    void projectLockPresentsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("locked");
        // Only state 1 counts as locked; state 2 is shown as unlocked.
        QTest::newRow("unlocked") << 0 << false;
        QTest::newRow("locked") << 1 << true;
        QTest::newRow("other as unlocked") << 2 << false;
    }
    void projectLockPresentsState()
    {
        QFETCH(int, state);
        QFETCH(bool, locked);
        makeonline();
        device->projectlockstate = std::uint8_t(state);
        // The dialog shows the restart count as decimal text in Editsetid.
        device->restartcount = 1234;
        DialogProjectLock dlg;
        dlg.initprojectlockdlg();
        QCOMPARE(!child<QPushButton>(&dlg, "pushButton_unlock")->isHidden(), locked);
        QCOMPARE(!child<QPushButton>(&dlg, "pushButton_lock_2")->isHidden(), !locked);
        QCOMPARE(child<QLineEdit>(&dlg, "Editsetid")->text(), QStringLiteral("1234"));
        QCOMPARE(child<QLineEdit>(&dlg, "Editname")->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(&dlg, "Editname")->maxLength(), 8);
    }

    // Hand-written payloads: N = 11, mode, 8 password bytes, the restart
    // count's low 16 bits low byte first.
    void projectLockFrame_data()
    {
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QByteArray>("payload");
        // Trace: 300 is 0x012C, whose low byte first gives 2c 01; the grouping of the hex digits
        // does not change the bytes.
        QTest::newRow("ab, 300") << true << "ab"
                                 << "300" << QByteArray::fromHex("0b 01 616220202020 2020 2c01");
        // Text that is not a number sends a count of 0, as an empty field does.
        QTest::newRow("not a number")
            << true << "ab"
            << "12x" << QByteArray::fromHex("0b 01 6162202020202020 0000");
        QTest::newRow("empty count") << true << "ab"
                                     << "" << QByteArray::fromHex("0b 01 6162202020202020 0000");
        // 65536 is 0x10000, whose low 16 bits are zero, so it sends 00 00.
        QTest::newRow("65536") << true << "ab"
                               << "65536" << QByteArray::fromHex("0b 01 6162202020202020 0000");
        // 70000 is 0x11170; the low 16 bits 0x1170 go out as 70 11.
        QTest::newRow("70000") << true << "ab"
                               << "70000" << QByteArray::fromHex("0b 01 6162202020202020 7011");
        // -2 taken to 16 bits is 0xFFFE, sent as fe ff.
        QTest::newRow("negative") << true << "ab"
                                  << "-2" << QByteArray::fromHex("0b 01 6162202020202020 feff");
        // Eight blanks are not an empty password, so the lock is sent with eight 0x20 bytes.
        QTest::newRow("blanks only") << true << "        "
                                     << "5" << QByteArray::fromHex("0b 01 2020202020202020 0500");
        QTest::newRow("unlock sends the count")
            << false << "secret12"
            << "300" << QByteArray::fromHex("0b 00 7365637265743132 2c01");
        // As with the device unlock, characters beyond Latin-1 become 3f, and the count still goes
        // out.
        QTest::newRow("unlock, beyond latin-1")
            << false << QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81") << "300"
            << QByteArray::fromHex("0b 00 3f3f202020202020 2c01");
    }
    void projectLockFrame()
    {
        QFETCH(bool, lock);
        QFETCH(QString, password);
        QFETCH(QString, count);
        QFETCH(QByteArray, payload);
        makeonline();
        // State 0 shows the Lock button and 1 the UnLock button, matching the button clicked
        // below.
        device->projectlockstate = lock ? 0 : 1;
        DialogProjectLock dlg;
        dlg.initprojectlockdlg();
        typepassword(dlg, password);
        child<QLineEdit>(&dlg, "Editsetid")->setText(count);
        dialogs->askAnswers.enqueue(true);
        click(dlg, lock ? "pushButton_lock_2" : "pushButton_unlock");

        const QList<QByteArray> sent = fx->framesof(kProjectLock);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hex(payloadof(sent.first())), hex(payload));
        const auto informs = dialogs->of(Kind::Inform);
        QCOMPARE(informs.size(), 1);
        QCOMPARE(informs.first().title, lock ? QStringLiteral("Set Project Lock Failed")
                                             : QStringLiteral("Set Project Unlock Failed"));
        QCOMPARE(informs.first().text, QStringLiteral("Please Try Again"));
        // Only a lock asks for confirmation; the queued Yes stays unused for an unlock.
        QCOMPARE(dialogs->of(Kind::Ask).size(), lock ? 1 : 0);
        QVERIFY(fx->framesof(kConnect).isEmpty());
        // The password's hex must not remain in the state's payload text once the request has
        // failed.
        QVERIFY(!fx->state.payload.contains(QStringLiteral("6162")));
    }

    // --- Openers -------------------------------------------------------

    // The tool bar and the Set Device view open the dialogs only while the
    // current device is online (link and copy also only unlocked), and never
    // while another operation runs.
    void openers_data()
    {
        QTest::addColumn<bool>("toolbar");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("needsunlocked");
        const struct {
            bool toolbar;
            const char *button;
            const char *dialog;
            // True for the link and copy dialogs, which also need the device unlocked; the lock
            // dialogs open while locked.
            bool unlocked;
        } rows[] = {
            {true, "btnDownload", "DialogLink", true},
            {true, "btnSave", "DialogCopy", true},
            {true, "btnLock", "DialogDeviceLock", false},
            {false, "pushButton_21", "DialogLink", true},
            {false, "pushButton1", "DialogCopy", true},
            {false, "pushButton_31", "DialogDeviceLock", false},
            {false, "pushButton_41", "DialogProjectLock", false},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s", r.toolbar ? "tool bar" : "view", r.button)
                << r.toolbar << r.button << r.dialog << r.unlocked;
    }
    void openers()
    {
        QFETCH(bool, toolbar);
        QFETCH(QString, button);
        QFETCH(QString, dialog);
        QFETCH(bool, needsunlocked);
        mavreltest::WindowFixture wf(mavreltest::AppFixture::Transport::Tap);
        DeviceData *d = wf.select(24, 1);
        // The opener's widget is also the parent expected on the opened dialog's record.
        QWidget *opener = toolbar ? static_cast<QWidget *>(wf.window->formtoolbutton())
                                  : static_cast<QWidget *>(wf.window->formsetview());
        auto *b = child<QPushButton>(opener, qPrintable(button));
        // Dialogs of the kind opened on the opener since the last look.
        const auto opened = [&] {
            int n = 0;
            for (const auto &r : dialogs->of(Kind::Dialog))
                n += r.text == dialog && r.parent == opener ? 1 : 0;
            dialogs->records.clear();
            return n;
        };

        // Offline: no opener opens anything.
        d->online = false;
        b->click();
        QCOMPARE(opened(), 0);
        d->online = true;
        // Online but locked (state 3): only the lock dialogs open.
        d->lockstate = 3;
        b->click();
        QCOMPARE(opened(), needsunlocked ? 0 : 1);
        d->lockstate = 0;
        {
            // The click happens within this object's lifetime; the click after the block runs once
            // it has been destroyed.
            const BusyScope other; // another operation runs
            b->click();
            QCOMPARE(opened(), 0);
        }
        // Online, unlocked and idle: every opener opens its dialog once.
        b->click();
        QCOMPARE(opened(), 1);
        // Opening a dialog sends no frame and shows no message box.
        QVERIFY(wf.frames.isEmpty());
        QVERIFY(dialogs->boxes().isEmpty());
    }

    // The hidden gesture: the three keys in order, one press at a time,
    // other keys in between ignored; complete while online it opens the
    // project-lock dialog, complete while offline it opens nothing; either
    // way it starts again from the first key.
    void gesture_data()
    {
        // Read from the view's own key list so the rows hold however those keys are defined.
        const int p = FormSetView::kProjectLockKeys[0];
        const int l = FormSetView::kProjectLockKeys[1];
        const int k = FormSetView::kProjectLockKeys[2];
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("opened");
        QTest::newRow("in order") << QList<int>{p, l, k} << 1;
        QTest::newRow("others between")
            << QList<int>{Qt::Key_A, p, Qt::Key_Return, l, Qt::Key_Escape, Qt::Key_F1, k} << 1;
        // Trace: k and l come before their turn and are ignored, p advances, k is ignored again,
        // then l and k complete it once.
        QTest::newRow("later keys before their turn") << QList<int>{k, l, p, k, l, k} << 1;
        QTest::newRow("incomplete") << QList<int>{p, l} << 0;
        // A completed sequence starts again from the first key, so a second full sequence opens a
        // second dialog.
        QTest::newRow("twice") << QList<int>{p, l, k, p, l, k} << 2;
        // After completing, l and k alone find the progress back at the first key and do nothing.
        QTest::newRow("no restart after one") << QList<int>{p, l, k, l, k} << 1;
    }
    void gesture()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, opened);
        fx = std::make_unique<mavreltest::AppFixture>();
        device = fx->select(24, 1);
        device->online = true;
        FormSetView view;
        for (int key : keys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            // A new QKeyEvent starts out accepted, so it is cleared first; otherwise the check
            // after sendEvent would pass even if the view ignored the key.
            press.ignore();
            QApplication::sendEvent(&view, &press);
            QVERIFY(press.isAccepted()); // the view consumes every key
        }
        const auto records = dialogs->of(Kind::Dialog);
        QCOMPARE(records.size(), opened);
        for (const auto &r : records) {
            QCOMPARE(r.text, QStringLiteral("DialogProjectLock"));
            QCOMPARE(r.title, QStringLiteral("Project Lock"));
            QCOMPARE(r.parent, &view);
        }
    }

    void gestureOfflineStartsAgain()
    {
        fx = std::make_unique<mavreltest::AppFixture>();
        device = fx->select(24, 1);
        // online is never set before the first full sequence below, which therefore runs while the
        // device is offline.
        FormSetView view;
        const auto press = [&view](int key) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&view, &e);
        };
        for (int key : FormSetView::kProjectLockKeys)
            press(key);
        QVERIFY(dialogs->records.isEmpty());
        device->online = true;
        // The second and third keys alone do not complete it: it starts again.
        press(FormSetView::kProjectLockKeys[1]);
        press(FormSetView::kProjectLockKeys[2]);
        QVERIFY(dialogs->records.isEmpty());
        // A full sequence while online opens exactly one dialog.
        for (int key : FormSetView::kProjectLockKeys)
            press(key);
        QCOMPARE(dialogs->of(Kind::Dialog).size(), 1);
    }
};

// Runs as 2 CTest tests side by side, each running every other test function.
MAVREL_TEST_SHARDS(2)
MAVREL_TEST_MAIN(TestDialogLocks)
#include "tst_dialoglocks.moc"
