#include "floorwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

std::unique_ptr<QWidget> makeFloorWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(301, 211);
    auto *w = window.get();
    (new QLineEdit(w))->setGeometry(72, 12, 101, 23);
    (new QLineEdit(w))->setGeometry(72, 48, 101, 21);
    auto *weight = new QComboBox(w);
    weight->setEditable(true);
    weight->addItems({"Kilograms", "Pounds"});
    weight->setGeometry(188, 16, 89, 21);
    auto *height = new QComboBox(w);
    height->setEditable(true);
    height->addItems({"Meters", "Feet", "Inches"});
    height->setGeometry(188, 48, 89, 21);
    (new QLineEdit(w))->setGeometry(168, 88, 109, 21);
    (new QPushButton("Calculate", w))->setGeometry(52, 172, 81, 25);
    (new QPushButton("About", w))->setGeometry(172, 172, 81, 25);
    (new QLabel("Weight", w))->setGeometry(16, 16, 53, 17);
    (new QLabel("Height", w))->setGeometry(16, 52, 49, 21);
    (new QLabel("Body Mass Index(BMI)", w))->setGeometry(16, 92, 141, 21);
    (new QLabel("You are normal.", w))->setGeometry(16, 128, 265, 21);
    return window;
}
