/*
 * Shows an error's message in a modal warning box over the given window and returns once the user
 * closes it.
 */
#include "runtime/errorreport.h"

#include "runtime/errors.h"

#include "appinfo.h"

#include <QMessageBox>

namespace runtime {

void reportError(QWidget *window, const RuntimeError &error)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(appinfo::name),
                    error.message, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("runtimeError"));
    box.exec();
}

} // namespace runtime
