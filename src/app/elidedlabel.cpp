/*
 * Draws a label's text elided in the middle when it does not fit, and offers the whole text as a
 * tool tip only then. Both paintEvent and event ask iselided(), which compares the elided string
 * with text(), so a fitting text falls back to QLabel's own painting and tool-tip handling.
 */
#include "app/elidedlabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>

ElidedLabel::ElidedLabel(QWidget *parent) : QLabel(parent) {}

int ElidedLabel::availablewidth() const
{
    // The margin comes off both sides, matching the rectangle paintEvent shrinks by margin() on
    // each edge.
    return contentsRect().width() - 2 * margin();
}

QString ElidedLabel::displayedtext() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, availablewidth());
}

bool ElidedLabel::iselided() const
{
    return displayedtext() != text();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    if (!iselided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          option.palette, isEnabled(), displayedtext(), foregroundRole());
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // Without a tool tip of its own the label offers its whole text, but
        // only while it is drawn shortened.
        auto *help = static_cast<QHelpEvent *>(event);
        if (iselided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
