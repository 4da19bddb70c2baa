// SPDX-License-Identifier: MIT

#include "LatestVersion.h"

#include "ReleaseFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>
#include <QVersionNumber>

namespace Quintrel::VideoDownload::Core {

// Asks a release site for a tool's newest version by wrapping an asynchronous redirect request in
// a local event loop, and compares version texts. The tag is read from the address of the
// redirect, not from a page.
std::optional<QString> LatestVersion::Of(const ToolRelease& release, const ReleaseSite& site, int timeoutMilliseconds)
{
    QEventLoop loop;
    QNetworkAccessManager manager;
    std::optional<QString> version;
    bool answered = false;
    // Declared last, so that it goes first and its completion never outlives what it sets.
    ReleaseFetch fetch(&manager);
    fetch.SetStallTimeout(timeoutMilliseconds);
    fetch.FetchRedirect(site.Latest(release.Repository), [&](const std::optional<ToolException>& failure) {
        const QString tag = failure ? QString() : ReleaseSite::TagOf(fetch.Target());
        if (!tag.isEmpty())
            version = ToolRelease::VersionOfTag(tag);
        answered = true;
        loop.quit();
    });
    // Bounds the whole wait, whereas the stall timer starts again on activity. If this fires
    // first, version is still empty.
    QTimer::singleShot(timeoutMilliseconds, &loop, &QEventLoop::quit);
    // A quit before exec would be lost, so the loop is entered only while the answer is
    // outstanding.
    if (!answered)
        loop.exec();
    return version;
}

bool LatestVersion::IsNewer(const QString& named, const QString& installed)
{
    const QVersionNumber newest = QVersionNumber::fromString(named);
    if (newest.isNull())
        return false;
    const QVersionNumber current = QVersionNumber::fromString(installed);
    return current.isNull() || QVersionNumber::compare(newest, current) > 0;
}

} // namespace Quintrel::VideoDownload::Core
