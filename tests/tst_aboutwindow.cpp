// The About window as a user meets it: its contents and their places, the
// white design in any colour scheme, modality, the ways to close it, a fresh
// load at every opening, and the web link.

#include "windowtesting.h"

#include <QDesktopServices>
#include <QLabel>

using namespace windowtesting;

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
    void readsInDarkSchemes_data();
    void readsInDarkSchemes();
    void isModal();
    void closes_data();
    void closes();
    void reopensFresh();
    void link_data();
    void link();

};

void AboutWindowTest::initTestCase() { prepare(); }
void AboutWindowTest::init() { start(); }
void AboutWindowTest::cleanup() { finish(); }

void AboutWindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");

    // Twips from the design; 15 to a pixel.
    const DesignRow rows[] = {
        {"frmF2", 0, 0, 4920, 2055},
        {"lblTitle", 120, 300, 4695, 360}, {"Label2", 3300, 780, 1095, 255},
        {"Label1", 120, 1440, 2595, 255},  {"cmdOK", 3420, 1560, 1260, 345},
        {"lblDisclaimer", 120, 1680, 3075, 195},
    };
    for (const DesignRow &r : rows)
        QTest::newRow(r.name) << r.name << -1 << QRect(r.left, r.top, r.width, r.height);
    // The separator's rules: white and 2 pixels wide, grey and 1 pixel wide.
    QTest::newRow("Line1(0)") << "Line1" << 0 << QRect(60, 1320, 4740, 30);
    QTest::newRow("Line1(1)") << "Line1" << 1 << QRect(90, 1320, 4710, 15);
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

    QApplication::setFont(largeDesktopFont());
    show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    openAbout([&](ui::AboutWindow *about) {
        checkFont(about, name, expectedFamily("Arial", "Liberation Sans"), points);
    });
}

void AboutWindowTest::contents()
{
    // Away from the screen's edge, which the About window, being wider,
    // would otherwise be kept inside of.
    m_window->move(200, 200);
    openAbout([this](ui::AboutWindow *about) {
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
        // Centred on the main window.
        const QPoint offset = about->frameGeometry().center() - m_window->frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    });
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

    // A dark scheme, with a highlight colour meant for light text on it.
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    QApplication::setPalette(dark);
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
    openAbout([first](ui::AboutWindow *about) {
        *first = about;
        about->findChild<QLabel *>("lblTitle")->setText(QStringLiteral("changed"));
        about->findChild<QWidget *>("lblDisclaimer")->move(0, 0);
        about->findChild<QWidget *>("Label1")->setFocus();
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
    QTest::addColumn<bool>("handled");
    QTest::newRow("handler takes it") << true;
    QTest::newRow("nothing opens it") << false;
}

void AboutWindowTest::link()
{
    QFETCH(bool, handled);
    UrlCatcher catcher;
    if (handled)
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    auto stayedOpen = std::make_shared<bool>(false);
    openAbout([stayedOpen](ui::AboutWindow *about) {
        QTest::mouseClick(about->findChild<QLabel *>("Label1"), Qt::LeftButton);
        QCoreApplication::processEvents();
        *stayedOpen = about->isVisible() && QApplication::activeModalWidget() == about;
        about->close();
    });
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QVERIFY(*stayedOpen);
    QCOMPARE(catcher.urls, handled ? QList<QUrl>{QUrl(QStringLiteral("http://www.tolvenar.example/"))} : QList<QUrl>{});
}

QTEST_MAIN(AboutWindowTest)
#include "tst_aboutwindow.moc"
