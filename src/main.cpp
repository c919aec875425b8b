// Tolvenar computes a body mass index. The parts meet here: the runtime
// layer gives number reading and errors (src/runtime/core) and start-up,
// error reports, web links, design units and fonts (src/runtime/widgets);
// the calculation (src/calc) is plain code on the first half; the two
// windows (src/ui) hold the controls and call the calculation.

#include "runtime/widgets/platform.h"
#include "runtime/widgets/start.h"
#include "ui/application.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QLocale>

#include <optional>

namespace {

// The command line's answer, in the user's language. Only arguments get
// one, and translations need an application object, which must not be a
// QApplication yet: that needs a display, which --help does not.
std::optional<runtime::CommandLineAnswer> answerCommandLine(int argc, char *argv[])
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    ui::installTranslations(QLocale::system().uiLanguages());
    return runtime::readCommandLine(arguments);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto answer = answerCommandLine(argc, argv)) {
        runtime::platform::tellUser(answer->text, answer->refusal);
        return answer->status;
    }

    const auto app = runtime::startApplication(argv[0]);
    ui::prepareApplication();
    ui::MainWindow window;
    window.show();
    return app->exec();
}
