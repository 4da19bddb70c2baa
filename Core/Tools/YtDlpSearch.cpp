// SPDX-License-Identifier: MIT

#include "YtDlpSearch.h"

#include "DenoRuntime.h"

namespace Quintrel::VideoDownload::Core {

std::optional<YtDlpExecutable> YtDlpSearch::Find(const QString& configuredPath, const ToolsFolder& tools)
{
    std::optional<YtDlpExecutable> found;
    const std::optional<QString> own = tools.Runnable(QStringLiteral("yt-dlp"));
    if (configuredPath.trimmed().isEmpty() && own) {
        found = YtDlpExecutable::Find(*own);
        if (found)
            found->SetManaged(true);
    }
    if (!found)
        found = YtDlpExecutable::Find(configuredPath);
    // Known for any yt-dlp, so that an offer of a newer one need not bring a Deno too; only a yt-dlp
    // that takes --js-runtimes is given it.
    if (found)
        found->SetDeno(DenoRuntime::Find(tools));
    return found;
}

} // namespace Quintrel::VideoDownload::Core
