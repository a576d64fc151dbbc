// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "window/line_edit_accessible.h"
#include "window/main_window.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

// The report as a notification: a screen reader speaks a notification that
// is shown, where it ignores a change of name on a label without focus. Its
// name and text are the whole report, whatever the box has room for; the
// text one line per figure, which a screen reader's review reads line by line.
class ReportBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReportBoxAccessible(ReportBox *box) : QAccessibleWidget(box, QAccessible::Notification)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return static_cast<const ReportBox *>(widget())->report();
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return report().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(report().size()); }

    // Nothing to select or place a cursor in: the report is read, not edited.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // One run over the whole text, as the boxes give theirs.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString report() const
    {
        return static_cast<const ReportBox *>(widget())->report().replace(QStringLiteral("\r\n"),
                                                                          QStringLiteral("\n"));
    }
};

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    // Called for each class from the object's own up to QObject, first here
    // and then in Qt's own factory.
    if (className == QLatin1String(frmMainForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String(ReportBox::staticMetaObject.className()))
        return new ReportBoxAccessible(static_cast<ReportBox *>(object));
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleInterface);
}
