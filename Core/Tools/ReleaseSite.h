// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

namespace Quintrel::VideoDownload::Core {

// Where the tools' releases are published (the ToolReleases setting, https://github.com by
// default), and the addresses of a repository's releases there. Every address is HTTPS; plain
// HTTP only on this machine (a loopback address), where tests publish their own releases.
class ReleaseSite {
    Q_DECLARE_TR_FUNCTIONS(ReleaseSite)

public:
    static constexpr const char* DefaultAddress = "https://github.com";

    // Throws ToolException (Step::Network) for an address that is neither.
    explicit ReleaseSite(const QString& address);

    // The release page that names the newest release: it answers with a redirect to
    // ".../releases/tag/TAG". repository: "owner/name".
    QUrl Latest(const QString& repository) const;
    // A file of one release.
    QUrl File(const QString& repository, const QString& tag, const QString& name) const;
    // The tag that a redirect of Latest leads to; empty when it leads elsewhere.
    static QString TagOf(const QUrl& releasePage);

    // HTTPS, or HTTP to a loopback address: what a request and each of its redirects may go to.
    static bool MayFetch(const QUrl& address);

private:
    QUrl base;
};

} // namespace Quintrel::VideoDownload::Core
