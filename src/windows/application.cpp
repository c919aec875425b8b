/*
 * Copies the program's name, version and desktop file name from appinfo into Qt's application-wide
 * properties, through static setters.
 */
#include "windows/application.h"

#include "appinfo.h"

#include <QApplication>

namespace windows {

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
}

} // namespace windows
