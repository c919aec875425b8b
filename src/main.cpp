// Tolvenar computes a body mass index. The parts meet here: the runtime
// layer (src/runtime) gives number conversions, error reports, web links and
// design units; the calculation (src/calc) is plain code on top of it; the
// two windows (src/windows) hold the controls and call the calculation.

#include "appinfo.h"
#include "runtime/fonts.h"
#include "windows/main/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
    runtime::installDesignFontSubstitutes();

    Form1 window;
    window.show();
    return app.exec();
}
