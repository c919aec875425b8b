// The calculator window as a user meets it: what it shows at start, where
// its controls are and in which fonts, the keys, and what Calculate shows
// for good and bad input.

#include "windowtesting.h"


#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>

using namespace windowtesting;

class MainWindowTest : public QObject, public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsReady();
    void namesForScreenReaders();
    void textsReadWhole();
    void firstVisitHeard_data();
    void firstVisitHeard();
    void resultTold_data();
    void resultTold();
    void entryTold();
    void geometry_data();
    void geometry();
    void captionsFit_data();
    void captionsFit();
    void fontsIgnoreTheDesktop_data();
    void fontsIgnoreTheDesktop();
    void textReadsOnItsBackground_data();
    void textReadsOnItsBackground();
    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void returnAfterAbout_data();
    void returnAfterAbout();
    void heldReturnPressesOnce_data();
    void heldReturnPressesOnce();
    void calculate_data();
    void calculate();
    void hostileInput_data();
    void hostileInput();
    void errorsLeaveNothingBehind();

private:
    void pasteInto(const char *name, const QString &text);
};

void MainWindowTest::initTestCase() { prepare(); }
void MainWindowTest::init() { start(); }
void MainWindowTest::cleanup() { finish(); }

void MainWindowTest::pasteInto(const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(name);
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void MainWindowTest::startsReady()
{
    const auto *weightUnit = control<QComboBox>("Combo1");
    const auto *heightUnit = control<QComboBox>("Combo2");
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
        QVERIFY(control<QLineEdit>(box)->text().isEmpty());
    QCOMPARE(control<QLabel>("Label4")->text(), QStringLiteral("You are normal."));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tolvenar"));
    QVERIFY(!m_window->windowIcon().pixmap(32, 32).isNull());
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QVERIFY(!(m_window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(m_window->windowFlags() & Qt::WindowCloseButtonHint);
    for (const char *button : {"Command1", "Command2"}) {
        QVERIFY(!control<QPushButton>(button)->isDefault());
        QVERIFY(!control<QPushButton>(button)->autoDefault());
    }

    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("Text1"));
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, QStringList({"Text1", "Text2", "Combo1", "Combo2", "Text3", "Command1",
                                 "Command2", "Text1"}));
}

void MainWindowTest::namesForScreenReaders()
{
    QCOMPARE(accessibleName(control<QWidget>("Text1")), QStringLiteral("Weight"));
    QCOMPARE(accessibleName(control<QWidget>("Text2")), QStringLiteral("Height"));
    QCOMPARE(accessibleName(control<QWidget>("Text3")), QStringLiteral("Body Mass Index(BMI)"));
    // A unit list is named by its purpose: its own name where Qt gives that
    // (Windows), and the label that names it where Qt names a combo box by
    // its current entry (Linux). The entry is its value.
    const std::pair<const char *, const char *> lists[] = {{"Combo1", "Weight unit"},
                                                           {"Combo2", "Height unit"}};
    for (const auto &[name, expected] : lists) {
        auto *list = control<QComboBox>(name);
        QCOMPARE(list->accessibleName(), QLatin1String(expected));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Value), list->currentText());
        QStringList labels;
        for (const auto &[label, relation] : iface->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        QCOMPARE(labels, QStringList(QLatin1String(expected)));
        QCOMPARE(accessibleName(list->lineEdit()), QLatin1String(expected));
    }
    QCOMPARE(accessibleName(control<QWidget>("Command1")), QStringLiteral("Calculate"));
}

void MainWindowTest::textsReadWhole()
{
    // Screen readers build a box's line from its text's attribute runs: a
    // run that ends short of the text (as Qt's own, empty at each offset)
    // makes Orca read "22.857" as "22.85", and "0" as nothing.
    typeInto("Text1", "70");
    typeInto("Text2", "1.75");
    clickCalculate();
    for (const char *name : {"Text1", "Text2", "Text3", "Combo1", "Combo2"}) {
        QLineEdit *edit = editOf(control<QWidget>(name));
        // A box holding a single "0", and each box as a result leaves it.
        for (const QString &text : {QStringLiteral("0"), edit->text()}) {
            edit->setText(text);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(iface && iface->textInterface());
            QAccessibleTextInterface *textInterface = iface->textInterface();
            const int length = int(text.size());
            QCOMPARE(textInterface->characterCount(), length);
            QCOMPARE(textInterface->text(0, length), text);
            for (int offset = 0; offset < length; ++offset) {
                int start = -1, end = -1;
                textInterface->attributes(offset, &start, &end);
                QVERIFY2(start == 0 && end == length,
                         qPrintable(QStringLiteral("%1 at %2: run %3-%4").arg(text).arg(offset).arg(start).arg(end)));
            }
            QCOMPARE(iface->role(), QAccessible::EditableText);
            QVERIFY(iface->state().editable && !iface->state().readOnly);
        }
    }
}

// What a window hands screen readers, as the widgets show it: the name of
// its notification each time it shows, which is when screen readers speak
// it, and the focus and selection moves of its boxes, in order.
class Listener : public QObject
{
public:
    Listener(QWidget *window, QWidget *notification) : m_notification(notification)
    {
        notification->installEventFilter(this);
        for (auto *widget : window->findChildren<QWidget *>()) {
            if (qobject_cast<QComboBox *>(widget) || qobject_cast<QLineEdit *>(widget))
                widget->installEventFilter(this);
            if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                connect(edit, &QLineEdit::selectionChanged, this, [this, edit] {
                    moves << QStringLiteral("selection %1: %2").arg(nameOf(edit), edit->selectedText());
                });
            }
        }
    }
    QStringList told;
    QStringList moves;  // "focus NAME", "selection NAME: TEXT", by the design's names

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_notification && event->type() == QEvent::Show)
            told << accessibleName(m_notification);
        else if (event->type() == QEvent::FocusIn)
            moves << QStringLiteral("focus ") + nameOf(watched);
        return false;
    }

private:
    // A unit list's line edit by the list's name.
    static QString nameOf(QObject *object)
    {
        while (object && object->objectName().isEmpty())
            object = object->parent();
        return object ? object->objectName() : QString();
    }
    QWidget *m_notification;
};

// The window's one notification, which tells screen readers what changed
// away from the focus; null when there is none or more than one.
static QWidget *notificationOf(QWidget *window)
{
    QWidget *notification = nullptr;
    for (auto *child : window->findChildren<QWidget *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
        if (iface && iface->role() == QAccessible::Notification) {
            if (notification)
                return nullptr;
            notification = child;
        }
    }
    return notification;
}

void MainWindowTest::firstVisitHeard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("Height") << "Text1" << "Text2";
    QTest::newRow("the result box") << "Combo2" << "Text3";
}

void MainWindowTest::firstVisitHeard()
{
    // A box's caret moving before the focus reaches it makes Orca take the
    // box in silence; on a first visit by Tab the focus must come first.
    QFETCH(QString, from);
    QFETCH(QString, to);
    control<QWidget>(qPrintable(from))->setFocus();
    auto *box = control<QLineEdit>(qPrintable(to));
    // Qt tells screen readers of the caret where it signals its move.
    QSignalSpy caretMoves(box, &QLineEdit::cursorPositionChanged);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(caretMoves.count(), 0);
}

void MainWindowTest::resultTold_data()
{
    QTest::addColumn<QStringList>("weights");  // each typed with height 1.5 and calculated
    QTest::addColumn<QStringList>("told");     // what screen readers are told, in order
    QTest::addColumn<QString>("description");  // the result box's, after the last

    QTest::newRow("a result") << QStringList{"72"} << QStringList{"32.000. You are obesity."} << "You are obesity.";
    QTest::newRow("the same twice, told twice") << QStringList{"40", "40"}
        << QStringList{"17.778. You are underweight.", "17.778. You are underweight."} << "You are underweight.";
    QTest::newRow("an error first: nothing, and no verdict") << QStringList{"seventy"} << QStringList{} << "";
    QTest::newRow("an error after a result") << QStringList{"50", "x"}
        << QStringList{"22.222. You are normal."} << "You are normal.";
}

void MainWindowTest::resultTold()
{
    QFETCH(QStringList, weights);
    QFETCH(QStringList, told);
    QFETCH(QString, description);

    QWidget *notification = notificationOf(m_window.get());
    QVERIFY(notification);
    QVERIFY(notification->isHidden());
    QCOMPARE(notification->focusPolicy(), Qt::NoFocus);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QSKIP("Qt 6.8 and later pass an announcement on, which Qt sends only to a screen reader; "
          "the listening test hears it");
#endif
    Listener listener(m_window.get(), notification);

    typeInto("Text2", "1.5");
    auto *calculateButton = control<QPushButton>("Command1");
    for (const QString &weight : std::as_const(weights)) {
        typeInto("Text1", weight);
        calculateButton->setFocus();
        bool number = false;
        weight.toDouble(&number);
        if (!number)
            dismissNextModal(m_window.get());
        QTest::keyClick(calculateButton, Qt::Key_Space);
        // The focus stays where the user pressed; an error moves it.
        QCOMPARE(m_window->focusWidget() == calculateButton, number);
        // Heard, never seen: nothing is left showing for a review of the
        // window to read.
        QTRY_VERIFY(notification->isHidden());
    }
    QCOMPARE(listener.told, told);
    QAccessibleInterface *resultBox = QAccessible::queryAccessibleInterface(control<QWidget>("Text3"));
    QCOMPARE(resultBox->text(QAccessible::Description), description);
    QCOMPARE(resultBox->text(QAccessible::Name), QStringLiteral("Body Mass Index(BMI)"));
    QVERIFY(resultBox->state().editable && resultBox->state().focusable);
}

void MainWindowTest::entryTold()
{
    // Orca says the entry that a key puts into a unit list; the program
    // telling it as well would make it heard twice.
    Listener listener(m_window.get(), notificationOf(m_window.get()));
    auto *weightUnit = control<QComboBox>("Combo1");
    weightUnit->setFocus();
    QTRY_VERIFY(weightUnit->hasFocus());
    QTest::keyClick(weightUnit, Qt::Key_Down);
    QCOMPARE(weightUnit->currentText(), QStringLiteral("Pounds"));
    QTest::keyClick(weightUnit, Qt::Key_Up);
    QCOMPARE(weightUnit->currentText(), QStringLiteral("Kilograms"));
    QCOMPARE(listener.told, QStringList());
    QCOMPARE(m_window->focusWidget(), static_cast<QWidget *>(weightUnit));
}

void MainWindowTest::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    // The design in twips, which come out as whole pixels, 15 twips each.
    QTest::newRow("Form1") << "Form1" << designRect(ui::maindesign::form);
    for (const auto &control : ui::maindesign::controls)
        QTest::newRow(control.name) << control.name << designRect(control);
}

void MainWindowTest::geometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    checkGeometry(m_window.get(), name, -1, twips);
}

void MainWindowTest::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        QTest::newRow(name) << name;
}

void MainWindowTest::captionsFit()
{
    QFETCH(QString, name);
    checkCaptionFits(m_window.get(), name, expectedFamily("MS Sans Serif", "Liberation Sans", "Microsoft Sans Serif"));
}

void MainWindowTest::fontsIgnoreTheDesktop_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("points");

    // The controls without a font of their own take their window's.
    for (const char *name : {"Text1", "Text2", "Combo1", "Combo2", "Text3", "Command1", "Command2"})
        QTest::newRow(name) << name << 8.25;
    QTest::newRow("Label1") << "Label1" << 9.75;
    QTest::newRow("Label4") << "Label4" << 12.0;
}

void MainWindowTest::fontsIgnoreTheDesktop()
{
    QFETCH(QString, name);
    QFETCH(double, points);

    QVERIFY(showOnLargeDesktopFont());
    checkFont(m_window.get(), name, expectedFamily("MS Sans Serif", "Liberation Sans", "Microsoft Sans Serif"), points);
}

// Every control's text, a result shown, reads in the system's colours:
// the light scheme, and where the run sets one, high contrast, with the
// visual theme on and off (the Windows build's tests under Wine).
void MainWindowTest::textReadsOnItsBackground_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &design : ui::maindesign::controls)
        QTest::newRow(design.name) << QString::fromLatin1(design.name);
}

void MainWindowTest::textReadsOnItsBackground()
{
    QFETCH(QString, name);
    checkHighContrastAsExpected();
    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    clickCalculate();
    QVERIFY(!control<QLineEdit>("Text3")->text().isEmpty());
    checkTextReadable(control<QWidget>(qPrintable(name)));
}

void MainWindowTest::returnPressesFocusedButton_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("effect");  // "calculates", "opens About" or "nothing"

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    struct Button {
        const char *name, *caption, *effect;
    };
    for (const auto &[button, caption, effect] : {Button{"Command1", "Calculate", "calculates"},
                                                  Button{"Command2", "About", "opens About"}}) {
        QTest::addRow("Return on %s", caption) << button << int(Qt::Key_Return) << plain << effect;
        QTest::addRow("Enter on %s", caption) << button << int(Qt::Key_Enter) << plain << effect;
        QTest::addRow("keypad Enter on %s", caption) << button << int(Qt::Key_Enter)
                                                     << Qt::KeyboardModifiers(Qt::KeypadModifier) << effect;
        // Only a plain press: no shortcut with Return. (A held Return is
        // heldReturnPressesOnce's.)
        QTest::addRow("Ctrl+Return on %s", caption) << button << int(Qt::Key_Return)
                                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << "nothing";
        QTest::addRow("Shift+Return on %s", caption) << button << int(Qt::Key_Return)
                                                     << Qt::KeyboardModifiers(Qt::ShiftModifier) << "nothing";
    }
    for (const char *box : {"Text1", "Text2", "Combo1", "Combo2", "Text3"})
        QTest::addRow("Return in %s", box) << box << int(Qt::Key_Return) << plain << "nothing";
}

void MainWindowTest::returnPressesFocusedButton()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, effect);

    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    QWidget *target = control<QWidget>(qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(target->hasFocus());
    // A modal window that comes up inside the key's handling is seen there;
    // one shown without waiting for it is still up once the key is handled.
    auto opened = std::make_shared<QString>();
    onNextModal(m_window.get(), [opened](QWidget *modal) {
        *opened = QString::fromLatin1(modal->metaObject()->className());
    });
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCoreApplication::processEvents();
    QCOMPARE(control<QLineEdit>("Text3")->text(), effect == QLatin1String("calculates") ? QStringLiteral("32.000") : QString());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(*opened, effect == QLatin1String("opens About") ? QStringLiteral("ui::AboutWindow") : QString());
}

namespace {

// A Return as a platform delivers it to the control with the focus, with
// its repeat flag as the platform sets it.
void sendReturn(QWidget *control, QEvent::Type type, bool repeat)
{
    QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
    QApplication::sendEvent(control, &key);
}

} // namespace

// Open About, close it with Return on O K (or Escape), Shift+Tab back to
// Calculate, press Return: it calculates at once. The release of the Return
// that closed About goes to the closed window, and the windows platform has
// been seen to flag the next press as a repeat: a row for each.
void MainWindowTest::returnAfterAbout_data()
{
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<bool>("flaggedRepeat");
    QTest::newRow("closed by Return") << int(Qt::Key_Return) << false;
    QTest::newRow("closed by Return, next press flagged a repeat") << int(Qt::Key_Return) << true;
    QTest::newRow("closed by Escape") << int(Qt::Key_Escape) << false;
}

void MainWindowTest::returnAfterAbout()
{
    QFETCH(int, closeKey);
    QFETCH(bool, flaggedRepeat);

    auto *calculate = control<QPushButton>("Command1");
    auto *about = control<QPushButton>("Command2");
    about->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(about->hasFocus());
    auto closed = std::make_shared<bool>(false);
    onNextModal(m_window.get(), [closed, closeKey](QWidget *modal) {
        auto *ok = modal->findChild<QPushButton *>(QStringLiteral("cmdOK"), Qt::FindDirectChildrenOnly);
        if (!ok) {
            qWarning("the modal window is %s, not About", modal->metaObject()->className());
            modal->close();
            return;
        }
        QTest::keyPress(ok, Qt::Key(closeKey));
        *closed = !modal->isVisible();
        QTest::keyRelease(modal, Qt::Key(closeKey));
    });
    sendReturn(about, QEvent::KeyPress, false);
    QVERIFY2(*closed, "the key did not close About");

    // The window takes the keys again by itself (the offscreen platform
    // leaves that to the program), with the focus where it was when About
    // opened.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(about));
    QTest::keyClick(about, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(calculate->hasFocus());
    QSignalSpy clicks(calculate, &QPushButton::clicked);
    auto reported = dismissNextModal(m_window.get());
    sendReturn(calculate, QEvent::KeyPress, flaggedRepeat);
    sendReturn(calculate, QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 1);
    // Empty boxes: the error the calculation reports.
    QCOMPARE(reported->className, QStringLiteral("QMessageBox"));
}

// Held down, Return presses the button once, however the platform sends the
// repeats: X11 as releases and presses, Windows as presses alone.
void MainWindowTest::heldReturnPressesOnce_data()
{
    QTest::addColumn<bool>("repeatsReleased");
    QTest::newRow("repeats as releases and presses") << true;
    QTest::newRow("repeats as presses") << false;
}

void MainWindowTest::heldReturnPressesOnce()
{
    QFETCH(bool, repeatsReleased);
    typeInto("Text1", "72");
    typeInto("Text2", "1.5");
    auto *calculate = control<QPushButton>("Command1");
    calculate->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(calculate->hasFocus());
    QSignalSpy clicks(calculate, &QPushButton::clicked);
    sendReturn(calculate, QEvent::KeyPress, false);
    for (int i = 0; i < 5; ++i) {
        if (repeatsReleased)
            sendReturn(calculate, QEvent::KeyRelease, true);
        sendReturn(calculate, QEvent::KeyPress, true);
    }
    sendReturn(calculate, QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 1);
    // Let go, the next press counts again.
    sendReturn(calculate, QEvent::KeyPress, false);
    sendReturn(calculate, QEvent::KeyRelease, false);
    QCOMPARE(clicks.count(), 2);
}

void MainWindowTest::calculate_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weightUnit");  // typed into the list; empty: left as it is
    QTest::addColumn<int>("heightSteps");     // Down presses in the height list
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("kilograms and meters") << "72" << "1.5" << "" << 0 << "32.000" << "You are obesity.";
    QTest::newRow("pounds and feet chosen") << "100" << "5" << "Pounds" << 1 << "19.520" << "You are normal.";
    QTest::newRow("typed pounds") << "144" << "12" << "pounds" << 2 << "703.000" << "You are obesity.";
    QTest::newRow("typed with spaces and capitals") << "100" << "2" << "  POUNDS " << 0 << "11.340" << "You are severly underweight.";
    QTest::newRow("typed with a direction mark") << "100" << "2" << "\u200EPounds" << 0 << "11.340" << "You are severly underweight.";
    QTest::newRow("a result wider than its box") << "1e12" << "1" << "" << 0 << "1,000,000,000,000.000" << "You are obesity.";
}

void MainWindowTest::calculate()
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
    auto *heightUnit = control<QComboBox>("Combo2");
    heightUnit->setFocus();
    for (int i = 0; i < heightSteps; ++i)
        QTest::keyClick(heightUnit, Qt::Key_Down);

    clickCalculate();
    QCOMPARE(control<QLineEdit>("Text3")->text(), result);
    // Shown from its start, so a long one does not show only its tail.
    QCOMPARE(control<QLineEdit>("Text3")->cursorPosition(), 0);
    QCOMPARE(control<QLabel>("Label4")->text(), verdict);
    QVERIFY(!QApplication::activeModalWidget());
}

void MainWindowTest::hostileInput_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("weightUnit");
    QTest::addColumn<QString>("message");  // the error reported, or empty
    QTest::addColumn<QString>("result");   // else what Text3 shows
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("focus");    // where an error puts the user

    const QString kg = QStringLiteral("Kilograms");

    // One of each kind of error, each putting the user back where it is
    // about; what reads as a number is tst_numbers's.
    QTest::newRow("letters") << "seventy" << "1.5" << kg << "The weight must be a number." << "" << "" << "Text1";
    QTest::newRow("height 0") << "72" << "0.0" << kg << "The height must be greater than 0." << "" << "" << "Text2";
    QTest::newRow("unknown unit") << "72" << "1.5" << "Stones" << "Choose a weight unit from the list." << "" << "" << "Combo1";
    QTest::newRow("smallest double as height") << "72" << "4.9406564584124654e-324" << kg
                                               << "The result is too large to calculate. Check the weight and the height." << "" << "" << "Text1";
    // What a paste brings: invisible marks, and more than a box holds.
    QTest::newRow("right-to-left mark") << QString::fromUtf8("\u200F72") << "1.5" << kg << "" << "32.000" << "You are obesity." << "";
    QTest::newRow("100,000-character paste") << QString(100000, QLatin1Char('7')) << "1.5" << kg << "The weight must be a number." << "" << "" << "Text1";
}

void MainWindowTest::hostileInput()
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
    const QString shownResult = control<QLineEdit>("Text3")->text();
    const QString shownVerdict = control<QLabel>("Label4")->text();
    QCOMPARE(shownVerdict, QStringLiteral("You are overweight."));

    pasteInto("Text1", weight);
    pasteInto("Text2", height);
    typeInto("Combo1", weightUnit);
    const auto seen = dismissNextModal(m_window.get());
    Listener listener(m_window.get(), notificationOf(m_window.get()));
    clickCalculate();

    if (message.isEmpty()) {
        // A box would have come up, and been seen, inside the click.
        QCOMPARE(seen->className, QString());
        QCOMPARE(control<QLineEdit>("Text3")->text(), result);
        QCOMPARE(control<QLabel>("Label4")->text(), verdict);
    } else {
        QCOMPARE(seen->className, QStringLiteral("QMessageBox"));
        QCOMPARE(seen->title, QStringLiteral("Tolvenar"));
        QCOMPARE(seen->icon, int(QMessageBox::Warning));
        QCOMPARE(seen->text, message);
        QCOMPARE(control<QLineEdit>("Text3")->text(), shownResult);
        QCOMPARE(control<QLabel>("Label4")->text(), shownVerdict);
        // Back in the input the message is about, ready to be typed over.
        QLineEdit *edit = editOf(control<QWidget>(qPrintable(focus)));
        QTRY_VERIFY(edit->hasFocus());
        QTRY_COMPARE(edit->selectedText(), edit->text());
        // The focus arrives there before the selection: a selection told
        // first is heard before the window and the field.
        const qsizetype focused = listener.moves.lastIndexOf(QStringLiteral("focus ") + focus);
        const qsizetype selected =
            listener.moves.lastIndexOf(QStringLiteral("selection %1: %2").arg(focus, edit->text()));
        QVERIFY2(focused >= 0 && selected > focused, qPrintable(listener.moves.join(QStringLiteral(" / ")).left(2000)));
    }
}

// Every bad input shows a box; once it is dismissed, nothing of it may
// stay behind, however many come.
void MainWindowTest::errorsLeaveNothingBehind()
{
    const auto badInput = [this] {
        typeInto("Text1", "seventy");
        const auto seen = dismissNextModal(m_window.get());
        clickCalculate();
        QCOMPARE(seen->className, QStringLiteral("QMessageBox"));
    };
    badInput();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int i = 0; i < 5; ++i)
        badInput();
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
