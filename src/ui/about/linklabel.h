#pragma once

#include <QLabel>
#include <QUrl>

namespace ui {

// A caption that acts as a web link. With the mouse: a pointing hand over
// it, and a click (a press and a release on it with the left button)
// activates it, without taking the focus. From the keyboard: a tab stop,
// framed while it has the focus, that Return, Enter or Space activates.
// Screen readers meet it as a link to its address.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

    void setAddress(const QUrl &address) { m_address = address; }
    QUrl address() const { return m_address; }

signals:
    void activated();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QUrl m_address;
    bool m_pressed = false;
};

} // namespace ui
