#include "ui/about/aboutwindow.h"

#include "appinfo.h"
#include "runtime/core/numbers.h"
#include "runtime/widgets/contrast.h"
#include "runtime/widgets/fixeddialog.h"
#include "runtime/widgets/fonts.h"
#include "runtime/widgets/twips.h"
#include "runtime/widgets/weblink.h"
#include "ui/about/design.h"
#include "ui/about/linklabel.h"
#include "ui/application.h"
#include "ui/icon.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include <algorithm>
#include <string_view>

using runtime::place;
namespace design = ui::aboutdesign;

namespace {

constexpr runtime::DesignFont windowFont{"Arial", 8.25};
constexpr runtime::DesignFont titleFont{"Times New Roman", 15.75, true};
constexpr runtime::DesignFont versionFont{"Arial", 9};
constexpr runtime::DesignFont linkFont{"Arial", 8.25, false, true};

// The notice as the top CMakeLists.txt writes it, here as well so that it
// can be translated; the build stops when the two differ.
constexpr const char *notice = QT_TRANSLATE_NOOP("ui::AboutWindow", "Copyright © 2026 Tolvenar developers");
static_assert(std::string_view(notice) == appinfo::copyright);

// A caption as the design has it: name, place, text and font.
void caption(QLabel *label, const runtime::DesignPlace &design, const QString &text,
             const runtime::DesignFont &font)
{
    place(label, design);
    label->setText(text);
    label->setFont(runtime::designFont(font, ui::shownTexts()));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The colour, darkened just enough to read on white: a desktop's highlight
// colour may be meant for light text on it, not for text on white.
QColor readableOnWhite(QColor colour)
{
    while (runtime::contrast(colour, Qt::white) < 4.5)
        colour = colour.darker(110);
    return colour;
}

// The About window is white by design, whatever the desktop's colour
// scheme: a light palette throughout (dark text, light buttons), with the
// desktop's highlight colour kept for the link.
QPalette whitePalette(const QPalette &desktop)
{
    QPalette white(Qt::white, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    white.setColor(QPalette::ButtonText, Qt::black);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor highlight = readableOnWhite(desktop.color(group, QPalette::Highlight));
        white.setColor(group, QPalette::Highlight, highlight);
        white.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return white;
}

// One of the two rules of the separator; the later one is drawn in front.
void rule(QWidget *parent, int index, const QColor &colour)
{
    auto *line = place(new QWidget(parent), design::rules[std::size_t(index)]);
    line->setProperty("index", index);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
}

} // namespace

namespace ui {

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | runtime::fixedDialogBorder)
    , m_okButton(new QPushButton(this))
    , m_titleLabel(new QLabel(this))
    , m_versionLabel(new QLabel(this))
    , m_linkLabel(new LinkLabel(this))
    , m_noticeLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("frmF2"));
    setWindowTitle(tr("About %1").arg(QLatin1String(appinfo::name)));
    setWindowIcon(programIcon());
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(runtime::twipsRect(design::form).size());
    const QFont font = runtime::designFont(windowFont, ui::shownTexts());
    setFont(font);
    // The link's caption lays out an empty text in the application's font
    // as it is made.
    const runtime::BuildingInFont building(this, font);
    setPalette(whitePalette(palette()));
    setAutoFillBackground(true);

    // Where the focus starts, and Enter's and Escape's button (QDialog sends
    // Escape to reject(), which closes it as OK does). Tab goes on to the
    // link, the only other control that takes the focus.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    setTabOrder(m_okButton, m_linkLabel);

    m_linkLabel->setForegroundRole(QPalette::Highlight);
    m_linkLabel->setAddress(QUrl(QString::fromLatin1(appinfo::webUrl)));
    // Qt's AT-SPI bridge passes on a link's name and description but not
    // its target, so the description names the address.
    m_linkLabel->setAccessibleDescription(
        tr("Opens %1 in the browser").arg(m_linkLabel->address().toString()));
    connect(m_linkLabel, &LinkLabel::activated, this, &AboutWindow::openWebAddress);

    // The controls are built once and last as long as the window: nothing
    // the user does changes them, so every opening shows the design as it
    // is, and the style draws them once rather than at each opening.
    place(m_okButton, design::okButton);
    m_okButton->setText(tr("O K"));
    caption(m_titleLabel, design::title, QString::fromLatin1(appinfo::name), titleFont);
    // In the locale's digits where the language writes them, with its
    // decimal separator between them ("١٫٠"), as the notice's year.
    caption(m_versionLabel, design::version,
            runtime::inLocaleDigits(tr("Version %1.%2").arg(appinfo::versionMajor).arg(appinfo::versionMinor)),
            versionFont);
    caption(m_linkLabel, design::link, QString::fromLatin1(appinfo::webHost), linkFont);
    // Its year in the digits the version has.
    caption(m_noticeLabel, design::notice, runtime::inLocaleDigits(tr(notice)), windowFont);
    // Read out as the window opens, in this order. Orca reads a dialog's
    // labels of three words or more that its title does not hold: so the
    // version tells the program's name with it, and the notice is heard
    // from its sign on, since speech says "©" as "copyright" and would
    // double the word.
    m_versionLabel->setAccessibleName(
        QStringLiteral("%1 %2").arg(m_titleLabel->text(), m_versionLabel->text()));
    const QString noticeText = m_noticeLabel->text();
    m_noticeLabel->setAccessibleName(noticeText.mid(std::max<qsizetype>(0, noticeText.indexOf(u'©'))));

    runtime::alignToWindow(this);

    rule(this, 0, Qt::white);
    rule(this, 1, QColor(0x80, 0x80, 0x80));
}

void AboutWindow::showEvent(QShowEvent *event)
{
    // Every way of opening it (exec(), open(), show()) comes here, with the
    // focus on O K and the window over its owner.
    QDialog::showEvent(event);
    centreOnOwner();
    m_okButton->setFocus();
}

void AboutWindow::centreOnOwner()
{
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    // Placed by its client area, not its frame: a window not yet shown
    // has no frame that the window system has told of, and X11 then puts
    // the client where the frame was asked for, a title bar too high; Qt's
    // own guess of a frame falls back to 10 by 40 pixels where the window
    // system reports an odd one (Wine: -1 pixel at the sides). Both windows
    // have the same kind of border, so the client areas' centres meeting
    // is the frames' meeting, and the owner's frame tells how far the
    // window reaches beyond its client area for keeping it on the screen.
    const QMargins frame(owner->geometry().left() - owner->frameGeometry().left(),
                         owner->geometry().top() - owner->frameGeometry().top(),
                         owner->frameGeometry().right() - owner->geometry().right(),
                         owner->frameGeometry().bottom() - owner->geometry().bottom());
    QRect client(QPoint(), size());
    client.moveCenter(owner->geometry().center());
    QRect outer = client.marginsAdded(frame);
    // Kept on the screen, as Qt would.
    if (const QScreen *screen = owner->screen()) {
        const QRect desk = screen->availableGeometry();
        outer.moveRight(std::min(outer.right(), desk.right()));
        outer.moveBottom(std::min(outer.bottom(), desk.bottom()));
        outer.moveLeft(std::max(outer.left(), desk.left()));
        outer.moveTop(std::max(outer.top(), desk.top()));
    }
    setGeometry(outer.marginsRemoved(frame));
}

void AboutWindow::openWebAddress()
{
    runtime::openWebAddress(this, m_linkLabel->address());
}

} // namespace ui
