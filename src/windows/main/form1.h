#pragma once

#include "calc/bmi.h"
#include "runtime/errors.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class frmF2;

// The calculator window: weight and height with their units, the index and
// its verdict. It owns the calculation's state for as long as it lives.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

private:
    void calculate();
    void showAbout();
    void showInput(runtime::ErrorInput input);

    calc::BmiState m_state;
    QLineEdit *m_weight;
    QLineEdit *m_height;
    QComboBox *m_weightUnit;
    QComboBox *m_heightUnit;
    QLineEdit *m_result;
    QLabel *m_verdict;
    frmF2 *m_about = nullptr;
};
