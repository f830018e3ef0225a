// The Set Device view's openers of the link, copy and lock dialogs, and the
// hidden key gesture that opens the project-lock dialog.
#include "programs/dialogcopy.h"
#include "programs/dialogdevicelock.h"
#include "programs/dialoglink.h"
#include "programs/dialogprojectlock.h"
#include "programs/formsetview.h"

#include <QKeyEvent>

void FormSetView::on_pushButton1_clicked()
{
    DialogCopy::openfor(this, [this] { emit updataallviews(); });
}

void FormSetView::on_pushButton_21_clicked()
{
    DialogLink::openfor(this, [this] { emit updataallviews(); });
}

void FormSetView::on_pushButton_31_clicked()
{
    DialogDeviceLock::openfor(this);
}

void FormSetView::on_pushButton_41_clicked()
{
    DialogProjectLock::openfor(this, true);
}

void FormSetView::keyPressEvent(QKeyEvent *event)
{
    // Every key press ends here; the base handler never sees one.
    event->accept();
    const size_t next = size_t(m_gesturestep / 10);
    if (next < kProjectLockKeys.size() && event->key() == kProjectLockKeys[next])
        m_gesturestep += 10;
    if (m_gesturestep < 30)
        return;
    // Complete: it starts again from the first key whether the dialog opens
    // (online) or not.
    m_gesturestep = 0;
    DialogProjectLock::openfor(this, false);
}
