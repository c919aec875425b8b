#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The About window: title, version, the maker's web address as a link and
// the copyright notice, over a white background. One object serves every
// opening, each of which loads the design's values afresh.
class frmF2 : public QDialog
{
    Q_OBJECT

public:
    explicit frmF2(QWidget *parent = nullptr);

    // Opens it modally, with its controls as the design has them.
    int exec() override;

private:
    void loadDesign();
    void centreOnOwner();
    void openWebAddress();

    QPushButton *m_ok;
    QLabel *m_title;
    QLabel *m_version;
    LinkLabel *m_link;
    QLabel *m_notice;
};
