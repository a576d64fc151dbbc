// SPDX-License-Identifier: MIT
#include "window/entry_mark.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace {

// The box has this style while it is marked. It is the application's own,
// but its small icons are as tall as a line of the box's text. The warning
// sign then grows with the font; the style's 16 pixels would be lost beside
// 36 pt.
class MarkedBoxStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric != PM_SmallIconSize || !widget)
            return size;
        return std::max(size, widget->fontMetrics().height());
    }
};

// The tooltip and What's This show the text typed as it is: "100 <b>25</b>"
// would otherwise be taken for rich text.
QString plainRichText(const QString &description)
{
    if (!Qt::mightBeRichText(description))
        return description;
    return QStringLiteral("<p style=\"white-space:pre\">") + description.toHtmlEscaped()
            + QStringLiteral("</p>");
}

// The warning icon sits at the box's trailing end. It also shows the box's
// sentence at the box whenever the box gets the focus, so a keyboard user
// sees it without a mouse.
class EntryMark : public QAction
{
    Q_OBJECT

public:
    explicit EntryMark(QLineEdit *box) : QAction(box), m_box(box)
    {
        // The box gets a new instance of the application's style, since a
        // proxy owns its base.
        if (QStyle *base = QStyleFactory::create(QApplication::style()->name())) {
            m_style = new MarkedBoxStyle(base);
            m_style->setParent(this);
            box->setStyle(m_style);
        }
        // The icon is the style's: the desktop's own where its theme has one,
        // and drawn for the screen's pixel ratio.
        setIcon(box->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box));
        box->addAction(this, QLineEdit::TrailingPosition);
        box->installEventFilter(this);
        // Any change of the text takes the mark away, typed or set through a
        // screen reader.
        connect(box, &QLineEdit::textChanged, this, &EntryMark::remove);
    }

    QString sentence() const { return m_sentence; }

    void say(const QString &description)
    {
        m_sentence = description;
        setText(description);
        setToolTip(plainRichText(description));
        m_box->setToolTip(toolTip());
        m_box->setWhatsThis(toolTip());
        // A screen reader speaks it with the box's name when the box gets the
        // focus.
        m_box->setAccessibleDescription(description);
        if (m_box->hasFocus())
            showLater();
    }

    void remove()
    {
        if (m_removed)
            return;
        m_removed = true;
        m_box->removeEventFilter(this);
        m_box->removeAction(this); // its icon goes at once
        if (m_style)
            m_box->setStyle(nullptr);
        m_box->setToolTip(QString());
        m_box->setWhatsThis(QString());
        m_box->setAccessibleDescription(QString());
        if (QToolTip::isVisible() && QToolTip::text() == toolTip())
            QToolTip::hideText();
        // The mark is deleted later: this may run in its own handler of
        // textChanged.
        deleteLater();
    }

    bool removed() const { return m_removed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            showLater();
        return QAction::eventFilter(watched, event);
    }

private:
    // The tooltip shows once the focus has settled: a tooltip hides as the
    // focus moves.
    void showLater()
    {
        QMetaObject::invokeMethod(this, &EntryMark::showAtBox, Qt::QueuedConnection);
    }

    void showAtBox()
    {
        if (m_removed || !m_box->hasFocus())
            return;
        // It shows just below the box, which it leaves to be read.
        QToolTip::showText(m_box->mapToGlobal(QPoint(0, m_box->height())), toolTip(), m_box);
    }

    QLineEdit *m_box;
    QString m_sentence;
    QStyle *m_style = nullptr;
    bool m_removed = false;
};

EntryMark *markOf(const QLineEdit *box)
{
    const QList<EntryMark *> marks = box->findChildren<EntryMark *>(Qt::FindDirectChildrenOnly);
    const auto shown = std::find_if(marks.cbegin(), marks.cend(),
                                    [](const EntryMark *mark) { return !mark->removed(); });
    return shown == marks.cend() ? nullptr : *shown;
}

} // namespace

void markEntriesNotReadWhole(std::initializer_list<std::pair<QLineEdit *, EntryBox>> boxes,
                             const RegionalSettings &regional)
{
    for (const auto &[box, kind] : boxes) {
        const QString text = box->text();
        const QString description = DescribeEntryReading(text, ReadEntryText(text, kind, regional),
                                                         regional);
        EntryMark *mark = markOf(box);
        if (description.isEmpty()) {
            if (mark)
                mark->remove();
        } else {
            if (!mark)
                mark = new EntryMark(box);
            mark->say(description);
        }
    }
}

QString spokenMarks(std::initializer_list<const QLineEdit *> boxes)
{
    QString spoken;
    for (const QLineEdit *box : boxes) {
        const EntryMark *mark = markOf(box);
        if (!mark)
            continue;
        // The sentence is said of its box: "Read as 45: …" becomes "Litres
        // read as 45: …".
        QString sentence = mark->sentence();
        sentence[0] = sentence[0].toLower();
        sentence.prepend(box->accessibleName() + u' ');
        if (!sentence.endsWith(u'.'))
            sentence += u'.';
        spoken += sentence + u' ';
    }
    return spoken;
}

#include "entry_mark.moc"
