// SPDX-License-Identifier: MIT

#include "ToolRelease.h"

#include <QSysInfo>

namespace Quintrel::VideoDownload::Core {

namespace {

bool IsArm64()
{
    return QSysInfo::currentCpuArchitecture() == QLatin1String("arm64");
}

bool IsX86_64()
{
    return QSysInfo::currentCpuArchitecture() == QLatin1String("x86_64");
}

} // namespace

ToolRelease ToolRelease::YtDlp(bool nightly)
{
    QString asset = QStringLiteral("yt-dlp");
    if (IsX86_64())
        asset = QStringLiteral("yt-dlp_linux");
    else if (IsArm64())
        asset = QStringLiteral("yt-dlp_linux_aarch64");
    return {QStringLiteral("yt-dlp"), QLatin1String(nightly ? NightlyYtDlp : StableYtDlp), asset, Proof::SignedSums};
}

ToolRelease ToolRelease::Deno()
{
    const QString asset = IsArm64() ? QStringLiteral("deno-aarch64-unknown-linux-gnu.zip")
                                    : QStringLiteral("deno-x86_64-unknown-linux-gnu.zip");
    return {QStringLiteral("deno"), QStringLiteral("denoland/deno"), asset, Proof::ArchiveSum};
}

QString ToolRelease::VersionOfTag(const QString& tag)
{
    if (tag.size() > 1 && tag.startsWith(u'v') && tag.at(1).isDigit())
        return tag.mid(1);
    return tag;
}

} // namespace Quintrel::VideoDownload::Core
