// SPDX-License-Identifier: MIT
#include "window/accessible_range_guard.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Where Qt's bridge puts every accessible object, on its connection to
// the accessibility bus, which it names "a11y".
const QString BridgeConnection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

// The bridge's object, with GetRangeExtents' offsets clamped to the text.
class RangeGuard : public QDBusVirtualObject
{
public:
    RangeGuard(QDBusVirtualObject *bridge, QObject *parent)
        : QDBusVirtualObject(parent), m_bridge(bridge)
    { }

    QString introspect(const QString &path) const override
    {
        return m_bridge ? m_bridge->introspect(path) : QString();
    }

    QDBusVirtualObject *bridge() const { return m_bridge.data(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (!m_bridge)
            return false;
        if (message.interface() == u"org.a11y.atspi.Text" && message.member() == u"GetRangeExtents")
            clampRange(message);
        return m_bridge->handleMessage(message, connection);
    }

private:
    // In the message itself: the bridge answers through it. An end of -1
    // stands for the end of the text, as the bridge reads it.
    static void clampRange(const QDBusMessage &message)
    {
        QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2)
            return;
        QAccessibleInterface *accessible = QAccessible::accessibleInterface(
                message.path().section(u'/', -1).toUInt());
        QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
        const int length = text ? text->characterCount() : 0;
        for (const int i : { 0, 1 }) {
            const int offset = arguments[i].toInt();
            if (i == 0 || offset != -1)
                arguments[i] = std::clamp(offset, 0, length);
        }
        QDBusMessage shared = message; // shares its data with the message
        shared.setArguments(arguments);
    }

    QPointer<QDBusVirtualObject> m_bridge;
};

// Wraps the bridge's object once the bridge has put it on the bus, which it
// does as accessibility becomes active, just after telling observers.
class BridgeWatch : public QObject, public QAccessible::ActivationObserver
{
public:
    explicit BridgeWatch(QObject *owner) : QObject(owner)
    {
        QAccessible::installActivationObserver(this);
        if (QAccessible::isActive())
            QTimer::singleShot(0, this, &BridgeWatch::wrap);
    }
    // The bridge's own object back, for the windows after this one.
    ~BridgeWatch() override
    {
        QAccessible::removeActivationObserver(this);
        if (!m_guard || !m_guard->bridge())
            return;
        QDBusConnection bus(BridgeConnection);
        bus.unregisterObject(AccessiblePath);
        bus.registerVirtualObject(AccessiblePath, m_guard->bridge(), QDBusConnection::SubPath);
    }

    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QTimer::singleShot(0, this, &BridgeWatch::wrap);
    }

private:
    void wrap()
    {
        QDBusConnection bus(BridgeConnection);
        auto *bridge = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(AccessiblePath));
        if (!bridge || bridge == m_guard)
            return;
        bus.unregisterObject(AccessiblePath);
        m_guard = new RangeGuard(bridge, this);
        bus.registerVirtualObject(AccessiblePath, m_guard, QDBusConnection::SubPath);
    }

    QPointer<RangeGuard> m_guard;
};

} // namespace

void guardAccessibleRanges(QObject *owner)
{
    new BridgeWatch(owner);
}
