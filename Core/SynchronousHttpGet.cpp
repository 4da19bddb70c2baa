// SPDX-License-Identifier: MIT

#include "SynchronousHttpGet.h"

#include "HttpRequestException.h"
#include "HttpStatus.h"
#include "ProxyFailure.h"
#include "RefusedRedirect.h"

#include "Host/Framework/UserCancelException.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace Quintrel::VideoDownload::Core {

namespace {

void ThrowOnRefusedRedirect(const QNetworkReply& reply, const QString& host)
{
    const std::optional<RefusedRedirect> redirect = RefusedRedirect::Of(reply);
    if (!redirect)
        return;
    if (redirect->reason == RefusedRedirect::Reason::TooMany)
        throw HttpRequestException(SynchronousHttpGet::tr("%1 redirected the request too often (%2 times in a row).")
                                       .arg(host)
                                       .arg(redirect->limit));
    throw HttpRequestException(
        SynchronousHttpGet::tr("%1 redirected the request to \"%2\", which is not a web address.")
            .arg(host, redirect->target));
}

void ThrowOnFailure(const QNetworkReply& reply, const QUrl& address, bool tooLarge, qsizetype maximumSize,
                    std::chrono::milliseconds timeout)
{
    const QString host = address.host();
    if (tooLarge)
        throw HttpRequestException(
            SynchronousHttpGet::tr("The answer from %1 is larger than %2 MiB, far more than was asked for.")
                .arg(host)
                .arg(maximumSize / (qsizetype{1024} * 1024)));
    ThrowOnRefusedRedirect(reply, host);
    if (HttpStatus::IsFailure(reply))
        throw HttpRequestException(
            SynchronousHttpGet::tr("%1 answered with %2.").arg(host, HttpStatus::Describe(reply)));
    // Nothing here aborts the reply but the size check above and the request's transfer time-out.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        throw HttpRequestException(SynchronousHttpGet::tr("%1 sent no data for %2 seconds.")
                                       .arg(host)
                                       .arg(std::chrono::duration<double>(timeout).count()));
    if (const std::optional<QString> proxyFailure = ProxyFailure::Describe(reply))
        throw HttpRequestException(*proxyFailure);
    if (reply.error() != QNetworkReply::NoError)
        throw HttpRequestException(
            SynchronousHttpGet::tr("%1 could not be reached: %2.").arg(host, reply.errorString()));
}

} // namespace

QByteArray SynchronousHttpGet::Body(const QUrl& address, qsizetype maximumSize, std::chrono::milliseconds timeout,
                                    const Framework::Threading::CancellationToken& cancellation)
{
    if (cancellation.IsCancellationRequested())
        throw Framework::ComponentModel::UserCancelException();
    // The lookups run on worker threads, and a manager serves only the thread it lives on.
    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));

    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > maximumSize) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    {
        // The cancel comes from another thread; the abort must happen on this one, in the loop.
        const auto registration = cancellation.Register([&] {
            QMetaObject::invokeMethod(
                &loop,
                [&] {
                    cancelled = true;
                    reply->abort();
                },
                Qt::QueuedConnection);
        });
        if (!reply->isFinished())
            loop.exec();
    }
    if (cancelled)
        throw Framework::ComponentModel::UserCancelException();
    if (!tooLarge) {
        body += reply->readAll();
        tooLarge = body.size() > maximumSize;
    }
    ThrowOnFailure(*reply, address, tooLarge, maximumSize, timeout);
    return body;
}

} // namespace Quintrel::VideoDownload::Core
