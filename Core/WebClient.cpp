// SPDX-License-Identifier: MIT

#include "WebClient.h"

#include "FileTransfer.h"
#include "Http/HttpAccessManager.h"
#include "NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

#include <cmath>

namespace Quintrel::VideoDownload::Core {

namespace {

constexpr int TickMilliseconds = 1000;

qint64 WholeSeconds(qint64 milliseconds)
{
    return milliseconds / 1000;
}

} // namespace

WebClient::WebClient(QObject* parent)
    : TransferClient(parent)
    , manager(NetworkAccess::OfApplicationThread())
{
    if (manager == nullptr)
        UseOwnManager();
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &WebClient::StartAttempt);
    ticker.setInterval(TickMilliseconds);
    connect(&ticker, &QTimer::timeout, this, &WebClient::OnTick);
}

WebClient::~WebClient()
{
    // Aborting a running reply finishes it at once; none of that may reach a client being destroyed.
    if (transfer)
        disconnect(transfer->Reply(), nullptr, this, nullptr);
}

void WebClient::DownloadFileAsync(const QUrl& requested, const QString& fileName)
{
    if (transfer)
        throw TransferException(
            QCoreApplication::translate("WebClient", "This client is still busy with another download."));
    if (!requested.isValid() || requested.isRelative())
        throw TransferException(QCoreApplication::translate("WebClient", "\"%1\" is not a complete web address.")
                                    .arg(requested.toString()));
    auto started = std::make_unique<FileTransfer>(fileName);
    connect(&started->Writer(), &FileWriter::Drained, this, &WebClient::OnReadyRead);
    connect(&started->Writer(), &FileWriter::Failed, this, [this](const QString& reason) {
        transfer->WriteFailed(reason);
        if (retryTimer.isActive())
            Finish();
    });
    // The completion waits for the file to be closed, which happens on the writer's thread; queued,
    // since the completion lets go of the writer.
    connect(&started->Writer(), &FileWriter::Closed, this, &WebClient::DeliverCompletion, Qt::QueuedConnection);
    transfer = std::move(started);
    transferAddress = requested;
    schedule.emplace(Timing);
    StartAttempt();
    ticker.start();
}

void WebClient::StartAttempt()
{
    // The request first: it may give this client a manager of its own.
    QNetworkRequest request = GetWebRequest(transferAddress);
    transfer->Ask(request);
    transfer->Start(manager->get(request), Timing.HeaderTime);
    sinceData.start();
    connect(transfer->Reply(), &QNetworkReply::metaDataChanged, this, &WebClient::OnHeaders);
    connect(transfer->Reply(), &QNetworkReply::readyRead, this, &WebClient::OnReadyRead);
    connect(transfer->Reply(), &QNetworkReply::finished, this, &WebClient::OnFinished);
}

void WebClient::CancelAsync()
{
    if (!transfer)
        return;
    transfer->Cancel();
    if (retryTimer.isActive())
        Finish();
}

bool WebClient::IsBusy() const
{
    return transfer != nullptr;
}

QNetworkRequest WebClient::GetWebRequest(const QUrl& requested)
{
    QNetworkRequest request(requested);
    // Without a jar of the caller's the old client had no cookies at all, but every manager has
    // a jar of its own: it is neither read nor filled.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The read-buffer limit that keeps memory bounded holds for HTTP/1.1 only.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The file gets the bytes as the server has them, and their count matches the length it sends.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(static_cast<int>(Timing.StallTime.count()));
    return request;
}

void WebClient::UseCookieJar(const std::shared_ptr<QNetworkCookieJar>& jar)
{
    if (cookieJar == jar)
        return;
    // Every client of the shared manager would send and keep this jar's cookies.
    if (!ownManager)
        UseOwnManager();
    manager->setCookieJar(jar.get());
    // The manager adopts a jar without a parent; this one belongs to its shared owners.
    jar->setParent(nullptr);
    cookieJar = jar;
}

void WebClient::UseOwnManager()
{
    ownManager = std::make_unique<HttpAccessManager>();
    manager = ownManager.get();
}

void WebClient::OnHeaders()
{
    if (transfer->TakeHeaders() == FileTransfer::Answer::StartsOver)
        emit StatusReported(tr("The server sent the whole file again; starting over"));
}

void WebClient::OnReadyRead()
{
    sinceData.start();
    if (const auto progress = transfer->WriteAvailable())
        emit DownloadProgressChanged(*progress);
}

// The writer's Closed signal comes from the event loop: never inside CancelAsync, whose abort()
// finishes the reply at once.
void WebClient::OnFinished()
{
    if (const auto progress = transfer->TakeRest())
        emit DownloadProgressChanged(*progress);
    if (!transfer->MayTryAgain()) {
        Finish();
        return;
    }
    const std::optional<std::chrono::milliseconds> wait = schedule->After(transfer->BytesWritten());
    if (!wait) {
        Finish();
        return;
    }
    retryCause = transfer->Stalled() ? tr("No data for %1 s").arg(WholeSeconds(Timing.StallTime.count()))
                                     : tr("Connection lost");
    retryTimer.start(*wait);
    emit StatusReported(RetryStatus());
}

void WebClient::OnTick()
{
    if (retryTimer.isActive()) {
        emit StatusReported(RetryStatus());
        return;
    }
    // A writer that is behind holds the bytes back on purpose.
    if (transfer->Writer().Backlog() > FileWriter::BacklogLimit)
        sinceData.start();
    if (sinceData.elapsed() >= Timing.NoDataShownAfter.count())
        emit StatusReported(tr("No data for %1 s").arg(WholeSeconds(sinceData.elapsed())));
}

QString WebClient::RetryStatus() const
{
    const auto seconds = static_cast<qint64>(std::ceil(retryTimer.remainingTime() / 1000.0));
    return tr("%1; trying again in %2 s (attempt %3 of %4)")
        .arg(retryCause)
        .arg(seconds)
        .arg(schedule->Attempt())
        .arg(schedule->Attempts());
}

void WebClient::Finish()
{
    retryTimer.stop();
    ticker.stop();
    transfer->Close();
}

void WebClient::DeliverCompletion()
{
    const AsyncCompletedEventArgs outcome = transfer->Outcome();
    // Released first, so that a handler may start the next transfer or let go of this client.
    transfer.reset();
    emit DownloadFileCompleted(outcome);
}

} // namespace Quintrel::VideoDownload::Core
