// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

// Holds a reply's answer headers to a time and a size: a server that sends them slowly or without
// end would otherwise keep the request for ever. Qt shows no header byte before the last has come,
// so the size is checked once they are complete and the time bounds the rest. On either, the
// reply is aborted and its finished signal comes inside. Qt 6.4's network thread reads headers a
// byte at a time in a loop that returns only when the socket is empty: a server that sends faster
// than that keeps the loop, and the memory it fills (about 2 MB/s here), going after the abort
// until the server stops.
class HeaderLimit : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 MaximumSize = qint64{64} * 1024;

    HeaderLimit(QNetworkReply& reply, std::chrono::milliseconds time);

    // Why the reply was aborted, for the user; none while it was not.
    const std::optional<QString>& Failure() const { return failure; }
    // True when the headers took too long, which a new connection may mend.
    bool TimedOut() const { return timedOut; }

private:
    void OnHeaders();
    void Abort(const QString& reason);
    static qint64 SizeOf(const QNetworkReply& reply);

    QNetworkReply& reply;
    std::chrono::milliseconds time;
    QTimer timer;
    std::optional<QString> failure;
    bool timedOut = false;
};

} // namespace Quintrel::VideoDownload::Core
