#pragma once
// A scripted UserDialogs for tests: every box, file dialog, progress display
// and program dialog is recorded with its texts, and file dialogs, questions
// and program dialogs are answered from queues that the test fills
// beforehand. Installed for its lifetime; the Qt implementation comes back
// when it is destroyed.

#include "dialogs/userdialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

class ScriptedDialogs : public UserDialogs
{
public:
    enum class Kind { Inform, Warn, Critical, Ask, OpenFile, SaveFile, Progress, Dialog };
    // What a user does in a program dialog: fills its fields and presses a
    // button (by the dialog's own widgets), or leaves it.
    using DialogScript = std::function<void(QDialog &)>;

    struct Record {
        Kind kind;
        QWidget *parent = nullptr;
        QString title; // box title, file dialog caption, progress title, dialog title
        QString text;  // box text, file dialog filter, progress label, dialog class
        QString dir;   // file dialogs: start directory
    };

    struct ProgressRecord {
        ProgressOptions options;
        QList<int> values; // every value set after creation, in order
        bool destroyed = false;
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers, taken in order. An empty queue answers "cancel" / "No".
    QQueue<QString> openAnswers;
    QQueue<QString> saveAnswers;
    QQueue<bool> askAnswers;
    // Program dialogs: an empty queue leaves the dialog as closed by its
    // window frame.
    QQueue<DialogScript> dialogScripts;

    // The program-name dialog (DialogStr): OK with `name`, or Cancel when
    // `name` is null.
    void answerName(const QString &name);

    QList<Record> records;
    QList<ProgressRecord> progresses;

    // Records of one kind, for short checks.
    QList<Record> of(Kind kind) const;
    // The boxes (inform, warn, critical, ask) in order.
    QList<Record> boxes() const;
    void clear();

    void inform(QWidget *parent, const QString &title, const QString &text) override;
    void warn(QWidget *parent, const QString &title, const QString &text) override;
    void critical(QWidget *parent, const QString &title, const QString &text) override;
    bool ask(QWidget *parent, const QString &title, const QString &text) override;
    QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir,
                           const QString &filter) override;
    QString chooseSaveFile(QWidget *parent, const QString &caption, const QString &dir,
                           const QString &filter) override;
    std::unique_ptr<UserProgress> progress(QWidget *parent,
                                           const ProgressOptions &options) override;
    void rundialog(QDialog &dialog) override;
};
