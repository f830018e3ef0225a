// The device and program view's operations end to end: the main window talks
// through the real serial transport to mavrel-sim. The program list, recall
// with the read-back of the running program, store, delete and reset, each
// checked against the frames in the simulator's log; a processor that stops
// answering ends every operation after its bound with its box; a device
// switch or a second operation asked for meanwhile is refused; a reply
// naming another program does not end a wait.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "simprocess.h"
#include "testmain.h"

#include "app/formchtool.h"
#include "app/mainwindow.h"
#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/serializers.h"
#include "programs/formsetview.h"
#include "protocol/comctrl.h"
#include "protocol/hextext.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <cstring>
#include <memory>

using mavreltest::commandof;
using mavreltest::hex;
using mavreltest::payloadof;
using mavreltest::programsof;

namespace
{
constexpr quint8 kReadBlock = 0x61;
constexpr quint8 kWriteBlock = 0x60;
constexpr quint8 kRecall = 0x62;
constexpr quint8 kStore = 0x63;
constexpr quint8 kReadName = 0x64;
constexpr quint8 kResetAll = 0x65;
constexpr quint8 kDelete = 0x66;

QList<int> range(int first, int last)
{
    QList<int> out;
    for (int i = first; i <= last; ++i)
        out << i;
    return out;
}
} // namespace

class TestProgramOperations : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<mavreltest::SimLine> line;
    SimProcess *sim = nullptr;
    AppState *state = nullptr;
    MainWindow *window = nullptr;
    FormSetView *view = nullptr;
    DeviceData *device = nullptr;

    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(view, name);
    }
    QList<QByteArray> topc(quint8 command) const { return line->topc(command); }
    QString cell(const char *table, int row, int column) const
    {
        QTableWidgetItem *item = child<QTableWidget>(table)->item(row, column);
        return item ? item->text().trimmed() : QStringLiteral("<none>");
    }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    // Shows the user tab at `row` (0..29) or the preset tab at `row` (0..9).
    void select(bool user, int row)
    {
        child<QTabWidget>("tabWidget")->setCurrentIndex(user ? 0 : 1);
        child<QTableWidget>(user ? "progwidget" : "effectwidget")->setCurrentCell(row, 0);
    }
    // The boxes shown since the last clear, as "title|text".
    QStringList boxes() const
    {
        QStringList out;
        for (const ScriptedDialogs::Record &r : dialogs->boxes())
            out << r.title + QLatin1Char('|') + r.text;
        return out;
    }
    void verifyprogressclosed() const
    {
        for (const ScriptedDialogs::ProgressRecord &p : dialogs->progresses)
            QVERIFY2(p.destroyed, qPrintable(p.options.title));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!state->busy);
    }

    // Starts the simulator, opens its line, adds MAVREL:01 and connects it
    // (which reads its running program).
    bool connectline(const QStringList &options, double scale = mavreltest::kTestTimeScale)
    {
        dialogs = std::make_unique<ScriptedDialogs>();
        line = std::make_unique<mavreltest::SimLine>();
        if (!line->start(options, scale))
            return false;
        sim = line->sim.get();
        state = &line->fx->state;
        window = line->fx->window.get();
        view = window->formsetview();
        device = line->openandaddmavrel();
        if (!device)
            return false;
        window->connectdevice();
        dialogs->clear();
        return device->online && device->datasource == QLatin1String("Online Data");
    }

    // Waits, with events, until `done` or about 5 s.
    static bool waitfor(const std::function<bool()> &done)
    {
        for (int i = 0; i < 100 && !done(); ++i)
            waitms(200);
        return done();
    }

    // Stores the running settings as program p under `name` through the
    // protocol, and waits for the acknowledgement.
    bool seedprogram(int p, const QByteArray &name)
    {
        QByteArray bytes = name.leftJustified(20, ' ', true);
        const int before = line->fromsim(kStore).size();
        sendstoreprogram(*device, p, bytestohex(bytes));
        return waitfor([&] { return line->fromsim(kStore).size() > before; });
    }

    // A processor that answers only `answered` after the connect ends
    // `operation` after 11 sends of `command`, in about 11 of its cycles
    // (pause + time-out, `cyclems`), with `box`; the store keeps what it held.
    void silentprocessorends(const QString &answered, const QString &operation, int command,
                             int cyclems, const QString &box)
    {
        const double scale = 0.05;
        QVERIFY(connectline({"--device", "MAVREL:1", "--answer-only", answered}, scale));
        if (operation != QLatin1String("refresh")) {
            click("btn_ref");
            QCOMPARE(device->programlistvalid, 1);
        }
        // Program 1 counts as stored, so that it can be deleted.
        device->nametable[0].exists = 1;
        dialogs->clear();
        const DeviceData before = *device;

        QElapsedTimer clock;
        clock.start();
        if (operation == QLatin1String("refresh")) {
            click("btn_ref");
        } else if (operation == QLatin1String("recall")) {
            select(false, 0);
            click("btn_loadprogram");
        } else if (operation == QLatin1String("store")) {
            select(true, 0);
            dialogs->dialogScripts.enqueue([](QDialog &dialog) {
                mavreltest::requirechild<QPushButton>(&dialog, "pushButton_ok")->click();
            });
            click("btnloadcurdata_2");
        } else if (operation == QLatin1String("delete")) {
            select(true, 0);
            dialogs->askAnswers.enqueue(true);
            click("btndelete");
        } else {
            dialogs->askAnswers.enqueue(true);
            click("btnreset");
        }
        const qint64 elapsed = clock.elapsed();

        QCOMPARE(topc(quint8(command)).size(), 11);
        QCOMPARE(boxes().constLast(), box);
        const double ratio = double(elapsed) / (11 * scaledms(cyclems));
        QVERIFY2(ratio > 0.9 && ratio < 4.0, qPrintable(QString::number(ratio)));
        verifyprogressclosed();
        QCOMPARE(device->programlistvalid, operation == QLatin1String("refresh") ? 0 : 1);
        QVERIFY(device->sameparameters(before));
        QVERIFY(device->programs == before.programs);
        QCOMPARE(device->datasource, before.datasource);
        QCOMPARE(int(device->curprogram), int(before.curprogram));
        QVERIFY(std::memcmp(device->nametable.data(), before.nametable.data(),
                            sizeof(ProgramNameTable)) == 0);
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }
    void init() { mavreltest::failOnWarnings(); }
    void cleanup()
    {
        line.reset();
        dialogs.reset();
    }

    void refreshListsTheProcessorsNames()
    {
        QVERIFY(connectline({"--device", "MAVREL:1"}));
        QVERIFY(seedprogram(3, "THIRD"));
        QCOMPARE(device->programlistvalid, 0);

        click("btn_ref");
        QCOMPARE(programsof(topc(kReadName)), range(1, 40));
        QCOMPARE(hex(payloadof(topc(kReadName).at(39))), QStringLiteral("01 28"));
        QCOMPARE(device->programlistvalid, 1);
        QCOMPARE(cell("progwidget", 2, 2), QStringLiteral("have"));
        QCOMPARE(cell("progwidget", 2, 3), QStringLiteral("THIRD"));
        QCOMPARE(cell("progwidget", 3, 2), QStringLiteral("no"));
        QCOMPARE(cell("effectwidget", 0, 2), QStringLiteral("PRESET 01"));
        QCOMPARE(cell("effectwidget", 9, 2), QStringLiteral("PRESET 10"));
        QCOMPARE(cell("effectwidget", 9, 1), QStringLiteral("40"));

        QCOMPARE(dialogs->progresses.size(), 1);
        const ScriptedDialogs::ProgressRecord &p = dialogs->progresses.constFirst();
        QCOMPARE(p.options.title, QStringLiteral("Refresh Programs List"));
        QList<int> values;
        for (int k = 1; k <= 40; ++k)
            values << 2 * k;
        values << 100;
        QCOMPARE(p.values, values);
        verifyprogressclosed();
        QVERIFY(boxes().isEmpty());

        // The tool bar's and main window's refresh reads nothing while the
        // list is valid; the Refresh button always reads.
        view->on_btn_ref1_clicked();
        emit window->refprogram();
        QCOMPARE(topc(kReadName).size(), 40);
        click("btn_ref");
        QCOMPARE(topc(kReadName).size(), 80);

        // Disconnecting from the view marks the list invalid.
        click("btnconnect");
        QVERIFY(waitfor([&] { return !device->online; }));
        QCOMPARE(device->programlistvalid, 0);
        QCOMPARE(hex(payloadof(topc(0x03).constLast())), QStringLiteral("00"));
    }

    void recallReadsTheRecalledProgramBack()
    {
        QVERIFY(connectline({"--device", "MAVREL:1"}));
        // Program 5 on the processor: the running settings with another
        // name and another IN-A gain, written block by block.
        ProgramImage image = device->programs[kWorkingSlot];
        const QByteArray name = QByteArray("RECALLED").leftJustified(20, ' ');
        std::memcpy(image.data() + 1, name.constData(), 20);
        image[1000] = std::uint8_t(image[1000] ^ 0x01); // a byte away from the name
        device->programs[kStagingSlot] = image;
        for (int b = 0; b < 26; ++b) {
            sendwriteblock(*device, b, 5);
            QVERIFY(waitfor([&] { return line->fromsim(kWriteBlock).size() > b; }));
        }
        click("btn_ref");
        QCOMPARE(cell("progwidget", 4, 3), QStringLiteral("RECALLED"));
        const int readsbefore = topc(kReadBlock).size();
        dialogs->clear();

        select(true, 4);
        click("btn_loadprogram");
        QCOMPARE(topc(kRecall).size(), 1);
        QCOMPARE(hex(payloadof(topc(kRecall).constFirst())), QStringLiteral("01 05"));
        const QList<QByteArray> reads = topc(kReadBlock).mid(readsbefore);
        QCOMPARE(reads.size(), 26);
        for (int b = 0; b < 26; ++b)
            QCOMPARE(hex(payloadof(reads.at(b))), hex(QByteArray::fromHex("0200") + char(b)));
        QCOMPARE(
            hex(QByteArray(reinterpret_cast<const char *>(device->programs[kWorkingSlot].data()),
                           int(device->programs[kWorkingSlot].size()))),
            hex(QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size()))));
        QCOMPARE(device->programname().trimmed(), QStringLiteral("RECALLED"));
        QCOMPARE(int(device->curprogram), 5);
        QCOMPARE(device->datasource, QStringLiteral("Online Data"));
        QCOMPARE(child<QLineEdit>("Editsetproid")->text(), QStringLiteral("     5"));
        QVERIFY(boxes().isEmpty());
        QStringList titles;
        for (const ScriptedDialogs::ProgressRecord &p : dialogs->progresses)
            titles << p.options.title;
        QCOMPARE(titles, (QStringList{"ReCall Program...", "Load Cur Data..."}));
        QCOMPARE(dialogs->progresses.at(0).values.constLast(), 100);
        verifyprogressclosed();

        // A program that does not exist is not recalled.
        select(true, 10);
        click("btn_loadprogram");
        QCOMPARE(topc(kRecall).size(), 1);
        QCOMPARE(boxes(), QStringList{"Can't Load Program|This Program Is Not Exist"});
    }

    void storeThenRefreshShowsTheName()
    {
        QVERIFY(connectline({"--device", "MAVREL:1"}));
        click("btn_ref");
        dialogs->clear();
        // The preset tab's row 2 proposes user program 3 (no preset offset).
        select(false, 2);
        QString proposedid;
        dialogs->dialogScripts.enqueue([&proposedid](QDialog &dialog) {
            auto *id = mavreltest::requirechild<QComboBox>(&dialog, "cbxnewid");
            proposedid = id->currentText();
            id->setCurrentIndex(6);
            mavreltest::requirechild<QLineEdit>(&dialog, "EditNewName")
                ->setText(QStringLiteral("MY SHOW"));
            mavreltest::requirechild<QPushButton>(&dialog, "pushButton_ok")->click();
        });
        click("btnloadcurdata_2");
        QCOMPARE(proposedid, QStringLiteral("ID: 03"));
        QCOMPARE(topc(kStore).size(), 1);
        // N 21, program 7, "MY SHOW" and 13 blanks.
        QCOMPARE(hex(payloadof(topc(kStore).constFirst())),
                 hex(QByteArray::fromHex("15 07 4d 59 20 53 48 4f 57 20 20 20 20 20 20 20 20 20 "
                                         "20 20 20 20")));
        QCOMPARE(hex(payloadof(topc(kReadName).constLast())), QStringLiteral("01 07"));
        QCOMPARE(cell("progwidget", 6, 2), QStringLiteral("have"));
        QCOMPARE(cell("progwidget", 6, 3), QStringLiteral("MY SHOW"));
        QVERIFY(boxes().isEmpty());
        QVERIFY(dialogs->progresses.isEmpty());
        verifyprogressclosed();

        click("btn_ref");
        QCOMPARE(cell("progwidget", 6, 3), QStringLiteral("MY SHOW"));

        // A cancelled dialog sends nothing.
        dialogs->dialogScripts.enqueue([](QDialog &dialog) {
            mavreltest::requirechild<QPushButton>(&dialog, "pushButton_cancel_2")->click();
        });
        click("btnloadcurdata_2");
        QCOMPARE(topc(kStore).size(), 1);

        // A program without a name proposes an empty one; a character that
        // Latin-1 cannot hold goes as '?'.
        select(true, 0);
        QString proposedname = QStringLiteral("<not run>");
        dialogs->dialogScripts.enqueue([&proposedname](QDialog &dialog) {
            auto *edit = mavreltest::requirechild<QLineEdit>(&dialog, "EditNewName");
            proposedname = edit->text();
            edit->setText(QStringLiteral("N\u00e9\u20ac"));
            mavreltest::requirechild<QPushButton>(&dialog, "pushButton_ok")->click();
        });
        click("btnloadcurdata_2");
        QCOMPARE(proposedname, QString());
        QCOMPARE(topc(kStore).size(), 2);
        QCOMPARE(hex(payloadof(topc(kStore).constLast())),
                 hex(QByteArray::fromHex("15 01 4e e9 3f 20 20 20 20 20 20 20 20 20 20 20 20 20 "
                                         "20 20 20 20")));
    }

    void deleteAndResetAsked()
    {
        QVERIFY(connectline({"--device", "MAVREL:1"}));
        QVERIFY(seedprogram(2, "TWO"));
        QVERIFY(seedprogram(4, "FOUR"));
        click("btn_ref");
        dialogs->clear();

        // Refused before anything is sent: a preset, an empty program, the
        // running program, and a "No" to the question.
        select(false, 0);
        click("btndelete");
        select(true, 0);
        click("btndelete");
        device->curprogram = 4;
        window->startgui();
        select(true, 3);
        click("btndelete");
        select(true, 1);
        dialogs->askAnswers.enqueue(false);
        click("btndelete");
        QCOMPARE(boxes(),
                 (QStringList{"Preset Program Cannot Delete |Preset Program Cannot Delete \nPlease "
                              "Select Again",
                              "Can't Delete This Program|This Program Is Not Exist",
                              "Can't Delete This Program|This Program Is Running",
                              "Delete|Do you Delete this program?"}));
        QVERIFY(topc(kDelete).isEmpty());

        dialogs->clear();
        const int names = topc(kReadName).size();
        dialogs->askAnswers.enqueue(true);
        click("btndelete");
        QCOMPARE(topc(kDelete).size(), 1);
        QCOMPARE(hex(payloadof(topc(kDelete).constFirst())), QStringLiteral("01 02"));
        QCOMPARE(programsof(topc(kReadName).mid(names)), QList<int>{2});
        QCOMPARE(cell("progwidget", 1, 2), QStringLiteral("no"));
        QCOMPARE(cell("progwidget", 3, 2), QStringLiteral("have"));
        QCOMPARE(boxes(), QStringList{"Delete|Do you Delete this program?"});
        QCOMPARE(dialogs->progresses.constFirst().options.title,
                 QStringLiteral("Delete Program Waitting..."));
        verifyprogressclosed();

        // Reset: all 40 names, then the running program.
        dialogs->clear();
        const int namesbefore = topc(kReadName).size();
        const int readsbefore = topc(kReadBlock).size();
        device->datasource = QStringLiteral("PC Init Data");
        dialogs->askAnswers.enqueue(true);
        click("btnreset");
        QCOMPARE(boxes(), QStringList{"Reset Programes|Do you Reset all programes?"});
        QCOMPARE(topc(kResetAll).size(), 1);
        QCOMPARE(hex(payloadof(topc(kResetAll).constFirst())), QStringLiteral("00"));
        QCOMPARE(programsof(topc(kReadName).mid(namesbefore)), range(1, 40));
        QCOMPARE(topc(kReadBlock).size() - readsbefore, 26);
        QCOMPARE(cell("progwidget", 3, 2), QStringLiteral("no"));
        QCOMPARE(cell("effectwidget", 0, 2), QStringLiteral("PRESET 01"));
        QCOMPARE(device->datasource, QStringLiteral("Online Data"));
        QCOMPARE(device->programname().trimmed(), QStringLiteral("MEMORY"));
        verifyprogressclosed();
    }

    // A processor that comes online and then answers only block reads (and
    // names, where the operation needs them first): each operation gives up
    // after 11 sends with its box, in about 11 of its cycles, and the store
    // keeps what it held.
    void aSilentProcessorEndsEachOperation_data()
    {
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("cyclems"); // pause + time-out
        QTest::addColumn<QString>("box");
        QTest::newRow("refresh") << "61"
                                 << "refresh" << int(kReadName) << 2150
                                 << "Refresh Program Failed|Please Try Again";
        QTest::newRow("recall") << "61,64"
                                << "recall" << int(kRecall) << 4100
                                << "This Program Load Failed|please try again";
        QTest::newRow("store") << "61,64"
                               << "store" << int(kStore) << 3100
                               << "Save This Program Failed|Please Try Again";
        QTest::newRow("delete") << "61,64"
                                << "delete" << int(kDelete) << 2100
                                << "Delete Program Failed |Please Try Again";
    }

    void aSilentProcessorEndsEachOperation()
    {
        QFETCH(QString, answered);
        QFETCH(QString, operation);
        QFETCH(int, command);
        QFETCH(int, cyclems);
        QFETCH(QString, box);
        silentprocessorends(answered, operation, command, cyclems, box);
    }

    // The same for a reset, whose time-out is the longest (run on its own).
    void aSilentProcessorEndsAReset()
    {
        silentprocessorends("61,64", "reset", kResetAll, 15100,
                            "Reset Program Failed |Please Try Again");
    }

    // While the list is read the user clicks the other device, Refresh
    // again, recall and reset: all refused; the read ends on its own device.
    void aSwitchOrSecondOperationIsRefused()
    {
        QVERIFY(connectline({"--device", "MAVREL:1"}));
        line->fx->trigger("actionQUARDE"); // TOSKEN:01, now current
        FormChTool *column = window->formchtool();
        QTest::mouseClick(column->button(0), Qt::LeftButton);
        QCOMPARE(state->curdevice, device);
        dialogs->clear();

        bool fired = false;
        QMetaObject::Connection hook =
            connect(&line->fx->ctrl, &CComCtrl::framequeued, this, [&](const QByteArray &frame) {
                if (fired || commandof(frame) != kReadName || quint8(frame.at(7)) != 20)
                    return;
                fired = true;
                QTimer::singleShot(0, this, [&] {
                    QTest::mouseClick(column->button(1), Qt::LeftButton);
                    click("btn_ref");
                    select(false, 0);
                    click("btn_loadprogram");
                    dialogs->askAnswers.enqueue(true);
                    click("btnreset");
                    window->connectdevice();
                });
            });
        click("btn_ref");
        disconnect(hook);
        QVERIFY(fired);

        QCOMPARE(state->curdevice, device);
        QCOMPARE(state->curmodel, kModelMavrel);
        QVERIFY(column->button(0)->isChecked());
        QCOMPARE(programsof(topc(kReadName)), range(1, 40));
        QVERIFY(topc(kRecall).isEmpty());
        QVERIFY(topc(kResetAll).isEmpty());
        QVERIFY(device->online);
        QCOMPARE(device->programlistvalid, 1);
        QVERIFY(boxes().isEmpty());
        DeviceData *tosken = finddevicedata(kModelTosken, 1);
        QVERIFY(tosken);
        QCOMPARE(tosken->programlistvalid, 0);
    }

    // The reply to the first request for program 5's name names program 6:
    // the wait for 5 goes on, 5 is asked again and its own name arrives.
    void aReplyForAnotherProgramDoesNotEndTheWait()
    {
        QVERIFY(connectline({"--device", "MAVREL:1", "--wrong-reply", "name:35,36,1"}));
        click("btn_ref");
        QList<int> asked = range(1, 40);
        asked.insert(35, 35);
        QCOMPARE(programsof(topc(kReadName)), asked);
        QCOMPARE(cell("effectwidget", 4, 2), QStringLiteral("PRESET 05"));
        QCOMPARE(cell("effectwidget", 5, 2), QStringLiteral("PRESET 06"));
        QCOMPARE(device->programlistvalid, 1);
        QVERIFY(boxes().isEmpty());
    }

    // The first reply comes with the code of another command that sets the
    // same reply flag (a delete's for a recall, a copy's for a store): the
    // wait goes on, the request is sent again and its own reply ends it.
    void aReplyOfAnotherCommandDoesNotEndTheWait_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("command");
        QTest::newRow("recall") << "cmd:62,cmd:66,1" << int(kRecall);
        QTest::newRow("store") << "cmd:63,cmd:55,1" << int(kStore);
    }

    void aReplyOfAnotherCommandDoesNotEndTheWait()
    {
        QFETCH(QString, rule);
        QFETCH(int, command);
        QVERIFY(connectline({"--device", "MAVREL:1", "--wrong-reply", rule}));
        click("btn_ref");
        dialogs->clear();
        if (command == kRecall) {
            select(false, 0);
            click("btn_loadprogram");
            QCOMPARE(int(device->curprogram), 31);
        } else {
            select(true, 0);
            dialogs->dialogScripts.enqueue([](QDialog &dialog) {
                mavreltest::requirechild<QLineEdit>(&dialog, "EditNewName")->setText("ONE");
                mavreltest::requirechild<QPushButton>(&dialog, "pushButton_ok")->click();
            });
            click("btnloadcurdata_2");
            QCOMPARE(cell("progwidget", 0, 3), QStringLiteral("ONE"));
        }
        QCOMPARE(topc(quint8(command)).size(), 2);
        QVERIFY(boxes().isEmpty());
        verifyprogressclosed();
    }

    // Closing the main window while the list is read (at program 10) ends
    // the read at once: nothing more is asked, no box shows, the progress is
    // closed and the cursor restored.
    void closingTheWindowEndsTheOperation()
    {
        QVERIFY(connectline({"--device", "MAVREL:1", "--drop-reply", "name:10"}));
        bool fired = false;
        QMetaObject::Connection hook =
            connect(&line->fx->ctrl, &CComCtrl::framequeued, this, [&](const QByteArray &frame) {
                if (fired || commandof(frame) != kReadName || quint8(frame.at(7)) != 10)
                    return;
                fired = true;
                QTimer::singleShot(0, this, [&] { window->close(); });
            });
        click("btn_ref");
        disconnect(hook);
        QVERIFY(fired);
        QVERIFY(operationaborted());
        QCOMPARE(programsof(topc(kReadName)), range(1, 10));
        QVERIFY(boxes().isEmpty());
        QCOMPARE(device->programlistvalid, 0);
        verifyprogressclosed();
    }
};

// Runs as 10 CTest tests side by side: one for each test function.
MAVREL_TEST_SHARDS(10)
MAVREL_TEST_MAIN(TestProgramOperations)
#include "tst_programoperations.moc"
