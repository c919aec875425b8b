#pragma once

#include "ui/application.h"
#include "ui/main/mainwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The calculator window, shown and exposed, with the controls that the
// benchmarks drive.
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
    QLineEdit *const weight = control<QLineEdit>("Text1");
    QLineEdit *const height = control<QLineEdit>("Text2");
    QComboBox *const weightUnit = control<QComboBox>("Combo1");
    QLineEdit *const result = control<QLineEdit>("Text3");
    QPushButton *const calculate = control<QPushButton>("Command1");
    QPushButton *const about = control<QPushButton>("Command2");
};

// Starts the application as the program does, shows the calculator window
// and, once it is exposed, runs the benchmark on it and returns what that
// returns; 1 if the window never is exposed. The window goes before the
// application, so that LeakSanitizer sees everything freed.
template <typename Benchmark>
int runOnShownWindow(int &argc, char **argv, Benchmark benchmark)
{
    QApplication app(argc, argv);
    ui::prepareApplication();
    ShownWindow shown;
    if (!shown.exposed)
        return 1;
    return benchmark(shown);
}
