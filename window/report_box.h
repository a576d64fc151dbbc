// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QAction;

// The output box: a stock label, selectable with the mouse, that never takes
// the keyboard focus. It shows the report's lines as they fit: a line too
// wide for the box ends in an ellipsis, as does the last line shown where the
// box is too low for them all, and the tooltip then holds every cut or hidden
// line whole. What it keeps of its own: the whole report (what a screen
// reader reads and "Copy Report" copies), the fit of the lines, and the
// menu's and the window's "Copy Report" with its shortcut.
class ReportBox : public QLabel
{
    Q_OBJECT

public:
    explicit ReportBox(QWidget *parent = nullptr);

    // Where a QLabel puts plain text: inside the frame and the margin,
    // indented where there is a frame and no indent is set by half an 'x'
    // less the margin.
    static QRect plainTextRect(const QLabel *label);

    // What the box asks for to show the report whole, as its sizeHint()
    // would with that text: measured on a document of its own, laid out once
    // as the label lays out its text, so that the box keeps what it shows.
    QSize sizeHintFor(const QString &report) const;

    // Replaces the report shown, clears the selection, and tells a screen
    // reader.
    void showReport(const QString &report);
    // The whole report, as written, whatever the box has room for. A copy:
    // its callers change theirs.
    // cppcheck-suppress returnByReference
    QString report() const { return m_report; }

    // The report's lines as the box shows them, each elided to the width;
    // where the box is too low for them all, those it has room for, the last
    // ending in an ellipsis.
    QStringList visibleLines() const;

    // Where the character at the column of the report's line is shown, in
    // the box; nothing where it is not shown (cut off or below the box).
    QRect shownCharacterRect(int line, int column) const;

    // The text selected with the mouse as it is shown, lines ending in '\n'.
    QString selectedText() const;

    void copySelection() const;
    void copyReport();

    // "Copy Report" with its window-wide shortcut, for the other controls'
    // context menus too.
    QAction *copyReportAction() const { return m_copyReport; }

signals:
    // The whole report went to the clipboard.
    void reportCopied();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showFitted();
    // From one line's top to the next, as the label places its lines.
    qreal linePitch() const;

    QString m_report;
    QAction *m_copyReport = nullptr;
};
