// One request asked until answered or bounded, against a scripted processor
// whose replies are fed to the protocol object as bytes: only a reply of the
// awaited command, from the device asked and naming the program asked, ends
// the wait; a silent processor gets exactly the bounded number of sends; an
// abort or the device going offline ends the run.
#include "appfixture.h"
#include "testmain.h"

#include "device/replyrouter.h"
#include "device/requestcycle.h"
#include "device/serializers.h"

#include <QTimer>

namespace
{
constexpr std::uint8_t kRecall = 0x62;
constexpr std::uint8_t kDelete = 0x66;
constexpr std::uint8_t kStore = 0x63;

using mavreltest::replyframe;

// Short cycles: pause 100, time-out 400, poll 350 (scaled: 40, 100, 88 ms).
RequestTiming shorttiming(int limit = 11)
{
    return RequestTiming{100, 400, 350, limit};
}
} // namespace

class TestRequestCycle : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<mavreltest::AppFixture> fx;
    // Replies reach the waiting cycles through it, as in the program.
    std::unique_ptr<ReplyRouter> router;
    DeviceData *device = nullptr;
    // Replies the processor gives to send number n (counted from 1).
    std::function<QList<QByteArray>(int n)> answers;
    int sends = 0;

    // A recall of program `p` whose replies come from `answers` 10 ms later.
    std::function<void()> recall(int p)
    {
        return [this, p] {
            sendrecall(*device, p);
            const QList<QByteArray> replies = answers ? answers(++sends) : QList<QByteArray>();
            for (const QByteArray &r : replies)
                QTimer::singleShot(10, this, [this, r] { fx->ctrl.dataReceived(r); });
        };
    }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        fx = std::make_unique<mavreltest::AppFixture>();
        router = std::make_unique<ReplyRouter>(fx->ctrl);
        device = fx->select(kModelMavrel, 1);
        device->online = true;
        // The other device and model of the rows below are registered too:
        // their replies are routed, and still answer nobody here.
        fx->registry.getdevicedata(kModelMavrel, 2);
        fx->registry.getdevicedata(kModelTosken, 1);
        answers = nullptr;
        sends = 0;
    }
    void cleanup()
    {
        router.reset();
        fx.reset();
    }

    void theAwaitedReplyEndsTheWait()
    {
        answers = [](int) {
            return QList<QByteArray>{replyframe(24, 1, kRecall, QByteArray("\x05", 1))};
        };
        QList<int> after;
        RequestCycle cycle(*device, {kRecall, 5}, shorttiming());
        cycle.setaftercycle([&after](int k) { after.append(k); });
        QVERIFY(cycle.run(recall(5)));
        QCOMPARE(cycle.cycles(), 1);
        QCOMPARE(after, QList<int>{1});
        QCOMPARE(cycle.reply(), QByteArray("\x05", 1));
        QCOMPARE(fx->framesof(kRecall).size(), 1);
    }

    // Replies that set the same reply flag, or name another program or
    // device, do not end the wait; the right one on the third send does.
    void otherRepliesDoNotCount_data()
    {
        QTest::addColumn<QByteArray>("wrong");
        QTest::newRow("delete reply") << replyframe(24, 1, kDelete, QByteArray("\x05", 1));
        QTest::newRow("store reply") << replyframe(24, 1, kStore, QByteArray("\x05", 1));
        QTest::newRow("other program") << replyframe(24, 1, kRecall, QByteArray("\x06", 1));
        QTest::newRow("no program") << replyframe(24, 1, kRecall, QByteArray());
        QTest::newRow("other device") << replyframe(24, 2, kRecall, QByteArray("\x05", 1));
        QTest::newRow("other model") << replyframe(22, 1, kRecall, QByteArray("\x05", 1));
    }

    void otherRepliesDoNotCount()
    {
        QFETCH(QByteArray, wrong);
        answers = [wrong](int n) {
            return n < 3 ? QList<QByteArray>{wrong}
                         : QList<QByteArray>{replyframe(24, 1, kRecall, QByteArray("\x05", 1))};
        };
        RequestCycle cycle(*device, {kRecall, 5}, shorttiming());
        QVERIFY(cycle.run(recall(5)));
        QCOMPARE(cycle.cycles(), 3);
        QCOMPARE(fx->framesof(kRecall).size(), 3);
    }

    void anyProgramWhenNoneIsNamed()
    {
        answers = [](int) {
            return QList<QByteArray>{replyframe(24, 1, kRecall, QByteArray("\x09", 1))};
        };
        RequestCycle cycle(*device, {kRecall}, shorttiming());
        QVERIFY(cycle.run(recall(5)));
        QCOMPARE(cycle.cycles(), 1);
    }

    void aSilentProcessorGetsTheBoundedSends_data()
    {
        QTest::addColumn<int>("limit");
        QTest::newRow("11") << 11;
        QTest::newRow("once, never resent") << 1;
        QTest::newRow("0 counts as 1") << 0;
    }

    void aSilentProcessorGetsTheBoundedSends()
    {
        QFETCH(int, limit);
        const int expected = qMax(1, limit);
        QList<int> after;
        RequestCycle cycle(*device, {kRecall, 5}, shorttiming(limit));
        cycle.setaftercycle([&after](int k) { after.append(k); });
        QVERIFY(!cycle.run(recall(5)));
        QVERIFY(!cycle.answered());
        QVERIFY(!cycle.stopped());
        QCOMPARE(cycle.cycles(), expected);
        QCOMPARE(fx->framesof(kRecall).size(), expected);
        QList<int> numbers;
        for (int k = 1; k <= expected; ++k)
            numbers.append(k);
        QCOMPARE(after, numbers);
        QVERIFY(cycle.reply().isEmpty());
    }

    // Each cycle waits its time-out before sending again: 11 silent cycles
    // take about 11 pauses and time-outs (a ratio, not a time).
    void aCycleWaitsItsTimeOut()
    {
        settimescale(1.0);
        const RequestTiming timing{40, 200, 50, 5};
        QElapsedTimer clock;
        clock.start();
        RequestCycle cycle(*device, {kRecall, 5}, timing);
        QVERIFY(!cycle.run(recall(5)));
        const double ratio = double(clock.elapsed()) / (5 * (40 + 200));
        QVERIFY2(ratio > 0.95 && ratio < 2.0, qPrintable(QString::number(ratio)));
    }

    void abortOrOfflineEndsTheRun_data()
    {
        QTest::addColumn<bool>("abort");
        QTest::newRow("window closed") << true;
        QTest::newRow("device went offline") << false;
    }

    void abortOrOfflineEndsTheRun()
    {
        QFETCH(bool, abort);
        QTimer::singleShot(300, this, [this, abort] {
            if (abort)
                abortoperation();
            else
                device->online = false;
        });
        RequestCycle cycle(*device, {kRecall, 5}, shorttiming());
        QVERIFY(!cycle.run(recall(5)));
        QVERIFY(cycle.stopped());
        QVERIFY2(cycle.cycles() >= 1 && cycle.cycles() < 11,
                 qPrintable(QString::number(cycle.cycles())));
        QCOMPARE(fx->framesof(kRecall).size(), cycle.cycles());
    }

    // A late reply to a run that has ended reaches nobody: the next run of
    // the same request waits for its own.
    void aLateReplyDoesNotAnswerTheNextRun()
    {
        RequestCycle first(*device, {kRecall, 5}, shorttiming(1));
        QVERIFY(!first.run(recall(5)));
        RequestCycle::notereply(24, 1, kRecall, QStringLiteral("05"));
        QVERIFY(!first.answered());
        RequestCycle second(*device, {kRecall, 5}, shorttiming(1));
        QVERIFY(!second.run(recall(5)));
    }
};

MAVREL_TEST_MAIN(TestRequestCycle)
#include "tst_requestcycle.moc"
