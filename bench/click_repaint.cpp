// Calculate, from the click to the repainted result, over many clicks on
// the offscreen platform. The weight alternates, so every click changes what
// is shown and has to repaint it. Prints the median and the 99th percentile.

#include "shownwindow.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const int clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    return runOnShownWindow(argc, argv, [clicks](ShownWindow &shown) {
        shown.height->setText(QStringLiteral("1.8"));
        PaintCounter counter;
        shown.result->installEventFilter(&counter);

        std::vector<double> micros;
        micros.reserve(clicks);
        QElapsedTimer timer;
        for (int i = 0; i < clicks; ++i) {
            shown.weight->setText(i % 2 ? QStringLiteral("72") : QStringLiteral("95"));
            QCoreApplication::processEvents();
            const int before = counter.paints;
            timer.start();
            QTest::mouseClick(shown.calculate, Qt::LeftButton);
            while (counter.paints == before)
                QCoreApplication::processEvents();
            micros.push_back(timer.nsecsElapsed() / 1000.0);
        }
        std::sort(micros.begin(), micros.end());
        std::printf("clicks=%d median_ms=%.4f p99_ms=%.4f\n", clicks, micros[micros.size() / 2] / 1000,
                    micros[micros.size() * 99 / 100] / 1000);
        return 0;
    });
}
