// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace Quintrel::Win32 {

// Notifications of the desktop through the freedesktop notification service on the session bus.
// Every call is asynchronous: where no service runs, nothing is shown and nothing waits. It has a
// connection of its own, made again while there is none, so that a session bus that comes later
// is found and the process's default connection is never settled here.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    struct Action {
        QString key;
        QString text;
        std::function<void()> invoked;
    };

    // The one of the process; made on first use, gone with the application.
    static DesktopNotifications& Instance();

    // Summary and body are plain text. The actions are offered where the service shows actions.
    void Notify(const QString& summary, const QString& body, std::vector<Action> actions = {});

private slots:
    void OnActionInvoked(uint id, const QString& key);
    void OnNotificationClosed(uint id, uint reason);

private:
    explicit DesktopNotifications(QObject* parent);
    bool Connect();
    void Send(const QStringList& capabilities, const QString& summary, const QString& body,
              std::vector<Action> actions);

    QDBusConnection bus;
    // The actions of each notification still shown, by the id the service gave it.
    std::map<uint, std::vector<Action>> shown;
};

} // namespace Quintrel::Win32
