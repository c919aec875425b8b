#pragma once

#include <QDialog>

// The About window: title, version, the maker's web address as a link and
// the copyright notice, over a white background.
class frmF2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmF2(QWidget *parent = nullptr);

private:
    void openWebAddress();
};
