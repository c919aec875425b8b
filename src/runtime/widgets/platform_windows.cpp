#include "runtime/widgets/platform.h"

#include "runtime/widgets/start.h"

#include "appinfo.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QMessageBox>

namespace runtime::platform {

QString fontFamily(const char *design, const char *metricCompatible)
{
    // Windows has the design's faces. A font database without them (the
    // offscreen platform's, or a machine stripped of them) takes the
    // metric-compatible face instead of whatever comes first.
    const QString family = QString::fromLatin1(design);
    QFont::insertSubstitution(family, QString::fromLatin1(metricCompatible));
    return family;
}

QStringList uiLanguages()
{
    return QLocale::system().uiLanguages();
}

bool isHelpHabit(const QString &argument)
{
    return argument == QLatin1String("/?");
}

std::unique_ptr<QCoreApplication> commandLineApplication(const char *programName)
{
    // A GUI program has no console here: the answer goes in a message box.
    return startApplication(programName);
}

void tellUser(const QString &text, bool refusal)
{
    QMessageBox box(refusal ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(appinfo::name), text, QMessageBox::Ok);
    box.exec();
}

} // namespace runtime::platform
