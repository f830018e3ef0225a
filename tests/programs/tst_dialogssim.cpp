// The link, copy, device-lock and project-lock dialogs end to end: the main
// window talks through the real serial transport to mavrel-sim, the dialogs
// are opened by their openers and driven through the dialog seam, and what
// the processor got is read from the simulator's log (which masks lock
// passwords: they are checked by the processor's behaviour).
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/formtoolbutton.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "programs/formsetview.h"
#include "views/gaindelay/formdelay.h"
#include "views/gaindelay/formgain.h"
#include "views/linkedchannels.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <memory>

using mavreltest::hex;
using Kind = ScriptedDialogs::Kind;
using mavreltest::payloadof;

namespace
{
constexpr quint8 kDeviceLock = 0x10;
constexpr quint8 kProjectLock = 0x12;
constexpr quint8 kLink = 0x54;
constexpr quint8 kCopy = 0x55;
constexpr quint8 kReadBlock = 0x61;

template <typename T> T *child(const QObject *parent, const char *name)
{
    return mavreltest::requirechild<T>(parent, name);
}

// What a user does in a lock dialog: types the password, picks a lock type
// (when given) and presses a button.
void typeandpress(QDialog &dlg, const QString &password, const char *button,
                  const char *type = nullptr)
{
    child<QLineEdit>(&dlg, "Editname")->setText(password);
    if (type)
        child<QRadioButton>(&dlg, type)->setChecked(true);
    child<QPushButton>(&dlg, button)->click();
}
} // namespace

class TestDialogsSim : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;
    SimProcess *sim = nullptr;
    AppState *state = nullptr;
    MainWindow *window = nullptr;

    bool startline(const QStringList &options, double scale = mavreltest::kTestTimeScale)
    {
        line = std::make_unique<mavreltest::SimLine>();
        if (!line->start(options, scale))
            return false;
        sim = line->sim.get();
        state = &line->fx->state;
        window = line->fx->window.get();
        return true;
    }

    // MAVREL:1 added, connected and its running program read.
    DeviceData *connectmavrel()
    {
        DeviceData *d = line->openandaddmavrel();
        if (!d)
            return nullptr;
        window->connectdevice();
        return d->online ? d : nullptr;
    }

    template <typename T> T *windowchild(const char *name) const
    {
        return line->fx->child<T>(name);
    }
    QList<QByteArray> topc(quint8 command) const { return line->topc(command); }
    QList<QByteArray> fromsim(quint8 command) const { return line->fromsim(command); }

    QList<ScriptedDialogs::Record> informs() const { return dialogs->of(Kind::Inform); }

    // Presses the gesture's keys on the Set Device view.
    void gesture()
    {
        for (int key : FormSetView::kProjectLockKeys) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(window->formsetview(), &press);
        }
    }

    bool overlayshown(const QWidget *view, const char *overlay) const
    {
        return !child<QWidget>(view, overlay)->isHidden();
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void cleanup()
    {
        window = nullptr;
        state = nullptr;
        sim = nullptr;
        line.reset();
        dialogs.reset();
    }

    // Lock "Change&Mute": the status reply brings LockState 3, the gain and
    // delay views cover their controls. A wrong password does not unlock
    // and the dialog stays; the right one does.
    void lockAndUnlock()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        bool busy = false;
        bool lockenabled = true;
        dialogs->askAnswers.enqueue(true);
        dialogs->dialogScripts.enqueue([&](QDialog &dlg) {
            dlg.show();
            QTimer::singleShot(0, &dlg, [&] {
                busy = state->busy;
                lockenabled = child<QPushButton>(&dlg, "pushButton_lock_2")->isEnabled();
            });
            typeandpress(dlg, QStringLiteral("pw 1"), "pushButton_lock_2", "rbcopyc");
            QVERIFY(!dlg.isVisible()); // accepted: closed
        });
        windowchild<QPushButton>("btnLock")->click();

        QVERIFY(busy);
        QVERIFY(!lockenabled);
        const auto sent = topc(kDeviceLock);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(int(quint8(sent.first().at(7))), 0x83);
        QCOMPARE(informs().size(), 1);
        QCOMPARE(informs().first().title, QStringLiteral("Set Lock OK"));
        QCOMPARE(informs().first().text,
                 QStringLiteral("This Device Is Locked\nPlease Remember This Password"));
        QTRY_COMPARE(int(d->lockstate), 3);
        QVERIFY(!state->busy);

        // The gain and delay views cover their controls.
        const FormGain *gain = window->formgain();
        const FormDelay *delay = window->formdelay();
        QVERIFY(overlayshown(gain, "widgetgainlockback"));
        QVERIFY(!child<QSlider>(gain, "vlSliderGain_5")->isEnabled());
        QVERIFY(overlayshown(delay, "widgetdelaylockback"));
        QVERIFY(!child<QSlider>(delay, "sldrdelaymi_5")->isEnabled());

        // Unlock: a wrong password is refused, the right one accepted.
        dialogs->clear();
        dialogs->dialogScripts.enqueue([](QDialog &dlg) {
            dlg.show();
            QVERIFY(!child<QPushButton>(&dlg, "pushButton_unlock")->isHidden());
            QVERIFY(child<QPushButton>(&dlg, "pushButton_lock_2")->isHidden());
            QVERIFY(child<QRadioButton>(&dlg, "rbcopyc")->isChecked());
            typeandpress(dlg, QStringLiteral("pw"), "pushButton_unlock");
            QVERIFY(dlg.isVisible()); // refused: stays open
            typeandpress(dlg, QStringLiteral("pw 1"), "pushButton_unlock");
            QVERIFY(!dlg.isVisible());
        });
        child<QPushButton>(window->formsetview(), "pushButton_31")->click();
        QCOMPARE(dialogs->of(Kind::Dialog).size(), 1);
        QCOMPARE(dialogs->of(Kind::Ask).size(), 0);
        QCOMPARE(informs().size(), 2);
        QCOMPARE(informs().at(0).title, QStringLiteral("Set Unlock Failed"));
        QCOMPARE(informs().at(0).text, QStringLiteral("Please Try Again"));
        QCOMPARE(informs().at(1).title, QStringLiteral("Set Unlock Ok"));
        QCOMPARE(informs().at(1).text,
                 QStringLiteral("This Device Is UnLocked \n You Can Set New Password"));
        QTRY_COMPARE(int(d->lockstate), 0);
        QVERIFY(!overlayshown(gain, "widgetgainlockback"));
        QVERIFY(!overlayshown(delay, "widgetdelaylockback"));
        const auto unlocks = topc(kDeviceLock);
        QCOMPARE(unlocks.size(), 3);
        QCOMPARE(int(quint8(unlocks.at(1).at(7))), 0x00);
        QCOMPARE(int(quint8(unlocks.at(2).at(7))), 0x00);
        // The log masks the password bytes.
        for (const auto &l : sim->logLines()) {
            if (!l.sent && l.bytes.size() > 5 && quint8(l.bytes.at(5)) == kDeviceLock)
                QVERIFY(l.masked);
        }
    }

    // A password with characters that Latin-1 cannot hold: setting it is
    // refused and nothing reaches the processor; a processor locked earlier
    // with it (holding the bytes it became then) opens when it is typed again.
    void passwordBeyondLatin1()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        const QString typed = QString::fromUtf8("\xe5\xaf\x86\xe7\xa0\x81"
                                                "12");
        dialogs->askAnswers.enqueue(true);
        dialogs->dialogScripts.enqueue([&typed](QDialog &dlg) {
            dlg.show();
            typeandpress(dlg, typed, "pushButton_lock_2", "rbcopya");
            QVERIFY(dlg.isVisible());
        });
        windowchild<QPushButton>("btnLock")->click();
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().first().kind, Kind::Critical);
        QCOMPARE(dialogs->boxes().first().title, QStringLiteral("Password is invalid"));
        QVERIFY(topc(kDeviceLock).isEmpty());
        QCOMPARE(int(d->lockstate), 0);

        // Locked earlier: "Change Only" with 3f 3f 31 32 and four blanks.
        senddevicelock(*d, 0x81, QStringLiteral("3f3f313220202020"));
        QTRY_COMPARE(fromsim(kDeviceLock).size(), 1);
        sendconnect(*d);
        QTRY_COMPARE(int(d->lockstate), 1);

        dialogs->clear();
        dialogs->dialogScripts.enqueue([&typed](QDialog &dlg) {
            dlg.show();
            typeandpress(dlg, typed, "pushButton_unlock");
            QVERIFY(!dlg.isVisible());
        });
        windowchild<QPushButton>("btnLock")->click();
        QCOMPARE(informs().size(), 1);
        QCOMPARE(informs().first().title, QStringLiteral("Set Unlock Ok"));
        QTRY_COMPARE(int(d->lockstate), 0);
        QCOMPARE(topc(kDeviceLock).size(), 2);
    }

    // "Change&View": the detail views do not open.
    void lockChangeAndViewKeepsDetailViewsClosed()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        dialogs->askAnswers.enqueue(true);
        dialogs->dialogScripts.enqueue([](QDialog &dlg) {
            typeandpress(dlg, QStringLiteral("x"), "pushButton_lock_2", "rbcopyb");
        });
        windowchild<QPushButton>("btnLock")->click();
        QTRY_COMPARE(int(d->lockstate), 2);
        windowchild<QPushButton>("pushButton_2")->click(); // the gain view's strip button
        state->raisedelayview();
        QVERIFY(state->subwindows[ViewGain]->isHidden());
        QVERIFY(state->subwindows[ViewDelay]->isHidden());
        // Link and copy do not open on a locked device.
        dialogs->clear();
        windowchild<QPushButton>("btnDownload")->click();
        windowchild<QPushButton>("btnSave")->click();
        QVERIFY(dialogs->records.isEmpty());
    }

    // The ready flag is also set by other replies: a block-0 reply that
    // comes during the lock wait does not end it; the lock reply does.
    void lockWaitEndsOnlyOnLockReply()
    {
        QVERIFY(startline({"--device", "MAVREL:1", "--delay-reply", "cmd:61,300", "--delay-reply",
                           "cmd:10,700"}));
        DeviceData *d = line->openandaddmavrel();
        QVERIFY(d);
        d->online = true;
        sendreadcurblock(*d, 0);
        dialogs->askAnswers.enqueue(true);
        dialogs->dialogScripts.enqueue([](QDialog &dlg) {
            typeandpress(dlg, QStringLiteral("ab"), "pushButton_lock_2", "rbcopya");
        });
        windowchild<QPushButton>("btnLock")->click();
        QCOMPARE(fromsim(kReadBlock).size(), 1);
        QCOMPARE(informs().size(), 1);
        QCOMPARE(informs().first().title, QStringLiteral("Set Lock OK"));
        QTRY_COMPARE(int(d->lockstate), 1);
    }

    // The project lock through the hidden gesture and the hidden button:
    // mode and restart count as sent (the log), the password by behaviour.
    void projectLock()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        dialogs->askAnswers.enqueue(true);
        dialogs->dialogScripts.enqueue([](QDialog &dlg) {
            QVERIFY(child<QPushButton>(&dlg, "pushButton_unlock")->isHidden());
            QCOMPARE(child<QLineEdit>(&dlg, "Editsetid")->text(), QStringLiteral("0"));
            child<QLineEdit>(&dlg, "Editsetid")->setText(QStringLiteral("300"));
            typeandpress(dlg, QStringLiteral("ab"), "pushButton_lock_2");
        });
        gesture();
        QCOMPARE(dialogs->of(Kind::Dialog).size(), 1);
        const auto asks = dialogs->of(Kind::Ask);
        QCOMPARE(asks.size(), 1);
        QCOMPARE(asks.first().title, QStringLiteral("Project Lock"));
        QCOMPARE(informs().size(), 1);
        QCOMPARE(informs().first().title, QStringLiteral("Set Project Lock OK"));
        QCOMPARE(informs().first().text,
                 QStringLiteral("Project Is Locked\nPlease Remember This Password"));
        const auto sent = topc(kProjectLock);
        QCOMPARE(sent.size(), 1);
        // N, mode, 8 masked password bytes, count 300 low byte first.
        QCOMPARE(hex(payloadof(sent.first()).left(2)), hex(QByteArray::fromHex("0b01")));
        QCOMPARE(hex(payloadof(sent.first()).mid(10, 2)), hex(QByteArray::fromHex("2c01")));
        QTRY_COMPARE(int(d->projectlockstate), 1);
        QCOMPARE(d->restartcount, 300);

        // Unlock through the project-lock button: "ba" is refused, "ab" is
        // the password that was set.
        dialogs->clear();
        dialogs->dialogScripts.enqueue([](QDialog &dlg) {
            dlg.show();
            QVERIFY(child<QPushButton>(&dlg, "pushButton_lock_2")->isHidden());
            QCOMPARE(child<QLineEdit>(&dlg, "Editsetid")->text(), QStringLiteral("300"));
            typeandpress(dlg, QStringLiteral("ba"), "pushButton_unlock");
            QVERIFY(dlg.isVisible());
            typeandpress(dlg, QStringLiteral("ab"), "pushButton_unlock");
            QVERIFY(!dlg.isVisible());
        });
        child<QPushButton>(window->formsetview(), "pushButton_41")->click();
        QCOMPARE(informs().size(), 2);
        QCOMPARE(informs().at(0).title, QStringLiteral("Set Project Unlock Failed"));
        QCOMPARE(informs().at(1).title, QStringLiteral("Set Project Unlock OK"));
        QCOMPARE(informs().at(1).text,
                 QStringLiteral("Project Is UnLocked \nYou Can Set New Password"));
        QTRY_COMPARE(int(d->projectlockstate), 0);
        const auto unlocks = topc(kProjectLock);
        QCOMPARE(unlocks.size(), 3);
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(hex(payloadof(unlocks.at(i)).left(2)), hex(QByteArray::fromHex("0b00")));
            QCOMPARE(hex(payloadof(unlocks.at(i)).mid(10, 2)), hex(QByteArray::fromHex("2c01")));
        }
    }

    // Link OUT1 with OUT2: the link frame, the read-back of the running
    // program, and the views work with the new link.
    void linkOut1Out2()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        QVERIFY(!state->outputslinked);
        const int readsbefore = topc(kReadBlock).size();
        bool busy = false;
        bool buttonenabled = true;
        dialogs->dialogScripts.enqueue([&](QDialog &dlg) {
            child<QRadioButton>(&dlg, "rblinko12")->click(); // OUT1 into OUT2's group
            QTimer::singleShot(0, &dlg, [&] {
                busy = state->busy;
                buttonenabled = child<QPushButton>(&dlg, "pushButton_link_2")->isEnabled();
            });
            child<QPushButton>(&dlg, "pushButton_link_2")->click();
        });
        QSignalSpy set(window->formsetview(), &FormSetView::updataallviews);
        windowchild<QPushButton>("btnDownload")->click();

        QVERIFY(busy);
        QVERIFY(!buttonenabled);
        const auto sent = topc(kLink);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hex(payloadof(sent.first())),
                 hex(QByteArray::fromHex("0c 01020408 0303040810204080")));
        QCOMPARE(fromsim(kLink).size(), 1);
        // The running program read back, block by block.
        const auto reads = topc(kReadBlock).mid(readsbefore);
        QCOMPARE(reads.size(), 26);
        for (int b = 0; b < 26; ++b)
            QCOMPARE(hex(payloadof(reads.at(b))), hex(QByteArray::fromHex("02 00") + char(b)));
        QCOMPARE(hex(QByteArray(reinterpret_cast<const char *>(d->linkmask.data()), 12)),
                 hex(QByteArray::fromHex("01020408 0303040810204080")));
        QCOMPARE(d->datasource, QStringLiteral("Online Data"));
        QVERIFY(dialogs->boxes().isEmpty());
        const auto &progress = dialogs->progresses.first();
        QList<int> values{3};
        for (int k = 0; k < 26; ++k)
            values << 30 + 2 * k;
        values << 80 << 90 << 100;
        QCOMPARE(progress.values, values);
        // Every view was refreshed: the link flags follow, and a mute of OUT1
        // now reaches OUT2 as well.
        QVERIFY(state->outputslinked);
        QVERIFY(channellinked(4));
        d->gains[5].mute = 0;
        applymute(*d, 4, 1);
        QCOMPARE(int(d->gains[5].mute), 1);
        QVERIFY(!state->busy);
    }

    // Copy OUT1 onto OUT2: the processor copies, the read-back store holds
    // OUT2's records equal to OUT1's, and the views show them.
    void copyOut1OntoOut2()
    {
        QVERIFY(startline({"--device", "MAVREL:1"}));
        DeviceData *d = connectmavrel();
        QVERIFY(d);
        // Give OUT1 settings of its own on the processor.
        d->gains[4].gain = 123;
        sendgainmute(*d, 4);
        d->delays[4].low = 77;
        senddelay(*d, 4);
        d->limiters[4] = LimiterRecord{2, 40, 3, 10, 5};
        sendlimiter(*d, 4);
        QTRY_COMPARE(fromsim(0x30).size(), 1); // the limiter, sent last, answered
        // The store's OUT2 differs from both.
        d->gains[5].gain = 7;
        d->delays[5].low = 1;

        dialogs->dialogScripts.enqueue(
            [](QDialog &dlg) { child<QPushButton>(&dlg, "inputcopy_2")->click(); });
        windowchild<QPushButton>("btnSave")->click();

        const auto sent = topc(kCopy);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hex(payloadof(sent.first())), hex(QByteArray::fromHex("02 10 11")));
        QVERIFY(dialogs->boxes().isEmpty());
        QCOMPARE(d->gains[4].gain, 123);
        QVERIFY(d->gains[5] == d->gains[4]);
        QVERIFY(d->delays[5] == d->delays[4]);
        QCOMPARE(int(d->delays[5].low), 77);
        QVERIFY(d->limiters[5] == d->limiters[4]);
        QVERIFY(d->peq[5] == d->peq[4]);
        QVERIFY(d->geq[5] == d->geq[4]);
        QVERIFY(d->highpass[1] == d->highpass[0]);
        QVERIFY(d->lowpass[1] == d->lowpass[0]);
        QCOMPARE(d->routing[1], d->routing[0]);
        QCOMPARE(d->limiton[1], d->limiton[0]);
        QCOMPARE(child<QSlider>(window->formgain(), "vlSliderGain_6")->value(), 123);
        const auto &progress = dialogs->progresses.first();
        QCOMPARE(progress.values.first(), 2);
        QCOMPARE(progress.values.at(1), 20);
        QCOMPARE(progress.values.last(), 100);
    }

    // A read-back that does not come back whole: a named box, nothing
    // unpacked, no refresh.
    void failedReadBackKeepsStore()
    {
        QVERIFY(startline({"--device", "MAVREL:1", "--drop-reply", "read:0/5"}, 0.05));
        DeviceData *d = line->openandaddmavrel();
        QVERIFY(d);
        d->online = true;
        d->gains[5].gain = 7;
        const ProgramImage before = d->programs[kWorkingSlot];
        const QString source = d->datasource;
        dialogs->dialogScripts.enqueue(
            [](QDialog &dlg) { child<QPushButton>(&dlg, "inputcopy_2")->click(); });
        QSignalSpy refreshed(window->formtoolbutton(), &FormToolButton::updataallviews);
        windowchild<QPushButton>("btnSave")->click();

        QCOMPARE(fromsim(kCopy).size(), 1);
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, Kind::Warn);
        QCOMPARE(boxes.first().title, QStringLiteral("Load Data Failed"));
        QCOMPARE(boxes.first().text, QStringLiteral("Please Try Again"));
        QVERIFY(d->programs[kWorkingSlot] == before);
        QCOMPARE(d->gains[5].gain, 7);
        QCOMPARE(d->datasource, source);
        QCOMPARE(refreshed.count(), 0);
        // Block 5 was asked for a bounded number of times.
        int block5 = 0;
        for (const QByteArray &f : topc(kReadBlock))
            block5 += quint8(f.at(8)) == 5 ? 1 : 0;
        QCOMPARE(block5, 11);
        QCOMPARE(dialogs->progresses.first().values.last(), 100);
        QVERIFY(!state->busy);
    }
};

// Runs as 2 CTest tests side by side, each running every other test function.
MAVREL_TEST_SHARDS(2)
MAVREL_TEST_MAIN(TestDialogsSim)
#include "tst_dialogssim.moc"
