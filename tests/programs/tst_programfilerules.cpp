// Program files and the logo at the device view, where nothing needs an
// answer from a processor: file filters by model, the proposed file name,
// files of the wrong size or that are no file at all, the preset target, and
// loading a logo picture (preview, bitmap, send button) or failing to.
// Frames reach only the fixture's tap; none of these cases may send one.
#include "appfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"

#include "device/appstate.h"
#include "device/devicedata.h"
#include "device/programfile.h"
#include "programs/formsetview.h"
#include "programs/logobitmap.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

using Kind = ScriptedDialogs::Kind;
using mavreltest::writefile;

namespace
{
void setentry(DeviceData &d, int program, int exists, const QByteArray &name)
{
    // Program numbers start at 1, so program 1 uses entry 0 of the name table. The number must be
    // at least 1 and within the table.
    ProgramNameEntry &e = d.nametable[size_t(program - 1)];
    e.number = std::uint8_t(program);
    e.exists = std::uint8_t(exists);
    // The name is blanked first so that the bytes after a short name are spaces. "AB" becomes AB
    // followed by blanks, which is the padded form that proposedname trims. Names longer than 20
    // bytes are cut at 20.
    e.name.fill(' ');
    std::memcpy(e.name.data(), name.constData(), size_t(qMin(name.size(), qsizetype(20))));
}
} // namespace

// Drives the file and logo buttons of a FormSetView through ScriptedDialogs. Each case checks the
// boxes and file dialogs that were recorded and that the fixture's frame list stays empty.
class TestProgramFileRules : public QObject
{
    Q_OBJECT
private:
    // Built anew in init and dropped in cleanup, so every test function starts from a fresh
    // fixture, view, dialog script and temporary folder.
    std::unique_ptr<mavreltest::AppFixture> fx;
    std::unique_ptr<mavreltest::ViewHost> host;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> dir;
    // Handed to host in init. cleanup resets host first and then clears this pointer.
    FormSetView *view = nullptr;
    // Points into fx and is set by fx->select. cleanup does not clear it, and the next init or a
    // test's own select replaces it.
    DeviceData *device = nullptr;

    template <typename T> T *child(const char *name) const
    {
        return mavreltest::requirechild<T>(view, name);
    }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    // Joins a name onto the temporary folder. The file is not created here; the missing-file and
    // missing-folder cases rely on that.
    QString path(const char *name) const { return dir->filePath(QString::fromLatin1(name)); }
    // Selects program 1..40 the way the user does: its tab, then its row.
    void selectprogram(int program)
    {
        // Programs 1..30 are rows 0..29 of progwidget on tab 0, and 31..40 are rows 0..9 of
        // effectwidget on tab 1. For example, 33 selects tab 1, row 2.
        const bool user = program <= 30;
        child<QTabWidget>("tabWidget")->setCurrentIndex(user ? 0 : 1);
        child<QTableWidget>(user ? "progwidget" : "effectwidget")
            ->setCurrentCell(user ? program - 1 : program - 31, 0);
    }
    // Fails unless exactly one box was recorded and its kind, title and text match and its parent
    // is the view.
    void onlydialog(Kind kind, const QString &title, const QString &text)
    {
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(int(boxes.at(0).kind), int(kind));
        QCOMPARE(boxes.at(0).title, title);
        QCOMPARE(boxes.at(0).text, text);
        QCOMPARE(boxes.at(0).parent, view);
    }

private slots:
    void initTestCase() { mavreltest::failOnWarnings(); }

    // The fixture comes first, because the device it selects (model 24, number 1) must exist and
    // be online before the view is built and refreshdata reads it. Dialogs are scripted only after
    // the view exists, and the test stops if no temporary folder can be made.
    void init()
    {
        mavreltest::failOnWarnings();
        fx = std::make_unique<mavreltest::AppFixture>();
        device = fx->select(24, 1);
        device->online = true;
        host = std::make_unique<mavreltest::ViewHost>();
        view = new FormSetView;
        host->add(view, ViewSet);
        view->refreshdata();
        dialogs = std::make_unique<ScriptedDialogs>();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }

    // Resets in an order close to the reverse of init. Dialogs and the host holding the view go
    // before the fixture they read from, and the folder goes last.
    void cleanup()
    {
        dialogs.reset();
        host.reset();
        view = nullptr;
        fx.reset();
        dir.reset();
    }

    // One row per model byte gives the expected single-program and all-programs filters. Model 21
    // expects empty strings for both.
    void filters_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("all");
        QTest::newRow("MAVREL") << 24 << "Program File (*.KPA)"
                                << "Program File (*.KAA)";
        QTest::newRow("TOSKEN") << 22 << "Program File (*.KPB)"
                                << "Program File (*.KAB)";
        QTest::newRow("BRIMOL") << 20 << "Program File (*.KPC)"
                                << "Program File (*.KAC)";
        QTest::newRow("other") << 21 << QString() << QString();
    }

    // The four file dialogs of the view ask with the filter of the model;
    // cancelled, they send and show nothing.
    void filters()
    {
        QFETCH(int, model);
        QFETCH(QString, single);
        QFETCH(QString, all);
        QCOMPARE(programfile::filter(std::uint8_t(model)), single);
        QCOMPARE(programfile::allfilter(std::uint8_t(model)), all);

        // Selecting again replaces the device from init with one of the row's model. That device
        // must be set online again, and it needs its own name entry so the first save proposes
        // "AB".
        device = fx->select(std::uint8_t(model), 1);
        device->online = true;
        setentry(*device, 2, 1, "AB");
        selectprogram(2);
        // The clicks run in this order: save one program, load one, save all, load all. Since no
        // answer is queued, each dialog comes back with nothing.
        for (const char *button :
             {"btnloadcurdata_3", "btnloadFromPc", "btnloadcurdata_4", "btnloadcurdata_5"})
            click(button);
        const auto save = dialogs->of(Kind::SaveFile);
        const auto open = dialogs->of(Kind::OpenFile);
        QCOMPARE(save.size(), 2);
        QCOMPARE(open.size(), 2);
        QCOMPARE(save.at(0).title, QStringLiteral("Save Program Collection File"));
        // The save dialog's dir field carries the proposed file name taken from the selected
        // program's entry.
        QCOMPARE(save.at(0).dir, QStringLiteral("AB"));
        QCOMPARE(save.at(0).text, single);
        QCOMPARE(save.at(1).title, QStringLiteral("Save Program Collection File"));
        // The all-programs save proposes no name.
        QCOMPARE(save.at(1).dir, QString());
        QCOMPARE(save.at(1).text, all);
        for (const auto &o : open) {
            QCOMPARE(o.title, QString());
            QCOMPARE(o.dir, QString());
            QCOMPARE(o.parent, view);
        }
        QCOMPARE(open.at(0).text, single);
        QCOMPARE(open.at(1).text, all);
        QVERIFY(dialogs->boxes().isEmpty());
        QVERIFY(fx->frames.isEmpty());
        QVERIFY(!fx->state.busy);
    }

    // Blanks at both ends are trimmed, and '/', '\' and control characters are dropped while dots
    // are kept. So "../../etc/x\y" becomes "....etcxy". A result made only of dots is empty: "/.."
    // loses its '/' and leaves "..". Letters outside ASCII, such as é, are kept.
    void proposedname_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("blanks around") << "  HALL 2     "
                                       << "HALL 2";
        QTest::newRow("two letters, 18 blanks") << "AB                  "
                                                << "AB";
        QTest::newRow("separators") << "../../etc/x\\y"
                                    << "....etcxy";
        QTest::newRow("control characters") << QStringLiteral("A\tB\nC\x01\x7f"
                                                              "D")
                                            << "ABCD";
        QTest::newRow("dots only") << " .. " << QString();
        QTest::newRow("one dot") << "." << QString();
        QTest::newRow("separator then dots") << "/.." << QString();
        QTest::newRow("empty") << "                    " << QString();
        QTest::newRow("Latin-1 letters")
            << QStringLiteral("Caf\u00e9") << QStringLiteral("Caf\u00e9");
    }

    void proposedname()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        QCOMPARE(programfile::proposedname(name), proposed);
    }

    // The name table's bytes reach the save dialog as a harmless file name.
    void savePropsesSafeName()
    {
        // The length 9 also copies the literal's closing zero byte. Together with the escape byte,
        // '/' and '\', it is dropped, which leaves "ab..c".
        setentry(*device, 5, 1, QByteArray("a/b\x1b..\\c", 9));
        selectprogram(5);
        click("btnloadcurdata_3");
        const auto save = dialogs->of(Kind::SaveFile);
        QCOMPARE(save.size(), 1);
        QCOMPARE(save.at(0).dir, QStringLiteral("ab..c"));
    }

    void saveOfMissingProgram()
    {
        // An entry with exists 0 is refused with a critical box before any save dialog opens.
        setentry(*device, 7, 0, "GONE");
        selectprogram(7);
        click("btnloadcurdata_3");
        onlydialog(Kind::Critical, QStringLiteral("Can't Load Program"),
                   QStringLiteral("This Program Is Not Exist"));
        QVERIFY(dialogs->of(Kind::SaveFile).isEmpty());
        QVERIFY(fx->frames.isEmpty());
    }

    // Accepted sizes are 1664 bytes for one program and 49920 (30 × 1664) for all. Each button is
    // tried one byte below and above its size, and with the other button's size. The single button
    // is also tried with an empty file.
    void wrongSizes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        const QString single = QStringLiteral("Download Program Failed ");
        const QString all = QStringLiteral("Load File Error ");
        const QString retry = QStringLiteral("Please Try Again");
        const QString integrity =
            QStringLiteral("This File is not integrity \nPlease Select Again");
        QTest::newRow("single 1663") << "btnloadFromPc" << 1663 << single << retry;
        QTest::newRow("single 1665") << "btnloadFromPc" << 1665 << single << retry;
        QTest::newRow("single empty") << "btnloadFromPc" << 0 << single << retry;
        QTest::newRow("single of all size") << "btnloadFromPc" << 49920 << single << retry;
        QTest::newRow("all 49919") << "btnloadcurdata_5" << 49919 << all << integrity;
        QTest::newRow("all 49921") << "btnloadcurdata_5" << 49921 << all << integrity;
        QTest::newRow("all of single size") << "btnloadcurdata_5" << 1664 << all << integrity;
    }

    // A file of another size is refused: nothing sent, nothing stored.
    void wrongSizes()
    {
        QFETCH(QString, button);
        QFETCH(int, size);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Both buttons get the same .KPA name filled with 0x5a bytes, so only the size can be the
        // cause of the refusal.
        const QString file = path("bad.KPA");
        QVERIFY(writefile(file, QByteArray(size, '\x5a')));
        selectprogram(3);
        // A copy taken before the click, so the comparison afterwards shows that nothing was
        // stored.
        const auto programs = device->programs;
        // The queued path is what the next open dialog returns.
        dialogs->openAnswers.enqueue(file);
        click(button.toLatin1().constData());
        onlydialog(Kind::Critical, title, text);
        QVERIFY(device->programs == programs);
        QVERIFY(fx->frames.isEmpty());
        QVERIFY(dialogs->progresses.isEmpty());
        QVERIFY(!fx->state.busy);
    }

    void notAFile_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("folder");
        QTest::newRow("single, missing") << "btnloadFromPc" << false;
        QTest::newRow("single, folder") << "btnloadFromPc" << true;
        QTest::newRow("all, missing") << "btnloadcurdata_5" << false;
        QTest::newRow("all, folder") << "btnloadcurdata_5" << true;
        QTest::newRow("logo, missing") << "pushButton_51" << false;
        QTest::newRow("logo, folder") << "pushButton_51" << true;
    }

    // A missing path or a folder gets the read-error box with the reason.
    void notAFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, folder);
        // The folder case uses the temporary folder itself, which exists but is not a regular
        // file. The missing case names a file that is never written.
        const QString name = folder ? dir->path() : path("missing.KPA");
        selectprogram(3);
        const auto programs = device->programs;
        // Copied because the logo button is among the rows: a failed logo read must leave the
        // bitmap as it was.
        const auto logo = fx->state.logobitmap;
        dialogs->openAnswers.enqueue(name);
        click(button.toLatin1().constData());
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).kind, Kind::Warn);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Read File"));
        const QString reason = folder ? QStringLiteral("Not a regular file")
                                      : QStringLiteral("No such file or directory");
        QCOMPARE(boxes.at(0).text, QStringLiteral("Cannot read file %1: %2.").arg(name, reason));
        QVERIFY(device->programs == programs);
        QVERIFY(fx->state.logobitmap == logo);
        // No logo was loaded, so the send button stays hidden.
        QVERIFY(child<QPushButton>("pushButton_61")->isHidden());
        QVERIFY(fx->frames.isEmpty());
    }

    // A preset is refused before a file is even asked for.
    void loadIntoPreset()
    {
        // Program 33 is row 2 of the effect tab, which the view treats as a preset.
        selectprogram(33);
        const auto programs = device->programs;
        click("btnloadFromPc");
        onlydialog(Kind::Critical, QStringLiteral("Preset Program Cannot Reset "),
                   QStringLiteral("Preset Program Cannot Reset \nPlease Select Again"));
        QVERIFY(dialogs->of(Kind::OpenFile).isEmpty());
        QVERIFY(device->programs == programs);
        QVERIFY(fx->frames.isEmpty());
    }

    // A save whose folder cannot take a file says so before it reads.
    void saveIntoMissingFolder()
    {
        setentry(*device, 1, 1, "ONE");
        selectprogram(1);
        // The subfolder "nowhere" is never created, so the chosen path cannot be written.
        const QString file = path("nowhere/one.KPA");
        dialogs->saveAnswers.enqueue(file);
        click("btnloadcurdata_3");
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).kind, Kind::Warn);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Write File"));
        // Only the prefix is compared; the reason that follows comes from the file layer.
        QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("Cannot write file %1: ").arg(file)),
                 qPrintable(boxes.at(0).text));
        QVERIFY(fx->frames.isEmpty());
        // The refused save leaves no file behind.
        QVERIFY(!QFileInfo::exists(file));
    }

    // The logo: a picture becomes the bitmap, shown as it is, and the send
    // button appears; nothing is sent yet.
    void loadLogo()
    {
        // The picture is 140 wide, so columns 132..139 are ignored, and 20 high, so rows 20..31
        // count as dark.
        QImage picture(140, 20, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.setPixel(3, 9, qRgb(0, 0, 0));
        const QString file = path("logo.png");
        QVERIFY(picture.save(file, "PNG"));
        dialogs->openAnswers.enqueue(file);
        click("pushButton_51");
        QVERIFY(dialogs->boxes().isEmpty());
        const auto open = dialogs->of(Kind::OpenFile);
        QCOMPARE(open.size(), 1);
        QCOMPARE(open.at(0).text, QStringLiteral("single program File (*.bmp *.jpg *.png *.JPEG)"));
        QCOMPARE(open.at(0).title, QString());
        QCOMPARE(open.at(0).dir, QString());

        // Rows 0..19 white but row 9 of column 3; rows 20..31 outside.
        QByteArray expected = QByteArray(132, '\0') + QByteArray(132, '\0') +
                              QByteArray(132, '\xf0') + QByteArray(132, '\xff');
        // Row 9 of column 3 is page 1, bit 1: byte 132 + 3 = 135 holds 0x02.
        expected[132 + 3] = '\x02';
        // The state's bitmap is read back as its 528 raw bytes.
        const QByteArray got(reinterpret_cast<const char *>(fx->state.logobitmap.data()), 528);
        QCOMPARE(mavreltest::hex(got), mavreltest::hex(expected));
        // The preview shows the 132 x 32 pixels that are sent: drawn, each
        // of its pixels is dark where the bitmap's bit is set.
        QLabel *preview = child<QLabel>("label_12");
        QCOMPARE(preview->pixmap().size(), QSize(132, 32));
        // The pixmap keeps the picture's own colour at 3, 9.
        QCOMPARE(preview->pixmap().toImage().pixel(3, 9), qRgb(0, 0, 0));
        // grab renders the label as it is drawn on screen, so the loop checks what is shown and
        // not only the stored pixmap.
        const QImage shown = preview->grab().toImage();
        QCOMPARE(shown.size(), QSize(132, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 132; ++x) {
                // The bit for x, y is bit y % 8 of byte 132 * (y / 8) + x. For x 3, y 9 that is
                // byte 135, bit 1.
                const bool set = (quint8(expected[132 * (y / 8) + x]) >> (y % 8)) & 1;
                // A grey value below 128 counts as dark on screen. It must be dark exactly where
                // the bit is set.
                QCOMPARE(qGray(shown.pixel(x, y)) < 128, set);
            }
        QVERIFY(!child<QPushButton>("pushButton_61")->isHidden());
        QVERIFY(fx->frames.isEmpty());

        // A file that does not decode leaves bitmap, preview and button.
        const QString bad = path("text.png");
        // The name ends in .png but holds text, so the image reader fails.
        QVERIFY(writefile(bad, "not a picture"));
        // The earlier records are cleared so that the box count below covers only this second
        // load.
        dialogs->clear();
        dialogs->openAnswers.enqueue(bad);
        click("pushButton_51");
        const auto boxes = dialogs->boxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).kind, Kind::Warn);
        QCOMPARE(boxes.at(0).title, QStringLiteral("Read File"));
        QVERIFY2(boxes.at(0).text.startsWith(QStringLiteral("Cannot read file %1: ").arg(bad)),
                 qPrintable(boxes.at(0).text));
        // Longer than the prefix plus "." means a non-empty reason follows the path.
        QVERIFY2(boxes.at(0).text.size() > QStringLiteral("Cannot read file %1: .").arg(bad).size(),
                 "the reader's reason is given");
        // The failed read leaves the bitmap from the first load in place.
        const QByteArray after(reinterpret_cast<const char *>(fx->state.logobitmap.data()), 528);
        QCOMPARE(mavreltest::hex(after), mavreltest::hex(expected));
        QCOMPARE(preview->pixmap().size(), QSize(132, 32));
        QVERIFY(!child<QPushButton>("pushButton_61")->isHidden());
    }

    // The load offline row expects "Can't Load Log" and both send rows expect "Can't Mody Log".
    // The row with online true and lock 1 expects "Please Unlock First", and the offline rows
    // expect "Please Connect First".
    void logoRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("online");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("load offline") << "pushButton_51" << false << 0 << "Can't Load Log"
                                      << "Please Connect First";
        QTest::newRow("send offline") << "pushButton_61" << false << 0 << "Can't Mody Log"
                                      << "Please Connect First";
        QTest::newRow("send locked") << "pushButton_61" << true << 1 << "Can't Mody Log"
                                     << "Please Unlock First";
    }

    void logoRefused()
    {
        QFETCH(QString, button);
        QFETCH(bool, online);
        QFETCH(int, lock);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // Set before the click because the buttons read these fields when pressed.
        device->online = online;
        device->lockstate = std::uint8_t(lock);
        click(button.toLatin1().constData());
        onlydialog(Kind::Critical, title, text);
        // Each refusal comes before a file dialog is opened.
        QVERIFY(dialogs->of(Kind::OpenFile).isEmpty());
        QVERIFY(fx->frames.isEmpty());
    }

    // While another operation holds the busy state, the file and logo
    // buttons do nothing.
    void busyRefuses()
    {
        // Program 1 exists, so a refused save cannot be put down to a missing program.
        setentry(*device, 1, 1, "ONE");
        selectprogram(1);
        // The busy state is held by this object until the function returns.
        const BusyScope other;
        for (const char *button : {"btnloadcurdata_3", "btnloadFromPc", "btnloadcurdata_4",
                                   "btnloadcurdata_5", "pushButton_51", "pushButton_61"})
            click(button);
        // Not even a box or dialog is recorded. The buttons return before asking anything.
        QVERIFY(dialogs->records.isEmpty());
        QVERIFY(fx->frames.isEmpty());
    }
};

MAVREL_TEST_MAIN(TestProgramFileRules)
#include "tst_programfilerules.moc"
