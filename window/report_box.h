// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

class QTextLayout;

// The output box: a label whose text is the whole report. A line too wide
// for the box is drawn cut with an ellipsis at its end, as is the last line
// shown where the box is too low for them all, and the box's tooltip then
// shows every cut or hidden line whole (in rows where it is wider than the
// screen); the label's text, and so what a screen reader reads, stays the
// whole report. The text shown can be selected with the mouse and copied
// from the context menu, the box never taking the keyboard focus.
class ReportBox : public QLabel
{
    Q_OBJECT

public:
    explicit ReportBox(QWidget *parent = nullptr);

    // Where a QLabel puts plain text: inside the frame and the margin,
    // indented where there is a frame and no indent is set by half an 'x'
    // less the margin.
    static QRect plainTextRect(const QLabel *label);

    // Replaces the report shown, clears the selection, and tells a screen
    // reader.
    void showReport(const QString &report);

    // The report's lines as the box draws them, each elided to the width;
    // where the box is too low for them all, those it has room for, the last
    // ending in an ellipsis.
    QStringList visibleLines() const;

    // The text selected with the mouse as it is shown, lines ending in '\n'.
    QString selectedText() const;

    void copySelection() const;
    void copyReport() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRect textRect() const;
    void layOut(QTextLayout &layout, const QStringList &lines) const;
    int positionAt(const QPoint &point) const;
    void clearSelection();
    void updateToolTip();

    // The selection, as positions in the shown lines joined by line separators.
    int m_selectionAnchor = 0;
    int m_selectionEnd = 0;
};
