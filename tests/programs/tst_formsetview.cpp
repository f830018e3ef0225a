// The device and program view as it shows a device: its start state, the
// status captions and program buttons for every model, connection and lock
// state, the two program tables filled from the name table (names with
// control characters shown printable), closing, and that showing changes
// nothing in the store and sends nothing.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/replyrouter.h"
#include "programs/formsetview.h"
#include "programs/programnames.h"
#include "protocol/comctrl.h"

#include <QDataStream>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <cstring>

namespace
{
// Every field of a store as bytes, so that two snapshots are equal exactly
// when nothing in the store changed.
QByteArray storebytes(const DeviceData &d)
{
    // Fields go into one buffer in a fixed order, some through the QDataStream and some as raw
    // byte copies, so two snapshots taken of an unchanged store give equal arrays and a changed
    // field shows as a difference.
    QByteArray out;
    // Appends n bytes as they lie in memory; it is used for the fixed arrays of plain bytes, where
    // streaming element by element would add nothing.
    auto raw = [&out](const void *p, size_t n) {
        out.append(static_cast<const char *>(p), qsizetype(n));
    };
    // The stream adds its own encoding, such as a length before each QString, which is enough here
    // because both snapshots are encoded the same way.
    QDataStream s(&out, QIODevice::WriteOnly);
    s << d.modelcode << d.deviceid << d.datasource;
    raw(d.receivebuffer.data(), d.receivebuffer.size());
    // Each program image is copied whole, so a single changed byte in any slot changes the
    // snapshot.
    for (const ProgramImage &image : d.programs)
        raw(image.data(), image.size());
    raw(d.blockreceived.data(), d.blockreceived.size());
    raw(d.blockwritten.data(), d.blockwritten.size());
    // The load and handshake flags are streamed one after another, so a flag that flips between
    // snapshots shows up even when every other field stays the same.
    s << d.loadcurprogramisready << d.loadcurprogram1to25isokflag
      << d.loadwritecurprogram1to25isokflag << d.loadcopy << d.loadname << d.connectack
      << d.getgainisok;
    // The number and exists flag are streamed and the 20-byte name is copied raw, so rewriting a
    // name (for example making a control character printable in place) would be caught.
    for (const ProgramNameEntry &e : d.nametable) {
        s << e.number << e.exists;
        raw(e.name.data(), e.name.size());
    }
    raw(d.name.data(), d.name.size());
    for (const GainRecord &g : d.gains)
        s << g.mute << g.gain;
    // The nested loops cover every band of every channel, not only the channels the view shows.
    for (const auto &bands : d.peq)
        for (const PeqBand &b : bands)
            s << b.type << b.freq << b.gain << b.q;
    for (const auto &bands : d.phase)
        for (std::int32_t v : bands)
            s << v;
    for (const auto &bands : d.geq)
        for (std::uint32_t v : bands)
            s << v;
    for (const DelayRecord &r : d.delays)
        s << r.switchflag << r.low << r.high;
    for (const LimiterRecord &r : d.limiters)
        s << r.mode << r.threshold << r.ratio << r.attack << r.release;
    // These are the fields the view reads to build its captions, so they are the ones most likely
    // to be touched by a refresh.
    s << d.online << d.lockstate << d.projectlockstate << d.lockresult << d.restartcount
      << d.curprogram << d.programlistvalid;
    raw(d.bypass.data(), d.bypass.size());
    raw(d.linkmask.data(), d.linkmask.size());
    raw(d.routing.data(), d.routing.size());
    raw(d.limiton.data(), d.limiton.size());
    for (const FilterRecord &f : d.highpass)
        s << f.slope << f.freq;
    for (const FilterRecord &f : d.lowpass)
        s << f.slope << f.freq;
    // Each channel's routing lines are copied as raw bytes, one channel after another.
    for (const auto &lines : d.routinglines)
        raw(lines.data(), lines.size());
    return out;
}

// Entry of program p := number, exists flag and name bytes (blank-filled).
void setentry(DeviceData &d, int program, int number, int exists, const QByteArray &name)
{
    // Programs are numbered from 1, so program 7 writes nametable[6] and program 41 writes
    // nametable[40].
    ProgramNameEntry &e = d.nametable[size_t(program - 1)];
    e.number = std::uint8_t(number);
    e.exists = std::uint8_t(exists);
    // Blanks go in first and at most 20 bytes are copied over them, so "STORED" leaves 14 trailing
    // blanks and a longer name is cut at 20.
    e.name.fill(' ');
    std::memcpy(e.name.data(), name.constData(), size_t(qMin(name.size(), qsizetype(20))));
}

// Program buttons: while online, all eight show on an unlocked device and only btn_loadprogram
// shows on a locked one; offline, all eight are hidden.
const char *const kProgramButtons[] = {"btn_loadprogram",  "btnloadcurdata_2", "btndelete",
                                       "btnreset",         "btnloadcurdata_3", "btnloadFromPc",
                                       "btnloadcurdata_4", "btnloadcurdata_5"};
// Never hidden by the view.
const char *const kAlwaysShown[] = {"btn_ref",       "btnconnect",    "pushButton1",
                                    "pushButton_21", "pushButton_31", "pushButton_51"};
// Hidden by the constructor and never shown by the status display.
const char *const kAlwaysHidden[] = {"btnloadcurdata", "pushButton_41", "Editsettimes",
                                     "label_2",        "label_15",      "pushButton_61"};
} // namespace

// Each test builds its own fixture and view, so no state carries from one test function or data
// row to the next.
class TestFormSetView : public QObject
{
    Q_OBJECT
private:
    // The shared fixture around the view (frames reach only its tap), and
    // the device made current last.
    struct Fixture : mavreltest::AppFixture {
        // Hides the base select so the test can reach the chosen store through device as well as
        // through the return value.
        DeviceData *select(std::uint8_t model, std::uint8_t id)
        {
            device = AppFixture::select(model, id);
            return device;
        }
        // Stays null until select is called, as in startState, where the view is built with no
        // current device.
        DeviceData *device = nullptr;
    };

    // Takes the view by reference so the tests can pass a stack-built view without taking its
    // address.
    template <typename T> static T *child(const QWidget &view, const char *name)
    {
        return mavreltest::requirechild<T>(&view, name);
    }
    // Status fields are line edits and the status captions are push buttons; a name that is not a
    // QLineEdit is looked up as a QPushButton.
    static QString text(const QWidget &view, const char *name)
    {
        if (auto *edit = qobject_cast<QLineEdit *>(child<QWidget>(view, name)))
            return edit->text();
        return child<QPushButton>(view, name)->text();
    }
    static QString cell(const QWidget &view, const char *table, int row, int column)
    {
        QTableWidgetItem *item = child<QTableWidget>(view, table)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
    // The slot is reached by name through the meta-object; invokeMethod returns false when no such
    // method exists, which fails the check.
    static void refreshprogram(FormSetView &view)
    {
        QVERIFY(QMetaObject::invokeMethod(&view, "refreshprogram"));
    }
    // The index is passed as an int argument; the data rows below include -1 and 30 to show
    // out-of-table indexes.
    static void refreshsaveedprogram(FormSetView &view, int index)
    {
        QVERIFY(QMetaObject::invokeMethod(&view, "refreshsaveedprogram", Q_ARG(int, index)));
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }
    // Called again before each test function as well as once for the whole case.
    void init() { mavreltest::failOnWarnings(); }

    void startState()
    {
        Fixture f; // no device current yet, as when the main window builds its views
        FormSetView view;
        QCOMPARE(text(view, "Editsettype"), QString());
        QCOMPARE(text(view, "Editsetid"), QString());
        // The captions keep their leading blanks, so the comparisons include them exactly.
        QCOMPARE(text(view, "Editsetstatus"), QStringLiteral("   disconnect"));
        QCOMPARE(text(view, "Editsetproid"), QString());
        QCOMPARE(text(view, "Editdata"), QStringLiteral("   PC Init Data"));
        QCOMPARE(text(view, "Editname1"), QStringLiteral("   TARVELCOMBRIX"));
        QCOMPARE(text(view, "btnconnect"), QStringLiteral("No Device"));
        QCOMPARE(text(view, "pushButton_31"), QStringLiteral("--------"));
        QCOMPARE(view.focusPolicy(), Qt::StrongFocus);

        for (const char *name : kAlwaysHidden)
            QVERIFY2(child<QWidget>(view, name)->isHidden(), name);
        for (const char *name : kAlwaysShown)
            QVERIFY2(!child<QWidget>(view, name)->isHidden(), name);
        // Of the program buttons only Save Program is left to the first refresh.
        for (const char *name : kProgramButtons)
            QCOMPARE(child<QWidget>(view, name)->isHidden(),
                     qstrcmp(name, "btnloadcurdata_2") != 0);

        QCOMPARE(child<QTabWidget>(view, "tabWidget")->currentIndex(), 1);

        // A refresh with no current device shows nothing new.
        view.refreshdata();
        // With no current device the refresh leaves the start caption and sends no frame.
        QCOMPARE(text(view, "btnconnect"), QStringLiteral("No Device"));
        QCOMPARE(f.frames.size(), 0);
    }

    // emptycolumns counts the columns after column 0 that hold an item with empty text at
    // construction; the columns after those hold no item at all.
    void tables_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("emptycolumns");
        QTest::newRow("user") << "progwidget" << 30 << QList<int>{25, 1, 45, 170} << 2;
        QTest::newRow("preset") << "effectwidget" << 10 << QList<int>{25, 1, 190} << 1;
    }
    void tables()
    {
        QFETCH(QString, table);
        QFETCH(int, rows);
        QFETCH(QList<int>, widths);
        QFETCH(int, emptycolumns);
        Fixture f;
        FormSetView view;
        auto *t = child<QTableWidget>(view, table.toLatin1().constData());
        QCOMPARE(t->rowCount(), rows);
        QCOMPARE(t->columnCount(), widths.size());
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(t->columnWidth(c), widths.at(c));
        QVERIFY(t->horizontalHeader()->isHidden());
        QVERIFY(t->verticalHeader()->isHidden());
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(t->rowHeight(r), 20);
            QCOMPARE(t->item(r, 0)->text(), QString::number(r + 1));
            for (int c = 1; c < widths.size(); ++c) {
                QTableWidgetItem *item = t->item(r, c);
                // For the user table (emptycolumns 2), columns 1 and 2 are empty items and column
                // 3 has none; for the preset table only column 1 is an empty item.
                if (c <= emptycolumns)
                    QVERIFY(item && item->text().isEmpty());
                else
                    QVERIFY(!item); // the names come with the first refresh
            }
        }
        // The first row starts current and is the single selected row.
        QCOMPARE(t->currentRow(), 0);
        QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
    }

    // Idle, the view owns no progress window and no timer: progress comes
    // only with an operation, and nothing polls.
    void idleViewShowsNoProgressAndPollsNothing()
    {
        Fixture f;
        f.select(kModelMavrel, 1)->online = true;
        FormSetView view;
        view.show();
        view.refreshdata();
        QTest::qWait(50);
        // findChildren searches recursively by default, so a timer parented anywhere under the
        // view would be found.
        QVERIFY(view.findChildren<QTimer *>().isEmpty());
        // Every widget of the application is checked, since a progress window need not be a child
        // of the view.
        for (QWidget *w : QApplication::allWidgets())
            QVERIFY2(!qobject_cast<QProgressDialog *>(w), qPrintable(w->objectName()));
        QCOMPARE(f.frames.size(), 0);
    }

    // Four models times online and offline times lock states 0 to 4 give 40 rows; model 99 is not
    // a known model and expects an empty type caption.
    void deviceState_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lockstate");
        QTest::addColumn<QString>("type");
        const QList<QPair<int, QString>> models{
            {kModelMavrel, "MAVREL"}, {kModelTosken, "TOSKEN"}, {kModelBrimol, "BRIMOL"}, {99, ""}};
        for (const auto &[model, type] : models) {
            for (bool online : {false, true}) {
                for (int lock = 0; lock <= 4; ++lock) {
                    QTest::addRow("%d %s lock %d", model, online ? "online" : "offline", lock)
                        << model << online << lock << type;
                }
            }
        }
    }
    void deviceState()
    {
        QFETCH(int, model);
        QFETCH(bool, online);
        QFETCH(int, lockstate);
        QFETCH(QString, type);
        Fixture f;
        DeviceData *d = f.select(std::uint8_t(model), 17);
        d->online = online;
        d->lockstate = std::uint8_t(lockstate);
        // Lock states 0 to 4 give project-lock states 0,1,0,1,0, and restart counts 300 to 304
        // make each row's count distinct.
        d->projectlockstate = lockstate % 2; // both project-lock states across the rows
        d->restartcount = 300 + lockstate;
        d->curprogram = 23;
        FormSetView view;
        view.refreshdata();

        QCOMPARE(text(view, "Editsettype"), type);
        QCOMPARE(text(view, "Editsetid"), QStringLiteral("17"));
        if (online) {
            QCOMPARE(text(view, "Editsetstatus"), QStringLiteral("   Connecting"));
            QCOMPARE(text(view, "btnconnect"), QStringLiteral("Disconnect"));
            QCOMPARE(text(view, "pushButton_31"),
                     lockstate != 0 ? QStringLiteral("UNLOCK") : QStringLiteral("LOCK"));
            QCOMPARE(text(view, "pushButton_41"),
                     lockstate % 2 == 1 ? QStringLiteral("UNLOCK") : QStringLiteral("LOCK"));
            QCOMPARE(text(view, "Editsettimes"), QString::number(300 + lockstate));
            // The current program number is shown after five blanks, so 23 appears as "     23".
            QCOMPARE(text(view, "Editsetproid"), QStringLiteral("     23"));
            QCOMPARE(text(view, "Editdata"), QStringLiteral("   Online Data"));
        } else {
            QCOMPARE(text(view, "Editsetstatus"), QStringLiteral("   Disconnect"));
            QCOMPARE(text(view, "btnconnect"), QStringLiteral("   Connect"));
            // The offline placeholders differ in length: eight dashes for the device lock and nine
            // for the project lock.
            QCOMPARE(text(view, "pushButton_31"), QStringLiteral("--------"));
            QCOMPARE(text(view, "pushButton_41"), QStringLiteral("---------"));
            QCOMPARE(text(view, "Editsettimes"), QString());
            QCOMPARE(text(view, "Editsetproid"), QString());
            // After a refresh the offline data caption has four leading blanks, where the start
            // state shows three.
            QCOMPARE(text(view, "Editdata"), QStringLiteral("    PC Init Data"));
        }

        // Load Program while online; the other seven only while online and unlocked.
        for (const char *name : kProgramButtons) {
            // For example online with lock state 3 shows only btn_loadprogram; offline shows none
            // whatever the lock state.
            const bool shown = online && (lockstate == 0 || qstrcmp(name, "btn_loadprogram") == 0);
            QVERIFY2(child<QWidget>(view, name)->isHidden() == !shown, name);
        }
        for (const char *name : kAlwaysHidden)
            QVERIFY2(child<QWidget>(view, name)->isHidden(), name);
        for (const char *name : kAlwaysShown)
            QVERIFY2(!child<QWidget>(view, name)->isHidden(), name);
    }

    // Going offline keeps the lock captions and the restart count and hides
    // every program button again; switching to another device shows its state.
    void transitionsFollowTheDevice()
    {
        Fixture f;
        DeviceData *d = f.select(kModelTosken, 5);
        d->online = true;
        d->lockstate = 3;
        d->projectlockstate = 1;
        d->restartcount = 12;
        d->curprogram = 4;
        FormSetView view;
        view.refreshdata();
        QVERIFY(!child<QWidget>(view, "btn_loadprogram")->isHidden());
        QVERIFY(child<QWidget>(view, "btndelete")->isHidden());

        // Only the online flag changes here; lock states, restart count and current program stay
        // as set above.
        d->online = false;
        view.refreshdata();
        QCOMPARE(text(view, "pushButton_31"), QStringLiteral("UNLOCK"));
        QCOMPARE(text(view, "pushButton_41"), QStringLiteral("UNLOCK"));
        QCOMPARE(text(view, "Editsettimes"), QStringLiteral("12"));
        // Offline, the current program field is cleared even though curprogram is still 4.
        QCOMPARE(text(view, "Editsetproid"), QString());
        for (const char *name : kProgramButtons)
            QVERIFY2(child<QWidget>(view, name)->isHidden(), name);

        // Selecting another device makes it the one the next refresh shows, with its own default
        // fields.
        DeviceData *other = f.select(kModelBrimol, 32);
        other->online = true;
        view.refreshdata();
        QCOMPARE(text(view, "Editsettype"), QStringLiteral("BRIMOL"));
        QCOMPARE(text(view, "Editsetid"), QStringLiteral("32"));
        QCOMPARE(text(view, "pushButton_31"), QStringLiteral("LOCK"));
        // The new device's current program has not been set, so 0 is shown with the usual five
        // blanks.
        QCOMPARE(text(view, "Editsetproid"), QStringLiteral("     0"));
        for (const char *name : kProgramButtons)
            QVERIFY2(!child<QWidget>(view, name)->isHidden(), name);
    }

    void programName_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        // Stored names are 20 bytes; the shown text adds four leading blanks and keeps the
        // trailing ones.
        QTest::newRow("blank-padded")
            << QByteArray("HALL A              ") << QStringLiteral("    HALL A              ");
        // The ten bytes are padded to 20; bytes 07, 1b, 7f and 85 each become '?', e9 shows as its
        // Latin-1 letter, and the ten pad blanks remain.
        QTest::newRow("control characters")
            << QByteArray("A\x07"
                          "B\x1b[2J\x7f\x85\xe9")
                   .leftJustified(20, ' ')
            << QStringLiteral("    A?B?[2J??\u00e9") + QString(10, QLatin1Char(' '));
        // The name stops at the zero byte, so "REST" and the blanks copied in after it are not
        // shown.
        QTest::newRow("ends at a zero byte")
            << QByteArray("LIVE\0REST", 9) << QStringLiteral("    LIVE");
    }
    void programName()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        Fixture f;
        DeviceData *d = f.select(kModelMavrel, 1);
        d->name.fill(' ');
        // Only the stored bytes are copied over the blank-filled name; the rows keep to 20 bytes
        // or fewer.
        std::memcpy(d->name.data(), stored.constData(), size_t(stored.size()));
        const auto before = d->name;
        FormSetView view;
        view.refreshdata();
        QCOMPARE(text(view, "Editname1"), shown);
        // The printable form is made for display only; the stored bytes are compared unchanged
        // afterwards.
        QVERIFY(d->name == before); // the stored bytes stay as they came
    }

    // Program p comes from name-table entry p - 1: user programs 1..30 in
    // rows 0..29 of the user table, presets 31..40 in rows 0..9 of the
    // preset table, whose column 0 keeps the row numbers 1..10.
    void programTables()
    {
        Fixture f;
        DeviceData *d = f.select(kModelMavrel, 1);
        // Programs whose number is a multiple of 3 (3, 6, 9, ...) are marked as not existing and
        // show "no".
        for (int p = 1; p <= 40; ++p)
            setentry(*d, p, p, p % 3 == 0 ? 0 : 1, QStringLiteral("PROG %1").arg(p).toLatin1());
        setentry(*d, 7, 7, 1, QByteArray("BAD\x01\x1f\x7fNAME\x9b", 11));
        setentry(*d, 41, 41, 1, "NOT SHOWN"); // entries past program 40 show nowhere
        // A raw copy of entry 6's name, kept to check below that display does not rewrite the
        // stored bytes.
        const QByteArray rawseven(d->nametable[6].name.data(), 20);
        FormSetView view;
        view.refreshdata();

        // Cells keep the 20-character blank-padded name, so expected strings are padded the same
        // way.
        auto padded = [](const QString &s) { return s.leftJustified(20, QLatin1Char(' ')); };
        for (int r = 0; r < 30; ++r) {
            const int p = r + 1;
            QCOMPARE(cell(view, "progwidget", r, 0), QString::number(r + 1));
            QCOMPARE(cell(view, "progwidget", r, 1), QString::number(p));
            QCOMPARE(cell(view, "progwidget", r, 2),
                     p % 3 == 0 ? QStringLiteral("no") : QStringLiteral("have"));
            if (p != 7)
                QCOMPARE(cell(view, "progwidget", r, 3), padded(QStringLiteral("PROG %1").arg(p)));
        }
        QCOMPARE(cell(view, "progwidget", 6, 3), padded(QStringLiteral("BAD???NAME?")));
        QCOMPARE(QByteArray(d->nametable[6].name.data(), 20), rawseven);
        for (int r = 0; r < 10; ++r) {
            QCOMPARE(cell(view, "effectwidget", r, 0), QString::number(r + 1));
            // The preset table's column 1 shows program numbers 31 to 40 while column 0 stays at 1
            // to 10.
            QCOMPARE(cell(view, "effectwidget", r, 1), QString::number(31 + r));
            QCOMPARE(cell(view, "effectwidget", r, 2),
                     padded(QStringLiteral("PROG %1").arg(31 + r)));
        }
    }

    // An entry that was never read shows number 0, "no" and a blank name.
    void unreadEntries()
    {
        Fixture f;
        f.select(kModelBrimol, 2);
        FormSetView view;
        // Only the program tables are refreshed here, without refreshdata; the newly selected
        // store holds no entries, so its last rows show the unread values.
        refreshprogram(view);
        QCOMPARE(cell(view, "progwidget", 29, 1), QStringLiteral("0"));
        QCOMPARE(cell(view, "progwidget", 29, 2), QStringLiteral("no"));
        QCOMPARE(cell(view, "progwidget", 29, 3), QString(20, QLatin1Char(' ')));
        QCOMPARE(cell(view, "effectwidget", 9, 2), QString(20, QLatin1Char(' ')));
    }

    void refreshSavedProgram_data()
    {
        // index is a row of the user table counted from 0; -1 and 30 lie outside it, so no row
        // changes.
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("changedrow"); // -1: no row changes
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("last") << 29 << 29;
        QTest::newRow("below the table") << -1 << -1;
        QTest::newRow("a preset number") << 30 << -1;
    }
    void refreshSavedProgram()
    {
        QFETCH(int, index);
        QFETCH(int, changedrow);
        Fixture f;
        DeviceData *d = f.select(kModelMavrel, 1);
        FormSetView view;
        // The first refresh fills the tables from the empty entries, so rows not refreshed later
        // keep showing 0, "no" and a blank name.
        view.refreshdata();
        for (int p = 1; p <= 40; ++p)
            setentry(*d, p, p, 1, "STORED");
        refreshsaveedprogram(view, index);
        for (int r = 0; r < 30; ++r) {
            const bool changed = r == changedrow;
            // Only the refreshed row picks up the entries written after the first refresh; for row
            // 0 that is program 1.
            QCOMPARE(cell(view, "progwidget", r, 1), changed ? QString::number(r + 1) : "0");
            QCOMPARE(cell(view, "progwidget", r, 2), changed ? "have" : "no");
            QCOMPARE(cell(view, "progwidget", r, 3).trimmed(), changed ? "STORED" : "");
        }
        // A saved-program refresh never touches the preset table, even for index 30.
        for (int r = 0; r < 10; ++r)
            QCOMPARE(cell(view, "effectwidget", r, 1), QStringLiteral("0"));
    }

    // Showing reads the store: every byte of it stays as it was, for an
    // online and an offline device, and no frame goes out.
    void refreshChangesNothingAndSendsNothing_data()
    {
        QTest::addColumn<bool>("online");
        QTest::newRow("online") << true;
        QTest::newRow("offline") << false;
    }
    void refreshChangesNothingAndSendsNothing()
    {
        QFETCH(bool, online);
        Fixture f;
        DeviceData *d = f.select(kModelMavrel, 9);
        d->online = online;
        d->lockstate = 1;
        d->restartcount = 77;
        d->curprogram = 12;
        d->programlistvalid = 1;
        d->datasource = QStringLiteral("Online Data");
        d->gains[4].gain = 123;
        // Non-default values across the store, so a refresh that reset or rewrote any of them
        // would change the snapshot.
        d->linkmask[5] = 0x03;
        d->loadname = 1;
        for (int p = 1; p <= 40; ++p)
            setentry(*d, p, p, p % 2, QByteArray("N\x02", 2) + QByteArray::number(p));
        d->setprogramname(QStringLiteral("RUNNING\tNOW"));
        const QByteArray before = storebytes(*d);
        FormSetView view;
        view.show();
        view.refreshdata();
        refreshprogram(view);
        // Each of the 30 user rows is refreshed once to cover every index the slot accepts.
        for (int i = 0; i < 30; ++i)
            refreshsaveedprogram(view, i);
        view.refreshdata();
        // The short wait lets queued events run, so anything a refresh posts for later is included
        // before comparing.
        QTest::qWait(20);
        QCOMPARE(storebytes(*d), before);
        QCOMPARE(f.frames.size(), 0);
    }

    void closingHidesTheSubWindow_data()
    {
        QTest::addColumn<bool>("maximise");
        QTest::newRow("maximise") << true;
        QTest::newRow("keep") << false;
    }
    void closingHidesTheSubWindow()
    {
        QFETCH(bool, maximise);
        Fixture f;
        QMdiArea area;
        // The area owns this placeholder main view through its sub-window.
        auto *mainview = area.addSubWindow(new QWidget);
        QPointer<FormSetView> view = new FormSetView(&area);
        QMdiSubWindow *sub = area.addSubWindow(view);
        f.state.subwindows[ViewMain] = mainview;
        f.state.subwindows[ViewSet] = sub;
        f.state.maximise = maximise;
        area.show();
        mainview->showNormal();
        sub->show();
        // close() returns false because the view turns down its own close; the QPointer still
        // being set shows it was not deleted.
        QVERIFY(!view->close());
        QVERIFY(view);
        QVERIFY(sub->isHidden());
        // The main view is maximised after the close only when the state's maximise flag is set.
        QCOMPARE(mainview->isMaximized(), maximise);
    }

    // The view's helper leaves the enabled state alone around a busy
    // operation: the status fields stay disabled as the form made them, the
    // buttons stay usable (the operations refuse by themselves).
    void busyOperationsLeaveTheWidgetsAsTheyAre()
    {
        Fixture f;
        f.select(kModelMavrel, 1);
        FormSetView view;
        view.show();
        view.refreshdata();
        // Collects the object names of enabled line edits and push buttons, sorted so the lists
        // compare regardless of child order.
        const auto enabled = [&view] {
            QStringList out;
            const auto widgets = view.findChildren<QWidget *>();
            for (const QWidget *w : widgets) {
                if (w->isEnabled() &&
                    (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPushButton *>(w)))
                    out << w->objectName();
            }
            out.sort();
            return out;
        };
        const QStringList before = enabled();
        QVERIFY(!before.contains(QStringLiteral("Editsettype")));
        QVERIFY(before.contains(QStringLiteral("btnconnect")));
        {
            // The busy scope lasts to the end of the block; the widgets are compared while it
            // stands and again after it ends.
            const BusyScope busy;
            // Events are processed so any queued reaction to the busy change would have run before
            // the comparison.
            QCoreApplication::processEvents();
            QCOMPARE(enabled(), before);
        }
        QCoreApplication::processEvents();
        QCOMPARE(enabled(), before);
    }

    void printableName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain, blanks kept") << "  HALL 2  "
                                            << "  HALL 2  ";
        QTest::newRow("C0 controls") << QString::fromLatin1("\x01X\x1fY\r\n") << "?X?Y??";
        QTest::newRow("DEL and C1") << QString::fromLatin1("\x7f\x80\x9f") << "???";
        QTest::newRow("Latin-1 letters")
            << QString::fromLatin1("CAF\xc9 \xfc") << QString::fromLatin1("CAF\xc9 \xfc");
        QTest::newRow("empty") << ""
                               << "";
    }
    void printableName()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // Control characters (C0, DEL, C1) each become '?', while blanks and Latin-1 letters pass
        // through unchanged and an empty name stays empty.
        QCOMPARE(printablename(name), shown);
    }

    // The connect button acts by its caption: before the first refresh it
    // does nothing; "   Connect" sends only the connect command;
    // "Disconnect" marks the program list invalid and sends the disconnect.
    void connectButtonFollowsItsCaption()
    {
        Fixture f;
        DeviceData *d = f.select(kModelMavrel, 1);
        FormSetView view;
        QPushButton *button = child<QPushButton>(view, "btnconnect");
        // Before the first refresh the button has its "No Device" caption, and a press sends
        // nothing.
        button->click();
        QCOMPARE(f.frames.size(), 0);

        view.refreshdata();
        button->click();
        // A single connect frame goes out and nothing else; with no reply the device stays
        // offline.
        QCOMPARE(mavreltest::hex(f.frames),
                 QStringList{mavreltest::hex(QByteArray::fromHex("112233180102000344556"
                                                                 "6"))});
        QVERIFY(!d->online);

        f.frames.clear();
        d->online = true;
        d->programlistvalid = 1;
        view.refreshdata();
        button->click();
        // The disconnect press clears the list-valid flag as well as sending its frame.
        QCOMPARE(d->programlistvalid, 0);
        QCOMPARE(mavreltest::hex(f.frames),
                 QStringList{mavreltest::hex(QByteArray::fromHex("112233180103000444556"
                                                                 "6"))});
    }

    // Connect and Disconnect run as operations on the device shown when
    // pressed: the busy state stands while they wait (a second press does
    // nothing), the wait is bounded, and a disconnect that is not answered
    // counts all the same, told as a disconnect reply is.
    void connectAndDisconnectWaitAsOperations()
    {
        Fixture f;
        // The router reads replies from the fixture's control and reports connection changes,
        // which the spy counts.
        ReplyRouter router(f.ctrl);
        QSignalSpy connection(&router, &ReplyRouter::connectionchanged);
        DeviceData *d = f.select(kModelMavrel, 1);
        FormSetView view;
        view.refreshdata();
        QPushButton *button = child<QPushButton>(view, "btnconnect");
        int busyduringwait = 0;
        // The zero-time timer fires inside the wait that the press starts, records whether the
        // state is busy then, and presses again; a second frame would show that press was acted
        // on.
        const auto pressagain = [&] {
            QTimer::singleShot(0, &view, [&] {
                busyduringwait += f.state.busy ? 1 : 0;
                button->click();
            });
        };

        // Silent: no status comes; the device stays offline.
        pressagain();
        button->click();
        // One count shows the timer ran while the first press was still waiting, and the single
        // frame below shows the second press sent nothing.
        QCOMPARE(busyduringwait, 1);
        QVERIFY(!f.state.busy);
        QCOMPARE(mavreltest::hex(f.frames), QStringList{"11 22 33 18 01 02 00 03 44 55 66"});
        QVERIFY(!d->online);
        QCOMPARE(connection.count(), 0);

        // The status comes during the wait: online, and the wait ends.
        f.frames.clear();
        // The reply is fed in from the event loop of the wait, as if it arrived during it.
        QTimer::singleShot(0, &view, [&f] {
            // 44 55 66 18 01 02 07, status 00 01 00 00 00 04 00, sum 0f.
            f.ctrl.dataReceived(
                QByteArray::fromHex("445566 18 01 02 07 00 01 00 00 00 04 00 0f 112233"));
        });
        button->click();
        QVERIFY(d->online);
        // Lock state 1 and current program 4 come from the status bytes of the injected reply.
        QCOMPARE(int(d->lockstate), 1);
        QCOMPARE(int(d->curprogram), 4);
        QCOMPARE(connection.count(), 1);

        // Disconnect without a reply: offline all the same.
        f.frames.clear();
        d->programlistvalid = 1;
        view.refreshdata();
        QCOMPARE(button->text(), QStringLiteral("Disconnect"));
        pressagain();
        button->click();
        QCOMPARE(busyduringwait, 2);
        QVERIFY(!f.state.busy);
        QCOMPARE(mavreltest::hex(f.frames), QStringList{"11 22 33 18 01 03 00 04 44 55 66"});
        QVERIFY(!d->online);
        QCOMPARE(d->programlistvalid, 0);
        // The unanswered disconnect still emits connectionchanged, with the device and false as
        // its arguments, giving the second count.
        QCOMPARE(connection.count(), 2);
        QCOMPARE(connection.last().at(0).value<DeviceData *>(), d);
        QCOMPARE(connection.last().at(1).toBool(), false);
    }

    // Offline, both list refreshes show the box and send nothing, whatever
    // the list-valid flag says; online with a valid list, the one that the
    // tool bar and main window reach does nothing at all.
    void refreshOfflineOrValid_data()
    {
        // boxes is the number of message boxes expected; offline rows expect one whatever valid
        // holds, and the online valid row expects none.
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("valid");
        QTest::addColumn<bool>("refbutton");
        QTest::addColumn<int>("boxes");
        QTest::newRow("offline, Refresh") << false << 0 << true << 1;
        QTest::newRow("offline, valid, Refresh") << false << 1 << true << 1;
        QTest::newRow("offline, tool bar") << false << 0 << false << 1;
        QTest::newRow("offline, valid, tool bar") << false << 1 << false << 1;
        QTest::newRow("online, valid, tool bar") << true << 1 << false << 0;
    }

    void refreshOfflineOrValid()
    {
        QFETCH(bool, online);
        QFETCH(int, valid);
        QFETCH(bool, refbutton);
        QFETCH(int, boxes);
        Fixture f;
        ScriptedDialogs dialogs;
        DeviceData *d = f.select(kModelMavrel, 1);
        d->online = online;
        d->programlistvalid = valid;
        FormSetView view;
        view.refreshdata();
        // Either clicks the Refresh button or calls the slot that the tool bar and main window
        // reach directly.
        if (refbutton)
            child<QPushButton>(view, "btn_ref")->click();
        else
            view.on_btn_ref1_clicked();
        QCOMPARE(f.frames.size(), 0);
        QCOMPARE(dialogs.boxes().size(), boxes);
        if (boxes) {
            const ScriptedDialogs::Record box = dialogs.boxes().constFirst();
            QVERIFY(box.kind == ScriptedDialogs::Kind::Critical);
            QCOMPARE(box.title, QStringLiteral("Refresh Program Failed"));
            QCOMPARE(box.text, QStringLiteral("Can't Refresh Program List\nPlease Connect First"));
        }
        // No progress window is opened and the list-valid flag keeps the value it had before.
        QVERIFY(dialogs.progresses.isEmpty());
        QCOMPARE(d->programlistvalid, valid);
    }
};

MAVREL_TEST_MAIN(TestFormSetView)
#include "tst_formsetview.moc"
