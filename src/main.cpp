// Tolvenar computes a body mass index. The parts meet here: the runtime
// layer gives number reading and errors (src/runtime/core) and start-up,
// error reports, web links, design units and fonts (src/runtime/widgets);
// the calculation (src/calc) is plain code on the first half; the two
// windows (src/ui) hold the controls and call the calculation, and the
// program's command line (src/ui/commandline) says what it takes.

#include "runtime/widgets/platform.h"
#include "runtime/widgets/start.h"
#include "ui/application.h"
#include "ui/commandline.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QLocale>

#include <optional>

namespace {

// Answers the command line, in the user's language, and gives the status
// to end with. Only arguments get an answer. The application it is made and
// told in is its own, made before the translations go in, and gone before
// the program's own starts; where the answer goes to a console it needs no
// display, as --help must not.
std::optional<int> answerCommandLine(int argc, char *argv[])
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto app = runtime::platform::commandLineApplication(argv[0]);
    ui::installTranslations(runtime::platform::uiLanguages());
    const auto answer = ui::readCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    runtime::platform::tellUser(answer->text, answer->refusal);
    return answer->status;
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto status = answerCommandLine(argc, argv))
        return *status;

    const auto app = runtime::startApplication(argv[0], [] {
        ui::installTranslations(runtime::platform::uiLanguages());
    });
    ui::prepareApplication();
    ui::MainWindow window;
    window.show();
    return app->exec();
}
