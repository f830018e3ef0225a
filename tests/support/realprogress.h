#pragma once
// Scripted boxes and file dialogs around the program's own Qt progress
// windows (QtUserDialogs::progress): for tests of what a user sees of a
// running operation, and of what the window system lets through while a
// progress window is up. Installed for its lifetime, as ScriptedDialogs is.
//
// Every progress window is recorded with its title, label, values, and
// whether it was on screen right after it was opened and after each value.
//
// The offscreen platform of the tests cannot raise a window and says so
// ("This plugin does not support raise()") whenever one is raised, which Qt
// does on showing a tool-tip window. That one message is dropped while the
// object lives; every other warning still fails the test.

#include "scripteddialogs.h"

#include <QList>
#include <QString>

#include <memory>

class QProgressDialog;

class RealProgressDialogs : public ScriptedDialogs
{
public:
    struct Seen {
        QString title;
        QString label;
        bool shownatopen = false; // on screen once created, before any value
        QList<int> values;        // every value set after creation, in order
        QList<bool> shown;        // on screen after each of them
        bool destroyed = false;
    };

    RealProgressDialogs();
    ~RealProgressDialogs() override;

    std::unique_ptr<UserProgress> progress(QWidget *parent,
                                           const ProgressOptions &options) override;

    QList<Seen> seen;

private:
    QtUserDialogs m_qt;
    QtMessageHandler m_previous = nullptr;
};

namespace mavreltest
{
// The progress window on screen now, or nullptr.
QProgressDialog *shownprogress();
} // namespace mavreltest
