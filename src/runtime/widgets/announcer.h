#pragma once

#include <QString>
#include <QWidget>

namespace runtime {

// Tells screen readers a text once, where the focus is, without moving the
// focus or showing anything; a change of the focused control's name or
// description, or an alert on a label, screen readers do not speak.
//
// With Qt 6.8 and later, an announcement: Qt passes the text itself on (on
// AT-SPI as an announcement, which Orca 48 speaks), and nothing is left for
// a screen reader's review. Before, a notification, which screen readers
// speak as it shows (Orca does on AT-SPI): it shows afresh with every text,
// and hides again once the showing has been passed on, so that flat review
// does not read it as part of the window.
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
