#pragma once
// The application-wide busy cursor for the holder's lifetime: every
// operation that waits for the processor shows it, and every way out of the
// operation (success, failure box, abort) restores it.

#include <QApplication>
#include <QCursor>

class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { restore(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // Restores the cursor early (before a box is shown); later calls and
    // the destructor do nothing more.
    void restore()
    {
        if (m_on)
            QApplication::restoreOverrideCursor();
        m_on = false;
    }

private:
    bool m_on = true;
};
