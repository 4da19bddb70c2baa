// SPDX-License-Identifier: MIT

#include "SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <stdexcept>

namespace Quintrel::AppFramework {

namespace {

// A request on the socket: its length in 4 bytes, most significant byte first, then the request
// as a JSON array of strings. The instance answers with one byte once it has taken it.
constexpr int LengthBytes = 4;
constexpr char Taken = '1';
// Far more than a command line holds; a peer that announces more is cut off.
constexpr quint32 MaximumRequestBytes = 1 << 20;
// An instance that is still starting may not listen yet; one that is connected but busy is left
// to take the request when it can, so that no second window opens beside it.
constexpr int ConnectTimeoutMilliseconds = 5'000;
constexpr int AnswerTimeoutMilliseconds = 5'000;
constexpr int RetryMilliseconds = 50;

// Short enough to keep the socket's path within what a local socket's address can hold.
QByteArray ScopeDigest(const QString& scope)
{
    return QCryptographicHash::hash(scope.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
}

QString RuntimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QByteArray Encoded(const QStringList& request)
{
    const QByteArray body = QJsonDocument(QJsonArray::fromStringList(request)).toJson(QJsonDocument::Compact);
    QByteArray frame(LengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), frame.data());
    return frame + body;
}

// The texts of a well-formed body; anything else in the array is no text and is left out.
QStringList Decoded(const QByteArray& body)
{
    QStringList request;
    const QJsonArray values = QJsonDocument::fromJson(body).array();
    for (const QJsonValue value : values) {
        if (value.isString())
            request << value.toString();
    }
    return request;
}

} // namespace

SingleInstance::SingleInstance(const QString& name, const QString& scope, QObject* parent)
    : QObject(parent)
    , folder(RuntimeFolder())
    , baseName(name + u'-' + QString::fromLatin1(ScopeDigest(scope)))
    , lock(LockPath())
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::SocketPath() const
{
    return QDir(folder).filePath(baseName + QStringLiteral(".socket"));
}

QString SingleInstance::LockPath() const
{
    return QDir(folder).filePath(baseName + QStringLiteral(".lock"));
}

bool SingleInstance::HandOver(const QStringList& request)
{
    // The lock decides between two starts at the same moment.
    switch (lock.TryLock()) {
    case ExclusiveFileLock::Outcome::Locked:
        // Listening takes a moment that the first window should not wait for.
        QTimer::singleShot(0, this, &SingleInstance::Listen);
        return false;
    case ExclusiveFileLock::Outcome::HeldElsewhere:
        return SendToInstance(request);
    case ExclusiveFileLock::Outcome::Unavailable:
        // Without a runtime folder to lock in, this start runs on its own rather than not at all.
        return false;
    }
    return false;
}

bool SingleInstance::SendToInstance(const QStringList& request) const
{
    QLocalSocket socket;
    const QDeadlineTimer deadline(ConnectTimeoutMilliseconds);
    // The instance holds the lock from before it listens, so it may need a moment.
    for (;;) {
        socket.connectToServer(SocketPath());
        if (socket.waitForConnected(RetryMilliseconds * 4))
            break;
        // An instance that holds the lock but never listens is broken; a window of this start's
        // own is better than none.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RetryMilliseconds);
    }
    socket.write(Encoded(request));
    socket.flush();
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(AnswerTimeoutMilliseconds)) {
    }
    if (!socket.waitForReadyRead(AnswerTimeoutMilliseconds))
        throw std::runtime_error(tr("%1 is already running, but it does not answer. Close it, or end it where it "
                                    "hangs, and start %1 again.")
                                     .arg(QCoreApplication::applicationName())
                                     .toStdString());
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::Listen()
{
    // What is left of an instance that died: its socket file, which would refuse every listener.
    QLocalServer::removeServer(SocketPath());
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, &SingleInstance::OnNewConnection);
    server->listen(SocketPath());
}

void SingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadRequest(socket); });
    }
}

void SingleInstance::ReadRequest(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < LengthBytes)
        return;
    QByteArray length(LengthBytes, '\0');
    socket->peek(length.data(), LengthBytes);
    const quint32 size = qFromBigEndian<quint32>(length.constData());
    if (size > MaximumRequestBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < LengthBytes + qint64(size))
        return;
    socket->skip(LengthBytes);
    const QStringList request = Decoded(socket->read(size));
    socket->write(&Taken, 1);
    socket->flush();
    emit SecondStart(request);
}

} // namespace Quintrel::AppFramework
