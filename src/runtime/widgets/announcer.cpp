#include "runtime/widgets/announcer.h"

#include "runtime/widgets/platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QtGlobal>

namespace {

class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(runtime::Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<runtime::Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Keyed by the class name: Qt makes a widget's interface as soon as the
// widget is made, before anything else could tell the two apart.
QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(runtime::Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<runtime::Announcer *>(object));
    return nullptr;
}

} // namespace

namespace runtime {

Announcer::Announcer(QWidget *parent) : QWidget(parent)
{
    static const bool accessible = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    Q_UNUSED(accessible);
    // A pixel that draws nothing and takes neither the focus nor a click.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString &text)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // From the window, which shows: the announcer itself never does.
    QAccessibleAnnouncementEvent event(window(), text);
    QAccessible::updateAccessibility(&event);
#else
    // Hidden first, so that the same text twice is told twice; a new text
    // is a new name, which screen readers that keep names must be told of,
    // or they say the last one again (tests/orca_speech.tsv, "Space on
    // Calculate", a second result after another).
    hide();
    if (text != m_text) {
        m_text = text;
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    show();
    platform::tellScreenReaders(this, text);
    // Qt has passed the showing on as it returns; hidden again once back in
    // the event loop, it is gone from the window before anyone reviews it.
    // Orca 43 speaks a notification's showing however soon it hides, and
    // reads its name, which stays, when it does.
    QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
#endif
}

} // namespace runtime
