// Start-up in one process: create the application and the main window, show
// it, and exit once it has painted for the first time. Built for the
// program and for each floor, to count the instructions of each under
// callgrind.
//
// The program's build takes "about": after the main window's first paint it
// opens the About window, and exits once that has painted; it writes
// "main window painted" to stderr between the two, so that what Qt logs
// (QT_LOGGING_RULES=qt.text.font.match.debug=true names every face it sets
// up) can be told apart.

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#if defined(FLOOR)
#include "floor/floorwindow.h"
#elif defined(FAIR_FLOOR)
#include "floor/fairfloorwindow.h"
#else
#include "ui/application.h"
#include "ui/main/mainwindow.h"
#endif

namespace {

// Runs `then` once, after the first paint of a widget that `counts`.
class FirstPaint : public QObject
{
public:
    FirstPaint(std::function<bool(QObject *)> counts, std::function<void()> then)
        : m_counts(std::move(counts))
        , m_then(std::move(then))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then && m_counts(watched))
            QTimer::singleShot(0, qApp, std::exchange(m_then, {}));
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QObject *)> m_counts;
    std::function<void()> m_then;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool about = argc > 1 && std::strcmp(argv[1], "about") == 0;
#if defined(FLOOR)
    auto window = makeFloorWindow();
#elif defined(FAIR_FLOOR)
    auto window = makeFairFloorWindow();
#else
    ui::prepareApplication();
    auto window = std::make_unique<ui::MainWindow>();
#endif
    // The About window is the only other window.
    FirstPaint aboutWatcher(
        [&](QObject *watched) {
            auto *widget = qobject_cast<QWidget *>(watched);
            return widget && widget->window() != window.get();
        },
        [] { QCoreApplication::quit(); });
    FirstPaint watcher([&](QObject *watched) { return watched == window.get(); },
                       [&] {
                           if (!about) {
                               QCoreApplication::quit();
                               return;
                           }
                           std::fputs("main window painted\n", stderr);
                           qApp->installEventFilter(&aboutWatcher);
                           window->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
                       });
    window->installEventFilter(&watcher);
    window->show();
    return app.exec();
}
