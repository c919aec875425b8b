#include "ui/main/mainwindow.h"

#include "appinfo.h"
#include "runtime/widgets/activation.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/errorreport.h"
#include "runtime/widgets/fonts.h"
#include "runtime/widgets/twips.h"
#include "ui/about/aboutwindow.h"
#include "ui/icon.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using runtime::place;
using runtime::twipsRect;

namespace {

// The window system's dialog font, for every control without a font of its
// own: one face and size whatever the desktop's, as the design measured it.
constexpr runtime::DesignFont windowFont{"MS Sans Serif", 8.25};
constexpr runtime::DesignFont captionFont{"MS Sans Serif", 9.75};
constexpr runtime::DesignFont verdictFont{"MS Sans Serif", 12};

QLabel *caption(QWidget *parent, const char *name, const QString &text, const QRect &geometry,
                const runtime::DesignFont &font = captionFont)
{
    auto *label = place(new QLabel(text, parent), name, geometry);
    label->setFont(runtime::designFont(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QComboBox *unitList(QWidget *parent, const char *name, const QString &accessibleName,
                    const QStringList &units, const QRect &geometry)
{
    auto *list = place(new QComboBox(parent), name, geometry);
    list->setEditable(true);
    // What the user types picks an entry or nothing; it never becomes one.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Qt on Linux gives a combo box's current text as its accessible name, so
    // the name is also its description and its text box's name there.
    list->setAccessibleName(accessibleName);
    list->setAccessibleDescription(accessibleName);
    list->lineEdit()->setAccessibleName(accessibleName);
    list->addItems(units);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

namespace ui {

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | runtime::fixedDialogBorder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(appinfo::name));
    setWindowIcon(programIcon());
    setFixedSize(runtime::twips(4515), runtime::twips(3165));
    QFont font = runtime::designFont(windowFont);
    // Unlike the captions, the boxes show what the user types, in any script.
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);

    // Created in focus order, which is the order Tab walks.
    m_weightBox = place(new QLineEdit(this), "Text1", twipsRect(1080, 180, 1515, 345));
    m_heightBox = place(new QLineEdit(this), "Text2", twipsRect(1080, 720, 1515, 315));
    m_weightUnitList = unitList(this, "Combo1", tr("Weight unit"), calc::weightUnitNames(),
                                twipsRect(2820, 240, 1335, 315));
    m_heightUnitList = unitList(this, "Combo2", tr("Height unit"), calc::heightUnitNames(),
                                twipsRect(2820, 720, 1335, 315));
    m_resultBox = place(new QLineEdit(this), "Text3", twipsRect(2520, 1320, 1635, 315));
    auto *calculateButton = place(new QPushButton(tr("Calculate"), this), "Command1",
                                  twipsRect(780, 2580, 1215, 375));
    auto *aboutButton = place(new QPushButton(tr("About"), this), "Command2",
                              twipsRect(2580, 2580, 1215, 375));

    // The labels name the boxes beside them, for screen readers too.
    caption(this, "Label1", tr("Weight"), twipsRect(240, 240, 795, 255))->setBuddy(m_weightBox);
    caption(this, "Label2", tr("Height"), twipsRect(240, 780, 735, 315))->setBuddy(m_heightBox);
    caption(this, "Label3", tr("Body Mass Index(BMI)"), twipsRect(240, 1380, 2115, 315))
        ->setBuddy(m_resultBox);
    m_verdictLabel = caption(this, "Label4", calc::firstVerdict(), twipsRect(240, 1920, 3975, 315),
                             verdictFont);
    m_verdictLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    connect(calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(aboutButton, &QPushButton::clicked, this, &MainWindow::showAbout);
    runtime::pressOnReturn(calculateButton);
    runtime::pressOnReturn(aboutButton);

    m_weightBox->setFocus();
}

void MainWindow::calculate()
{
    const auto result = calc::calculate(m_weightBox->text(), m_heightBox->text(),
                                        calc::weightUnit(m_weightUnitList->currentText()),
                                        calc::heightUnit(m_heightUnitList->currentText()));
    if (!result) {
        runtime::reportError(this, result.error());
        returnTo(result.error().input);
        return;
    }
    m_resultBox->setText(result->text);
    // A result wider than the box shows its start.
    m_resultBox->setCursorPosition(0);
    m_verdictLabel->setText(result->verdict);
}

void MainWindow::returnTo(calc::Input input)
{
    // The focus goes where the error is, its text selected for retyping.
    QLineEdit *edit = nullptr;
    QWidget *control = nullptr;
    switch (input) {
    case calc::Input::Weight:
        control = edit = m_weightBox;
        break;
    case calc::Input::Height:
        control = edit = m_heightBox;
        break;
    case calc::Input::WeightUnit:
        control = m_weightUnitList;
        edit = m_weightUnitList->lineEdit();
        break;
    case calc::Input::HeightUnit:
        control = m_heightUnitList;
        edit = m_heightUnitList->lineEdit();
        break;
    }
    control->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    takeKeysBack();
}

void MainWindow::showAbout()
{
    // One About window for the program's life, which reuses what the style
    // drew for the last opening.
    if (!m_about)
        m_about = new AboutWindow(this);
    m_about->exec();
    takeKeysBack();
}

void MainWindow::takeKeysBack()
{
    // A modal window over this one has just closed: this one takes the keys
    // again, with the focus where it was or where the error is.
    runtime::activate(this);
}

} // namespace ui
