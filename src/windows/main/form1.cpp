#include "windows/main/form1.h"

#include "appinfo.h"
#include "runtime/buttons.h"
#include "runtime/errorreport.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"
#include "windows/about/frmf2.h"
#include "windows/icon.h"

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

QLabel *caption(QWidget *parent, const char *name, const char *text, const QRect &geometry,
                const runtime::DesignFont &font = captionFont)
{
    auto *label = place(new QLabel(QLatin1String(text), parent), name, geometry);
    label->setFont(runtime::designFont(font));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QComboBox *unitList(QWidget *parent, const char *name, const char *accessibleName,
                    const QStringList &units, const QRect &geometry)
{
    auto *list = place(new QComboBox(parent), name, geometry);
    list->setEditable(true);
    // What the user types picks an entry or nothing; it never becomes one.
    list->setInsertPolicy(QComboBox::NoInsert);
    // Qt on Linux gives a combo box's current text as its accessible name, so
    // the name is also its description and its text box's name there.
    list->setAccessibleName(QLatin1String(accessibleName));
    list->setAccessibleDescription(QLatin1String(accessibleName));
    list->lineEdit()->setAccessibleName(QLatin1String(accessibleName));
    list->addItems(units);
    list->setCurrentIndex(0);
    return list;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(appinfo::name));
    setWindowIcon(windows::programIcon());
    setFixedSize(runtime::twips(4515), runtime::twips(3165));
    QFont font = runtime::designFont(windowFont);
    // Unlike the captions, the boxes show what the user types, in any script.
    font.setStyleStrategy(QFont::PreferDefault);
    setFont(font);

    // Created in focus order, which is the order Tab walks.
    m_weight = place(new QLineEdit(this), "Text1", twipsRect(1080, 180, 1515, 345));
    m_height = place(new QLineEdit(this), "Text2", twipsRect(1080, 720, 1515, 315));
    m_weightUnit = unitList(this, "Combo1", "Weight unit", calc::weightUnitNames(),
                            twipsRect(2820, 240, 1335, 315));
    m_heightUnit = unitList(this, "Combo2", "Height unit", calc::heightUnitNames(),
                            twipsRect(2820, 720, 1335, 315));
    m_result = place(new QLineEdit(this), "Text3", twipsRect(2520, 1320, 1635, 315));
    auto *calculateButton = place(new QPushButton(QStringLiteral("Calculate"), this), "Command1",
                                  twipsRect(780, 2580, 1215, 375));
    auto *aboutButton = place(new QPushButton(QStringLiteral("About"), this), "Command2",
                              twipsRect(2580, 2580, 1215, 375));

    // The labels name the boxes beside them, for screen readers too.
    caption(this, "Label1", "Weight", twipsRect(240, 240, 795, 255))->setBuddy(m_weight);
    caption(this, "Label2", "Height", twipsRect(240, 780, 735, 315))->setBuddy(m_height);
    caption(this, "Label3", "Body Mass Index(BMI)", twipsRect(240, 1380, 2115, 315))
        ->setBuddy(m_result);
    m_verdict = caption(this, "Label4", "You are normal.", twipsRect(240, 1920, 3975, 315),
                        verdictFont);
    m_verdict->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    connect(calculateButton, &QPushButton::clicked, this, &Form1::calculate);
    connect(aboutButton, &QPushButton::clicked, this, &Form1::showAbout);
    runtime::pressOnReturn(calculateButton);
    runtime::pressOnReturn(aboutButton);

    m_weight->setFocus();
}

void Form1::calculate()
{
    const auto result = calc::calculate(m_state, m_weight->text(), m_height->text(),
                                        calc::unitCode(m_weightUnit->currentText(), calc::weightUnitNames()),
                                        calc::unitCode(m_heightUnit->currentText(), calc::heightUnitNames()));
    if (!result) {
        runtime::reportError(this, result.error());
        showInput(result.error().input);
        return;
    }
    m_result->setText(result->text);
    // A result wider than the box shows its start.
    m_result->setCursorPosition(0);
    m_verdict->setText(result->verdict);
}

void Form1::showInput(runtime::ErrorInput input)
{
    // The focus goes where the error is, its text selected for retyping.
    QLineEdit *edit = nullptr;
    QWidget *control = nullptr;
    switch (input) {
    case runtime::ErrorInput::Weight:
        control = edit = m_weight;
        break;
    case runtime::ErrorInput::Height:
        control = edit = m_height;
        break;
    case runtime::ErrorInput::WeightUnit:
        control = m_weightUnit;
        edit = m_weightUnit->lineEdit();
        break;
    case runtime::ErrorInput::HeightUnit:
        control = m_heightUnit;
        edit = m_heightUnit->lineEdit();
        break;
    }
    control->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // The message box has just closed; the window takes the keys again.
    activateWindow();
}

void Form1::showAbout()
{
    // One About window for the program's life: every opening loads its
    // controls afresh, and reuses what the style drew for the last one.
    if (!m_about)
        m_about = new frmF2(this);
    m_about->exec();
}
