// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// A notification service of the test's own on a bus of the test: it keeps every notification it
// is sent, tells the capabilities it is given, and invokes actions as a user's click would.
// Lives on the test's thread; the program's calls to it are asynchronous.
class RecordingNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Notification {
        uint id = 0;
        QString appName;
        QString appIcon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int expireTimeout = 0;
    };

    // Registers itself on the bus at address, under a connection of its own.
    RecordingNotificationService(const QString& busAddress, QStringList capabilities);
    ~RecordingNotificationService() override;

    // Empty when it could not register; Failure() then says why.
    bool IsServing() const { return failure.isEmpty(); }
    const QString& Failure() const { return failure; }

    const QList<Notification>& Notifications() const { return notifications; }
    // As the user clicking the action: the service's ActionInvoked, then its NotificationClosed.
    void InvokeAction(uint id, const QString& key);

public slots:
    QStringList GetCapabilities() const;
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    const QString connectionName;
    QDBusConnection connection;
    const QStringList capabilities;
    QList<Notification> notifications;
    QString failure;
};
