#pragma once
// What every view of the current device shares, owned by the view (it
// watches the page's events; nothing sits between the view and its Qt base
// class).
//
// Lock overlays and the busy state: the view lays its overlays out as its
// lock rules say and then calls applylock(), which disables every control
// that lies fully under a shown overlay, and, while a busy operation runs
// (AppState::busy), every control that edits. When the busy operation ends
// the view's refresh runs (queued, once): the view refills from the store
// and re-applies its lock state.

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class AppState;
class DeviceData;
class QWidget;

class DeviceView : public QObject
{
    Q_OBJECT
public:
    explicit DeviceView(QWidget *page);
    ~DeviceView() override;
    DeviceView(const DeviceView &) = delete;
    DeviceView &operator=(const DeviceView &) = delete;

    // The current device's store (nullptr before there is one).
    static DeviceData *device();
    // False while a busy operation runs: the view takes no edit.
    static bool editable();

    // What runs when a busy operation ends: the view's refill and lock
    // update (normally its update-view slot for the current model).
    void setrefresh(std::function<void()> refresh);
    // An overlay of the view; applylock() disables what it covers while shown.
    void addoverlay(QWidget *overlay);
    // The controls that edit (disabled while busy). By default every button,
    // slider, spin box, line edit and combo box of the page.
    void seteditcontrols(const std::vector<QWidget *> &controls);
    // Enables each control of the page unless a shown overlay covers it
    // whole or, for an editing control, a busy operation runs.
    void applylock();

private:
    void busychanged(bool busy);
    void refreshnow();
    std::vector<QWidget *> controls() const;

    QPointer<QWidget> m_page;
    std::function<void()> m_refresh;
    std::vector<QPointer<QWidget>> m_overlays;
    std::vector<QPointer<QWidget>> m_editcontrols;
    bool m_editdefault = true;
    bool m_refreshqueued = false;
    AppState *m_state = nullptr; // where the busy watcher is registered
    int m_busywatcher = 0;
};
