// The dialog seam: the filter suffix rule and the scripted implementation
// that the other tests answer dialogs through.
#include "testmain.h"

#include "realprogress.h"
#include "scripteddialogs.h"

#include "programs/dialogstr.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QTimer>

// Checks the dialog seam from both sides: the filter suffix helper, the scripted implementation
// that stands in while it lives, how the Qt progress window's visibility follows the values it
// gets, and how the program's own dialogs run through the scripted seam and through the Qt one.
class TestUserDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // A suffix comes back only when the filter names exactly one extension in parentheses. A list
    // of several, a bare "*" or an empty filter all give an empty string.
    void suffix_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("KPA") << "Program File (*.KPA)"
                             << "KPA";
        QTest::newRow("KAC") << "Program File (*.KAC)"
                             << "KAC";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("several") << "single program File (*.bmp;*.jpg;*.png;*.JPEG)"
                                 << "";
        QTest::newRow("any") << "All (*)"
                             << "";
    }

    void suffix()
    {
        QFETCH(QString, filter);
        QFETCH(QString, suffix);
        QCOMPARE(filtersuffix(filter), suffix);
    }

    // Constructing ScriptedDialogs makes userdialogs() return it. Leaving the inner block destroys
    // it, and after that the earlier implementation is back, which the last check expects to be a
    // QtUserDialogs.
    void scriptedIsInstalledForItsLifetime()
    {
        UserDialogs *before = &userdialogs();
        {
            ScriptedDialogs scripted;
            QCOMPARE(&userdialogs(), static_cast<UserDialogs *>(&scripted));
            // Answers are queued before the calls that take them: chooseSaveFile below consumes
            // the save answer, and the first ask consumes the single true.
            scripted.saveAnswers.enqueue(QStringLiteral("/tmp/a.KPA"));
            scripted.askAnswers.enqueue(true);
            userdialogs().warn(nullptr, QStringLiteral("Save File"),
                               QStringLiteral("please select type first"));
            QCOMPARE(userdialogs().chooseSaveFile(nullptr, QStringLiteral("cap"), QString(),
                                                  QStringLiteral("Program File (*.KPA)")),
                     QStringLiteral("/tmp/a.KPA"));
            QVERIFY(userdialogs()
                        .chooseOpenFile(nullptr, QString(), QString(), QString())
                        .isEmpty()); // nothing queued: cancelled
            QVERIFY(userdialogs().ask(nullptr, QStringLiteral("t"), QStringLiteral("x")));
            // The first ask took the one queued answer, so this second ask finds the queue empty
            // and gets false.
            QVERIFY(!userdialogs().ask(nullptr, QStringLiteral("t"), QStringLiteral("x")));
            {
                // The progress handle lives in its own block so that it is destroyed before the
                // checks below read its recorded values and its destroyed flag.
                ProgressOptions o;
                o.title = QStringLiteral("Write data...");
                auto p = userdialogs().progress(nullptr, o);
                p->setValue(5);
                p->setValue(100);
            }
            // Each recorded box keeps its title and text, and the warning, made first, is at index
            // 0. The save-file record keeps the filter in its text field.
            QCOMPARE(scripted.boxes().size(), 3);
            QCOMPARE(scripted.boxes().at(0).title, QStringLiteral("Save File"));
            QCOMPARE(scripted.boxes().at(0).text, QStringLiteral("please select type first"));
            QCOMPARE(scripted.of(ScriptedDialogs::Kind::SaveFile).at(0).text,
                     QStringLiteral("Program File (*.KPA)"));
            QCOMPARE(scripted.progresses.size(), 1);
            QCOMPARE(scripted.progresses.at(0).values, QList<int>({5, 100}));
            QVERIFY(scripted.progresses.at(0).destroyed);
        }
        QCOMPARE(&userdialogs(), before);
        QVERIFY(dynamic_cast<QtUserDialogs *>(&userdialogs()));
    }

    // The Qt progress window is on screen from the moment it is made until
    // its value reaches the maximum, whatever the values in between and
    // however little time passes; a value after that does not bring it back.
    void qtProgressShowsUntilItsMaximum_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QList<int>>("values");
        QTest::newRow("from the minimum") << 0 << QList<int>{5, 50, 51, 99, 100};
        QTest::newRow("above the minimum") << 1 << QList<int>{3, 6, 75, 90, 100};
        QTest::newRow("jumps to the end") << 0 << QList<int>{80, 100};
        QTest::newRow("no step") << 1 << QList<int>{100};
    }

    // Each setValue is recorded with whether the window was visible afterwards. Every value except
    // the last one, which reaches the maximum of 100, must leave the window shown, and the extra
    // 40 must not show it again. For "jumps to the end", the values 80 and 100 and then 40 give
    // true, false, false.
    void qtProgressShowsUntilItsMaximum()
    {
        QFETCH(int, first);
        QFETCH(QList<int>, values);
        RealProgressDialogs real;
        ProgressOptions o;
        o.title = QStringLiteral("Write data...");
        o.label = QStringLiteral("3 ::Write data...");
        o.value = first;
        o.cancelButton = false;
        o.flags = Qt::ToolTip;
        {
            auto progress = userdialogs().progress(nullptr, o);
            for (int value : values)
                progress->setValue(value);
            progress->setValue(40); // after the end
            // The window is looked up among the top-level widgets by its title, so that the label
            // and the tool-tip flag from the options can be checked on it.
            QProgressDialog *window = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->windowTitle() == o.title)
                    window = p;
            QVERIFY(window);
            QCOMPARE(window->labelText(), o.label);
            QCOMPARE(window->windowFlags() & Qt::WindowType_Mask, Qt::ToolTip);
        }
        QCOMPARE(real.seen.size(), 1);
        const RealProgressDialogs::Seen &seen = real.seen.at(0);
        QVERIFY(seen.shownatopen);
        // Expected visibility is true for each value, with the last one (100) turned to false,
        // then one more false for the 40 sent after the end.
        QList<bool> expected(values.size(), true);
        expected.last() = false;
        expected.append(false);
        QCOMPARE(seen.shown, expected);
        QVERIFY(seen.destroyed);
        QVERIFY(!mavreltest::shownprogress());
    }

    // The program's own dialogs: the scripted seam drives the real dialog
    // (its own buttons run), the Qt one runs it modally.
    void nameDialogThroughTheSeam_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::newRow("OK") << "HALL" << true << "HALL";
        QTest::newRow("Cancel") << QString() << false << "";
    }

    // A row with an answer expects an accepted dialog with that name. An empty answer expects a
    // cancelled dialog with an empty name. Each run is recorded with its parent, title and text.
    void nameDialogThroughTheSeam()
    {
        QFETCH(QString, answer);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        ScriptedDialogs scripted;
        QWidget parent;
        scripted.answerName(answer);
        DialogStr dialog(&parent);
        userdialogs().rundialog(dialog);
        QCOMPARE(dialog.isaccepted(), accepted);
        QCOMPARE(dialog.name(), name);
        const auto runs = scripted.of(ScriptedDialogs::Kind::Dialog);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.at(0).parent, &parent);
        QCOMPARE(runs.at(0).title, QStringLiteral("Dialog"));
        QCOMPARE(runs.at(0).text, QStringLiteral("DialogStr"));

        // Nothing queued: the dialog is left as closed by its frame.
        DialogStr unanswered;
        userdialogs().rundialog(unanswered);
        QVERIFY(!unanswered.isaccepted());
        QVERIFY(unanswered.name().isEmpty());
    }

    // The zero-delay timer fires only once rundialog's event loop is running, so it sees whether
    // the dialog is then the active modal widget. Accepting the dialog ends the run, and the
    // Accepted result is checked after rundialog returns.
    void qtSeamRunsTheDialogModally()
    {
        QtUserDialogs qt;
        QDialog dialog;
        bool wasmodal = false;
        QTimer::singleShot(0, &dialog, [&] {
            wasmodal = QApplication::activeModalWidget() == &dialog;
            dialog.accept();
        });
        qt.rundialog(dialog);
        QVERIFY(wasmodal);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

MAVREL_TEST_MAIN(TestUserDialogs)
#include "tst_userdialogs.moc"
