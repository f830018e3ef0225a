// The tool bar's single-program file: the file holds exactly the packed
// image; loading puts it back into the store; wrong sizes, missing folders
// and failed writes are reported and change nothing.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "app/formtoolbutton.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

using mavreltest::readfile;
using mavreltest::writefile;

namespace
{

// packprogram writes the image into slot kPackedSlot, so the store passed in is changed; the test
// packs a copy for that reason.
QByteArray packedBytes(DeviceData &d)
{
    d.packprogram();
    const ProgramImage &image = d.programs[kPackedSlot];
    return QByteArray(reinterpret_cast<const char *>(image.data()), static_cast<int>(image.size()));
}

} // namespace

class TestProgramFile : public QObject
{
    Q_OBJECT
private:
    // Owns the app state; the tool bar, dialogs and device all work against it.
    std::unique_ptr<mavreltest::AppFixture> fx;
    AppState *state = nullptr;
    std::unique_ptr<FormToolButton> toolbar;
    // Records and answers every dialog and box opened while it exists.
    std::unique_ptr<ScriptedDialogs> dialogs;
    // A folder for each test's files, removed when it is reset.
    std::unique_ptr<QTemporaryDir> dir;
    DeviceData *device = nullptr;

    // requirechild fails the test if the button is missing, instead of dereferencing null.
    void click(const char *button)
    {
        mavreltest::requirechild<QPushButton>(toolbar.get(), button)->click();
    }
    QString path(const QString &name) const { return dir->filePath(name); }

private slots:
    void init()
    {
        mavreltest::failOnWarnings();
        fx = std::make_unique<mavreltest::AppFixture>();
        state = &fx->state;
        // Makes MAVREL:01 current; btnused[0] = 1 marks a device button in use, without which save
        // and load are refused (see noDeviceButtonYet).
        device = fx->select(24, 1);
        state->btnused[0] = 1;
        toolbar = std::make_unique<FormToolButton>();
        dialogs = std::make_unique<ScriptedDialogs>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // No write faults, so a fault left by an earlier test cannot leak into this one.
        programfile::setwritefaults({});
    }

    void cleanup()
    {
        // Faults are cleared, and the dialogs recorder goes before the tool bar it recorded; the
        // folder goes last.
        programfile::setwritefaults({});
        dialogs.reset();
        toolbar.reset();
        fx.reset();
        state = nullptr;
        dir.reset();
    }

    void buttons()
    {
        const struct {
            const char *name;
            const char *tip;
            int x;
        } expected[] = {
            {"btnExcel", "Connect Device", 0},    {"btnOpen", "Main View", 50},
            {"btnSet", "Setting View", 100},      {"btnDownload", "Set Link", 150},
            {"btnSave", "Set Copy", 200},         {"btnLock", "Set Lock Info", 250},
            {"Save_Button", "Save File", 300},    {"Down_Button", "Open File", 350},
            {"btnHelp", "Set Connect Type", 398},
        };
        for (const auto &e : expected) {
            auto *b = toolbar->findChild<QPushButton *>(QString::fromLatin1(e.name));
            QVERIFY2(b, e.name);
            QCOMPARE(b->toolTip(), QString::fromLatin1(e.tip));
            QVERIFY(b->text().isEmpty());
            // Buttons sit 50 px apart at 42 by 37; btnHelp breaks the spacing at 398 and is
            // hidden.
            QCOMPARE(b->geometry(), QRect(e.x, 0, 42, 37));
        }
        QVERIFY(toolbar->findChild<QPushButton *>(QStringLiteral("btnHelp"))->isHidden());
        toolbar->refreshconnectbtn();
        auto *connectButton = toolbar->findChild<QPushButton *>(QStringLiteral("btnExcel"));
        // After a refresh the tooltip text follows the store's online state; offline it has two
        // spaces.
        QCOMPARE(connectButton->toolTip(), QStringLiteral("Connect  Device"));
        device->online = true;
        toolbar->refreshconnectbtn();
        QCOMPARE(connectButton->toolTip(), QStringLiteral("Disonnect Device"));
        QCOMPARE(connectButton->styleSheet(),
                 QStringLiteral("background-image:url(:/buttons/skin/excel2.png);"));
    }

    // One save and one load, with the program's waits.
    void saveThenLoad()
    {
        device->gains[0].mute = 0;
        // Gain 0x123 goes to the file low byte first: 23 01.
        device->gains[0].gain = 0x123;
        const QString file = path(QStringLiteral("hall.KPA"));
        dialogs->answerName(QStringLiteral("HALL"));
        // The name dialog answers HALL and the save dialog answers the file path, in that order.
        dialogs->saveAnswers.enqueue(file);
        click("Save_Button");

        QCOMPARE(dialogs->boxes().size(), 0);
        const auto name = dialogs->of(ScriptedDialogs::Kind::Dialog);
        QCOMPARE(name.size(), 1);
        QCOMPARE(name.at(0).text, QStringLiteral("DialogStr"));
        QCOMPARE(name.at(0).parent, toolbar.get());
        QVERIFY(dialogs->dialogScripts.isEmpty());
        const auto save = dialogs->of(ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(save.size(), 1);
        QCOMPARE(save.at(0).title, QStringLiteral("Save Program Collection File"));
        QCOMPARE(save.at(0).text, QStringLiteral("Program File (*.KPA)"));
        QCOMPARE(save.at(0).parent, toolbar.get());
        QCOMPARE(dialogs->progresses.size(), 1);
        QCOMPARE(dialogs->progresses.at(0).options.title,
                 QStringLiteral("Load Gui Current data..."));
        // 101 progress values, from 0 to 100, and the dialog is destroyed afterwards.
        QCOMPARE(dialogs->progresses.at(0).values.size(), 101);
        QCOMPARE(dialogs->progresses.at(0).values.last(), 100);
        QVERIFY(dialogs->progresses.at(0).destroyed);

        const QByteArray bytes = readfile(file);
        // The file holds exactly the packed image, 1664 bytes.
        QCOMPARE(bytes.size(), 1664);
        // Flag byte, the name blank-padded to 20, IN-A's mute and gain (low
        // byte first).
        QCOMPARE(mavreltest::hex(bytes.left(24)),
                 mavreltest::hex(
                     QByteArray::fromHex("01 48414c4c 20202020202020202020202020202020 00 23 01")));
        // The name given is stored blank-padded to 20 characters.
        QCOMPARE(device->programname(), QStringLiteral("HALL                "));
        // A copy of the store made right after saving; packing this copy must give the file's
        // bytes, and later the load must bring the store back to it.
        DeviceData saved = *device;
        QCOMPARE(mavreltest::hex(bytes), mavreltest::hex(packedBytes(saved)));

        // Change the store, then load the file back.
        device->loaddefaults();
        // Defaults and a new name make sure the load has something to restore.
        device->setprogramname(QStringLiteral("OTHER"));
        QVERIFY(!device->sameparameters(saved));
        QSignalSpy refreshed(toolbar.get(), &FormToolButton::updataallviews);
        dialogs->clear();
        dialogs->openAnswers.enqueue(file);
        // The pauses of the load keep the window alive: timers fire and the
        // progress moves while the busy state holds, and the views refill
        // only after the last pause.
        QStringList order;
        connect(toolbar.get(), &FormToolButton::updataallviews, this,
                [&order] { order << QStringLiteral("refill"); });
        QTimer tick;
        // Every 100 ms, once the progress has started, records the busy flag; it can fire only if
        // the load keeps the event loop running.
        connect(&tick, &QTimer::timeout, this, [&] {
            if (!dialogs->progresses.isEmpty() && !dialogs->progresses.at(0).values.isEmpty())
                order << QStringLiteral("tick busy=%1").arg(state->busy);
        });
        tick.start(100);
        click("Down_Button");
        tick.stop();
        // At least two ticks plus the refill; the first tick must see busy and the refill must
        // come last, once.
        QVERIFY2(order.size() >= 3, qPrintable(order.join(QLatin1Char(','))));
        QCOMPARE(order.first(), QStringLiteral("tick busy=1"));
        QCOMPARE(order.last(), QStringLiteral("refill"));
        QCOMPARE(order.count(QStringLiteral("refill")), 1);
        QCOMPARE(dialogs->progresses.at(0).values.size(), 101);
        QVERIFY(!state->busy);
        QCOMPARE(dialogs->boxes().size(), 0);
        const auto open = dialogs->of(ScriptedDialogs::Kind::OpenFile);
        QCOMPARE(open.size(), 1);
        QVERIFY(open.at(0).title.isEmpty());
        QCOMPARE(open.at(0).text, QStringLiteral("Program File (*.KPA)"));
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(device->sameparameters(saved));
        QCOMPARE(device->programname(), QStringLiteral("HALL                "));
        QCOMPARE(dialogs->progresses.at(0).options.title, QStringLiteral("Write data..."));
        QCOMPARE(dialogs->progresses.at(0).values.last(), 100);
    }

    void wrongSizeIsRefused_data()
    {
        QTest::addColumn<int>("size");
        // One byte short, one byte over, and empty.
        QTest::newRow("1663") << 1663;
        QTest::newRow("1665") << 1665;
        QTest::newRow("empty") << 0;
    }

    void wrongSizeIsRefused()
    {
        QFETCH(int, size);
        const QString file = path(QStringLiteral("bad.KPA"));
        QVERIFY(writefile(file, QByteArray(size, '\x05')));
        device->setprogramname(QStringLiteral("KEEP"));
        const DeviceData before = *device;
        QSignalSpy refreshed(toolbar.get(), &FormToolButton::updataallviews);
        dialogs->openAnswers.enqueue(file);
        click("Down_Button");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Critical);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Download Program Failed "));
        QCOMPARE(dialogs->boxes().at(0).text, QStringLiteral("Please Try Again"));
        QVERIFY(device->sameparameters(before));
        // The working image is unchanged as well, not only the parameters.
        QVERIFY(device->programs[kWorkingSlot] == before.programs[kWorkingSlot]);
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(dialogs->progresses.isEmpty());
    }

    // Any 1664 bytes are accepted; values that make no sense as table
    // indices are clamped wherever the store is read through a table.
    void anyContentOfTheRightSize()
    {
        const QString file = path(QStringLiteral("ff.KPA"));
        QVERIFY(writefile(file, QByteArray(1664, '\xff')));
        dialogs->openAnswers.enqueue(file);
        click("Down_Button");
        QVERIFY(dialogs->boxes().isEmpty());
        // The raw byte reaches the working image unchanged.
        QCOMPARE(device->programs[kWorkingSlot][100], std::uint8_t(0xff));
        for (int ch = 0; ch < 12; ++ch) {
            state->peqchannel = ch;
            for (int band = 0; band < 7; ++band) {
                // Every channel and band is checked, so no clamped index turns into NaN or
                // infinity.
                QVERIFY(qIsFinite(state->peqbandq(band)));
                QVERIFY(qIsFinite(state->peqbandgaindb(band)));
            }
        }
    }

    void unreadableFile()
    {
        const QString file = path(QStringLiteral("missing.KPA"));
        dialogs->openAnswers.enqueue(file);
        click("Down_Button");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Warn);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Read File"));
        // The system's reason sits between ": " and the final period, so only the ends are
        // checked.
        QVERIFY(dialogs->boxes().at(0).text.startsWith(
            QStringLiteral("Cannot read file %1: ").arg(file)));
        QVERIFY(dialogs->boxes().at(0).text.endsWith(QLatin1Char('.')));
    }

    void namedPipeIsRefusedAtOnce()
    {
        const QString fifo = path(QStringLiteral("pipe.KPA"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Should the load open the pipe and block, a writer comes after 3 s
        // so that the test fails instead of hanging.
        std::atomic<bool> done{false};
        // Waits for done up to 300 times 10 ms, about 3 s, then opens the pipe read-write without
        // blocking, which releases a reader stuck opening it.
        std::thread rescuer([&done, fifo] {
            for (int i = 0; i < 300 && !done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
        const DeviceData before = *device;
        QSignalSpy refreshed(toolbar.get(), &FormToolButton::updataallviews);
        dialogs->openAnswers.enqueue(fifo);
        QElapsedTimer clock;
        clock.start();
        click("Down_Button");
        const qint64 took = clock.elapsed();
        done = true;
        rescuer.join();
        // Well before the rescuer would have opened the pipe (300 x 10 ms).
        QVERIFY2(took * 2 < 300 * 10, qPrintable(QString::number(took)));
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Warn);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Read File"));
        QCOMPARE(dialogs->boxes().at(0).text,
                 QStringLiteral("Cannot read file %1: Not a regular file.").arg(fifo));
        QVERIFY(device->sameparameters(before));
        QCOMPARE(refreshed.count(), 0);
        // The refused load leaves busy clear.
        QVERIFY(!state->busy);
    }

    void folderIsRefused()
    {
        // The open dialog answers with the folder itself.
        dialogs->openAnswers.enqueue(dir->path());
        click("Down_Button");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).text,
                 QStringLiteral("Cannot read file %1: Not a regular file.").arg(dir->path()));
    }

    void noDeviceButtonYet_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("save") << "Save_Button"
                              << "Save File";
        QTest::newRow("load") << "Down_Button"
                              << "Read File";
    }

    void noDeviceButtonYet()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        // No device button in use: both buttons warn and do nothing else.
        state->btnused[0] = 0;
        click(button.toLatin1().constData());
        // Only one record, the box, so no file or name dialog was opened.
        QCOMPARE(dialogs->records.size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Warn);
        QCOMPARE(dialogs->boxes().at(0).title, title);
        QCOMPARE(dialogs->boxes().at(0).text, QStringLiteral("please select type first"));
    }

    void missingFolderWritesNothing()
    {
        const QString file = path(QStringLiteral("nofolder/x.KPA"));
        // An empty name answer: the save goes on with the store's name.
        dialogs->answerName(QString());
        dialogs->saveAnswers.enqueue(file);
        click("Save_Button");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Warn);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Write File"));
        QVERIFY(dialogs->boxes().at(0).text.startsWith(
            QStringLiteral("Cannot write file %1: ").arg(file)));
        // The save does not create missing folders.
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("nofolder"))));
        QVERIFY(dialogs->progresses.isEmpty());
    }

    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("failwrite");
        QTest::addColumn<bool>("failcommit");
        QTest::newRow("write") << true << false;
        QTest::newRow("commit") << false << true;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(bool, failwrite);
        QFETCH(bool, failcommit);
        const QString file = path(QStringLiteral("old.KPA"));
        // An existing file of the right size, filled with 0x2a.
        const QByteArray old(1664, '\x2a');
        QVERIFY(writefile(file, old));
        // Fails either the write of the data or the final commit.
        programfile::setwritefaults({failwrite, failcommit});
        dialogs->answerName(QString());
        dialogs->saveAnswers.enqueue(file);
        click("Save_Button");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Write File"));
        QVERIFY(dialogs->boxes().at(0).text.startsWith(
            QStringLiteral("Cannot write file %1: ").arg(file)));
        QCOMPARE(readfile(file), old);
        // The old file is untouched and no other file is left beside it.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"old.KPA"});
        // The progress dialog was shown and was destroyed even though the save failed.
        QCOMPARE(dialogs->progresses.size(), 1);
        QVERIFY(dialogs->progresses.at(0).destroyed);
    }

    void filterFollowsTheModelAndANameStays()
    {
        // Model 22 uses *.KPB, 24 uses *.KPA, 20 uses *.KPC, and model 7 has no filter.
        device = fx->select(22, 1);
        dialogs->answerName(QStringLiteral("NEWNAME"));
        click("Save_Button"); // save dialog cancelled: nothing queued
        const auto save = dialogs->of(ScriptedDialogs::Kind::SaveFile);
        QCOMPARE(save.size(), 1);
        QCOMPARE(save.at(0).text, QStringLiteral("Program File (*.KPB)"));
        // The new name is kept even though the save dialog was cancelled.
        QCOMPARE(device->programname(), QStringLiteral("NEWNAME             "));
        QVERIFY(dialogs->boxes().isEmpty());
        QCOMPARE(programfile::filter(20), QStringLiteral("Program File (*.KPC)"));
        QVERIFY(programfile::filter(7).isEmpty());
    }

    void offlineSetViewButton()
    {
        // Offline, btnSet raises the same box as the main window's set-view button.
        click("btnSet");
        QCOMPARE(dialogs->boxes().size(), 1);
        QCOMPARE(dialogs->boxes().at(0).kind, ScriptedDialogs::Kind::Critical);
        QCOMPARE(dialogs->boxes().at(0).title, QStringLiteral("Refresh Program Failed"));
        QCOMPARE(dialogs->boxes().at(0).text,
                 QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
    }
};

MAVREL_TEST_MAIN(TestProgramFile)
#include "tst_programfile.moc"
