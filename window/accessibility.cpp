// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "window/accessible_offsets.h"
#include "window/main_window.h"
#include "window/qt_workarounds/line_edit_accessible.h"
#include "window/qt_workarounds/text_at_offset.h"
#include "window/qt_workarounds/window_role.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

namespace {

// A screen reader gets a message of the report box as a notification,
// spoken when it is shown. Inside a status bar it is spoken without the
// word "notification" before it.
class ReportMessageAccessible : public QAccessibleInterface
{
public:
    ReportMessageAccessible(ReportBox *box, ReportMessage message) : m_box(box), m_message(message)
    { }

    bool isValid() const override { return !m_box.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_box->window()->windowHandle(); }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_box.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name)
            return {};
        switch (m_message) {
        case ReportMessage::Report:
            return m_box->spokenReport();
        case ReportMessage::Copied:
            return QStringLiteral("Copied the report to the clipboard.");
        case ReportMessage::NothingToCopy:
            return QStringLiteral("No report to copy yet.");
        case ReportMessage::NothingToShow:
            return QStringLiteral("No report to show yet.");
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    // The message is spoken, not shown: a screen reader's review reads the
    // report box's lines, not the message again.
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QPointer<ReportBox> m_box;
    ReportMessage m_message;
};

// The report box shows itself as a status bar holding its four messages.
// Its name and text are the whole report, whatever the box has room for.
// The text has one line per figure, which a screen reader's review reads
// line by line.
class ReportBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ReportBoxAccessible(ReportBox *box) : QAccessibleWidget(box, QAccessible::StatusBar)
    {
        for (const ReportMessage kind :
             { ReportMessage::Report, ReportMessage::Copied, ReportMessage::NothingToCopy,
               ReportMessage::NothingToShow })
            m_messages.append(QAccessible::registerAccessibleInterface(
                    new ReportMessageAccessible(box, kind)));
    }
    ~ReportBoxAccessible() override
    {
        for (const QAccessible::Id id : m_messages)
            QAccessible::deleteAccessibleInterface(id);
    }
    ReportBoxAccessible(const ReportBoxAccessible &) = delete;
    ReportBoxAccessible &operator=(const ReportBoxAccessible &) = delete;

    QAccessibleInterface *message(ReportMessage kind) const
    {
        return QAccessible::accessibleInterface(m_messages[int(kind)]);
    }
    int childCount() const override { return int(m_messages.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < m_messages.size()
                ? QAccessible::accessibleInterface(m_messages[index])
                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < m_messages.size(); ++i) {
            if (QAccessible::accessibleInterface(m_messages[i]) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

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

    // Offsets from a client may be any int, so they are clamped to the text
    // first.
    QString text(int startOffset, int endOffset) const override
    {
        const QString lines = report();
        const int start = offsetInText(startOffset, lines.size());
        const int end = offsetInText(endOffset, lines.size());
        return start < end ? lines.mid(start, end - start) : QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        return QAccessibleTextInterface::textAtOffset(
                offsetForTextAt(offset, boundaryType, characterCount(), cursorPosition()),
                boundaryType, startOffset, endOffset);
    }
    int characterCount() const override { return int(report().size()); }

    // There is nothing to select or place a cursor in: the report is read,
    // not edited.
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
    // This says where a character is shown on the screen. A screen reader's
    // review reads the lines it finds there.
    QRect characterRect(int offset) const override
    {
        const QString lines = report();
        if (offset < 0 || offset >= lines.size())
            return {};
        const int line = int(lines.left(offset).count(u'\n'));
        const qsizetype lineStart = offset == 0 ? 0 : lines.lastIndexOf(u'\n', offset - 1) + 1;
        const int column = int(offset - lineStart);
        const auto *box = static_cast<const ReportBox *>(widget());
        const QRect shown = box->shownCharacterRect(line, column);
        return shown.isEmpty() ? QRect() : QRect(box->mapToGlobal(shown.topLeft()), shown.size());
    }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // The whole text is one run, as the boxes give theirs.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QList<QAccessible::Id> m_messages;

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
        return windowAccessible(static_cast<QWidget *>(object));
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

void announce(ReportBox *box, ReportMessage message)
{
    // Where no screen reader listens, there is nothing to tell and no
    // interface to make.
    if (!QAccessible::isActive())
        return;
    const auto *status = static_cast<ReportBoxAccessible *>(
            QAccessible::queryAccessibleInterface(box));
    QAccessibleEvent shown(status->message(message), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
