#pragma once

// What the window suites share: the main window shown as a user first sees
// it, its controls by their design names, typing into them, and answering
// the modal windows that a click opens.

#include "runtime/widgets/contrast.h"
#include "runtime/widgets/platform.h"
#include "ui/about/aboutwindow.h"
#include "ui/about/design.h"
#include "ui/application.h"
#include "ui/main/design.h"
#include "ui/main/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace windowtesting {

// Records what a modal window showed before it was closed.
struct ModalSeen {
    QString className;
    QString title;
    QString text;
    int icon = -1;
};

// Runs `action` on the next modal window once it is up; used before a click
// that opens one, since the click does not return until it closes. What the
// action leaves open is closed after it, so that a check that failed inside
// never leaves the click waiting; nothing closes the window before, however
// long the checks take on a busy machine. It looks while the event loop
// runs, as it does inside the click once the window is up, until one comes
// or `scope` goes: a click that opened none has returned, and says so.
inline void onNextModal(QObject *scope, std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer(scope);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        timer->deleteLater();
        const QPointer<QWidget> open(modal);
        action(modal);
        if (open && open->isVisible())
            open->close();
    });
    timer->start(10);
}

inline std::shared_ptr<ModalSeen> dismissNextModal(QObject *scope)
{
    auto seen = std::make_shared<ModalSeen>();
    onNextModal(scope, [seen](QWidget *modal) {
        seen->className = QString::fromLatin1(modal->metaObject()->className());
        seen->title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen->text = box->text();
            seen->icon = box->icon();
        }
        modal->close();
    });
    return seen;
}

inline QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The window is on screen and takes the keys. Qt's Wayland platform cannot
// say whether a window is active, so QTest::qWaitForWindowActive only waits
// for it to be shown there; the window's own state tells, everywhere.
inline bool waitForActive(QWidget *window)
{
    return QTest::qWaitForWindowExposed(window) && QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

// Whether the platform reports where windows are. A Wayland client is never
// told: the compositor places its windows, a dialog by its parent.
inline bool reportsWindowPositions()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// A control's place in twips, as the design gives it.
inline QRect designRect(const runtime::DesignPlace &place)
{
    return {place.left, place.top, place.width, place.height};
}

// Whether the screen the windows open on is scaled above 100 %.
inline bool scaledScreen()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio() != 1.0;
}

// The face a design font comes out in: the design's own on Windows' own
// platform where it is installed (Wine's own faces have MS Sans Serif, but
// neither Arial nor Times New Roman), and there, on a scaled screen, a
// raster face's scalable successor in the face the program draws it with
// (Wine has no Microsoft Sans Serif: the metric-compatible face), which
// must scale; elsewhere, and in a font database without the design's faces
// (the offscreen platform's on Windows), the metric-compatible face.
inline QString expectedFamily(const char *design, const char *metricCompatible,
                              const char *scalableSuccessor = nullptr)
{
    if (QGuiApplication::platformName() != QLatin1String("windows")
        || !QFontDatabase::families().contains(QLatin1String(design)))
        return QLatin1String(metricCompatible);
    if (!scalableSuccessor || !scaledScreen())
        return QLatin1String(design);
    const QString drawn = QFontInfo(QFont(QLatin1String(scalableSuccessor))).family();
    return QFontDatabase::isSmoothlyScalable(drawn) ? drawn : QStringLiteral("a raster face, ") + drawn;
}

using runtime::contrast;

// Whether the system is in high contrast, as the run expects: its tests
// under a high-contrast scheme say so (TOLVENAR_EXPECT_HIGH_CONTRAST), so
// that a scheme the program does not see fails rather than passing as an
// ordinary one.
inline void checkHighContrastAsExpected()
{
    QCOMPARE(runtime::platform::highContrast(), qEnvironmentVariableIsSet("TOLVENAR_EXPECT_HIGH_CONTRAST"));
}

// A control's text reads on what is drawn behind it, by the pixels the
// control paints (its style's pictures too): the colour its text is drawn
// in against the colour most of it is, at 4.5:1 or more, and pixels that far
// from that colour are there (the text is drawn). An editable list's text
// is its box's.
inline void checkTextReadable(QWidget *control)
{
    QWidget *text = control;
    if (auto *list = qobject_cast<QComboBox *>(control))
        text = list->lineEdit();
    const QColor ink = text->palette().color(text->foregroundRole());
    // Inside its frame, which a style may draw in a colour of its own.
    const QImage whole = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int frame = int(std::ceil(3 * whole.devicePixelRatio()));
    const QImage picture = whole.copy(whole.rect().adjusted(frame, frame, -frame, -frame));
    std::map<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QColor ground(std::max_element(counts.cbegin(), counts.cend(), [](const auto &a, const auto &b) {
                            return a.second < b.second;
                        })->first);
    double drawn = 1;
    for (const auto &[pixel, count] : counts)
        drawn = std::max(drawn, contrast(QColor(pixel), ground));
    QVERIFY2(contrast(ink, ground) >= 4.5,
             qPrintable(QStringLiteral("%1: text %2 on %3: %4:1").arg(control->objectName(), ink.name(), ground.name())
                            .arg(contrast(ink, ground))));
    QVERIFY2(drawn >= 3.0, qPrintable(QStringLiteral("%1: no text drawn on %2").arg(control->objectName(), ground.name())));
}

// The control named `name` (or the window itself) sits where the design
// puts it; `index` picks one of a control array.
inline void checkGeometry(QWidget *top, const QString &name, int index, const QRect &twips)
{
    QWidget *widget = nullptr;
    if (name == top->objectName()) {
        widget = top;
    } else {
        for (QWidget *w : top->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
            if (index < 0 || w->property("index").toInt() == index)
                widget = w;
        }
    }
    QVERIFY(widget);
    // The designs are laid out on whole pixels at 96 dpi.
    for (const int value : {twips.x(), twips.y(), twips.width(), twips.height()})
        QCOMPARE(value % 15, 0);
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    if (widget == top)
        QCOMPARE(widget->size(), pixels.size());
    else
        QCOMPARE(widget->geometry(), pixels);
}

// A caption shows whole in its face: a face that fell back to something
// wider would clip it.
inline void checkCaptionFits(QWidget *top, const QString &name, const QString &family)
{
    auto *label = top->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(label);
    QCOMPARE(QFontInfo(label->font()).family(), family);
    const QFontMetrics metrics(label->font());
    QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
             qPrintable(QStringLiteral("%1 px for %2 px").arg(metrics.horizontalAdvance(label->text())).arg(label->width())));
    QVERIFY2(metrics.height() <= label->height(),
             qPrintable(QStringLiteral("%1 px high for %2 px").arg(metrics.height()).arg(label->height())));
}

// A control's font is the design's, whatever the desktop's.
inline void checkFont(QWidget *top, const QString &name, const QString &family, double points)
{
    auto *control = top->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QCOMPARE(QFontInfo(control->font()).family(), family);
    QCOMPARE(control->font().pointSizeF(), points);
    if (auto *list = qobject_cast<QComboBox *>(control))
        QCOMPARE(QFontInfo(list->lineEdit()->font()).family(), family);
}


template <typename W>
W *child(QWidget *window, const char *name)
{
    W *widget = window->findChild<W *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

// The text box of a line edit or of an editable list.
inline QLineEdit *editOf(QWidget *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

// Types over what a box holds, key by key; a character with no key of its
// own comes as text, the way an input method sends it.
inline void typeInto(QWidget *control, const QString &text)
{
    QLineEdit *edit = editOf(control);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The main window as the program shows it at start, new for every test.
// A suite calls prepare() from initTestCase(), start() from init() and
// finish() from cleanup().
class MainWindowFixture
{
public:
    void prepare()
    {
        ui::prepareApplication();
        m_desktopFont = QApplication::font();
        m_desktopPalette = QApplication::palette();
    }

    // Shown, exposed and active, as a user first sees it.
    void start()
    {
        show();
        QVERIFY(waitForActive(m_window.get()));
    }

    // A new window, shown on a desktop with a large monospace font; true
    // once it is exposed.
    bool showOnLargeDesktopFont()
    {
        QApplication::setFont(QFont(QStringLiteral("Liberation Mono"), 14));
        show();
        return QTest::qWaitForWindowExposed(m_window.get());
    }

    // A new window, shown; for a test that changes the desktop first.
    void show()
    {
        m_window = std::make_unique<ui::MainWindow>();
        m_window->show();
    }

    // No modal window open and no window left on screen, and the desktop's
    // font and palette as they were, whatever a failed check left.
    void finish()
    {
        QApplication::setFont(m_desktopFont);
        QApplication::setPalette(m_desktopPalette);
        QVERIFY2(!QApplication::activeModalWidget(), "a modal window was left open");
        m_window.reset();
        QCoreApplication::processEvents();
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("window left open: ") + w->objectName()));
    }

    ui::MainWindow *window() const { return m_window.get(); }

    template <typename W>
    W *control(const char *name) const
    {
        return child<W>(m_window.get(), name);
    }

    void typeInto(const char *name, const QString &text) { windowtesting::typeInto(control<QWidget>(name), text); }
    void clickCalculate() { QTest::mouseClick(control<QPushButton>("Command1"), Qt::LeftButton); }

    // Clicks About and runs `whileOpen` on the About window once it is up;
    // the window is closed afterwards if the checks left it open. Nothing
    // closes it meanwhile, however long the checks take.
    void openAbout(std::function<void(ui::AboutWindow *)> whileOpen)
    {
        auto opened = std::make_shared<bool>(false);
        onNextModal(m_window.get(), [opened, whileOpen](QWidget *modal) {
            auto *about = qobject_cast<ui::AboutWindow *>(modal);
            if (!about) {
                qWarning("the modal window is not the About window");
                modal->close();
                return;
            }
            *opened = true;
            whileOpen(about);
        });
        QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY2(*opened, "the About window did not open");
    }

protected:
    std::unique_ptr<ui::MainWindow> m_window;

private:
    QFont m_desktopFont;
    QPalette m_desktopPalette;
};

} // namespace windowtesting
