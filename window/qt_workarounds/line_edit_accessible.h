// SPDX-License-Identifier: MIT
// Qt bug: a line edit's text attributes come as empty runs, and a screen reader drops a character.
// Shown on: Qt 6.4.2 and 6.8.2.
// Canary: lineEditGivesEachCharacterAnEmptyRun in tests/test_qt_canaries.cpp.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// Shows a line edit to assistive technology as Qt's own interface for line
// edits does (which is private to Qt), with one difference. Qt 6.4 gives each
// character a text-attribute run of its own that is empty (offset to offset),
// and a screen reader that builds the text from those runs drops the last
// character ("10" for 100). Here the whole text is one run, as a line edit
// has no formatting. A client may send any int as an offset, so each is
// clamped to the text before use.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *box);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    QLineEdit *box() const;
    // Returns what the box shows: its text, or a password's bullets.
    QString shownText() const;
};
