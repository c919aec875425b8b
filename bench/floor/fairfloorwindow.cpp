/*
 * Loads the translations, sets the application-wide direction and font, and only then builds the
 * window, because each caption is looked up once, as its control is created. text() does the
 * lookups, and label() gives the captions their own sizes in place of the application's font. The
 * application must exist first: both translators are its children, and direction and font are set
 * on it.
 */
#include "fairfloorwindow.h"

#include "ui/main/design.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

namespace {

QString text(const char *context, const char *source)
{
    // Qt returns the source text itself when no installed translator has this context and source,
    // so the caption then shows in English.
    return QCoreApplication::translate(context, source);
}

// The face the program draws the design's MS Sans Serif with on Linux.
QFont face(double points)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Sizes such as 8.25 and 9.75 need the floating-point setter; setPointSize takes whole points.
    font.setPointSizeF(points);
    return font;
}

// Qt mirrors AlignLeft in a right-to-left layout unless AlignAbsolute is set, so the default
// follows the language. The parent owns the label returned.
QLabel *label(QWidget *parent, const QString &caption, double points, const runtime::DesignPlace &place,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = new QLabel(caption, parent);
    label->setFont(face(points));
    label->setAlignment(alignment);
    label->setGeometry(runtime::twipsRect(place));
    return label;
}

} // namespace

std::unique_ptr<QWidget> makeFairFloorWindow()
{
    const QLocale locale;
    auto *qt = new QTranslator(qApp);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Installed after Qt's own, so it is searched first; a translator whose file does not load is
    // not installed.
    auto *ours = new QTranslator(qApp);
    if (ours->load(locale, QStringLiteral("tolvenar"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(ours);
    QGuiApplication::setLayoutDirection(locale.textDirection());

    // The window's face for every control without one of its own, as the
    // application's: the least a Qt program does to draw in it.
    QApplication::setFont(face(8.25));

    namespace design = ui::maindesign;
    using runtime::twipsRect;
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(twipsRect(design::form).size());
    auto *w = window.get();
    (new QLineEdit(w))->setGeometry(twipsRect(design::weightBox));
    (new QLineEdit(w))->setGeometry(twipsRect(design::heightBox));
    auto *weight = new QComboBox(w);
    weight->setEditable(true);
    // The first item added to an empty box becomes current, so the field starts out showing the
    // kilograms text.
    weight->addItems({text("calc", "Kilograms"), text("calc", "Pounds")});
    weight->setGeometry(twipsRect(design::weightUnitList));
    auto *height = new QComboBox(w);
    height->setEditable(true);
    height->addItems({text("calc", "Meters"), text("calc", "Feet"), text("calc", "Inches")});
    height->setGeometry(twipsRect(design::heightUnitList));
    (new QLineEdit(w))->setGeometry(twipsRect(design::resultBox));
    (new QPushButton(text("ui::MainWindow", "Calculate"), w))->setGeometry(twipsRect(design::calculateButton));
    (new QPushButton(text("ui::MainWindow", "About"), w))->setGeometry(twipsRect(design::aboutButton));
    label(w, text("ui::MainWindow", "Weight"), 9.75, design::weightLabel);
    label(w, text("ui::MainWindow", "Height"), 9.75, design::heightLabel);
    label(w, text("ui::MainWindow", "Body Mass Index(BMI)"), 9.75, design::resultLabel);
    label(w, text("calc", "You are normal."), 12, design::verdictLabel, Qt::AlignHCenter | Qt::AlignTop);
    return window;
}
