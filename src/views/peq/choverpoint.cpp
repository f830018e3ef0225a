#include "views/peq/choverpoint.h"

#include <QPainter>

CHoverPoint::CHoverPoint() = default;

CHoverPoint::~CHoverPoint() = default;

void CHoverPoint::setActiveImage(const QString &path)
{
    activeimage.reset();
    activeimage = std::make_unique<QImage>(path);
}

void CHoverPoint::setInactiveImage(const QString &path)
{
    inactiveimage.reset();
    inactiveimage = std::make_unique<QImage>(path);
}

QRect CHoverPoint::labelbox() const
{
    // 80 x 80 below and right of the point; near the bottom it reaches up
    // above the point, near the right edge it reaches to the left.
    QRect box(x, y + 5, 80, 80);
    if (y >= 112)
        box.setTop(y - 120);
    if (x >= 400)
        box.setLeft(x - 150);
    return box;
}

void CHoverPoint::drawPoint(QPainter &painter) const
{
    if (!visible)
        return;
    if (active) {
        if (activeimage) {
            painter.drawImage(imageposition(), *activeimage);
            painter.setPen(QColor(0x00, 0xFF, 0x00));
            painter.drawText(labelbox(), Qt::AlignCenter, labeltext);
        }
    } else if (inactiveimage) {
        painter.drawImage(imageposition(), *inactiveimage);
    }
    painter.setPen(captioncolor);
    painter.drawText(captionbox(), Qt::AlignCenter, caption);
}
