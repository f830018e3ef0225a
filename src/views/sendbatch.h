#pragma once
// The pending set of an editing view: the items (channels, bands...) changed
// since the last hand-over, and the 50 ms tick rule that decides when they go
// out.
//
// A view counts each change with add(); on each tick of its 50 ms timer it
// asks tick() whether a hand-over is due and, if so, calls handover(), which
// sends every item of the set through the view's serializer, the item changed
// last going last, to the device the items were changed on (the sender gets
// that DeviceData). The set and the count are emptied at every hand-over; an
// item that a refresh guard holds back is kept by the AppState and goes out
// when the guard falls; an offline device's items are dropped.
//
// So that no edit is lost or goes to the wrong processor, the set is also
// handed over when the view's page is hidden or its sub-window stops being the
// active one (the user switches view), and handoverall() hands over every
// view's set and everything the refresh guards hold back (called before
// another device is made current, and at close).

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class DeviceData;
class QMdiSubWindow;
class QWidget;

class SendBatch : public QObject
{
    Q_OBJECT
public:
    using Sender = std::function<void(DeviceData &device, int item)>;

    // page: the view whose hiding or deactivation hands the set over (may be
    // nullptr). period: a hand-over is checked on every period-th tick.
    // burst: with that many changes pending a tick hands over at once (0: never).
    SendBatch(QWidget *page, Sender sender, int period = 5, int burst = 4);
    ~SendBatch() override;
    SendBatch(const SendBatch &) = delete;
    SendBatch &operator=(const SendBatch &) = delete;

    // Counts one change of `item` and puts it last in the set. A change made
    // on another device than the pending ones first hands those over.
    void add(int item);
    // One tick of the view's 50 ms timer: true when the caller should hand
    // over now.
    bool tick();
    // Sends every pending item (last-changed last) and empties the set.
    void handover();

    int pending() const { return m_pending; }
    const std::vector<int> &items() const { return m_items; }
    int ticks() const { return m_ticks; }

    // Hands over the pending set of every live batch, then what the refresh
    // guards hold back.
    static void handoverall();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchsubwindow();

    Sender m_sender;
    int m_period;
    int m_burst;
    int m_ticks = 0;
    int m_pending = 0;
    std::vector<int> m_items;
    DeviceData *m_device = nullptr; // the device the pending items belong to
    QPointer<QWidget> m_page;
    QPointer<QMdiSubWindow> m_subwindow;
    QMetaObject::Connection m_subwindowconnection;
};
