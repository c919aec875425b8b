#pragma once

#include "calc/bmi.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace runtime {
class Announcer;
}

namespace ui {

class AboutWindow;

// The calculator window: weight and height with their units, the index and
// its verdict.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

private:
    void calculate();
    void showAbout();
    // The control that takes an input, and the line edit of its text.
    QWidget *inputOf(calc::Input input, QLineEdit **edit) const;
    void takeKeysBack();

    QLineEdit *m_weightBox;
    QLineEdit *m_heightBox;
    QComboBox *m_weightUnitList;
    QComboBox *m_heightUnitList;
    QLineEdit *m_resultBox;
    QLabel *m_verdictLabel;
    runtime::Announcer *m_announcer;
    AboutWindow *m_about = nullptr;
};

} // namespace ui
