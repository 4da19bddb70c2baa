// SPDX-License-Identifier: MIT

#include "UnfinishedDownloads.h"

#include "Core/Downloads/DownloadJournal.h"
#include "Host/AppFramework/PendingNotices.h"

namespace Quintrel::VideoDownload::Presentation {

void UnfinishedDownloads::RemoveLeftovers()
{
    if (const int downloads = Core::DownloadJournal::Process().RemoveLeftovers(); downloads > 0)
        AppFramework::PendingNotices::PostInformation(RemovedText(downloads));
}

QString UnfinishedDownloads::RemovedText(int downloads)
{
    // Written out for one: the program's own texts have no plural forms of their own.
    if (downloads == 1)
        return tr("Removed the unfinished files of a download that was cut off when the program last ended.");
    return tr("Removed the unfinished files of %n downloads that were cut off when the program last ended.", nullptr,
              downloads);
}

} // namespace Quintrel::VideoDownload::Presentation
