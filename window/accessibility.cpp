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
// is shown, where it ignores a change of name on a label without focus.
class ReportBoxAccessible : public QAccessibleWidget
{
public:
    explicit ReportBoxAccessible(ReportBox *box) : QAccessibleWidget(box, QAccessible::Notification)
    { }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return static_cast<const ReportBox *>(widget())->text();
        return QAccessibleWidget::text(type);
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
