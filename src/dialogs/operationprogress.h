#pragma once
// The progress window of one program operation, opened through the dialog
// seam (so an idle view shows none and tests see it): title, label and first
// value, a tool-tip window without a cancel button; the busy cursor with it
// when asked. close() (or going out of scope) sets 100, which hides it, and
// restores the cursor.
//
// Once the running operation is aborted (the main window closed) it opens
// nothing: no window, no cursor.
//
// The window is not modal, so that closing the main window reaches the
// main window and ends the operation; the busy state that every operation
// holds refuses edits, other operations and device switches meanwhile.

#include "dialogs/busycursor.h"
#include "dialogs/userdialogs.h"

#include <QString>

#include <memory>

class QWidget;

class OperationProgress
{
public:
    OperationProgress(QWidget *parent, const QString &title, const QString &label, int first,
                      bool cursor = true);
    // Title and label the same text.
    OperationProgress(QWidget *parent, const QString &text, int first, bool cursor = true)
        : OperationProgress(parent, text, text, first, cursor)
    {
    }
    ~OperationProgress() { close(); }
    OperationProgress(const OperationProgress &) = delete;
    OperationProgress &operator=(const OperationProgress &) = delete;

    void setvalue(int value);
    void close();

private:
    std::unique_ptr<UserProgress> m_progress;
    std::unique_ptr<BusyCursor> m_cursor;
};
