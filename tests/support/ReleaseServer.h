// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <map>

class QTcpServer;

namespace Quintrel::VideoDownload::Testing {

// A stand-in for a release site on 127.0.0.1, with the paths of the real one:
// "/OWNER/NAME/releases/latest" redirects to ".../releases/tag/TAG", and a release's files at
// ".../releases/download/TAG/NAME" redirect to a second port (another host, as the real files
// come from), which sends the bytes. Runs on a thread of its own, so that a test may block.
class ReleaseServer {
public:
    // How a file is sent.
    // Slow: in four pieces 100 ms apart, so that a window showing the download stays a moment.
    enum class Sending { Whole, Slow, Truncated, Stalled };

    ReleaseServer();
    ~ReleaseServer();
    ReleaseServer(const ReleaseServer&) = delete;
    ReleaseServer& operator=(const ReleaseServer&) = delete;

    // "http://127.0.0.1:PORT", the ToolReleases address of this site.
    QString Address() const;

    void SetLatest(const QString& repository, const QString& tag);
    void Publish(const QString& repository, const QString& tag, const QString& name, const QByteArray& bytes,
                 Sending sending = Sending::Whole);
    void Withdraw(const QString& repository, const QString& tag, const QString& name);
    // The paths asked for so far, in order, on both ports.
    QStringList Requests() const;

private:
    struct Answer {
        int status = 200;
        QByteArray location;
        QByteArray body;
        Sending sending = Sending::Whole;
    };

    void Listen(QTcpServer*& server, quint16& port);
    void Serve(QTcpServer* server);
    Answer Find(const QString& path);

    QThread thread;
    QTcpServer* site = nullptr;
    QTcpServer* files = nullptr;
    quint16 sitePort = 0;
    quint16 filesPort = 0;
    mutable QMutex mutex;
    std::map<QString, Answer> answers;
    QStringList requests;
};

} // namespace Quintrel::VideoDownload::Testing
