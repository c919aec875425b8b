// Start-up in one process: create the application and the main window, show
// it, and exit once it has painted for the first time. Built twice, for the
// program and for the floor, to count the instructions of each under
// callgrind.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#ifdef FLOOR
#include "floor/floorwindow.h"
#else
#include "windows/application.h"
#include "windows/main/form1.h"
#endif

namespace {

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef FLOOR
    auto window = makeFloorWindow();
#else
    windows::prepareApplication();
    auto window = std::make_unique<Form1>();
#endif
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
