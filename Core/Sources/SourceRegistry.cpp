// SPDX-License-Identifier: MIT

#include "SourceRegistry.h"

#include "Classic/ClassicSource.h"
#include "YtDlp/YtDlpException.h"
#include "YtDlp/YtDlpSource.h"

#include <array>

namespace Quintrel::VideoDownload::Core {

namespace {

// Turns the stored setting into a Kind and a Kind into a stream source. FromName tries the Name of
// each kind in this array, so a kind left out here would be read back as Automatic.
constexpr std::array<SourceRegistry::Kind, 3> Kinds{SourceRegistry::Kind::Automatic, SourceRegistry::Kind::Classic,
                                                    SourceRegistry::Kind::YtDlp};

} // namespace

QString SourceRegistry::Name(Kind kind)
{
    switch (kind) {
    case Kind::Classic:
        return QStringLiteral("classic");
    case Kind::YtDlp:
        return QStringLiteral("yt-dlp");
    case Kind::Automatic:
        break;
    }
    return QStringLiteral("automatic");
}

SourceRegistry::Kind SourceRegistry::FromName(const QString& name)
{
    for (const Kind kind : Kinds) {
        // Case and outer blanks do not count: " YT-DLP " gives YtDlp.
        if (name.trimmed().compare(Name(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return Kind::Automatic;
}

std::shared_ptr<const IStreamSource> SourceRegistry::For(Kind kind, const SourceTools& tools)
{
    // Answered before FindYtDlp is called, as that search may make the user wait.
    if (kind == Kind::Classic)
        return std::make_shared<ClassicSource>();
    const std::optional<YtDlpExecutable> ytDlp = tools.FindYtDlp();
    if (ytDlp)
        return std::make_shared<YtDlpSource>(*ytDlp, tools.YtDlpLookupMilliseconds, tools.CookiesFromBrowser);
    // Without a yt-dlp, an explicit choice fails with the reason, while Automatic goes on to the
    // classic source.
    if (kind == Kind::YtDlp)
        throw YtDlpException(tools.YtDlpMissing());
    return std::make_shared<ClassicSource>();
}

} // namespace Quintrel::VideoDownload::Core
