// The program number and name dialog of Save Program: its start state, what
// setnewname and setnewid show, and what the caller reads after OK, Cancel
// and closing by the window frame.
#include "testmain.h"

#include "programs/dialoginputstr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

// Each test function builds its own DialogInputStr on the stack, so no dialog state carries over
// from one test to the next.
class TestDialogInputStr : public QObject
{
    Q_OBJECT
private:
    // Finds the name editor by its object name "EditNewName"; the ID list below is found the same
    // way, by "cbxnewid".
    static QLineEdit *edit(DialogInputStr &dlg)
    {
        return mavreltest::requirechild<QLineEdit>(&dlg, "EditNewName");
    }
    static QComboBox *ids(DialogInputStr &dlg)
    {
        return mavreltest::requirechild<QComboBox>(&dlg, "cbxnewid");
    }
    // Runs the dialog modally; `act` answers it once it is shown.
    static void runWith(DialogInputStr &dlg, const std::function<void(DialogInputStr &)> &act)
    {
        // The zero-delay timer fires only once exec() below has started its event loop, so act
        // sees the shown dialog. act must answer or close the dialog, because exec() returns only
        // then. Using dlg as the timer's context drops the call if dlg is gone.
        QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
        dlg.exec();
    }

private slots:
    // Runs before every test function, so each one starts under the same warning policy.
    void init() { mavreltest::failOnWarnings(); }

    void startState()
    {
        DialogInputStr dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Input New Name"));
        QCOMPARE(dlg.size(), QSize(326, 157));
        QVERIFY(!dlg.isaccepted());
        QVERIFY(dlg.name().isEmpty());
        QCOMPARE(dlg.index(), 0);
        QVERIFY(edit(dlg)->text().isEmpty());
        // The list's text is one-based: entry 0 reads "ID: 01".
        QCOMPARE(ids(dlg)->currentIndex(), 0);
        QCOMPARE(ids(dlg)->currentText(), QStringLiteral("ID: 01"));
    }

    void setnewname_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Expected editor text: blanks at both ends are dropped and blanks inside stay. At most 20
        // characters are shown, so 22 letters keep the first 20, and a name made only of blanks
        // shows nothing.
        QTest::newRow("20 blanks") << QString(20, QLatin1Char(' ')) << "";
        QTest::newRow("one blank") << " "
                                   << "";
        QTest::newRow("name and blanks")
            << QStringLiteral("HALL") + QString(16, QLatin1Char(' ')) << "HALL";
        QTest::newRow("blanks around and inside") << "  LIVE  HALL  "
                                                  << "LIVE  HALL";
        QTest::newRow("20 characters") << "ABCDEFGHIJKLMNOPQRST"
                                       << "ABCDEFGHIJKLMNOPQRST";
        QTest::newRow("longer than the edit takes") << "ABCDEFGHIJKLMNOPQRSTUV"
                                                    << "ABCDEFGHIJKLMNOPQRST";
    }

    void setnewname()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        DialogInputStr dlg;
        dlg.setnewname(name);
        QCOMPARE(edit(dlg)->text(), shown);
    }

    void setnewid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        // Entry i shows i + 1 in two digits, so 6 gives "ID: 07" and 29, the last of 30 entries,
        // gives "ID: 30". Out-of-range values -1 and 30 leave the first entry selected.
        QTest::newRow("first") << 0 << "ID: 01";
        QTest::newRow("row 6") << 6 << "ID: 07";
        QTest::newRow("last") << 29 << "ID: 30";
        QTest::newRow("below the list") << -1 << "ID: 01";
        QTest::newRow("beyond the list") << 30 << "ID: 01";
    }

    void setnewid()
    {
        QFETCH(int, index);
        QFETCH(QString, shown);
        DialogInputStr dlg;
        dlg.setnewid(index);
        QCOMPARE(ids(dlg)->currentText(), shown);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<int>("preparedIndex");
        QTest::addColumn<QString>("typed");  // appended to the prepared name
        QTest::addColumn<int>("chosen");     // -1: the combo box is left alone
        QTest::addColumn<QString>("button"); // "ok", "cancel" or "close"
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        // Each row prepares a name and entry, types after the prepared text, may pick another
        // entry, then answers. After Cancel or closing by the frame, the caller reads an empty
        // name and index 0 whatever was prepared. Typing 26 letters still yields only the first
        // 20.
        QTest::newRow("ok as prepared") << "STAGE" << 4 << "" << -1 << "ok" << true << "STAGE" << 4;
        QTest::newRow("ok typed and chosen")
            << "" << 0 << "LIVE HALL 2" << 12 << "ok" << true << "LIVE HALL 2" << 12;
        QTest::newRow("ok empty") << "" << 0 << "" << -1 << "ok" << true << "" << 0;
        QTest::newRow("ok typed beyond 20") << "" << 0 << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << 29 << "ok"
                                            << true << "ABCDEFGHIJKLMNOPQRST" << 29;
        QTest::newRow("cancel") << "STAGE" << 4 << "X" << 7 << "cancel" << false << "" << 0;
        QTest::newRow("close") << "STAGE" << 4 << "X" << 7 << "close" << false << "" << 0;
    }

    void answers()
    {
        QFETCH(QString, prepared);
        QFETCH(int, preparedIndex);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        QFETCH(int, index);
        DialogInputStr dlg;
        dlg.setnewid(preparedIndex);
        dlg.setnewname(prepared);
        runWith(dlg, [&](DialogInputStr &d) {
            QLineEdit *e = edit(d);
            e->setFocus();
            // Moves the cursor to the end without selecting, so the typed keys are appended to the
            // prepared name instead of replacing it.
            e->end(false);
            QTest::keyClicks(e, typed);
            if (chosen >= 0)
                ids(d)->setCurrentIndex(chosen);
            if (button == QLatin1String("ok"))
                mavreltest::requirechild<QPushButton>(&d, "pushButton_ok")->click();
            else if (button == QLatin1String("cancel"))
                mavreltest::requirechild<QPushButton>(&d, "pushButton_cancel_2")->click();
            else
                d.close();
        });
        // Each of the three answers hides the dialog, which is what lets exec() in runWith return.
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.isaccepted(), accepted);
        QCOMPARE(dlg.name(), name);
        QCOMPARE(dlg.index(), index);
    }

    // Cancel after an earlier OK in the same dialog takes the verdict back.
    void cancelAfterOk()
    {
        // The same dialog runs twice; isaccepted reports only the latest answer.
        DialogInputStr dlg;
        dlg.setnewname(QStringLiteral("FIRST"));
        runWith(dlg, [](DialogInputStr &d) {
            mavreltest::requirechild<QPushButton>(&d, "pushButton_ok")->click();
        });
        QVERIFY(dlg.isaccepted());
        runWith(dlg, [](DialogInputStr &d) {
            mavreltest::requirechild<QPushButton>(&d, "pushButton_cancel_2")->click();
        });
        QVERIFY(!dlg.isaccepted());
    }
};

MAVREL_TEST_MAIN(TestDialogInputStr)
#include "tst_dialoginputstr.moc"
