// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/line_edit_accessible.h"
#include "window/accessible_offsets.h"
#include "window/qt_workarounds/text_at_offset.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>

namespace {

// Takes the box's own coordinate from a client's without overflow. A point
// beyond the box stays just outside it.
int inBox(int coordinate, int origin, int extent)
{
    // The subtraction runs in 64 bits because a client's coordinate near the end of int's range,
    // less the origin, may not fit an int. With origin 100 and extent 200, a coordinate of 50
    // gives -1, 150 gives 50, and 2147483647 gives 201.
    return int(std::clamp<qint64>(qint64(coordinate) - origin, -1, qint64(extent) + 1));
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{ }

QLineEdit *LineEditAccessible::box() const
{
    // The cast holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit *>(widget());
}

QString LineEditAccessible::shownText() const
{
    // Text, length, character places and attribute runs are all counted in this string, so they
    // agree with each other. The editing and selecting methods count in the box's real text
    // instead.
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : box()->displayText();
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast picks the right base before the pointer becomes void. The bases lie at different
    // places in the object, so a plain "this" would be read as the wrong interface.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    // Any echo mode but Normal counts as a password, the same test shownText() uses to choose the
    // masked string.
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString LineEditAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return shownText();
    return QAccessibleWidget::text(type);
}

void LineEditAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    // QLineEdit::setText() ignores the read-only flag, so it is checked here. Unlike the edits
    // further down, setText() also clears the undo history.
    if (!box()->isReadOnly())
        box()->setText(text);
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The offsets are zeroed first, so a wrong index or no selection reads as the empty range 0 to
    // 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int LineEditAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

// A line edit has one selection: adding one replaces it.
void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const qsizetype length = box()->text().size();
    const int start = offsetInText(startOffset, length);
    // QLineEdit wants a length, not an end. A reversed range gives a negative one, which selects
    // backwards: start 4 and end 2 give -2, selecting characters 2 and 3 with the cursor at 2.
    box()->setSelection(start, offsetInText(endOffset, length) - start);
}

int LineEditAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(offsetInText(position, box()->text().size()));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = shownText();
    const int start = offsetInText(startOffset, shown.size());
    const int end = offsetInText(endOffset, shown.size());
    if (start >= end)
        return {};
    return shown.mid(start, end - start);
}

int LineEditAccessible::characterCount() const
{
    return int(shownText().size());
}

// The box tells where it draws its cursor, as a rectangle centred on it. A
// character stands that far less the width of the text between the two.
QRect LineEditAccessible::characterRect(int offset) const
{
    const QString shown = shownText();
    // The end of the text has no character, hence the null rectangle. rangeRect() does ask for it,
    // and uniting with a null rectangle changes nothing.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetricsF metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // QRect::right() is left plus width less one, hence the + 1. A cursor from 48 to 51 is centred
    // on 50; with 30 pixels of text before it, the text starts at 20. Scrolled text can make this
    // negative.
    const qreal origin = (cursor.left() + cursor.right() + 1) / 2.0
            - metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
    // Both edges are measured from the start of the text, so that characters
    // side by side meet exactly.
    const int left = qRound(origin + metrics.horizontalAdvance(shown.left(offset)));
    const int right = qRound(origin + metrics.horizontalAdvance(shown.left(offset + 1)));
    return { box()->mapToGlobal(QPoint(left, cursor.y())), QSize(right - left, cursor.height()) };
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint origin = box()->mapToGlobal(QPoint(0, 0));
    const QPoint local(inBox(point.x(), origin.x(), box()->width()),
                       inBox(point.y(), origin.y(), box()->height()));
    return box()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    const qsizetype length = box()->text().size();
    // A line edit scrolls to keep its cursor in view, so the cursor is what moves. The start comes
    // last: the cursor stays there, and the start is what shows if the whole is too wide.
    box()->setCursorPosition(offsetInText(endIndex, length));
    box()->setCursorPosition(offsetInText(startIndex, length));
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    // The base class must be named, or this method would call itself. Its version reads the text
    // back through this class's own methods.
    return QAccessibleTextInterface::textAtOffset(
            offsetForTextAt(offset, boundaryType, shownText().size(), cursorPosition()),
            boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Edits go through the box as typing would: its limit, its undo.
void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    const qsizetype length = box()->text().size();
    // Clamping comes before the comparison, so a range wholly past the end becomes empty: in a
    // text of 3, offsets 5 and 9 both become 3 and nothing is deleted.
    const int start = offsetInText(startOffset, length);
    const int end = offsetInText(endOffset, length);
    // With nothing selected the box would delete the character after the cursor.
    if (box()->isReadOnly() || end <= start)
        return;
    box()->setSelection(start, end - start);
    box()->del();
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    // Moving the cursor also drops any selection, which insert() would otherwise replace.
    box()->setCursorPosition(offsetInText(offset, box()->text().size()));
    box()->insert(text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (box()->isReadOnly())
        return;
    const qsizetype length = box()->text().size();
    const int start = offsetInText(startOffset, length);
    // insert() replaces what is selected here. With equal offsets nothing is selected, and the
    // text is simply inserted at the start offset.
    box()->setSelection(start, offsetInText(endOffset, length) - start);
    box()->insert(text);
}
