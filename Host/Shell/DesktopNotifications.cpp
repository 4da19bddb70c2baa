// SPDX-License-Identifier: MIT

#include "DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

namespace Quintrel::Win32 {

namespace {

constexpr auto Service = "org.freedesktop.Notifications";
constexpr auto Path = "/org/freedesktop/Notifications";
constexpr auto Interface = "org.freedesktop.Notifications";
constexpr auto ConnectionName = "videodownload-notifications";
// The service's own choice of how long a notification stays.
constexpr int ServiceExpiry = -1;

QDBusMessage NewCall(const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(Service), QLatin1String(Path), QLatin1String(Interface),
                                          QLatin1String(method));
}

// Found as the D-Bus library finds it, without its last resort of starting a bus of its own.
// Asking for the session bus by its type instead would have the library settle the address for
// the whole process, so that a bus the process is given later is never found.
QString SessionBusAddress()
{
    QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QString socket = runtime + QLatin1String("/bus");
    if (runtime.isEmpty() || !QFileInfo::exists(socket))
        return QString();
    return QLatin1String("unix:path=") + socket;
}

// When each reply comes, in the receiver's thread; a receiver that is gone takes no reply.
template <typename Reply, typename Handler>
void OnReply(const QDBusPendingCall& call, QObject* receiver, Handler handler)
{
    auto* watcher = new QDBusPendingCallWatcher(call, receiver);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, receiver,
                     [watcher, handler = std::move(handler)]() mutable {
                         watcher->deleteLater();
                         const Reply reply = *watcher;
                         if (!reply.isError())
                             handler(reply.value());
                     });
}

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent)
    : QObject(parent)
    , bus(QString())
{
}

DesktopNotifications& DesktopNotifications::Instance()
{
    static QPointer<DesktopNotifications> instance;
    if (!instance)
        instance = new DesktopNotifications(QCoreApplication::instance());
    return *instance;
}

bool DesktopNotifications::Connect()
{
    if (bus.isConnected())
        return true;
    const QString address = SessionBusAddress();
    if (address.isEmpty())
        return false;
    QDBusConnection::disconnectFromBus(QLatin1String(ConnectionName));
    bus = QDBusConnection::connectToBus(address, QLatin1String(ConnectionName));
    if (!bus.isConnected())
        return false;
    // From whichever process holds the service's name now.
    bus.connect(QString(), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("ActionInvoked"), this,
                SLOT(OnActionInvoked(uint, QString)));
    bus.connect(QString(), QLatin1String(Path), QLatin1String(Interface), QStringLiteral("NotificationClosed"), this,
                SLOT(OnNotificationClosed(uint, uint)));
    return true;
}

// The capabilities first: they say whether the service reads markup in the body, and whether it
// shows actions at all. Their answer is also the sign that a service runs.
void DesktopNotifications::Notify(const QString& summary, const QString& body, std::vector<Action> actions)
{
    if (!Connect())
        return;
    OnReply<QDBusPendingReply<QStringList>>(bus.asyncCall(NewCall("GetCapabilities")), this,
                                            [this, summary, body,
                                             actions = std::move(actions)](const QStringList& capabilities) mutable {
                                                Send(capabilities, summary, body, std::move(actions));
                                            });
}

void DesktopNotifications::Send(const QStringList& capabilities, const QString& summary, const QString& body,
                                std::vector<Action> actions)
{
    if (!capabilities.contains(QLatin1String("actions")))
        actions.clear();
    QStringList actionList;
    for (const Action& action : actions)
        actionList << action.key << action.text;
    QVariantMap hints;
    const QString desktopEntry = QGuiApplication::desktopFileName();
    if (!desktopEntry.isEmpty())
        hints.insert(QStringLiteral("desktop-entry"), desktopEntry);
    QDBusMessage call = NewCall("Notify");
    call << QCoreApplication::applicationName() << 0u << desktopEntry << summary
         << (capabilities.contains(QLatin1String("body-markup")) ? body.toHtmlEscaped() : body) << actionList << hints
         << ServiceExpiry;
    OnReply<QDBusPendingReply<uint>>(bus.asyncCall(call), this, [this, actions = std::move(actions)](uint id) mutable {
        if (!actions.empty())
            shown[id] = std::move(actions);
    });
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& key)
{
    const auto found = shown.find(id);
    if (found == shown.end())
        return;
    // The service closes the notification after an action; its actions go now all the same.
    const std::vector<Action> actions = std::move(found->second);
    shown.erase(found);
    for (const Action& action : actions) {
        if (action.key == key && action.invoked)
            action.invoked();
    }
}

void DesktopNotifications::OnNotificationClosed(uint id, uint)
{
    shown.erase(id);
}

} // namespace Quintrel::Win32
