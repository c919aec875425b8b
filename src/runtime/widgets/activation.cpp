#include "runtime/widgets/activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace runtime {

void activate(QWidget *window)
{
    // A dialog that has just closed loses its native window at once, but
    // the word that it had taken the keys can still be on its way: Qt then
    // reports the dialog, with no native window, as the focus window. Qt
    // 6.4's Wayland platform reads the focus window's native window when
    // asked to activate another one, and crashes on that; the compositor
    // gives the keys back to the parent itself when the dialog goes. Other
    // platforms take the request, which is what puts the focus window right.
    const QWindow *focus = QGuiApplication::focusWindow();
    if (focus && !focus->handle() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    window->activateWindow();
}

} // namespace runtime
