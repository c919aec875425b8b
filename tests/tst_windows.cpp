/*
 * Drives the real main window and its About window with synthesized keys, clicks and pastes, then
 * compares what they show with expected text, sizes, fonts and colours. A new main window is built
 * before each test row and destroyed after it, and the helpers find its controls by object name. A
 * click that opens a modal window does not return until that window closes, so a test first arms a
 * timer whose callback runs inside the modal window's event loop. Those callbacks hand results
 * back through shared pointers or by reference, and the test reads them once the click has
 * returned.
 */
#include "ui/application.h"
#include "ui/about/aboutwindow.h"
#include "ui/main/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Records what a modal window showed, then closes it.
struct ModalSeen {
    // Stays empty until a modal window has been seen, which is how hostileInput tells that no
    // message came up.
    QString className;
    QString title;
    QString text;
    // QMessageBox::NoIcon is 0, so -1 keeps "no message box seen" apart from "a box without an
    // icon".
    int icon = -1;
};

// Runs `action` on the next modal window once it is up; used before a click
// that opens one, since the click does not return until it closes. A modal
// window that does not close within a few seconds is closed and reported,
// so a stuck test fails instead of hanging.
void onNextModal(QObject *scope, std::function<void(QWidget *)> action)
{
    // The scope owns the timer. The callers pass the main window, so a watcher that never saw a
    // modal window is destroyed with it in cleanup and cannot act on the next test's windows.
    auto *timer = new QTimer(scope);
    // The count lives outside the lambda because a non-mutable lambda cannot change what it
    // captured by value.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, action] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            // This runs inside the timer's own timeout signal, so the timer is deleted later
            // rather than on the spot.
            timer->deleteLater();
            action(modal);
            return;
        }
        // At 10 ms a tick, 500 ticks are about 5 seconds. Giving up prints a warning and does not
        // fail the test; the caller notices through its own flag or record.
        if (++*waited > 500) {
            timer->deleteLater();
            qWarning("no modal window appeared");
        }
    });
    timer->start(10);
}

// The window is also the context of the shot, so destroying it first cancels the call. The
// visibility test leaves a window alone that has closed in the meantime.
void watchdog(QWidget *expected)
{
    QTimer::singleShot(5000, expected, [expected] {
        if (expected->isVisible()) {
            qWarning("modal window was still open after 5 seconds");
            expected->close();
        }
    });
}

// Returns at once with an empty record, which is filled in during the click that follows. Both the
// caller and the pending callback hold it, so it outlives whichever finishes first.
std::shared_ptr<ModalSeen> dismissNextModal(QObject *scope)
{
    auto seen = std::make_shared<ModalSeen>();
    onNextModal(scope, [seen](QWidget *modal) {
        seen->className = QString::fromLatin1(modal->metaObject()->className());
        seen->title = modal->windowTitle();
        // For a modal window that is not a message box, text stays empty and icon stays -1.
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen->text = box->text();
            seen->icon = box->icon();
        }
        modal->close();
    });
    return seen;
}

// Asks the accessibility interface, which is what a screen reader reads, and not the widget's
// accessibleName property. A widget without an interface gives an empty string, which fails the
// comparison with the expected name.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// A control's name and its place in its window, in twips. The name serves both as the object name
// to look up and as part of the test row's title.
struct DesignRow {
    const char *name;
    int left, top, width, height;
};

// The face a design font comes out in: the design's own on Windows, which
// has it; elsewhere, and in a font database without it (the offscreen
// platform's on Windows), the metric-compatible face.
QString expectedFamily(const char *design, const char *metricCompatible)
{
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return QLatin1String(design);
#else
    Q_UNUSED(design);
#endif
    // Windows gets here too when the platform is offscreen.
    return QLatin1String(metricCompatible);
}

// The contrast ratio of two colours, as WCAG 2 defines it.
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is made linear before weighting. The three weights add up to 1, so white has
    // luminance 1 and black 0.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White and
    // black give 1.05 / 0.05 = 21; two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Qt Test calls the private slots by way of the meta object: initTestCase once, then init and
// cleanup around each row of each test. A slot ending in _data supplies the rows for the slot of
// the same name without the ending. A new test therefore has to be declared as a private slot,
// while the helpers under plain private are not run as tests.
class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsReady();
    void namesForScreenReaders();
    void geometry_data();
    void geometry();
    void captionsFit_data();
    void captionsFit();
    void fontsIgnoreTheDesktop_data();
    void fontsIgnoreTheDesktop();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void calculate_data();
    void calculate();
    void hostileInput_data();
    void hostileInput();

    void aboutContents();
    void aboutReadsInDarkSchemes_data();
    void aboutReadsInDarkSchemes();
    void aboutIsModal();
    void aboutCloses_data();
    void aboutCloses();
    void aboutReopensFresh();
    void aboutLink_data();
    void aboutLink();

private:
    template <typename W>
    W *child(const char *name) const
    {
        // Direct children alone are searched, so a widget nested inside another control is not
        // matched. A control of another class than W also counts as missing. The run is aborted
        // then, because QVERIFY expands to a plain return and cannot be used in a function that
        // returns a value.
        W *widget = m_window->findChild<W *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void typeInto(const char *name, const QString &text);
    void pasteInto(const char *name, const QString &text);
    void clickCalculate() { QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton); }
    void openAbout(std::function<void(ui::AboutWindow *)> whileOpen);
    void inWindow(const QString &window, std::function<void(QWidget *)> check);

    // Replaced before each test row and released after it. It is also the scope of the modal
    // watchers, so resetting it stops those still pending.
    std::unique_ptr<ui::MainWindow> m_window;
};

void WindowsTest::initTestCase()
{
    // Done once, before the first window is built; QTEST_MAIN has created the QApplication by
    // then.
    ui::prepareApplication();
}

void WindowsTest::init()
{
    m_window = std::make_unique<ui::MainWindow>();
    m_window->show();
    // The focus and keyboard tests need an active window, not merely a visible one. A failure here
    // makes Qt Test skip the test function for this row.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void WindowsTest::cleanup()
{
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window was left open");
    m_window.reset();
    // Lets events posted while the main window was being destroyed run before the top-level
    // windows are checked. Hidden windows may remain; a visible one is a failure.
    QCoreApplication::processEvents();
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(QStringLiteral("window left open: ") + w->objectName()));
}

// Replaces the content of a line edit or an editable combo box in the main window. The keys are
// sent straight to the edit, so the control needs no focus and does not gain it. The name must
// belong to one of these two kinds, since the result of the casts is used unchecked.
void WindowsTest::typeInto(const char *name, const QString &text)
{
    QWidget *widget = child<QWidget>(name);
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit)
        edit = qobject_cast<QComboBox *>(widget)->lineEdit();
    // The old text is deleted before typing, so an empty text leaves the field empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key by key; a character with no key of its own comes as text, the
    // way an input method sends it.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Puts text in through the clipboard, which carries content that cannot be typed key by key, such
// as an embedded NUL, and takes 100,000 characters in one step. It works for line edits, not combo
// boxes, and leaves the text on the clipboard.
void WindowsTest::pasteInto(const char *name, const QString &text)
{
    auto *edit = child<QLineEdit>(name);
    QApplication::clipboard()->setText(text);
    // With everything selected, the paste replaces the old content, and pasting an empty text
    // clears the field.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Opens the About window with a click and runs whileOpen inside its event loop. A check that fails
// in whileOpen returns from that function alone: the test is marked failed, but the window is
// still closed and the calling test goes on after openAbout.
void WindowsTest::openAbout(std::function<void(ui::AboutWindow *)> whileOpen)
{
    auto opened = std::make_shared<bool>(false);
    onNextModal(m_window.get(), [opened, whileOpen](QWidget *modal) {
        auto *about = qobject_cast<ui::AboutWindow *>(modal);
        // Some other modal window has to be closed as well, or the click below would not return.
        if (!about) {
            qWarning("the modal window is not the About window");
            modal->close();
            return;
        }
        *opened = true;
        // Armed before the callback, so it can end a wait inside whileOpen as well as a window
        // that stays open.
        watchdog(about);
        whileOpen(about);
        // Closed here too when a check inside failed and returned early.
        about->close();
    });
    // Blocks until the About window has closed. That is why callers may pass lambdas that capture
    // their locals by reference.
    QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton);
    QVERIFY2(*opened, "the About window did not open");
}

// Runs `check` on the main window, or on the About window while it is open.
void WindowsTest::inWindow(const QString &window, std::function<void(QWidget *)> check)
{
    // Any name but Form1 selects the About window; the tables write frmF2 for it.
    if (window == QLatin1String("Form1"))
        check(m_window.get());
    else
        openAbout([check](ui::AboutWindow *about) { check(about); });
}

void WindowsTest::startsReady()
{
    const auto *weightUnit = child<QComboBox>("Combo1");
    const auto *heightUnit = child<QComboBox>("Combo2");
    QCOMPARE(weightUnit->currentText(), QStringLiteral("Kilograms"));
    QCOMPARE(heightUnit->currentText(), QStringLiteral("Meters"));
    QStringList weights, heights;
    for (int i = 0; i < weightUnit->count(); ++i)
        weights << weightUnit->itemText(i);
    for (int i = 0; i < heightUnit->count(); ++i)
        heights << heightUnit->itemText(i);
    QCOMPARE(weights, QStringList({"Kilograms", "Pounds"}));
    QCOMPARE(heights, QStringList({"Meters", "Feet", "Inches"}));

    for (const char *box : {"Text1", "Text2", "Text3"})
        QVERIFY(child<QLineEdit>(box)->text().isEmpty());
    // The verdict label already has a text before anything has been calculated, while the three
    // boxes are empty.
    QCOMPARE(child<QLabel>("Label4")->text(), QStringLiteral("You are normal."));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tolvenar"));
    QVERIFY(!m_window->windowIcon().pixmap(32, 32).isNull());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    for (const char *button : {"Command1", "Command2"}) {
        // A default or auto-default button could react to Return pressed in another control;
        // returnPressesFocusedButton checks that this does not happen.
        QVERIFY(!child<QPushButton>(button)->isDefault());
        QVERIFY(!child<QPushButton>(button)->autoDefault());
    }

    // Focus arrives with window activation, which may lag behind show(), so the comparison is
    // retried.
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>("Text1"));
    QStringList order{QApplication::focusWidget()->objectName()};
    // There are seven controls in the chain, so the seventh Tab must land on Text1 again, which
    // shows that the order closes into a ring. The focus widget is looked up anew for each key
    // because the previous Tab moved it.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Text1", "Text2", "Combo1", "Combo2", "Text3", "Command1",
                                 "Command2", "Text1"}));
}

void WindowsTest::namesForScreenReaders()
{
    QCOMPARE(accessibleName(child<QWidget>("Text1")), QStringLiteral("Weight"));
    QCOMPARE(accessibleName(child<QWidget>("Text2")), QStringLiteral("Height"));
    QCOMPARE(accessibleName(child<QWidget>("Text3")), QStringLiteral("Body Mass Index(BMI)"));
    // On Linux, Qt gives a combo box's current text as its accessible name;
    // what names the list there is its description and its text box's name.
    const std::pair<const char *, const char *> lists[] = {{"Combo1", "Weight unit"},
                                                           {"Combo2", "Height unit"}};
    for (const auto &[name, expected] : lists) {
        auto *list = child<QComboBox>(name);
        // Read from the property because the interface's name for the list may be its current text
        // instead.
        QCOMPARE(list->accessibleName(), QLatin1String(expected));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Description), QLatin1String(expected));
        QCOMPARE(accessibleName(list->lineEdit()), QLatin1String(expected));
    }
    QCOMPARE(accessibleName(child<QWidget>("Command1")), QStringLiteral("Calculate"));
}

// An index of -1 means the name alone identifies the control. Values of 0 and up pick among
// controls that share a name, as the two separator lines do. A row whose name equals its window's
// name describes the client area.
void WindowsTest::geometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");

    // Twips from the design; 15 to a pixel.
    const DesignRow mainRows[] = {
        {"Label1", 240, 240, 795, 255},    {"Text1", 1080, 180, 1515, 345},
        {"Combo1", 2820, 240, 1335, 315},  {"Label2", 240, 780, 735, 315},
        {"Text2", 1080, 720, 1515, 315},   {"Combo2", 2820, 720, 1335, 315},
        {"Label3", 240, 1380, 2115, 315},  {"Text3", 2520, 1320, 1635, 315},
        {"Label4", 240, 1920, 3975, 315},  {"Command1", 780, 2580, 1215, 375},
        {"Command2", 2580, 2580, 1215, 375},
    };
    const DesignRow aboutRows[] = {
        {"lblTitle", 120, 300, 4695, 360}, {"Label2", 3300, 780, 1095, 255},
        {"Label1", 120, 1440, 2595, 255},  {"cmdOK", 3420, 1560, 1260, 345},
        {"lblDisclaimer", 120, 1680, 3075, 195},
    };
    // In pixels: 4515 / 15 = 301 wide and 3165 / 15 = 211 high.
    QTest::newRow("Form1 client area") << "Form1" << "Form1" << -1 << QRect(0, 0, 4515, 3165);
    for (const DesignRow &r : mainRows)
        QTest::newRow(r.name) << "Form1" << r.name << -1 << QRect(r.left, r.top, r.width, r.height);
    QTest::newRow("frmF2 client area") << "frmF2" << "frmF2" << -1 << QRect(0, 0, 4920, 2055);
    // The window's name goes into the title because Label1 and Label2 exist in both windows and
    // row titles should stay distinct.
    for (const DesignRow &r : aboutRows)
        QTest::addRow("frmF2 %s", r.name) << "frmF2" << r.name << -1 << QRect(r.left, r.top, r.width, r.height);
    // The separator's rules: white and 2 pixels wide, grey and 1 pixel wide.
    QTest::newRow("Line1(0)") << "frmF2" << "Line1" << 0 << QRect(60, 1320, 4740, 30);
    // In pixels this line starts at 6 and is 314 wide, the one before starts at 4 and is 316 wide:
    // both end at 320 and lie at the same height, 88.
    QTest::newRow("Line1(1)") << "frmF2" << "Line1" << 1 << QRect(90, 1320, 4710, 15);
}

void WindowsTest::geometry()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, twips);

    inWindow(window, [&](QWidget *top) {
        QWidget *widget = nullptr;
        if (name == top->objectName()) {
            widget = top;
        } else {
            // The index property is compared just for rows that give an index. If several controls
            // match, the last one found is used.
            for (QWidget *w : top->findChildren<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
                if (index < 0 || w->property("index").toInt() == index)
                    widget = w;
            }
        }
        QVERIFY(widget);
        // The twips in the table are all multiples of 15, so the integer division loses nothing.
        // Text1, for example, goes from 1080, 180, 1515, 345 to 72, 12, 101, 23.
        const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
        // A top-level window's position is up to the window system, so its size alone is compared.
        if (widget == top)
            QCOMPARE(widget->size(), pixels.size());
        else
            QCOMPARE(widget->geometry(), pixels);
    });
}

void WindowsTest::captionsFit_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");

    const QString sans = expectedFamily("MS Sans Serif", "Liberation Sans");
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        QTest::addRow("Form1 %s", name) << "Form1" << name << sans;
    QTest::newRow("frmF2 lblTitle") << "frmF2" << "lblTitle" << expectedFamily("Times New Roman", "Liberation Serif");
    for (const char *name : {"Label2", "Label1", "lblDisclaimer"})
        QTest::addRow("frmF2 %s", name) << "frmF2" << name << expectedFamily("Arial", "Liberation Sans");
}

// Checks the face first and then measures the caption in it. QFontInfo reports the font actually
// matched, whereas QFont::family() would return the name that was asked for even if it is not
// installed.
void WindowsTest::captionsFit()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, family);

    inWindow(window, [&](QWidget *top) {
        auto *label = top->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(label);
        // A face that fell back to something wider would clip the caption.
        QCOMPARE(QFontInfo(label->font()).family(), family);
        const QFontMetrics metrics(label->font());
        // The caption is measured as one unwrapped line against the label's full width; the
        // failure message gives both figures.
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(metrics.horizontalAdvance(label->text())).arg(label->width())));
        QVERIFY2(metrics.height() <= label->height(),
                 qPrintable(QStringLiteral("%1 px high for %2 px").arg(metrics.height()).arg(label->height())));
    });
}

void WindowsTest::fontsIgnoreTheDesktop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");

    // The controls without a font of their own take their window's.
    const QString sans = expectedFamily("MS Sans Serif", "Liberation Sans");
    for (const char *name : {"Text1", "Text2", "Combo1", "Combo2", "Text3", "Command1", "Command2"})
        QTest::addRow("Form1 %s", name) << "Form1" << name << sans << 8.25;
    // These two labels have sizes of their own, unlike the 8.25 points of the controls above.
    QTest::newRow("Form1 Label1") << "Form1" << "Label1" << sans << 9.75;
    QTest::newRow("Form1 Label4") << "Form1" << "Label4" << sans << 12.0;
    const QString arial = expectedFamily("Arial", "Liberation Sans");
    QTest::newRow("frmF2 cmdOK") << "frmF2" << "cmdOK" << arial << 8.25;
    QTest::newRow("frmF2 lblDisclaimer") << "frmF2" << "lblDisclaimer" << arial << 8.25;
}

void WindowsTest::fontsIgnoreTheDesktop()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(double, points);

    // A desktop with a large monospace font, set before the windows exist.
    const QFont desktop = QApplication::font();
    QFont large(QStringLiteral("Liberation Mono"), 14);
    QApplication::setFont(large);
    // The window made by init was built under the previous font, so it is replaced by one built
    // under the large font.
    m_window = std::make_unique<ui::MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    inWindow(window, [&](QWidget *top) {
        auto *control = top->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        const QFontInfo shown(control->font());
        QCOMPARE(shown.family(), family);
        // The size comes from the requested font because the matched font may report a slightly
        // different one after rounding to pixels.
        QCOMPARE(control->font().pointSizeF(), points);
        // A combo box's text field is a widget with its own font, so it could differ from the list
        // around it.
        if (auto *list = qobject_cast<QComboBox *>(control))
            QCOMPARE(QFontInfo(list->lineEdit()->font()).family(), family);
    });
    // The application font outlives the test, so it is put back for the tests that follow. A check
    // that fails inside the lambda returns from the lambda alone and does not skip this.
    QApplication::setFont(desktop);
}

void WindowsTest::returnPressesFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("effect");  // "calculates", "opens About" or "nothing"

    QTest::newRow("Return on Calculate") << "Command1" << int(Qt::Key_Return) << "calculates";
    QTest::newRow("keypad Enter on Calculate") << "Command1" << int(Qt::Key_Enter) << "calculates";
    QTest::newRow("Return on About") << "Command2" << int(Qt::Key_Return) << "opens About";
    QTest::newRow("keypad Enter on About") << "Command2" << int(Qt::Key_Enter) << "opens About";
    for (const char *box : {"Text1", "Text2", "Combo1", "Combo2", "Text3"})
        QTest::addRow("Return in %s", box) << box << int(Qt::Key_Return) << "nothing";
}

// Valid input is entered first, so a calculation started by the key leaves a trace: 72 / 1.5² =
// 32.000. Text3 starts out empty, so an empty box afterwards means nothing was calculated.
void WindowsTest::returnPressesFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, effect);

    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    QWidget *target = child<QWidget>(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    auto opened = std::make_shared<bool>(false);
    // Armed for every row, including those that expect no window, so an unexpected one is closed
    // instead of blocking the key press.
    onNextModal(m_window.get(), [opened](QWidget *modal) {
        *opened = qobject_cast<ui::AboutWindow *>(modal) != nullptr;
        modal->close();
    });
    // Sent to whichever widget holds the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCoreApplication::processEvents();
    QCOMPARE(child<QLineEdit>("Text3")->text(), effect == QLatin1String("calculates") ? QStringLiteral("32.000") : QString());
    if (effect == QLatin1String("opens About")) {
        QVERIFY(*opened);
    } else {
        // Nothing modal may have come up; give the watcher time to see one.
        QTest::qWait(50);
        QVERIFY(!*opened);
        QVERIFY(!QApplication::activeModalWidget());
    }
}
void WindowsTest::calculate_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weightUnit");  // typed into the list; empty: left as it is
    QTest::addColumn<int>("heightSteps");     // Down presses in the height list
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("kilograms and meters") << "72" << "1.5" << "" << 0 << "32.000" << "You are obesity.";
    // The expected 19.520 depends on rounded conversion factors. Exact ones (45.359 kg, 1.524 m)
    // would give 19.530, so making the factors more precise breaks this row.
    QTest::newRow("pounds and feet chosen") << "100" << "5" << "Pounds" << 1 << "19.520" << "You are normal.";
    // 144 / 12² is 1, so the result for pounds and inches is the bare factor of that formula, 703.
    // Two Down presses lead from Meters past Feet to Inches.
    QTest::newRow("typed pounds") << "144" << "12" << "pounds" << 2 << "703.000" << "You are obesity.";
    // Surrounding blanks and letter case must not matter: 100 pounds are about 45.36 kg, and 45.36
    // / 2² = 11.340.
    QTest::newRow("typed with spaces and capitals") << "100" << "2" << "  POUNDS " << 0 << "11.340" << "You are severly underweight.";
    QTest::newRow("typed with a direction mark") << "100" << "2" << "\u200EPounds" << 0 << "11.340" << "You are severly underweight.";
    QTest::newRow("a result wider than its box") << "1e12" << "1" << "" << 0 << "1,000,000,000,000.000" << "You are obesity.";
}

void WindowsTest::calculate()
{
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, weightUnit);
    QFETCH(int, heightSteps);
    QFETCH(QString, result);
    QFETCH(QString, verdict);

    typeInto("Text1", weight);
    typeInto("Text2", height);
    if (!weightUnit.isEmpty())
        typeInto("Combo1", weightUnit);
    auto *heightUnit = child<QComboBox>("Combo2");
    // The list starts at Meters, so one Down press selects Feet and two select Inches.
    heightUnit->setFocus();
    for (int i = 0; i < heightSteps; ++i)
        QTest::keyClick(heightUnit, Qt::Key_Down);

    clickCalculate();
    QCOMPARE(child<QLineEdit>("Text3")->text(), result);
    // Shown from its start, so a long one does not show only its tail.
    QCOMPARE(child<QLineEdit>("Text3")->cursorPosition(), 0);
    QCOMPARE(child<QLabel>("Label4")->text(), verdict);
    QVERIFY(!QApplication::activeModalWidget());
}

// A row takes one of two forms. With a message, result and verdict are empty because the earlier
// ones must stay, and focus names the control to return to. Without a message, result and verdict
// are what must appear and focus is unused.
void WindowsTest::hostileInput_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weightUnit");
    QTest::addColumn<QString>("message");  // the error reported, or empty
    QTest::addColumn<QString>("result");   // else what Text3 shows
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("focus");    // where an error puts the user

    const QString notWeight = QStringLiteral("The weight must be a number.");
    const QString notHeight = QStringLiteral("The height must be a number.");
    const QString weightPositive = QStringLiteral("The weight must be greater than 0.");
    const QString heightPositive = QStringLiteral("The height must be greater than 0.");
    const QString tooLarge = QStringLiteral("The result is too large to calculate. Check the weight and the height.");
    const QString kg = QStringLiteral("Kilograms");

    QTest::newRow("empty") << "" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("blanks only") << "   " << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("letters") << "seventy" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("unit suffix") << "72 kg" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("two decimal separators") << "72" << "1.5.2" << kg << notHeight << "" << "" << "Text2";
    QTest::newRow("grouping in the wrong place") << "7,2" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("nan") << "nan" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("inf") << "72" << "inf" << kg << notHeight << "" << "" << "Text2";
    QTest::newRow("1e999") << "1e999" << "1.5" << kg << notWeight << "" << "" << "Text1";
    // A number too small for a double counts as not a number; it is not rounded to 0, which would
    // bring up the "greater than 0" message instead.
    QTest::newRow("1e-999") << "72" << "1e-999" << kg << notHeight << "" << "" << "Text2";
    QTest::newRow("hexadecimal") << "0x48" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("minus sign only") << "-" << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0667\u0662") << "1.5" << kg << notWeight << "" << "" << "Text1";
    // The invisible mark is ignored, so the weight reads as 72 and the result is 72 / 1.5² =
    // 32.000.
    QTest::newRow("right-to-left mark") << QString::fromUtf8("\u200F72") << "1.5" << kg << "" << "32.000" << "You are obesity." << "";
    // The explicit length of 3 keeps the text from ending at the NUL. The literal is split because
    // \0 followed directly by 2 would be read as the single octal escape \02.
    QTest::newRow("embedded NUL") << QString::fromUtf8("7\0" "2", 3) << "1.5" << kg << notWeight << "" << "" << "Text1";
    QTest::newRow("100,000-character paste") << QString(100000, QLatin1Char('7')) << "1.5" << kg << notWeight << "" << "" << "Text1";
    // A 1 followed by 399 zeros is 1e399, beyond the largest double of about 1.8e308.
    QTest::newRow("400 digits") << "72" << QStringLiteral("1") + QString(399, QLatin1Char('0')) << kg << notHeight << "" << "" << "Text2";
    // Minus zero does parse as a number, so the complaint is about its value and not its form.
    QTest::newRow("minus zero") << "-0" << "1.5" << kg << weightPositive << "" << "" << "Text1";
    QTest::newRow("height 0") << "72" << "0.0" << kg << heightPositive << "" << "" << "Text2";
    QTest::newRow("unknown unit") << "72" << "1.5" << "Stones" << "Choose a weight unit from the list." << "" << "" << "Combo1";
    // Both inputs are valid on their own, but 72 divided by the square of this height is beyond
    // the range of a double. The message names both inputs and the focus goes to the weight.
    QTest::newRow("smallest double as height") << "72" << "4.9406564584124654e-324" << kg << tooLarge << "" << "" << "Text1";
    // Dividing by 1² leaves the weight as it is. The expected text is formatted here with the
    // system locale, since its separators depend on the machine.
    QTest::newRow("largest double") << "1.7976931348623157e308" << "1" << kg << ""
                                    << QLocale::system().toString(1.7976931348623157e308, 'f', 3) << "You are obesity." << "";
    QTest::newRow("smallest double") << "4.9406564584124654e-324" << "1" << kg << "" << "0.000" << "You are severly underweight." << "";
    // The square of this height is past the range of a double, so the quotient comes out as 0 and
    // is shown as a result, not reported as an error.
    QTest::newRow("largest double as height") << "72" << "1.7976931348623157e308" << kg << "" << "0.000" << "You are severly underweight." << "";
}

void WindowsTest::hostileInput()
{
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, weightUnit);
    QFETCH(QString, message);
    QFETCH(QString, result);
    QFETCH(QString, verdict);
    QFETCH(QString, focus);

    // Something on show first, which an error must leave as it is.
    typeInto("Text1", "81");
    typeInto("Text2", "1.8");
    clickCalculate();
    const QString shownResult = child<QLineEdit>("Text3")->text();
    const QString shownVerdict = child<QLabel>("Label4")->text();
    // 81 / 1.8² = 25. The rows without an error expect a different verdict, so this one left
    // standing by mistake cannot pass for theirs.
    QCOMPARE(shownVerdict, QStringLiteral("You are overweight."));

    pasteInto("Text1", weight);
    pasteInto("Text2", height);
    typeInto("Combo1", weightUnit);
    // Armed just before the click, because the message box opens inside it and would otherwise
    // block the test.
    const auto seen = dismissNextModal(m_window.get());
    clickCalculate();

    if (message.isEmpty()) {
        // A box would have come up, and been seen, inside the click.
        QCOMPARE(seen->className, QString());
        QCOMPARE(child<QLineEdit>("Text3")->text(), result);
        QCOMPARE(child<QLabel>("Label4")->text(), verdict);
    } else {
        QCOMPARE(seen->className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen->title, QStringLiteral("Tolvenar"));
        QCOMPARE(seen->icon, int(QMessageBox::Warning));
        QCOMPARE(seen->text, message);
        // An error must leave the previous result and verdict untouched.
        QCOMPARE(child<QLineEdit>("Text3")->text(), shownResult);
        QCOMPARE(child<QLabel>("Label4")->text(), shownVerdict);
        // Back in the input the message is about, ready to be typed over.
        QWidget *control = child<QWidget>(qPrintable(focus));
        auto *list = qobject_cast<QComboBox *>(control);
        QLineEdit *edit = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
        // An editable combo box holds the focus on behalf of its line edit. hasFocus() follows
        // that focus proxy, so the same check serves both kinds of control.
        QTRY_VERIFY(edit->hasFocus());
        // The whole text must be selected. For an empty box both sides are empty strings.
        QCOMPARE(edit->selectedText(), edit->text());
    }
}

void WindowsTest::aboutContents()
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
        // The link takes its colour from the window's highlight role, which
        // aboutReadsInDarkSchemes then measures against the background.
        QCOMPARE(link->palette().color(link->foregroundRole()), about->palette().color(QPalette::Highlight));
        auto *ok = about->findChild<QPushButton *>("cmdOK");
        QCOMPARE(ok->text(), QStringLiteral("O K"));
        QVERIFY(ok->isDefault());
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ok));
        // Centred on the main window.
        const QPoint offset = about->frameGeometry().center() - m_window->frameGeometry().center();
        // The tolerance covers rounding: client areas 301 and 328 pixels wide cannot share an
        // exact whole-pixel centre.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    });
}

// A text role of -1 means the role the control itself uses for its foreground, looked up while the
// window is open. The button names its roles explicitly.
void WindowsTest::aboutReadsInDarkSchemes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("text");        // the role the text is drawn in
    QTest::addColumn<int>("background");  // the role behind it

    for (const char *label : {"lblTitle", "Label2", "Label1", "lblDisclaimer"})
        QTest::addRow("%s", label) << label << -1 << int(QPalette::Window);
    QTest::newRow("cmdOK") << "cmdOK" << int(QPalette::ButtonText) << int(QPalette::Button);
}

void WindowsTest::aboutReadsInDarkSchemes()
{
    QFETCH(QString, name);
    QFETCH(int, text);
    QFETCH(int, background);

    // A dark scheme, with a highlight colour meant for light text on it.
    const QPalette desktop = QApplication::palette();
    // This constructor derives the remaining roles from the button and window colours; the text
    // and highlight roles are then set explicitly.
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    // On white this blue reaches a contrast of only about 2.5:1, so a link drawn in it would fail
    // the limit of 4.5 below.
    dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    QApplication::setPalette(dark);
    openAbout([&](ui::AboutWindow *about) {
        auto *control = about->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        const QPalette::ColorRole fore = text < 0 ? control->foregroundRole() : QPalette::ColorRole(text);
        // Both groups are checked because the window must stay readable when another window is
        // active.
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QColor ink = control->palette().color(group, fore);
            const QColor paper = control->palette().color(group, QPalette::ColorRole(background));
            // 4.5:1 is the WCAG 2 minimum (level AA) for text of normal size.
            QVERIFY2(contrast(ink, paper) >= 4.5,
                     qPrintable(QStringLiteral("%1 on %2: %3:1").arg(ink.name(), paper.name()).arg(contrast(ink, paper))));
        }
        QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
    });
    // Restored for the tests that follow, even when a check inside the lambda has failed.
    QApplication::setPalette(desktop);
}

void WindowsTest::aboutIsModal()
{
    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    openAbout([this](ui::AboutWindow *about) {
        // Neither a click nor typing reaches the main window meanwhile.
        const QWidget *calculate = child<QWidget>("Command1");
        // The input goes through the window handle, where Qt holds back input for windows blocked
        // by a modal one. Events sent straight to a widget would bypass that, and the test would
        // prove nothing. The button's centre is mapped to window coordinates for the same reason.
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {},
                          calculate->mapTo(m_window.get(), calculate->rect().center()));
        QTest::keyClick(m_window->windowHandle(), Qt::Key_9);
        QCoreApplication::processEvents();
        QVERIFY(child<QLineEdit>("Text3")->text().isEmpty());
        QCOMPARE(child<QLineEdit>("Text1")->text(), QStringLiteral("72"));
        QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget *>(about));
        about->close();
    });
    // Checked again after closing, in case the click was held back and delivered late.
    QVERIFY(child<QLineEdit>("Text3")->text().isEmpty());
}

void WindowsTest::aboutCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

// Closes the window in one of four ways and confirms that this way did it. "enter" and "escape"
// are sent to the window itself and not to its button.
void WindowsTest::aboutCloses()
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
        // Sampled here because openAbout closes the window itself right after this callback. If
        // the tested way had no effect, closedBy stays empty and the comparison below fails.
        if (!about->isVisible())
            *closedBy = how;
    });
    QCOMPARE(*closedBy, how);
    QVERIFY(!QApplication::activeModalWidget());
}

void WindowsTest::aboutReopensFresh()
{
    auto first = std::make_shared<ui::AboutWindow *>(nullptr);
    // Leaves the window with a changed title, a moved label and the focus elsewhere, so the second
    // opening has something to restore.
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
    // Capturing by value copies the shared pointers, not what they point to, so the values written
    // here are visible to the test afterwards.
    openAbout([=](ui::AboutWindow *about) {
        *second = about;
        *title = about->findChild<QLabel *>("lblTitle")->text();
        *place = about->findChild<QWidget *>("lblDisclaimer")->pos();
        // No widget may have the focus for a moment while the window is being activated; that
        // counts as an empty name and is retried.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                     QStringLiteral("cmdOK"));
        *focus = QApplication::focusWidget()->objectName();
        *controls = int(about->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size());
        about->close();
    });
    // The same window object, with its controls as the design has them.
    QCOMPARE(*second, *first);
    QCOMPARE(*title, QStringLiteral("Tolvenar"));
    // The label's design position of 120, 1680 twips, divided by 15.
    QCOMPARE(*place, QPoint(8, 112));
    QCOMPARE(*focus, QStringLiteral("cmdOK"));
    QCOMPARE(*controls, 7);
}

// Collects the URLs that QDesktopServices would otherwise pass to the system. The handler is
// invoked by the name "open", so that method has to remain a slot taking one QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

void WindowsTest::aboutLink_data()
{
    QTest::addColumn<bool>("handled");
    QTest::newRow("handler takes it") << true;
    QTest::newRow("nothing opens it") << false;
}

// Clicks the link with and without a handler for its scheme and checks that the About window stays
// open and modal either way.
void WindowsTest::aboutLink()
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
    // Unregistered before the checks, since a failing check returns early and would leave a
    // handler pointing at a destroyed catcher.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QVERIFY(*stayedOpen);
    // Exactly one URL is expected for one click, in full form with scheme and trailing slash,
    // though the label shows just the host name.
    QCOMPARE(catcher.urls, handled ? QList<QUrl>{QUrl(QStringLiteral("http://www.tolvenar.example/"))} : QList<QUrl>{});
}

// Creates the QApplication and runs the tests. The moc output has to be included after it because
// the classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
