// The reply router: replies fed to the protocol object as bytes reach the
// store of the registered device whose address they carry and the request
// cycles of that device, whatever device is current; a sender that is not
// registered changes nothing; the windows are told which device a
// connection change, a mute report or meter levels belong to.
#include "appfixture.h"
#include "testmain.h"

#include "device/replyrouter.h"
#include "device/requestcycle.h"
#include "device/serializers.h"

#include <QSignalSpy>
#include <QTimer>

using mavreltest::hex;

namespace
{
using mavreltest::replyframe;

const QByteArray kNameFive = QByteArray::fromHex("05 01") + QByteArray("HALL").leftJustified(20);
} // namespace

class TestReplyRouter : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<mavreltest::AppFixture> fx;
    std::unique_ptr<ReplyRouter> router;
    DeviceData *shown = nullptr; // MAVREL:01, current
    DeviceData *other = nullptr; // TOSKEN:03, registered

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        fx = std::make_unique<mavreltest::AppFixture>();
        router = std::make_unique<ReplyRouter>(fx->ctrl);
        shown = fx->select(kModelMavrel, 1);
        other = fx->registry.getdevicedata(kModelTosken, 3);
    }
    void cleanup()
    {
        router.reset();
        fx.reset();
    }

    void theFirstRouterIsTheProcessWideOne()
    {
        QCOMPARE(replyrouter(), router.get());
        {
            ReplyRouter second(fx->ctrl);
            QCOMPARE(replyrouter(), router.get());
        }
        router.reset();
        QCOMPARE(replyrouter(), nullptr);
    }

    // Every kind of reply from a processor that is not registered: no
    // store, no count, no signal, and the registry stays as it was.
    void anUnregisteredSenderChangesNothing()
    {
        const DeviceData shownbefore = *shown;
        const DeviceData otherbefore = *other;
        QSignalSpy connection(router.get(), &ReplyRouter::connectionchanged);
        QSignalSpy mutes(router.get(), &ReplyRouter::mutereported);
        QSignalSpy levels(router.get(), &ReplyRouter::levelsreported);
        const QList<QByteArray> replies = {
            replyframe(22, 9, 0x02, QByteArray::fromHex("00 03 01 2c 01 07 00")),
            replyframe(22, 9, 0x03),
            replyframe(22, 9, 0x64, kNameFive),
            replyframe(22, 9, 0x61, QByteArray::fromHex("00 00") + QByteArray(64, '\x5a')),
            replyframe(22, 9, 0x60, QByteArray::fromHex("00 07")),
            replyframe(22, 9, 0x10, QByteArray::fromHex("01")),
            replyframe(22, 9, 0x13),
            replyframe(22, 9, 0x57, QByteArray(12, '\x01')),
            replyframe(22, 9, 0x56, QByteArray(12, '\x3c')),
        };
        for (const QByteArray &r : replies)
            fx->ctrl.dataReceived(r);
        QCOMPARE(fx->registry.count(), 2);
        QVERIFY(shown->sameparameters(shownbefore));
        QVERIFY(other->sameparameters(otherbefore));
        for (const DeviceData *d : {shown, other}) {
            QVERIFY(!d->online);
            QCOMPARE(int(d->lockresult), 0);
            QCOMPARE(int(d->loadname), 0);
            QCOMPARE(int(d->loadcurprogramisready), 0);
            QCOMPARE(int(d->nametable[4].exists), 0);
        }
        QCOMPARE(fx->state.logoacks, 0);
        QCOMPARE(connection.count() + mutes.count() + levels.count(), 0);
    }

    // The signals that the windows follow name the device the reply came
    // from; giving up on a disconnect reply tells the same as the reply.
    void theWindowsLearnWhichDevice()
    {
        other->gains[1].mute = 0;
        const DeviceData shownbefore = *shown;
        QSignalSpy connection(router.get(), &ReplyRouter::connectionchanged);
        QSignalSpy mutes(router.get(), &ReplyRouter::mutereported);
        QSignalSpy levels(router.get(), &ReplyRouter::levelsreported);

        fx->ctrl.dataReceived(replyframe(22, 3, 0x02, QByteArray::fromHex("00 02 00 05 00 09 00")));
        QCOMPARE(connection.count(), 1);
        QCOMPARE(connection.at(0).at(0).value<DeviceData *>(), other);
        QCOMPARE(connection.at(0).at(1).toBool(), true);
        QVERIFY(other->online);
        QCOMPARE(int(other->lockstate), 2);
        QCOMPARE(other->restartcount, 5);
        QCOMPARE(int(other->curprogram), 9);
        QCOMPARE(int(other->connectack), 1);

        fx->ctrl.dataReceived(
            replyframe(22, 3, 0x57, QByteArray::fromHex("000100000000000000000000")));
        QCOMPARE(mutes.count(), 1);
        QCOMPARE(mutes.at(0).at(0).value<DeviceData *>(), other);
        QCOMPARE(int(other->gains[1].mute), 1);

        fx->ctrl.dataReceived(
            replyframe(22, 3, 0x56, QByteArray::fromHex("0102030405060708090a0b0c")));
        QCOMPARE(levels.count(), 1);
        QCOMPARE(levels.at(0).at(0).value<DeviceData *>(), other);
        QCOMPARE(levels.at(0).at(1).toString(), QStringLiteral("0102030405060708090a0b0c"));

        fx->ctrl.dataReceived(replyframe(22, 3, 0x03));
        QCOMPARE(connection.count(), 2);
        QCOMPARE(connection.at(1).at(1).toBool(), false);
        QVERIFY(!other->online);

        shown->online = true;
        router->markoffline(*shown);
        QVERIFY(!shown->online);
        QCOMPARE(connection.count(), 3);
        QCOMPARE(connection.at(2).at(0).value<DeviceData *>(), shown);
        QCOMPARE(connection.at(2).at(1).toBool(), false);
        // MAVREL:01 was never touched by TOSKEN:03's replies.
        QCOMPARE(int(shown->lockstate), 0);
        QVERIFY(shown->sameparameters(shownbefore));
    }

    // A name request to TOSKEN:03 while MAVREL:01 is current: the reply
    // answers it, and the entry is in TOSKEN:03's table when it does.
    void aWaitingRequestOfTheSenderIsAnswered()
    {
        other->online = true;
        RequestCycle name(*other, {CMD_READNAME, 5}, {100, 400, 350, 3});
        const bool answered = name.run([this] {
            sendreadname(*other, 5);
            QTimer::singleShot(
                10, this, [this] { fx->ctrl.dataReceived(replyframe(22, 3, 0x64, kNameFive)); });
        });
        QVERIFY(answered);
        QCOMPARE(name.cycles(), 1);
        QCOMPARE(int(other->nametable[4].exists), 1);
        QCOMPARE(int(other->loadname), 1);
        QCOMPARE(int(shown->loadname), 0);
        QCOMPARE(int(shown->nametable[4].exists), 0);
    }

    // A reply handed on while a receiver of another reply waits with events
    // goes to its own sender; the outer reply's later effects still go to
    // the outer sender.
    void aReplyInsideAnotherKeepsBothSenders()
    {
        DeviceData *third = fx->registry.getdevicedata(kModelBrimol, 7);
        bool nested = false;
        // Runs after the router has stored the name, before the name flag.
        connect(&fx->ctrl, &CComCtrl::readprogramname, this, [this, &nested] {
            if (nested)
                return;
            nested = true;
            fx->ctrl.dataReceived(replyframe(20, 7, 0x62));
        });
        fx->ctrl.dataReceived(replyframe(22, 3, 0x64, kNameFive));
        QVERIFY(nested);
        QCOMPARE(int(other->nametable[4].exists), 1);
        QCOMPARE(int(other->loadname), 1);
        QCOMPARE(int(other->loadcurprogramisready), 0);
        QCOMPARE(int(third->loadcurprogramisready), 1);
        QCOMPARE(int(third->loadname), 0);
        QCOMPARE(int(third->nametable[4].exists), 0);
    }
};

MAVREL_TEST_MAIN(TestReplyRouter)
#include "tst_replyrouter.moc"
