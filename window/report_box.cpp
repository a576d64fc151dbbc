// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include "window/accessibility.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

const QString ReportLineEnd = QStringLiteral("\r\n");

QStringList reportLines(const QString &report)
{
    return report.isEmpty() ? QStringList() : report.split(ReportLineEnd);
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
    // Selectable with the mouse, the primary selection on X11 set by Qt. The
    // flags give a label the click focus; the report never takes the focus.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);

    m_copyReport = new QAction(QStringLiteral("Copy R&eport"), this);
    m_copyReport->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_copyReport->setShortcutContext(Qt::WindowShortcut);
    m_copyReport->setShortcutVisibleInContextMenu(true);
    m_copyReport->setEnabled(false);
    connect(m_copyReport, &QAction::triggered, this, &ReportBox::copyReport);
    // Its shortcut works wherever the focus is in the window.
    addAction(m_copyReport);
}

void ReportBox::showReport(const QString &report, const QString &spokenLead)
{
    m_report = report;
    m_spokenLead = spokenLead;
    m_copied = reportLines(report).join(u'\n');
    m_copyReport->setEnabled(!report.isEmpty());
    showFitted();
    setSelection(0, 0);
    if (report.isEmpty())
        unsetCursor();
    else
        setCursor(Qt::IBeamCursor);
    announce(this, ReportMessage::Report);
}

QSize ReportBox::sizeHintFor(const QString &report) const
{
    // The document as a selectable label sets up its own: the label's font
    // and alignment, lines only where the text breaks them, no margin.
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(font());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(alignment());
    option.setWrapMode(QTextOption::ManualWrap);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(0);
    document.setPlainText(report);
    const QSizeF text = document.size();

    // Around it, as a label with a frame and no indent set: half an 'x' on
    // each side, the margin and the frame.
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0)
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * margin();
    const int inside = 2 * margin() + std::max(indentation, 0);
    const QMargins frame = contentsMargins();
    const QSize around(inside + frame.left() + frame.right(), inside + frame.top() + frame.bottom());
    return (QSize(int(std::ceil(text.width())), int(std::ceil(text.height()))) + around)
            .expandedTo(minimumSize());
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

QStringList ReportBox::visibleLines() const
{
    const QRect room = plainTextRect(this);
    const QStringList whole = reportLines(m_report);
    QStringList lines;
    for (const QString &line : whole)
        lines.append(fontMetrics().elidedText(line, Qt::ElideRight, room.width()));

    // As many lines as the box is high, each a whole line's height below the
    // last; the last then marked as followed by more. A line whose descenders
    // alone are cut still reads whole: what stands on its baseline must show.
    const QFontMetricsF metrics(font());
    const qreal pitch = linePitch();
    qsizetype shown = std::min<qsizetype>(1, lines.size());
    while (shown < lines.size() && qreal(shown) * pitch + metrics.ascent() <= room.height())
        ++shown;
    if (shown < lines.size()) {
        lines.resize(shown);
        const QString ellipsis(QChar(0x2026));
        QString &last = lines.last();
        last = fontMetrics().elidedText(whole[shown - 1], Qt::ElideRight,
                                        room.width() - fontMetrics().horizontalAdvance(ellipsis));
        if (!last.endsWith(ellipsis))
            last += ellipsis;
    }
    return lines;
}

qreal ReportBox::linePitch() const
{
    const QFontMetricsF metrics(font());
    return std::ceil(std::ceil(metrics.ascent() + metrics.descent()) + metrics.leading());
}

QRect ReportBox::shownCharacterRect(int line, int column) const
{
    const QStringList shown = visibleLines();
    if (line < 0 || line >= shown.size() || column < 0)
        return {};
    const QString &text = shown[line];
    // An ellipsis stands for what is cut off.
    if (text.endsWith(QChar(0x2026)) && column >= text.size() - 1)
        return {};
    if (column >= text.size())
        return {};
    const QRect room = plainTextRect(this);
    const int left = room.left() + fontMetrics().horizontalAdvance(text.left(column));
    const int top = room.top() + int(std::lround(line * linePitch()));
    return QRect(left, top, fontMetrics().horizontalAdvance(text.at(column)), fontMetrics().height())
            .intersected(contentsRect());
}

// The label's own text is what fits; the tooltip holds the rest.
void ReportBox::showFitted()
{
    const QStringList whole = reportLines(m_report);
    const QStringList shown = visibleLines();
    setText(shown == whole ? m_report : shown.join(ReportLineEnd));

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

QString ReportBox::selectedText() const
{
    // QLabel ends each line in a paragraph separator.
    return QLabel::selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void ReportBox::copySelection() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void ReportBox::copyReport()
{
    if (m_report.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_copied);
    // Confirmed as a screen reader confirms a copy from a box.
    announce(this, ReportMessage::Copied);
    emit reportCopied();
}

void ReportBox::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void ReportBox::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showFitted();
}

// The label's own menu offers "Select All", which would select what is not
// shown; this one copies what is selected or the whole report.
void ReportBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *copy = menu.addAction(QStringLiteral("&Copy"), this, &ReportBox::copySelection);
    copy->setEnabled(hasSelectedText());
    menu.addAction(m_copyReport);
    menu.exec(event->globalPos());
}
