// SPDX-License-Identifier: MIT

#pragma once

#include "ExclusiveFileLock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalSocket;

namespace Quintrel::AppFramework {

// Keeps the application to one running instance per user and scope (such as the settings folder
// it writes, so that a start with settings of its own runs apart). The first start becomes the instance:
// it holds a lock and listens on a local socket in the user's runtime folder. A later start hands
// its request (a list of texts, such as what it was given on its command line) to the instance
// and ends, and the instance raises SecondStart with that request.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the start of the names of the lock and the socket in the user's runtime folder, which
    // end in a digest of scope.
    SingleInstance(const QString& name, const QString& scope, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance runs and was handed the request: this start should end.
    // Otherwise this start becomes the instance and returns false; it listens for later ones once
    // the event loop runs (a later start waits for that), or, when it cannot lock in the runtime
    // folder, runs on its own. Throws std::runtime_error,
    // with a sentence for the user, when the instance takes the request but does not answer (its
    // window hangs): a start of its own would only stand beside it.
    bool HandOver(const QStringList& request);

    // Where the instance listens, and the lock that makes it the one.
    QString SocketPath() const;
    QString LockPath() const;

signals:
    void SecondStart(const QStringList& request);

private:
    bool SendToInstance(const QStringList& request) const;
    void Listen();
    void OnNewConnection();
    void ReadRequest(QLocalSocket* socket);

    const QString folder;
    const QString baseName;
    ExclusiveFileLock lock;
    std::unique_ptr<QLocalServer> server;
};

} // namespace Quintrel::AppFramework
