// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/RecordingNotificationService.h"

#include <QList>

// The notifications the program has sent to notifier so far. The program's calls are
// asynchronous, so a mark is sent after them the same way and awaited: once it is there, none
// sent before it is still on its way. The mark itself is left out.
QList<RecordingNotificationService::Notification> NotificationsSoFar(const RecordingNotificationService& notifier);
