#pragma once
// A point drawn on top of a response curve: a marker image at its position,
// a short caption on the image and, while active, a label text beside it.
// The owner sets position, visibility and state, does the hit testing and
// calls drawPoint() from its own paint event.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

// Skin images of the points.
inline const char *const kHoverPointActiveImage = ":/graph/skin/HoverPoint_active.png";
inline const char *const kHoverPointInactiveImage = ":/graph/skin/HoverPoint_inactive.png";
inline const char *const kGeqPointImage = ":/graph/skin/GEQpoint.png";

class CHoverPoint
{
public:
    CHoverPoint();
    ~CHoverPoint();
    CHoverPoint(const CHoverPoint &) = delete;
    CHoverPoint &operator=(const CHoverPoint &) = delete;

    // Replace the image of a role by one loaded from a path (the format is
    // recognised from the data). A path that names no loadable image leaves
    // a null image in that role, which draws nothing.
    void setActiveImage(const QString &path);
    void setInactiveImage(const QString &path);

    // Images currently held, or nullptr when the role holds none.
    const QImage *activeImage() const { return activeimage.get(); }
    const QImage *inactiveImage() const { return inactiveimage.get(); }

    // Paints the point; sets the pen (leaving it at the caption colour) and
    // touches neither brush, font nor render hints.
    void drawPoint(QPainter &painter) const;

    // Where drawPoint() puts things, for the current position.
    QPoint imageposition() const { return QPoint(x - 10, y - 10); }
    QRect captionbox() const { return QRect(x - 8, y - 8, 20, 20); }
    QRect labelbox() const;

    int x = 0;
    int y = 0;
    // Hit box used by the owner; drawing ignores it.
    int width = 20;
    int height = 20;
    bool visible = true;
    bool active = false;
    QString caption;
    QString labeltext;
    QColor captioncolor = Qt::black;

private:
    std::unique_ptr<QImage> activeimage;
    std::unique_ptr<QImage> inactiveimage;
};
