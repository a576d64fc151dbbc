// SPDX-License-Identifier: MIT
#include "window/entry_mark.h"

#include <QAction>
#include <QLineEdit>
#include <QStyle>
#include <QTextDocument>

namespace {

const QString MarkName = QStringLiteral("entryNotReadWhole");

void removeMark(QLineEdit *box)
{
    if (auto *mark = box->findChild<QAction *>(MarkName, Qt::FindDirectChildrenOnly)) {
        box->removeAction(mark); // its icon goes at once
        // Later: this may run in the mark's own handler of textChanged.
        mark->setObjectName(QString());
        mark->deleteLater();
    }
    box->setToolTip(QString());
    box->setAccessibleDescription(QString());
}

// The tooltip shows the text typed as it is: "100 <b>25</b>" would
// otherwise be taken for rich text.
QString plainToolTip(const QString &description)
{
    if (!Qt::mightBeRichText(description))
        return description;
    return QStringLiteral("<p style=\"white-space:pre\">") + description.toHtmlEscaped()
            + QStringLiteral("</p>");
}

void showMark(QLineEdit *box, const QString &description)
{
    auto *mark = box->findChild<QAction *>(MarkName, Qt::FindDirectChildrenOnly);
    if (!mark) {
        // The style's icon: the desktop's own where its theme has one, and
        // drawn for the screen's pixel ratio.
        mark = new QAction(box->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box),
                           QString(), box);
        mark->setObjectName(MarkName);
        box->addAction(mark, QLineEdit::TrailingPosition);
        QObject::connect(box, &QLineEdit::textChanged, mark, [box] { removeMark(box); });
    }
    mark->setText(description);
    mark->setToolTip(plainToolTip(description));
    box->setToolTip(plainToolTip(description));
    // A screen reader speaks it with the box's name when the box gets the focus.
    box->setAccessibleDescription(description);
}

} // namespace

void markEntriesNotReadWhole(std::initializer_list<std::pair<QLineEdit *, EntryBox>> boxes,
                             const RegionalSettings &regional)
{
    for (const auto &[box, kind] : boxes) {
        const QString text = box->text();
        const QString description = DescribeEntryReading(text, ReadEntryText(text, kind, regional),
                                                         regional);
        if (description.isEmpty())
            removeMark(box);
        else
            showMark(box, description);
    }
}
