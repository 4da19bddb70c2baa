// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpExecutable.h"
#include "YtDlpVideo.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace Quintrel::VideoDownload::Core {

// Looks an address up with yt-dlp (`-J`): one run, cancellable from any thread, ended after
// TimeoutMilliseconds. Run blocks and needs no event loop, so it may run on a worker thread.
class YtDlpLookup {
    Q_DECLARE_TR_FUNCTIONS(YtDlpLookup)

public:
    static constexpr int TimeoutMilliseconds = 90'000;

    // proxyAddress: "http://HOST:PORT" for yt-dlp's --proxy; none leaves yt-dlp to the environment's.
    YtDlpLookup(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress);

    // Throws YtDlpException with yt-dlp's last error line, or with what else went wrong, and the
    // advice to update a stale yt-dlp; UserCancelException once Cancel was called.
    YtDlpVideo Run(const QString& address);
    // Ends a running lookup, or the next one at its start; safe from any thread.
    void Cancel();
    void SetTimeout(int milliseconds) { timeoutMilliseconds = milliseconds; }

    static QStringList Arguments(const QString& address, const std::optional<QString>& proxy);

private:
    QString Failure(const QString& message) const;

    YtDlpExecutable executable;
    std::optional<QString> proxy;
    int timeoutMilliseconds = TimeoutMilliseconds;
    std::atomic_bool cancelled{false};
};

} // namespace Quintrel::VideoDownload::Core
