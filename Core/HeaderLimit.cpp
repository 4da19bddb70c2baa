// SPDX-License-Identifier: MIT

#include "HeaderLimit.h"

#include <QNetworkReply>

namespace Quintrel::VideoDownload::Core {

namespace {

// A header line's ": " and line end.
constexpr qint64 LineOverhead = 4;

} // namespace

HeaderLimit::HeaderLimit(QNetworkReply& watched, std::chrono::milliseconds headerTime)
    : reply(watched)
    , time(headerTime)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] {
        timedOut = true;
        Abort(tr("The server did not send the headers of its answer within %1 seconds.")
                  .arg(std::chrono::duration<double>(time).count()));
    });
    connect(&reply, &QNetworkReply::metaDataChanged, this, &HeaderLimit::OnHeaders);
    // Each answer of a redirect chain has the time anew.
    connect(&reply, &QNetworkReply::redirected, this, [this] { timer.start(time); });
    timer.start(time);
}

void HeaderLimit::OnHeaders()
{
    timer.stop();
    if (SizeOf(reply) > MaximumSize)
        Abort(tr("The server sent more than %1 KiB of headers with its answer.").arg(MaximumSize / 1024));
}

void HeaderLimit::Abort(const QString& reason)
{
    if (failure || !reply.isRunning())
        return;
    failure = reason;
    reply.abort();
}

qint64 HeaderLimit::SizeOf(const QNetworkReply& reply)
{
    qint64 size = 0;
    for (const QNetworkReply::RawHeaderPair& header : reply.rawHeaderPairs())
        size += header.first.size() + header.second.size() + LineOverhead;
    return size;
}

} // namespace Quintrel::VideoDownload::Core
