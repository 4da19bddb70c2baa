// SPDX-License-Identifier: MIT

#include "ToolSizes.h"

#include "ReleaseFetch.h"

#include <QNetworkAccessManager>

#include <utility>

namespace Quintrel::VideoDownload::Core {

// Adds up download sizes one tool at a time over a single ReleaseFetch. AskNext follows a release
// page to its tag, asks for the file's size and calls itself for the next tool, until the list is
// done or a request fails.
ToolSizes::ToolSizes(std::vector<ToolRelease> wanted, ReleaseSite releaseSite, QObject* parent)
    : QObject(parent)
    , releases(std::move(wanted))
    , site(std::move(releaseSite))
    , manager(new QNetworkAccessManager(this))
    , fetch(std::make_unique<ReleaseFetch>(manager))
{
}

ToolSizes::~ToolSizes() = default;

void ToolSizes::Start()
{
    next = 0;
    total = 0;
    AskNext();
}

void ToolSizes::AskNext()
{
    if (next == releases.size()) {
        emit Ended();
        return;
    }
    // The index moves on before the request, so the AskNext in the callback takes the following
    // tool.
    const ToolRelease& release = releases[next++];
    fetch->FetchRedirect(site.Latest(release.Repository), [this, release](const std::optional<ToolException>& failure) {
        const QString tag = failure ? QString() : ReleaseSite::TagOf(fetch->Target());
        if (tag.isEmpty()) {
            total = -1;
            emit Ended();
            return;
        }
        fetch->FetchSize(site.File(release.Repository, tag, release.Asset),
                         [this](const std::optional<ToolException>& sizeFailure) {
                             if (sizeFailure || fetch->Size() < 0) {
                                 // Drops the partial sum: with 30 MB known and the second size
                                 // missing, Total gives -1, not 30 MB.
                                 total = -1;
                                 emit Ended();
                                 return;
                             }
                             total += fetch->Size();
                             AskNext();
                         });
    });
}

} // namespace Quintrel::VideoDownload::Core
