#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ui {

class LinkLabel;

// The About window: title, version, the maker's web address as a link and
// the copyright notice, over a white background. It opens modally with
// exec() or open(), centred on its owner with the focus on O K.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void centreOnOwner();
    void openWebAddress();

    QPushButton *m_okButton;
    QLabel *m_titleLabel;
    QLabel *m_versionLabel;
    LinkLabel *m_linkLabel;
    QLabel *m_noticeLabel;
};

} // namespace ui
