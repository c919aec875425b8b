// A long session in one process: 10,000 Calculate clicks with good and bad
// inputs mixed (each bad one shows its message box, which is dismissed) and
// 500 openings and closings of the About window. Prints the peak and the
// current resident memory after 1,000 clicks and at the end; run it under
// LeakSanitizer for leaks (bench/soak.sh does both).

#include "shownwindow.h"
#include "windows/application.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void report(const char *when, int clicks, int abouts)
{
    std::printf("%s: clicks=%d about=%d VmHWM_kb=%ld VmRSS_kb=%ld\n", when, clicks, abouts,
                statusKb("VmHWM:"), statusKb("VmRSS:"));
    std::fflush(stdout);
}

// Closes whatever modal window the next click opens.
void closeNextModal()
{
    QTimer::singleShot(0, qApp, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

struct Input {
    const char *weight;
    const char *height;
    const char *weightUnit;
    bool bad;
};

const Input inputs[] = {
    {"72", "1.5", "Kilograms", false},      {"160", "5.9", "Pounds", false},
    {"abc", "1.5", "Kilograms", true},      {"81.5", "1.82", "Kilograms", false},
    {"70", "0", "Kilograms", true},         {"144", "70", "Pounds", false},
    {"1e308", "1e-10", "Kilograms", true},  {"65", "1.7", "stones", true},
    {"58,5", "1.6", "Kilograms", true},     {"90", "1.75", "kilograms", false},
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    windows::prepareApplication();
    {
        ShownWindow shown;
        if (!shown.exposed)
            return 1;
        auto *weight = shown.control<QLineEdit>("Text1");
        auto *height = shown.control<QLineEdit>("Text2");
        auto *weightUnit = shown.control<QComboBox>("Combo1");
        auto *calculate = shown.control<QPushButton>("Command1");
        auto *about = shown.control<QPushButton>("Command2");

        const int clicks = 10000;
        int abouts = 0;
        for (int i = 1; i <= clicks; ++i) {
            const Input &input = inputs[i % std::size(inputs)];
            weight->setText(QString::fromLatin1(input.weight));
            height->setText(QString::fromLatin1(input.height));
            weightUnit->setEditText(QString::fromLatin1(input.weightUnit));
            if (input.bad)
                closeNextModal();
            QTest::mouseClick(calculate, Qt::LeftButton);
            if (i % 20 == 0) {
                closeNextModal();
                QTest::mouseClick(about, Qt::LeftButton);
                ++abouts;
            }
            QCoreApplication::processEvents();
            if (i == 1000)
                report("after 1000 clicks", i, abouts);
        }
        report("at the end", clicks, abouts);
    }
    return 0;
}
