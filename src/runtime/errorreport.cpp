#include "runtime/errorreport.h"

#include "runtime/errors.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace runtime {

void reportError(QWidget *window, const RuntimeError &error)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    error.message, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
}

} // namespace runtime
