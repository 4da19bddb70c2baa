// SPDX-License-Identifier: MIT

#include "ReleaseFetch.h"

#include "ReleaseSite.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Runs an HTTP request and reports its end through one completion callback. The Fetch methods hand
// a mode to Start, which clears the last results, checks the address and connects the reply. Body
// data then passes through OnReadyRead into memory or the file, and OnFinished judges the status
// and calls Complete. Errors met on the way go through Fail, which stops the reply and queues
// Complete. The stall timer is started again as redirects and data arrive, and ends a silent
// request through Fail.
constexpr int MostRedirects = 10;

QString Shown(const QUrl& address)
{
    // User info and query can carry private values, so neither is put into an error text.
    return address.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
}

} // namespace

ReleaseFetch::ReleaseFetch(QNetworkAccessManager* networkManager, QObject* parent)
    : QObject(parent)
    , manager(networkManager)
{
    stall.setSingleShot(true);
    connect(&stall, &QTimer::timeout, this, [this] {
        Fail(ToolException(ToolException::Step::Network,
                           tr("The server of \"%1\" stopped answering.").arg(Shown(address))));
    });
}

ReleaseFetch::~ReleaseFetch()
{
    completion = nullptr;
    if (reply) {
        // abort emits finished at once, so the connections are cut first; otherwise OnFinished
        // would run during destruction.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ReleaseFetch::FetchRedirect(const QUrl& page, Completion done)
{
    Start(page, Mode::Redirect, std::move(done));
}

void ReleaseFetch::FetchText(const QUrl& page, Completion done)
{
    Start(page, Mode::Text, std::move(done));
}

void ReleaseFetch::FetchFile(const QUrl& page, QFile* into, Completion done)
{
    // Borrowed, not owned: it must stay alive and open until the completion has run. It is flushed
    // at the end but not closed here.
    file = into;
    Start(page, Mode::File, std::move(done));
}

void ReleaseFetch::FetchSize(const QUrl& page, Completion done)
{
    Start(page, Mode::Size, std::move(done));
}

void ReleaseFetch::Start(const QUrl& page, Mode fetchMode, Completion done)
{
    mode = fetchMode;
    // Set before the address check, because Fail does nothing without a completion.
    completion = std::move(done);
    address = page;
    target = QUrl();
    bytes.clear();
    hash.reset();
    received = 0;
    size = -1;
    // Fail ignores further errors while one is stored, so a leftover from the last request would
    // silence those of this one.
    failure.reset();
    if (!ReleaseSite::MayFetch(page)) {
        Fail(ToolException(ToolException::Step::Network,
                           tr("\"%1\" is no https address; nothing was downloaded.").arg(Shown(page))));
        return;
    }
    QNetworkRequest request(page);
    // The verified policy holds each redirect until redirectAllowed is emitted, so the handler
    // below can refuse an address before it is contacted. The manual policy leaves the 3xx answer
    // itself as the result, for OnFinished to read.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, mode == Mode::Redirect
                                                                       ? QNetworkRequest::ManualRedirectPolicy
                                                                       : QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(MostRedirects);
    // A compressed answer would be hashed as it came, not as the file it is.
    request.setRawHeader("Accept-Encoding", "identity");
    // HEAD brings the headers alone, so learning a size costs no download.
    reply = mode == Mode::Size ? manager->head(request) : manager->get(request);
    connect(reply, &QNetworkReply::redirected, this, [this](const QUrl& next) {
        if (!ReleaseSite::MayFetch(next)) {
            Fail(ToolException(ToolException::Step::Network,
                               tr("The download of \"%1\" was sent on to \"%2\", which is no https address.")
                                   .arg(Shown(address), Shown(next))));
            return;
        }
        stall.start(stallMilliseconds);
        emit reply->redirectAllowed();
    });
    connect(reply, &QNetworkReply::readyRead, this, &ReleaseFetch::OnReadyRead);
    connect(reply, &QNetworkReply::finished, this, &ReleaseFetch::OnFinished);
    stall.start(stallMilliseconds);
}

void ReleaseFetch::OnReadyRead()
{
    // The timeout limits silence, not the whole transfer: a long download goes on as long as each
    // gap stays below it.
    stall.start(stallMilliseconds);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body of a redirect or an error page is no part of the file.
    if (status < 200 || status >= 300)
        return;
    const QByteArray piece = reply->readAll();
    received += piece.size();
    if (mode == Mode::Text) {
        bytes += piece;
        // Checked after appending, so the text can pass the limit by one piece before the request
        // is stopped.
        if (bytes.size() > LargestText)
            Fail(ToolException(ToolException::Step::Network,
                               tr("\"%1\" answered with far more than a release's list.").arg(Shown(address))));
        return;
    }
    if (mode != Mode::File)
        return;
    // Hashing each piece as it arrives spares reading the finished file again.
    hash.addData(piece);
    if (file->write(piece) != piece.size()) {
        Fail(ToolException(ToolException::Step::Disk,
                           tr("\"%1\" could not be written: %2").arg(file->fileName(), file->errorString())));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // OnFinished calls this method too, perhaps with nothing left to read; an empty piece reports
    // no progress.
    if (!piece.isEmpty())
        emit Progress(received, length.isValid() ? length.toLongLong() : -1);
}

void ReleaseFetch::OnFinished()
{
    if (!reply)
        return;
    stall.stop();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Must come before the general status check, which would turn a 3xx answer into an error.
    if (mode == Mode::Redirect && status >= 300 && status < 400) {
        // The target may be relative: "/releases/tag/v1" takes its scheme and host from the
        // address that answered.
        target = reply->url().resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
        Complete(std::nullopt);
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        Complete(NetworkError());
        return;
    }
    if (mode == Mode::Size) {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        size = length.isValid() ? length.toLongLong() : -1;
        Complete(std::nullopt);
        return;
    }
    // Takes in what arrived after the last readyRead; without it the end of the body could be
    // missing from file and hash alike.
    OnReadyRead();
    // The call above may have failed and queued its error. Going on would use up the completion
    // with a success first.
    if (failure)
        return;
    if (mode == Mode::Redirect) {
        Complete(ToolException(ToolException::Step::Network, tr("\"%1\" did not name a release.").arg(Shown(address))));
        return;
    }
    // A server that closes early without a length gives no error; one with a length does.
    if (mode == Mode::File && !file->flush()) {
        Complete(ToolException(ToolException::Step::Disk,
                               tr("\"%1\" could not be written: %2").arg(file->fileName(), file->errorString())));
        return;
    }
    Complete(std::nullopt);
}

ToolException ReleaseFetch::NetworkError() const
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The reply's own address is shown, which after redirects is the one that failed, not the one
    // first asked for.
    if (status >= 400)
        return ToolException(ToolException::Step::Network,
                             tr("\"%1\" answered with HTTP status %2.").arg(Shown(reply->url())).arg(status));
    return ToolException(ToolException::Step::Network,
                         tr("\"%1\" could not be downloaded: %2").arg(Shown(reply->url()), reply->errorString()));
}

void ReleaseFetch::Cancel()
{
    Fail(ToolException(ToolException::Step::Cancelled, tr("The download was cancelled.")));
}

void ReleaseFetch::Fail(const ToolException& error)
{
    // The first error wins, so a cancel after a failed write does not replace it. Without a
    // pending completion, Cancel has no effect.
    if (failure || !completion)
        return;
    failure = error;
    stall.stop();
    if (reply) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // From the event loop, as every completion comes.
    QMetaObject::invokeMethod(
        this, [this, error] { Complete(error); }, Qt::QueuedConnection);
}

void ReleaseFetch::Complete(const std::optional<ToolException>& error)
{
    if (reply) {
        reply->disconnect(this);
        // Deleted later, because this may be running inside the reply's own finished signal.
        reply->deleteLater();
        reply.clear();
    }
    // Taken out before the call, so it cannot run twice and may itself start the next request
    // here; no member is touched afterwards.
    Completion done = std::exchange(completion, nullptr);
    if (done)
        done(error);
}

} // namespace Quintrel::VideoDownload::Core
