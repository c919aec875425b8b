#include "ui/application.h"

#include "appinfo.h"

#include <QApplication>

namespace ui {

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
}

} // namespace ui
