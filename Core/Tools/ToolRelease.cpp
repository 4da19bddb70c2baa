// SPDX-License-Identifier: MIT

#include "ToolRelease.h"

namespace Quintrel::VideoDownload::Core {

// Describes where each tool's release is found, which of its files suits this machine and how that
// file is proved. The result is plain data: nothing is downloaded here, though choosing yt-dlp's
// file may mean looking for python3.
ToolRelease ToolRelease::YtDlp(bool nightly)
{
    return YtDlp(nightly, Machine::This());
}

ToolRelease ToolRelease::YtDlp(bool nightly, const Machine& machine)
{
    // Asset and Unavailable both start empty, and the branches below fill exactly one of them, so
    // an empty Asset always comes with a reason.
    ToolRelease release{QStringLiteral("yt-dlp"), QLatin1String(nightly ? NightlyYtDlp : StableYtDlp), QString(),
                        Proof::SignedSums, QString()};
    if (machine.Cpu == QLatin1String("x86_64")) {
        release.Asset = QStringLiteral("yt-dlp_linux");
    } else if (machine.Cpu == QLatin1String("arm64")) {
        release.Asset = QStringLiteral("yt-dlp_linux_aarch64");
    } else {
        // Looked up only here, as the two standalone builds do not depend on it.
        const QString python = machine.Python3Version();
        if (Machine::IsFitPython3(python))
            release.Asset = QStringLiteral("yt-dlp");
        else if (python.isEmpty())
            release.Unavailable = tr("yt-dlp's release for this machine (%1) needs python3 3.10 or later, and no "
                                     "python3 was found.")
                                      .arg(machine.Cpu);
        else
            release.Unavailable = tr("yt-dlp's release for this machine (%1) needs python3 3.10 or later, and the "
                                     "python3 found is older (%2).")
                                      .arg(machine.Cpu, python);
    }
    return release;
}

ToolRelease ToolRelease::Deno()
{
    const QString asset = Machine::This().Cpu == QLatin1String("arm64")
                              ? QStringLiteral("deno-aarch64-unknown-linux-gnu.zip")
                              : QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    return {QStringLiteral("deno"), QStringLiteral("denoland/deno"), asset, Proof::ArchiveSum, QString()};
}

QString ToolRelease::VersionOfTag(const QString& tag)
{
    // The "v" goes only before a digit: "v2.9.10" becomes "2.9.10", while "vnext", "2.9.10" and a
    // lone "v" stay as they are. The size test keeps at(1) within the text.
    if (tag.size() > 1 && tag.startsWith(u'v') && tag.at(1).isDigit())
        return tag.mid(1);
    return tag;
}

} // namespace Quintrel::VideoDownload::Core
