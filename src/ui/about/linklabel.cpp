#include "ui/about/linklabel.h"

#include <QMouseEvent>

namespace ui {

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit activated();
}

void LinkLabel::hideEvent(QHideEvent *event)
{
    // A press that the closing of its window cut short is no click later.
    m_pressed = false;
    QLabel::hideEvent(event);
}

} // namespace ui
