#pragma once

#include "ui/main/mainwindow.h"

#include <QTest>

// The calculator window, shown and exposed, with its controls by name.
struct ShownWindow {
    ShownWindow()
    {
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    template <typename W>
    W *control(const char *name)
    {
        return window.findChild<W *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    ui::MainWindow window;
    bool exposed = false;
};
