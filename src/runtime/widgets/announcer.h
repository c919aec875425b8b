#pragma once

#include <QString>
#include <QWidget>

namespace runtime {

// Tells screen readers a text once, where the focus is, without moving the
// focus or showing anything: a notification that shows afresh with every
// text. Screen readers speak a notification as it shows (Orca does on AT-SPI);
// a change of the focused control's name or description, or an alert on a
// label, they do not.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent);

    void announce(const QString &text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace runtime
