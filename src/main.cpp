// Tolvenar computes a body mass index. The parts meet here: the runtime
// layer (src/runtime) gives number conversions, error reports, web links and
// design units; the calculation (src/calc) is plain code on top of it; the
// two windows (src/windows) hold the controls and call the calculation.

#include "windows/application.h"
#include "windows/main/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    windows::prepareApplication();

    Form1 window;
    window.show();
    return app.exec();
}
