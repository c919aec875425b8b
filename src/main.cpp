// Tolvenar computes a body mass index. The parts meet here: the runtime
// layer (src/runtime) gives start-up, number conversions, error reports, web
// links and design units; the calculation (src/calc) is plain code on top of
// it; the two windows (src/windows) hold the controls and call the
// calculation.

#include "runtime/platform.h"
#include "runtime/start.h"
#include "windows/application.h"
#include "windows/main/form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto answer = runtime::readCommandLine(arguments)) {
        runtime::platform::tellUser(answer->text, answer->refusal);
        return answer->status;
    }

    const auto app = runtime::startApplication(argv[0]);
    windows::prepareApplication();
    Form1 window;
    window.show();
    return app->exec();
}
