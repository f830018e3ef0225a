// The program-name dialog of the tool bar's save: what the caller reads after
// OK, Cancel and closing by the window frame.
#include "testmain.h"

#include "programs/dialogstr.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Test class for the program-name dialog. form checks the widgets and the empty state before any
// answer. answers drives the modal dialog with typed text and one of three ways to close it, then
// reads what the caller would read.
class TestDialogStr : public QObject
{
    Q_OBJECT
private:
    // Runs the dialog modally; `act` answers it once it is shown.
    static void runWith(DialogStr &dlg, const std::function<void(DialogStr &)> &act)
    {
        // The zero-delay timer fires only once exec's event loop is running, so act answers a
        // dialog that is already shown; calling act before exec would act on a dialog that is not
        // yet open, and exec would then block waiting for an answer.
        QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
        dlg.exec();
    }

private slots:
    void init() { mavreltest::failOnWarnings(); }

    void form()
    {
        DialogStr dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Dialog"));
        QCOMPARE(dlg.size(), QSize(326, 137));
        QVERIFY(dlg.isModal());
        auto *label = dlg.findChild<QLabel *>(QStringLiteral("label_str"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Program New Name:"));
        auto *edit = dlg.findChild<QLineEdit *>(QStringLiteral("lineEdit_STR"));
        QVERIFY(edit);
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->maxLength(), 32767); // no limit of its own
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("pushButton_ok1"))->text(),
                 QStringLiteral("OK"));
        QCOMPARE(dlg.findChild<QPushButton *>(QStringLiteral("pushButton_cancel2"))->text(),
                 QStringLiteral("Cancel"));
        // With no answer given, the dialog reports not accepted and an empty name.
        QVERIFY(!dlg.isaccepted());
        QVERIFY(dlg.name().isEmpty());
    }

    void answers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button"); // "ok", "cancel" or "close"
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("name");
        // OK passes the typed text through unchanged, even when it is empty or 26 characters long;
        // Cancel and closing both report an empty name, so text typed before them is not kept.
        QTest::newRow("ok") << "LIVE HALL 2"
                            << "ok" << true << "LIVE HALL 2";
        QTest::newRow("ok empty") << ""
                                  << "ok" << true << "";
        QTest::newRow("ok long") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                 << "ok" << true << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
        QTest::newRow("cancel") << "LIVE"
                                << "cancel" << false << "";
        QTest::newRow("close") << "LIVE"
                               << "close" << false << "";
    }

    void answers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(QString, name);
        DialogStr dlg;
        // The text is typed into the edit first, then one closing action is taken; close() on a
        // dialog rejects it, as closing by the window frame does.
        runWith(dlg, [&](DialogStr &d) {
            QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("lineEdit_STR")), typed);
            if (button == QLatin1String("ok"))
                d.findChild<QPushButton *>(QStringLiteral("pushButton_ok1"))->click();
            else if (button == QLatin1String("cancel"))
                d.findChild<QPushButton *>(QStringLiteral("pushButton_cancel2"))->click();
            else
                d.close();
        });
        // These are read after exec has returned, so they show the state the dialog ends in.
        QCOMPARE(dlg.isaccepted(), accepted);
        QCOMPARE(dlg.name(), name);
    }
};

MAVREL_TEST_MAIN(TestDialogStr)
#include "tst_dialogstr.moc"
