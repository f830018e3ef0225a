// Program files and the logo end to end: the device view talks through the
// real serial transport to mavrel-sim, which is connected first (its
// running program read back as the connect does). Expected frames and files
// are built by hand from the layouts: a write frame is 11 22 33, model, ID,
// 60, 42, program, block, the 64 bytes of that block, checksum, 44 55 66; a
// logo frame carries 13, 31, the slice number and its 48 bytes.
#include "appfixture.h"
#include "realprogress.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programimage.h"
#include "device/serializers.h"
#include "programs/formsetview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using mavreltest::hex;
using mavreltest::ofprogram;
using mavreltest::programsof;
using mavreltest::readfile;
using mavreltest::writefile;

namespace
{
constexpr quint8 kLogo = 0x13;
constexpr quint8 kWriteBlock = 0x60;
constexpr quint8 kReadBlock = 0x61;
constexpr quint8 kReadName = 0x64;

// Tests that wait for unanswered requests run at this time scale: their
// time-outs (2 s and 3 s in the program) last 200 and 300 ms.
constexpr double kTimeoutScale = 0.1;

// Load all and save all: 780 requests, each a pause of 150 ms, then polls
// until a time-out of 2 s. Every reply of the simulator comes long before the
// time-out (200 ms here), so the pauses may be shorter than the usual
// shortest wait: 15 ms.
constexpr double kTransferScale = 0.1;
constexpr int kTransferShortestWait = 10;

// Program n of the hand-made all-programs file: a byte pattern that differs
// from block to block, the name "P nn" blank-padded at image bytes 1..20, and
// one byte of its own (1000).
QByteArray handmadeprogram(int n)
{
    QByteArray image(1664, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 64) & 0xff);
    image.replace(1, 20,
                  QStringLiteral("P %1").arg(n, 2, 10, QLatin1Char('0')).toLatin1() +
                      QByteArray(16, ' '));
    image[1000] = char(0x80 + n);
    return image;
}

// Block numbers (data byte 1) of frames, in order.
QList<int> blocksof(const QList<QByteArray> &frames)
{
    QList<int> out;
    for (const QByteArray &f : frames)
        out << quint8(f.at(8));
    return out;
}

QList<int> allblocks()
{
    QList<int> out;
    for (int b = 0; b < 26; ++b)
        out << b;
    return out;
}
} // namespace

class TestProgramTransfer : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;
    std::unique_ptr<QTemporaryDir> dir;
    FormSetView *view = nullptr;
    DeviceData *device = nullptr;

    // The simulator with `options`, the program around it, MAVREL 1 added
    // and connected. A test whose waits end in time-outs passes a shorter
    // time scale.
    bool startline(const QStringList &options, double scale = mavreltest::kTestTimeScale)
    {
        line = std::make_unique<mavreltest::SimLine>();
        if (!line->start(options, scale))
            return false;
        device = line->openandaddmavrel();
        if (!device)
            return false;
        line->fx->window->connectdevice();
        if (!device->online)
            return false;
        view = line->fx->child<FormSetView>("FormSetView");
        view->refreshdata();
        return true;
    }
    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(view, name);
    }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    QString path(const char *name) const { return dir->filePath(QString::fromLatin1(name)); }
    void selectprogram(int program)
    {
        const bool user = program <= 30;
        child<QTabWidget>("tabWidget")->setCurrentIndex(user ? 0 : 1);
        child<QTableWidget>(user ? "progwidget" : "effectwidget")
            ->setCurrentCell(user ? program - 1 : program - 31, 0);
    }
    QString cell(int row, int column) const
    {
        QTableWidgetItem *item = child<QTableWidget>("progwidget")->item(row, column);
        return item ? item->text() : QString();
    }
    QList<QByteArray> topc(quint8 command) const { return line->topc(command); }
    QList<QByteArray> fromsim(quint8 command) const { return line->fromsim(command); }
    // Writes programs 1..30 of the hand-made file into the processor with
    // write frames of its own, 26 in a row, apart from the program's load
    // operation (which loadAllWritesEveryProgram checks).
    bool seedhandmadeprograms()
    {
        for (int n = 1; n <= 30; ++n) {
            const QByteArray image = handmadeprogram(n);
            device->programs[kStagingSlot] = imagefrombytes(image);
            for (int b = 0; b < 26; ++b)
                sendwriteblock(*device, b, n);
            if (!QTest::qWaitFor([&] { return fromsim(kWriteBlock).size() >= 26 * n; }, 5000))
                return false;
        }
        return true;
    }
    // The boxes shown, as "kind|title|text".
    QStringList boxes() const
    {
        QStringList out;
        for (const auto &b : dialogs->boxes())
            out << QStringLiteral("%1|%2|%3").arg(int(b.kind)).arg(b.title, b.text);
        return out;
    }
    static QString box(Kind kind, const QString &title, const QString &text)
    {
        return QStringLiteral("%1|%2|%3").arg(int(kind)).arg(title, text);
    }
    // Every progress window was closed and the cursor restored.
    void allclosed() const
    {
        for (const auto &p : dialogs->progresses) {
            QVERIFY(p.destroyed);
            QVERIFY(!p.values.isEmpty());
            QCOMPARE(p.values.last(), 100);
        }
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!line->fx->state.busy);
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }

    void init()
    {
        mavreltest::failOnWarnings();
        dialogs = std::make_unique<ScriptedDialogs>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    void cleanup()
    {
        view = nullptr;
        device = nullptr;
        line.reset();
        dialogs.reset();
        dir.reset();
    }

    // Load all writes program n from bytes 1664 (n - 1) .. 1664 n - 1 of the
    // file, block by block, and reads each name back after its program.
    void loadAllWritesEveryProgram()
    {
        QVERIFY(startline({}));
        settimescale(kTransferScale, kTransferShortestWait);
        QByteArray input;
        for (int n = 1; n <= 30; ++n)
            input += handmadeprogram(n);
        QCOMPARE(input.size(), 49920);
        const QString in = path("all.KAA");
        QVERIFY(writefile(in, input));

        const int namesbefore = int(topc(kReadName).size());
        dialogs->openAnswers.enqueue(in);
        click("btnloadcurdata_5");
        QCOMPARE(boxes(), QStringList());
        const QList<QByteArray> writes = topc(kWriteBlock);
        QCOMPARE(writes.size(), 30 * 26);
        for (int n = 1; n <= 30; ++n) {
            for (int b = 0; b < 26; ++b) {
                const QByteArray &f = writes.at((n - 1) * 26 + b);
                QCOMPARE(f.size(), 77);
                QCOMPARE(hex(f.mid(3, 6)),
                         hex(QByteArray::fromHex("180160 42") + char(n) + char(b)));
                QCOMPARE(hex(f.mid(9, 64)), hex(input.mid(1664 * (n - 1) + 64 * b, 64)));
            }
            QCOMPARE(cell(n - 1, 2), QStringLiteral("have"));
            QCOMPARE(cell(n - 1, 3).trimmed(),
                     QStringLiteral("P %1").arg(n, 2, 10, QLatin1Char('0')));
        }
        // Each name asked once after its program, in order.
        const QList<int> names = programsof(topc(kReadName).mid(namesbefore));
        QList<int> expectednames;
        for (int n = 1; n <= 30; ++n)
            expectednames << n;
        QCOMPARE(names, expectednames);
        QCOMPARE(dialogs->progresses.size(), 31);
        QCOMPARE(dialogs->progresses.at(0).options.title, QStringLiteral("Write data..."));
        QCOMPARE(dialogs->progresses.at(0).options.label, QStringLiteral("1 ::Write data..."));
        QCOMPARE(dialogs->progresses.at(29).options.label, QStringLiteral("30 ::Write data..."));
        QCOMPARE(dialogs->progresses.at(30).options.title,
                 QStringLiteral("Load Device Program data..."));
        allclosed();
    }

    // Save all reads programs 1..30 back into one file equal byte for byte
    // to what the processor holds (the hand-made programs that a load-all
    // writes), then the running program again.
    void saveAllReadsEveryProgram()
    {
        QVERIFY(startline({}));
        settimescale(kTransferScale, kTransferShortestWait);
        QVERIFY(seedhandmadeprograms());
        QByteArray input;
        for (int n = 1; n <= 30; ++n)
            input += handmadeprogram(n);

        // Save all into a file that exists: replaced only when complete.
        const QString out = path("back.KAA");
        QVERIFY(writefile(out, "old"));
        dialogs->clear();
        dialogs->saveAnswers.enqueue(out);
        const int readsbefore = int(topc(kReadBlock).size());
        click("btnloadcurdata_4");
        QCOMPARE(boxes(), QStringList({box(Kind::Inform, QStringLiteral("Save All Data To PC OK "),
                                           QStringLiteral("Save All Data To PC OK"))}));
        const QByteArray saved = readfile(out);
        QCOMPARE(saved.size(), 49920);
        QVERIFY2(saved == input, "the saved file differs from the programs on the processor");
        // 26 blocks of each program, then the running program again.
        const QList<QByteArray> reads = topc(kReadBlock).mid(readsbefore);
        QCOMPARE(reads.size(), 31 * 26);
        for (int n = 1; n <= 30; ++n)
            QCOMPARE(blocksof(ofprogram(reads.mid((n - 1) * 26, 26), n)), allblocks());
        QCOMPARE(blocksof(ofprogram(reads.mid(30 * 26), 0)), allblocks());
        QCOMPARE(dialogs->progresses.size(), 31);
        QCOMPARE(dialogs->progresses.at(0).options.title,
                 QStringLiteral("Load All Program data..."));
        QCOMPARE(dialogs->progresses.at(4).options.label, QStringLiteral("5 ::Load data..."));
        allclosed();
    }

    void blockWrites_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("namerequests");
        QList<int> all = allblocks();
        // The reply to block 25 never comes: one time-out and it counts.
        QTest::newRow("block 25 unanswered")
            << QStringList{"--drop-reply", "write:4/25"} << all << true << 1;
        // The first name reply names program 5: the name is asked again.
        QTest::newRow("name reply names another program")
            << QStringList{"--wrong-reply", "name:4,5,1"} << all << true << 2;
        // The first reply to block 3 names block 5: block 3 is sent again,
        // and block 5 is still sent in its turn.
        QList<int> again = all;
        again.insert(4, 3);
        QTest::newRow("reply names another block")
            << QStringList{"--wrong-reply", "write:4/3,4/5,1"} << again << true << 1;
        // The first reply to block 7 names program 5: not an answer either.
        QList<int> again7 = all;
        again7.insert(8, 7);
        QTest::newRow("reply names another program")
            << QStringList{"--wrong-reply", "write:4/7,5/7,1"} << again7 << true << 1;
        // Block 24 is never answered: 11 sends, then the write has failed
        // and block 25 is not sent.
        QList<int> stuck = all.mid(0, 24);
        for (int i = 0; i < 11; ++i)
            stuck << 24;
        QTest::newRow("block 24 unanswered")
            << QStringList{"--drop-reply", "write:4/24"} << stuck << false << 0;
    }

    // Load from PC into user program 4, block by block.
    void blockWrites()
    {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, blocks);
        QFETCH(bool, written);
        QFETCH(int, namerequests);
        QVERIFY(startline(options, kTimeoutScale));
        const QByteArray image = handmadeprogram(9);
        const QString file = path("one.KPA");
        QVERIFY(writefile(file, image));
        selectprogram(4);
        dialogs->openAnswers.enqueue(file);
        click("btnloadFromPc");

        const QList<QByteArray> writes = topc(kWriteBlock);
        QCOMPARE(blocksof(writes), blocks);
        for (const QByteArray &f : writes) {
            QCOMPARE(quint8(f.at(7)), quint8(4));
            QCOMPARE(hex(f.mid(9, 64)), hex(image.mid(64 * quint8(f.at(8)), 64)));
        }
        // The file is the working image and the staged one, as read.
        const QByteArray working(
            reinterpret_cast<const char *>(device->programs[kWorkingSlot].data()), 1664);
        QCOMPARE(hex(working), hex(image));
        if (written) {
            QCOMPARE(boxes(), QStringList());
            QCOMPARE(int(topc(kReadName).size()), namerequests);
            QCOMPARE(int(ofprogram(topc(kReadName), 4).size()), namerequests);
            QCOMPARE(cell(3, 2), QStringLiteral("have"));
            QCOMPARE(cell(3, 3).trimmed(), QStringLiteral("P 09"));
        } else {
            QCOMPARE(boxes(),
                     QStringList({box(Kind::Critical, QStringLiteral("Download Program Failed "),
                                      QStringLiteral("Please Try Again"))}));
            QVERIFY(topc(kReadName).isEmpty());
        }
        QCOMPARE(dialogs->progresses.size(), 1);
        QCOMPARE(dialogs->progresses.at(0).options.title, QStringLiteral("Write data..."));
        allclosed();
    }

    // The program is written but its name never comes back: after 11 asks
    // the list counts as not read, and the user is told.
    void nameNotAnswered()
    {
        QVERIFY(startline({"--drop-reply", "name:4"}, kTimeoutScale));
        device->programlistvalid = 1;
        const QString file = path("one.KPA");
        QVERIFY(writefile(file, handmadeprogram(2)));
        selectprogram(4);
        dialogs->openAnswers.enqueue(file);
        click("btnloadFromPc");
        QCOMPARE(blocksof(topc(kWriteBlock)), allblocks());
        QCOMPARE(int(ofprogram(topc(kReadName), 4).size()), 11);
        QCOMPARE(boxes(), QStringList({box(Kind::Critical, QStringLiteral("Refresh Program Failed"),
                                           QStringLiteral("Please Try Again"))}));
        QCOMPARE(device->programlistvalid, 0);
        allclosed();
    }

    // Save to PC of a preset: the file is the program as the processor sent
    // it; a first block reply that names another program does not count.
    void saveOneProgram()
    {
        QVERIFY(startline({"--wrong-reply", "read:31/0,32/0,1"}));
        ProgramNameEntry &entry = device->nametable[30];
        entry.exists = 1;
        std::memcpy(entry.name.data(), "PRESET 01           ", 20);
        selectprogram(31);
        const QString file = path("preset.KPA");
        dialogs->saveAnswers.enqueue(file);
        click("btnloadcurdata_3");
        QCOMPARE(boxes(), QStringList());
        QCOMPARE(dialogs->of(Kind::SaveFile).at(0).dir, QStringLiteral("PRESET 01"));

        const QList<QByteArray> asked = ofprogram(topc(kReadBlock), 31);
        QList<int> blocks = allblocks();
        blocks.prepend(0);
        QCOMPARE(blocksof(asked), blocks);
        QByteArray expected;
        for (const QByteArray &reply : ofprogram(fromsim(kReadBlock), 31))
            expected += reply.mid(9, 64);
        QCOMPARE(expected.size(), 1664);
        QCOMPARE(expected.mid(1, 9), QByteArray("PRESET 01"));
        const QByteArray saved = readfile(file);
        QCOMPARE(hex(saved), hex(expected));
        const QByteArray working(
            reinterpret_cast<const char *>(device->programs[kWorkingSlot].data()), 1664);
        QCOMPARE(hex(working), hex(expected));
        allclosed();
    }

    void failedReadWritesNoFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("drop");
        QTest::addColumn<QString>("text");
        QTest::newRow("save one, block 0 silent") << "btnloadcurdata_3" << 2 << "read:2/0"
                                                  << "Please Try Again";
        QTest::newRow("save one, block 13 silent") << "btnloadcurdata_3" << 2 << "read:2/13"
                                                   << "Please Try Again";
        QTest::newRow("save all, program 1 silent")
            << "btnloadcurdata_4" << 1 << "read:1/*"
            << "this file is save error\n can not be used and opened\n Please save Again";
    }

    // A read that stays unanswered ends after 11 requests of its block with
    // the failure box; the existing file keeps its content; save all asks
    // for no further program.
    void failedReadWritesNoFile()
    {
        QFETCH(QString, button);
        QFETCH(int, program);
        QFETCH(QString, drop);
        QFETCH(QString, text);
        QVERIFY(startline({"--drop-reply", drop}, kTimeoutScale));
        device->nametable[size_t(program - 1)].exists = 1;
        selectprogram(program);
        const QString file = path("keep.KPA");
        QVERIFY(writefile(file, "old content"));
        const int readsbefore = int(topc(kReadBlock).size());
        dialogs->saveAnswers.enqueue(file);
        click(button.toLatin1().constData());

        QCOMPARE(boxes(),
                 QStringList({box(Kind::Critical, QStringLiteral("Cannot Save To PC "), text)}));
        QCOMPARE(readfile(file), QByteArray("old content"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("keep.KPA")});
        const QList<QByteArray> reads = topc(kReadBlock).mid(readsbefore);
        const int silent = drop.section(QLatin1Char('/'), 1) == QLatin1String("13") ? 13 : 0;
        QCOMPARE(blocksof(reads).count(silent), 11);
        QCOMPARE(blocksof(reads).last(), silent);
        QCOMPARE(ofprogram(reads, program).size(), reads.size());
        allclosed();
    }

    void sendLogo_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("acknowledged");
        QTest::newRow("every slice answered") << QStringList{} << true;
        QTest::newRow("slice 3 unanswered") << QStringList{"--drop-reply", "logo:3"} << false;
    }

    // A picture loaded, then sent in 11 slices, once each.
    void sendLogo()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, acknowledged);
        QVERIFY(startline(options, kTimeoutScale));
        QImage picture(132, 32, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(5, 9, qRgb(0, 0, 0));
        const QString file = path("logo.bmp");
        QVERIFY(picture.save(file, "BMP"));
        dialogs->openAnswers.enqueue(file);
        click("pushButton_51");
        QVERIFY(!child<QPushButton>("pushButton_61")->isHidden());
        click("pushButton_61");

        const QList<QByteArray> slices = topc(kLogo);
        QCOMPARE(slices.size(), 11);
        for (int i = 0; i < 11; ++i) {
            const QByteArray &f = slices.at(i);
            QCOMPARE(f.size(), 60);
            QCOMPARE(hex(f.mid(5, 3)), hex(QByteArray::fromHex("1331") + char(i)));
            // Byte 137 (column 5 of page 1, row 9 in bit 1) lies in slice 2.
            QByteArray bytes(48, '\0');
            if (i == 2)
                bytes[137 - 96] = '\x02';
            QCOMPARE(hex(f.mid(8, 48)), hex(bytes));
        }
        if (acknowledged)
            QCOMPARE(boxes(),
                     QStringList({box(Kind::Inform, QStringLiteral("Mody Log Ok"),
                                      QStringLiteral("Restart Device You Can See The New Log"))}));
        else
            QCOMPARE(boxes(), QStringList({box(Kind::Critical, QStringLiteral("Can't Mody Log"),
                                               QStringLiteral("Please Try Again"))}));
        QCOMPARE(line->fx->state.logoacks, acknowledged ? 11 : 10);
        allclosed();
    }

    // Closing the main window ends a load-all at once: no block goes out
    // after it and nothing is reported.
    void closeEndsLoadAll()
    {
        QVERIFY(startline({}));
        QByteArray input;
        for (int n = 1; n <= 30; ++n)
            input += handmadeprogram(n);
        const QString in = path("all.KAA");
        QVERIFY(writefile(in, input));
        int writesatclose = -1;
        QTimer::singleShot(1500, line->fx->window.get(), [&] {
            writesatclose = int(line->fx->framesof(kWriteBlock).size());
            line->fx->window->close();
        });
        dialogs->openAnswers.enqueue(in);
        QElapsedTimer clock;
        clock.start();
        click("btnloadcurdata_5");
        // A quarter of the pauses alone that a whole load-all takes.
        QVERIFY2(clock.elapsed() * 4 < 30 * 26 * scaledms(150),
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(writesatclose > 0 && writesatclose < 30 * 26);
        QCOMPARE(int(line->fx->framesof(kWriteBlock).size()), writesatclose);
        QCOMPARE(boxes(), QStringList());
        QVERIFY(!QApplication::overrideCursor());
    }

    void progressWindowShowsThroughout_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("Save to PC") << "btnloadcurdata_3"
                                    << "Load Device Program data...";
        QTest::newRow("Load from PC") << "btnloadFromPc"
                                      << "Write data...";
    }

    // The operation's progress window is on screen from its opening to its
    // last value before 100, however fast the values come, and gone after.
    void progressWindowShowsThroughout()
    {
        QFETCH(QString, button);
        QFETCH(QString, title);
        dialogs.reset();
        auto *real = new RealProgressDialogs;
        dialogs.reset(real);
        QVERIFY(startline({}));
        device->nametable[0].exists = 1;
        selectprogram(1);
        const QString file = path("one.KPA");
        QVERIFY(writefile(file, handmadeprogram(1)));
        dialogs->saveAnswers.enqueue(file);
        dialogs->openAnswers.enqueue(file);
        click(button.toLatin1().constData());
        QCOMPARE(boxes(), QStringList());

        QCOMPARE(real->seen.size(), 1);
        const RealProgressDialogs::Seen &seen = real->seen.at(0);
        QCOMPARE(seen.title, title);
        QVERIFY(seen.shownatopen);
        QVERIFY(seen.values.size() > 26);
        QCOMPARE(seen.values.last(), 100);
        QList<bool> expected(seen.values.size(), true);
        expected.last() = false;
        QCOMPARE(seen.shown, expected);
        QVERIFY(seen.destroyed);
        QVERIFY(!mavreltest::shownprogress());
        QVERIFY(!QApplication::overrideCursor());
    }
};

// Runs as 8 CTest tests side by side: one for each test function.
MAVREL_TEST_SHARDS(8)
MAVREL_TEST_MAIN(TestProgramTransfer)
#include "tst_programtransfer.moc"
