// SPDX-License-Identifier: MIT

#include "tests/support/StandInFileManager.h"

#include <QDBusError>
#include <QMutexLocker>

// Keeps each call under a mutex, so that a test's thread can copy the list while another thread
// answers. A refused call is recorded too, before its error reply is sent.
StandInFileManager::StandInFileManager(bool failEveryCall)
    : failCalls(failEveryCall)
{
}

QList<StandInFileManager::Call> StandInFileManager::Calls() const
{
    const QMutexLocker lock(&mutex);
    return calls;
}

void StandInFileManager::ShowItems(const QStringList& uris, const QString& startupId)
{
    {
        const QMutexLocker lock(&mutex);
        calls.append(Call{uris, startupId});
    }
    if (failCalls)
        sendErrorReply(QDBusError::Failed, QStringLiteral("The stand-in refuses to show items."));
}
