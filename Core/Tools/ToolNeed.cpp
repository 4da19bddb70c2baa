// SPDX-License-Identifier: MIT

#include "ToolNeed.h"

namespace Quintrel::VideoDownload::Core {

namespace {

// Decides which tools to offer and whether to ask for a newer yt-dlp first. IsFit judges the
// program's own copy by newerReleased alone, and a foreign one by its age and its support for
// JavaScript runtimes.
bool IsFit(const YtDlpExecutable& found, const QDate& today, bool newerReleased)
{
    if (found.Managed())
        return !newerReleased;
    const std::optional<qint64> age = found.AgeInDays(today);
    // An unknown age counts as unfit; with the limit of 90 days, day 90 still passes and day 91
    // does not.
    return age && *age <= YtDlpExecutable::StaleAfterDays && found.TakesJsRuntimes();
}

} // namespace

std::vector<ToolRelease> ToolNeed::For(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                                       const ToolsFolder& tools, const QDate& today, bool nightly, bool newerReleased)
{
    if (!configuredPath.trimmed().isEmpty())
        return {};
    std::vector<ToolRelease> needed;
    const bool fit = found && IsFit(*found, today, newerReleased);
    if (!fit)
        needed.push_back(ToolRelease::YtDlp(nightly));
    // The search told the found yt-dlp the Deno there is; without one, the own Deno counts.
    const bool hasDeno = found ? found->Deno().has_value() : tools.Runnable(QStringLiteral("deno")).has_value();
    // Judged apart from yt-dlp, so a fit yt-dlp without Deno gives a list of Deno alone.
    if (!hasDeno)
        needed.push_back(ToolRelease::Deno());
    return needed;
}

bool ToolNeed::AsksReleasePage(const std::optional<YtDlpExecutable>& found, const QString& configuredPath,
                               const QDate& today)
{
    if (!configuredPath.trimmed().isEmpty() || !found || !found->Managed())
        return false;
    const std::optional<qint64> age = found->AgeInDays(today);
    // An unknown age asks too, as it cannot show that the copy is recent.
    return !age || *age > YtDlpExecutable::StaleAfterDays;
}

} // namespace Quintrel::VideoDownload::Core
