/*
 * Shows one of the two floor windows, chosen at build time by FAIR_FLOOR, and runs the event loop.
 */
#ifdef FAIR_FLOOR
#include "floor/fairfloorwindow.h"
#else
#include "floor/floorwindow.h"
#endif

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef FAIR_FLOOR
    auto window = makeFairFloorWindow();
#else
    auto window = makeFloorWindow();
#endif
    window->show();
    return app.exec();
}
