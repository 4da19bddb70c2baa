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
// end would otherwise keep the request, and the memory that the headers take, for ever. Qt shows
// no header byte before the last has come, so the time bounds what the headers may take up before
// the size can be checked. On either, the reply is aborted and its finished signal comes inside.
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
