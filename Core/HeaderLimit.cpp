// SPDX-License-Identifier: MIT

#include "HeaderLimit.h"

#include "Http/HttpReply.h"

#include <QNetworkReply>

namespace Quintrel::VideoDownload::Core {

// The clock covers the wait for headers alone: it starts here, starts again at each redirect, and
// stops at metaDataChanged, so a long body is never cut off by it.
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
    // HttpReply sets this attribute before it emits metaDataChanged, so it can already be read
    // here.
    if (reply.attribute(HttpReply::HeadCutOffAttribute).toBool())
        Abort(tr("The server sent more than %1 KiB of headers with its answer.").arg(MaximumSize / 1024));
}

void HeaderLimit::Abort(const QString& reason)
{
    // The first reason stands, and a reply that has already ended is left alone.
    if (failure || !reply.isRunning())
        return;
    // Set before abort(), which emits finished before it returns, so that slots of that signal
    // already find the reason.
    failure = reason;
    reply.abort();
}

} // namespace Quintrel::VideoDownload::Core
