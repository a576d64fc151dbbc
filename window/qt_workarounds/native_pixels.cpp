// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/native_pixels.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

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
