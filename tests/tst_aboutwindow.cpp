// The About window as a user meets it: its contents and their places, the
// white design in any colour scheme, modality, the ways to close it, a fresh
// load at every opening, where it opens, and the web link from the mouse,
// the keyboard and a screen reader.

#include "windowtesting.h"

#include "runtime/widgets/weblink.h"

#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtMath>

using namespace windowtesting;

namespace {

// The main window away from the screen's edge, which the About window,
// being wider, would otherwise be kept inside of; where the window system
// moves windows on its own time (an X window manager), once it has.
void moveAwayFromTheEdge(QWidget *window)
{
    window->move(200, 200);
    if (reportsWindowPositions())
        QTRY_COMPARE(window->pos(), QPoint(200, 200));
}

// About centred on its owner, once the window system has placed it (an X
// window manager does so on its own time). Measured by the client areas:
// both windows have the same kind of border, so their frames meet too, and
// Qt's record of a new window's frame on X11 can miss the window manager's
// for good when the machine is busy.
void verifyCentred(const QWidget *about, const QWidget *owner)
{
    const auto offset = [=] { return about->geometry().center() - owner->geometry().center(); };
    QTRY_VERIFY2(offset().manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset().x()).arg(offset().y())));
}

} // namespace

class AboutWindowTest : public QObject, public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void captionsFit_data();
    void captionsFit();
    void fontsIgnoreTheDesktop_data();
    void fontsIgnoreTheDesktop();
    void contents();
    void placement_data();
    void placement();
    void contrastRatio_data();
    void contrastRatio();
    void readsInDarkSchemes_data();
    void readsInDarkSchemes();
    void isModal();
    void closes_data();
    void closes();
    void reopensFresh();
    void opensAnyWay_data();
    void opensAnyWay();
    void link_data();
    void link();
    void unopenedAddressDirection_data();
    void unopenedAddressDirection();
    void linkFocusFrame_data();
    void linkFocusFrame();
    void linkForScreenReaders();
    void readOnOpening();

};

void AboutWindowTest::initTestCase() { prepare(); }
void AboutWindowTest::init() { start(); }
void AboutWindowTest::cleanup() { finish(); }

void AboutWindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");

    // The design in twips, which come out as whole pixels, 15 twips each.
    QTest::newRow("frmF2") << "frmF2" << -1 << designRect(ui::aboutdesign::form);
    for (const auto &control : ui::aboutdesign::controls)
        QTest::newRow(control.name) << control.name << -1 << designRect(control);
    // The separator's rules: white and 2 pixels wide, grey and 1 pixel wide.
    QTest::newRow("Line1(0)") << "Line1" << 0 << designRect(ui::aboutdesign::rules[0]);
    QTest::newRow("Line1(1)") << "Line1" << 1 << designRect(ui::aboutdesign::rules[1]);
}

void AboutWindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, twips);
    openAbout([&](ui::AboutWindow *about) { checkGeometry(about, name, index, twips); });
}

void AboutWindowTest::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("lblTitle") << "lblTitle" << expectedFamily("Times New Roman", "Liberation Serif");
    for (const char *name : {"Label2", "Label1", "lblDisclaimer"})
        QTest::newRow(name) << name << expectedFamily("Arial", "Liberation Sans");
}

void AboutWindowTest::captionsFit()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    openAbout([&](ui::AboutWindow *about) { checkCaptionFits(about, name, family); });
}

void AboutWindowTest::fontsIgnoreTheDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");
    // The controls without a font of their own take their window's.
    QTest::newRow("cmdOK") << "cmdOK" << 8.25;
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << 8.25;
}

void AboutWindowTest::fontsIgnoreTheDesktop()
{
    QFETCH(QString, name);
    QFETCH(double, points);

    QVERIFY(showOnLargeDesktopFont());
    openAbout([&](ui::AboutWindow *about) {
        checkFont(about, name, expectedFamily("Arial", "Liberation Sans"), points);
    });
}

void AboutWindowTest::contents()
{
    openAbout([](ui::AboutWindow *about) {
        QCOMPARE(about->windowTitle(), QStringLiteral("About Tolvenar"));
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        QVERIFY(!about->windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(about->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Tolvenar"));
        QCOMPARE(about->findChild<QLabel *>("Label2")->text(), QStringLiteral("Version 1.0"));
        QCOMPARE(about->findChild<QLabel *>("Label1")->text(), QStringLiteral("www.tolvenar.example"));
        QCOMPARE(about->findChild<QLabel *>("lblDisclaimer")->text(),
                 QString::fromUtf8("Copyright \u00a9 2026 Tolvenar developers"));
        auto *link = about->findChild<QLabel *>("Label1");
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(link->foregroundRole()), about->palette().color(QPalette::Highlight));
        auto *ok = about->findChild<QPushButton *>("cmdOK");
        QCOMPARE(ok->text(), QStringLiteral("O K"));
        QVERIFY(ok->isDefault());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ok));
    });
}

void AboutWindowTest::placement_data()
{
    QTest::addColumn<bool>("centred");
    QTest::addColumn<Qt::Edge>("edge");  // where the main window is, if at an edge
    // Where the platform reports positions, the program centres About on
    // the main window itself and keeps it on the screen; on Wayland the
    // compositor places it, by the parent it is given.
    if (reportsWindowPositions()) {
        QTest::newRow("owned by the main window and centred on it") << true << Qt::Edge();
        // About is wider than the main window: centred on it at the left or
        // right edge, it would reach past the screen.
        QTest::newRow("main window at the left edge") << false << Qt::LeftEdge;
        QTest::newRow("main window at the right edge") << false << Qt::RightEdge;
        QTest::newRow("main window at the top edge") << false << Qt::TopEdge;
        QTest::newRow("main window at the bottom edge") << false << Qt::BottomEdge;
    } else {
        QTest::newRow("owned by the main window, placed by the compositor") << false << Qt::Edge();
    }
}

void AboutWindowTest::placement()
{
    QFETCH(bool, centred);
    QFETCH(Qt::Edge, edge);
    const QRect desk = m_window->screen()->availableGeometry();
    const QRect frame = m_window->frameGeometry();
    QPoint at(200, 200);
    switch (edge) {
    case Qt::LeftEdge: at.setX(desk.left()); break;
    case Qt::RightEdge: at.setX(desk.right() + 1 - frame.width()); break;
    case Qt::TopEdge: at.setY(desk.top()); break;
    case Qt::BottomEdge: at.setY(desk.bottom() + 1 - frame.height()); break;
    }
    m_window->move(at);
    if (reportsWindowPositions())
        QTRY_COMPARE(m_window->pos(), at);
    openAbout([this, centred, edge, desk](ui::AboutWindow *about) {
        QVERIFY(about->windowHandle());
        QCOMPARE(about->windowHandle()->transientParent(), m_window->windowHandle());
        if (centred)
            verifyCentred(about, m_window.get());
        if (edge != Qt::Edge()) {
            QTRY_VERIFY2(desk.contains(about->frameGeometry()),
                         qPrintable(QStringLiteral("About at %1,%2 %3x%4 on a screen of %5x%6")
                                        .arg(about->frameGeometry().x()).arg(about->frameGeometry().y())
                                        .arg(about->frameGeometry().width()).arg(about->frameGeometry().height())
                                        .arg(desk.width()).arg(desk.height())));
        }
    });
}

// The measure that the dark scheme checks and the link's colour rely on,
// against WCAG's own figures.
void AboutWindowTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("ink");
    QTest::addColumn<QColor>("paper");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black, the same") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("a colour on itself") << QColor(0x3d, 0xae, 0xe9) << QColor(0x3d, 0xae, 0xe9) << 1.0;
    QTest::newRow("the lightest grey that passes 4.5") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("one step lighter fails") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
}

void AboutWindowTest::contrastRatio()
{
    QFETCH(QColor, ink);
    QFETCH(QColor, paper);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(contrast(ink, paper) - ratio) < 0.005, qPrintable(QString::number(contrast(ink, paper))));
}

// A dark scheme, with a highlight colour meant for light text on it.
QPalette darkScheme()
{
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return dark;
}

void AboutWindowTest::readsInDarkSchemes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("text");        // the role the text is drawn in
    QTest::addColumn<int>("background");  // the role behind it

    for (const char *label : {"lblTitle", "Label2", "Label1", "lblDisclaimer"})
        QTest::addRow("%s", label) << label << -1 << int(QPalette::Window);
    QTest::newRow("cmdOK") << "cmdOK" << int(QPalette::ButtonText) << int(QPalette::Button);
}

void AboutWindowTest::readsInDarkSchemes()
{
    QFETCH(QString, name);
    QFETCH(int, text);
    QFETCH(int, background);

    QApplication::setPalette(darkScheme());
    openAbout([&](ui::AboutWindow *about) {
        auto *control = about->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        const QPalette::ColorRole fore = text < 0 ? control->foregroundRole() : QPalette::ColorRole(text);
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor ink = control->palette().color(group, fore);
            const QColor paper = control->palette().color(group, QPalette::ColorRole(background));
            QVERIFY2(contrast(ink, paper) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), paper.name()).arg(contrast(ink, paper))));
        }
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
    });
}

void AboutWindowTest::isModal()
{
    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    openAbout([this](ui::AboutWindow *about) {
        // Neither a click nor typing reaches the main window meanwhile.
        const QWidget *calculate = control<QWidget>("Command1");
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          calculate->mapTo(m_window.get(), calculate->rect().center()));
        QTest::keyClick(m_window->windowHandle(), Qt::Key_9);
        QCoreApplication::processEvents();
        QVERIFY(control<QLineEdit>("Text3")->text().isEmpty());
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("72"));
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(about));
        about->close();
    });
    QVERIFY(control<QLineEdit>("Text3")->text().isEmpty());
}

void AboutWindowTest::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void AboutWindowTest::closes()
{
    QFETCH(QString, how);
    auto closedBy = std::make_shared<QString>();
    openAbout([how, closedBy](ui::AboutWindow *about) {
        if (how == QLatin1String("ok"))
            QTest::mouseClick(about->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->windowHandle()->close();
        if (!about->isVisible())
            *closedBy = how;
    });
    QCOMPARE(*closedBy, how);
    QVERIFY(!QApplication::activeModalWidget());
}

void AboutWindowTest::reopensFresh()
{
    auto first = std::make_shared<ui::AboutWindow *>(nullptr);
    // The first opening leaves the focus on the link and a press on it
    // that the closing cuts short.
    openAbout([first](ui::AboutWindow *about) {
        *first = about;
        auto *link = about->findChild<QWidget *>("Label1");
        QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(link->hasFocus());
        QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
        about->close();
    });
    auto second = std::make_shared<ui::AboutWindow *>(nullptr);
    auto title = std::make_shared<QString>();
    auto place = std::make_shared<QPoint>();
    auto focus = std::make_shared<QString>();
    auto controls = std::make_shared<int>(0);
    openAbout([=](ui::AboutWindow *about) {
        *second = about;
        *title = about->findChild<QLabel *>("lblTitle")->text();
        *place = about->findChild<QWidget *>("lblDisclaimer")->pos();
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     QStringLiteral("cmdOK"));
        *focus = QApplication::focusWidget()->objectName();
        *controls = int(about->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
        about->close();
    });
    // The same window object, with its controls as the design has them.
    QCOMPARE(*second, *first);
    QCOMPARE(*title, QStringLiteral("Tolvenar"));
    QCOMPARE(*place, QPoint(8, 112));
    QCOMPARE(*focus, QStringLiteral("cmdOK"));
    QCOMPARE(*controls, 7);
}

// The main window's About opened by the other ways a dialog opens: the
// same contents, places and focus, centred on its owner, and the main
// window takes the keys back when it closes.
void AboutWindowTest::opensAnyWay_data()
{
    QTest::addColumn<bool>("windowModal");
    QTest::newRow("open()") << true;
    QTest::newRow("show()") << false;
}

void AboutWindowTest::opensAnyWay()
{
    QFETCH(bool, windowModal);
    moveAwayFromTheEdge(m_window.get());
    openAbout([](ui::AboutWindow *) {});
    auto *about = m_window->findChild<ui::AboutWindow *>();
    QVERIFY(about);
    if (windowModal)
        about->open();
    else
        about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Tolvenar"));
    QCOMPARE(about->findChild<QLabel *>("Label2")->text(), QStringLiteral("Version 1.0"));
    QCOMPARE(about->findChild<QWidget *>("lblDisclaimer")->pos(), QPoint(8, 112));
    QCOMPARE(about->findChild<QWidget *>("cmdOK")->geometry(), QRect(228, 104, 84, 23));
    QTRY_VERIFY(about->findChild<QWidget *>("cmdOK")->hasFocus());
    if (reportsWindowPositions())
        verifyCentred(about, m_window.get());
    QTest::mouseClick(about->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
    QTRY_VERIFY(!about->isVisible());
    QVERIFY(waitForActive(m_window.get()));
}

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

void AboutWindowTest::link_data()
{
    QTest::addColumn<QString>("steps");   // what the user does, in turn
    QTest::addColumn<bool>("handled");    // a handler takes web addresses
    QTest::addColumn<int>("opened");      // how often the address went to it
    QTest::addColumn<QString>("focus");   // where the focus ends, or "closed"

    // The mouse: a click opens it and leaves the focus where it was.
    QTest::newRow("click") << "click" << true << 1 << "cmdOK";
    QTest::newRow("click, nothing opens it, told") << "click" << false << 0 << "cmdOK";
    QTest::newRow("press, release off it") << "press release-outside" << true << 0 << "cmdOK";
    QTest::newRow("press, window hidden, release") << "press hide release" << true << 0 << "closed";
    // The keyboard: the link is the tab stop after O K.
    QTest::newRow("Tab") << "tab" << true << 0 << "Label1";
    QTest::newRow("Tab, Tab") << "tab tab" << true << 0 << "cmdOK";
    QTest::newRow("Shift+Tab") << "backtab" << true << 0 << "Label1";
    QTest::newRow("Tab, Return") << "tab return" << true << 1 << "Label1";
    QTest::newRow("Tab, Enter") << "tab enter" << true << 1 << "Label1";
    QTest::newRow("Tab, Space") << "tab space" << true << 1 << "Label1";
    QTest::newRow("Tab, Return held") << "tab return-held" << true << 1 << "Label1";
    QTest::newRow("Tab, Return, nothing opens it, told") << "tab return" << false << 0 << "Label1";
    QTest::newRow("Tab, Escape") << "tab escape" << true << 0 << "closed";
    // A screen reader's press.
    QTest::newRow("press action") << "press-action" << true << 1 << "cmdOK";
}

void AboutWindowTest::link()
{
    QFETCH(QString, steps);
    QFETCH(bool, handled);
    QFETCH(int, opened);
    QFETCH(QString, focus);

    UrlCatcher catcher;
    // PATH holds only a folder of the test's, so that no opener of the
    // machine's (a stand-in one, or the developer's own browser) comes into
    // it. With no handler of the test's it is empty: nothing may open the
    // address. With one, it has an xdg-open that does nothing, as a desktop
    // has one: where openUrl cannot tell whether anything opened the
    // address (Wayland), the program looks for it.
    QTemporaryDir openers;
    const QByteArray path = qgetenv("PATH");
    const auto restorePath = qScopeGuard([path] { qputenv("PATH", path); });
    if (handled) {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QFile opener(openers.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nexit 0\n");
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(openers.path()));
    auto endedOn = std::make_shared<QString>();
    // What the boxes over About gave: the address that has the focus there,
    // selected, and what Ctrl+C copies from it. About itself is the modal
    // window until one comes up.
    auto told = std::make_shared<QStringList>();
    auto looks = std::make_shared<int>(0);
    QTimer boxes;
    connect(&boxes, &QTimer::timeout, &boxes, [told, looks] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Looked at once it has the keys, which a window system gives it a
        // moment after it shows, and the address is selected after that.
        if (box && box->isActiveWindow()) {
            auto *address = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            const bool ready = address && address->window() == box && address->isReadOnly()
                               && address->selectedText() == address->text();
            if (!ready && ++*looks < 100)
                return;
            if (!ready) {
                *told << QStringLiteral("no selected address has the focus; the box says: ") + box->text();
            } else {
                QApplication::clipboard()->clear();
                QTest::keyClick(address, Qt::Key_C, Qt::ControlModifier);
                *told << QApplication::clipboard()->text();
            }
            box->close();
        }
    });
    boxes.start(10);
    openAbout([steps, endedOn](ui::AboutWindow *about) {
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->findChild<QPushButton *>("cmdOK")));
        auto *link = about->findChild<QLabel *>("Label1");
        // Keys go to the window, which hands them to its focus, as typed ones do.
        QWindow *window = about->windowHandle();
        for (const QString &step : steps.split(QLatin1Char(' '))) {
            if (step == QLatin1String("click")) {
                QTest::mouseClick(link, Qt::LeftButton);
            } else if (step == QLatin1String("press")) {
                QTest::mousePress(link, Qt::LeftButton);
            } else if (step == QLatin1String("release")) {
                QTest::mouseRelease(link, Qt::LeftButton);
            } else if (step == QLatin1String("release-outside")) {
                QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 20, link->height() / 2));
            } else if (step == QLatin1String("hide")) {
                about->hide();
            } else if (step == QLatin1String("tab")) {
                QTest::keyClick(window, Qt::Key_Tab);
            } else if (step == QLatin1String("backtab")) {
                QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
            } else if (step == QLatin1String("return")) {
                QTest::keyClick(window, Qt::Key_Return);
            } else if (step == QLatin1String("enter")) {
                QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
            } else if (step == QLatin1String("space")) {
                QTest::keyClick(window, Qt::Key_Space);
            } else if (step == QLatin1String("escape")) {
                QTest::keyClick(window, Qt::Key_Escape);
            } else if (step == QLatin1String("return-held")) {
                // The first press and the keyboard's repeats of it.
                QTest::keyPress(window, Qt::Key_Return);
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                for (int i = 0; i < 3; ++i) {
                    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                    QApplication::sendEvent(focus, &repeat);
                }
                QTest::keyRelease(window, Qt::Key_Return);
            } else if (step == QLatin1String("press-action")) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
                QVERIFY(iface && iface->actionInterface());
                iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else {
                QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
            }
        }
        // A box that told of a failure hands the keys back to About as it goes.
        QTRY_VERIFY(!about->isVisible() || QApplication::focusWidget());
        if (!about->isVisible() || QApplication::activeModalWidget() != about)
            *endedOn = QStringLiteral("closed");
        else if (QApplication::focusWidget())
            *endedOn = QApplication::focusWidget()->objectName();
        about->close();
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(*endedOn, focus);
    const QUrl address(QStringLiteral("http://www.tolvenar.example/"));
    QCOMPARE(catcher.urls, QList<QUrl>(opened, address));
    // With nothing to open it, the user is told so, and given the address.
    QCOMPARE(told->size(), handled ? 0 : 1);
    for (const QString &text : *told)
        QCOMPARE(text, address.toString());
}

void AboutWindowTest::unopenedAddressDirection_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left (Arabic, Hebrew)") << Qt::RightToLeft;
}

void AboutWindowTest::unopenedAddressDirection()
{
    // The address reads left to right in any window, and keeps to the side
    // the message starts from; what is copied is the address alone.
    QFETCH(Qt::LayoutDirection, direction);
    QTemporaryDir noOpeners;
    const QByteArray path = qgetenv("PATH");
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    const auto restore = qScopeGuard([path, before] {
        qputenv("PATH", path);
        QGuiApplication::setLayoutDirection(before);
    });
    qputenv("PATH", QFile::encodeName(noOpeners.path()));
    QGuiApplication::setLayoutDirection(direction);
    const QUrl url(QStringLiteral("http://www.tolvenar.example/"));
    auto seen = std::make_shared<QStringList>();
    onNextModal(m_window.get(), [seen](QWidget *modal) {
        auto *address = modal->findChild<QLineEdit *>(QStringLiteral("webAddress"));
        if (address) {
            *seen << address->text()
                  << (address->layoutDirection() == Qt::LeftToRight ? QStringLiteral("left to right")
                                                                     : QStringLiteral("right to left"))
                  << (address->alignment() & Qt::AlignRight ? QStringLiteral("right") : QStringLiteral("left"));
        }
        modal->close();
    });
    runtime::openWebAddress(m_window.get(), url);
    QCOMPARE(*seen, QStringList({url.toString(), QStringLiteral("left to right"),
                                 direction == Qt::RightToLeft ? QStringLiteral("right") : QStringLiteral("left")}));
}

void AboutWindowTest::linkFocusFrame_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light scheme") << false;
    QTest::newRow("dark scheme") << true;
}

void AboutWindowTest::linkFocusFrame()
{
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(darkScheme());
    openAbout([](ui::AboutWindow *about) {
        auto *link = about->findChild<QLabel *>("Label1");
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about->findChild<QPushButton *>("cmdOK")));
        const QImage before = link->grab().toImage();
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(link));
        const QImage framed = link->grab().toImage();
        QCOMPARE(framed.size(), before.size());

        // What the focus added is a frame around the caption: each of its
        // four sides drawn all along, in a colour that stands out from the
        // white around it, and the caption inside as it was.
        QRect added;
        for (int y = 0; y < framed.height(); ++y)
            for (int x = 0; x < framed.width(); ++x)
                if (framed.pixel(x, y) != before.pixel(x, y))
                    added |= QRect(x, y, 1, 1);
        QVERIFY2(!added.isEmpty(), "the focus draws nothing");
        const qreal ratio = framed.devicePixelRatio();
        const QSize caption = link->fontMetrics().size(0, link->text());
        QVERIFY2(added.width() / ratio >= caption.width() && added.height() / ratio >= caption.height(),
                 qPrintable(QStringLiteral("%1 by %2 px around a %3 by %4 px caption")
                                .arg(added.width()).arg(added.height()).arg(caption.width()).arg(caption.height())));
        const auto drawn = [&](int x, int y) { return contrast(QColor(framed.pixel(x, y)), Qt::white) >= 3.0; };
        for (int x = added.left(); x <= added.right(); ++x)
            QVERIFY2(drawn(x, added.top()) && drawn(x, added.bottom()), qPrintable(QString::number(x)));
        for (int y = added.top(); y <= added.bottom(); ++y)
            QVERIFY2(drawn(added.left(), y) && drawn(added.right(), y), qPrintable(QString::number(y)));
        const int line = qCeil(ratio);
        const QRect inside = added.adjusted(line, line, -line, -line);
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                QVERIFY2(framed.pixel(x, y) == before.pixel(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));

        // And it goes with the focus.
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(!link->hasFocus());
        QCOMPARE(link->grab().toImage(), before);
    });
}

void AboutWindowTest::linkForScreenReaders()
{
    openAbout([](ui::AboutWindow *about) {
        auto *link = about->findChild<QLabel *>("Label1");
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Link);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("www.tolvenar.example"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("http://www.tolvenar.example/"));
        QCOMPARE(iface->text(QAccessible::Description),
                 QStringLiteral("Opens http://www.tolvenar.example/ in the browser"));
        QVERIFY(iface->state().focusable);
        QVERIFY(iface->state().linked);
        QVERIFY(iface->hyperlinkInterface());
        QCOMPARE(iface->hyperlinkInterface()->anchorTarget(), QStringLiteral("http://www.tolvenar.example/"));
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        QTRY_VERIFY(iface->state().focused);
    });
}

void AboutWindowTest::readOnOpening()
{
    // A screen reader reads the labels in the window's order as it opens,
    // Orca only those of three words or more; "©" is spoken "copyright".
    openAbout([](ui::AboutWindow *about) {
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(about);
        QVERIFY(window);
        QStringList labels;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            if (child->role() == QAccessible::StaticText && !child->text(QAccessible::Name).isEmpty())
                labels << child->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList({QStringLiteral("Tolvenar"), QStringLiteral("Tolvenar Version 1.0"),
                                      QString::fromUtf8("\u00a9 2026 Tolvenar developers")}));
    });
}

QTEST_MAIN(AboutWindowTest)
#include "tst_aboutwindow.moc"
