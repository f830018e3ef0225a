// The dialog seam: the filter suffix rule and the scripted implementation
// that the other tests answer dialogs through.
#include "testmain.h"

#include "scripteddialogs.h"

class TestUserDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init() { mavreltest::failOnWarnings(); }

    // Only a filter whose pattern is a single "(*.X)" yields X. An empty filter, several patterns,
    // or a bare "*" all yield an empty suffix.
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

    void scriptedIsInstalledForItsLifetime()
    {
        // The installed implementation is remembered here so the test can confirm it comes back
        // after the scripted one is destroyed.
        UserDialogs *before = &userdialogs();
        {
            // While it is alive, ScriptedDialogs is what userdialogs() returns.
            ScriptedDialogs scripted;
            QCOMPARE(&userdialogs(), static_cast<UserDialogs *>(&scripted));
            // Answers are consumed in queue order. chooseSaveFile takes the queued path, and
            // chooseOpenFile, with nothing queued, returns empty.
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
            // The first ask() takes the queued true. The second finds the queue empty and answers
            // false.
            QVERIFY(userdialogs().ask(nullptr, QStringLiteral("t"), QStringLiteral("x")));
            QVERIFY(!userdialogs().ask(nullptr, QStringLiteral("t"), QStringLiteral("x")));
            {
                ProgressOptions o;
                o.title = QStringLiteral("Write data...");
                // The handle is destroyed when the inner block ends, and the record must then be
                // marked destroyed.
                auto p = userdialogs().progress(nullptr, o);
                p->setValue(5);
                p->setValue(100);
            }
            // Exactly three records must be in boxes(), and the first is the warning with its
            // title and text.
            QCOMPARE(scripted.boxes().size(), 3);
            QCOMPARE(scripted.boxes().at(0).title, QStringLiteral("Save File"));
            QCOMPARE(scripted.boxes().at(0).text, QStringLiteral("please select type first"));
            // The SaveFile record's text carries the filter argument that was passed to
            // chooseSaveFile.
            QCOMPARE(scripted.of(ScriptedDialogs::Kind::SaveFile).at(0).text,
                     QStringLiteral("Program File (*.KPA)"));
            QCOMPARE(scripted.progresses.size(), 1);
            // Each setValue() call is recorded, in order.
            QCOMPARE(scripted.progresses.at(0).values, QList<int>({5, 100}));
            QVERIFY(scripted.progresses.at(0).destroyed);
        }
        QCOMPARE(&userdialogs(), before);
        // Once the scripted dialogs are destroyed, the previous implementation must be back, and
        // it must be the QtUserDialogs one.
        QVERIFY(dynamic_cast<QtUserDialogs *>(&userdialogs()));
    }
};

MAVREL_TEST_MAIN(TestUserDialogs)
#include "tst_userdialogs.moc"
