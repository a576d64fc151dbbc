// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

QStringList reportLines(const QString &report)
{
    return report.isEmpty() ? QStringList() : report.split(QStringLiteral("\r\n"));
}

// A line as rows that each fit the width: an amount of hundreds of digits
// has no place a tooltip would break it by itself.
QString wrapped(const QString &line, const QFontMetrics &metrics, int width)
{
    QString rows;
    int rowWidth = 0;
    for (const QChar c : line) {
        const int advance = metrics.horizontalAdvance(c);
        if (rowWidth > 0 && rowWidth + advance > width) {
            rows += u'\n';
            rowWidth = 0;
        }
        rows += c;
        rowWidth += advance;
    }
    return rows;
}

} // namespace

ReportBox::ReportBox(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ReportBox::showReport(const QString &report)
{
    setText(report);
    clearSelection();
    updateToolTip();
    if (report.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::IBeamCursor);
    // A screen reader speaks a notification when it is shown.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QRect ReportBox::plainTextRect(const QLabel *label)
{
    const int margin = label->margin();
    QRect rect = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indentation = label->indent();
    if (indentation < 0 && label->frameWidth() > 0)
        indentation = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indentation > 0)
        rect.setLeft(rect.left() + indentation);
    return rect;
}

QRect ReportBox::textRect() const
{
    return plainTextRect(this);
}

QStringList ReportBox::visibleLines() const
{
    const int width = textRect().width();
    const QStringList whole = reportLines(text());
    QStringList lines;
    for (const QString &line : whole)
        lines.append(fontMetrics().elidedText(line, Qt::ElideRight, width));

    // As many lines as the box is high, the last then marked as followed by more.
    QTextLayout layout;
    layOut(layout, lines);
    qsizetype shown = 0;
    while (shown < layout.lineCount() && shown < lines.size()) {
        const QTextLine line = layout.lineAt(int(shown));
        // A line whose descenders alone are cut still reads whole: what
        // stands on its baseline must show.
        if (shown > 0 && line.y() + line.ascent() > textRect().height())
            break;
        ++shown;
    }
    if (shown < lines.size()) {
        lines.resize(shown);
        const QString ellipsis(QChar(0x2026));
        QString &last = lines.last();
        last = fontMetrics().elidedText(whole[shown - 1], Qt::ElideRight,
                                        width - fontMetrics().horizontalAdvance(ellipsis));
        if (!last.endsWith(ellipsis))
            last += ellipsis;
    }
    return lines;
}

// The shown lines as one layout, each line placed as QLabel places the lines
// of its text, and so as the box's size was worked out.
void ReportBox::layOut(QTextLayout &layout, const QStringList &lines) const
{
    layout.setText(lines.join(QChar::LineSeparator));
    layout.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);

    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRect().width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
}

int ReportBox::positionAt(const QPoint &point) const
{
    QTextLayout layout;
    layOut(layout, visibleLines());
    const QPointF inText = point - textRect().topLeft();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (inText.y() < line.y() + line.height() || i == layout.lineCount() - 1)
            return line.xToCursor(inText.x());
    }
    return 0;
}

void ReportBox::clearSelection()
{
    m_selectionAnchor = m_selectionEnd = 0;
    update();
}

QString ReportBox::selectedText() const
{
    const int start = std::min(m_selectionAnchor, m_selectionEnd);
    const int length = std::abs(m_selectionEnd - m_selectionAnchor);
    return visibleLines().join(u'\n').mid(start, length);
}

void ReportBox::copySelection() const
{
    if (m_selectionAnchor != m_selectionEnd)
        QGuiApplication::clipboard()->setText(selectedText());
}

void ReportBox::copyReport() const
{
    if (!text().isEmpty())
        QGuiApplication::clipboard()->setText(reportLines(text()).join(u'\n'));
}

void ReportBox::paintEvent(QPaintEvent *event)
{
    // The frame and the background as QLabel draws them; the text here.
    QFrame::paintEvent(event); // NOLINT(bugprone-parent-virtual-call): not QLabel's text
    QTextLayout layout;
    layOut(layout, visibleLines());
    QList<QTextLayout::FormatRange> selections;
    if (m_selectionAnchor != m_selectionEnd) {
        QTextLayout::FormatRange selected;
        selected.start = std::min(m_selectionAnchor, m_selectionEnd);
        selected.length = std::abs(m_selectionEnd - m_selectionAnchor);
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(selected);
    }
    QPainter painter(this);
    painter.setClipRect(textRect());
    painter.setPen(palette().color(foregroundRole()));
    layout.draw(&painter, textRect().topLeft(), selections);
}

void ReportBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    clearSelection();
    updateToolTip();
}

void ReportBox::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        clearSelection();
        updateToolTip();
    }
}

void ReportBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_selectionAnchor = m_selectionEnd = positionAt(event->position().toPoint());
    update();
}

void ReportBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    m_selectionEnd = positionAt(event->position().toPoint());
    update();
}

void ReportBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Where the desktop has a selection to paste with the middle button.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::LeftButton && clipboard->supportsSelection()
        && m_selectionAnchor != m_selectionEnd)
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void ReportBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(QStringLiteral("&Copy"), this, &ReportBox::copySelection);
    copy->setEnabled(m_selectionAnchor != m_selectionEnd);
    QAction *copyAll = menu.addAction(QStringLiteral("Copy &Report"), this, &ReportBox::copyReport);
    copyAll->setEnabled(!text().isEmpty());
    menu.exec(event->globalPos());
}

void ReportBox::updateToolTip()
{
    const QStringList whole = reportLines(text());
    const QStringList shown = visibleLines();
    const QFontMetrics tipMetrics(QToolTip::font());
    const int tipWidth = std::max(200, screen()->availableGeometry().width() * 3 / 4);
    // Every line cut at its end, and every line not shown.
    QStringList missing;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const bool last = i == shown.size() - 1 && shown.size() < whole.size();
        if (i < shown.size() && (last ? shown[i].chopped(1) : shown[i]) == whole[i])
            continue;
        missing.append(wrapped(whole[i], tipMetrics, tipWidth));
    }
    setToolTip(missing.join(u'\n'));
}
