// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Framework/CancellationToken.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QUrl>

#include <chrono>

namespace Quintrel::VideoDownload::Core {

// One HTTP GET that blocks the calling thread until the whole answer is there, with a network
// manager and an event loop of its own, so that it runs on any thread and shares nothing.
class SynchronousHttpGet {
    Q_DECLARE_TR_FUNCTIONS(SynchronousHttpGet)

public:
    // The body of a 2xx answer of at most maximumSize bytes; redirects to web addresses are
    // followed and the system's proxy is used. Throws HttpRequestException on no connection, on
    // no data for the time-out, on a whole answer that takes longer than the time-out, on headers
    // that take longer than headerTime or are larger than HeaderLimit allows, on a refused
    // redirect, on a status outside 2xx and on a larger answer. A cancel aborts the request at
    // once, closing its connection, and throws UserCancelException.
    static QByteArray Body(
        const QUrl& address, qsizetype maximumSize, std::chrono::milliseconds timeout,
        const Framework::Threading::CancellationToken& cancellation = Framework::Threading::CancellationToken::None(),
        std::chrono::milliseconds headerTime = std::chrono::seconds(30));
};

} // namespace Quintrel::VideoDownload::Core
