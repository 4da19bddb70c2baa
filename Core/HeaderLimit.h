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

// Holds the answer headers of a reply of HttpAccessManager to a time and a size: a server that
// sends them slowly or without end would otherwise keep the request for ever. The reply takes no
// more header bytes than MaximumSize and says so; the time bounds the rest. On either, the reply
// is aborted and its finished signal comes inside.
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

    QNetworkReply& reply;
    std::chrono::milliseconds time;
    QTimer timer;
    std::optional<QString> failure;
    bool timedOut = false;
};

} // namespace Quintrel::VideoDownload::Core
