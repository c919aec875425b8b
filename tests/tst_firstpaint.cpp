// What the windows show when they first appear, pixel for pixel: the main
// window at start-up and the About window at its first opening, in the
// language the process starts in, against reference images made with the
// same faces. Start-up is tuned (which fonts are set up when, and in what
// order); none of it may change a pixel.
//
// The references are in TOLVENAR_FIRST_PAINT_REFERENCES,
// named <window>_<TOLVENAR_FIRST_PAINT_LANGUAGE>.png. They depend on the
// faces installed (fonts-liberation2, and the system's faces for the
// letters Liberation lacks): where those change, write them anew with
// TOLVENAR_FIRST_PAINT_WRITE=1 from a build whose first paint is known
// good, and look at them before committing.

#include "windowtesting.h"

#include <QDir>
#include <QImage>
#include <QScreen>

using namespace windowtesting;

namespace {

// The window's own pixels as the window system holds them.
QImage shown(QWidget *window)
{
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that differ, and the first of them.
QString difference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, reference %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
        }
    }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

} // namespace

class FirstPaintTest : public QObject, public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { finish(); }
    void windows();

private:
    void compare(const QString &name, const QImage &image);

    QDir m_references;
    QString m_language;
    bool m_write = false;
};

void FirstPaintTest::initTestCase()
{
    m_language = qEnvironmentVariable("TOLVENAR_FIRST_PAINT_LANGUAGE");
    m_references.setPath(qEnvironmentVariable("TOLVENAR_FIRST_PAINT_REFERENCES"));
    m_write = qEnvironmentVariableIntValue("TOLVENAR_FIRST_PAINT_WRITE") != 0;
    if (m_language.isEmpty() || !m_references.exists())
        QFAIL("no reference images named for this language (tests/linux.cmake)");
    // The caret stays drawn instead of blinking, so that no picture depends
    // on when it was taken.
    QApplication::setCursorFlashTime(0);
    prepare();
}

void FirstPaintTest::compare(const QString &name, const QImage &image)
{
    const QString file = m_references.filePath(QStringLiteral("%1_%2.png").arg(name, m_language));
    if (m_write) {
        QVERIFY2(image.save(file), qPrintable(file));
        return;
    }
    const QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference ") + file));
    const QString differs = difference(image, expected.convertToFormat(QImage::Format_RGB32));
    if (!differs.isEmpty()) {
        const QString seen = QDir(QDir::tempPath()).filePath(QStringLiteral("first_paint_%1_%2.png").arg(name, m_language));
        image.save(seen);
        QFAIL(qPrintable(QStringLiteral("%1: %2 (what was shown: %3)").arg(file, differs, seen)));
    }
}

// The main window as the program starts, then About as it first opens.
void FirstPaintTest::windows()
{
    start();
    compare(QStringLiteral("main"), shown(window()));
    QImage about;
    openAbout([&about](ui::AboutWindow *window) {
        if (waitForActive(window))
            about = shown(window);
    });
    QVERIFY2(!about.isNull(), "the About window was not shown");
    compare(QStringLiteral("about"), about);
}

QTEST_MAIN(FirstPaintTest)
#include "tst_firstpaint.moc"
