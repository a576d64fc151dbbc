// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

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
    updateToolTip();
}

// Where QLabel itself puts plain text: inside the frame and the margin,
// indented where there is a frame and no indent is set by half an 'x' less
// the margin.
QRect ReportBox::textRect() const
{
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0)
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0)
        rect.setLeft(rect.left() + indentation);
    return rect;
}

QStringList ReportBox::visibleLines() const
{
    const int width = textRect().width();
    QStringList lines = reportLines(text());
    for (QString &line : lines)
        line = fontMetrics().elidedText(line, Qt::ElideRight, width);
    return lines;
}

void ReportBox::paintEvent(QPaintEvent *event)
{
    // The frame and the background as QLabel draws them; the text here.
    QFrame::paintEvent(event); // NOLINT(bugprone-parent-virtual-call): not QLabel's text
    QPainter painter(this);
    style()->drawItemText(&painter, textRect(), int(alignment()), palette(), isEnabled(),
                          visibleLines().join(u'\n'), foregroundRole());
}

void ReportBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ReportBox::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateToolTip();
}

void ReportBox::updateToolTip()
{
    const QStringList whole = reportLines(text());
    const QStringList shown = visibleLines();
    const QFontMetrics tipMetrics(QToolTip::font());
    const int tipWidth = std::max(200, screen()->availableGeometry().width() * 3 / 4);
    QString cut;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (shown[i] == whole[i])
            continue;
        if (!cut.isEmpty())
            cut += u'\n';
        cut += wrapped(whole[i], tipMetrics, tipWidth);
    }
    setToolTip(cut);
}
