// SPDX-License-Identifier: MIT
#include "window/accessibility.h"

#include "window/accessible_offsets.h"
#include "window/line_edit_accessible.h"
#include "window/main_window.h"
#include "window/report_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

// A message of the report box as a screen reader gets it: a notification,
// spoken when it is shown. Inside a status bar it is spoken without the word
// "notification" before it.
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
    // Spoken, not shown: a screen reader's review reads the report box's
    // lines, not the message again.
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

// The report box as a status bar holding its four messages. Its name and text
// are the whole report, whatever the box has room for; the text one line per
// figure, which a screen reader's review reads line by line.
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

    // Offsets from a client may be any int: clamped to the text first.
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
    // Where a character is shown, on the screen, for a screen reader's
    // review, which reads the lines it finds there.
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
        // One run over the whole text, as the boxes give theirs.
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
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String(ReportBox::staticMetaObject.className()))
        return new ReportBoxAccessible(static_cast<ReportBox *>(object));
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new LineEditAccessible(static_cast<QLineEdit *>(object));
    return nullptr;
}

// AT-SPI's kinds of coordinates: on the screen, and in the window.
constexpr uint ScreenCoordinates = 0;
constexpr uint WindowCoordinates = 1;

// From Qt's logical pixels to the screen's own: by the window's device pixel
// ratio, around the screen's top-left corner, which Qt keeps where it is.
class NativePixels
{
public:
    explicit NativePixels(const QAccessibleInterface *accessible)
    {
        const QWindow *window = accessible->window();
        const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
        m_ratio = window ? window->devicePixelRatio() : screen ? screen->devicePixelRatio() : 1.0;
        m_origin = screen ? screen->geometry().topLeft() : QPoint();
        // Where a place in the window is measured from, as the bridge
        // measures it: the nearest window up from the object; without one,
        // the screen's corner.
        const QAccessibleInterface *top = accessible;
        while (top && top->role() != QAccessible::Window)
            top = top->parent();
        m_inWindow = top != nullptr;
        m_windowCorner = top ? top->rect().topLeft() : QPoint();
    }

    QRect native(const QRect &logical, uint coordinates) const
    {
        const bool inWindow = coordinates == WindowCoordinates && m_inWindow;
        const QPoint corner = inWindow ? m_windowCorner : m_origin;
        const QPointF topLeft = QPointF(logical.topLeft() - corner) * m_ratio;
        return { (inWindow ? QPoint() : m_origin) + topLeft.toPoint(),
                 (QSizeF(logical.size()) * m_ratio).toSize() };
    }

    // A point in the screen's pixels, in logical pixels of the same kind.
    QPoint logical(const QPoint &native, uint coordinates) const
    {
        const QPoint corner = coordinates == WindowCoordinates && m_inWindow ? QPoint() : m_origin;
        return corner + (QPointF(native - corner) / m_ratio).toPoint();
    }

private:
    qreal m_ratio = 1.0;
    QPoint m_origin;
    bool m_inWindow = false;
    QPoint m_windowCorner;
};

// A text's characters from one offset to another as one rectangle on the
// screen in logical pixels, as Qt 6.4's bridge works it out once the range
// guard has clamped the offsets: the character at the end too, and none
// (-1, -1, 0, 0) for an empty range. An end of -1 is the text's end.
std::optional<QRect> rangeRect(QAccessibleTextInterface *text, int start, int end)
{
    const int length = text->characterCount();
    start = std::clamp(start, 0, length);
    end = end == -1 ? length : std::clamp(end, 0, length);
    if (end <= start)
        return std::nullopt;
    QRect united = text->characterRect(start);
    for (int offset = start + 1; offset <= end; ++offset)
        united = united | text->characterRect(offset);
    return united;
}

} // namespace

bool answerInNativePixels(const QDBusMessage &message, const QDBusConnection &connection)
{
    QAccessibleInterface *accessible = QAccessible::accessibleInterface(
            message.path().section(u'/', -1).toUInt());
    if (!accessible || !accessible->isValid())
        return false;
    const NativePixels pixels(accessible);
    const QString member = message.member();
    QList<QVariant> arguments = message.arguments();
    const auto coordinates = [&](qsizetype at) {
        return at < arguments.size() ? arguments[at].toUInt() : ScreenCoordinates;
    };
    const auto reply = [&](const QVariantList &values) {
        connection.send(message.createReply(values));
        return true;
    };
    const auto asInts = [](const QRect &rect) {
        return QVariantList{ rect.x(), rect.y(), rect.width(), rect.height() };
    };

    if (message.interface() == u"org.a11y.atspi.Component") {
        if (member == u"GetExtents" && coordinates(0) <= WindowCoordinates)
            return reply({ QVariant::fromValue(pixels.native(accessible->rect(), coordinates(0))) });
        if (member == u"GetPosition" && coordinates(0) <= WindowCoordinates) {
            const QRect place = pixels.native(accessible->rect(), coordinates(0));
            return reply({ place.x(), place.y() });
        }
        if (member == u"GetSize") {
            const QSize size = pixels.native(accessible->rect(), ScreenCoordinates).size();
            return reply({ size.width(), size.height() });
        }
    }
    QAccessibleTextInterface *text = accessible->textInterface();
    if (message.interface() == u"org.a11y.atspi.Text" && text) {
        if (member == u"GetCharacterExtents" && arguments.size() >= 2
            && coordinates(1) <= WindowCoordinates)
            return reply(asInts(
                    pixels.native(text->characterRect(arguments[0].toInt()), coordinates(1))));
        if (member == u"GetRangeExtents" && arguments.size() >= 3
            && coordinates(2) <= WindowCoordinates) {
            const std::optional<QRect> range = rangeRect(text, arguments[0].toInt(),
                                                         arguments[1].toInt());
            return reply(range ? asInts(pixels.native(*range, coordinates(2)))
                               : QVariantList{ -1, -1, 0, 0 });
        }
    }

    // A point asked about: in logical pixels for the bridge.
    const bool atPoint = (message.interface() == u"org.a11y.atspi.Component"
                          && (member == u"GetAccessibleAtPoint" || member == u"Contains"))
            || (message.interface() == u"org.a11y.atspi.Text" && member == u"GetOffsetAtPoint");
    if (atPoint && arguments.size() >= 3 && coordinates(2) <= WindowCoordinates) {
        const QPoint point = pixels.logical(QPoint(arguments[0].toInt(), arguments[1].toInt()),
                                            coordinates(2));
        arguments[0] = point.x();
        arguments[1] = point.y();
        QDBusMessage shared = message; // shares its data with the message
        shared.setArguments(arguments);
    }
    return false;
}

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleInterface);
}

void announce(ReportBox *box, ReportMessage message)
{
    // Nothing to tell, and no interface to make, where no screen reader listens.
    if (!QAccessible::isActive())
        return;
    auto *status = static_cast<ReportBoxAccessible *>(QAccessible::queryAccessibleInterface(box));
    QAccessibleEvent shown(status->message(message), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
