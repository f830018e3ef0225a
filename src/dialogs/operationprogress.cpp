#include "dialogs/operationprogress.h"

#include "device/appstate.h"

OperationProgress::OperationProgress(QWidget *parent, const QString &title, const QString &label,
                                     int first, bool cursor)
{
    // An aborted operation opens nothing more: the main window has closed,
    // and a window shown now would keep the program from ending.
    if (operationaborted())
        return;
    ProgressOptions o;
    o.title = title;
    o.label = label;
    o.value = first;
    o.cancelButton = false;
    o.flags = Qt::ToolTip;
    // Not modal: Qt passes no close from the window manager to a window
    // that a modal one blocks, and closing the main window must end the
    // operation. The busy state refuses every edit, operation and device
    // switch meanwhile.
    o.modality = Qt::NonModal;
    m_progress = userdialogs().progress(parent, o);
    if (cursor)
        m_cursor = std::make_unique<BusyCursor>();
}

void OperationProgress::setvalue(int value)
{
    if (!m_progress)
        return;
    m_progress->setValue(value);
    // At its maximum the display resets and hides: it is done.
    if (value >= 100)
        m_progress.reset();
}

void OperationProgress::close()
{
    setvalue(100);
    m_cursor.reset();
}
