// SPDX-License-Identifier: MIT
#include "window/qt_workarounds/accessible_range_guard.h"

#include "window/qt_workarounds/native_pixels.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Where Qt's bridge puts every accessible object, on its connection to the
// accessibility bus, which it names "a11y".
const QString BridgeConnection = QStringLiteral("a11y");
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");

// Holds the signature of each method's arguments, by "interface.member".
using Signatures = QHash<QString, QString>;

// The methods a path offers, as the bridge's own introspection lists them:
// its interfaces, one after another, which QtDBus puts inside a node.
Signatures signaturesOf(const QString &introspection)
{
    Signatures signatures;
    QXmlStreamReader xml(QStringLiteral("<node>") + introspection + QStringLiteral("</node>"));
    QString interface;
    QString method;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"interface") {
            interface = attributes.value(QLatin1StringView("name")).toString();
        } else if (xml.name() == u"method") {
            method = interface + u'.' + attributes.value(QLatin1StringView("name")).toString();
            signatures.insert(method, QString());
        } else if (xml.name() == u"arg"
                   && attributes.value(QLatin1StringView("direction")) == u"in") {
            signatures[method] += attributes.value(QLatin1StringView("type"));
        }
    }
    // Served though not listed: Get and Set of the properties of the
    // interfaces above, which the bridge answers; the introspection, which
    // QtDBus answers where the bridge does not; and which interfaces an
    // object has. Not GetAll: the bridge reads a property name after its one
    // argument, and a well-formed GetAll ends the program.
    if (signatures.isEmpty())
        return signatures;
    signatures.insert(QStringLiteral("org.freedesktop.DBus.Introspectable.Introspect"), QString());
    signatures.insert(QStringLiteral("org.freedesktop.DBus.Properties.Get"), QStringLiteral("ss"));
    signatures.insert(QStringLiteral("org.freedesktop.DBus.Properties.Set"), QStringLiteral("ssv"));
    signatures.insert(QStringLiteral("org.a11y.atspi.Accessible.GetInterfaces"), QString());
    return signatures;
}

// Stands in for the bridge's object and hands on only the calls it can take.
class CallGuard : public QDBusVirtualObject
{
public:
    CallGuard(QDBusVirtualObject *bridge, QObject *parent)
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
        if (const QDBusMessage refusal = refused(message);
            refusal.type() == QDBusMessage::ErrorMessage) {
            connection.send(refusal);
            return true;
        }
        if (answerInNativePixels(message, connection))
            return true;
        if (message.interface() == u"org.a11y.atspi.Text" && message.member() == u"GetRangeExtents")
            clampRange(message);
        return m_bridge->handleMessage(message, connection);
    }

private:
    // An error for a call the path does not offer, or one whose arguments
    // are not the method's; an invalid message for a call the bridge takes.
    QDBusMessage refused(const QDBusMessage &message)
    {
        // The bridge builds a path's introspection from the interfaces of
        // its object: the few kinds of object give a few texts.
        const QString introspection = m_bridge->introspect(message.path());
        auto known = m_signatures.constFind(introspection);
        if (known == m_signatures.cend())
            known = m_signatures.insert(introspection, signaturesOf(introspection));
        const QString method = message.interface() + u'.' + message.member();
        const auto signature = known->constFind(method);
        if (signature == known->cend()) {
            return message.createErrorReply(QDBusError::UnknownMethod,
                                            method + QStringLiteral(" is not offered here"));
        }
        if (message.signature() != *signature) {
            return message.createErrorReply(QDBusError::InvalidArgs,
                                            QStringLiteral("%1 takes (%2), not (%3)")
                                                    .arg(method, *signature, message.signature()));
        }
        return {};
    }

    // In the message itself: the bridge answers through it. An end of -1
    // stands for the end of the text, as the bridge reads it.
    static void clampRange(const QDBusMessage &message)
    {
        QList<QVariant> arguments = message.arguments();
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
    QHash<QString, Signatures> m_signatures; // by the introspection they come from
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
    // Puts the bridge's own object back, for the windows after this one.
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
        m_guard = new CallGuard(bridge, this);
        bus.registerVirtualObject(AccessiblePath, m_guard, QDBusConnection::SubPath);
    }

    QPointer<CallGuard> m_guard;
};

} // namespace

void guardAccessibleCalls(QObject *owner)
{
    new BridgeWatch(owner);
}
