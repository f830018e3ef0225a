#include "views/deviceview.h"

#include "device/appstate.h"
#include "device/devicedata.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace
{
bool iscontrol(const QWidget *w)
{
    // The line edit inside a spin box or combo box goes with its owner.
    const QWidget *parent = w->parentWidget();
    if (qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w);
}

// The widget's rectangle in the page's coordinates.
QRect inpage(const QWidget *w, const QWidget *page)
{
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}
} // namespace

DeviceView::DeviceView(QWidget *page) : QObject(page), m_page(page), m_state(appstate())
{
    if (m_state)
        m_busywatcher = m_state->addbusywatcher([this](bool busy) { busychanged(busy); });
}

DeviceView::~DeviceView()
{
    // An AppState that is gone took its watchers with it.
    if (m_state && m_state == appstate())
        m_state->removebusywatcher(m_busywatcher);
}

DeviceData *DeviceView::device()
{
    const AppState *state = appstate();
    return state ? state->curdevice : nullptr;
}

bool DeviceView::editable()
{
    const AppState *state = appstate();
    return !state || !state->busy;
}

void DeviceView::setrefresh(std::function<void()> refresh)
{
    m_refresh = std::move(refresh);
}

void DeviceView::addoverlay(QWidget *overlay)
{
    if (overlay)
        m_overlays.emplace_back(overlay);
}

void DeviceView::seteditcontrols(const std::vector<QWidget *> &controls)
{
    m_editdefault = false;
    m_editcontrols.assign(controls.begin(), controls.end());
}

std::vector<QWidget *> DeviceView::controls() const
{
    std::vector<QWidget *> out;
    if (!m_page)
        return out;
    const auto children = m_page->findChildren<QWidget *>();
    for (QWidget *w : children) {
        if (iscontrol(w))
            out.push_back(w);
    }
    return out;
}

void DeviceView::applylock()
{
    if (!m_page)
        return;
    std::vector<QRect> covered;
    for (const QPointer<QWidget> &overlay : m_overlays) {
        if (overlay && !overlay->isHidden())
            covered.push_back(inpage(overlay, m_page));
    }
    const bool busy = !editable();
    for (QWidget *w : controls()) {
        const QRect r = inpage(w, m_page);
        const bool under = std::any_of(covered.begin(), covered.end(),
                                       [&r](const QRect &o) { return o.contains(r); });
        const bool edits = m_editdefault || std::find(m_editcontrols.begin(), m_editcontrols.end(),
                                                      w) != m_editcontrols.end();
        w->setEnabled(!under && !(busy && edits));
    }
}

void DeviceView::busychanged(bool busy)
{
    if (busy) {
        applylock(); // nothing that edits stays usable
        return;
    }
    // Refill once the operation has returned, not inside its last step.
    if (m_refreshqueued)
        return;
    m_refreshqueued = true;
    QMetaObject::invokeMethod(this, &DeviceView::refreshnow, Qt::QueuedConnection);
}

void DeviceView::refreshnow()
{
    m_refreshqueued = false;
    if (!editable())
        return; // another operation began meanwhile; its end refreshes
    if (m_refresh)
        m_refresh();
    else
        applylock();
}
