// SPDX-License-Identifier: MIT
#include "window/report_box.h"

#include "window/accessibility.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString ReportLineEnd = QStringLiteral("\r\n");
const QKeySequence CopyReportKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence ShowWholeReportKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_R);

QStringList reportLines(const QString &report)
{
    return report.isEmpty() ? QStringList() : report.split(ReportLineEnd);
}

// This breaks a line into rows that each fit the width. An amount of
// hundreds of digits has no place where a tooltip would break it by itself.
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

// This is QLabel's indent of plain text (Qt 6.4's QLabel::sizeHint and
// QLabelPrivate::documentRect). It is the one set. Where none is set and
// the label has a frame, its size hint counts an 'x' less twice the margin.
// Where it places the text, it takes half of that, on each side it is
// aligned to.
struct LabelIndent
{
    int sized;
    int placed;
};

LabelIndent labelIndent(const QLabel *label)
{
    if (label->indent() >= 0 || label->frameWidth() <= 0)
        return { label->indent(), label->indent() };
    const int x = label->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    return { x - 2 * label->margin(), x / 2 - label->margin() };
}

} // namespace

ReportBox::ReportBox(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The report is selectable with the mouse, and Qt sets the primary
    // selection on X11. The flags give a label the click focus, but the
    // report never takes the focus.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);

    // Ctrl+Shift+C copies the report and Ctrl+Shift+R shows it whole,
    // wherever the focus is in the window.
    new QShortcut(CopyReportKeys, this, this, &ReportBox::copyReport, Qt::WindowShortcut);
    new QShortcut(ShowWholeReportKeys, this, this, &ReportBox::showWholeReport, Qt::WindowShortcut);
}

void ReportBox::addReportActionsTo(QMenu *menu)
{
    const std::pair<QAction *, QKeySequence> actions[] = {
        { menu->addAction(QStringLiteral("Copy R&eport"), this, &ReportBox::copyReport),
          CopyReportKeys },
        { menu->addAction(QStringLiteral("Show &Whole Report"), this, &ReportBox::showWholeReport),
          ShowWholeReportKeys },
    };
    for (const auto &[action, keys] : actions) {
        action->setShortcut(keys);
        // The window's own shortcut acts; this one is only shown.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(!m_report.isEmpty());
    }
}

void ReportBox::showWholeReport()
{
    if (m_report.isEmpty()) {
        announce(this, ReportMessage::NothingToShow);
        return;
    }
    auto *view = new QDialog(this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setWindowTitle(QStringLiteral("Report - ") + window()->windowTitle());
    auto *text = new QPlainTextEdit(m_copied, view);
    text->setObjectName(QStringLiteral("txtWholeReport"));
    text->setAccessibleName(QStringLiteral("Report"));
    text->setReadOnly(true);
    // The view gets a cursor for the arrow keys, as a screen reader reads by
    // it.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto *close = new QDialogButtonBox(QDialogButtonBox::Close, view);
    connect(close, &QDialogButtonBox::rejected, view, &QDialog::reject);
    // The focus returns where it was, also where no window manager hands the
    // activation back.
    connect(view, &QDialog::finished, this, [this] { window()->activateWindow(); });
    auto *layout = new QVBoxLayout(view);
    layout->addWidget(text);
    layout->addWidget(close);

    // The view gets room for every line where the screen has it, and it
    // scrolls the rest.
    const QFontMetrics metrics(text->font());
    int widest = 0;
    for (const QString &line : reportLines(m_report))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int around = 2 * (text->frameWidth() + int(std::ceil(text->document()->documentMargin())))
            + metrics.averageCharWidth();
    const QMargins margins = layout->contentsMargins();
    const QSize wanted(widest + around + margins.left() + margins.right(),
                       int(reportLines(m_report).size() + 1) * metrics.lineSpacing() + around
                               + layout->spacing() + close->sizeHint().height() + margins.top()
                               + margins.bottom());
    const QSize room = screen()->availableGeometry().size() - QSize(16, 48);
    view->resize(wanted.boundedTo(room).expandedTo(view->minimumSizeHint()));
    view->open();
    text->setFocus(Qt::OtherFocusReason);
}

void ReportBox::showReport(const QString &report, const QString &spoken)
{
    m_report = report;
    m_spoken = spoken;
    m_copied = reportLines(report).join(u'\n');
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
    // The document is set up as a selectable label sets up its own: the
    // label's font and alignment, lines only where the text breaks them, no
    // margin.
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

    // Around the text come the margin on each side, the indent and the
    // frame.
    const int indentation = labelIndent(this).sized;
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
    const int indentation = labelIndent(label).placed;
    if (indentation <= 0)
        return rect;
    // The indent applies on each side the text is aligned to.
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(),
                                                        label->alignment());
    if (align & Qt::AlignLeft)
        rect.setLeft(rect.left() + indentation);
    if (align & Qt::AlignRight)
        rect.setRight(rect.right() - indentation);
    if (align & Qt::AlignTop)
        rect.setTop(rect.top() + indentation);
    if (align & Qt::AlignBottom)
        rect.setBottom(rect.bottom() - indentation);
    return rect;
}

QStringList ReportBox::visibleLines() const
{
    const QRect room = plainTextRect(this);
    const QStringList whole = reportLines(m_report);
    QStringList lines;
    for (const QString &line : whole)
        lines.append(fontMetrics().elidedText(line, Qt::ElideRight, room.width()));

    // The box shows as many lines as it is high, each a whole line's height
    // below the last. The last is then marked as followed by more. A line
    // whose descenders alone are cut still reads whole: what stands on its
    // baseline must show.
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
    // The tooltip holds every line cut at its end, and every line not shown.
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
    if (m_report.isEmpty()) {
        announce(this, ReportMessage::NothingToCopy);
        return;
    }
    QGuiApplication::clipboard()->setText(m_copied);
    // A screen reader hears the copy confirmed, as it does for a copy from a
    // box.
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
    addReportActionsTo(&menu);
    menu.exec(event->globalPos());
}
