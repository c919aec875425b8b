/*
 * Builds a fixed-size window of child controls, placed by the same design constants as the fair
 * floor. The captions are plain literals, so no translator is consulted and the locale changes
 * none of them. Font and layout direction stay whatever the application has.
 */
#include "floorwindow.h"

#include "ui/main/design.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

std::unique_ptr<QWidget> makeFloorWindow()
{
    namespace design = ui::maindesign;
    using runtime::twipsRect;
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(twipsRect(design::form).size());
    // Each control takes this pointer as its parent and is deleted with it, so the unique_ptr owns
    // the whole tree.
    auto *w = window.get();
    (new QLineEdit(w))->setGeometry(twipsRect(design::weightBox));
    (new QLineEdit(w))->setGeometry(twipsRect(design::heightBox));
    auto *weight = new QComboBox(w);
    // An editable box holds a line edit as well as its list.
    weight->setEditable(true);
    weight->addItems({"Kilograms", "Pounds"});
    weight->setGeometry(twipsRect(design::weightUnitList));
    auto *height = new QComboBox(w);
    height->setEditable(true);
    height->addItems({"Meters", "Feet", "Inches"});
    height->setGeometry(twipsRect(design::heightUnitList));
    (new QLineEdit(w))->setGeometry(twipsRect(design::resultBox));
    (new QPushButton("Calculate", w))->setGeometry(twipsRect(design::calculateButton));
    (new QPushButton("About", w))->setGeometry(twipsRect(design::aboutButton));
    (new QLabel("Weight", w))->setGeometry(twipsRect(design::weightLabel));
    (new QLabel("Height", w))->setGeometry(twipsRect(design::heightLabel));
    (new QLabel("Body Mass Index(BMI)", w))->setGeometry(twipsRect(design::resultLabel));
    (new QLabel("You are normal.", w))->setGeometry(twipsRect(design::verdictLabel));
    return window;
}
