// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpExecutable.h"
#include "YtDlpVideo.h"

#include "Host/Framework/CancellationToken.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// Looks an address up with yt-dlp (`-J`): one run, ended after TimeoutMilliseconds or soon after its
// token is cancelled (from any thread). Run blocks and needs no event loop, so it may run on a
// worker thread.
class YtDlpLookup {
    Q_DECLARE_TR_FUNCTIONS(YtDlpLookup)

public:
    static constexpr int TimeoutMilliseconds = 90'000;

    // proxyAddress: "http://HOST:PORT" for yt-dlp's --proxy; none leaves yt-dlp to the environment's.
    YtDlpLookup(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress);

    // Throws YtDlpException with yt-dlp's last error line, or with what else went wrong, and the
    // advice to update a stale yt-dlp; UserCancelException once the token is cancelled, without
    // starting yt-dlp when it is cancelled already.
    YtDlpVideo Run(const QString& address, const Framework::Threading::CancellationToken& cancellation =
                                               Framework::Threading::CancellationToken::None());
    void SetTimeout(int milliseconds) { timeoutMilliseconds = milliseconds; }
    // The browser whose cookies yt-dlp takes (one of Browsers), none for no cookies.
    void SetCookiesFromBrowser(std::optional<QString> browser) { cookiesFromBrowser = std::move(browser); }
    // The browsers yt-dlp takes cookies from, as its --cookies-from-browser names them.
    static const QStringList& Browsers();
    // What the last run warned of that changes what the user gets (YtDlpErrorLines::Warnings).
    const QStringList& Warnings() const { return warnings; }

    // A browser that is not one of Browsers is left out: the setting is no place for options.
    static QStringList Arguments(const QString& address, const std::optional<QString>& proxy,
                                 const std::optional<QString>& cookiesFromBrowser = std::nullopt);

private:
    static QString ErrorText(const QString& error);
    QString Failure(const QString& message) const;

    YtDlpExecutable executable;
    std::optional<QString> proxy;
    int timeoutMilliseconds = TimeoutMilliseconds;
    std::optional<QString> cookiesFromBrowser;
    QStringList warnings;
};

} // namespace Quintrel::VideoDownload::Core
