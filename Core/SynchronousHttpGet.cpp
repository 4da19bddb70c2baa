// SPDX-License-Identifier: MIT

#include "SynchronousHttpGet.h"

#include "HeaderLimit.h"
#include "HttpRequestException.h"
#include "HttpStatus.h"
#include "Http/HttpAccessManager.h"
#include "ProxyFailure.h"
#include "RefusedRedirect.h"

#include "Host/Framework/UserCancelException.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace Quintrel::VideoDownload::Core {

namespace {

// Turns Qt's asynchronous request into a blocking call: Body starts the GET, runs an event loop
// until the reply finishes, then returns the body or throws. The size check, the deadline and the
// cancel each record their reason before they abort, since Qt reports every abort as the same
// OperationCanceledError. ThrowOnFailure reads those records before it looks at the reply itself,
// and asks this function about redirects before it checks the status.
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

// Why the request itself ended it, if it did.
struct Aborted {
    bool tooLarge = false;
    bool pastDeadline = false;
    std::optional<QString> headers;
};

// The order of the checks decides the message. The request's own reasons come first, because their
// aborts would otherwise be reported as the transfer time-out. Returns normally when no check
// applies.
void ThrowOnFailure(const QNetworkReply& reply, const QUrl& address, const Aborted& aborted, qsizetype maximumSize,
                    std::chrono::milliseconds timeout)
{
    const QString host = address.host();
    // Kept as a fraction, so that 1500 ms reads as 1.5 seconds.
    const double seconds = std::chrono::duration<double>(timeout).count();
    if (aborted.headers)
        throw HttpRequestException(*aborted.headers);
    if (aborted.pastDeadline)
        throw HttpRequestException(
            SynchronousHttpGet::tr("%1 did not send its whole answer within %2 seconds.").arg(host).arg(seconds));
    if (aborted.tooLarge)
        throw HttpRequestException(
            SynchronousHttpGet::tr("The answer from %1 is larger than %2 MiB, far more than was asked for.")
                .arg(host)
                .arg(maximumSize / (qsizetype{1024} * 1024)));
    ThrowOnRefusedRedirect(reply, host);
    if (HttpStatus::IsFailure(reply))
        throw HttpRequestException(
            SynchronousHttpGet::tr("%1 answered with %2.").arg(host, HttpStatus::Describe(reply)));
    // Nothing else aborts the reply but the request's transfer time-out.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        throw HttpRequestException(SynchronousHttpGet::tr("%1 sent no data for %2 seconds.").arg(host).arg(seconds));
    if (const std::optional<QString> proxyFailure = ProxyFailure::Describe(reply))
        throw HttpRequestException(*proxyFailure);
    if (reply.error() != QNetworkReply::NoError)
        throw HttpRequestException(
            SynchronousHttpGet::tr("%1 could not be reached: %2.").arg(host, reply.errorString()));
}

} // namespace

QByteArray SynchronousHttpGet::Body(const QUrl& address, qsizetype maximumSize, std::chrono::milliseconds timeout,
                                    const Framework::Threading::CancellationToken& cancellation,
                                    std::chrono::milliseconds headerTime)
{
    // Checked first, so that a request cancelled beforehand sends nothing.
    if (cancellation.IsCancellationRequested())
        throw Framework::ComponentModel::UserCancelException();
    // The lookups run on worker threads, and a manager serves only the thread it lives on.
    HttpAccessManager manager;
    QNetworkRequest request(address);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    // Follows http to https, but not https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Declared after the manager so that it is destroyed first: Qt makes a reply the child of the
    // manager that creates it, and the manager would delete it too.
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));
    const HeaderLimit headerLimit(*reply, headerTime);
    Aborted aborted;
    // An answer that trickles in resets the transfer time-out with each byte.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] {
        // A reply that finished just before the timer fired is not marked as late.
        aborted.pastDeadline = reply->isRunning();
        reply->abort();
    });
    deadline.start(timeout);

    QByteArray body;
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        // Counts the bytes that really arrived, so the limit holds without a Content-Length too:
        // 900 bytes and then 200 more break a limit of 1000 at the second batch.
        if (body.size() > maximumSize) {
            aborted.tooLarge = true;
            reply->abort();
        }
    });
    // abort() emits finished as well, so this one connection ends the loop for a success, a
    // failure and every abort.
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    bool cancelled = false;
    {
        // The cancel comes from another thread; the abort must happen on this one, in the loop.
        const auto registration = cancellation.Register([&] {
            // With the loop as its context, the queued call runs on the thread of this request,
            // and Qt drops it if the loop is gone by then.
            QMetaObject::invokeMethod(
                &loop,
                [&] {
                    cancelled = true;
                    reply->abort();
                },
                Qt::QueuedConnection);
        });
        // A quit() before exec() has no effect, so waiting on a reply that has already finished
        // would never end.
        if (!reply->isFinished())
            loop.exec();
    }
    // A cancel wins over whatever else went wrong meanwhile.
    if (cancelled)
        throw Framework::ComponentModel::UserCancelException();
    aborted.headers = headerLimit.Failure();
    if (!aborted.tooLarge && !aborted.headers && !aborted.pastDeadline) {
        // Takes the bytes the readyRead handler has not read. They bypass its size check, so the
        // size is checked again.
        body += reply->readAll();
        aborted.tooLarge = body.size() > maximumSize;
    }
    ThrowOnFailure(*reply, address, aborted, maximumSize, timeout);
    return body;
}

} // namespace Quintrel::VideoDownload::Core
