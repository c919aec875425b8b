/*
 * Answers screen readers for every line edit from an object that keeps no copy of anything: each
 * call reads or changes the QLineEdit behind it. A factory installed once hands Qt such an object
 * when it asks for a line edit's interface. Reading by offset goes through text(int, int) and
 * characterCount(), which Qt's inherited word and line searches call as well. Changes to the text
 * must pass accepts() before they reach the box. In any echo mode but Normal, reading by offset
 * yields nothing.
 */
#include "runtime/widgets/lineedits.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        // Objects connected to these signals count as controlled by the box when its relations are
        // asked for.
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        // In Password mode displayText() holds mask characters, so the value gives away the length
        // but not the letters.
        if (t == QAccessible::Value && edit()->echoMode() != QLineEdit::NoEcho)
            text = edit()->displayText();
        if (text.isEmpty())
            text = QAccessibleWidget::text(t);
        // The placeholder is a last resort: a description that the base class finds goes first.
        if (text.isEmpty() && t == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        if (!accepts(text))
            return;
        edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = edit()->isReadOnly();
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // The caller gets a bare void pointer and casts it back to the interface it asked for. The two
    // interfaces are separate bases at different addresses, so each cast must name its own.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text, as far as it is shown: a password's characters are not.
    QString text(int startOffset, int endOffset) const override
    {
        // A reversed range must stop here, since mid() takes a length of -1 as "to the end". The
        // end is exclusive: 2 to 5 of "22.857" gives ".85".
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal)
            return QString();
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return int(edit()->text().size()); }

    // A box's text is in one font and colour: a single run, the whole text,
    // with nothing to tell of it.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The offset just past the last character is valid, as the caret can stand there: in
        // "22.857", offset 6 still gets the run 0 to 6, while 7 gets the empty run 7 to 7.
        const int length = characterCount();
        if (offset >= 0 && offset <= length) {
            *startOffset = 0;
            *endOffset = length;
        } else {
            *startOffset = *endOffset = offset;
        }
        return QString();
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    // A line edit has one selection at most, so adding one replaces the one before.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // Where a character is on the screen: its place in the text's layout,
    // shifted to where the box shows its caret.
    QRect characterRect(int offset) const override
    {
        // This turns away both offsets past the end and boxes whose text is hidden.
        if (text(offset, offset + 1).isEmpty())
            return QRect();
        QTextLayout layout(edit()->text(), edit()->font());
        QTextOption option;
        option.setTextDirection(edit()->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return QRect();
        const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The difference between the caret's place in the box and in the fresh layout covers
        // margins, alignment and scrolling at once.
        const qreal shift = caret.x() - line.cursorToX(edit()->cursorPosition());
        const qreal leading = line.cursorToX(offset, QTextLine::Leading);
        const qreal trailing = line.cursorToX(offset, QTextLine::Trailing);
        // In right-to-left text the leading edge is the right one, hence the minimum and the
        // absolute value. Leading 19.2, trailing 12.4 and shift 10 give left 22 and width 7. A
        // character without width still gets one pixel.
        const int left = int(std::floor(std::min(leading, trailing) + shift));
        const int width = std::max(1, int(std::ceil(std::abs(trailing - leading))));
        return QRect(edit()->mapToGlobal(QPoint(left, caret.top())), QSize(width, caret.height()));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The end is brought into view first and the start last, so that the start is what shows
        // if the range is wider than the box. The caret stays at startIndex.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // Offset -2 is the caret's, as Qt's own interfaces take it.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        if (!hidesText(startOffset, endOffset))
            return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), boundaryType, startOffset,
                                                              endOffset);
        return QString();
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        if (!hidesText(startOffset, endOffset))
            return QAccessibleTextInterface::textAfterOffset(atCaret(offset), boundaryType, startOffset,
                                                             endOffset);
        return QString();
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        if (!hidesText(startOffset, endOffset))
            return QAccessibleTextInterface::textAtOffset(atCaret(offset), boundaryType, startOffset,
                                                          endOffset);
        return QString();
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // The edit is made on a copy, so the validator judges the finished text: removing 2 to 3
        // from "22.857" proposes "22857".
        replaceWith(QString(edit()->text()).remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        replaceWith(QString(edit()->text()).insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        replaceWith(QString(edit()->text()).replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    // An edit through the interface, as the user could make it: none in a
    // read-only box, none that its validator refuses.
    void replaceWith(const QString &text)
    {
        // setText() also moves the caret to the end and clears the undo history.
        if (!edit()->isReadOnly() && accepts(text))
            edit()->setText(text);
    }

    // Taken by value because validate() may rewrite its argument; such changes are dropped.
    // Intermediate counts as refused: "5" fails a QIntValidator for 10 to 99, though a user may
    // pass through it while typing.
    bool accepts(QString text) const
    {
        const QValidator *validator = edit()->validator();
        int position = 0;
        return !validator || validator->validate(text, position) == QValidator::Acceptable;
    }

    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    // When it returns true it has also set both offsets to -1, so callers need only return an
    // empty string. Otherwise it leaves them for the base class to fill.
    bool hidesText(int *startOffset, int *endOffset) const
    {
        if (edit()->echoMode() == QLineEdit::Normal)
            return false;
        *startOffset = *endOffset = -1;
        return true;
    }
};

// Keyed by the class name, which Qt asks for from the most derived class
// up: every line edit, whatever its subclass, that no other interface
// claims first.
QAccessibleInterface *lineEditAccessible(const QString &className, QObject *object)
{
    // The name match is what makes the cast valid. Qt owns the interface returned, and a null lets
    // it go on looking.
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

namespace runtime {

void readLineEditsWhole()
{
    // The static's initialiser runs once, however often the function is called.
    static const bool installed = [] {
        QAccessible::installFactory(lineEditAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace runtime
