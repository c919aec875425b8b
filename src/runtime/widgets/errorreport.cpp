#include "runtime/widgets/errorreport.h"

#include "runtime/core/errors.h"
#include "runtime/widgets/activation.h"
#include "runtime/widgets/fonts.h"

#include "appinfo.h"

#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <memory>

namespace runtime {

namespace {

// Selects a line edit's text once its window has been activated: Qt
// activates the window, then gives the focus to the control noted in it and
// tells screen readers so, all in one go; the selection comes after that.
// A focused line edit's selection told before its focus is heard before it.
class SelectOnActivation : public QObject
{
public:
    SelectOnActivation(QWidget *window, QLineEdit *edit) : QObject(window), m_edit(edit)
    {
        setObjectName(QStringLiteral("selectOnActivation"));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::WindowActivate) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (m_edit && m_edit->hasFocus())
                        m_edit->selectAll();
                    deleteLater();
                },
                Qt::QueuedConnection);
            parent()->removeEventFilter(this);
        }
        return false;
    }

private:
    QPointer<QLineEdit> m_edit;
};

// Moves the focus in a window to a control, unheard, once a box over it has
// taken the keys: a window that does not have the keys only notes where
// its focus is, and tells no one.
class FocusOnActivation : public QObject
{
public:
    FocusOnActivation(QWidget *box, QWidget *control) : m_box(box), m_control(control)
    {
        box->installEventFilter(this);
    }
    ~FocusOnActivation() override
    {
        if (m_box)
            m_box->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::WindowActivate && m_control
            && !m_control->window()->isActiveWindow())
            m_control->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_control;
};

} // namespace

void reportError(QWidget *window, const Error &error, QWidget *control, QLineEdit *edit)
{
    // A box of its own for each error: Orca 48 reads a box that comes back
    // by its title and button alone, without its message.
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(appinfo::name), error.message,
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("runtimeError"));
    box.setFont(messageBoxFont(box.font()));
    std::unique_ptr<FocusOnActivation> focusThere;
    if (control)
        focusThere = std::make_unique<FocusOnActivation>(&box, control);
    box.exec();
    focusThere.reset();
    if (!control)
        return;

    QWidget *owner = control->window();
    // One return at a time: the latest error's.
    delete owner->findChild<QObject *>(QStringLiteral("selectOnActivation"), Qt::FindDirectChildrenOnly);
    control->setFocus(Qt::OtherFocusReason);
    if (owner->isActiveWindow()) {
        if (edit)
            edit->selectAll();
        return;
    }
    if (edit)
        new SelectOnActivation(owner, edit);
    activate(owner);
}

} // namespace runtime
