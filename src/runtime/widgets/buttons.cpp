#include "runtime/widgets/buttons.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace runtime {

namespace {

bool isReturn(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & ~Qt::KeypadModifier);
}

// A held Return presses the button once. Whether Return is held is the
// button's own record, not the event's repeat flag alone: a platform that
// missed a release (that of the Return which closed another window, such as
// About's O K, goes to that window) flags the next press as a repeat,
// although this button never saw the press it would repeat.
class ReturnPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (!isReturn(key))
                return false;
            if (key->isAutoRepeat() && m_held)
                return true;
            m_held = true;
            static_cast<QAbstractButton *>(watched)->click();
            return true;
        }
        case QEvent::KeyRelease: {
            // X11 sends a release before each repeated press, flagged too.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (isReturn(key) && !key->isAutoRepeat())
                m_held = false;
            return false;
        }
        case QEvent::FocusOut:
            // Its release, if any, goes elsewhere.
            m_held = false;
            return false;
        default:
            return false;
        }
    }

private:
    bool m_held = false;
};

} // namespace

void pressOnReturn(QAbstractButton *button)
{
    button->installEventFilter(new ReturnPresses(button));
}

} // namespace runtime
