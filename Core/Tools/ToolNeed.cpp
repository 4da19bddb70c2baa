// SPDX-License-Identifier: MIT

#include "ToolNeed.h"

namespace Quintrel::VideoDownload::Core {

namespace {

bool IsFit(const YtDlpExecutable& found, const QDate& today)
{
    if (found.Managed())
        return true;
    const std::optional<qint64> age = found.AgeInDays(today);
    return age && *age <= YtDlpExecutable::StaleAfterDays && found.TakesJsRuntimes();
}

} // namespace

std::vector<ToolRelease> ToolNeed::For(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                                       const ToolsFolder& tools, const QDate& today, bool nightly)
{
    if (!configuredPath.trimmed().isEmpty())
        return {};
    std::vector<ToolRelease> needed;
    const bool fit = found && IsFit(*found, today);
    if (!fit)
        needed.push_back(ToolRelease::YtDlp(nightly));
    // The search told the found yt-dlp the Deno there is; without one, the own Deno counts.
    const bool hasDeno = found ? found->Deno().has_value() : tools.Runnable(QStringLiteral("deno")).has_value();
    if (!hasDeno)
        needed.push_back(ToolRelease::Deno());
    return needed;
}

} // namespace Quintrel::VideoDownload::Core
