#include "floor/floorwindow.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto window = makeFloorWindow();
    window->show();
    return app.exec();
}
