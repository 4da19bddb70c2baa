// SPDX-License-Identifier: MIT

#include "tests/support/RecordingNotificationService.h"

#include <QDBusError>
#include <QDBusMessage>

namespace {

// The reasons of NotificationClosed.
constexpr uint ClosedByCall = 3;
constexpr uint DismissedByUser = 2;

} // namespace

// The members initialise in declaration order, so the connection name is set before connectToBus
// uses it. The connection is this object's own rather than the shared session one, which keeps its
// calls apart from those of the program under test.
RecordingNotificationService::RecordingNotificationService(const QString& busAddress, QStringList offered)
    : connectionName(QStringLiteral("recording-notification-service"))
    , connection(QDBusConnection::connectToBus(busAddress, connectionName))
    , capabilities(std::move(offered))
{
    // The first step that fails leaves its reason in failure and skips the rest. The object is
    // registered before the service name, so a client that sees the name appear already finds the
    // object to call.
    if (!connection.isConnected())
        failure = connection.lastError().message();
    else if (!connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals))
        failure = QStringLiteral("the object could not be registered");
    else if (!connection.registerService(QStringLiteral("org.freedesktop.Notifications")))
        failure = connection.lastError().message();
}

RecordingNotificationService::~RecordingNotificationService()
{
    connection.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    connection.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
    QDBusConnection::disconnectFromBus(connectionName);
}

void RecordingNotificationService::InvokeAction(uint id, const QString& key)
{
    // The action goes out before the close, so a client that forgets a notification once it is
    // closed still knows the id when the action arrives.
    emit ActionInvoked(id, key);
    emit NotificationClosed(id, DismissedByUser);
}

QStringList RecordingNotificationService::GetCapabilities() const
{
    return capabilities;
}

uint RecordingNotificationService::Notify(const QString& appName, uint, const QString& appIcon, const QString& summary,
                                          const QString& body, const QStringList& actions, const QVariantMap& hints,
                                          int expireTimeout)
{
    // Ids are the position in the list plus one: the first notification gets 1, the third 3. The
    // replaced id is ignored, so a replacement is kept as a further entry with a new id.
    const uint id = static_cast<uint>(notifications.size()) + 1;
    notifications.append(Notification{id, appName, appIcon, summary, body, actions, hints, expireTimeout});
    return id;
}

void RecordingNotificationService::CloseNotification(uint id)
{
    emit NotificationClosed(id, ClosedByCall);
}
