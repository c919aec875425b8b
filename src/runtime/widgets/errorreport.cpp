#include "runtime/widgets/errorreport.h"

#include "runtime/core/errors.h"
#include "runtime/widgets/fonts.h"

#include "appinfo.h"

#include <QMessageBox>

#include <memory>

namespace runtime {

void reportError(QWidget *window, const Error &error)
{
    // One box for each window, kept with it: a new box would get a palette
    // of its own every time, and the style would draw and cache it anew.
    const QString name = QStringLiteral("runtimeError");
    std::unique_ptr<QMessageBox> unowned;
    auto *box = window ? window->findChild<QMessageBox *>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (!box) {
        box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(appinfo::name), QString(),
                              QMessageBox::Ok, window);
        box->setObjectName(name);
        box->setFont(messageBoxFont(box->font()));
        if (!window)
            unowned.reset(box);
    }
    box->setText(error.message);
    box->exec();
}

} // namespace runtime
