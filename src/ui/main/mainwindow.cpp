#include "ui/main/mainwindow.h"

#include "appinfo.h"
#include "runtime/widgets/activation.h"
#include "runtime/widgets/announcer.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/errorreport.h"
#include "runtime/widgets/fixeddialog.h"
#include "runtime/widgets/fonts.h"
#include "runtime/widgets/lineedits.h"
#include "runtime/widgets/twips.h"
#include "ui/about/aboutwindow.h"
#include "ui/application.h"
#include "ui/icon.h"
#include "ui/main/design.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <array>

using runtime::place;
namespace design = ui::maindesign;

namespace {

// The window system's dialog font, for every control without a font of its
// own: one face and size whatever the desktop's, as the design measured it.
constexpr runtime::DesignFont windowFont{"MS Sans Serif", 8.25};
constexpr runtime::DesignFont captionFont{"MS Sans Serif", 9.75};
constexpr runtime::DesignFont verdictFont{"MS Sans Serif", 12};

// The unit lists' entries, in the order they show, which is the order of
// the units' codes.
constexpr std::array weightUnits{calc::WeightUnit::Kilograms, calc::WeightUnit::Pounds};
constexpr std::array heightUnits{calc::HeightUnit::Meters, calc::HeightUnit::Feet, calc::HeightUnit::Inches};

template <typename Unit, std::size_t N>
QStringList unitNames(const std::array<Unit, N> &units)
{
    QStringList names;
    for (const Unit unit : units)
        names << calc::unitName(unit);
    return names;
}

QLabel *caption(QWidget *parent, const runtime::DesignPlace &design, const QString &text,
                const runtime::DesignFont &font = captionFont)
{
    auto *label = place(new QLabel(text, parent), design);
    label->setFont(runtime::designFont(font, ui::shownTexts()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *textBox(QWidget *parent, const runtime::DesignPlace &design)
{
    auto *box = place(new QLineEdit(parent), design);
    // A box tells screen readers of its caret's first move, wherever it is;
    // made here, it is not the one that Tab makes on the first visit, which
    // would reach Orca before the focus does, and Orca would then take the
    // box in silence.
    box->setCursorPosition(0);
    return box;
}

QComboBox *unitList(QWidget *parent, const runtime::DesignPlace &design, const QString &accessibleName,
                    const QStringList &units)
{
    auto *list = place(new QComboBox(parent), design);
    list->setEditable(true);
    // What the user types picks an entry or nothing; it never becomes one.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Qt on Linux gives a combo box's current text as its accessible name,
    // and its name comes from a label instead: one that names its purpose,
    // never shown. Elsewhere the accessible name is its name.
    list->setAccessibleName(accessibleName);
    list->lineEdit()->setAccessibleName(accessibleName);
    auto *label = new QLabel(accessibleName, parent);
    label->setObjectName(QLatin1String(design.name) + QLatin1String("Label"));
    label->setBuddy(list);
    label->hide();
    list->addItems(units);
    list->setCurrentIndex(0);
    return list;
}

// A number as the announcement carries it, heard and never seen, in the
// form speech reads right; the box keeps the locale's. eSpeak NG (1.51 on
// Debian 12, 1.52 on 13) passes over the Arabic decimal and thousands
// signs, so that "٢٢٫٨٥٧" is heard as "twenty-two, eight hundred and
// fifty-seven", and reads a full stop and a comma between the same digits
// as a decimal point and a grouping.
QString spokenNumber(QString number)
{
    number.replace(QChar(0x066B), u'.');
    number.replace(QChar(0x066C), u',');
    return number;
}

} // namespace

namespace ui {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | runtime::fixedDialogBorder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(appinfo::name));
    setWindowIcon(programIcon());
    setFixedSize(runtime::twipsRect(design::form).size());
    // Unlike the captions, the boxes show what the user types, in any
    // script: their font takes missing letters from the system's faces, as
    // a translation's does.
    const QFont font = runtime::designFont(windowFont, runtime::Texts::Translated);
    setFont(font);
    // Each line edit lays out its empty text in the application's font as
    // it is made.
    const runtime::BuildingInFont building(this, font);
    runtime::readLineEditsWhole();

    // Created in focus order, which is the order Tab walks.
    m_weightBox = textBox(this, design::weightBox);
    m_heightBox = textBox(this, design::heightBox);
    m_weightUnitList = unitList(this, design::weightUnitList, tr("Weight unit"), unitNames(weightUnits));
    m_heightUnitList = unitList(this, design::heightUnitList, tr("Height unit"), unitNames(heightUnits));
    m_resultBox = textBox(this, design::resultBox);
    auto *calculateButton = place(new QPushButton(tr("Calculate"), this), design::calculateButton);
    auto *aboutButton = place(new QPushButton(tr("About"), this), design::aboutButton);

    // The labels name the boxes beside them, for screen readers too.
    caption(this, design::weightLabel, tr("Weight"))->setBuddy(m_weightBox);
    caption(this, design::heightLabel, tr("Height"))->setBuddy(m_heightBox);
    caption(this, design::resultLabel, tr("Body Mass Index(BMI)"))->setBuddy(m_resultBox);
    m_verdictLabel = caption(this, design::verdictLabel, calc::firstVerdict(), verdictFont);
    m_verdictLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_announcer = new runtime::Announcer(this);

    // A unit list's new entry is not told here: Orca says the text that a
    // key puts into a combo box (an arrow key, or Return in its list), and
    // a screen reader hears the entry twice where the program tells it too.

    connect(calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    runtime::pressOnReturn(calculateButton);
    runtime::pressOnReturn(aboutButton);

    runtime::alignToWindow(this);
    m_weightBox->setFocus();
}

void MainWindow::calculate()
{
    const auto result = calc::calculate(m_weightBox->text(), m_heightBox->text(),
                                        calc::weightUnitNamed(m_weightUnitList->currentText()),
                                        calc::heightUnitNamed(m_heightUnitList->currentText()));
    if (!result) {
        // The user goes back where the error is, its text selected for
        // retyping.
        QLineEdit *edit = nullptr;
        QWidget *control = inputOf(result.error().input, &edit);
        runtime::reportError(this, result.error(), control, edit);
        return;
    }
    m_resultBox->setText(result->text);
    // A result wider than the box shows its start.
    m_resultBox->setCursorPosition(0);
    m_verdictLabel->setText(result->verdict);
    // Heard where the focus stays, the button pressed; and with the result
    // box when it is visited. Before the first result the box is empty, and
    // tells no verdict.
    m_resultBox->setAccessibleDescription(result->verdict);
    m_announcer->announce(QStringLiteral("%1. %2").arg(spokenNumber(result->text), result->verdict));
}

QWidget *MainWindow::inputOf(calc::Input input, QLineEdit **edit) const
{
    QWidget *control = nullptr;
    switch (input) {
    case calc::Input::Weight:
        control = *edit = m_weightBox;
        break;
    case calc::Input::Height:
        control = *edit = m_heightBox;
        break;
    case calc::Input::WeightUnitList:
        control = m_weightUnitList;
        *edit = m_weightUnitList->lineEdit();
        break;
    case calc::Input::HeightUnitList:
        control = m_heightUnitList;
        *edit = m_heightUnitList->lineEdit();
        break;
    }
    return control;
}

void MainWindow::showAbout()
{
    // One About window for the program's life, which reuses what the style
    // drew for the last opening.
    if (!m_about) {
        m_about = new AboutWindow(this);
        // However it was opened, the keys come back here as it closes.
        connect(m_about, &QDialog::finished, this, &MainWindow::takeKeysBack);
    }
    m_about->exec();
}

void MainWindow::takeKeysBack()
{
    // A modal window over this one has just closed: this one takes the keys
    // again, with the focus where it was or where the error is.
    runtime::activate(this);
}

} // namespace ui
