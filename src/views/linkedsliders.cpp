#include "views/linkedsliders.h"

#include "views/deviceview.h"

#include <QSlider>

#include <algorithm>

LinkedSliders::LinkedSliders(DeviceView &view, Show show, Store store, Count count,
                             LinkMarks *shared)
    : m_view(view), m_show(std::move(show)), m_store(std::move(store)), m_count(std::move(count)),
      m_marks(shared ? *shared : m_ownmarks)
{
    if (!m_count)
        m_count = [this](int channel) { m_view.count(channel); };
}

void LinkedSliders::changed(int channel, int value)
{
    m_show(channel, value);
    // A refill shows the store: it stores, copies and counts nothing.
    if (m_view.refilling())
        return;
    m_store(channel, value);
    const int counted = follow(channel, value);
    if (counted < 0)
        return;
    if (counted != channel) { // its slider already showed the value
        m_show(counted, value);
        m_store(counted, value);
    }
    m_count(counted);
}

int LinkedSliders::follow(int channel, int value)
{
    const int number = channel + 1;
    if (!channellinked(channel))
        return channel;
    QSlider *own = m_sliders[size_t(channel)];
    const bool origin = (own && own->hasFocus()) || m_marks.source == number;
    int quiet = -1; // the counting member, when its slider sends no change
    if (origin) {
        const std::vector<int> members = linkedmembers(channel);
        m_marks.marker = number;
        for (int member : members)
            m_marks.marker = std::max(m_marks.marker, member + 1);
        for (int member : members) {
            QSlider *slider = m_sliders[size_t(member)];
            if (!slider)
                continue;
            if (member + 1 == m_marks.marker && slider->value() == value)
                quiet = member;
            slider->setValue(value);
        }
    }
    if (quiet >= 0)
        return quiet;
    return m_marks.marker == number ? channel : -1;
}

void LinkedSliders::setfor(int channel, int value)
{
    if (channel < 0 || channel >= int(m_sliders.size()))
        return;
    QSlider *slider = m_sliders[size_t(channel)];
    // Refused while a busy operation runs, like every edit, and while the
    // slider still shows another device's value (a step starts from it).
    if (!slider || !m_view.takesedit(slider))
        return;
    m_marks.source = channel + 1;
    slider->setValue(value);
    m_marks.source = 0;
}

void LinkedSliders::step(int channel, int step)
{
    if (channel < 0 || channel >= int(m_sliders.size()))
        return;
    QSlider *slider = m_sliders[size_t(channel)];
    if (!slider)
        return;
    const int value = slider->value() + step;
    if (value < slider->minimum() || value > slider->maximum())
        return;
    setfor(channel, value);
}
