// SPDX-License-Identifier: MIT

#include "tests/support/NotificationsSoFar.h"

#include "Host/Shell/DesktopNotifications.h"

#include <QTest>

#include <gtest/gtest.h>

// Sends a notification of its own, waits until it is the last one recorded and returns those
// before it.
QList<RecordingNotificationService::Notification> NotificationsSoFar(const RecordingNotificationService& notifier)
{
    Quintrel::Win32::DesktopNotifications::Instance().Notify(QStringLiteral("mark"), QString());
    EXPECT_TRUE(QTest::qWaitFor([&notifier] {
        return !notifier.Notifications().isEmpty() && notifier.Notifications().back().summary == u"mark";
    }));
    QList<RecordingNotificationService::Notification> sent = notifier.Notifications();
    // A wait that timed out does not end the function, so the list can be empty here.
    if (!sent.isEmpty())
        sent.removeLast();
    return sent;
}
