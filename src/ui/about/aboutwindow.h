#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class LinkLabel;

// The About window: title, version, the maker's web address as a link and
// the copyright notice, over a white background. One object serves every
// opening, each of which loads the design's values afresh.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Opens it modally, with its controls as the design has them.
    int exec() override;

private:
    void loadDesign();
    void centreOnOwner();
    void openWebAddress();

    QPushButton *m_okButton;
    QLabel *m_titleLabel;
    QLabel *m_versionLabel;
    LinkLabel *m_linkLabel;
    QLabel *m_noticeLabel;
};

} // namespace ui
