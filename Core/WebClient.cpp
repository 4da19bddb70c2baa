// SPDX-License-Identifier: MIT

#include "WebClient.h"

#include "FileTransfer.h"
#include "NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>

namespace Quintrel::VideoDownload::Core {

WebClient::WebClient(QObject* parent)
    : TransferClient(parent)
    , manager(NetworkAccess::OfApplicationThread())
{
    if (manager == nullptr)
        UseOwnManager();
}

WebClient::~WebClient()
{
    // Aborting a running reply finishes it at once; none of that may reach a client being destroyed.
    if (transfer)
        disconnect(transfer->Reply(), nullptr, this, nullptr);
}

void WebClient::DownloadFileAsync(const QUrl& address, const QString& fileName)
{
    if (transfer)
        throw TransferException(
            QCoreApplication::translate("WebClient", "This client is still busy with another download."));
    if (!address.isValid() || address.isRelative())
        throw TransferException(
            QCoreApplication::translate("WebClient", "\"%1\" is not a complete web address.").arg(address.toString()));
    auto started = std::make_unique<FileTransfer>(fileName);
    // The request first: it may give this client a manager of its own.
    const QNetworkRequest request = GetWebRequest(address);
    started->Start(manager->get(request));
    connect(started->Reply(), &QNetworkReply::readyRead, this, &WebClient::OnReadyRead);
    connect(started->Reply(), &QNetworkReply::finished, this, &WebClient::OnFinished);
    connect(&started->Writer(), &FileWriter::Drained, this, &WebClient::OnReadyRead);
    connect(&started->Writer(), &FileWriter::Failed, this,
            [this](const QString& reason) { transfer->WriteFailed(reason); });
    // The completion waits for the file to be closed, which happens on the writer's thread; queued,
    // since the completion lets go of the writer.
    connect(&started->Writer(), &FileWriter::Closed, this, &WebClient::DeliverCompletion, Qt::QueuedConnection);
    transfer = std::move(started);
}

void WebClient::CancelAsync()
{
    if (transfer)
        transfer->Cancel();
}

bool WebClient::IsBusy() const
{
    return transfer != nullptr;
}

QNetworkRequest WebClient::GetWebRequest(const QUrl& address)
{
    QNetworkRequest request(address);
    // Without a jar of the caller's the old client had no cookies at all, but every manager has
    // a jar of its own: it is neither read nor filled.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // The read-buffer limit that keeps memory bounded holds for HTTP/1.1 only.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The file gets the bytes as the server has them, and their count matches the length it sends.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setTransferTimeout(ReadTimeoutMilliseconds);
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
    ownManager = std::make_unique<QNetworkAccessManager>();
    manager = ownManager.get();
}

void WebClient::OnReadyRead()
{
    if (const auto progress = transfer->WriteAvailable())
        emit DownloadProgressChanged(*progress);
}

// The writer's Closed signal comes from the event loop: never inside CancelAsync, whose abort()
// finishes the reply at once.
void WebClient::OnFinished()
{
    if (const auto progress = transfer->Close())
        emit DownloadProgressChanged(*progress);
}

void WebClient::DeliverCompletion()
{
    const AsyncCompletedEventArgs outcome = transfer->Outcome();
    // Released first, so that a handler may start the next transfer or let go of this client.
    transfer.reset();
    emit DownloadFileCompleted(outcome);
}

} // namespace Quintrel::VideoDownload::Core
