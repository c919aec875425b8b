// A long session in one process, through the window system the environment
// names (bench/soak.sh runs it on an X server): 10,000 Calculate clicks, of
// which 300 have bad inputs whose message box is shown and dismissed, and
// 500 openings and closings of the About window. Every message box and About
// window is closed only once it has been exposed and painted, as a user
// would see it. Prints resident memory after a warm-up that takes every path
// once, and at the end; run it under LeakSanitizer for leaks (bench/soak.sh
// does both).

#include "shownwindow.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPixmapCache>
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

void report(const char *when, int clicks, int bad, int abouts)
{
    std::printf("%s: clicks=%d bad=%d about=%d VmRSS_kb=%ld VmHWM_kb=%ld\n", when, clicks, bad, abouts,
                statusKb("VmRSS:"), statusKb("VmHWM:"));
    std::fflush(stdout);
}

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

int unpainted = 0;

// Closes the modal window that the next click opens, once it is up, exposed
// and painted.
void closeNextModalWhenPainted()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        poll->stop();
        poll->deleteLater();
        PaintWatch watch;
        modal->installEventFilter(&watch);
        const QDeadlineTimer deadline(5000);
        const bool exposed = QTest::qWaitForWindowExposed(modal, 5000);
        while (exposed && !watch.painted && !deadline.hasExpired())
            QTest::qWait(1);
        if (!watch.painted)
            ++unpainted;
        modal->removeEventFilter(&watch);
        modal->close();
    });
    poll->start(0);
}

struct Input {
    const char *weight;
    const char *height;
    const char *weightUnit;
};

const Input good[] = {
    {"72", "1.5", "Kilograms"},  {"160", "5.9", "Pounds"},   {"81.5", "1.82", "Kilograms"},
    {"144", "70", "Pounds"},     {"90", "1.75", "kilograms"},
};
// One of each kind of error.
const Input bad[] = {
    {"abc", "1.5", "Kilograms"},  {"70", "0", "Kilograms"},  {"1e308", "1e-10", "Kilograms"},
    {"65", "1.7", "stones"},      {"58,5", "1.6", "Kilograms"},
};

} // namespace

int main(int argc, char *argv[])
{
    return runOnShownWindow(argc, argv, [](ShownWindow &shown) {
        // Qt keeps the pixmaps that icons are drawn at in a cache it bounds
        // (10 MB unless told), and Qt 6.8 draws each new message box's icon
        // into it anew: 13 kB a box until the cache is full. Kept small, the
        // cache shows nothing here, while a box left alive still holds its
        // own icon.
        QPixmapCache::setCacheLimit(64);
        int clicks = 0, bads = 0, abouts = 0;
        const auto click = [&](const Input &input, bool isBad) {
            shown.weight->setText(QString::fromLatin1(input.weight));
            shown.height->setText(QString::fromLatin1(input.height));
            shown.weightUnit->setEditText(QString::fromLatin1(input.weightUnit));
            if (isBad)
                closeNextModalWhenPainted();
            QTest::mouseClick(shown.calculate, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++clicks;
            bads += isBad;
        };
        const auto openAbout = [&] {
            closeNextModalWhenPainted();
            QTest::mouseClick(shown.about, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++abouts;
        };

        // The warm-up: every path once.
        for (const Input &input : good)
            click(input, false);
        for (const Input &input : bad)
            click(input, true);
        openAbout();
        report("after the warm-up", clicks, bads, abouts);

        const int total = 10000, badTotal = 300, aboutTotal = 500;
        for (int i = clicks; i < total; ++i) {
            const bool isBad = bads < badTotal && i % (total / badTotal) == 0;
            click(isBad ? bad[i % std::size(bad)] : good[i % std::size(good)], isBad);
            if (abouts < aboutTotal && i % (total / aboutTotal) == 0)
                openAbout();
        }
        while (abouts < aboutTotal)
            openAbout();
        report("at the end", clicks, bads, abouts);
        std::printf("modal windows closed before they were painted: %d\n", unpainted);
        return 0;
    });
}
