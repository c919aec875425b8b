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
#include "ui/application.h"
#include "ui/main/mainwindow.h"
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
    ui::prepareApplication();
    auto window = std::make_unique<ui::MainWindow>();
#endif
    FirstPaint watcher;
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
