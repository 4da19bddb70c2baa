// SPDX-License-Identifier: MIT

#include "ToolSources.h"

#include "Properties/Settings.h"

#include "Core/Tools/SignatureCheck.h"

namespace Quintrel::VideoDownload::Presentation {

// Gathers the settings, the tools' folder and the built-in key into one value for the code that
// offers, downloads and updates tools. The channel's name may differ in case or have blanks around
// it.
ToolSources ToolSources::Default()
{
    const Properties::Settings& settings = Properties::Settings::Default();
    return {Core::ToolsFolder(), settings.ToolReleases(), Core::SignatureCheck::YtDlpKey(),
            settings.ToolChannel().trimmed().compare(QLatin1String("nightly"), Qt::CaseInsensitive) == 0};
}

std::vector<Core::ToolRelease> ToolSources::Releases() const
{
    return {Core::ToolRelease::YtDlp(Nightly), Core::ToolRelease::Deno()};
}

} // namespace Quintrel::VideoDownload::Presentation
