/*
 * Acts as the program's user dialogs for as long as the object lives, and never shows anything.
 * Each box, file chooser, dialog and progress call appends a Record. Answers come from the queues
 * in FIFO order: with an empty queue, ask gives false, file choosers give a null string, and a
 * dialog runs unscripted. Progress objects write into `progresses` by position, so clear() must
 * not run while one still exists.
 */
#include "scripteddialogs.h"

#include "testmain.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace
{

class ScriptedProgress : public UserProgress
{
public:
    ScriptedProgress(QList<ScriptedDialogs::ProgressRecord> *list, int index)
        : list(list), index(index)
    {
    }
    ~ScriptedProgress() override { (*list)[index].destroyed = true; }
    void setValue(int value) override { (*list)[index].values.append(value); }
    // The new label goes to the progress record's options; the Record keeps the label from the
    // opening call.
    void setLabelText(const QString &text) override { (*list)[index].options.label = text; }

private:
    QList<ScriptedDialogs::ProgressRecord> *list;
    int index;
};

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    // Installed for the object's lifetime, and uninstalled again in the destructor.
    setuserdialogs(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    setuserdialogs(nullptr);
}

QList<ScriptedDialogs::Record> ScriptedDialogs::of(Kind kind) const
{
    QList<Record> out;
    for (const Record &r : records)
        if (r.kind == kind)
            out.append(r);
    return out;
}

QList<ScriptedDialogs::Record> ScriptedDialogs::boxes() const
{
    QList<Record> out;
    for (const Record &r : records)
        if (r.kind == Kind::Inform || r.kind == Kind::Warn || r.kind == Kind::Critical ||
            r.kind == Kind::Ask)
            out.append(r);
    return out;
}

void ScriptedDialogs::clear()
{
    records.clear();
    progresses.clear();
    // Queued answers and scripts go as well, so a test starts again from nothing.
    openAnswers.clear();
    saveAnswers.clear();
    askAnswers.clear();
    dialogScripts.clear();
}

void ScriptedDialogs::answerName(const QString &name)
{
    dialogScripts.enqueue([name](QDialog &dialog) {
        // A null name clicks cancel; any other name, even an empty one, is typed in and confirmed.
        if (name.isNull()) {
            mavreltest::requirechild<QPushButton>(&dialog, "pushButton_cancel2")->click();
            return;
        }
        mavreltest::requirechild<QLineEdit>(&dialog, "lineEdit_STR")->setText(name);
        mavreltest::requirechild<QPushButton>(&dialog, "pushButton_ok1")->click();
    });
}

void ScriptedDialogs::rundialog(QDialog &dialog)
{
    // The Record's text field holds the dialog's class name.
    records.append({Kind::Dialog,
                    dialog.parentWidget(),
                    dialog.windowTitle(),
                    QString::fromLatin1(dialog.metaObject()->className()),
                    {}});
    // Each dialog takes the next script in turn; without one, it returns untouched.
    if (!dialogScripts.isEmpty())
        dialogScripts.dequeue()(dialog);
}

void ScriptedDialogs::inform(QWidget *parent, const QString &title, const QString &text)
{
    records.append({Kind::Inform, parent, title, text, {}});
}

void ScriptedDialogs::warn(QWidget *parent, const QString &title, const QString &text)
{
    records.append({Kind::Warn, parent, title, text, {}});
}

void ScriptedDialogs::critical(QWidget *parent, const QString &title, const QString &text)
{
    records.append({Kind::Critical, parent, title, text, {}});
}

bool ScriptedDialogs::ask(QWidget *parent, const QString &title, const QString &text)
{
    records.append({Kind::Ask, parent, title, text, {}});
    return askAnswers.isEmpty() ? false : askAnswers.dequeue();
}

QString ScriptedDialogs::chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter)
{
    // The filter goes in the text field and the directory in the last field.
    records.append({Kind::OpenFile, parent, caption, filter, dir});
    return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
}

QString ScriptedDialogs::chooseSaveFile(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter)
{
    records.append({Kind::SaveFile, parent, caption, filter, dir});
    return saveAnswers.isEmpty() ? QString() : saveAnswers.dequeue();
}

std::unique_ptr<UserProgress> ScriptedDialogs::progress(QWidget *parent,
                                                        const ProgressOptions &options)
{
    records.append({Kind::Progress, parent, options.title, options.label, {}});
    // The new record's position is what the returned object writes to.
    progresses.append({options, {}, false});
    return std::make_unique<ScriptedProgress>(&progresses, progresses.size() - 1);
}
