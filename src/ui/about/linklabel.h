#pragma once

#include <QLabel>

namespace ui {

// A caption that acts as a web link: a pointing hand over it, and a click
// (a press and a release on it with the left button) activates it.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_pressed = false;
};

} // namespace ui
