// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QAction;
class QMenu;

// The output box is a stock label, selectable with the mouse, that never
// takes the keyboard focus. It shows the report's lines as they fit. A line
// too wide for the box ends in an ellipsis. So does the last line shown
// where the box is too low for them all. The tooltip then holds every cut
// or hidden line whole. The box keeps a few things of its own. It keeps the
// whole report (what a screen reader reads and "Copy Report" copies) and
// its sentences (what a screen reader speaks when it is shown). It keeps
// the fit of the lines, and "Copy Report" and "Show Whole Report" for every
// menu with their window-wide shortcuts.
class ReportBox : public QLabel
{
    Q_OBJECT

public:
    explicit ReportBox(QWidget *parent = nullptr);

    // This says where a QLabel puts plain text: inside the frame and the
    // margin. Where there is a frame and no indent is set, the text is also
    // indented by half an 'x' less the margin, on each side it is aligned
    // to (the top too).
    static QRect plainTextRect(const QLabel *label);

    // This gives what the box asks for to show the report whole, as its
    // sizeHint() would with that text. It measures a document of its own,
    // laid out once as the label lays out its text, so that the box keeps
    // what it shows.
    QSize sizeHintFor(const QString &report) const;

    // Replaces the report shown, clears the selection, and tells a screen
    // reader the report's sentences (without them, the report itself).
    void showReport(const QString &report, const QString &spoken = QString());
    // The whole report, as written, whatever the box has room for. A copy:
    // its callers change theirs.
    // cppcheck-suppress returnByReference
    QString report() const { return m_report; }
    // The report as a screen reader is told it.
    QString spokenReport() const { return m_spoken.isEmpty() ? m_report : m_spoken; }

    // This gives the report's lines as the box shows them, each elided to
    // the width. Where the box is too low for them all, it gives those the
    // box has room for, and the last ends in an ellipsis.
    QStringList visibleLines() const;

    // This says where the box shows the character at the column of the
    // report's line. It gives nothing where the character is not shown (cut
    // off or below the box).
    QRect shownCharacterRect(int line, int column) const;

    // The text selected with the mouse as it is shown, lines ending in '\n'.
    QString selectedText() const;

    void copySelection() const;
    // Copies the whole report, or where there is none yet tells a screen
    // reader so.
    void copyReport();

    // Opens the whole report in a view of its own, read-only, scrollable
    // and focused, which a screen reader reads line by line. A keyboard user
    // needs it where the box has no room for every line. Where there is no
    // report yet, tells a screen reader so.
    void showWholeReport();

    // Adds "Copy Report" and "Show Whole Report" with their shortcuts shown
    // to a menu, as actions of that menu's own. A screen reader speaks an
    // action once in each menu it is shown in, so a menu that shares one
    // with an earlier menu is silent.
    void addReportActionsTo(QMenu *menu);

signals:
    // The whole report went to the clipboard.
    void reportCopied();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void showFitted();
    // This measures from one line's top to the next, as the label places
    // its lines.
    qreal linePitch() const;

    QString m_report;
    QString m_spoken;
    // This is the report as Copy Report puts it on the clipboard, made once
    // for each report. Qt 6.4.2's Wayland clipboard keeps everything it is
    // given, so the copies share one text rather than each keeping its own.
    QString m_copied;
};
