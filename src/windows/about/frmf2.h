#pragma once

#include <QDialog>

// The About window: title, version, the maker's web address as a link and
// the copyright notice, over a white background. The object lasts; its
// controls exist only while it is open, loaded afresh for each opening.
class frmF2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmF2(QWidget *parent = nullptr);

    // Opens it modally, with its controls as the design has them.
    int exec() override;

private:
    void loadControls();
    void centreOnOwner();
    void openWebAddress();
};
